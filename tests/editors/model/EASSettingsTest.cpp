/*
 * Checks the translation between the stored emergency alert settings and the texts a dialog shows,
 * in both directions. Single values live in the miscellaneous section, crawl and notify displays
 * in their own records, and the serial device in a record tied to a shared table of ports. Each
 * kind has a Show and a Store function, and the two are not exact inverses, because unknown or
 * missing input is treated differently by each field. A serial store must also leave port
 * ownership consistent, including ports held by other devices.
 */
#include "editors/model/EASSettings.h"

#include <gtest/gtest.h>

#include "config/EASDisplayConfigRec.h"
#include "config/MachCtrlSerialPortRec.h"
#include "config/MiscRec.h"
#include "editors/model/EditorConfig.h"
#include "support/core/MachineDevices.h"

namespace {

// The ports are numbered from 1 in this text and from 0 in the port table, so "PINDRO 1" holds
// index 2 and EAS_STD index 1.
const char* const kSerialDevices
    = "[MACHINE_CONTROL_SERIAL_PORT_DEFINITIONS_START]\n"
      "PINDRO 1,PORT_03 ,19200   ,7       ,ODD     ,2       ,DISABLE ,ENABLE  \n"
      "EAS_STD ,PORT_02 ,9600    ,7       ,EVEN    ,2       ,ENABLE  ,DISABLE \n";

using Names = std::vector<std::string>;

// Baud rate and parity differ from those EAS_STD has in kSerialDevices, so finding 19200 and ODD
// on its port afterwards proves that the new settings were written.
eas::SerialTexts Settings(const std::string& port)
{
    return { port, "19200", "7", "Odd", "2", "Yes", "No" };
}

} // namespace

TEST(EASSettings, ShownValues)
{
    struct Case {
        int field;
        const char* value;
        const char* shown;
    };
    // Each field has its own answer to a value it does not know. The mode passes it through, and
    // matches case exactly, so "auto" stays "auto"; the hold-off mode falls back to "None"; the
    // audio macro turns "NOT CONFIGURED" into "0"; and iterations go blank outside 1 to 999.
    const Case cases[] = {
        { eas::kMode, "AUTO", "Auto" },
        { eas::kMode, "MANUAL", "Manual" },
        { eas::kMode, "OFF", "Off" },
        { eas::kMode, "auto", "auto" },
        { eas::kMode, "NOT CONFIGURED", "NOT CONFIGURED" },
        { eas::kAudioMacro, "12", "12" },
        { eas::kAudioMacro, " 7 ", "7" },
        { eas::kAudioMacro, "NOT CONFIGURED", "0" },
        { eas::kLiveAudioMacro, "-1", "-1" },
        { eas::kDisplayMin, "120", "120" },
        { eas::kAutoForward, "x", "x" },
        { eas::kSageWait, "", "" },
        { eas::kGpiNumber, "NOT CONFIGURED", "NOT CONFIGURED" },
        { eas::kHoldoffMode, "ACTIVE_CLOSED", "Active Closed" },
        { eas::kHoldoffMode, "ACTIVE_OPEN", "Active Open" },
        { eas::kHoldoffMode, "NONE", "None" },
        { eas::kHoldoffMode, "active_open", "None" },
        { eas::kHoldoffMode, "NOT CONFIGURED", "None" },
        { eas::kIterations, "1", "1" },
        { eas::kIterations, "999", "999" },
        { eas::kIterations, "0", "" },
        { eas::kIterations, "1000", "" },
        { eas::kIterations, "NOT CONFIGURED", "" },
    };
    for (const Case& c : cases)
        EXPECT_EQ(eas::ShownValue(c.field, c.value), c.shown) << eas::MiscKeyword(c.field) << " " << c.value;
}

TEST(EASSettings, StoredValues)
{
    struct Case {
        int field;
        const char* text;
        const char* stored; // after the record's own setter, which upper-cases
    };
    // Unknown mode text is kept and upper-cased, while unknown hold-off text becomes NONE.
    // Matching is case-sensitive here as well, so "active open" does not count as "Active Open".
    // Leading spaces are dropped from iterations, giving "25".
    const Case cases[] = {
        { eas::kMode, "Auto", "AUTO" },
        { eas::kMode, "Manual", "MANUAL" },
        { eas::kMode, "Off", "OFF" },
        { eas::kMode, "standby", "STANDBY" },
        { eas::kAudioMacro, "12", "12" },
        { eas::kLiveAudioMacro, "", "" },
        { eas::kDisplayMin, "abc", "ABC" },
        { eas::kGpiNumber, "None", "NONE" },
        { eas::kGpiNumber, "3", "3" },
        { eas::kHoldoffMode, "Active Closed", "ACTIVE_CLOSED" },
        { eas::kHoldoffMode, "Active Open", "ACTIVE_OPEN" },
        { eas::kHoldoffMode, "None", "NONE" },
        { eas::kHoldoffMode, "active open", "NONE" },
        { eas::kIterations, "  25", "25" },
        { eas::kIterations, "   ", "" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << eas::MiscKeyword(c.field) << " " << c.text);
        // An empty configuration already contains the miscellaneous records with their default
        // values, so StoreMisc has one to update in each case.
        CEditorConfig config("");
        CSystemConfigTable& misc = config.Table(kSectionMisc);
        eas::StoreMisc(misc, c.field, c.text);
        const CMiscRec* stored = misc.FindByNameAs<CMiscRec>(eas::MiscKeyword(c.field));
        ASSERT_NE(stored, nullptr) << "the setting has its record";
        EXPECT_EQ(stored->GetValue(), c.stored);
    }
}

// StoreMisc updates a record but does not create one, so a removed keyword stays absent and the
// table keeps its size. The display records behave differently: StoreNotify adds a missing one.
TEST(EASSettings, MissingKeywordsAreNeitherShownNorStored)
{
    CEditorConfig c("");
    CSystemConfigTable& misc = c.Table(kSectionMisc);
    misc.RemoveByName("EAS_OPERATION_MODE", true);
    EXPECT_FALSE(eas::ShowMisc(misc, eas::kMode));
    EXPECT_EQ(eas::ShowMisc(misc, eas::kDisplayMin), std::optional<std::string>("120"));
    const int size = misc.GetSize();
    eas::StoreMisc(misc, eas::kMode, "Auto");
    EXPECT_EQ(misc.GetSize(), size);
    EXPECT_EQ(misc.FindByName("EAS_OPERATION_MODE"), nullptr);
}

TEST(EASSettings, DisplayRecords)
{
    struct Case {
        eas::CrawlTexts crawl;
        int line;
        int speed;
    };
    const Case cases[] = {
        { { "Top", "Slow", "Red", "Sage Auto" }, 1, 1 },
        { { "Bottom", "Medium", "Red", "Sage Auto" }, 8, 2 },
        { { "Bottom", "Fast", "Red", "Sage Auto" }, 8, 3 },
        { { "bottom", "fast", "Red", "Sage Auto" }, 1, 1 },
    };
    for (const Case& k : cases) {
        CEditorConfig c("");
        CSystemConfigTable& displays = c.Table(kSectionEASDisplayConfig);
        eas::StoreCrawl(displays, k.crawl);
        const auto* crawl = displays.FindByNameAs<CEASDisplayConfigRec>("EAS_CRAWL");
        EXPECT_EQ(crawl->GetLine(), k.line);
        EXPECT_EQ(crawl->GetSpeed(), k.speed);
        EXPECT_EQ(crawl->GetFgColorText(), "RED");
        EXPECT_EQ(crawl->GetBgColorText(), "SAGE_AUTO_BG");
        const auto shown = eas::ShowCrawl(displays);
        ASSERT_TRUE(shown);
        EXPECT_EQ(shown->location, k.line == 1 ? "Top" : "Bottom");
    }

    // The default records read back as the dialog shows them; missing ones are added on OK.
    CEditorConfig c("");
    CSystemConfigTable& displays = c.Table(kSectionEASDisplayConfig);
    const auto crawl = eas::ShowCrawl(displays);
    ASSERT_TRUE(crawl);
    EXPECT_EQ(crawl->location, "Top");
    EXPECT_EQ(crawl->speed, "Medium");
    EXPECT_EQ(crawl->foreground, "100% White");
    displays.RemoveAll();
    EXPECT_FALSE(eas::ShowNotify(displays));
    // The texts are active, foreground, background and blink, in that order. "Unknown" matches no
    // colour, so the background of the newly added record keeps its initial NONE.
    eas::StoreNotify(displays, { "No", "Cyan", "Unknown", "Yes" });
    const auto* notify = displays.FindByNameAs<CEASDisplayConfigRec>("EAS_NOTIFY");
    ASSERT_NE(notify, nullptr);
    EXPECT_EQ(notify->GetActive(), 0);
    EXPECT_EQ(notify->GetBlink(), 1);
    EXPECT_EQ(notify->GetFgColorText(), "CYAN");
    EXPECT_EQ(notify->GetBgColorText(), "NONE") << "an unknown name leaves the colour";
}

TEST(EASSettings, SerialDeviceShown)
{
    CEditorConfig serial(kSerialDevices);
    const eas::Serial shown
        = eas::ShowSerial(serial.Table(kSectionMachCtrlSerialPort), serial.doc.m_serialPorts);
    EXPECT_EQ(shown.mode, eas::kSerial);
    // portIndex counts from 0 while the port text counts from 1, so PORT_02 gives index 1 and the
    // text "2".
    EXPECT_EQ(shown.portIndex, 1);
    const eas::SerialTexts expected { "2", "9600", "7", "Even", "2", "Yes", "No" };
    EXPECT_EQ(shown.texts.port, expected.port);
    EXPECT_EQ(shown.texts.baud, expected.baud);
    EXPECT_EQ(shown.texts.parity, expected.parity);
    EXPECT_EQ(shown.texts.xonXoff, expected.xonXoff);
    EXPECT_EQ(shown.texts.rtsCts, expected.rtsCts);

    // With no device, or a network device that has only a name, there is no port to read settings
    // from. The texts then hold the defaults, starting at 38400 baud, ready for a switch to
    // serial.
    for (const char* sections : { "", "[MACHINE_CONTROL_SERIAL_PORT_DEFINITIONS_START]\nEAS_NET\n" }) {
        CEditorConfig c(sections);
        const eas::Serial none = eas::ShowSerial(c.Table(kSectionMachCtrlSerialPort), c.doc.m_serialPorts);
        EXPECT_EQ(none.mode, *sections ? eas::kNetwork : eas::kDisabled);
        EXPECT_EQ(none.portIndex, -1);
        EXPECT_EQ(none.texts.baud, "38400");
        EXPECT_EQ(none.texts.charLength, "8");
        EXPECT_EQ(none.texts.parity, "None");
        EXPECT_EQ(none.texts.stopBits, "1");
        EXPECT_EQ(none.texts.xonXoff, "No");
        EXPECT_EQ(none.texts.rtsCts, "No");
    }
}

TEST(EASSettings, SerialDeviceStored)
{
    struct Case {
        const char* what;
        int mode;
        const char* port;
        Names devices;
        int owned; // the port EAS_STD owns afterwards, -1 none
    };
    // A refused port does not cancel the store: asking for "3", which is index 2 and belongs to
    // "PINDRO 1", leaves EAS_STD in the list with port -1, and its former port 1 is given up too.
    // Asking for the free "4" moves it to index 3.
    const Case cases[] = {
        { "the same port", eas::kSerial, "2", { "PINDRO 1@2", "EAS_STD@1" }, 1 },
        { "another free port", eas::kSerial, "4", { "PINDRO 1@2", "EAS_STD@3" }, 3 },
        { "a port in use by another device", eas::kSerial, "3", { "PINDRO 1@2", "EAS_STD@-1" }, -1 },
        { "a port with no name", eas::kSerial, "5", { "PINDRO 1@2", "EAS_STD@-1" }, -1 },
        { "no number", eas::kSerial, "", { "PINDRO 1@2", "EAS_STD@-1" }, -1 },
        { "network", eas::kNetwork, "2", { "PINDRO 1@2", "EAS_NET@-1" }, -1 },
        { "disabled", eas::kDisabled, "2", { "PINDRO 1@2" }, -1 },
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        CEditorConfig c(kSerialDevices);
        CSerialPortTable& ports = c.doc.m_serialPorts;
        // The 1 is the portIndex that ShowSerial reports for this configuration, so the port held
        // before the edit can be released.
        eas::StoreSerial(c.Table(kSectionMachCtrlSerialPort), ports, 1, k.mode, Settings(k.port));
        EXPECT_EQ(DeviceNames(c.Table(kSectionMachCtrlSerialPort)), k.devices);
        // Whatever EAS_STD asks for, the other device must keep its port and its settings, which
        // is also why the loop below skips index 2.
        EXPECT_EQ(ports.GetOwner(2), "PINDRO 1");
        EXPECT_EQ(ports.GetBaudText(2), "19200");
        for (int i = 0; i < CSerialPortTable::kLocalPortCount; ++i) {
            if (i == 2)
                continue;
            EXPECT_EQ(ports.IsInUse(i), i == k.owned ? 1 : 0) << i;
            EXPECT_EQ(ports.GetOwner(i), i == k.owned ? "EAS_STD" : "") << i;
        }
        if (k.owned != -1) {
            EXPECT_EQ(ports.GetBaudText(k.owned), "19200");
            EXPECT_EQ(ports.GetParityKeyword(k.owned), "ODD");
            EXPECT_EQ(ports.GetXonXoffText(k.owned), "Yes");
            EXPECT_EQ(ports.GetRtsCtsText(k.owned), "No");
        }
    }
}

// A network device that a file gave a port keeps it no longer once the record goes.
TEST(EASSettings, ARemovedNetworkDeviceGivesBackItsPort)
{
    CEditorConfig c("[MACHINE_CONTROL_SERIAL_PORT_DEFINITIONS_START]\n"
                    "EAS_NET ,PORT_04 ,9600    ,8       ,NONE    ,1       ,DISABLE ,DISABLE \n");
    CSerialPortTable& ports = c.doc.m_serialPorts;
    // Loading the text already claimed the port for the network device; without this check the
    // test could pass with nothing to release.
    ASSERT_EQ(ports.IsInUse(3), 1);
    // The -1 names no earlier port, so index 3 has to be found and released without the caller's
    // help.
    eas::StoreSerial(c.Table(kSectionMachCtrlSerialPort), ports, -1, eas::kDisabled, Settings(""));
    EXPECT_EQ(ports.IsInUse(3), 0);
    EXPECT_TRUE(DeviceNames(c.Table(kSectionMachCtrlSerialPort)).empty());
}
