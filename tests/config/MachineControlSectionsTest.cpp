/*
 * Checks the records that tie machines to relay and opto points or to commands, and those that
 * give serial ports to devices. Parsing a line does more than fill the record: it claims points or
 * a port in tables shared through the context, so an earlier line can change what a later one
 * gets. Releasing points or removing the machine's source frees them again. The remaining tests
 * cover the texts for commands, interfaces and machine types, what counts as a default record, and
 * what a copy or an archive carries over.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "config/MachCtrlRec.h"
#include "config/MachCtrlSerialPortRec.h"
#include "config/RelayTable.h"
#include "config/SerialPortTable.h"
#include "support/core/ArchiveBytes.h"
#include "support/core/DocumentTables.h"
#include "support/core/LineCases.h"
#include "support/core/ScriptedMessages.h"

namespace {

// Gives each test fresh relay and port tables, so claims made by one test cannot reach the next.
class MachineControl : public ::testing::Test {
protected:
    // The body runs after the members are initialised, so the relays reference is already bound.
    // The table type is set here, before a test parses its first line and claims points.
    MachineControl() { relays.FreeAllAndSetType(CRelayTable::kTypeAllEither); }

    // The order of the members matters: tables is built from the context, and the two references
    // are bound into tables. Destruction runs the other way round, so the context outlives the
    // tables.
    CTestContext ctx;
    CDocumentTables tables { ctx.context };
    CRelayTable& relays = tables.relays;
    CSerialPortTable& ports = tables.ports;
};

// Ten slot columns of eight blanks each, as a record without points or commands is written.
const std::string kBlankSlots
    = "        ,        ,        ,        ,        ,        ,        ,        ,        ,        ";

// The head brings the first four columns: name, short name, machine type and interface. Two blank
// columns follow, then the pre-roll. Its five characters and the three blanks added here make a
// column of eight, so another length of preroll would not match a written line.
std::string Line(
    const std::string& head, const std::string& slots = kBlankSlots, const std::string& preroll = "00:00")
{
    return head + ",        ,        ," + preroll + "   ," + slots;
}

// count columns holding a blank, each after its comma.
std::string Blanks(int count)
{
    std::string text;
    for (int i = 0; i < count; ++i)
        text += ", ";
    return text;
}

} // namespace

TEST_F(MachineControl, LineCases)
{
    // In a relay slot "3:5" is relay 3 with opto 5, "4" a relay alone and ":6" an opto alone. The
    // cases share one relay table: VTR3 asks for relays 7 and 3, which VTR2 and VTR1 already hold,
    // so its slots are written blank. An unknown command such as BOGUS also leaves its slot blank,
    // but a text wider than the column, such as Fast Forward, refuses the line. So do a column
    // without even a blank and a line with nine slots instead of ten.
    ExpectLineCases<CMachCtrlRec>({
        { Line("VTR1    ,V1  ,VTR     ,RELAY   ",
              "3:5     ,4       ,  :6    ,        ,        ,        ,        ,        ,        ,        "),
            Line("VTR1    ,V1  ,VTR     ,RELAY   ",
                "3:5     ,4       ,  :6    ,        ,        ,        ,        ,        ,        ,       "
                " ") },
        { "VTR2,V2,VTR,RELAY, , ,5:10,7 : 8,:9,10:,,,,,,,,", "" },
        { "VTR2,V2,VTR,RELAY, , ,5:10,7 : 8,:9,10:, , , , , , , ",
            Line("VTR2    ,V2  ,VTR     ,RELAY   ",
                "7:8     ,  :9    ,10      ,        ,        ,        ,        ,        ,        ,        ",
                "05:10") },
        { "VTR3,V3,VTR,RELAY, , ,0:0,7,3, , , , , , , ,", Line("VTR3    ,V3  ,VTR     ,RELAY   ") },
        { "DECK,DK,AUD_ONLY,EMC, , ,1:2,PLAY,STOP,CUE,Rewind, , , , , ,BOGUS",
            Line("DECK    ,DK  ,AUD_ONLY,EMC     ",
                "PLAY    ,STOP    ,CUE     ,REWD    ,        ,        ,        ,        ,        ,        ",
                "01:02") },
        { "DECK,DK,AUD_ONLY,EMC, , ,1:2,PLAY,STOP,CUE,Fast Forward, , , , , , ", "" },
        { "DECK2,D2,TAKE,SERIAL, , ,00:00,PLAY" + Blanks(9),
            Line("DECK2   ,D2  ,VTR     ,EMC     ",
                "PLAY    ,        ,        ,        ,        ,        ,        ,        ,        ,       "
                " ") },
        { "MP3A,M3,TAKE_RLY,MP3, , ,00:00" + Blanks(10),
            Line("MP3A    ,M3  ,TAKE_RLY,MP3     ",
                "        ,        ,        ,        ,        ,        ,        ,        ,        ,       "
                " ") },
        { "VTR4,V4,VTR,RELAY, , ,00:00" + Blanks(9), "" },
        // A machine type wider than its column ends the scan there.
        { "VTR7,V7,TAKE_RELAY,RELAY, , ,00:00" + Blanks(10), "" },
        { "LONGNAME1,V4,VTR,RELAY, , ,00:00, , , , , , , , , ", "" },
        { "VTR5,V5,VTR,RELAY, , ,xx:00, , , , , , , , , ", "" },
        { "VTR6,V6,VTR,RELAY,CONTROLPORT, ,00:00, , , , , , , , , ", "" },
        // Each pre-roll number holds at most four digits.
        { "VTR8,V8,VTR,RELAY, , ,00001:0" + Blanks(10), "" },
    });
    // Lines number the points from 1 and the table from 0, hence the - 1.
    for (int relay : { 3, 4, 7, 10 })
        EXPECT_TRUE(relays.IsRelayUsed(relay - 1)) << relay;
    for (int opto : { 5, 6, 8, 9 })
        EXPECT_TRUE(relays.IsOptoUsed(opto - 1)) << opto;
}

TEST_F(MachineControl, RelayQueriesAndReleases)
{
    CMachCtrlRec r("VTR1", "V1");
    EXPECT_FALSE(r.IsNonDefault());
    ASSERT_EQ(r.ParseLine(Line("VTR1,V1,VTR,RELAY", "3:5,4, , , , , , , , ") + "\r", 0, 0), 1);
    EXPECT_TRUE(r.IsNonDefault());
    // Relay 4 is in slot 1 and opto 5 in slot 0, which gives 133 and 132: the usage number follows
    // the slot, for relays and optos alike. A point the record does not hold gives 0.
    EXPECT_EQ(r.GetRelayUsage(4), 133);
    EXPECT_EQ(r.GetOptoUsage(5), 132);
    EXPECT_EQ(r.GetRelayUsage(9), 0);
    // Slots start out with the commands in the order of their numbers, so slot 8 holds command 9
    // and slot 9 holds command 10.
    EXPECT_EQ(r.GetCommandName(8), "Cue");
    EXPECT_EQ(r.GetCommandText(9), "JOG-REV");
    // Releasing takes the number as a line shows it and frees the table entry one below: relay 3
    // is entry 2, opto 5 is entry 4.
    r.ReleaseRelay(3, relays);
    r.ReleaseOpto(5, relays);
    EXPECT_FALSE(relays.IsRelayUsed(2));
    EXPECT_FALSE(relays.IsOptoUsed(4));
    // Relay 4 in slot 1 is still held, which is enough to keep the record from counting as
    // default.
    EXPECT_TRUE(r.IsNonDefault());
    r.ReleaseRelays(relays);
    EXPECT_FALSE(relays.IsRelayUsed(3));
    EXPECT_FALSE(r.IsNonDefault());

    // The machine type changes the usage number too: slot 0 gave 132 for a VTR and gives 290 for a
    // take relay.
    r.SetMachineTypeText("TAKE_RLY");
    r.SetRelayText(0, "12");
    EXPECT_EQ(r.GetRelayUsage(12), 290);
    EXPECT_TRUE(r.IsNonDefault());
    EXPECT_EQ(r.GetRelayText(0), "12");
    // The slots run from 0 to 9; slot 10 gives an empty text.
    EXPECT_EQ(r.GetRelayText(10), "");
    r.SetCommandText(2, "Jog Forward");
    EXPECT_EQ(r.m_nCommands[2], 11);
    // Command texts match in exact case, and a text that matches nothing clears the slot to 0
    // instead of keeping the 11 set before.
    r.SetCommandText(2, "play");
    EXPECT_EQ(r.m_nCommands[2], 0);
    r.SetInterfaceText("Ethernet");
    EXPECT_EQ(r.GetInterfaceName(), "Ethernet");

    // A point that the editors put in two slots is released from the first of them only.
    CMachCtrlRec twice("VTR2", "V2");
    twice.SetRelayText(0, "7");
    twice.SetRelayText(2, "7");
    twice.SetOptoText(1, "8");
    twice.SetOptoText(4, "8");
    twice.ReleaseRelay(7, relays);
    twice.ReleaseOpto(8, relays);
    EXPECT_EQ(twice.GetRelayText(0), "");
    EXPECT_EQ(twice.GetRelayText(2), "7");
    EXPECT_EQ(twice.GetOptoText(1), "");
    EXPECT_EQ(twice.GetOptoText(4), "8");
}

// A record carries nothing beyond its defaults only as a VTR or audio-only machine on relays
// with no port, protocol, pre-roll, point or changed command; any one of them makes it count.
TEST(MachCtrlRec, WhatCountsAsBeyondTheDefaults)
{
    struct Case {
        const char* what;
        // A plain function pointer is enough, as the lambdas below capture nothing.
        void (*change)(CMachCtrlRec&);
        bool nonDefault;
    };
    // Each row changes at most one field of a fresh record, so a failure names the field
    // responsible. Control port 0 counts as set, which means that 0 cannot be used for "no port".
    // The points are tried in slot 9, the last one, so a check that stops early would fail.
    const Case cases[] = {
        { "fresh", [](CMachCtrlRec&) {}, false },
        { "audio only", [](CMachCtrlRec& r) { r.m_nMachineType = CMachCtrlRec::kAudioOnly; }, false },
        { "take relay", [](CMachCtrlRec& r) { r.m_nMachineType = CMachCtrlRec::kTakeRelay; }, true },
        { "machine type outside the list", [](CMachCtrlRec& r) { r.m_nMachineType = 7; }, true },
        { "ethernet", [](CMachCtrlRec& r) { r.m_nInterface = CMachCtrlRec::kEmc; }, true },
        { "control port", [](CMachCtrlRec& r) { r.m_nControlPort = 0; }, true },
        { "protocol", [](CMachCtrlRec& r) { r.m_nProtocol = 2; }, true },
        { "pre-roll fields", [](CMachCtrlRec& r) { r.m_nPrerollFields = 1; }, true },
        { "opto in the last slot", [](CMachCtrlRec& r) { r.m_slots[9].opto = 4; }, true },
        { "command moved", [](CMachCtrlRec& r) { r.m_nCommands[4] = 0; }, true },
    };
    for (const Case& c : cases) {
        CMachCtrlRec r("VTR1", "V1");
        c.change(r);
        EXPECT_EQ(r.IsNonDefault(), c.nonDefault) << c.what;
        // IsAssigned has to give the same answer as IsNonDefault in each of these cases.
        EXPECT_EQ(r.IsAssigned(), c.nonDefault) << c.what;
    }
}

// Only an archive can bring a machine type outside VTR, TAKE_RLY and AUD_ONLY: it has no text,
// so its column is written blank, and the line reads back as a VTR.
TEST_F(MachineControl, MachineTypeOutsideTheListIsWrittenBlank)
{
    CMachCtrlRec stored("VTR1", "V1");
    // Set directly in the field, because SetMachineTypeText turns a text it does not know into a
    // VTR.
    stored.m_nMachineType = 5;
    CMachCtrlRec loaded;
    ASSERT_EQ(LoadBytes(loaded, StoreBytes(stored)), 0u);
    EXPECT_EQ(loaded.m_nMachineType, 5);
    EXPECT_EQ(loaded.GetMachineTypeText(), "");

    CTextWriter out;
    loaded.WriteRecord(out);
    const std::string line = Line("VTR1    ,V1  ,        ,RELAY   ");
    EXPECT_EQ(out.Bytes(), line + "\r\n");
    CMachCtrlRec back;
    ASSERT_EQ(back.ParseLine(line + "\r", 0, 0), 1);
    EXPECT_EQ(back.m_nMachineType, CMachCtrlRec::kVtr);
    EXPECT_EQ(back.GetMachineTypeText(), "VTR");
}

TEST_F(MachineControl, FollowsSources)
{
    CMachCtrlRec renamed;
    // Parsing claims relay 1 and opto 2 for this record, and the next one claims relay 3 and opto
    // 4. Without those claims there would be nothing to release below.
    ASSERT_EQ(renamed.ParseLine(Line("CAM1,C1,VTR,RELAY", "1:2, , , , , , , , , ") + "\r", 0, 0), 1);
    CMachCtrlRec removed;
    ASSERT_EQ(removed.ParseLine(Line("CAM2,C2,VTR,RELAY", "3:4, , , , , , , , , ") + "\r", 0, 0), 1);
    CSrcNameChangeList changes(2);
    // An entry gives the new name before the old one, first long and then short. A removal has
    // empty new names, so the record has to be matched by the old ones.
    changes[0] = { 1, "STUDIO1", "CAM1", "ST1", "C1", CSrcNameChange::kRenamed };
    changes[1] = { 2, "", "CAM2", "", "C2", CSrcNameChange::kRemoved };
    EXPECT_TRUE(renamed.UpdateReferences(nullptr, &changes));
    EXPECT_EQ(renamed.GetName(), "STUDIO1");
    EXPECT_EQ(renamed.m_strShortName, "ST1");
    // False tells the caller to drop the record. Its points are released during the call: relay 3
    // and opto 4 are free afterwards, while relay 1 stays with the renamed record.
    EXPECT_FALSE(removed.UpdateReferences(nullptr, &changes));
    EXPECT_TRUE(relays.IsRelayUsed(0));
    EXPECT_FALSE(relays.IsRelayUsed(2));
    EXPECT_FALSE(relays.IsOptoUsed(3));
}

// Only the removal of the record's own source removes it: another source's removal ahead in
// the list leaves it, and the renames after it still reach it. A command-driven machine goes
// with its source as a relay-driven one does.
TEST_F(MachineControl, OnlyItsOwnSourceRemovalRemovesTheRecord)
{
    CSrcNameChangeList changes(3);
    // The unrelated removal comes first on purpose: a search that stopped at any removal would
    // drop CAM1 or miss its rename.
    changes[0] = { 5, "", "CAM5", "", "C5", CSrcNameChange::kRemoved };
    changes[1] = { 1, "STUDIO1", "CAM1", "ST1", "C1", CSrcNameChange::kRenamed };
    changes[2] = { 2, "", "DECK", "", "DK", CSrcNameChange::kRemoved };
    CMachCtrlRec kept("CAM1", "C1");
    EXPECT_TRUE(kept.UpdateReferences(nullptr, &changes));
    EXPECT_EQ(kept.GetName(), "STUDIO1");
    EXPECT_EQ(kept.m_strShortName, "ST1");
    CMachCtrlRec commands("DECK", "DK");
    commands.m_nInterface = CMachCtrlRec::kEmc;
    EXPECT_FALSE(commands.UpdateReferences(nullptr, &changes));
    CMachCtrlRec unlisted("VTR9", "V9");
    EXPECT_TRUE(unlisted.UpdateReferences(nullptr, &changes));
    EXPECT_EQ(unlisted.GetName(), "VTR9");
    // Without a list of changes the record stays.
    EXPECT_TRUE(unlisted.UpdateReferences(nullptr, nullptr));
}

TEST_F(MachineControl, SerialDeviceLineCases)
{
    // PORT_03 is entry 2 of the port table, and the old name RS232_1 is read as PORT_01. A port
    // name that is not known leaves the device without a port, and its other columns are then
    // written blank. A baud rate of x is read as 0 and blank data bits as -1, but a column without
    // even a blank refuses the line. A bare device name is enough for EAS_NET and not for PINDRO
    // 1.
    ExpectLineCases<CMachCtrlSerialPortRec>({
        { "PINDRO 1,PORT_03 ,9600    ,7       ,even    ,2       ,ENABLE  ,DISABLE ",
            "PINDRO 1,PORT_03 ,9600    ,7       ,EVEN    ,2       ,ENABLE  ,DISABLE " },
        { "FLAREQ 1,RS232_1,x,,NONE,1,DISABLE,ENABLE", "" },
        { "FLAREQ 1,RS232_1,x, ,NONE,1,DISABLE,ENABLE",
            "FLAREQ 1,PORT_01 ,0       ,-1      ,NONE    ,1       ,DISABLE ,ENABLE  " },
        { "EAS_STD,PORT_09,9600,8,NONE,1,DISABLE,DISABLE",
            "EAS_STD ,        ,        ,        ,        ,        ,        ,        " },
        { "PINDRO 1,PORT_09,9600,8,NONE,1,DISABLE,DISABLE",
            "PINDRO 1,        ,        ,        ,        ,        ,        ,        " },
        { "EAS_NET", "EAS_NET ,        ,        ,        ,        ,        ,        ,        " },
        { "EAS_NET ,        ,        ,        ,        ,        ,        ,        ",
            "EAS_NET ,        ,        ,        ,        ,        ,        ,        " },
        { "PINDRO 1", "" },
        // Without all eight columns a network device takes no port, even one the line names.
        { "EAS_NET,PORT_04,9600", "EAS_NET ,        ,        ,        ,        ,        ,        ,        " },
        { "PINDRO 2,PORT_01,9600,8,NONE,1,DISABLE,DISABLE", "" },
        { "pindro 1,PORT_01,9600,8,NONE,1,DISABLE,DISABLE", "" },
        // Each column holds at most 251 characters: a port name that long names no port, one
        // character more rejects the line.
        { "PINDRO 1," + std::string(251, 'P') + ",9600,8,NONE,1,DISABLE,DISABLE",
            "PINDRO 1,        ,        ,        ,        ,        ,        ,        " },
        { "PINDRO 1," + std::string(252, 'P') + ",9600,8,NONE,1,DISABLE,DISABLE", "" },
        { "FLAREQ 1,PORT_05,9600,8,NONE,1,DISABLE," + std::string(252, 'E'), "" },
    });
    // The later PINDRO 1 lines that name no valid port do not take away the port claimed by the
    // first one.
    EXPECT_EQ(ports.GetOwner(2), "PINDRO 1");
    EXPECT_EQ(ports.GetBaudText(2), "9600");
    std::string parity;
    ports.GetParity(2, parity);
    // The table keeps the parity as the line spelled it; the capitals appear when the record is
    // written.
    EXPECT_EQ(parity, "even");
    EXPECT_EQ(ports.GetOwner(0), "FLAREQ 1");
    EXPECT_EQ(ports.IsInUse(4), 0) << "a rejected line claims no port";
    // Entry 3 is PORT_04, named by the short EAS_NET line, which was accepted but claimed nothing.
    EXPECT_EQ(ports.IsInUse(3), 0);
}

TEST(MachCtrlSerialPortRec, DevicesInTheOrderTheEditorsList)
{
    const char* const* names = CMachCtrlSerialPortRec::DeviceNames();
    const std::vector<std::string> listed(names, names + CMachCtrlSerialPortRec::kDeviceCount);
    EXPECT_EQ(listed, (std::vector<std::string> { "PINDRO 1", "FLAREQ 1", "EAS_STD", "EAS_NET" }));
    for (const char* name : { "PINDRO 1", "FLAREQ 1", "EAS_STD", "EAS_NET" })
        EXPECT_TRUE(CMachCtrlSerialPortRec::IsKnownDevice(name)) << name;
    // The name must match exactly: other case, an extra blank at either end or a missing number
    // makes it unknown.
    for (const char* name : { "eas_net", "EAS_NET ", " PINDRO 1", "PINDRO", "" })
        EXPECT_FALSE(CMachCtrlSerialPortRec::IsKnownDevice(name)) << name;
}

// The command of a slot is known by its file keyword and by its display name, exact case; the
// interface and machine type texts map as the editors and the file use them.
TEST(MachCtrlRec, CommandInterfaceAndTypeTexts)
{
    const std::pair<const char*, const char*> commands[] = {
        { "PLAY", "Play" },
        { "STOP", "Stop" },
        { "FFWD", "Fast Forward" },
        { "REWD", "Rewind" },
        { "RDY-ON", "Ready" },
        { "SHTL-FWD", "Shuttle Forward" },
        { "SHTL-REV", "Shuttle Reverse" },
        { "CTL-OVRD", "Manual Control" },
        { "CUE", "Cue" },
        { "JOG-REV", "Jog Reverse" },
        { "JOG-FWD", "Jog Forward" },
    };
    CMachCtrlRec r;
    // Command numbers start at 1 and 0 means no command, so the text for a number is found one
    // entry lower.
    for (int id = 1; id <= CMachCtrlRec::kCommandCount; ++id) {
        const auto& [keyword, name] = commands[id - 1];
        r.m_nCommands[3] = id;
        EXPECT_EQ(r.GetCommandText(3), keyword);
        EXPECT_EQ(r.GetCommandName(3), name);
        for (const char* text : { keyword, name }) {
            // Cleared before each text, so that a setter doing nothing cannot pass on the number
            // left from the round before.
            r.m_nCommands[3] = 0;
            r.SetCommandText(3, text);
            EXPECT_EQ(r.m_nCommands[3], id) << text;
        }
    }
    // 0, 12 and -1 lie just outside or below the valid 1 to 11, and have neither a keyword nor a
    // name.
    for (int id : { 0, 12, -1 }) {
        r.m_nCommands[3] = id;
        EXPECT_EQ(r.GetCommandText(3), "") << id;
        EXPECT_EQ(r.GetCommandName(3), "") << id;
    }
    for (const char* text : { "fast forward", "PLAY ", "Rdy-On", "" }) {
        // Starting from a valid command shows that an unknown text clears the slot.
        r.m_nCommands[3] = 4;
        r.SetCommandText(3, text);
        EXPECT_EQ(r.m_nCommands[3], 0) << text;
    }

    const std::pair<const char*, int> interfaces[] = { { "Ethernet", 1 }, { "EMC", 1 }, { "SERIAL", 1 },
        { "MP3", 2 }, { "RELAY", 0 }, { "emc", 0 }, { "", 0 } };
    for (const auto& [text, value] : interfaces) {
        // 7 is no interface value, so the result must come from the setter. A text it does not
        // know gives 0, the relay interface.
        r.m_nInterface = 7;
        r.SetInterfaceText(text);
        EXPECT_EQ(r.m_nInterface, value) << text;
    }
    // An MP3 interface is shown as Relay, so the shown name cannot be used to restore the value.
    const std::pair<int, const char*> interfaceNames[] = { { CMachCtrlRec::kRelay, "Relay" },
        { CMachCtrlRec::kEmc, "Ethernet" }, { CMachCtrlRec::kMp3, "Relay" } };
    for (const auto& [value, name] : interfaceNames) {
        r.m_nInterface = value;
        EXPECT_EQ(r.GetInterfaceName(), name) << value;
    }

    const std::pair<const char*, int> types[]
        = { { "VTR", 0 }, { "TAKE_RLY", 1 }, { "AUD_ONLY", 2 }, { "aud_only", 0 }, { "TAKE_RELAY", 0 } };
    for (const auto& [text, value] : types) {
        // As with the interface, 7 makes sure the setter wrote the result; an unknown type becomes
        // 0, a VTR.
        r.m_nMachineType = 7;
        r.SetMachineTypeText(text);
        EXPECT_EQ(r.m_nMachineType, value) << text;
    }
    r.m_nMachineType = CMachCtrlRec::kAudioOnly;
    EXPECT_EQ(r.GetMachineTypeText(), "AUD_ONLY");
}

// The typed copy takes the names and every own field, the port and protocol that no file
// carries included, but none of the base's key, mark or auxiliary values.
TEST(MachCtrlRec, AssignCopiesTheMachineNotTheBase)
{
    CMachCtrlRec src("VTR1", "V1");
    src.m_nKey = 9;
    src.m_nAux1 = 3;
    src.m_bDeleted = 1;
    src.m_nMachineType = CMachCtrlRec::kAudioOnly;
    src.m_nInterface = CMachCtrlRec::kEmc;
    src.m_nControlPort = 4;
    src.m_nProtocol = 5;
    src.m_nPrerollSeconds = 6;
    src.m_nPrerollFields = 7;
    // The last slot and the last command are used, so a copy that ends too early is noticed.
    // Command 0 differs from the 10 that a fresh record has there.
    src.m_slots[9] = { 1, 2 };
    src.m_nCommands[9] = 0;
    CMachCtrlRec dst;
    dst.Assign(src);
    EXPECT_EQ(dst.GetName(), "VTR1");
    EXPECT_EQ(dst.m_strShortName, "V1");
    EXPECT_EQ(dst.m_nKey, 0);
    EXPECT_EQ(dst.m_nAux1, 0);
    EXPECT_FALSE(dst.IsDeleted());
    EXPECT_EQ(dst.m_nMachineType, CMachCtrlRec::kAudioOnly);
    EXPECT_EQ(dst.m_nInterface, CMachCtrlRec::kEmc);
    EXPECT_EQ(dst.m_nControlPort, 4);
    EXPECT_EQ(dst.m_nProtocol, 5);
    EXPECT_EQ(dst.m_nPrerollSeconds, 6);
    EXPECT_EQ(dst.m_nPrerollFields, 7);
    EXPECT_EQ(dst.m_slots[9].relay, 1);
    EXPECT_EQ(dst.m_slots[9].opto, 2);
    EXPECT_EQ(dst.m_nCommands[9], 0);
}
