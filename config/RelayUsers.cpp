#include "config/RelayUsers.h"

#include <initializer_list>

#include "config/ConfigContext.h"
#include "config/ConfigSection.h"
#include "config/ConfigTable.h"
#include "config/RelayUser.h"
#include "config/SystemConfigFile.h"

namespace {

using Usage = int (IRelayUser::*)(int) const;

IRelayUser* UserAt(const CConfigTable& table, int i)
{
    return dynamic_cast<IRelayUser*>(table.GetAt(i));
}

std::string FindUser(std::initializer_list<CConfigTable*> tables, Usage usage, int number, int* stringId)
{
    for (CConfigTable* table : tables) {
        if (!table)
            continue;
        for (int i = 0; i < table->GetSize(); ++i) {
            const IRelayUser* user = UserAt(*table, i);
            const int id = user ? (user->*usage)(number) : 0;
            if (id != 0) {
                if (stringId)
                    *stringId = id;
                return table->GetAt(i)->GetName();
            }
        }
    }
    return {};
}

// The first record named name in table, when it uses the point.
IRelayUser* NamedUser(CConfigTable* table, const std::string& name, Usage usage, int number)
{
    if (!table)
        return nullptr;
    IRelayUser* user = UserAt(*table, table->IndexOfName(name));
    return user && (user->*usage)(number) != 0 ? user : nullptr;
}

void RemoveWhenEmpty(CConfigTable& table, const IRelayUser& user, const std::string& name)
{
    if (!user.IsAssigned())
        table.RemoveByName(name, true);
}

} // namespace

CRelayUsers::CRelayUsers(CConfigFile* config)
{
    if (!config)
        return;
    m_pMachineControl = config->GetSectionTable(ConfigSectionHeader(kSectionMachCtrl));
    m_pDeviceTally = config->GetSectionTable(ConfigSectionHeader(kSectionDeviceTally));
    m_pMiscRelays = config->GetSectionTable(ConfigSectionHeader(kSectionMiscRelay));
    m_pGpi = config->GetSectionTable(ConfigSectionHeader(kSectionGPI));
}

CRelayUsers CRelayUsers::Working()
{
    return CRelayUsers(CConfigContext::Current().config);
}

std::string CRelayUsers::FindRelayUser(int number, int* stringId) const
{
    return FindUser(
        { m_pMachineControl, m_pDeviceTally, m_pMiscRelays }, &IRelayUser::GetRelayUsage, number, stringId);
}

std::string CRelayUsers::FindOptoUser(int number, int* stringId) const
{
    return FindUser({ m_pMachineControl, m_pGpi }, &IRelayUser::GetOptoUsage, number, stringId);
}

void CRelayUsers::ReleaseRelayFromUser(int number, const std::string& user, CRelayTable& table) const
{
    for (CConfigTable* section : { m_pMachineControl, m_pDeviceTally, m_pMiscRelays }) {
        if (IRelayUser* record = NamedUser(section, user, &IRelayUser::GetRelayUsage, number)) {
            record->ReleaseRelay(number, table);
            // A miscellaneous relay's place is its function number, and its name need not be
            // unique: an emptied one stays where it is, so that the functions after it keep
            // their numbers and no other record of the same name goes with it.
            if (section != m_pMiscRelays)
                RemoveWhenEmpty(*section, *record, user);
            return;
        }
    }
}

void CRelayUsers::ReleaseOptoFromUser(int number, const std::string& user, CRelayTable& table) const
{
    if (IRelayUser* record = NamedUser(m_pMachineControl, user, &IRelayUser::GetOptoUsage, number)) {
        record->ReleaseOpto(number, table);
        RemoveWhenEmpty(*m_pMachineControl, *record, user);
        return;
    }
    if (!m_pGpi)
        return;
    // GPI records carry no name: the one that holds the opto is the one released.
    for (int i = 0; i < m_pGpi->GetSize(); ++i) {
        IRelayUser* record = UserAt(*m_pGpi, i);
        if (record && record->GetOptoUsage(number) != 0) {
            record->ReleaseOpto(number, table);
            m_pGpi->RemoveAndDelete(i);
            return;
        }
    }
}
