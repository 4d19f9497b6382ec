// The captions, labels, buttons, group boxes, tabs and grid headings of the dialogs, byte for
// byte as the switcher's operators know them (misspellings, mnemonics and trailing blanks
// included).
#include <QAbstractButton>
#include <QGroupBox>
#include <QLabel>
#include <QTabWidget>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "app/DorvanteDoc.h"
#include "app/TargetIPDlg.h"
#include "config/ConfigSection.h"
#include "config/SystemConfigFile.h"
#include "editors/730PropSheet.h"
#include "editors/ActiveLevelsDlg.h"
#include "editors/AudioMonitorSrcDlg.h"
#include "editors/AudioOnlyPropDlg.h"
#include "editors/AudioOnlySrcDlg.h"
#include "editors/ConfigRoutersDlg.h"
#include "editors/DefaultSrcAttrDlg.h"
#include "editors/EASConfigDlg.h"
#include "editors/MacroEditDlg.h"
#include "editors/MiscRelayDlg.h"
#include "editors/MonitorTextDlg.h"
#include "editors/PanelConfigDlg.h"
#include "editors/PanelKeypadDlg.h"
#include "editors/ReplicateDlg.h"
#include "editors/RouterOutputDlg.h"
#include "editors/RouterOutputTreeDlg.h"
#include "editors/RouterSourcesDlg.h"
#include "editors/RouterSourcesTreeDlg.h"
#include "editors/SourceInputsDlg.h"
#include "editors/SrcPropSheet.h"
#include "editors/SysConfigDataDlg.h"
#include "editors/controls/ZVListCtrl.h"
#include "editors/model/SystemInfoValues.h"
#include "support/ui/DialogDriver.h"
#include "support/ui/TestApp.h"

namespace {

// Every text the dialog shows in its title, labels, buttons, group boxes, tabs and grid headings.
std::set<std::string> ShownTexts(const QDialog& dialog)
{
    // Being a set, duplicates fold into one entry: a heading such as "Name" that several grids use
    // counts once. A later lookup therefore proves that a text occurs at least once, not where or
    // how often.
    std::set<std::string> texts { dialog.windowTitle().toStdString() };
    // findChildren descends through the whole widget tree, so labels on tab pages that are not in
    // front are collected too. It does not ask whether a widget is visible, hence "shown" here
    // means present in the dialog.
    for (const QLabel* label : dialog.findChildren<QLabel*>())
        texts.insert(label->text().toStdString());
    // The abstract base class covers push buttons, radio buttons and check boxes in one search.
    // text() returns the raw caption with its mnemonic, so an expected text must keep the
    // ampersand, as "&New" and "Cu&t" do.
    for (const QAbstractButton* button : dialog.findChildren<QAbstractButton*>())
        texts.insert(button->text().toStdString());
    for (const QGroupBox* box : dialog.findChildren<QGroupBox*>())
        texts.insert(box->title().toStdString());
    // Tab captions belong to the tab widget and not to child labels, so the label search above
    // would miss them; they are fetched by index instead.
    for (const QTabWidget* tabs : dialog.findChildren<QTabWidget*>())
        for (int i = 0; i < tabs->count(); ++i)
            texts.insert(tabs->tabText(i).toStdString());
    // Grid headings are likewise out of reach of the label search and come from the grid's own
    // column accessors, column 0 included.
    for (const CZVListCtrl* grid : dialog.findChildren<CZVListCtrl*>())
        for (int c = 0; c < grid->GetColumnCount(); ++c)
            texts.insert(grid->GetHeaderText(c).toStdString());
    return texts;
}

// One dialog to check: how to build it and which texts it has to contain. The list is a lower
// bound, since a text the dialog has beyond it is not reported.
struct CTextCase {
    // Used only in the failure message, so it may differ from the window title; "Replicate" and
    // "Source properties" are such free names, and the two router database cases use it to stand
    // apart from their plain namesakes.
    const char* dialog;
    // A factory rather than a finished dialog: the table is initialised before the test body runs,
    // when neither the application nor its document exists yet. The test calls it once the
    // application has started.
    std::function<std::unique_ptr<QDialog>(CTestApp&)> make;
    // Compared as whole strings, case and blanks included. The IP address prompt below, for
    // instance, ends in two blanks, and trimming them here would make its check fail.
    std::vector<std::string> texts;
};

// The name has to be in place before the dialog is opened, because the expected prompt "Replicate
// source:: CAM01?" contains it.
std::unique_ptr<QDialog> Replicate()
{
    auto dialog = std::make_unique<CReplicateDlg>();
    dialog->m_strName = "CAM01";
    dialog->m_range.Set("CAM01", "C01");
    return dialog;
}

// Both names appear in the expected title, long name first: "Properties for Source { CAM01 : C01
// }". Changing either value here means changing that title in the table as well.
std::unique_ptr<QDialog> SourceProperties()
{
    auto dialog = std::make_unique<CSrcPropSheet>();
    dialog->m_strName = "CAM01";
    dialog->m_strShortName = "C01";
    return dialog;
}

// "AUD1" occurs in none of the expected texts of this case, so the case checks fixed captions and
// not the source name.
std::unique_ptr<QDialog> AudioOnlyProperties()
{
    auto dialog = std::make_unique<CAudioOnlyPropDlg>();
    dialog->m_strSourceName = "AUD1";
    return dialog;
}

// Each row is independent, so covering another dialog takes one more row. The lambdas capture
// nothing and get the application as an argument, which lets the table be a constant at namespace
// scope.
const CTextCase kCases[] = {
    { "System Configuration Data",
        [](CTestApp& t) {
            // Loading comes first because this dialog is constructed from the filled values and
            // not from the configuration itself.
            CSystemInfoValues values;
            values.Load(t.app->Config());
            return std::make_unique<CSysConfigDataDlg>(values);
        },
        { "System Configuration Data", "System Name", "Customer Name", "Configuration Revision Date",
            "Configuration File Format", "Configuration File Revision" } },
    { "Ethernet Connection Information", [](CTestApp&) { return std::make_unique<CTargetIPDlg>(); },
        { "Ethernet Connection Information",
            "Enter the IP address used to communicate with the Master Control Processor.  ",
            "Target Ethernet Address" } },
    { "Panel Keypad Configuration", [](CTestApp& t) { return std::make_unique<CPanelKeypadDlg>(t.Doc()); },
        { "Panel Keypad Configuration", "1", "16", "Select Device Group Name in Top Box",
            "Select Digit Specifier in Bottom box", "Calculator Style", "Telephone Style",
            "Select Standard Button Numbering Pattern" } },
    { "Router Sources",
        [](CTestApp& t) { return std::make_unique<CRouterSourcesDlg>(t.app->Config(), t.Doc()); },
        { "Router Sources", "Name", "Name 4", "Properties", "Video", "Audio", "Level 3", "Level 8", "&New",
            "Delete", "&Properties", "&Replicate", "Valid Replication Range" } },
    { "Router Sources with a router database",
        [](CTestApp& t) {
            // The router data pointer is dereferenced here, so this row depends on the router
            // database that the test loads before it walks the table.
            return std::make_unique<CRouterSourcesTreeDlg>(t.app->Config(), t.Doc(), *t.app->GetRouterData());
        },
        { "Router Sources", "Name", "Name 4", "Properties", "Delete", "Cut", "Copy", "Paste", "&Properties",
            "Synchronize Names With Yorb" } },
    { "Replicate", [](CTestApp&) { return Replicate(); },
        { "Replicate", "Replicate source:: CAM01?", "Count:", "New Sources", "Assign Levels" } },
    { "Source properties", [](CTestApp&) { return SourceProperties(); },
        { "Properties for Source { CAM01 : C01 }", "Attributes", "Tally configuration", "Machine Control",
            "Audio Source Level", "-48", "0", "+12", "Embedded", "AES", "Audio Source Type", "Keyer 1",
            "Keyer 4", "Keyer Enable", "Level Processing Enable", "Audio Mode", "Tally Number", "Program",
            "Preset", "Function 1:", "Function 10:", "Function Mapping", "Serial Opcode", "Relay", "Opto",
            "Pre-Roll Time", "Seconds:", "Frames:", "Interface Type", "Machine Type" } },
    { "Default Source Attributes",
        [](CTestApp& t) {
            // Takes just the table of default attributes, picked by its section key, where the
            // neighbouring rows pass the whole configuration.
            return std::make_unique<CDefaultSrcAttrDlg>(
                t.app->Config().GetTable(kSectionRouterSrcAttr), t.Doc());
        },
        { "Default Source Attributes", "Audio Source Level", "-48", "0", "+12", "Embedded", "AES",
            "Audio Source Type", "Keyer 1", "Keyer 2", "Keyer 3", "Keyer 4", "Keyer Enable",
            "Level Processing Enable", "1", "2", "3", "4", "5", "6", "7", "8", "Audio Mode" } },
    { "Number of Source Inputs", [](CTestApp&) { return std::make_unique<CSourceInputsDlg>(); },
        { "Number of Source Inputs", "How many sources do you have connected to the Master Control?" } },
    { "Router Output Configuration",
        [](CTestApp& t) {
            // The document goes in by address here and in the tree variant below, while the other
            // dialogs that need it take a reference.
            return std::make_unique<CRouterOutputDlg>(
                t.app->Config().GetTable(kSectionPrimaryOutput), &t.Doc());
        },
        { "Router Output Configuration", "Primary Outputs", "Key Outputs", "Aux Outputs", "Keyer", "Type",
            "Name", "L1", "L8" } },
    { "Router Output Configuration with a router database",
        [](CTestApp& t) {
            // Maps each of the levels 0 to 15 to itself, for example 3 to 3, so the dialog works
            // with an unshuffled level order.
            CLevelMap identity;
            for (int i = 0; i < 16; ++i)
                identity[size_t(i)] = i;
            return std::make_unique<CRouterOutputTreeDlg>(
                t.app->Config().GetTable(kSectionPrimaryOutput), identity, *t.app->GetRouterData(), &t.Doc());
        },
        { "Router Output Configuration", "Name", "Cut", "Copy", "Paste", "Video", "Audio", "Level 3",
            "Level 8" } },
    { "Edit Audio Only Sources",
        [](CTestApp& t) { return std::make_unique<CAudioOnlySrcDlg>(t.app->Config(), t.Doc()); },
        { "Edit Audio Only Sources", "Name", "Input Group", "L1", "L16", "Properties" } },
    { "Audio Only Properties", [](CTestApp&) { return AudioOnlyProperties(); },
        { "Audio Only Properties", "Audio Mode", "Audio Source Level", "-48", "0", "+12",
            "Level Processing Enable", "8", "Program:", "Preset:", "MP3", "Play Relay:", "Pre-Roll Time",
            "Seconds:", "Frames:" } },
    { "Edit Audio Monitor Sources",
        [](CTestApp& t) { return std::make_unique<CAudioMonitorSrcDlg>(t.app->Config(), t.Doc()); },
        { "Edit Audio Monitor Sources", "Name", "Input Group", "L1", "L16" } },
    { "Active Levels", [](CTestApp&) { return std::make_unique<CActiveLevelsDlg>(); },
        { "Active Levels", "Select Number of Active Levels" } },
    { "Miscellaneous Relays",
        [](CTestApp& t) { return std::make_unique<CMiscRelayDlg>(t.app->Config(), t.Doc()); },
        { "Miscellaneous Relays", "Enable Take Relay", "Name", "Relay", "Type" } },
    { "Macro Edit",
        [](CTestApp& t) {
            // Besides configuration and document, the macro editor needs the application's macro
            // format.
            return std::make_unique<CMacroEditDlg>(t.app->Config(), t.Doc(), t.app->MacroFormat());
        },
        { "Macro Edit", "ID", "Description", "Action", "Area", "Function", "Value", "State", "Text", "&New",
            "&Copy", "&Paste", "&Delete", "Cu&t", "Verify" } },
    { "EAS Configuration",
        [](CTestApp& t) { return std::make_unique<CEASConfigDlg>(t.app->Config(), t.Doc()); },
        { "EAS Configuration", "EAS Mode:", "Audio Macro Number:", "Live Audio Macro Number:", "Display Min:",
            "Auto Forward:", "SAGE Audio Wait:", "GPI Number:", "Mode:", "Location:", "Speed:", "Forground:",
            "Background:", "Iterations", "Active:", "Blink:", "Master Control", "EAS Disabled", "EAS Net",
            "Serial", "Port:", "Baud Rate:", "Char Length:", "Parity:", "Stop Bits:", "Xon Xoff:", "RTS CTS:",
            "Help", "Default", "OK", "Cancel", "Controls", "Timers", "Hold off GPI", "Crawl", "Notify" } },
    { "Panel Configuration",
        [](CTestApp& t) { return std::make_unique<CPanelConfigDlg>(t.app->Config(), t.Doc()); },
        { "Panel Configuration", "Device Type", "Port", "Baud Rate", "Char Length", "Parity", "Stop Bits",
            "Xon Xoff", "RTS CTS" } },
    { "Configure Routers",
        [](CTestApp& t) { return std::make_unique<CConfigRoutersDlg>(t.app->Config(), t.Doc()); },
        { "Configure Routers", "Device Type", "Port", "Baud Rate", "Char Length", "Parity", "Stop Bits",
            "Xon Xoff", "RTS CTS" } },
    { "Monitor text Configuration",
        [](CTestApp& t) { return std::make_unique<CMonitorTextDlg>(t.app->Config(), t.Doc()); },
        { "Monitor text Configuration", "Item", "Active", "Display Line", "Column", "Length",
            "Forground Color", "Background Color", "Blink", "Verify" } },
    { "QT730 Video Format",
        [](CTestApp& t) { return std::make_unique<C730PropSheet>(t.app->Config(), t.Doc(), nullptr); },
        { "QT730 Video Format", "HD1080I", "HD1080I_50", "HD720P", "HD720P_50", "SD525", "SD625",
            "Edit Outputs", "Enable", "Logical to Physical Device Mapping", "Reference Signal", "Outputs",
            "Button Assignments", "Name", "Assignment" } },
};

} // namespace

// Runs the whole table against a single application. Missing texts are reported with EXPECT, so
// one wrong caption does not hide those that follow, in the same dialog or in later ones.
TEST(DialogTexts, EveryDialogShowsItsTextsByteForByte)
{
    CTestApp t;
    // A fatal check, since the factories reach through the application and could not build
    // anything sensible without a started one.
    ASSERT_TRUE(t.Start());
    // Has to precede the loop: the two tree dialogs dereference the router data. An assertion
    // stops the test here rather than letting those rows run without a database.
    ASSERT_TRUE(t.app->LoadRouterConfig(t.WriteProgramFile("export.txt", CTestApp::RouterDatabase(1)), ""));
    for (const CTextCase& c : kCases) {
        // Owned by the loop body, so each dialog is destroyed before the next one is built and
        // before the application it refers to.
        const std::unique_ptr<QDialog> dialog = c.make(t);
        // Opening precedes collecting, so that texts which a dialog sets only while it opens are
        // found as well.
        dialogdriver::Open(*dialog);
        const std::set<std::string> shown = ShownTexts(*dialog);
        // Only the expected texts are looked up. The message puts the missing one in quotes, which
        // makes trailing blanks visible in the output.
        for (const std::string& text : c.texts)
            EXPECT_TRUE(shown.count(text)) << c.dialog << ": \"" << text << "\" is not shown";
        // Closes the dialog the way Cancel does, because the rows share one configuration and an
        // accepted dialog could store something that the next ones then read.
        dialog->reject();
    }
}
