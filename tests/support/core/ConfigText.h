#pragma once

#include <string>

#include "config/SystemConfigFile.h"
#include "config/TextWriter.h"

// Helpers for tests that read and write main configuration files as text.

// Parses text as a whole main configuration file with the file's tags.
inline bool ParseConfig(CSystemConfigFile& config, const std::string& text)
{
    return config.Parse(text.c_str(), text.size(), CSystemConfigFile::kStartTag, CSystemConfigFile::kEndTag);
}

// A main configuration file with the given sections between the tags (LF line ends).
inline std::string ConfigText(const std::string& sections)
{
    return CSystemConfigFile::kStartTag + "\n" + sections + CSystemConfigFile::kEndTag + "\n";
}

// What the file writes, line ends as written (CR LF).
inline std::string WrittenConfig(CSystemConfigFile& config)
{
    CTextWriter out;
    config.WriteFile(
        out, CSystemConfigFile::kTitle, CSystemConfigFile::kStartTag, CSystemConfigFile::kEndTag);
    return out.Take();
}

// The record lines a table writes, "\n" line ends.
inline std::string WrittenLines(const CConfigTable& table)
{
    CTextWriter out;
    for (const auto& r : table.Records())
        r->WriteRecord(out);
    std::string text;
    for (char c : out.Bytes())
        if (c != '\r')
            text += c;
    return text;
}
