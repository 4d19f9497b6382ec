#pragma once

#include <string>

#include "config/ConfigRecord.h"

// One line of "[LOGFILE_TARGET_DEFINITIONS_START]": the remote file system of the switcher's
// log transfer. The records are read and kept but never written: the section is written as its
// header block only.
class CLogfileTargetRec : public CConfigRecord {
public:
    void SetDirectory(const std::string& directory) { m_strDirectory = directory; }
    void SetAction(const std::string& action) { m_strAction = action; }

    void Assign(const CLogfileTargetRec& src);
    void SetDefaults();
    void Serialize(CArchive& ar) override;
    int ParseLine(std::string_view line, int recordIndex, int version) override;
    std::string GetSectionHeader() const override;

    std::string m_strIpAddress;
    std::string m_strDirectory;
    std::string m_strAction = "No";
};
