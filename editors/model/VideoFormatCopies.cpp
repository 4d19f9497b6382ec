/*
 * Holds editable copies of the first record of each video-format table, so that edits reach the
 * configuration only through Commit. Load fills the list, Format lends out pointers into it, and
 * Commit copies the contents back by position.
 */
#include "editors/model/VideoFormatCopies.h"

#include "config/DocumentData.h"
#include "config/QT730VideoFormatRec.h"
#include "config/SystemConfigFile.h"

// Constructor and destructor are defined here because the header only declares the record type,
// and unique_ptr needs the complete type to destroy it.
CVideoFormatCopies::CVideoFormatCopies() = default;
CVideoFormatCopies::~CVideoFormatCopies() = default;

void CVideoFormatCopies::Load(const CSystemConfigFile& config)
{
    // This destroys the earlier copies, so pointers obtained from Format before a new Load must
    // not be used again.
    m_formats.clear();
    for (int id = kFirstTable; id < kFirstTable + kCount; ++id) {
        const CSystemConfigTable& table = config.GetTable(id);
        std::unique_ptr<CQT730VideoFormatRec> copy;
        if (const CConfigRecord* first = table.GetAt(0)) {
            copy.reset(static_cast<CQT730VideoFormatRec*>(table.CreateElement()));
            table.CopyElement(*copy, *first);
        }
        // A null entry is added for an empty table too, which keeps the position equal to the
        // table id minus kFirstTable.
        m_formats.push_back(std::move(copy));
    }
}

void CVideoFormatCopies::Commit(CSystemConfigFile& config, CDocumentData& doc) const
{
    for (size_t i = 0; i < m_formats.size() && i < size_t(kCount); ++i) {
        CSystemConfigTable& table = config.GetTable(kFirstTable + int(i));
        if (CConfigRecord* first = table.GetAt(0); first && m_formats[i])
            table.CopyElement(*first, *m_formats[i]);
    }
    doc.SetModifiedFlag();
}

CQT730VideoFormatRec* CVideoFormatCopies::Format(int i) const
{
    return i >= 0 && i < int(m_formats.size()) ? m_formats[size_t(i)].get() : nullptr;
}
