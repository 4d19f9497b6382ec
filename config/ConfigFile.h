#pragma once

#include <cstdint>
#include <functional>
#include <string>

class CConfigTable;
class CTextWriter;

// Base of the section-structured text files: a free title block, a start tag line, sections
// each opened by a bracketed header, and an end tag line. Loads a whole file, hands each section
// to the table that owns its header, skips sections no table owns, asks once whether to keep a
// result with bad lines, and writes the common frame around the sections.
class CConfigFile {
public:
    CConfigFile();
    virtual ~CConfigFile();
    CConfigFile(const CConfigFile&) = delete;
    CConfigFile& operator=(const CConfigFile&) = delete;

    // Reads the sections of a zero-terminated text (length is informational).
    virtual bool Parse(
        const char* text, size_t length, const std::string& startTag, const std::string& endTag);
    // Writes the whole file: frame and sections.
    virtual void WriteFile(
        CTextWriter& out, const std::string& title, const std::string& startTag, const std::string& endTag);
    virtual int FindSectionId(const std::string& header) const;
    virtual CConfigTable* GetSectionTable(const std::string& header);
    // Skips to the next line with '[' in column 1; returns it without trailing white space, or ""
    // at the end of the text.
    virtual std::string NextSectionHeader(const char** cursor);

    // Reads the file at path and parses it; returns the new loaded flag.
    bool Load(const std::string& path, const std::string& startTag, const std::string& endTag);
    // Load for a file that is to replace what is held: the file is parsed, after beforeRead
    // has run, only when the read would take a section (HasKnownSection). Any other file reads
    // nothing, and beforeRead does not run, so every table keeps what it holds. Either way path
    // becomes the file's path. Returns the new loaded flag.
    bool LoadReplacing(const std::string& path, const std::string& startTag, const std::string& endTag,
        const std::function<void()>& beforeRead);
    // Writes the whole file to path so that a failure leaves an existing file intact.
    bool Save(const std::string& path, const std::string& title, const std::string& startTag,
        const std::string& endTag, std::string* error = nullptr);

    static std::string ReadLine(const char* cursor);

    void SetOptionWord1(uint32_t value) { m_nOptionWord1 = value; }
    void SetOptionWord2(uint32_t value) { m_nOptionWord2 = value; }
    bool IsLoaded() const { return m_bLoaded != 0; }
    const std::string& GetPath() const { return m_strPath; }

protected:
    // Writes the sections between the start and the end tag; the base writes none.
    virtual void WriteSections(CTextWriter& out);
    // Called by Parse just before table reads a section and so replaces its records; the base
    // does nothing.
    virtual void BeforeReadSection(CConfigTable& table);
    // Called by LoadReplacing once the file is known to be read, before what is held is
    // replaced; the base does nothing.
    virtual void BeforeReplacing();
    // Copies and compares the base fields, for the derived classes' Assign and IsEqual.
    void AssignBase(const CConfigFile& src);
    bool BaseEqual(const CConfigFile& other) const;

private:
    // Reads the file at path and parses it; with replacing, only as LoadReplacing says.
    bool ReadAndParse(const std::string& path, const std::string& startTag, const std::string& endTag,
        const std::function<void()>* replacing);
    // Whether parsing text would take any section: its first '[' line is startTag (when one is
    // required) and a header that FindSectionId knows comes before the read would stop at
    // endTag.
    bool HasKnownSection(const char* text, const std::string& startTag, const std::string& endTag);

    // The size of the last file Save wrote: room for the next one is made at once.
    size_t m_lastWrittenSize = 0;

public:
    int32_t m_bLoaded = 0;
    int32_t m_nOptionWord0 = 0;
    uint32_t m_nOptionWord1 = 0;
    uint32_t m_nOptionWord2 = 0;
    std::string m_strPath;
};
