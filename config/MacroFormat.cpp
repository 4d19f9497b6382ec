#include "config/MacroFormat.h"

#include "config/AsciiText.h"
#include "config/FileIo.h"
#include "config/Scan.h"
#include "config/TextCursor.h"

namespace {

using CTypeIndex = CMacroFormat::CTypeIndex;

// A scanned text as the character buffer it is read into holds it: up to its first zero byte.
// The zero byte itself is an ordinary character of the file and ends nothing else.
std::string UpToZero(const std::string& text)
{
    return text.substr(0, text.find('\0'));
}

// The next section header: everything up to the next '[' is skipped, then the '[', the name and
// the ']' make the header. "EOF" when none follows.
std::string NextHeader(CTextCursor& in)
{
    in.SkipUntil('[');
    std::string name;
    if (!in.ReadRunExcept("]", &name))
        return "EOF";
    if (in.Match(']'))
        in.SkipSpace();
    return UpToZero(name) + "]";
}

// Skips white space and lines that start with '#', keeping the run of '#' that opens each such
// line in comment. Stops at the first other character and at the end of the text.
void SkipComments(CTextCursor& in, std::string* comment)
{
    for (;;) {
        in.SkipSpace();
        if (!in.ReadRun([](char c) { return c == '#'; }, comment))
            return;
        if (in.ReadRunExcept("\n", nullptr))
            in.SkipSpace();
    }
}

// One "KEY=VALUE" line of a [TEXT] or [AREA] entry: the key ends at '=' and may not cross a
// line end. False unless both key and value are read.
bool ReadLineKeyValue(CTextCursor& in, std::string& key, std::string& value)
{
    if (!in.ReadRunExcept("=\n", &key) || !in.Match('=') || !in.ReadRunExcept("\n", &value))
        return false;
    in.SkipSpace();
    key = ascii::Trim(UpToZero(key));
    value = ascii::Trim(UpToZero(value));
    return true;
}

// One "KEY=VALUE" of an [FCN] entry: the key runs up to the next '=', across line ends. What
// was read stays consumed when the value is missing.
void ReadFunctionKeyValue(CTextCursor& in, std::string& key, std::string& value)
{
    key.clear();
    value.clear();
    if (in.ReadRunExcept("=", &key) && in.Match('=') && in.ReadRunExcept("\n", &value))
        in.SkipSpace();
    key = ascii::Trim(UpToZero(key));
    value = ascii::Trim(UpToZero(value));
}

// The text as a file opened in text mode reads it: each CR LF becomes a line feed, so that an
// empty value does not read as a carriage return.
std::string TextModeLines(const std::string& bytes)
{
    std::string text;
    text.reserve(bytes.size());
    for (size_t i = 0; i < bytes.size(); ++i)
        if (!(bytes[i] == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n'))
            text += bytes[i];
    return text;
}

// The KEY=VALUE lines of a [TEXT] or [AREA] entry, each handed to take, with the comments
// between them skipped. The line that ends the entry, normally the next header, is left to be
// read again.
template <class Take> void ReadEntryLines(CTextCursor& in, std::string* comment, Take take)
{
    SkipComments(in, comment);
    size_t mark = in.Position();
    std::string key, value;
    while (ReadLineKeyValue(in, key, value)) {
        take(key, value);
        SkipComments(in, comment);
        mark = in.Position();
    }
    in.Seek(mark);
}

template <class Def> int IndexOfType(const std::vector<Def>& defs, const std::string& type)
{
    for (size_t i = 0; i < defs.size(); ++i)
        if (defs[i].m_strType == type)
            return int(i);
    return -1;
}

// The position of the first definition of each TYPE.
template <class Def> CTypeIndex FirstOfEachType(const std::vector<Def>& defs)
{
    CTypeIndex index;
    index.reserve(defs.size());
    for (size_t i = 0; i < defs.size(); ++i)
        index.emplace(defs[i].m_strType, int(i));
    return index;
}

int IndexIn(const CTypeIndex& index, const std::string& type)
{
    const auto found = index.find(type);
    return found == index.end() ? -1 : found->second;
}

} // namespace

void CMacroFormat::Load(const std::string& path)
{
    std::string bytes;
    if (fileio::ReadWhole(path.empty() ? kFallbackFileName : path, bytes) != fileio::ReadResult::Ok)
        return;
    Parse(bytes);
}

void CMacroFormat::Parse(const std::string& bytes)
{
    CTextCursor in(TextModeLines(bytes));
    for (;;) {
        const std::string header = NextHeader(in);
        if (header == "EOF" || header == "[END_CONFIG_FILE]")
            break;
        if (header == "[TEXT]")
            ReadText(in);
        else if (header == "[FCN]")
            ReadFunction(in);
        else if (header == "[AREA]")
            ReadArea(in);
    }
    // Each TYPE's first definition is found once for all the look-ups below, rather than by
    // going through every definition for each parameter and each area function.
    const CTypeIndex texts = FirstOfEachType(m_texts);
    const CTypeIndex fcns = FirstOfEachType(m_fcns);
    for (CFcnDef& fcn : m_fcns)
        for (CParamSpec* spec : { &fcn.m_value, &fcn.m_state, &fcn.m_text8 })
            Classify(*spec, texts);
    for (CAreaDef& area : m_areas) {
        area.m_nFcnIndexes.clear();
        for (const std::string& fcn : area.m_strFcns)
            area.m_nFcnIndexes.push_back(IndexIn(fcns, fcn));
    }
}

void CMacroFormat::ReadText(CTextCursor& in)
{
    CTextDef def;
    ReadEntryLines(in, &m_szComment, [&def](const std::string& key, const std::string& value) {
        if (key == "TYPE")
            def.m_strType = value;
        else if (key == "SEL")
            def.m_sels.push_back(value);
    });
    def.m_nSelCount = int32_t(def.m_sels.size());
    if (def.m_nSelCount > 0)
        m_texts.push_back(std::move(def));
}

void CMacroFormat::ReadFunction(CTextCursor& in)
{
    // A function entry is exactly five KEY=VALUE lines, in any order; the position is not
    // moved back, so a shorter entry takes its missing lines from what follows.
    CFcnDef def;
    SkipComments(in, &m_szComment);
    std::string key, value;
    for (int line = 0; line < 5; ++line) {
        ReadFunctionKeyValue(in, key, value);
        if (key == "TYPE")
            def.m_strType = value;
        else if (key == "NAME")
            def.m_strName = value;
        else if (key == "VALUE")
            def.m_value.m_strSpec = value;
        else if (key == "STATE")
            def.m_state.m_strSpec = value;
        else if (key == "TEXT8")
            def.m_text8.m_strSpec = value;
        SkipComments(in, &m_szComment);
    }
    if (!def.m_strType.empty())
        m_fcns.push_back(std::move(def));
}

void CMacroFormat::ReadArea(CTextCursor& in)
{
    CAreaDef def;
    ReadEntryLines(in, &m_szComment, [&def](const std::string& key, const std::string& value) {
        if (key == "TYPE")
            def.m_strType = value;
        else if (key == "NAME")
            def.m_strName = value;
        else if (key == "FCN" && def.m_strFcns.size() < kMaxAreaFunctions)
            def.m_strFcns.push_back(value);
    });
    def.m_nFcnCount = int32_t(def.m_strFcns.size());
    if (def.m_nFcnCount > 0)
        m_areas.push_back(std::move(def));
}

void CMacroFormat::Classify(CParamSpec& spec, const CTypeIndex& texts) const
{
    spec.m_nKind = kNone;
    spec.m_nTextIndex = -1;
    spec.m_nMin = -1;
    spec.m_nMax = -1;
    if (spec.m_strSpec == "SOURCE") {
        spec.m_nKind = kSource;
    } else if (spec.m_strSpec.find("NUMBER") != std::string::npos) {
        // "NUMBER,min:max"; a min read without a max stays stored. An end beyond the integers
        // is held at the nearest end rather than cut to its low 32 bits, which could make a
        // small range of it.
        const int read = ScanText(spec.m_strSpec, "%*[^,],%d:%d", &spec.m_nMin, &spec.m_nMax);
        const size_t comma = spec.m_strSpec.find(',');
        if (read >= 1)
            spec.m_nMin = ascii::AtoI(std::string_view(spec.m_strSpec).substr(comma + 1));
        if (read == 2)
            spec.m_nMax
                = ascii::AtoI(std::string_view(spec.m_strSpec).substr(spec.m_strSpec.find(':', comma) + 1));
        spec.m_nKind = read == 2 ? kNumberRange : kNumber;
    } else if (const int index = IndexIn(texts, spec.m_strSpec); index >= 0) {
        spec.m_nKind = kTextChoice;
        spec.m_nTextIndex = index;
    }
}

void CMacroFormat::GetTextChoices(const std::string& type, std::vector<std::string>& out) const
{
    out.emplace_back();
    if (const CTextDef* def = FindText(type))
        out.insert(out.end(), def->m_sels.begin(), def->m_sels.begin() + def->m_nSelCount);
}

void CMacroFormat::GetAreaTypes(std::vector<std::string>& out) const
{
    for (const CAreaDef& area : m_areas)
        out.push_back(area.m_strType);
}

void CMacroFormat::GetAreaFunctions(const std::string& type, std::vector<std::string>& out) const
{
    for (const CAreaDef& area : m_areas)
        if (area.m_strType == type)
            out.insert(out.end(), area.m_strFcns.begin(), area.m_strFcns.end());
}

const CMacroFormat::CFcnDef* CMacroFormat::FindFunction(const std::string& type) const
{
    const int i = FindFunctionIndex(type);
    return i >= 0 ? &m_fcns[size_t(i)] : nullptr;
}

const CMacroFormat::CTextDef* CMacroFormat::FindText(const std::string& type) const
{
    const int i = FindTextIndex(type);
    return i >= 0 ? &m_texts[size_t(i)] : nullptr;
}

int CMacroFormat::FindFunctionIndex(const std::string& type) const
{
    return IndexOfType(m_fcns, type);
}

int CMacroFormat::FindTextIndex(const std::string& type) const
{
    return IndexOfType(m_texts, type);
}
