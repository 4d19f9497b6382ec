#include "config/LevelColumns.h"

#include <algorithm>
#include <charconv>
#include <cstring>
#include <string_view>

#include "config/Archive.h"
#include "config/AsciiText.h"
#include "config/ConfigRecord.h"
#include "config/FieldScan.h"

namespace levels {

namespace {

    const char kNamedScan[] = "%8[^,],%4[^,],%4[^,],%4[^,],%4[^,],%4[^,],%4[^,],%4[^,],%4[^,],%4[^,],%4[^,],"
                              "%4[^,],%4[^,],%4[^,],%4[^,],%4[^,],%4[^,],%4[^,]\n";
    const char kNamedScanEmptyName[]
        = "        ,%4[^,],%4[^,],%4[^,],%4[^,],%4[^,],%4[^,],%4[^,],%4[^,],%4[^,],"
          "%4[^,],%4[^,],%4[^,],%4[^,],%4[^,],%4[^,],%4[^,],%4[^,]\n";
    // The widths of the name column and of the others, as the readers' formats give them.
    const int kNameWidth = 8;
    const int kColumnWidth = 4;

    // One line's columns, each as "%-<width>s" or "%-<width>d" writes it, gathered in a buffer
    // of fixed size; every call says whether its column still fitted.
    class CColumnLine {
    public:
        bool Put(char c)
        {
            if (m_used == sizeof m_text)
                return false;
            m_text[m_used++] = c;
            return true;
        }
        // text is a C string: it ends at its first NUL.
        bool Left(const char* text, int width)
        {
            const size_t length = std::strlen(text);
            const size_t padded = std::max(length, size_t(width));
            if (padded > sizeof m_text - m_used)
                return false;
            std::memcpy(m_text + m_used, text, length);
            std::memset(m_text + m_used + length, ' ', padded - length);
            m_used += padded;
            return true;
        }
        bool Left(int value, int width)
        {
            char digits[16];
            char* end = std::to_chars(digits, digits + sizeof digits - 1, value).ptr;
            *end = '\0';
            return Left(digits, width);
        }
        std::string_view Text() const { return std::string_view(m_text, m_used); }

    private:
        char m_text[256];
        size_t m_used = 0;
    };

    bool InRange(int i)
    {
        return i >= 0 && i < kCount;
    }

} // namespace

CLevelArray Unset()
{
    CLevelArray levels;
    levels.fill(-1);
    return levels;
}

CLevelArray FirstEight(const int32_t (&values)[8])
{
    CLevelArray levels = Unset();
    for (int i = 0; i < 8; ++i)
        levels[size_t(i)] = values[i];
    return levels;
}

std::string Text(const CLevelArray& levels, int i)
{
    if (!InRange(i) || levels[size_t(i)] == -1)
        return {};
    return std::to_string(levels[size_t(i)]);
}

void SetText(CLevelArray& levels, int i, std::string_view text)
{
    if (!InRange(i))
        return;
    const std::string trimmed = ascii::Trim(text);
    levels[size_t(i)] = trimmed.empty() ? -1 : ascii::AtoI(trimmed);
}

int First(const CLevelArray& levels)
{
    for (int i = 0; i < kCheckedCount; ++i)
        if (levels[size_t(i)] != -1)
            return levels[size_t(i)];
    return -1;
}

void Parse(CLevelArray& levels, const std::string* texts)
{
    for (int i = 0; i < kCount; ++i)
        levels[size_t(i)] = CConfigRecord::ParseInt(texts[i], -1);
}

void Parse(CLevelArray& levels, const std::string_view* texts)
{
    for (int i = 0; i < kCount; ++i)
        levels[size_t(i)] = CConfigRecord::ParseInt(texts[i], -1);
}

void Exchange(CArchive& ar, CLevelArray& levels)
{
    for (int32_t& level : levels)
        ::Exchange(ar, level);
}

bool ScanNamedLine(
    const std::string& line, bool allowEmptyName, std::string& name, std::string& second, CLevelArray& levels)
{
    std::array<std::string, 18> fields;
    if (!fieldscan::ScanAll(line, kNamedScan, fields, allowEmptyName ? kNamedScanEmptyName : nullptr))
        return false;
    name = CConfigRecord::ParseText(fields[0], {});
    second = CConfigRecord::ParseText(fields[1], {});
    Parse(levels, &fields[2]);
    return true;
}

void WriteNamedColumns(
    CTextWriter& out, const std::string& name, const std::string& second, const CLevelArray& levels)
{
    // The columns are gathered and written in one piece; a line too long for the buffer (only
    // names far wider than their columns make one) is written column by column.
    CColumnLine line;
    bool fits
        = line.Left(name.c_str(), kNameWidth) && line.Put(',') && line.Left(second.c_str(), kColumnWidth);
    for (size_t i = 0; fits && i < levels.size(); ++i)
        fits = line.Put(',')
            && (levels[i] == -1 ? line.Left("", kColumnWidth) : line.Left(levels[i], kColumnWidth));
    if (fits) {
        out.Put(line.Text());
        return;
    }
    out.PutLeft(name.c_str(), kNameWidth);
    out.Put(',');
    out.PutLeft(second.c_str(), kColumnWidth);
    for (int level : levels) {
        out.Put(',');
        if (level == -1)
            out.PutLeft("", kColumnWidth);
        else
            out.PutLeft(level, kColumnWidth);
    }
}

void WriteNamedLine(
    CTextWriter& out, const std::string& name, const std::string& second, const CLevelArray& levels)
{
    WriteNamedColumns(out, name, second, levels);
    out.Put('\n');
}

} // namespace levels
