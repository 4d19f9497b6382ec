/*
 * Connects the settings file's one section to m_settings and chooses between two file forms by
 * length. Section 0 is the only one known, and its table does the reading, copying, archiving and
 * writing of records. The one-line form bypasses the table: its address goes straight to the
 * handler, which must be set before parsing to receive it.
 */
#include "config/IniFile.h"

#include "config/DorvanteIniRec.h"
#include "config/Scan.h"

namespace {

const char* const kSectionHeader = "[DORVANTE_INI]";
// A file shorter than this is in the one-line form.
const size_t kLegacyFormLimit = 50;

} // namespace

const std::string CIniFile::kFileName = "Dorvante.ini";
const std::string CIniFile::kTitle = "Ini File for Dorvante";
const std::string CIniFile::kStartTag = "[START_INI]";
const std::string CIniFile::kEndTag = "[END_INI]";
const std::string CIniFile::kDefaultSubnetMask = "255.255.255.255";

CIniFile::CIniFile() = default;

bool CIniFile::Load(const std::string& path)
{
    return Load(path, kStartTag, kEndTag);
}

bool CIniFile::Save(const std::string& path, std::string* error)
{
    return Save(path, kTitle, kStartTag, kEndTag, error);
}

bool CIniFile::Parse(const char* text, size_t length, const std::string& startTag, const std::string& endTag)
{
    // The one-line form's fixed text takes 27 characters and the address at most 15, so 42 in all
    // stay below the limit. This branch succeeds even when no address is found.
    if (length < kLegacyFormLimit) {
        ReadLegacyIni(text);
        return true;
    }
    return CConfigFile::Parse(text, length, startTag, endTag);
}

int CIniFile::FindSectionId(const std::string& header) const
{
    return header == kSectionHeader ? 0 : -1;
}

CConfigTable* CIniFile::GetSectionTable(const std::string& header)
{
    return FindSectionId(header) == 0 ? &m_settings : nullptr;
}

std::string CIniFile::LegacySubnetMask(const char* text)
{
    // Set beforehand because the scan's result is not checked: a text that does not match keeps
    // this default.
    std::string address = kDefaultSubnetMask;
    ScanText(text, "[NETWORKING] FILE_FORMAT: @%15s", &address);
    return address;
}

void CIniFile::ReadLegacyIni(const char* text)
{
    const std::string address = LegacySubnetMask(text);
    // Calling an empty std::function would throw, so without a handler the address is dropped.
    if (m_onSubnetMask)
        m_onSubnetMask(address);
}

CDorvanteIniRec* CIniFile::FindRecord(const std::string& label) const
{
    return m_settings.FindByNameAs<CDorvanteIniRec>(label);
}

CIniFile& CIniFile::Assign(const CIniFile& src)
{
    // The subnet mask handler is not copied; the target keeps its own.
    AssignBase(src);
    m_settings.Assign(src.m_settings);
    return *this;
}

void CIniFile::Serialize(CArchive& ar)
{
    m_settings.Serialize(ar);
}

void CIniFile::WriteSections(CTextWriter& out)
{
    m_settings.WriteSection(out);
}
