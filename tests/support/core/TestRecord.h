#pragma once

#include <string>

#include "config/ConfigFile.h"
#include "config/ConfigRecord.h"
#include "config/ConfigTable.h"
#include "config/Scan.h"
#include "config/TextWriter.h"

// A small record type for testing the tables and the section grammar on their own: a line of
// "NAME,NUMBER", with the section's version and the record index stored as seen.
class CTestRecord : public CConfigRecord {
public:
    int ParseLine(std::string_view line, int recordIndex, int version) override
    {
        std::string name;
        int number = 0;
        if (ScanText(line, "%8[^,],%d", &name, &number) != 2)
            return 0;
        m_strName = name;
        m_nKey = number;
        m_nIndexSeen = recordIndex;
        m_nVersionSeen = version;
        m_strRaw = line;
        return 1;
    }
    void WriteRecord(CTextWriter& out) override { out.Printf("%-8s,%d\n", m_strName.c_str(), m_nKey); }
    std::string GetSectionHeader() const override { return m_strHeader; }
    void Assign(const CTestRecord& src)
    {
        AssignBase(src);
        m_nKey = src.m_nKey;
        m_strHeader = src.m_strHeader;
    }

    std::string m_strHeader = "[TEST_START]";
    int m_nIndexSeen = -1;
    int m_nVersionSeen = -1;
    std::string m_strRaw;
};

class CTestTable : public CKindTable {
public:
    CTestTable() { SetElementType(0); }

protected:
    const CRecordKind* Kind(int id) const override
    {
        static const CRecordKind kind = KindOf<CTestRecord>();
        return id == 0 ? &kind : nullptr;
    }
};

// A file with two test sections, "[ALPHA]" and "[BETA]".
class CTestFile : public CConfigFile {
public:
    CConfigTable* GetSectionTable(const std::string& header) override
    {
        if (header == "[ALPHA]")
            return &alpha;
        if (header == "[BETA]")
            return &beta;
        return nullptr;
    }
    int FindSectionId(const std::string& header) const override
    {
        return header == "[ALPHA]" ? 0 : header == "[BETA]" ? 1 : -1;
    }

    CTestTable alpha;
    CTestTable beta;

protected:
    void WriteSections(CTextWriter& out) override
    {
        alpha.WriteSection(out);
        beta.WriteSection(out);
    }
};
