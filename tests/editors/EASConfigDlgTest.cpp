/*
 * Operates the EAS configuration dialog through its controls and compares what it shows with what
 * the configuration tables and the document's serial port table hold after it closes. A fixture
 * opens the dialog on a prepared configuration, and small helpers find controls by object name,
 * pick entries, type text and read records back. Tests edit first, close with OK or Cancel, and
 * only then look at stored values. Port numbers start at 1 in the dialog but at 0 in the port
 * table and the device records, so port "2" on screen is index 1 in the checks.
 */
#include "editors/EASConfigDlg.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTest>

#include <gtest/gtest.h>

#include "app/DorvanteDoc.h"
#include "app/MainFrame.h"
#include "config/EASDisplayConfigRec.h"
#include "config/MachCtrlSerialPortRec.h"
#include "config/MiscRec.h"
#include "config/SystemConfigFile.h"
#include "editors/RelayFixture.h"
#include "support/core/MachineDevices.h"
#include "support/ui/DialogDriver.h"
#include "support/ui/GridDriver.h"

namespace {

// Keeps one opened dialog on top of the relay fixture. The base part is constructed first, so
// configuration and document are ready when the dialog asks for them.
struct CEASEditor : CRelayFixture {
    explicit CEASEditor(bool newConfiguration = false)
    {
        // Must happen before the dialog is built, because the dialog is to start from the new
        // configuration.
        if (newConfiguration)
            t.app->GetMainFrame()->OnFileNew();
        dialog = std::make_unique<CEASConfigDlg>(Config(), Doc());
        // The dialog is already open when the constructor ends. A test that has to alter a record
        // beforehand cannot use this struct and builds its own dialog on the plain relay fixture.
        Open(*dialog);
    }

    QComboBox* Combo(const char* name) const { return dialogdriver::Child<QComboBox>(*dialog, name); }
    // The combo box of the name, or null where the name is an edit box's.
    QComboBox* ComboIfAny(const char* name) const { return dialog->findChild<QComboBox*>(name); }
    // Tries a combo box first and falls back to an edit box, so tables of expected texts can mix
    // both kinds. For an editable combo box the result is the text in its edit field, even if no
    // entry matches it.
    QString Text(const char* name) const
    {
        if (QComboBox* combo = ComboIfAny(name))
            return combo->currentText();
        return dialogdriver::Child<QLineEdit>(*dialog, name)->text();
    }
    QStringList Entries(const char* name) const { return dialogdriver::Entries(Combo(name)); }
    QRadioButton* Radio(const char* name) const { return dialogdriver::Child<QRadioButton>(*dialog, name); }
    // Chooses an entry as a user does: the list drops down, the entry is taken.
    void Choose(const char* name, const QString& entry) const
    {
        QComboBox* combo = Combo(name);
        // findText gives -1 for an unknown entry. The assertion then leaves this helper only, and
        // the calling test carries on.
        const int index = combo->findText(entry);
        ASSERT_GE(index, 0) << name << " " << entry.toStdString();
        combo->setCurrentIndex(index);
        // Setting the index from code does not raise activated, which Qt reserves for a user's
        // choice. It is emitted by hand so that handlers attached to that signal run too.
        emit combo->activated(index);
    }
    void Type(const char* name, const QString& text) const
    {
        QComboBox* combo = ComboIfAny(name);
        // A combo box that is not editable has no line edit and yields null here, which the
        // assertion below reports as a control that takes no typing.
        QLineEdit* edit = combo ? combo->lineEdit() : dialogdriver::Child<QLineEdit>(*dialog, name);
        ASSERT_TRUE(edit) << name << " takes no typing";
        edit->setFocus();
        // With the old text selected, the first key replaces it; otherwise typing 2400 over 9600
        // would add to the old digits.
        edit->selectAll();
        QTest::keyClicks(edit, text);
    }
    // The marker text keeps a missing record apart from a record with an empty value, a difference
    // the test of a new configuration relies on when it expects "".
    std::string Misc(const char* keyword) const
    {
        const auto* record = Config().GetTable(kSectionMisc).FindByNameAs<CMiscRec>(keyword);
        return record ? record->GetValue() : "<no record>";
    }
    // Each entry reads as device name, "@" and port index, in table order. An index of -1 means
    // the device holds no port.
    std::vector<std::string> Devices() const
    {
        return DeviceNames(Config().GetTable(kSectionMachCtrlSerialPort));
    }
    // Callers use the result at once without testing it, so the name must exist in the display
    // section.
    const CEASDisplayConfigRec* Display(const char* name) const
    {
        return static_cast<CEASDisplayConfigRec*>(
            Config().GetTable(kSectionEASDisplayConfig).FindByName(name));
    }

    // Declared in the derived struct and therefore destroyed before the base fixture with the
    // configuration and document it was built on.
    std::unique_ptr<CEASConfigDlg> dialog;
};

using Names = std::vector<std::string>;

// The controls that matter only for a serial connection. Their order counts: the test of a new
// configuration pairs them by index with a list of defaults.
const char* const kPortControls[]
    = { "port", "baudRate", "charLength", "parity", "stopBits", "xonXoff", "rtsCts" };

} // namespace

TEST(EASConfigDlg, ShowsTheConfiguration)
{
    CEASEditor e;
    dialogdriver::Grab(*e.dialog, "EASConfigDlg");
    EXPECT_EQ(e.dialog->windowTitle(), "EAS Configuration");
    const std::pair<const char*, const char*> shown[] = {
        { "easMode", "Auto" },
        { "audioMacro", "12" },
        { "liveAudioMacro", "2" },
        { "displayMin", "300" },
        { "autoForward", "900" },
        { "sageAudioWait", "60" },
        { "gpiNumber", "2" },
        { "holdoffMode", "Active Closed" },
        { "crawlLocation", "Bottom" },
        { "crawlSpeed", "Fast" },
        { "crawlForeground", "100% White" },
        { "crawlBackground", "Sage Auto" },
        { "iterations", "4" },
        { "notifyActive", "No" },
        { "notifyForeground", "Yellow" },
        { "notifyBackground", "Red" },
        { "notifyBlink", "Yes" },
        { "port", "2" },
        { "baudRate", "9600" },
        { "charLength", "7" },
        { "parity", "Even" },
        { "stopBits", "2" },
        { "xonXoff", "Yes" },
        { "rtsCts", "No" },
    };
    for (const auto& [name, text] : shown)
        EXPECT_EQ(e.Text(name), text) << name;
    // Macro numbers in table order, and sorted as text in the live list.
    EXPECT_EQ(e.Entries("audioMacro"), (QStringList { "12", "2", "10" }));
    // Compared as text, "10" and "12" precede "2" because their first character is smaller.
    EXPECT_EQ(e.Entries("liveAudioMacro"), (QStringList { "10", "12", "2" }));
    // Only port 4 is free; the EAS port is listed as well.
    EXPECT_EQ(e.Entries("port"), (QStringList { "4", "2" }));
    EXPECT_EQ(e.Entries("crawlForeground").size(), 19);
    // One entry more than the foreground list has. "Sage Auto" is a background choice: the crawl
    // shows it above, and it closes the notify list below.
    EXPECT_EQ(e.Entries("crawlBackground").size(), 20);
    EXPECT_EQ(e.Entries("notifyBackground").last(), "Sage Auto");
    EXPECT_EQ(e.Entries("parity"), (QStringList { "Odd", "Even", "None" }));
    EXPECT_EQ(e.Entries("holdoffMode"), (QStringList { "None", "Active Open", "Active Closed" }));
    EXPECT_EQ(e.Entries("crawlSpeed"), (QStringList { "Slow", "Medium", "Fast" }));
    // The serial choice is what keeps the port controls enabled in the loop that follows.
    EXPECT_TRUE(e.Radio("easSerial")->isChecked());
    for (const char* name : kPortControls)
        EXPECT_TRUE(e.Combo(name)->isEnabled()) << name;
}

// Nothing the file holds changes when the dialog is opened and closed with OK.
TEST(EASConfigDlg, OkWithoutChangesKeepsTheValues)
{
    CEASEditor e;
    // OK writes the controls back, so every readable text has to turn into its keyword again, for
    // example "Active Closed" into ACTIVE_CLOSED.
    CRelayFixture::Ok(*e.dialog);
    const std::pair<const char*, const char*> values[] = {
        { "EAS_OPERATION_MODE", "AUTO" },
        { "EAS_AUTOMATIC_ACTION", "12" },
        { "EAS_LIVE_AUDIO_MACRO_NUMBER", "2" },
        { "EAS_DISPLAY_TIME_MIN", "300" },
        { "EAS_FORWARD_TIMEOUT", "900" },
        { "EAS_SAGE_AUDIO_WAIT_MAX", "60" },
        { "EAS_HOLDOFF_RELAY_NUMBER", "2" },
        { "EAS_HOLDOFF_RELAY_MODE", "ACTIVE_CLOSED" },
        { "EAS_CRAWL_ITERATION_COUNT", "4" },
    };
    for (const auto& [keyword, value] : values)
        EXPECT_EQ(e.Misc(keyword), value) << keyword;
    const CEASDisplayConfigRec* crawl = e.Display("EAS_CRAWL");
    EXPECT_EQ(crawl->GetLine(), 8);
    EXPECT_EQ(crawl->GetSpeed(), 3);
    EXPECT_EQ(crawl->GetFgColorText(), "WHITE_100");
    EXPECT_EQ(crawl->GetBgColorText(), "SAGE_AUTO_BG");
    const CEASDisplayConfigRec* notify = e.Display("EAS_NOTIFY");
    EXPECT_EQ(notify->GetActive(), 0);
    EXPECT_EQ(notify->GetBlink(), 1);
    EXPECT_EQ(notify->GetBgColorText(), "RED");
    EXPECT_EQ(e.Devices(), (Names { "PINDRO 1@2", "EAS_STD@1" }));
    // The settings have to reach the document's port table as well as the device record; index 1
    // is the port shown as "2".
    const CSerialPortTable& ports = e.Doc().m_serialPorts;
    EXPECT_EQ(ports.GetOwner(1), "EAS_STD");
    EXPECT_EQ(ports.GetBaudText(1), "9600");
    EXPECT_EQ(ports.GetCharLengthText(1), "7");
    EXPECT_EQ(ports.GetParityKeyword(1), "EVEN");
    EXPECT_EQ(ports.GetStopBitsText(1), "2");
    EXPECT_EQ(ports.GetXonXoffText(1), "Yes");
    // OK marks the document as modified even though no value differs from before.
    EXPECT_TRUE(e.Doc().IsModified());
}

TEST(EASConfigDlg, EditsAreStoredOnOkOnly)
{
    // The same edits run twice, once kept and once dropped, so each check below names the new
    // value for OK and the original one for Cancel.
    for (const bool ok : { true, false }) {
        SCOPED_TRACE(ok ? "OK" : "Cancel");
        // Built anew in each pass, otherwise the values stored by OK would be the starting point
        // of the Cancel pass.
        CEASEditor e;
        e.Choose("easMode", "Off");
        e.Choose("holdoffMode", "Active Open");
        e.Choose("gpiNumber", "None");
        e.Choose("crawlLocation", "Top");
        e.Choose("notifyActive", "Yes");
        // The limit acts during typing, not at OK: the field already reads 999 when the next line
        // looks at it, and 999 is what gets stored.
        e.Type("iterations", "1500");
        EXPECT_EQ(e.Text("iterations"), "999");
        // Moves EAS from index 1 to index 3. On OK the old port has to be released and the new one
        // claimed with the typed baud rate; after Cancel index 3 still has no owner and keeps
        // 38400.
        e.Choose("port", "4");
        e.Type("baudRate", "2400");
        ok ? CRelayFixture::Ok(*e.dialog) : CRelayFixture::Cancel(*e.dialog);
        EXPECT_EQ(e.Misc("EAS_OPERATION_MODE"), ok ? "OFF" : "AUTO");
        EXPECT_EQ(e.Misc("EAS_HOLDOFF_RELAY_MODE"), ok ? "ACTIVE_OPEN" : "ACTIVE_CLOSED");
        EXPECT_EQ(e.Misc("EAS_HOLDOFF_RELAY_NUMBER"), ok ? "NONE" : "2");
        EXPECT_EQ(e.Misc("EAS_CRAWL_ITERATION_COUNT"), ok ? "999" : "4");
        EXPECT_EQ(e.Display("EAS_CRAWL")->GetLine(), ok ? 1 : 8);
        EXPECT_EQ(e.Display("EAS_NOTIFY")->GetActive(), ok ? 1 : 0);
        EXPECT_EQ(
            e.Devices(), ok ? (Names { "PINDRO 1@2", "EAS_STD@3" }) : (Names { "PINDRO 1@2", "EAS_STD@1" }));
        const CSerialPortTable& ports = e.Doc().m_serialPorts;
        EXPECT_EQ(ports.IsInUse(1), ok ? 0 : 1);
        EXPECT_EQ(ports.GetOwner(3), ok ? "EAS_STD" : "");
        EXPECT_EQ(ports.GetBaudText(3), ok ? "2400" : "38400");
        EXPECT_EQ(e.Doc().IsModified(), ok);
    }
}

TEST(EASConfigDlg, SwitchingToTheNetworkFreesThePort)
{
    CEASEditor e;
    // click() raises the same signals as a mouse click, so the dialog reacts as it does for a
    // user.
    e.Radio("easNet")->click();
    for (const char* name : kPortControls)
        EXPECT_FALSE(e.Combo(name)->isEnabled()) << name;
    // Their labels go grey with them, and come back with Serial.
    const auto labelsEnabled = [&e](bool enabled) {
        int labels = 0;
        for (const QLabel* label : e.dialog->findChildren<QLabel*>())
            for (const char* name : kPortControls)
                if (label->buddy() == e.Combo(name)) {
                    EXPECT_EQ(label->isEnabled(), enabled) << name;
                    ++labels;
                }
        // Without this count a label that lost its buddy would simply be skipped and the check
        // would pass. Each of the seven controls must have exactly one.
        EXPECT_EQ(labels, int(std::size(kPortControls)));
    };
    labelsEnabled(false);
    e.Radio("easSerial")->click();
    labelsEnabled(true);
    // Ends on the network choice after the detour through Serial, since OK stores the state that
    // is selected last.
    e.Radio("easNet")->click();
    CRelayFixture::Ok(*e.dialog);
    // The device record stays but changes its name to EAS_NET, and -1 shows that it occupies no
    // port.
    EXPECT_EQ(e.Devices(), (Names { "PINDRO 1@2", "EAS_NET@-1" }));
    EXPECT_EQ(e.Doc().m_serialPorts.IsInUse(1), 0);
    EXPECT_EQ(e.Doc().m_serialPorts.GetOwner(1), "");
}

// A port typed into the list is taken only when it is a free local port.
TEST(EASConfigDlg, ATypedPortIsCheckedBeforeItIsClaimed)
{
    // One typed port, the device list expected after OK, and the index EAS then owns, with -1 for
    // none.
    struct Case {
        const char* typed;
        Names devices;
        int owned;
    };
    // Port 4 is free and becomes index 3. Port 3 is index 2, which PINDRO 1 owns, and 7 lies
    // beyond the four local ports; both leave EAS without a port instead of returning it to its
    // former one.
    const Case cases[] = {
        { "4", { "PINDRO 1@2", "EAS_STD@3" }, 3 },
        { "3", { "PINDRO 1@2", "EAS_STD@-1" }, -1 },
        { "7", { "PINDRO 1@2", "EAS_STD@-1" }, -1 },
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.typed);
        CEASEditor e;
        e.Type("port", QString::fromLatin1(k.typed));
        CRelayFixture::Ok(*e.dialog);
        EXPECT_EQ(e.Devices(), k.devices);
        const CSerialPortTable& ports = e.Doc().m_serialPorts;
        // Holds in all three cases: typing an occupied port must neither take it from its owner
        // nor overwrite its baud rate with that of EAS.
        EXPECT_EQ(ports.GetOwner(2), "PINDRO 1");
        EXPECT_EQ(ports.GetBaudText(2), "19200");
        // Index 1 is the port EAS had before, and it is released even if the typed port is
        // refused. Index 3 is in use only when "4" was typed.
        for (int i : { 1, 3 })
            EXPECT_EQ(ports.IsInUse(i), i == k.owned ? 1 : 0) << i;
    }
}

// A miscellaneous value reads back up to its field length and without double quotes, so typing
// into a value's field stops at that length and takes no '"': what OK stores reads back the same.
TEST(EASConfigDlg, TypedValuesStopAtTheFieldLengthAndTakeNoQuote)
{
    const std::pair<const char*, const char*> fields[] = {
        { "displayMin", "EAS_DISPLAY_TIME_MIN" },
        { "autoForward", "EAS_FORWARD_TIMEOUT" },
        { "sageAudioWait", "EAS_SAGE_AUDIO_WAIT_MAX" },
        { "iterations", "EAS_CRAWL_ITERATION_COUNT" },
        { "easMode", "EAS_OPERATION_MODE" },
        { "audioMacro", "EAS_AUTOMATIC_ACTION" },
        { "liveAudioMacro", "EAS_LIVE_AUDIO_MACRO_NUMBER" },
        { "gpiNumber", "EAS_HOLDOFF_RELAY_NUMBER" },
    };
    CEASEditor e;
    for (const auto& [name, keyword] : fields) {
        // Keys go to the focused control: a combo box itself, not its edit field.
        QWidget* control = e.dialog->findChild<QWidget*>(name);
        ASSERT_TRUE(control) << name;
        control->setFocus();
        if (auto* combo = qobject_cast<QComboBox*>(control))
            combo->lineEdit()->selectAll();
        else
            static_cast<QLineEdit*>(control)->selectAll();
        // Sends 62 keys: an x, a double quote and 60 more x. The quote is refused, which leaves
        // 61, and the field stops at 51.
        QTest::keyClicks(control, QStringLiteral("x\"") + QString(60, QLatin1Char('x')));
        EXPECT_EQ(e.Text(name), QString(51, QLatin1Char('x'))) << name;
    }
    CRelayFixture::Ok(*e.dialog);
    // A second loop, because nothing is stored until OK has closed the dialog. The values come
    // back in upper case, hence 'X' where 'x' was typed.
    for (const auto& [name, keyword] : fields) {
        const std::string stored = e.Misc(keyword);
        EXPECT_EQ(stored, std::string(51, 'X')) << keyword;
        // A fresh record parses the stored value from a line in the file's form. Equal values show
        // that nothing is cut off or altered when the configuration is read again.
        CMiscRec again;
        EXPECT_EQ(again.ParseLine(std::string(keyword) + ":@" + stored + "\r\n", 0, 0), 1) << keyword;
        EXPECT_EQ(again.GetValue(), stored) << keyword;
    }
}

TEST(EASConfigDlg, ANewConfigurationHasEASDisabled)
{
    CEASEditor e(true);
    EXPECT_TRUE(e.Radio("easDisabled")->isChecked());
    // In the order of the port controls: no port, 38400 baud, 8 bits, no parity, 1 stop bit and
    // both handshakes off. The texts are filled in although the controls are disabled.
    const char* const defaults[] = { "", "38400", "8", "None", "1", "No", "No" };
    for (size_t i = 0; i < std::size(kPortControls); ++i) {
        EXPECT_FALSE(e.Combo(kPortControls[i])->isEnabled()) << kPortControls[i];
        EXPECT_EQ(e.Text(kPortControls[i]), defaults[i]) << kPortControls[i];
    }
    // No device holds a port yet, so the four local ports are offered in ascending order.
    EXPECT_EQ(e.Entries("port"), (QStringList { "1", "2", "3", "4" }));
    EXPECT_EQ(e.Text("easMode"), "Manual");
    EXPECT_EQ(e.Text("gpiNumber"), "None") << "a value no entry matches selects None";
    EXPECT_EQ(e.Text("holdoffMode"), "None");
    EXPECT_EQ(e.Text("iterations"), "");
    EXPECT_EQ(e.Text("audioMacro"), "");
    CRelayFixture::Ok(*e.dialog);
    // With EAS disabled, OK adds no device record.
    EXPECT_TRUE(e.Devices().empty());
    // The Part's own rewrites of values that the lists cannot show.
    EXPECT_EQ(e.Misc("EAS_HOLDOFF_RELAY_MODE"), "NONE");
    // An empty relay number is rewritten as NONE, whereas the empty iteration count checked next
    // stays empty in its existing record.
    EXPECT_EQ(e.Misc("EAS_HOLDOFF_RELAY_NUMBER"), "NONE");
    EXPECT_EQ(e.Misc("EAS_CRAWL_ITERATION_COUNT"), "");
    EXPECT_EQ(e.Misc("EAS_OPERATION_MODE"), "MANUAL");
}

// Uses the plain relay fixture, because the record must be changed before the dialog is
// constructed.
TEST(EASConfigDlg, AMacroNumberThatMatchesNoMacroSelectsTheFirst)
{
    CRelayFixture f;
    // The macros are 12, 2 and 10, so 5 matches none of them.
    static_cast<CMiscRec*>(f.Config().GetTable(kSectionMisc).FindByName("EAS_AUTOMATIC_ACTION"))->m_strValue
        = "5";
    CEASConfigDlg dialog(f.Config(), f.Doc());
    CRelayFixture::Open(dialog);
    // The fallback is the first macro in table order, which is 12, not the smallest number.
    EXPECT_EQ(dialogdriver::Child<QComboBox>(dialog, "audioMacro")->currentText(), "12");
    CRelayFixture::Ok(dialog);
    // OK stores what the list shows, so the unmatched 5 is replaced although the user chose
    // nothing.
    EXPECT_EQ(static_cast<CMiscRec*>(f.Config().GetTable(kSectionMisc).FindByName("EAS_AUTOMATIC_ACTION"))
                  ->GetValue(),
        "12");
}
