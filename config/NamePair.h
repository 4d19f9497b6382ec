#pragma once

#include <string>

// One device group of the keypad: a family of sources that share a name stem, by its short and
// long group name.
class CNamePair {
public:
    virtual ~CNamePair() = default;

    const std::string& GetShort() const { return m_strShort; }
    const std::string& GetLong() const { return m_strLong; }
    void SetShort(const std::string& text) { m_strShort = text; }
    void SetLong(const std::string& text) { m_strLong = text; }

    std::string m_strShort;
    std::string m_strLong;
};
