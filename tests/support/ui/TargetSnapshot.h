#pragma once

#include <ostream>
#include <string>

class CDorvanteDoc;

// The two target addresses and ports that a document holds.
struct CTargetSnapshot {
    std::string target1;
    int port1 = 0;
    std::string target2;
    int port2 = 0;

    static CTargetSnapshot Of(const CDorvanteDoc& document);
    bool operator==(const CTargetSnapshot&) const = default;
};

std::ostream& operator<<(std::ostream& os, const CTargetSnapshot& s);
