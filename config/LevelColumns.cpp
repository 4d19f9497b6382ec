#include "config/LevelColumns.h"

#include <cstdint>
#include <cstring>

#include "config/Archive.h"
#include "config/AsciiText.h"
#include "config/ColumnLine.h"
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
    // A blank column's four characters as one word.
    const uint32_t kBlankColumn = 0x20202020;

    bool InRange(int i)
    {
        return i >= 0 && i < kCount;
    }

    // A level column's number, or -1 when the column is blank: what ParseInt gives. The readers'
    // formats give a column of at most kColumnWidth characters. The commonest texts, the blank
    // column and digits from the column's left, are told without a loop.
    int ParseColumn(std::string_view text)
    {
        const char* c = text.data();
        if (text.size() == size_t(kColumnWidth)) {
            // The four characters compared as one word, without a call.
            uint32_t word = 0;
            std::memcpy(&word, c, sizeof word);
            if (word == kBlankColumn)
                return -1;
            int value = c[0] - '0';
            if (value >= 0 && value <= 9) {
                for (size_t i = 1; i < 4; ++i) {
                    const int digit = c[i] - '0';
                    if (digit < 0 || digit > 9)
                        return value;
                    value = value * 10 + digit;
                }
                return value;
            }
        }
        return CConfigRecord::ParseInt(text, -1);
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

void Parse(CLevelArray& levels, const CScanPlan::Field* fields)
{
    for (int i = 0; i < kCount; ++i)
        levels[size_t(i)] = ParseColumn(fields[i].text);
}

void Exchange(CArchive& ar, CLevelArray& levels)
{
    for (int32_t& level : levels)
        ::Exchange(ar, level);
}

bool ScanNamedLine(
    std::string_view line, bool allowEmptyName, std::string& name, std::string& second, CLevelArray& levels)
{
    static const CScanFormat format(kNamedScan);
    static const CScanFormat emptyName(kNamedScanEmptyName);
    fieldscan::CFields<2 + kCount> fields;
    if (!fields.ScanAll(line, format, allowEmptyName ? &emptyName : nullptr))
        return false;
    name = fields.Text(0);
    second = fields.Text(1);
    Parse(levels, fields.data() + 2);
    return true;
}

void WriteNamedColumns(
    CColumnLine& line, const std::string& name, const std::string& second, const CLevelArray& levels)
{
    line.Left(name.c_str(), kNameWidth);
    line.Put(',');
    line.Left(second.c_str(), kColumnWidth);
    for (int level : levels) {
        line.Put(',');
        if (level == -1)
            line.Left("", kColumnWidth);
        else
            line.Left(level, kColumnWidth);
    }
}

void WriteNamedLine(
    CTextWriter& out, const std::string& name, const std::string& second, const CLevelArray& levels)
{
    CColumnLine line;
    WriteNamedColumns(line, name, second, levels);
    line.Put('\n');
    out.Put(line.Text());
}

} // namespace levels
