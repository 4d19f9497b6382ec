#pragma once

#include <algorithm>
#include <cstddef>
#include <string>
#include <string_view>

#include "config/Archive.h"
#include "config/AsciiText.h"
#include "config/RecordPool.h"
#include "config/Rect.h"
#include "config/SrcNameChange.h"

class CTextWriter;
class CRouterDataFile;

// Base of every record of every section of the text files. Carries the record's name (its
// identity in every look-up), a deleted mark, an integer key and three auxiliary values that
// are only carried along, and the operations through which tables and files read, write,
// compare, archive and re-link records without knowing their section.
class CConfigRecord {
public:
    CConfigRecord();
    virtual ~CConfigRecord();

    // Records come from the record pool: a file's open makes and frees them by the thousand.
    static void* operator new(std::size_t size) { return CRecordPool::Allocate(size); }
    static void operator delete(void* block, std::size_t size) noexcept { CRecordPool::Release(block, size); }

    void SetDefaults();

    std::string GetName() const { return m_strName; }
    void SetName(const std::string& name) { m_strName = name; }
    int GetKey() const { return m_nKey; }
    void SetKey(int key) { m_nKey = key; }
    bool IsDeleted() const { return m_bDeleted != 0; }
    void SetDeleted(bool deleted) { m_bDeleted = deleted ? 1 : 0; }

    // Archives the base fields; every record class calls it first, then archives its own.
    virtual void Serialize(CArchive& ar);

    // Copies every base field, the deleted mark and auxiliary values included.
    virtual void Copy(const CConfigRecord& other);
    // TRUE when name, key, rectangle and both auxiliary values are equal.
    virtual bool Matches(const CConfigRecord& other) const;
    virtual bool IsEqual(const CConfigRecord& other) const;

    // Parses one raw line (carriage return still on it) into this new record. A result of
    // exactly 1 accepts the record; anything else makes the reader report and drop the line.
    virtual int ParseLine(std::string_view line, int recordIndex, int version);
    // Reads a whole section from *cursor (advancing it) and stores the header that ended it.
    virtual bool ParseBlock(const char** cursor, std::string* nextHeader);
    // Writes the record's line or lines, each ending in "\n". Some records bring a field into
    // its column range or refresh a value from the shared tables as they are written.
    virtual void WriteRecord(CTextWriter& out);
    virtual void WriteCommentBlock(CTextWriter& out);
    virtual std::string GetSectionHeader() const;
    // Brings the record in line with the router database and the renames and removals in
    // changes (which may be null). FALSE: remove the record from its table.
    virtual bool UpdateReferences(CRouterDataFile* routerData, CSrcNameChangeList* changes);

    // Field parsers used by every record parser.
    static int ParseInt(std::string_view text, int defaultValue);
    static unsigned ParseHex(std::string_view text, unsigned defaultValue);
    static std::string ParseText(std::string_view text, const std::string& defaultValue);
    static std::string NormalizeName(std::string_view name, int width);

    // What a record's line may not begin with: a read takes a line that begins with "#" for a
    // comment, and one that begins with "[" or "{" for the end of its section.
    static constexpr std::string_view kLineStartMarks = "#[{";
    // Whether c is one of kLineStartMarks; compared outright, since the router-source pass asks
    // it of every router name.
    static constexpr bool IsLineStartMark(char c) { return c == '#' || c == '[' || c == '{'; }
    // What a record's line may not hold anywhere: a read takes a line that holds it for the
    // section's version line, never for a record.
    static constexpr std::string_view kVersionMark = "Version_";

protected:
    // The base part of every typed assignment: the name only, never the deleted mark or the
    // auxiliary values, so that a copy is always a live record.
    void AssignBase(const CConfigRecord& src) { m_strName = src.m_strName; }

public:
    std::string m_strName;
    int32_t m_bDeleted = 0;
    int32_t m_nKey = 0;
    int32_t m_nAux1 = 0;
    int32_t m_nAux2 = 0;
    CRect m_rcAux;
};

static_assert(CConfigRecord::IsLineStartMark(CConfigRecord::kLineStartMarks[0])
    && CConfigRecord::IsLineStartMark(CConfigRecord::kLineStartMarks[1])
    && CConfigRecord::IsLineStartMark(CConfigRecord::kLineStartMarks[2])
    && CConfigRecord::kLineStartMarks.size() == 3);

// Inline: the readers convert every numeric column of every line with it.
inline int CConfigRecord::ParseInt(std::string_view text, int defaultValue)
{
    // AtoI stops at the first character after the digits, so only the leading blanks need
    // skipping to tell an empty field from a number.
    const char* p = text.data();
    const char* const end = p + text.size();
    while (p < end && ascii::IsSpace(*p))
        ++p;
    if (p == end)
        return defaultValue;
    // Up to nine digits cannot overflow; a longer number takes AtoI's saturating path.
    const bool negative = *p == '-';
    const char* q = p + (negative || *p == '+' ? 1 : 0);
    const char* const lastSafe = q + std::min<ptrdiff_t>(end - q, 9);
    int value = 0;
    for (; q < lastSafe && ascii::IsDigit(*q); ++q)
        value = value * 10 + (*q - '0');
    if (q < end && ascii::IsDigit(*q))
        return ascii::AtoI(std::string_view(p, size_t(end - p)));
    return negative ? -value : value;
}
