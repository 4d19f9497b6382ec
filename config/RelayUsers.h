#pragma once

#include <string>

class CConfigFile;
class CConfigTable;
class CRelayTable;

// The records of a configuration that take relays and optos (see IRelayUser), and the search
// that names a point's user: for relays the machine control, device tally and miscellaneous
// relay sections, for optos the machine control and GPI sections, each in table order.
class CRelayUsers {
public:
    // The sections of config; a null config, or a section it lacks, holds no user.
    explicit CRelayUsers(CConfigFile* config);
    // The users in the application's working configuration.
    static CRelayUsers Working();

    // The name of the first record that uses the point and, when stringId is not null, the id
    // of the text that describes the use. "" and stringId untouched when nobody uses it.
    std::string FindRelayUser(int number, int* stringId) const;
    std::string FindOptoUser(int number, int* stringId) const;

    // Has the record named user let the point go, freeing it in table, and removes the record
    // when nothing is left in it.
    void ReleaseRelayFromUser(int number, const std::string& user, CRelayTable& table) const;
    void ReleaseOptoFromUser(int number, const std::string& user, CRelayTable& table) const;

private:
    CConfigTable* m_pMachineControl = nullptr;
    CConfigTable* m_pDeviceTally = nullptr;
    CConfigTable* m_pMiscRelays = nullptr;
    CConfigTable* m_pGpi = nullptr;
};
