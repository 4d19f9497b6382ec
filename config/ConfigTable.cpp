#include "config/ConfigTable.h"

#include <cstring>
#include <vector>

#include "config/Archive.h"
#include "config/AsciiText.h"
#include "config/ConfigContext.h"
#include "config/Scan.h"
#include "config/TextWriter.h"
#include "res/StringTable.h"

CConfigTable::CConfigTable() = default;

CConfigTable::~CConfigTable() = default;

CConfigRecord* CConfigTable::CreateElement() const
{
    return nullptr;
}

void CConfigTable::CopyElement(CConfigRecord&, const CConfigRecord&) const { }

bool CConfigTable::IsWholeSectionType() const
{
    return false;
}

void CConfigTable::SetElementType(int id)
{
    m_nElementType = id;
    m_pPrototype.reset();
}

CConfigRecord* CConfigTable::GetAt(int i) const
{
    if (i < 0 || i >= GetSize())
        return nullptr;
    return m_records[size_t(i)].get();
}

int CConfigTable::IndexOfNameFrom(int start, const std::string& name) const
{
    for (int i = start < 0 ? 0 : start; i < GetSize(); ++i) {
        const CConfigRecord* r = m_records[size_t(i)].get();
        if (r && r->m_strName == name)
            return i;
    }
    return -1;
}

CConfigRecord* CConfigTable::FindByName(const std::string& name) const
{
    return GetAt(IndexOfName(name));
}

CConfigRecord* CConfigTable::FindNextByName(int* index, const std::string& name) const
{
    if (*index >= GetSize())
        return nullptr;
    *index = IndexOfNameFrom(*index, name);
    return GetAt(*index);
}

int CConfigTable::IndexOfKey(int key) const
{
    for (int i = 0; i < GetSize(); ++i) {
        const CConfigRecord* r = m_records[size_t(i)].get();
        if (r && r->m_nKey == key)
            return i;
    }
    return -1;
}

CConfigRecord* CConfigTable::GetByKey(int key) const
{
    return GetAt(IndexOfKey(key));
}

int CConfigTable::GetKeyAt(int i) const
{
    const CConfigRecord* r = GetAt(i);
    return r ? r->m_nKey : -1;
}

std::string CConfigTable::GetSectionHeader() const
{
    if (!m_pPrototype)
        m_pPrototype.reset(CreateElement());
    return m_pPrototype ? m_pPrototype->GetSectionHeader() : std::string();
}

int CConfigTable::Add(const CConfigRecord& src)
{
    std::unique_ptr<CConfigRecord> r(CreateElement());
    if (!r)
        return -1;
    CopyElement(*r, src);
    m_records.push_back(std::move(r));
    return GetSize() - 1;
}

void CConfigTable::InsertAt(int i, const CConfigRecord& src)
{
    std::unique_ptr<CConfigRecord> r(CreateElement());
    if (!r)
        return;
    CopyElement(*r, src);
    if (i < 0)
        i = 0;
    if (i > GetSize())
        i = GetSize();
    m_records.insert(m_records.begin() + i, std::move(r));
}

bool CConfigTable::SetAt(int i, const CConfigRecord& src)
{
    CConfigRecord* r = GetAt(i);
    if (!r)
        return false;
    CopyElement(*r, src);
    return true;
}

void CConfigTable::RemoveAndDelete(int i)
{
    if (!GetAt(i))
        return;
    m_records.erase(m_records.begin() + i);
}

void CConfigTable::RemoveAll()
{
    m_records.clear();
}

void CConfigTable::RemoveByName(const std::string& name, bool del)
{
    int index = 0;
    for (;;) {
        const int i = IndexOfNameFrom(index, name);
        if (i < 0)
            return;
        if (del) {
            RemoveAndDelete(i);
            index = i;
        } else {
            m_records[size_t(i)]->m_strName.clear();
            m_records[size_t(i)]->m_bDeleted = 1;
            index = i + 1;
        }
    }
}

bool CConfigTable::RenameAll(const std::string& oldName, const std::string& newName)
{
    if (oldName.empty())
        return false;
    bool renamed = false;
    for (auto& r : m_records) {
        if (r && r->m_strName == oldName) {
            r->m_strName = newName;
            renamed = true;
        }
    }
    return renamed;
}

void CConfigTable::PurgeDeleted()
{
    std::erase_if(m_records, [](const auto& r) { return r && r->m_bDeleted; });
}

std::string_view CConfigTable::LineAt(const char* cursor)
{
    if (*cursor == '\0')
        return {};
    if (*cursor == '\n')
        return std::string_view(cursor, 1);
    // The piece ends at the line feed or at the text's terminating NUL, whichever is first.
    return std::string_view(cursor, size_t(::strchrnul(cursor, '\n') - cursor));
}

std::string CConfigTable::ReadLine(const char* cursor)
{
    return std::string(LineAt(cursor));
}

std::string CConfigTable::ReadSection(const char** cursor, bool* error)
{
    if (IsWholeSectionType())
        return ReadWholeSection(cursor);

    RemoveAll();
    int version = 0;
    int recordIndex = 0;
    for (;;) {
        const std::string_view piece = LineAt(*cursor);
        if (piece.empty())
            return {};
        *cursor += piece.size();
        if (piece[0] == '[' || piece[0] == '{')
            return ascii::TrimRight(piece);
        // The line's end is a piece of its own, blank as a line of white space is; it is passed
        // over here rather than read as the next piece.
        if (**cursor == '\n')
            ++*cursor;
        const std::string_view trimmed = ascii::TrimView(piece);
        if (trimmed.empty())
            continue;
        if (piece[0] == '#')
            continue;
        const bool versionText = trimmed.find(CConfigRecord::kVersionMark) != std::string::npos;
        if (versionText && !ValuesMayHoldVersionText()) {
            ScanText(trimmed, "Version_%d", &version);
            continue;
        }
        std::unique_ptr<CConfigRecord> record(CreateElement());
        if (!record)
            return std::string(piece);
        const bool parsed = record->ParseLine(piece, recordIndex, version) == 1;
        if (versionText && !parsed) {
            ScanText(trimmed, "Version_%d", &version);
            continue;
        }
        if (parsed) {
            m_records.push_back(std::move(record));
            ++recordIndex;
        } else {
            // The message quotes the line as far as a line of the format may run: a longer one
            // (a file of megabytes without a line feed, say) would make a box far taller than
            // the screen, its button out of reach.
            const std::string quoted(piece.substr(0, kMaxQuotedLine));
            CConfigContext::ShowMessage(
                strings::Format(IDS_PARSE_ERROR, record->GetSectionHeader().c_str(), quoted.c_str()), kMsgOk);
            *error = true;
        }
    }
}

std::string CConfigTable::ReadWholeSection(const char** cursor)
{
    std::string next;
    std::unique_ptr<CConfigRecord> record(CreateElement());
    if (record && record->ParseBlock(cursor, &next))
        m_records.push_back(std::move(record));
    return next;
}

void CConfigTable::WriteSection(CTextWriter& out)
{
    // A whole section that a file gave twice holds a record for each copy, the first of which
    // counts: each is written under a header of its own, so that the file reads back to the same
    // records (under one header the later copy's subsections would replace the first's).
    const bool headerPerRecord = IsWholeSectionType();
    bool headerWritten = false;
    out.Printf("#\n%s\n#\n", GetSectionHeader().c_str());
    for (const auto& r : m_records)
        if (r) {
            if (headerPerRecord && headerWritten)
                out.Printf("\n#\n%s\n#\n", GetSectionHeader().c_str());
            headerWritten = true;
            WriteRecordLines(*r, out);
        }
    out.Printf("\n");
}

void CConfigTable::WriteRecordLines(CConfigRecord& record, CTextWriter& out)
{
    const size_t start = out.Bytes().size();
    record.WriteRecord(out);
    out.KeepRecordLine(start);
}

void CConfigTable::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        ar << int32_t(GetSize()) << int32_t(m_nElementType);
        for (auto& r : m_records)
            if (r)
                r->Serialize(ar);
        return;
    }
    RemoveAll();
    int32_t count = 0;
    int32_t type = 0;
    ar >> count >> type;
    SetElementType(type);
    // The count is outside input: every record takes at least one byte, so a count beyond the
    // bytes left is refused before anything is created.
    if (count < 0 || size_t(count) > ar.Remaining())
        throw CArchiveException("record count beyond the end of the archive");
    for (int32_t i = 0; i < count; ++i) {
        std::unique_ptr<CConfigRecord> r(CreateElement());
        if (!r)
            throw CArchiveException("unknown record type in the archive");
        r->Serialize(ar);
        m_records.push_back(std::move(r));
    }
}

void CConfigTable::UpdateRecordReferences(CRouterDataFile* routerData, CSrcNameChangeList* changes)
{
    // The records that go are deleted as they are met and their places closed up together at
    // the end: closing each place at once would move every record behind it, once per removal.
    std::vector<bool> gone(m_records.size());
    bool anyGone = false;
    for (int i = GetSize() - 1; i >= 0; --i) {
        CConfigRecord* r = m_records[size_t(i)].get();
        if (r && !r->UpdateReferences(routerData, changes)) {
            m_records[size_t(i)].reset();
            gone[size_t(i)] = true;
            anyGone = true;
        }
    }
    if (!anyGone)
        return;
    size_t kept = 0;
    for (size_t i = 0; i < m_records.size(); ++i)
        if (!gone[i])
            m_records[kept++] = std::move(m_records[i]);
    m_records.resize(kept);
}

void CConfigTable::AssignRecords(const CConfigTable& src, bool skipDeleted)
{
    RemoveAll();
    if (m_nElementType != src.m_nElementType)
        SetElementType(src.m_nElementType);
    Reserve(src.GetSize());
    for (const auto& r : src.m_records) {
        if (!r || (skipDeleted && r->m_bDeleted))
            continue;
        Add(*r);
    }
}

bool CConfigTable::RecordsMatch(const CConfigTable& other) const
{
    if (m_nElementType != other.m_nElementType)
        return false;
    const int n = std::min(GetSize(), other.GetSize());
    for (int i = 0; i < n; ++i) {
        const CConfigRecord* a = GetAt(i);
        const CConfigRecord* b = other.GetAt(i);
        if (a && b && !a->Matches(*b))
            return false;
    }
    return true;
}

CConfigRecord* CKindTable::CreateElement() const
{
    const CRecordKind* kind = Kind(m_nElementType);
    return kind && kind->create ? kind->create() : nullptr;
}

void CKindTable::CopyElement(CConfigRecord& dst, const CConfigRecord& src) const
{
    const CRecordKind* kind = Kind(m_nElementType);
    if (kind && kind->copy)
        kind->copy(dst, src);
}

bool CKindTable::IsWholeSectionType() const
{
    const CRecordKind* kind = Kind(m_nElementType);
    return kind && kind->wholeSection;
}
