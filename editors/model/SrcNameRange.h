#pragma once

#include <string>

// The run of numbered names that copies of one source may take: from the source's long and
// short names (VTR 1 / V1) to VTR 2 / V2, VTR 3 / V3, ... as far as both names still fit their
// widths of 8 and 4 characters. A name keeps everything before its trailing digits, blanks
// included, and keeps leading zeros of its digits.
class CSrcNameRange {
public:
    static constexpr int kLongWidth = 8;
    static constexpr int kShortWidth = 4;

    virtual ~CSrcNameRange() = default;
    CSrcNameRange() = default;
    CSrcNameRange(const CSrcNameRange&) = default;
    virtual CSrcNameRange& operator=(const CSrcNameRange&) = default;

    // Computes the range for a source's names; true when it holds at least one name.
    bool Set(const std::string& longName, const std::string& shortName);

    std::string GetLong(int k) const;
    std::string GetShort(int k) const;
    std::string GetFirstLong() const { return GetLong(0); }
    std::string GetFirstShort() const { return GetShort(0); }
    std::string GetLastLong() const { return GetLong(m_nLast - m_nFirst); }
    std::string GetLastShort() const { return GetShort(m_nLast - m_nFirst); }
    int GetCount() const { return m_nLast - m_nFirst + 1; }
    int GetFirst() const { return m_nFirst; }
    int GetLast() const { return m_nLast; }
    bool IsValid() const { return m_bValid != 0; }

private:
    static std::string MakeName(const std::string& prefix, int number, const std::string& digits);

    std::string m_strLong;
    std::string m_strShort;
    std::string m_strLongPrefix;
    std::string m_strShortPrefix;
    std::string m_strLongDigits;
    std::string m_strShortDigits;
    int m_nNextLong = 0;
    int m_nNextShort = 0;
    int m_nFirst = 0;
    int m_nLongMax = 0;
    int m_nShortMax = 0;
    int m_nLast = 0;
    int m_bValid = 0;
};
