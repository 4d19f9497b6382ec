#pragma once

#include "config/ScanPlan.h"

// A constant scanf format compiled once, for the readers that scan every line of a section with
// the same format: they hold it as a static and scan without looking the plan up per line. A
// format the plan does not know keeps only its text, and scanning with it goes to the C library.
class CScanFormat {
public:
    explicit CScanFormat(const char* format);
    CScanFormat(const CScanFormat&) = delete;
    CScanFormat& operator=(const CScanFormat&) = delete;

    const char* Text() const { return m_text; }
    // The compiled plan, or null when the plan does not know the format.
    const CScanPlan* Plan() const { return m_compiled ? &m_plan : nullptr; }

private:
    const char* m_text;
    CScanPlan m_plan;
    bool m_compiled = false;
};
