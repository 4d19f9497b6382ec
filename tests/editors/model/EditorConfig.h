#pragma once

#include <gtest/gtest.h>

#include <string>

#include "config/DocumentData.h"
#include "config/SystemConfigFile.h"
#include "support/core/ConfigText.h"
#include "support/core/ScriptedMessages.h"

// A default configuration with the given sections read into it and into a document's tables,
// as File Open reads them, with scripted messages: what the editors' record logic works on.
struct CEditorConfig {
    explicit CEditorConfig(const std::string& sections)
    {
        doc.m_serialPorts.ResetAll();
        doc.m_relays.FreeAllAndSetType(CRelayTable::kTypeAllRelays);
        t.context.relays = &doc.m_relays;
        t.context.serialPorts = &doc.m_serialPorts;
        t.context.config = &config;
        config.SetDefaults();
        const bool read = ParseConfig(config, ConfigText(sections));
        EXPECT_TRUE(read || sections.empty());
        t.messages.Clear();
    }

    CSystemConfigTable& Table(int id) { return config.GetTable(id); }
    bool RelayUsed(int number) const { return doc.m_relays.IsRelayUsed(number - 1); }
    bool OptoUsed(int number) const { return doc.m_relays.IsOptoUsed(number - 1); }

    CTestContext t;
    CDocumentData doc;
    CSystemConfigFile config;
};

// Sections with the points they take: machine control (a take relay on relay 7, a VTR on
// relays 3 and 4 and optos 5 and 6), three miscellaneous relays (FAN 9, an empty one, LAMP 10),
// two GPI inputs (optos 11 and 12) and the EAS and local serial devices.
inline const char* const kRelaySections
    = "[MACHINE_CONTROL_DEFINITIONS_START]\n"
      "TAKE RLY,    ,TAKE_RLY,RELAY   ,        ,        ,00:00   ,7       ,"
      "        ,        ,        ,        ,        ,        ,        ,        ,"
      "        \n"
      "VTR1    ,V1  ,VTR     ,RELAY   ,        ,        ,05:10   ,3:5     ,"
      "4       ,  :6    ,        ,        ,        ,        ,        ,        ,"
      "        \n"
      "[MISC_RELAY_DEFINITONS_START]\n"
      "FAN     ,9       ,LATCH   ,        ,        ,        \n"
      "        ,        ,        ,        ,        ,        \n"
      "LAMP    ,10      ,PULSE   ,        ,        ,        \n"
      "[GPI_DEFINITIONS_START]\n"
      "11  ,TRANS_CNTRL ,TAKE        ,0           ,LATCH   \n"
      "12  ,PANEL_MISC  ,MACRO       ,2           ,PULSE   \n";
