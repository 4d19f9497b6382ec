/*
 * Keeps the audio attributes of a router source as numbers and masks, and converts them to and
 * from text with the help of audioattr. ParseLine tries two scan formats and stores values only
 * once one of them fits, so a rejected line changes nothing. UpdateReferences depends on a change
 * list filled beforehand.
 */
#include "config/RouterSrcAttrRec.h"

#include "config/AudioAttrText.h"
#include "config/ConfigSection.h"
#include "config/FieldScan.h"
#include "config/NameChanges.h"
#include "config/Scan.h"
#include "config/TextWriter.h"

namespace {

// The phase reverse column must hold an N: phase reverse is never active for router sources.
const char kScan[] = "%8[^,], %4[^,], %8[^,], %3d , %3x , %*3[N ] , %4x \n";
// A source type column of blanks (also what a type other than EMB and AES writes) reads as
// EMB; in the format above the blank before the type would skip it and leave nothing to convert.
const char kScanBlankType[] = "%8[^,],%4[ ], %8[^,], %3d , %3x , %*3[N ] , %4x \n";
// The line has seven columns, but the phase reverse one is matched with %*, which stores nothing
// and is not counted.
const int kStoredFields = 6;

} // namespace

CRouterSrcAttrRec::CRouterSrcAttrRec(const std::string& name, int srcType, const std::string& modeText,
    int levelDb, uint32_t keyEnables, int processingLevels)
    : m_nSrcType(srcType)
    , m_nLevelDb(levelDb)
    , m_nKeyEnables(keyEnables)
{
    m_strName = name;
    SetModeText(modeText);
    SetProcessingLevelCount(processingLevels);
}

void CRouterSrcAttrRec::Assign(const CRouterSrcAttrRec& src)
{
    AssignBase(src);
    m_nSrcType = src.m_nSrcType;
    m_nAudioMode = src.m_nAudioMode;
    m_nLevelDb = src.m_nLevelDb;
    m_nKeyEnables = src.m_nKeyEnables;
    m_nLevelEnables = src.m_nLevelEnables;
}

bool CRouterSrcAttrRec::IsEqualFields(const CRouterSrcAttrRec& other) const
{
    return m_strName == other.m_strName && m_nSrcType == other.m_nSrcType
        && m_nAudioMode == other.m_nAudioMode && m_nLevelDb == other.m_nLevelDb
        && m_nKeyEnables == other.m_nKeyEnables && m_nLevelEnables == other.m_nLevelEnables;
}

std::string CRouterSrcAttrRec::GetModeText() const
{
    return audioattr::ModeText(m_nAudioMode);
}

void CRouterSrcAttrRec::SetModeText(std::string_view text)
{
    m_nAudioMode = audioattr::ModeFromText(text);
}

std::string CRouterSrcAttrRec::GetSrcTypeText() const
{
    return m_nSrcType == 0 ? "EMB" : m_nSrcType == 1 ? "AES" : "";
}

void CRouterSrcAttrRec::SetSrcTypeText(std::string_view text)
{
    m_nSrcType = audioattr::SrcTypeFromText(text);
}

int CRouterSrcAttrRec::GetProcessingLevelCount() const
{
    return audioattr::ProcessingLevelCount(m_nLevelEnables);
}

void CRouterSrcAttrRec::SetProcessingLevelCount(int n)
{
    m_nLevelEnables = audioattr::ProcessingMask(n);
}

bool CRouterSrcAttrRec::IsNonDefault() const
{
    // A fresh record supplies the built-in values (type 0, mode 1, 0 dB, key enables 15, level
    // enables 255). Taking over the name leaves only these five to decide; the record named
    // "DEFAULT" plays no part.
    CRouterSrcAttrRec defaults;
    defaults.m_strName = m_strName;
    return !IsEqualFields(defaults);
}

void CRouterSrcAttrRec::Serialize(CArchive& ar)
{
    CConfigRecord::Serialize(ar);
    // The archive holds the fields in this order, which differs from the text columns; a reorder
    // would misread archives already stored.
    Exchange(ar, m_nKeyEnables);
    Exchange(ar, m_nLevelDb);
    Exchange(ar, m_nLevelEnables);
    Exchange(ar, m_nAudioMode);
    Exchange(ar, m_nSrcType);
}

int CRouterSrcAttrRec::ParseLine(std::string_view line, int, int)
{
    static const CScanFormat format(kScan);
    static const CScanFormat blankType(kScanBlankType);
    fieldscan::CFields<kStoredFields> fields;
    // The blank-type format is tried only after the normal one has failed, and either must convert
    // all six stored fields.
    if (!fields.ScanAll(line, format) && !fields.ScanAll(line, blankType))
        return 0;
    m_strName = fields.Text(0);
    SetSrcTypeText(fields.Text(1));
    SetModeText(fields.Text(2));
    m_nLevelDb = int(fields.Number(3));
    m_nKeyEnables = audioattr::KeyEnablesFromColumn(uint32_t(fields.Number(4)));
    m_nLevelEnables = audioattr::LevelEnablesFromColumn(uint32_t(fields.Number(5)));
    return 1;
}

void CRouterSrcAttrRec::WriteRecord(CTextWriter& out)
{
    // Key enables 15 come out as "F  " and level enables 255 as "00FF", both hexadecimal as the
    // scan expects; a level of -5 gives "-05", which still fits its three characters.
    out.Printf("%-8s,%-4s,%-8s,%03d,%-3X,N  ,%04X\n", m_strName.c_str(), GetSrcTypeText().c_str(),
        GetModeText().c_str(), m_nLevelDb, m_nKeyEnables, m_nLevelEnables);
}

std::string CRouterSrcAttrRec::GetSectionHeader() const
{
    return ConfigSectionHeader(kSectionRouterSrcAttr);
}

bool CRouterSrcAttrRec::UpdateReferences(CRouterDataFile*, CSrcNameChangeList* changes)
{
    // CRouterSrcRec enters renames and removals in the list during its own UpdateReferences, so
    // the source records have to be processed before these.
    return namechanges::Apply(changes, { &m_strName }, nullptr, namechanges::OnRemoved::RemoveRecord);
}
