#pragma once

#include <string>
#include <vector>

#include "config/ConfigSection.h"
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

// The default configuration as the file writes it, told apart from the defaults by the name of
// its first audio mode: what a switcher holds in the tests that retrieve it.
inline std::string DefaultsWithFirstModeNamed(const std::string& name)
{
    CSystemConfigFile config;
    config.SetDefaults();
    config.GetTable(kSectionAudioSrcMode).GetAt(0)->SetName(name);
    return WrittenConfig(config);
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

// The record lines of a section in a written file (CR LF line ends): those after its header and
// the "#" line below it, up to the empty line that ends the section; none when the file has no
// such section.
inline std::vector<std::string> WrittenSectionLines(const std::string& file, const std::string& header)
{
    std::vector<std::string> lines;
    const std::string start = "\n" + header + "\r\n#\r\n";
    size_t at = file.find(start);
    if (at == std::string::npos)
        return lines;
    at += start.size();
    for (size_t end; (end = file.find("\r\n", at)) != std::string::npos && end != at; at = end + 2)
        lines.push_back(file.substr(at, end - at));
    return lines;
}

// The same lines as one text, each ended by "\n"; "<missing>" when the file has no such section.
inline std::string WrittenSection(const std::string& file, const std::string& header)
{
    if (file.find("\n" + header + "\r\n#\r\n") == std::string::npos)
        return "<missing>";
    std::string body;
    for (const std::string& line : WrittenSectionLines(file, header))
        body += line + "\n";
    return body;
}
