#include "config/SystemConfigFile.h"

#include <memory>
#include <optional>
#include <vector>

#include "config/Archive.h"
#include "config/AudioMonitorModeRec.h"
#include "config/AudioMonitorSrcRec.h"
#include "config/AudioOnlySrcRec.h"
#include "config/AudioSrcModeRec.h"
#include "config/ConfigContext.h"
#include "config/ControlPanelTypeRec.h"
#include "config/DebugControlRec.h"
#include "config/EASDisplayConfigRec.h"
#include "config/FlashVersionDataRec.h"
#include "config/KeypadData.h"
#include "config/MachCtrlSerialPortRec.h"
#include "config/MiscRec.h"
#include "config/MonitorTextRec.h"
#include "config/NameChanges.h"
#include "config/PanelKeypadButtonRec.h"
#include "config/QT730VideoFormatRec.h"
#include "config/RelayClaim.h"
#include "config/RelayTable.h"
#include "config/RouterDataFile.h"
#include "config/RouterLogicalToPhysicalRec.h"
#include "config/RouterPrimaryOutputRec.h"
#include "config/RouterSerialConfigRec.h"
#include "config/SerialColumns.h"
#include "config/TextWriter.h"

const std::string CSystemConfigFile::kTitle = "Velmora QTP7731 Panel Configuration Data";
const std::string CSystemConfigFile::kStartTag = "[CONFIG_DEFINITION_DATA_START]";
const std::string CSystemConfigFile::kEndTag = "[END_CONFIG_FILE]";

const std::array<int, kSectionCount> CSystemConfigFile::kMemberOrder = {
    22,
    3,
    2,
    0,
    17,
    16,
    12,
    20,
    10,
    11,
    7,
    1,
    8,
    9,
    13,
    14,
    4,
    15,
    5,
    18,
    19,
    6,
    21,
    23,
    25,
    24,
    26,
    27,
    28,
    29,
    30,
    31,
    32,
    33,
    34,
    35,
};

// The source index section (28) is read but never written.
const std::array<int, kSectionCount - 1> CSystemConfigFile::kWriteOrder = {
    24,
    25,
    22,
    3,
    2,
    0,
    17,
    16,
    12,
    20,
    10,
    11,
    7,
    1,
    8,
    9,
    13,
    14,
    4,
    15,
    5,
    18,
    19,
    27,
    6,
    21,
    26,
    29,
    30,
    31,
    32,
    33,
    34,
    35,
    23,
};

namespace {

// Appends defaults from the position equal to the table's count up to count records, so a
// table that already holds some keeps them and receives the rest.
template <class Make> void AppendPositional(CSystemConfigTable& table, int count, Make make)
{
    for (int i = table.GetSize(); i < count; ++i)
        table.Add(make(i));
}

const int32_t kAllEight[8] = { 0, 1, 2, 3, 4, 5, 6, 7 };

// The four standard audio modes, the same for the program and the monitor output.
struct DefaultMode {
    const char* name;
    int32_t levels[8];
};
const DefaultMode kDefaultModes[4] = {
    { "MONO", { 0, 0, -1, -1, -1, -1, -1, -1 } },
    { "STEREO", { 0, 1, 0, 1, -1, -1, -1, -1 } },
    { "SAP", { 0, 1, 2, 3, -1, -1, -1, -1 } },
    { "DOLBY", { 0, 1, 2, 3, 4, 5, 6, 7 } },
};

// The records of Rec's keywords with their default values, made once: every read completes its
// table from them.
template <class Rec> const std::vector<Rec>& DefaultKeywordRecords()
{
    static const std::vector<Rec> records = [] {
        std::vector<Rec> made;
        made.reserve(Rec::Defaults().size());
        for (const auto& [keyword, value] : Rec::Defaults())
            made.emplace_back(keyword, value);
        return made;
    }();
    return records;
}

// Appends a record with its default value for each keyword of Rec that no record bears, in the
// order of the defaults. The defaults' keywords are distinct, so a table that the file left
// empty takes them all without a search.
template <class Rec> void AddMissingKeywords(CSystemConfigTable& table)
{
    const bool empty = table.GetSize() == 0;
    const std::vector<Rec>& defaults = DefaultKeywordRecords<Rec>();
    table.Reserve(table.GetSize() + int(defaults.size()));
    for (const Rec& record : defaults)
        if (empty || !table.FindByName(record.m_strName))
            table.Add(record);
}

template <class Mode> void AppendDefaultModes(CSystemConfigTable& table)
{
    AppendPositional(table, 4, [](int i) { return Mode(kDefaultModes[i].name, kDefaultModes[i].levels); });
}

// The sections whose records hold relays, optos, serial ports or keypad keys in the document, in
// the order they are written.
const int kDocumentDataSections[]
    = { kSectionRouterSerialConfig, kSectionControlPanelType, kSectionPanelKeypadButton, kSectionMachCtrl,
          kSectionMachCtrlSerialPort, kSectionDeviceTally, kSectionMiscRelay, kSectionGPI };

// Gives back the serial ports that the records of a port-owning section took as their lines were
// read.
template <class Rec> void ReleasePorts(const CConfigTable& table)
{
    for (int i = 0; i < table.GetSize(); ++i)
        if (const Rec* record = table.GetAtAs<Rec>(i))
            serialcols::Release(record->m_strName, record->GetPortIndex());
}

// Empties the keypad keys that the records of the keypad section filled as their lines were read.
void ResetKeypadKeys(const CConfigTable& table)
{
    CKeypadData* keypad = CConfigContext::Current().keypad;
    for (int i = 0; keypad && i < table.GetSize(); ++i)
        if (const auto* record = table.GetAtAs<CPanelKeypadButtonRec>(i))
            keypad->ResetKey(record->m_nKeyIndex);
}

// What the records of a section that is read again hold in the document's tables besides relay
// and opto points: serial ports and keypad keys.
void ReleaseDocumentData(const CConfigTable& table)
{
    switch (table.GetElementType()) {
    case kSectionPanelKeypadButton:
        ResetKeypadKeys(table);
        break;
    case kSectionControlPanelType:
        ReleasePorts<CControlPanelTypeRec>(table);
        break;
    case kSectionRouterSerialConfig:
        ReleasePorts<CRouterSerialConfigRec>(table);
        break;
    case kSectionMachCtrlSerialPort:
        ReleasePorts<CMachCtrlSerialPortRec>(table);
        break;
    default:
        break;
    }
}

} // namespace

CSystemConfigFile::CSystemConfigFile()
{
    for (int id = 0; id < kSectionCount; ++id)
        m_tables[size_t(id)].SetElementType(id);
}

int CSystemConfigFile::FindSectionId(const std::string& header) const
{
    return FindConfigSection(header);
}

CConfigTable* CSystemConfigFile::GetSectionTable(const std::string& header)
{
    const int id = FindSectionId(header);
    return id < 0 ? nullptr : &GetTable(id);
}

bool CSystemConfigFile::Load(const std::string& path)
{
    return Load(path, kStartTag, kEndTag);
}

bool CSystemConfigFile::Save(const std::string& path, std::string* error)
{
    return Save(path, kTitle, kStartTag, kEndTag, error);
}

bool CSystemConfigFile::Parse(
    const char* text, size_t length, const std::string& startTag, const std::string& endTag)
{
    EmptyVideoFormats();
    if (!m_bHeldLinesTaken)
        TakeHeldLines();
    PrepareRelaysForRead();
    m_readByThisParse.clear();
    const bool result = CConfigFile::Parse(text, length, startTag, endTag);
    ReadHeldLinesOfKeptSections();
    m_readByThisParse.clear();
    // The completion runs whatever the read gave, so the configuration always holds the
    // default keywords, outputs, video formats and a level mapping afterwards.
    CompleteFlashVersionData();
    CompleteMiscData();
    EnsureVideoFormatDefaults(false);
    if (CRouterDataFile* routerData = CConfigContext::Current().routerData)
        ApplyRouterData(routerData);
    AddMissingPrimaryOutputs();
    DeriveRelayHardwareType();
    AddDefaultLogicalToPhysical();
    return result;
}

void CSystemConfigFile::KeepDocumentDataAcross(const std::function<void()>& reset)
{
    TakeHeldLines();
    reset();
    PrepareRelaysForRead();
    m_readByThisParse.clear();
    ReadHeldLinesOfKeptSections();
    DeriveRelayHardwareType();
}

void CSystemConfigFile::WriteSections(CTextWriter& out)
{
    for (int id : kWriteOrder)
        GetTable(id).WriteSection(out);
}

void CSystemConfigFile::SetDefaults()
{
    for (CSystemConfigTable& table : m_tables)
        table.RemoveAll();
    AddMissingPrimaryOutputs();
    AddDefaultMonitorTexts();
    AddDefaultAudioSrcModes();
    AddDefaultAudioOnlySources();
    AddDefaultAudioMonitorSources();
    AddDefaultAudioMonitorModes();
    CompleteFlashVersionData();
    CompleteMiscData();
    AddDefaultRouterSerialConfig();
    AddDefaultLogicalToPhysical();
    AddDefaultDebugControls();
    AddDefaultEasDisplays();
    EnsureVideoFormatDefaults(true);
}

void CSystemConfigFile::EnsureVideoFormatDefaults(bool force)
{
    for (int id = kFirstVideoFormatSection; id <= kLastVideoFormatSection; ++id) {
        CSystemConfigTable& table = GetTable(id);
        if (force || table.GetSize() == 0) {
            table.RemoveAll();
            AddDefaultVideoFormat(table);
        } else {
            CompleteVideoFormat(table);
        }
    }
}

void CSystemConfigFile::ApplyRouterData(CRouterDataFile* routerData, Lookup lookup)
{
    // The records that check levels reach this file's level mapping through the context.
    CConfigContext context = CConfigContext::Current();
    context.config = this;
    CScopedContext scope(context);

    m_changeList.clear();
    // Most passes record about one entry per source (every source renamed, say).
    m_changeList.reserve(size_t(GetTable(kSectionRouterSrc).GetSize()));
    std::optional<CRouterDataFile::CSourceIndex> sources;
    if (routerData && lookup == Lookup::Indexed)
        sources.emplace(*routerData);
    GetTable(kSectionPrimaryOutput).UpdateReferences(routerData, nullptr);
    GetTable(kSectionRouterSrc).UpdateReferences(routerData, &m_changeList);
    // The list is complete: the sections that follow it only read it.
    std::optional<namechanges::CIndex> changes;
    if (lookup == Lookup::Indexed)
        changes.emplace(m_changeList);
    for (int id : { kSectionRouterSrcAttr, kSectionPanelButton, kSectionKeyMarrySrc, kSectionMachCtrl,
             kSectionDeviceTally })
        GetTable(id).UpdateReferences(routerData, &m_changeList);
    for (int id = kFirstVideoFormatSection; id <= kLastVideoFormatSection; ++id)
        GetTable(id).UpdateReferences(routerData, &m_changeList);
}

void CSystemConfigFile::Assign(const CSystemConfigFile& src)
{
    AssignBase(src);
    for (int id = 0; id < kSectionCount; ++id)
        GetTable(id).Assign(src.GetTable(id));
}

bool CSystemConfigFile::IsEqual(const CSystemConfigFile& other) const
{
    if (!BaseEqual(other))
        return false;
    for (int id = 0; id < kSectionCount; ++id)
        if (!GetTable(id).IsEqual(other.GetTable(id)))
            return false;
    return true;
}

void CSystemConfigFile::Serialize(CArchive& ar)
{
    for (int id : kMemberOrder)
        GetTable(id).Serialize(ar);
    if (ar.IsLoading())
        LinkKeypadRecordsByPlace();
}

// The archive does not carry a keypad record's key. A read gives the record at place i of the
// table key i, so a restored record stands for the key at its place: its line is written from
// that key again, as before the archive, and follows the key's later edits.
void CSystemConfigFile::LinkKeypadRecordsByPlace()
{
    CSystemConfigTable& keypad = GetTable(kSectionPanelKeypadButton);
    // An archive may name another record kind for the table; the document refuses it afterwards.
    if (keypad.GetElementType() != kSectionPanelKeypadButton)
        return;
    for (int i = 0; i < keypad.GetSize(); ++i) {
        if (auto* record = keypad.GetAtAs<CPanelKeypadButtonRec>(i))
            record->m_nKeyIndex = i < CKeypadData::kKeyCount ? i : CPanelKeypadButtonRec::kNoKey;
    }
}

void CSystemConfigFile::EmptyVideoFormats()
{
    for (int id = kFirstVideoFormatSection; id <= kLastVideoFormatSection; ++id)
        GetTable(id).RemoveAll();
}

void CSystemConfigFile::BeforeReadSection(CConfigTable& table)
{
    // Records kept from before this read hold no claim while it runs: the read freed every
    // point first (the sections the file lacks take theirs again at its end). A line section
    // read again is emptied, so what its first reading put in the document's tables goes with
    // it: relay, opto and serial-port claims, keypad keys. A whole section read again keeps its
    // records and adds one, so there is nothing to free (and going through the records it holds
    // each time would cost as much again per repeat).
    if (!m_readByThisParse.insert(&table).second && !table.IsWholeSectionType()) {
        relayclaim::FreeAll(table);
        ReleaseDocumentData(table);
    }
}

void CSystemConfigFile::BeforeReplacing()
{
    TakeHeldLines();
}

void CSystemConfigFile::TakeHeldLines()
{
    m_heldLines.clear();
    for (int id : kDocumentDataSections) {
        CSystemConfigTable& table = GetTable(id);
        if (table.GetSize() == 0)
            continue;
        CTextWriter lines;
        // As the section is saved, so that every record reads back from its line.
        for (const auto& record : table.Records())
            if (record)
                CConfigTable::WriteRecordLines(*record, lines);
        m_heldLines.emplace_back(id, lines.Bytes());
    }
    m_bHeldLinesTaken = true;
}

// A section that the file does not hold keeps its records, but the read gave up what they hold in
// the document (the relay table and, for a file opened or retrieved, the serial ports and the
// keypad are reset before): the section is read again from the lines it was held with, after the
// file's own sections, as though the file ended with it. So its records take their points again
// where the file left them free, and keep their ports' settings and their keys; a point the file
// took stays the file's, and the record does without it, as on any read.
void CSystemConfigFile::ReadHeldLinesOfKeptSections()
{
    for (const auto& [id, lines] : m_heldLines) {
        CSystemConfigTable& table = GetTable(id);
        if (m_readByThisParse.count(&table))
            continue;
        const char* cursor = lines.c_str();
        bool error = false;
        table.ReadSection(&cursor, &error);
    }
    m_heldLines.clear();
    m_bHeldLinesTaken = false;
}

// Every point may be taken as a relay or an opto while the records claim them.
void CSystemConfigFile::PrepareRelaysForRead()
{
    if (CRelayTable* relays = CConfigContext::Current().relays)
        relays->FreeAllAndSetType(CRelayTable::kTypeAllEither);
}

// The hardware type follows from what the file holds; it is set without asking, since the
// user did not choose it.
void CSystemConfigFile::DeriveRelayHardwareType()
{
    CRelayTable* relays = CConfigContext::Current().relays;
    if (!relays)
        return;
    if (GetSystemModel().find("QT730") != std::string::npos) {
        relays->ApplyHardwareType(CRelayTable::kTypeEightEither);
        return;
    }
    bool optoUsed = false;
    for (int i = 0; i < CRelayTable::kPointCount; ++i)
        optoUsed = optoUsed || relays->IsOptoUsed(i);
    relays->ApplyHardwareType(optoUsed ? CRelayTable::kTypeRelaysOptos : CRelayTable::kTypeAllRelays);
}

std::string CSystemConfigFile::GetSystemModel() const
{
    const CConfigRecord* model
        = GetTable(kSectionFlashVersionData).FindByName(CFlashVersionDataRec::kSystemModel);
    return model ? static_cast<const CFlashVersionDataRec*>(model)->GetValue() : std::string();
}

void CSystemConfigFile::CompleteFlashVersionData()
{
    AddMissingKeywords<CFlashVersionDataRec>(GetTable(kSectionFlashVersionData));
}

void CSystemConfigFile::CompleteMiscData()
{
    AddMissingKeywords<CMiscRec>(GetTable(kSectionMisc));
}

void CSystemConfigFile::AddMissingPrimaryOutputs()
{
    CRouterPrimaryOutputRec::AddMissingDefaults(GetTable(kSectionPrimaryOutput));
}

void CSystemConfigFile::AddDefaultLogicalToPhysical()
{
    CSystemConfigTable& table = GetTable(kSectionRouterLogicalToPhysical);
    if (table.GetSize() == 0)
        table.Add(CRouterLogicalToPhysicalRec());
}

void CSystemConfigFile::AddDefaultMonitorTexts()
{
    const auto& defaults = CMonitorTextRec::Defaults();
    AppendPositional(
        GetTable(kSectionMonitorText), int(defaults.size()), [&](int i) { return defaults[size_t(i)]; });
}

void CSystemConfigFile::AddDefaultAudioSrcModes()
{
    AppendDefaultModes<CAudioSrcModeRec>(GetTable(kSectionAudioSrcMode));
}

void CSystemConfigFile::AddDefaultAudioMonitorModes()
{
    AppendDefaultModes<CAudioMonitorModeRec>(GetTable(kSectionAudioMonitorMode));
}

void CSystemConfigFile::AddDefaultAudioOnlySources()
{
    AppendPositional(GetTable(kSectionAudioOnlySrc), 16, [](int i) {
        static const char* const kNames[6]
            = { "PGMA_ALL", "PSTA_ALL", "PVWA_ALL", "PGME_ALL", "PSTE_ALL", "PVWE_ALL" };
        static const char* const kEmbedded[3] = { "PGME", "PSTE", "PVWE" };
        if (i < 10)
            return CAudioOnlySrcRec();
        if (i < 13)
            return CAudioOnlySrcRec(kNames[i - 10], "", levels::Unset());
        return CAudioOnlySrcRec(kNames[i - 10], kEmbedded[i - 13], levels::FirstEight(kAllEight));
    });
}

void CSystemConfigFile::AddDefaultAudioMonitorSources()
{
    AppendPositional(GetTable(kSectionAudioMonitorSrc), 12, [](int i) {
        static const char* const kInputs[3] = { "PGM", "PST", "PVW" };
        if (i >= 3)
            return CAudioMonitorSrcRec();
        return CAudioMonitorSrcRec(kInputs[i], kInputs[i], levels::FirstEight(kAllEight));
    });
}

void CSystemConfigFile::AddDefaultRouterSerialConfig()
{
    CSystemConfigTable& table = GetTable(kSectionRouterSerialConfig);
    table.RemoveAll();
    table.Add(CRouterSerialConfigRec());
}

void CSystemConfigFile::AddDefaultDebugControls()
{
    CSystemConfigTable& table = GetTable(kSectionDebugControl);
    if (table.GetSize() != 0)
        return;
    for (int i = 0; i < CDebugControlRec::kGroupCount; ++i)
        table.Add(CDebugControlRec(CDebugControlRec::DefaultGroupOrder()[i]));
}

void CSystemConfigFile::AddDefaultEasDisplays()
{
    CSystemConfigTable& table = GetTable(kSectionEASDisplayConfig);
    if (table.GetSize() != 0)
        return;
    for (const CEASDisplayConfigRec& display : CEASDisplayConfigRec::Defaults())
        table.Add(display);
}

void CSystemConfigFile::AddDefaultVideoFormat(CSystemConfigTable& table)
{
    table.Add(CQT730VideoFormatRec::Default());
}

void CSystemConfigFile::CompleteVideoFormat(CSystemConfigTable& table)
{
    if (auto* format = table.GetAtAs<CQT730VideoFormatRec>(0))
        format->AddMissingDefaults();
}
