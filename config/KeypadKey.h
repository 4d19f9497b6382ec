#pragma once

#include <cstdint>
#include <string>

class CArchive;
class CNamePairTable;

// One key of the panel's keypad: the device group it selects, by the names as assigned and
// their sanitised and padded forms, and the unit within the group.
class CKeypadKey {
public:
    CKeypadKey() { Reset(); }
    virtual ~CKeypadKey() = default;

    // All names empty, no unit, not marked assigned.
    void Reset();
    void Clear() { Reset(); }

    // Stores the name as assigned and derives its group name and the group name padded to 8
    // (long) or 4 (short) characters.
    void SetLongName(const std::string& text);
    void SetShortName(const std::string& text);
    // Empties the long and short names as assigned; the derived names and the unit stay.
    void ClearAssignedNames();

    const std::string& GetLongName() const { return m_strLongName; }
    const std::string& GetShortName() const { return m_strShortName; }
    const std::string& GetLongNorm() const { return m_strLongNorm; }
    const std::string& GetShortNorm() const { return m_strShortNorm; }
    const std::string& GetLong8() const { return m_strLong8; }
    const std::string& GetShort4() const { return m_strShort4; }
    int GetUnit() const { return m_nUnit; }
    void SetUnit(int unit) { m_nUnit = unit; }
    bool IsAssigned() const { return m_bAssigned != 0; }
    void SetAssigned() { m_bAssigned = 1; }

    // Loading keeps the names as assigned only while groups still offers the long name; the
    // derived names and the unit stay either way.
    void Serialize(CArchive& ar, const CNamePairTable& groups);

private:
    int32_t m_bAssigned = 0;
    std::string m_strLong8;
    std::string m_strShort4;
    std::string m_strShortNorm;
    std::string m_strLongNorm;
    std::string m_strShortName;
    std::string m_strLongName;
    int32_t m_nUnit = -1;
};
