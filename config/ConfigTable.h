#pragma once

#include <algorithm>
#include <cassert>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "config/ConfigRecord.h"

class CArchive;
class CTextWriter;

// The records of one table, in file order. Slots are never null in practice; every operation
// skips a null slot all the same.
using CRecordArray = std::vector<std::unique_ptr<CConfigRecord>>;

// How a table makes and copies the records of one element type.
struct CRecordKind {
    CConfigRecord* (*create)() = nullptr;
    void (*copy)(CConfigRecord& dst, const CConfigRecord& src) = nullptr;
    bool wholeSection = false;
};

// The kind of a record class R whose typed assignment is R::Assign(const R&).
template <class R> constexpr CRecordKind KindOf(bool wholeSection = false)
{
    return CRecordKind {
        []() -> CConfigRecord* { return new R; },
        [](CConfigRecord& dst, const CConfigRecord& src) {
            static_cast<R&>(dst).Assign(static_cast<const R&>(src));
        },
        wholeSection,
    };
}

// The kind of a record class R copied through the typed assignment of its base B, so that
// records of B and of the classes derived from it copy into each other.
template <class R, class B> constexpr CRecordKind KindCopiedAs(bool wholeSection = false)
{
    return CRecordKind {
        []() -> CConfigRecord* { return new R; },
        [](CConfigRecord& dst, const CConfigRecord& src) {
            static_cast<B&>(dst).Assign(static_cast<const B&>(src));
        },
        wholeSection,
    };
}

// The records of one section of a text file, or of one brace subsection of a video format.
// It knows its record type by an element type id, creates records of that type, looks them up,
// copies, renames and removes them, reads the section's body and writes the section back.
class CConfigTable {
public:
    // The longest line of the files' format; a message that quotes a rejected line quotes at
    // most this much of it (the parsers still get the whole line).
    static constexpr size_t kMaxQuotedLine = 999;

    CConfigTable();
    virtual ~CConfigTable();
    CConfigTable(const CConfigTable&) = delete;
    CConfigTable& operator=(const CConfigTable&) = delete;

    // A new record of the element type; null for an id the table does not know.
    virtual CConfigRecord* CreateElement() const;
    // Copies src into dst with the record class's typed assignment.
    virtual void CopyElement(CConfigRecord& dst, const CConfigRecord& src) const;
    // TRUE when one record reads the whole section.
    virtual bool IsWholeSectionType() const;
    virtual void Serialize(CArchive& ar);

    void SetElementType(int id);
    int GetElementType() const { return m_nElementType; }

    int GetSize() const { return int(m_records.size()); }
    CConfigRecord* GetAt(int i) const;
    // The record at i as its record class R; null when i is out of range. Debug builds check
    // that the record is an R.
    template <class R> R* GetAtAs(int i) const { return Checked<R>(GetAt(i)); }
    int IndexOfNameFrom(int start, const std::string& name) const;
    int IndexOfName(const std::string& name) const { return IndexOfNameFrom(0, name); }
    CConfigRecord* FindByName(const std::string& name) const;
    CConfigRecord* GetByName(const std::string& name) const { return FindByName(name); }
    // The first record named name as its record class R, or null; checked as GetAtAs.
    template <class R> R* FindByNameAs(const std::string& name) const { return Checked<R>(FindByName(name)); }
    CConfigRecord* FindNextByName(int* index, const std::string& name) const;
    int IndexOfKey(int key) const;
    CConfigRecord* GetByKey(int key) const;
    int GetKeyAt(int i) const;
    std::string GetSectionHeader() const;

    int Add(const CConfigRecord& src);
    // Makes room for n records, so that adding up to n does not move the ones held.
    void Reserve(int n) { m_records.reserve(size_t(std::max(n, 0))); }
    void InsertAt(int i, const CConfigRecord& src);
    bool SetAt(int i, const CConfigRecord& src);
    void RemoveAndDelete(int i);
    void RemoveAll();
    void RemoveByName(const std::string& name, bool del);
    bool RenameAll(const std::string& oldName, const std::string& newName);
    void PurgeDeleted();

    // Reads the section body at *cursor into this table; returns the header that ended it
    // ("" at the end of the text). *error becomes TRUE when a line was rejected.
    std::string ReadSection(const char** cursor, bool* error);
    std::string ReadWholeSection(const char** cursor);
    // The next piece of text at cursor: the characters up to the next line feed, the line feed
    // alone, or "" at the end of the text.
    static std::string ReadLine(const char* cursor);
    // The same piece as a view into the text.
    static std::string_view LineAt(const char* cursor);
    // The header block, each record's lines and an empty line; a whole section writes a header
    // block before each of its records.
    void WriteSection(CTextWriter& out);
    // Writes one record as its section holds it: a line that would begin with a mark the reader
    // takes for a comment or a section begins with one of its padding blanks instead.
    static void WriteRecordLines(CConfigRecord& record, CTextWriter& out);

    const CRecordArray& Records() const { return m_records; }

protected:
    template <class R> static R* Checked(CConfigRecord* record)
    {
        assert(!record || dynamic_cast<R*>(record));
        return static_cast<R*>(record);
    }

    // Calls each record's UpdateReferences from the last record to the first and removes every
    // record that answers FALSE.
    void UpdateRecordReferences(CRouterDataFile* routerData, CSrcNameChangeList* changes);
    // Empties this table and appends a copy of each record of src, optionally skipping marked ones.
    void AssignRecords(const CConfigTable& src, bool skipDeleted);
    bool RecordsMatch(const CConfigTable& other) const;
    // A line holding "Version_" gives the section's version and is never a record. A table
    // whose values may hold that text (a folder of a path) answers TRUE: such a line is then a
    // record when the record reads it, and the version line otherwise.
    virtual bool ValuesMayHoldVersionText() const { return false; }

    CRecordArray m_records;
    int m_nElementType = -1;
    // A record of the table's kind, made when its section header is first asked for: tables are
    // made by the dozen with every configuration, most never asked.
    mutable std::unique_ptr<CConfigRecord> m_pPrototype;
};

// A table whose record kinds come from a fixed list indexed by element type id.
class CKindTable : public CConfigTable {
public:
    CConfigRecord* CreateElement() const override;
    void CopyElement(CConfigRecord& dst, const CConfigRecord& src) const override;
    bool IsWholeSectionType() const override;

protected:
    virtual const CRecordKind* Kind(int id) const = 0;
};
