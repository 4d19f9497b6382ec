/*
 * Converts an audio-only source's attributes between a seven-column text line, an archive and
 * numeric fields. ParseLine and the text setters turn column text into stored codes through
 * audioattr, and WriteRecord uses the matching getters to turn them back. An attribute added to
 * the record has to be carried through Assign, IsEqualFields, Serialize, ParseLine and WriteRecord
 * alike.
 */
#include "config/AudioOnlySrcAttrRec.h"

#include "config/AudioAttrText.h"
#include "config/ConfigSection.h"
#include "config/FieldScan.h"

namespace {

// Every numeric column is read as text first, so a column of blanks reads as 0.
const char kScan[] = "%8[^,],%4[^,],%8[^,],%3[^,],%3[^,],%3[^,],%4[^\n]\n";

} // namespace

CAudioOnlySrcAttrRec::CAudioOnlySrcAttrRec(
    const std::string& name, const std::string& modeText, int levelDb, int processingLevels)
    : m_nLevelDb(levelDb)
{
    m_strName = name;
    SetModeText(modeText);
    SetProcessingLevelCount(processingLevels);
}

void CAudioOnlySrcAttrRec::Assign(const CAudioOnlySrcAttrRec& src)
{
    // AssignBase copies just the name, so the target keeps its own key, deleted mark and auxiliary
    // values.
    AssignBase(src);
    m_nSrcType = src.m_nSrcType;
    m_nAudioMode = src.m_nAudioMode;
    m_nLevelDb = src.m_nLevelDb;
    m_nKeyEnables = src.m_nKeyEnables;
    m_bPhaseReverse = src.m_bPhaseReverse;
    m_nLevelEnables = src.m_nLevelEnables;
}

bool CAudioOnlySrcAttrRec::IsEqualFields(const CAudioOnlySrcAttrRec& other) const
{
    return m_strName == other.m_strName && m_nSrcType == other.m_nSrcType
        && m_nAudioMode == other.m_nAudioMode && m_nLevelDb == other.m_nLevelDb
        && m_nKeyEnables == other.m_nKeyEnables && m_bPhaseReverse == other.m_bPhaseReverse
        && m_nLevelEnables == other.m_nLevelEnables;
}

std::string CAudioOnlySrcAttrRec::GetModeText() const
{
    return audioattr::ModeText(m_nAudioMode);
}

void CAudioOnlySrcAttrRec::SetModeText(std::string_view text)
{
    m_nAudioMode = audioattr::ModeFromText(text);
}

std::string CAudioOnlySrcAttrRec::GetSrcTypeText() const
{
    return m_nSrcType == 0 ? "EMB" : "AES";
}

void CAudioOnlySrcAttrRec::SetSrcTypeText(std::string_view text)
{
    m_nSrcType = audioattr::SrcTypeFromText(text);
}

int CAudioOnlySrcAttrRec::GetProcessingLevelCount() const
{
    return audioattr::ProcessingLevelCount(m_nLevelEnables);
}

void CAudioOnlySrcAttrRec::SetProcessingLevelCount(int n)
{
    m_nLevelEnables = audioattr::ProcessingMask(n);
}

bool CAudioOnlySrcAttrRec::IsNonDefault() const
{
    CAudioOnlySrcAttrRec defaults;
    // With the name made equal, only the six attributes can make the record count as non-default.
    defaults.m_strName = m_strName;
    return !IsEqualFields(defaults);
}

void CAudioOnlySrcAttrRec::Serialize(CArchive& ar)
{
    // The order of these calls is the archive's layout; changing it would misread data archived
    // earlier.
    CConfigRecord::Serialize(ar);
    Exchange(ar, m_nSrcType);
    Exchange(ar, m_nAudioMode);
    Exchange(ar, m_nLevelDb);
    Exchange(ar, m_nKeyEnables);
    Exchange(ar, m_bPhaseReverse);
    Exchange(ar, m_nLevelEnables);
}

int CAudioOnlySrcAttrRec::ParseLine(std::string_view line, int, int)
{
    static const CScanFormat format(kScan);
    fieldscan::CFields<7> fields;
    // The scan runs before any member is set, so a rejected line leaves the record untouched.
    if (!fields.ScanAll(line, format))
        return 0;
    m_strName = fields.Text(0);
    SetSrcTypeText(fields.Text(1));
    SetModeText(fields.Text(2));
    // The level is decimal but both masks are hexadecimal: a column holding 10 is ten here and
    // sixteen in a mask.
    m_nLevelDb = ParseInt(fields[3], 0);
    m_nKeyEnables = audioattr::KeyEnablesFromColumn(ParseHex(fields[4], 0));
    m_bPhaseReverse = fields.Text(5) == "Y" ? 1 : 0;
    m_nLevelEnables = audioattr::LevelEnablesFromColumn(ParseHex(fields[6], 0));
    return 1;
}

void CAudioOnlySrcAttrRec::WriteRecord(CTextWriter& out)
{
    // Level 5 is written as 005 and a level mask of 15 as 000F, matching the decimal and
    // hexadecimal reads in ParseLine.
    out.Printf("%-8s,%-4s,%-8s,%03d,%-3X,%-3s,%04X\n", m_strName.c_str(), GetSrcTypeText().c_str(),
        GetModeText().c_str(), m_nLevelDb, m_nKeyEnables, m_bPhaseReverse ? "Y" : "N", m_nLevelEnables);
}

std::string CAudioOnlySrcAttrRec::GetSectionHeader() const
{
    return ConfigSectionHeader(kSectionAudioOnlySrcAttr);
}
