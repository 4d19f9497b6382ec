#pragma once

#include <string>
#include <vector>

class CRelayTable;

// The lines of the relay information list: every point in use, in point order, with the name of
// the record that takes it, whether it is taken as an opto or a relay, and how it is used.
struct CRelayInfoRow {
    int number = 0;
    std::string user;
    std::string type; // "Opto" or "Relay"
    std::string description;

    // The points in use in relays, their users looked up in the working configuration.
    static std::vector<CRelayInfoRow> Collect(const CRelayTable& relays);
};
