#pragma once

#include <cstdint>
#include <string>

class CArchive;

// One of the document's eight panel records. No part of the program reads or changes their
// values; the document resets them and carries them through its archive, whose form they keep
// complete.
class CPanelDef {
public:
    enum { kValueCount = 7 };

    CPanelDef() { Reset(); }
    virtual ~CPanelDef() = default;

    // Every value -1, both texts empty: the state after a document reset.
    void Reset();
    // Value n is 1 to 7; 0 for any other n.
    int GetValue(int n) const { return n >= 1 && n <= kValueCount ? m_nValues[n - 1] : 0; }
    void SetValue(int n, int value);

    // Stored as value 7, text 1, text 2, then values 5, 6, 4, 3, 2, 1.
    void Serialize(CArchive& ar);

    std::string m_strText1;
    std::string m_strText2;

private:
    int32_t m_nValues[kValueCount];
};
