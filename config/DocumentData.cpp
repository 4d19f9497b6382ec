#include "config/DocumentData.h"

#include "config/Archive.h"
#include "config/ConfigContext.h"
#include "config/QT730VideoFormatRec.h"
#include "config/SystemConfigFile.h"

CDocumentData::CDocumentData()
{
    m_relays.FreeAllAndSetType(CRelayTable::kTypeAllRelays);
}

CDocumentData::~CDocumentData() = default;

void CDocumentData::ResetData(const std::string& subnetMask)
{
    m_nArchivedWord = 3;
    m_nSourceInputs = 0;
    m_strSubnetMask = subnetMask;
    for (CPanelDef& panel : m_panels)
        panel.Reset();
    m_nActiveLevels = 0;
    m_nPort1 = kDefaultPort1;
    m_keypad.Reset();
    m_relays.FreeAllAndSetType(CRelayTable::kTypeAllRelays);
    m_serialPorts.ResetAll();
}

void CDocumentData::SerializeData(CArchive& ar, CSystemConfigFile& config)
{
    if (ar.IsStoring()) {
        ar << kArchiveMagic << kArchiveVersion;
        SerializeBody(ar, config);
        for (int i = 0; i < 16; ++i)
            ar << int32_t(0);
        return;
    }
    uint32_t magic = 0;
    ar >> magic;
    if (magic != kArchiveMagic)
        return;
    int32_t version = 0;
    ar >> version;
    m_nArchiveVersion = version;
    SerializeBody(ar, config);
    // Version 2 added sixteen reserved words at the end.
    if (version >= 2) {
        uint8_t reserved[16 * 4];
        ar.Read(reserved, sizeof reserved);
    }
}

void CDocumentData::SerializeBody(CArchive& ar, CSystemConfigFile& config)
{
    Exchange(ar, m_strPanelType);
    Exchange(ar, m_nArchivedWord);
    Exchange(ar, m_nSourceInputs);
    Exchange(ar, m_nActiveLevels);
    Exchange(ar, m_strSubnetMask);
    Exchange(ar, m_strTarget1);
    Exchange(ar, m_strTarget2);
    config.Serialize(ar);
    if (ar.IsLoading()) {
        // The keys read next keep their names as assigned only for a device group of the sources
        // just read: the groups of the configuration held before belong to another document.
        m_keypad.m_pairs.Reset();
        m_keypad.RebuildNameTables(&config);
    }
    m_keypad.Serialize(ar);
    for (CPanelDef& panel : m_panels)
        panel.Serialize(ar);
    // The keypad is archived twice; on loading the second copy is the one that stays.
    m_keypad.Serialize(ar);
    for (std::string& s : m_strArchived)
        Exchange(ar, s);
    m_relays.Serialize(ar);
    m_serialPorts.Serialize(ar);
}

std::vector<uint8_t> CDocumentData::StoreArchive(CSystemConfigFile& config)
{
    std::vector<uint8_t> bytes;
    CArchive ar(&bytes);
    SerializeData(ar, config);
    return bytes;
}

CDocumentData::LoadResult CDocumentData::LoadArchive(
    const uint8_t* data, size_t size, CSystemConfigFile& config)
{
    uint32_t magic = 0;
    if (size < sizeof magic)
        return LoadResult::Damaged;
    CArchive probe(data, size);
    probe >> magic;
    if (magic != kArchiveMagic)
        return LoadResult::NotAnArchive;

    // A trial read into scratch copies, with the scratch tables as the context's, so that
    // nothing held is touched by a damaged archive.
    {
        CDocumentData scratch;
        CSystemConfigFile scratchConfig;
        CConfigContext trial = CConfigContext::Current();
        trial.relays = &scratch.m_relays;
        trial.serialPorts = &scratch.m_serialPorts;
        trial.keypad = &scratch.m_keypad;
        trial.config = &scratchConfig;
        CScopedContext scope(trial);
        try {
            CArchive ar(data, size);
            scratch.SerializeData(ar, scratchConfig);
        } catch (const CArchiveException&) {
            return LoadResult::Damaged;
        }
        if (!TablesHaveTheirTypes(scratchConfig))
            return LoadResult::Damaged;
    }
    // The same bytes read the same way again, now into the held data.
    CArchive ar(data, size);
    SerializeData(ar, config);
    return LoadResult::Loaded;
}

// Every table of the configuration keeps records of its own type only, and so does every
// subsection table of a video format; an archive that names another type for a table would make
// its records unreadable to every editor and write them under another header.
bool CDocumentData::TablesHaveTheirTypes(const CSystemConfigFile& config)
{
    for (int id = 0; id < kSectionCount; ++id) {
        const CSystemConfigTable& table = config.GetTable(id);
        if (table.GetElementType() != id)
            return false;
        if (!IsVideoFormatSection(id))
            continue;
        for (int i = 0; i < table.GetSize(); ++i) {
            const auto* format = table.GetAtAs<CQT730VideoFormatRec>(i);
            if (format && !format->SubsectionsHaveTheirKinds())
                return false;
        }
    }
    return true;
}
