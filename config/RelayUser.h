#pragma once

class CRelayTable;

// A record that takes relay or opto points (machine control, device tally, miscellaneous relay,
// GPI). Such a record class derives from this as well as from CConfigRecord, so that the relay
// table can tell who uses a point and have that record let it go before a change of hardware
// type. Each operation defaults to "not used", so a class overrides only what it takes.
class IRelayUser {
public:
    virtual ~IRelayUser() = default;

    // The string id that describes how the record uses relay (opto) number, 0 when it does not.
    virtual int GetRelayUsage(int number) const { return 0; }
    virtual int GetOptoUsage(int number) const { return 0; }
    // Clears the record's use of the point and frees the point in table.
    virtual void ReleaseRelay(int number, CRelayTable& table) { }
    virtual void ReleaseOpto(int number, CRelayTable& table) { }
    // Whether the record still carries anything after a release; when it does not, the relay
    // table removes it from its section. (Machine control answers with IsNonDefault.)
    virtual bool IsAssigned() const { return true; }
};
