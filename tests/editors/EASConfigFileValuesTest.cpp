/*
 * Takes the EAS configuration dialog from a configuration file to the records that OK leaves
 * behind. The tests build the file's text with a choice of serial device lines, open it in a test
 * application, read or edit the dialog's controls by object name, and compare the configuration
 * tables and the document's serial port table after OK. CEASFileEditor holds the application and
 * the dialog for this; the hold-off GPI test sets up its own, since it alters the text first. The
 * file and the dialog count ports from 1, the port table and the device names from 0, so PORT_04
 * is index 3.
 */
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QTest>

#include <gtest/gtest.h>

#include "app/DorvanteDoc.h"
#include "config/EASDisplayConfigRec.h"
#include "config/MiscRec.h"
#include "config/SystemConfigFile.h"
#include "editors/EASConfigDlg.h"
#include "support/core/ConfigText.h"
#include "support/core/MachineDevices.h"
#include "support/ui/DialogDriver.h"
#include "support/ui/MainWindowDriver.h"
#include "support/ui/TestApp.h"

namespace {

using Names = std::vector<std::string>;

// Macros 12, 7 and 10 (in that order, each a description and statements), the EAS keywords,
// both displays and the serial devices given.
std::string EASFile(const std::string& devices)
{
    // Some values are picked to tell rules apart. The automatic action 1 is no macro's number but
    // begins both 12 and 10, and the crawl's foreground SAGE_AUTO_BG has no entry in the
    // foreground list. The serial section stands last so that the device lines can simply be
    // appended.
    return ConfigText("[MISC_START]\n"
                      "EAS_OPERATION_MODE:@OFF\n"
                      "EAS_AUTOMATIC_ACTION:@1\n"
                      "EAS_LIVE_AUDIO_MACRO_NUMBER:@7\n"
                      "EAS_DISPLAY_TIME_MIN:@45\n"
                      "EAS_FORWARD_TIMEOUT:@600\n"
                      "EAS_SAGE_AUDIO_WAIT_MAX:@30\n"
                      "EAS_HOLDOFF_RELAY_MODE:@ACTIVE_OPEN\n"
                      "EAS_HOLDOFF_RELAY_NUMBER:@5\n"
                      "EAS_CRAWL_ITERATION_COUNT:@12\n"
                      "\n"
                      "[MACRO_DEFINTIONS_START]\n"
                      "12  ,DESC,Alert\n"
                      "12  ,ON  ,CONTROL     ,WAIT        ,5           ,    ,        \n"
                      "12  ,ON  ,CONTROL     ,DONE        ,            ,    ,        \n"
                      "7   ,DESC,Live\n"
                      "7   ,ON  ,CONTROL     ,DONE        ,            ,    ,        \n"
                      "10  ,DESC,Other\n"
                      "10  ,ON  ,CONTROL     ,DONE        ,            ,    ,        \n"
                      "\n"
                      "[EAS_DISPLAY_CONFIG_DEFINITIONS_START]\n"
                      "EAS_CRAWL ,YES ,   1,   2,   5,SAGE_AUTO_BG,BLUE        ,NO\n"
                      "EAS_NOTIFY,YES ,   8,   1,  20,TIMEKEY_BG  ,BLACK       ,YES\n"
                      "\n"
                      "[MACHINE_CONTROL_SERIAL_PORT_DEFINITIONS_START]\n"
        + devices + "\n");
}

// The second device's settings (19200, 7, ODD, 2) all differ from the defaults the dialog shows in
// network mode, so a dialog that read them by mistake would be noticed.
const char* const kNetworkDevices
    = "EAS_NET \n"
      "PINDRO 1,PORT_04 ,19200   ,7       ,ODD     ,2       ,DISABLE ,ENABLE  \n";
// The last two columns are XON/XOFF and RTS/CTS: DISABLE shows as "No" and ENABLE as "Yes".
// PORT_02 is index 1 in the port table.
const char* const kBothEASDevices
    = "EAS_STD ,PORT_02 ,4800    ,6       ,ODD     ,0       ,DISABLE ,ENABLE  \n"
      "EAS_NET \n";

// Object names of the combo boxes that are enabled in serial mode and greyed in network mode.
const char* const kPortControls[]
    = { "port", "baudRate", "charLength", "parity", "stopBits", "xonXoff", "rtsCts" };

// The order counts, because whole lists are compared. The colour numbers checked below also equal
// positions here, from 0: "Red" is 6, and "Sage Auto", appended for the backgrounds, is 19.
const QStringList kColours = { "None", "White", "Yellow", "Cyan", "Green", "Magenta", "Red", "Blue",
    "100% Black", "100% White", "100% Yellow", "100% Cyan", "100% Green", "100% Magenta", "100% Red",
    "100% Blue", "Transparent White", "Transparent Black", "Black" };

// The application with the file opened through File Open, and the EAS dialog open on it.
struct CEASFileEditor {
    // The order matters: the file must be loaded, and the displays removed if asked, before the
    // dialog is built and opened on the configuration.
    explicit CEASFileEditor(const std::string& devices, bool withoutDisplays = false)
    {
        // EXPECT and not ASSERT, since a fatal assertion returns from its function, which a
        // constructor does not allow. After a failure here the setup goes on.
        EXPECT_TRUE(t.Start());
        mainwindow::Open(t, "eas.confqtp", EASFile(devices));
        EXPECT_TRUE(t.messages.m_shown.empty());
        if (withoutDisplays)
            Config().GetTable(kSectionEASDisplayConfig).RemoveAll();
        // Cleared so that a modified document found later is the work of the dialog and not of the
        // loading or the removal above.
        t.Doc().SetModifiedFlag(false);
        dialog = std::make_unique<CEASConfigDlg>(Config(), t.Doc());
        dialogdriver::Open(*dialog);
    }

    CSystemConfigFile& Config() const { return t.app->Config(); }
    QComboBox* Combo(const char* name) const { return dialogdriver::Child<QComboBox>(*dialog, name); }
    // Looks for a combo box of that name first and falls back to a line edit, so one table of
    // names and texts can cover both kinds, such as "gpiNumber" and "iterations".
    QString Text(const char* name) const
    {
        if (auto* combo = dialog->findChild<QComboBox*>(name))
            return combo->currentText();
        return dialogdriver::Child<QLineEdit>(*dialog, name)->text();
    }
    QRadioButton* Radio(const char* name) const { return dialogdriver::Child<QRadioButton>(*dialog, name); }
    std::string Misc(const char* keyword) const
    {
        // A missing record gives a text that no test expects, so the comparison fails with a
        // readable message instead of following a null pointer.
        const auto* record = Config().GetTable(kSectionMisc).FindByNameAs<CMiscRec>(keyword);
        return record ? record->GetValue() : "<no record>";
    }
    // Goes by position and not by name: 0 is the crawl and 1 the notify, both in the file's order
    // and in the order OK adds them.
    const CEASDisplayConfigRec* Display(int i) const
    {
        return Config().GetTable(kSectionEASDisplayConfig).GetAtAs<CEASDisplayConfigRec>(i);
    }
    // Gives the names in table order, each with "@" and the port index, or -1 for a device without
    // a port: "EAS_NET@-1", "PINDRO 1@3".
    Names Devices() const { return DeviceNames(Config().GetTable(kSectionMachCtrlSerialPort)); }
    void Ok() { dialogdriver::Ok(*dialog); }

    // Declared before the dialog, so it is destroyed after it: members go in reverse order, and
    // the dialog was built on this application's configuration and document.
    CTestApp t;
    std::unique_ptr<CEASConfigDlg> dialog;
};

} // namespace

TEST(EASConfigFileValues, ListsHoldTheirEntriesInOrder)
{
    CEASFileEditor e(kNetworkDevices);
    const std::pair<const char*, QStringList> lists[] = {
        { "easMode", { "Auto", "Manual", "Off" } },
        { "gpiNumber", { "None", "1", "2", "3", "4", "5", "6", "7", "8" } },
        { "crawlLocation", { "Top", "Bottom" } },
        { "crawlForeground", kColours },
        { "crawlBackground", kColours + QStringList { "Sage Auto" } },
        { "notifyActive", { "Yes", "No" } },
        { "notifyForeground", kColours },
        { "notifyBackground", kColours + QStringList { "Sage Auto" } },
        { "notifyBlink", { "Yes", "No" } },
        { "baudRate", { "1200", "4800", "9600", "14400", "19200", "38400", "57600", "115200", "128000" } },
        { "charLength", { "6", "7", "8" } },
        { "stopBits", { "0", "1", "2" } },
        { "xonXoff", { "Yes", "No" } },
        { "rtsCts", { "Yes", "No" } },
    };
    for (const auto& [name, entries] : lists)
        EXPECT_EQ(dialogdriver::Entries(e.Combo(name)), entries) << name;
}

// A record "EAS_NET" without "EAS_STD": the network is checked and the port controls show the
// defaults, greyed. A macro number is looked for from the second entry on, so "1" finds "10".
TEST(EASConfigFileValues, ShowsTheFileAndAPlainOkKeepsItsRecords)
{
    CEASFileEditor e(kNetworkDevices);
    EXPECT_TRUE(e.Radio("easNet")->isChecked());
    EXPECT_FALSE(e.Radio("easSerial")->isChecked());
    EXPECT_EQ(e.dialog->Mode(), 1);
    // For "audioMacro" the list is 12, 7, 10 and the stored value 1. The search passes 7 and stops
    // at 10; from the first entry it would have stopped at 12. The port settings are the defaults,
    // not those of the other device in the file.
    const std::pair<const char*, const char*> shown[] = {
        { "easMode", "Off" },
        { "audioMacro", "10" },
        { "liveAudioMacro", "7" },
        { "displayMin", "45" },
        { "autoForward", "600" },
        { "sageAudioWait", "30" },
        { "gpiNumber", "5" },
        { "holdoffMode", "Active Open" },
        { "crawlLocation", "Top" },
        { "crawlSpeed", "Medium" },
        { "crawlBackground", "Blue" },
        { "iterations", "12" },
        { "notifyActive", "Yes" },
        { "notifyForeground", "Transparent Black" },
        { "notifyBackground", "Black" },
        { "notifyBlink", "Yes" },
        { "baudRate", "38400" },
        { "charLength", "8" },
        { "parity", "None" },
        { "stopBits", "1" },
        { "xonXoff", "No" },
        { "rtsCts", "No" },
    };
    for (const auto& [name, text] : shown)
        EXPECT_EQ(e.Text(name), QString::fromLatin1(text)) << name;
    for (const char* name : kPortControls)
        EXPECT_FALSE(e.Combo(name)->isEnabled()) << name;

    e.Ok();
    // OK stores what is shown and not what was read, so the automatic action changes from 1 to 10
    // here while the other values come back as they were in the file.
    const std::pair<const char*, const char*> stored[] = {
        { "EAS_OPERATION_MODE", "OFF" },
        { "EAS_AUTOMATIC_ACTION", "10" },
        { "EAS_LIVE_AUDIO_MACRO_NUMBER", "7" },
        { "EAS_DISPLAY_TIME_MIN", "45" },
        { "EAS_FORWARD_TIMEOUT", "600" },
        { "EAS_SAGE_AUDIO_WAIT_MAX", "30" },
        { "EAS_HOLDOFF_RELAY_MODE", "ACTIVE_OPEN" },
        { "EAS_HOLDOFF_RELAY_NUMBER", "5" },
        { "EAS_CRAWL_ITERATION_COUNT", "12" },
    };
    for (const auto& [keyword, value] : stored)
        EXPECT_EQ(e.Misc(keyword), value) << keyword;
    const CEASDisplayConfigRec* crawl = e.Display(0);
    EXPECT_EQ(crawl->GetName(), "EAS_CRAWL");
    EXPECT_EQ(crawl->GetLine(), 1);
    EXPECT_EQ(crawl->GetSpeed(), 2);
    // "Sage Auto" is no foreground entry: the colour is left as it was.
    EXPECT_EQ(crawl->GetFgColorText(), "SAGE_AUTO_BG");
    EXPECT_EQ(crawl->GetBgColorText(), "BLUE");
    EXPECT_EQ(crawl->GetActive(), 1) << "not one of the dialog's";
    // The length has no part in the dialog's choices; 5 is the file's value, so the existing
    // record was updated and not replaced by a new one.
    EXPECT_EQ(crawl->m_nLength, 5);
    const CEASDisplayConfigRec* notify = e.Display(1);
    EXPECT_EQ(notify->GetActive(), 1);
    EXPECT_EQ(notify->GetBlink(), 1);
    EXPECT_EQ(notify->GetFgColorText(), "TIMEKEY_BG");
    EXPECT_EQ(notify->GetBgColorText(), "BLACK");
    EXPECT_EQ(notify->GetLine(), 8);
    EXPECT_EQ(e.Devices(), (Names { "EAS_NET@-1", "PINDRO 1@3" }));
    EXPECT_EQ(e.t.Doc().m_serialPorts.GetOwner(3), "PINDRO 1");
    // OK marks the document as modified even though nothing was edited; the flag was cleared
    // before the dialog was built.
    EXPECT_TRUE(e.t.Doc().IsModified());
}

// Without display records the groups show no choice, and OK adds both records, the crawl first,
// from what the groups show: nothing chosen stores line 1, speed 1, no colour, and a notify that
// is neither active nor blinking.
TEST(EASConfigFileValues, OkAddsMissingDisplayRecordsFromWhatTheGroupsShow)
{
    CEASFileEditor e(kNetworkDevices, true);
    e.Ok();
    // Fatal, because the lines below dereference records 0 and 1.
    ASSERT_EQ(e.Config().GetTable(kSectionEASDisplayConfig).GetSize(), 2);
    const CEASDisplayConfigRec* crawl = e.Display(0);
    EXPECT_EQ(crawl->GetName(), "EAS_CRAWL");
    EXPECT_EQ(crawl->GetLine(), 1);
    EXPECT_EQ(crawl->GetSpeed(), 1);
    EXPECT_EQ(crawl->GetFgColorText(), "NONE");
    EXPECT_EQ(crawl->GetBgColorText(), "NONE");
    const CEASDisplayConfigRec* notify = e.Display(1);
    EXPECT_EQ(notify->GetName(), "EAS_NOTIFY");
    EXPECT_EQ(notify->GetActive(), 0);
    EXPECT_EQ(notify->GetBlink(), 0);
    EXPECT_EQ(notify->GetFgColorText(), "NONE");
    EXPECT_EQ(notify->GetBgColorText(), "NONE");
}

// Both EAS records in the file: Serial is checked, and OK in serial mode drops "EAS_NET".
// Disabled then drops "EAS_STD" and frees its port.
TEST(EASConfigFileValues, SerialDropsTheNetworkRecordAndDisabledDropsBoth)
{
    CEASFileEditor e(kBothEASDevices);
    EXPECT_TRUE(e.Radio("easSerial")->isChecked());
    const std::pair<const char*, const char*> shown[]
        = { { "port", "2" }, { "baudRate", "4800" }, { "charLength", "6" }, { "parity", "Odd" },
              { "stopBits", "0" }, { "xonXoff", "No" }, { "rtsCts", "Yes" } };
    for (const auto& [name, text] : shown)
        EXPECT_EQ(e.Text(name), QString::fromLatin1(text)) << name;
    e.Ok();
    EXPECT_EQ(e.Devices(), (Names { "EAS_STD@1" }));
    // A reference to the document's own table, so the checks after the second dialog see its
    // changes through the same name.
    const CSerialPortTable& ports = e.t.Doc().m_serialPorts;
    EXPECT_EQ(ports.GetOwner(1), "EAS_STD");
    EXPECT_EQ(ports.GetParityKeyword(1), "ODD");
    EXPECT_EQ(ports.GetStopBitsText(1), "0");
    EXPECT_EQ(ports.GetRtsCtsText(1), "Yes");

    // A second dialog on the same configuration starts from what the first one stored, now
    // "EAS_STD" alone.
    CEASConfigDlg again(e.Config(), e.t.Doc());
    dialogdriver::Open(again);
    dialogdriver::Child<QRadioButton>(again, "easDisabled")->click();
    dialogdriver::Ok(again);
    EXPECT_EQ(e.Devices(), Names {});
    EXPECT_EQ(ports.IsInUse(1), 0);
    EXPECT_EQ(ports.GetOwner(1), "");
}

// Serial chosen on a network configuration: "EAS_STD" takes the chosen port with the chosen
// settings, in the port table's own forms, and "EAS_NET" goes.
TEST(EASConfigFileValues, ChoosingSerialClaimsThePortWithItsSettings)
{
    CEASFileEditor e(kNetworkDevices);
    e.Radio("easSerial")->click();
    for (const char* name : kPortControls)
        EXPECT_TRUE(e.Combo(name)->isEnabled()) << name;
    // Each setting differs from the default shown before (38400, 8, None, 1, No, No), so a choice
    // that was not stored would show. Port "3" is index 2, next to the other device's index 3,
    // which must stay untouched.
    const std::pair<const char*, const char*> chosen[]
        = { { "port", "3" }, { "baudRate", "115200" }, { "charLength", "6" }, { "parity", "Even" },
              { "stopBits", "2" }, { "xonXoff", "Yes" }, { "rtsCts", "Yes" } };
    for (const auto& [name, text] : chosen)
        dialogdriver::Choose(*e.dialog, name, QString::fromLatin1(text));
    e.Ok();
    // "EAS_STD" is a new record and comes after the device that was already there.
    EXPECT_EQ(e.Devices(), (Names { "PINDRO 1@3", "EAS_STD@2" }));
    const CSerialPortTable& ports = e.t.Doc().m_serialPorts;
    EXPECT_EQ(ports.IsInUse(2), 1);
    EXPECT_EQ(ports.GetOwner(2), "EAS_STD");
    EXPECT_EQ(ports.GetBaudText(2), "115200");
    EXPECT_EQ(ports.GetCharLengthText(2), "6");
    EXPECT_EQ(ports.GetParityKeyword(2), "EVEN");
    EXPECT_EQ(ports.GetStopBitsText(2), "2");
    EXPECT_EQ(ports.GetXonXoffText(2), "Yes");
    EXPECT_EQ(ports.GetRtsCtsText(2), "Yes");
}

// Every list of the dialog is a drop-down whose text may be typed; a typed text is stored by the
// same rules as a chosen one: only the exact entry texts map, anything else takes the rule's
// other side.
TEST(EASConfigFileValues, TypedTextsAreStoredByTheExactEntryTexts)
{
    {
        // The block ends this application's life before the cases below start their own.
        CEASFileEditor e(kNetworkDevices);
        for (QComboBox* combo : e.dialog->findChildren<QComboBox*>())
            EXPECT_TRUE(combo->isEditable()) << combo->objectName().toStdString();
    }
    // "what" names the row of the values table below that the case checks, and "stored" is the
    // number expected in it.
    struct Case {
        const char* control;
        const char* typed;
        const char* what;
        int stored;
    };
    // The file's crawl speed is 2 and its notify is active and blinking, so the results 1 and 0
    // show that an unknown text overwrites the old value. A foreground colour is the exception:
    // "red" leaves the file's 19.
    const Case cases[] = {
        { "crawlLocation", "bottom", "crawl line", 1 },
        { "crawlLocation", "Bottom", "crawl line", 8 },
        { "crawlSpeed", "fast", "crawl speed", 1 },
        { "crawlSpeed", "Fast", "crawl speed", 3 },
        { "notifyActive", "yes", "notify active", 0 },
        { "notifyBlink", "YES", "notify blink", 0 },
        { "notifyBlink", "No", "notify blink", 0 },
        { "crawlForeground", "red", "crawl foreground", 19 }, // no colour name: left as it was
        { "crawlForeground", "Red", "crawl foreground", 6 },
        { "notifyBackground", "Sage Auto", "notify background", 19 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.control) + " " + c.typed);
        CEASFileEditor e(kNetworkDevices);
        QComboBox* combo = e.Combo(c.control);
        combo->setFocus();
        // Selecting the old text makes the first key replace it; otherwise the typed text would be
        // added to it.
        combo->lineEdit()->selectAll();
        QTest::keyClicks(combo, QString::fromLatin1(c.typed));
        // An editable combo box may complete typing to one of its entries. This makes sure that
        // "bottom" has not become "Bottom" before OK, which would test the other rule.
        ASSERT_EQ(combo->currentText(), QString::fromLatin1(c.typed));
        e.Ok();
        const CEASDisplayConfigRec* crawl = e.Display(0);
        const CEASDisplayConfigRec* notify = e.Display(1);
        const std::pair<const char*, int> values[] = {
            { "crawl line", crawl->GetLine() },
            { "crawl speed", crawl->GetSpeed() },
            { "crawl foreground", crawl->m_nFgColor },
            { "notify active", notify->GetActive() },
            { "notify blink", notify->GetBlink() },
            { "notify background", notify->m_nBgColor },
        };
        // Compared as std::string because two char pointers would compare by address. A new case
        // must spell its "what" exactly like a row above, or no value is compared.
        for (const auto& [what, value] : values)
            if (std::string(what) == c.what) {
                EXPECT_EQ(value, c.stored);
            }
    }
}

// The iteration count is held to 0 to 999 as it is typed; an emptied field stays empty.
TEST(EASConfigFileValues, TheIterationCountIsHeldToItsRange)
{
    // The file's count is 12, which none of the cases expects, so a field or record left unchanged
    // cannot pass.
    const std::pair<const char*, const char*> cases[] = {
        { "-5", "0" },
        { "", "" },
        { "7", "7" },
    };
    for (const auto& [typed, shown] : cases) {
        SCOPED_TRACE(typed);
        CEASFileEditor e(kNetworkDevices);
        auto* edit = dialogdriver::Child<QLineEdit>(*e.dialog, "iterations");
        edit->setFocus();
        edit->selectAll();
        // Typing an empty text sends no keys, so the old count has to be deleted explicitly for
        // the empty case.
        QTest::keyClick(edit, Qt::Key_Delete);
        QTest::keyClicks(edit, QString::fromLatin1(typed));
        EXPECT_EQ(edit->text(), QString::fromLatin1(shown));
        e.Ok();
        // The emptied field stores an empty value in a record that still exists; a missing record
        // would read "<no record>".
        EXPECT_EQ(e.Misc("EAS_CRAWL_ITERATION_COUNT"), shown);
    }
}

// The EAS port's typed settings: parity and the two flows map only their exact entry texts.
TEST(EASConfigFileValues, TypedPortSettingsMapOnlyTheExactEntryTexts)
{
    // "flow" is typed into both flow control boxes, so "flowText" is expected from both.
    struct Case {
        const char* parity;
        const char* flow;
        const char* keyword;
        const char* flowText;
    };
    // The file has odd parity and RTS/CTS on. "odd" and "yes" still end as NONE and "No", so an
    // unknown text here does not keep the old setting as it does for a foreground colour.
    const Case cases[] = {
        { "Odd", "Yes", "ODD", "Yes" },
        { "odd", "yes", "NONE", "No" },
        { "EVEN", "YES", "NONE", "No" },
        { "Even", "No", "EVEN", "No" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.parity) + " " + c.flow);
        // These devices open the dialog in serial mode, where the port controls are enabled and
        // can take the typing.
        CEASFileEditor e(kBothEASDevices);
        for (const char* name : { "parity", "xonXoff", "rtsCts" }) {
            QComboBox* combo = e.Combo(name);
            combo->setFocus();
            combo->lineEdit()->selectAll();
            QTest::keyClicks(combo, QString::fromLatin1(std::string(name) == "parity" ? c.parity : c.flow));
        }
        e.Ok();
        const CSerialPortTable& ports = e.t.Doc().m_serialPorts;
        EXPECT_EQ(ports.GetParityKeyword(1), c.keyword);
        EXPECT_EQ(ports.GetXonXoffText(1), c.flowText);
        EXPECT_EQ(ports.GetRtsCtsText(1), c.flowText);
    }
}

// The hold-off GPI number selects its entry; a value that no entry begins with selects "None",
// which OK stores.
TEST(EASConfigFileValues, AGpiNumberWithoutAnEntryShowsNone)
{
    // The entry must begin with the value and not the other way round: "12" does not select "1",
    // though it starts with it.
    const std::pair<const char*, const char*> cases[] = {
        { "8", "8" },
        { "9", "None" },
        { "12", "None" },
        { "0", "None" },
        { "none", "None" },
    };
    for (const auto& [value, shown] : cases) {
        SCOPED_TRACE(value);
        CTestApp t;
        ASSERT_TRUE(t.Start());
        std::string file = EASFile(kNetworkDevices);
        const std::string line = "EAS_HOLDOFF_RELAY_NUMBER:@5";
        // The line searched for must match the one in EASFile exactly. If it is not found, find
        // returns npos and replace throws std::out_of_range.
        file.replace(file.find(line), line.size(), std::string("EAS_HOLDOFF_RELAY_NUMBER:@") + value);
        mainwindow::Open(t, "eas.confqtp", file);
        CEASConfigDlg dialog(t.app->Config(), t.Doc());
        dialogdriver::Open(dialog);
        EXPECT_EQ(
            dialogdriver::Child<QComboBox>(dialog, "gpiNumber")->currentText(), QString::fromLatin1(shown));
        dialogdriver::Ok(dialog);
        // The stored form is the shown text in upper case: "8" stays "8" and "None" becomes
        // "NONE", so a file value of 9 is replaced by NONE.
        EXPECT_EQ(t.app->Config()
                      .GetTable(kSectionMisc)
                      .FindByNameAs<CMiscRec>("EAS_HOLDOFF_RELAY_NUMBER")
                      ->GetValue(),
            QString::fromLatin1(shown).toUpper().toStdString());
    }
}
