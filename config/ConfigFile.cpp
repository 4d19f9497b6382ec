/*
 * Loads and saves text files made of a start tag, headed sections and an end tag. Loading reads
 * the whole file, then Parse walks a cursor from header to header and gives each section to the
 * table that GetSectionTable returns; the table moves the cursor on and hands back the next
 * header. LoadReplacing first makes a dry run over the headers. Saving builds the text in memory
 * through WriteFile and WriteSections inside an atomic write.
 */
#include "config/ConfigFile.h"

#include "config/AsciiText.h"
#include "config/ConfigContext.h"
#include "config/ConfigTable.h"
#include "config/FileIo.h"
#include "config/TextWriter.h"
#include "res/StringTable.h"

CConfigFile::CConfigFile() = default;

CConfigFile::~CConfigFile() = default;

std::string CConfigFile::ReadLine(const char* cursor)
{
    return CConfigTable::ReadLine(cursor);
}

int CConfigFile::FindSectionId(const std::string&) const
{
    return -1;
}

CConfigTable* CConfigFile::GetSectionTable(const std::string&)
{
    return nullptr;
}

void CConfigFile::BeforeReadSection(CConfigTable&) { }

void CConfigFile::BeforeReplacing() { }

std::string CConfigFile::NextSectionHeader(const char** cursor)
{
    for (;;) {
        const std::string piece = ReadLine(*cursor);
        // The piece's size moves the cursor, so a blank line still counts its line ending; an
        // empty piece means the end of the text.
        if (piece.empty())
            return {};
        *cursor += piece.size();
        if (piece[0] == '[')
            return ascii::TrimRight(piece);
    }
}

bool CConfigFile::Load(const std::string& path, const std::string& startTag, const std::string& endTag)
{
    return ReadAndParse(path, startTag, endTag, nullptr);
}

bool CConfigFile::LoadReplacing(const std::string& path, const std::string& startTag,
    const std::string& endTag, const std::function<void()>& beforeRead)
{
    return ReadAndParse(path, startTag, endTag, &beforeRead);
}

bool CConfigFile::ReadAndParse(const std::string& path, const std::string& startTag,
    const std::string& endTag, const std::function<void()>* replacing)
{
    m_strPath = path;
    // Cleared first, so a file that cannot be read leaves the flag at 0 even after an earlier
    // successful load.
    m_bLoaded = 0;
    std::string bytes;
    if (fileio::ReadWhole(path, bytes) != fileio::ReadResult::Ok)
        return false;
    if (replacing) {
        // Must come before the two calls below, which may discard what is held.
        if (!HasKnownSection(bytes.c_str(), startTag, endTag))
            return false;
        BeforeReplacing();
        (*replacing)();
    }
    // The text ends at its first zero byte, as the reader sees it.
    m_bLoaded = Parse(bytes.c_str(), bytes.size(), startTag, endTag) ? 1 : 0;
    return m_bLoaded != 0;
}

bool CConfigFile::HasKnownSection(const char* text, const std::string& startTag, const std::string& endTag)
{
    // The headers in the order Parse meets them up to the first section it would read.
    const char* cursor = text;
    if (!startTag.empty() && NextSectionHeader(&cursor) != startTag)
        return false;
    // The first header is looked up before any comparison with endTag, just as in Parse, so both
    // stop at the same place.
    for (std::string header = NextSectionHeader(&cursor); !header.empty();) {
        // A derived class has to know the same headers here as in GetSectionTable, or this answer
        // will not match what Parse reads.
        if (FindSectionId(header) >= 0)
            return true;
        header = NextSectionHeader(&cursor);
        if (header == endTag)
            break;
    }
    return false;
}

bool CConfigFile::Parse(const char* text, size_t, const std::string& startTag, const std::string& endTag)
{
    const char* cursor = text;
    bool error = false;
    // On a wrong start tag the flag keeps its earlier value, which is 0 when the call comes
    // through ReadAndParse.
    if (!startTag.empty() && NextSectionHeader(&cursor) != startTag)
        return m_bLoaded != 0;

    std::string header = NextSectionHeader(&cursor);
    while (!header.empty()) {
        if (CConfigTable* table = GetSectionTable(header)) {
            BeforeReadSection(*table);
            // The table has already consumed the header that ended its section; searching for
            // another here would skip a section.
            header = table->ReadSection(&cursor, &error);
            m_bLoaded = 1;
        } else {
            header = NextSectionHeader(&cursor);
        }
        if (header == endTag)
            break;
    }
    if (error) {
        const int answer = CConfigContext::ShowMessageWithPath(
            strings::Get(IDS_READ_ERROR_CONTINUE), m_strPath, kMsgYesNo);
        // Answering No clears only the flag; records already read stay in their tables.
        if (answer == kAnswerNo)
            m_bLoaded = 0;
    }
    return m_bLoaded != 0;
}

void CConfigFile::WriteFile(
    CTextWriter& out, const std::string& title, const std::string& startTag, const std::string& endTag)
{
    out.Printf("#\n# %s\n#\n#\n\n", title.c_str());
    out.Printf("%s\n\n", startTag.c_str());
    WriteSections(out);
    out.Printf("\n%s\n\n", endTag.c_str());
}

bool CConfigFile::Save(const std::string& path, const std::string& title, const std::string& startTag,
    const std::string& endTag, std::string* error)
{
    // The file is written only once its place has taken it: writing stamps the configuration
    // (its revision date), which a save that cannot make the file leaves as it was.
    CTextWriter out;
    return fileio::WriteAtomic(
        path,
        [&]() -> const std::string& {
            // Reserves the last size plus an eighth: after a file of 8000 bytes, 9000. The writer
            // lives outside the lambda because the returned reference must outlast it.
            out.Reserve(m_lastWrittenSize + m_lastWrittenSize / 8);
            WriteFile(out, title, startTag, endTag);
            m_lastWrittenSize = out.Bytes().size();
            return out.Bytes();
        },
        error);
}

void CConfigFile::WriteSections(CTextWriter&) { }

void CConfigFile::AssignBase(const CConfigFile& src)
{
    // The path and the last written size are not copied, so the target keeps its own; BaseEqual
    // ignores them too.
    m_bLoaded = src.m_bLoaded;
    m_nOptionWord0 = src.m_nOptionWord0;
    m_nOptionWord1 = src.m_nOptionWord1;
    m_nOptionWord2 = src.m_nOptionWord2;
}

bool CConfigFile::BaseEqual(const CConfigFile& other) const
{
    return m_bLoaded == other.m_bLoaded && m_nOptionWord0 == other.m_nOptionWord0
        && m_nOptionWord1 == other.m_nOptionWord1 && m_nOptionWord2 == other.m_nOptionWord2;
}
