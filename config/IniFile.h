#pragma once

#include <functional>
#include <string>

#include "config/ConfigFile.h"
#include "config/IniTable.h"

class CArchive;
class CDorvanteIniRec;

// The program's settings file: one section of labelled values between "[START_INI]" and
// "[END_INI]". A file of fewer than 50 bytes is in the older one-line form, which holds only
// the discovery query address (the subnet mask).
class CIniFile : public CConfigFile {
public:
    // The file's name in the program's directory, and its frame.
    static const std::string kFileName;
    static const std::string kTitle;
    static const std::string kStartTag;
    static const std::string kEndTag;
    // The address the one-line form gives when it holds none.
    static const std::string kDefaultSubnetMask;

    CIniFile();

    using CConfigFile::Load;
    using CConfigFile::Save;
    // Load and Save with the settings file's frame. Save writes a new file and replaces the old
    // one only when every byte was written.
    bool Load(const std::string& path);
    bool Save(const std::string& path, std::string* error = nullptr);

    // A text of fewer than 50 bytes is read in the one-line form and leaves the settings table
    // as it was; a longer one is read section by section.
    bool Parse(
        const char* text, size_t length, const std::string& startTag, const std::string& endTag) override;
    int FindSectionId(const std::string& header) const override;
    CConfigTable* GetSectionTable(const std::string& header) override;

    // Reads the one-line form and hands its address to the subnet mask handler.
    void ReadLegacyIni(const char* text);
    // The address of a text in the one-line form: at most 15 characters, "255.255.255.255"
    // when the text does not hold one.
    static std::string LegacySubnetMask(const char* text);
    // Called with the address that a file in the one-line form gives; the application sets
    // its subnet mask from it.
    void SetSubnetMaskHandler(std::function<void(const std::string&)> handler)
    {
        m_onSubnetMask = std::move(handler);
    }

    // The settings record with that label, or null.
    CDorvanteIniRec* FindRecord(const std::string& label) const;

    CIniFile& Assign(const CIniFile& src);
    void Serialize(CArchive& ar);

protected:
    void WriteSections(CTextWriter& out) override;

public:
    CIniTable m_settings { 0 };

private:
    std::function<void(const std::string&)> m_onSubnetMask;
};
