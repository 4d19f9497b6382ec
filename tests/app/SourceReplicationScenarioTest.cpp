// Source replication and the source property sheet through the main window, from the file read to
// the saved source and attribute lines: the Router Sources editor's Replicate over names ending in
// digits, at the column width and past it, over names that exist, with and without levels; then
// the property sheet of a replicated, a renamed and a default-attributes source, with OK and
// Cancel, and the Default Source Attributes dialog.
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QSpinBox>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "app/DorvanteApp.h"
#include "app/DorvanteDoc.h"
#include "app/MainFrame.h"
#include "config/AsciiText.h"
#include "config/RelayTable.h"
#include "editors/ReplicateDlg.h"
#include "editors/RouterSourcesDlg.h"
#include "editors/SrcPropSheet.h"
#include "editors/controls/ZVListCtrl.h"
#include "support/core/ConfigText.h"
#include "support/core/SmallMacroFormat.h"
#include "support/core/SourceLines.h"
#include "support/ui/DialogDriver.h"
#include "support/ui/GridDriver.h"
#include "support/ui/MainWindowDriver.h"
#include "support/ui/TestApp.h"

namespace {

using F = CMainFrame;
using Lines = std::vector<std::string>;

const char* const kSources = "[ROUTER_SOURCE_DEFINITIONS_START]";
const char* const kAttributes = "[ROUTER_SOURCE_ATTRIBUTES_START]";

// CAM9 with its own attributes; CAMERA09 fills its column and has inputs at the column's edge;
// ABCDEFG9 leaves one digit, which its own number already takes; CAM11 stands where CAM9's copies go.
const Lines kFileSources = { Src("CAM9", "C9", { 12, -1, 7 }), Src("CAMERA09", "CA09", { 9998, 9999 }),
    Src("ABCDEFG9", "A9", { 1 }), Src("CAM11", "C11", { 40 }) };
const Lines kFileAttributes
    = { "DEFAULT ,EMB ,STEREO  ,-06,F  ,N  ,00FF", "CAM9    ,AES ,MONO    ,-12,5  ,N  ,000F" };

class SourceReplicationScenario : public ::testing::Test {
protected:
    void SetUp() override
    {
        t.WriteProgramFile("MacroFmt.txt", kSmallMacroFormat);
        ASSERT_TRUE(t.Start());
        Open("sources.confqtp", Section(kSources, kFileSources) + Section(kAttributes, kFileAttributes));
    }
    void Open(const std::string& name, const std::string& sections)
    {
        mainwindow::Open(t, name, ConfigText(sections));
    }
    void Trigger(int command) { mainwindow::Trigger(t, command); }
    std::string SaveAs(const std::string& name) { return mainwindow::SaveAs(t, name); }
    // Opens the command's dialog, lets edit work in it, then presses OK (or Cancel).
    void Run(int command, const std::function<void(QDialog&)>& edit, bool ok = true)
    {
        EXPECT_TRUE(mainwindow::RunDialog(t, command, edit, ok));
    }

    CTestApp t;
};

CZVListCtrl* Grid(QDialog& d)
{
    return static_cast<CRouterSourcesDlg&>(d).Grid();
}
QString Text(QDialog& d, const char* label)
{
    return dialogdriver::Child<QLabel>(d, label)->text();
}
void SelectRow(QDialog& d, int row)
{
    griddriver::ClickCell(Grid(d), row, CRouterSourcesDlg::kColNumber);
}

struct Replication {
    int row;
    QString rangeLong, rangeShort; // the editor's "Valid Replication Range"
    QString count; // typed into Count
    QString longNames, shortNames; // the Replicate dialog's New Sources
    bool assignLevels;
};

// Selects the row, checks the range shown and replicates as the case says.
void Replicate(QDialog& d, const Replication& r)
{
    SelectRow(d, r.row);
    EXPECT_EQ(Text(d, "rangeLong"), r.rangeLong) << r.row;
    EXPECT_EQ(Text(d, "rangeShort"), r.rangeShort) << r.row;
    QPushButton* button = dialogdriver::Button(d, "replicateButton");
    ASSERT_TRUE(button->isEnabled()) << r.row;
    bool ran = false;
    dialogdriver::OnNextModal([&](QWidget* widget) {
        auto* replicate = qobject_cast<CReplicateDlg*>(widget);
        ASSERT_TRUE(replicate);
        auto* count = dialogdriver::Child<QSpinBox>(*replicate, "count")->findChild<QLineEdit*>();
        count->selectAll();
        QTest::keyClicks(count, r.count);
        EXPECT_EQ(Text(*replicate, "longNames"), r.longNames) << r.row;
        EXPECT_EQ(Text(*replicate, "shortNames"), r.shortNames) << r.row;
        dialogdriver::Child<QCheckBox>(*replicate, "assignLevels")->setChecked(r.assignLevels);
        ran = true;
        dialogdriver::Ok(*replicate);
    });
    button->click();
    griddriver::Flush();
    EXPECT_TRUE(ran) << r.row;
}

} // namespace

// Each copy takes the range's next names in the width of the source's digits, its inputs one up
// per copy where Assign Levels is on and the column holds them, and a copy of the source's own
// attributes record (none when the source has none of its own). Names already in use are taken
// again. The saved lines follow the records in the order they were made.
TEST_F(SourceReplicationScenario, ReplicatedSourcesAndTheirAttributesAreSaved)
{
    Run(F::ID_SOURCE_TABLE, [](QDialog& d) {
        // One digit is left after a 7-character prefix, and 9 is already taken: no range.
        SelectRow(d, 2);
        EXPECT_FALSE(dialogdriver::Button(d, "replicateButton")->isEnabled());
        EXPECT_EQ(Text(d, "rangeLong"), QString());
        const Replication cases[] = {
            // CAM12 without levels, over no name yet.
            { 3, "CAM12 - CAM999", "C12 - C999", "1", "CAM12", "C12", false },
            // CAM9 to CAM10: the names grow a digit; CAM11 and CAM12 exist already.
            { 0, "CAM10 - CAM999", "C10 - C999", "3", "CAM10 - CAM12", "C10 - C12", true },
            // Eight characters: the digits keep their width; a count past the range stops at 99.
            { 1, "CAMERA10 - CAMERA99", "CA10 - CA99", "500", "CAMERA10 - CAMERA99", "CA10 - CA99", true },
        };
        for (const Replication& r : cases)
            Replicate(d, r);
        EXPECT_EQ(Grid(d)->GetItemCount(), 4 + 1 + 3 + 90);
    });
    const std::string saved = SaveAs("replicated.confqtp");
    Lines sources = kFileSources;
    sources.push_back(Src("CAM12", "C12", {}));
    sources.push_back(Src("CAM10", "C10", { 13, -1, 8 }));
    sources.push_back(Src("CAM11", "C11", { 14, -1, 9 }));
    sources.push_back(Src("CAM12", "C12", { 15, -1, 10 }));
    // L2 9999 has no room for a next input; L1 takes 9999 once.
    sources.push_back(Src("CAMERA10", "CA10", { 9999 }));
    for (int n = 11; n <= 99; ++n)
        sources.push_back(Src(ascii::Format("CAMERA%d", n).c_str(), ascii::Format("CA%d", n).c_str(), {}));
    EXPECT_EQ(WrittenSectionLines(saved, kSources), sources);
    Lines attributes = kFileAttributes;
    for (const char* name : { "CAM10   ", "CAM11   ", "CAM12   " })
        attributes.push_back(std::string(name) + ",AES ,MONO    ,-12,5  ,N  ,000F");
    EXPECT_EQ(WrittenSectionLines(saved, kAttributes), attributes);
}

namespace {

using dialogdriver::Choose;

// Opens the selected row's property sheet, lets edit work in it, then OK or Cancel.
void Properties(QDialog& d, int row, const std::function<void(CSrcPropSheet&)>& edit, bool ok)
{
    SelectRow(d, row);
    bool ran = false;
    dialogdriver::OnNextModal([&](QWidget* widget) {
        auto* sheet = qobject_cast<CSrcPropSheet*>(widget);
        ASSERT_TRUE(sheet);
        edit(*sheet);
        ran = true;
        ok ? sheet->accept() : sheet->reject();
    });
    dialogdriver::Button(d, "propertiesButton")->click();
    griddriver::Flush();
    EXPECT_TRUE(ran) << row;
    // The editor is the active window again once the sheet has gone, as for the user.
    d.activateWindow();
    Grid(d)->setFocus();
    griddriver::Flush();
}

template <class T> T* Find(QDialog& d, const char* name)
{
    T* widget = d.findChild<T*>(name);
    EXPECT_TRUE(widget) << name;
    return widget;
}

} // namespace

// Every page of a source's sheet changed and OK'd reaches the saved attribute, tally and machine
// lines; a second sheet cancelled leaves its source without a record; a renamed source opens its
// sheet on its new name with the record it had. The default attributes rewrite "DEFAULT" at the
// end of the section, and a new source's sheet opens on them.
TEST_F(SourceReplicationScenario, PropertySheetAndDefaultAttributesAreSaved)
{
    Run(F::ID_SOURCE_TABLE, [](QDialog& d) {
        Properties(
            d, 1,
            [](CSrcPropSheet& s) {
                EXPECT_EQ(s.windowTitle(), QStringLiteral("Properties for Source { CAMERA09 : CA09 }"));
                auto* level = Find<QSlider>(s, "audioLevel");
                EXPECT_EQ(level->value(), 42) << "the DEFAULT record's -6 dB";
                level->setValue(60);
                Find<QRadioButton>(s, "aes")->setChecked(true);
                Choose(s, "audioMode", QStringLiteral("DOLBY E"));
                Find<QCheckBox>(s, "keyer2")->setChecked(false);
                Find<QSlider>(s, "levelProcessing")->setValue(4);
                s.SetActivePage(1);
                Choose(s, "pgmRelay5", QStringLiteral("3"));
                Choose(s, "pgmType5", QStringLiteral("PULSE"));
                Choose(s, "pstType5", QStringLiteral("LATCH"));
                s.SetActivePage(2);
                Choose(s, "interfaceType", QStringLiteral("Relay"));
                Choose(s, "relay1", QStringLiteral("5"));
                Find<QSpinBox>(s, "prerollSeconds")->setValue(5);
                Find<QSpinBox>(s, "prerollFrames")->setValue(10);
            },
            true);
        EXPECT_EQ(Grid(d)->GetItemText(1, CRouterSourcesDlg::kColProperties), QStringLiteral("AMT"));
        Properties(
            d, 3,
            [](CSrcPropSheet& s) {
                Find<QCheckBox>(s, "keyer1")->setChecked(false);
                s.SetActivePage(1);
                Choose(s, "pgmRelay1", QStringLiteral("7"));
            },
            false);
        EXPECT_EQ(Grid(d)->GetItemText(3, CRouterSourcesDlg::kColProperties), QString());
        dialogdriver::Type(Grid(d), 0, CRouterSourcesDlg::kColName, QStringLiteral("VTR9"));
        Properties(
            d, 0,
            [](CSrcPropSheet& s) {
                EXPECT_EQ(s.windowTitle(), QStringLiteral("Properties for Source { VTR    9 : C9 }"));
                EXPECT_EQ(Find<QSlider>(s, "audioLevel")->value(), 36);
                EXPECT_TRUE(Find<QRadioButton>(s, "aes")->isChecked());
            },
            false);
    });
    std::string saved = SaveAs("properties.confqtp");
    EXPECT_EQ(WrittenSectionLines(saved, kSources)[0], Src("VTR    9", "C9", { 12, -1, 7 }));
    const Lines attributes = { kFileAttributes[0], "VTR    9,AES ,MONO    ,-12,5  ,N  ,000F",
        "CAMERA09,AES ,DOLBY E ,012,D  ,N  ,000F" };
    EXPECT_EQ(WrittenSectionLines(saved, kAttributes), attributes);
    EXPECT_EQ(WrittenSectionLines(saved, "[DEVICE_TALLY_DEFINITONS_START]"),
        Lines { "CAMERA09,3       ,PULSE   ,        ,LATCH   ,        " });
    std::string machine = "CAMERA09,CA09,VTR     ,RELAY   ,        ,        ,05:10   ,5       ";
    for (int slot = 2; slot <= 10; ++slot)
        machine += ",        ";
    EXPECT_EQ(WrittenSectionLines(saved, "[MACHINE_CONTROL_DEFINITIONS_START]"), Lines { machine });

    Run(F::ID_DEFAULT_SRC_ATTR, [](QDialog& d) { Find<QSlider>(d, "audioLevel")->setValue(51); });
    Run(F::ID_SOURCE_TABLE, [](QDialog& d) {
        dialogdriver::Button(d, "newButton")->click();
        griddriver::Flush();
        const int row = Grid(d)->GetItemCount() - 1;
        dialogdriver::Type(Grid(d), row, CRouterSourcesDlg::kColName, QStringLiteral("NEW1"));
        dialogdriver::Type(Grid(d), row, CRouterSourcesDlg::kColShortName, QStringLiteral("N1"));
        dialogdriver::Type(Grid(d), row, CRouterSourcesDlg::kColFirstLevel, QStringLiteral("5"));
        Properties(
            d, row,
            [](CSrcPropSheet& s) {
                EXPECT_EQ(s.windowTitle(), QStringLiteral("Properties for Source { NEW    1 : N  1 }"));
                EXPECT_EQ(Find<QSlider>(s, "audioLevel")->value(), 51) << "the new DEFAULT record's +3 dB";
            },
            false);
    });
    saved = SaveAs("defaults.confqtp");
    EXPECT_EQ(WrittenSectionLines(saved, kSources).back(), Src("NEW    1", "N  1", { 5 }));
    EXPECT_EQ(WrittenSectionLines(saved, kAttributes),
        (Lines { attributes[1], attributes[2], "DEFAULT ,EMB ,STEREO  ,003,F  ,N  ,00FF" }));
}

// Deleting a source takes its attributes, machine control, tallies and key-marry pairs (as fill
// or marry source) with it and frees their relays; its panel button stays, unassigned; a
// source macro keeps the name.
TEST_F(SourceReplicationScenario, DeletedSourceLeavesTheSectionsThatNamedIt)
{
    std::string machine = "CAM9    ,C9  ,VTR     ,RELAY   ,        ,        ,00:00   ,3       ";
    for (int slot = 2; slot <= 10; ++slot)
        machine += ",        ";
    const char* const macro = "CAM9    ,PGM ,ON  ,1   ,BOTH";
    Open("delete.confqtp",
        Section(kSources, { kFileSources[0], kFileSources[3] }) + Section(kAttributes, kFileAttributes)
            + Section("[PANEL_BUTTON_DEFINITIONS_START]", { "CAM9    ,C9  ,1 ,Y", "CAM11   ,C11 ,2 ,N" })
            + Section("[KEY_MARRY_SOURCE_DEFINITIONS_START]", { "CAM9    ,CAM11   ", "CAM11   ,CAM9    " })
            + Section("[MACHINE_CONTROL_DEFINITIONS_START]", { machine })
            + Section("[DEVICE_TALLY_DEFINITONS_START]",
                { "CAM9    ,5       ,LATCH   ,        ,        ,        " })
            + Section("[ROUTER_SOURCE_MACRO_START]", { macro }));
    ASSERT_TRUE(t.Doc().m_relays.IsRelayUsed(2));
    ASSERT_TRUE(t.Doc().m_relays.IsRelayUsed(4));
    Run(F::ID_SOURCE_TABLE, [](QDialog& d) {
        SelectRow(d, 0);
        dialogdriver::Button(d, "deleteButton")->click();
        griddriver::Flush();
        EXPECT_EQ(Grid(d)->GetItemCount(), 1);
    });
    const std::string saved = SaveAs("deleted.confqtp");
    EXPECT_EQ(WrittenSectionLines(saved, kSources), Lines { kFileSources[3] });
    EXPECT_EQ(WrittenSectionLines(saved, kAttributes), Lines { kFileAttributes[0] });
    EXPECT_EQ(WrittenSectionLines(saved, "[PANEL_BUTTON_DEFINITIONS_START]"),
        (Lines { "        ,C9  ,1 ,Y", "CAM11   ,C11 ,2 ,N" }));
    EXPECT_EQ(WrittenSectionLines(saved, "[KEY_MARRY_SOURCE_DEFINITIONS_START]"), Lines {});
    EXPECT_EQ(WrittenSectionLines(saved, "[MACHINE_CONTROL_DEFINITIONS_START]"), Lines {});
    EXPECT_EQ(WrittenSectionLines(saved, "[DEVICE_TALLY_DEFINITONS_START]"), Lines {});
    EXPECT_EQ(WrittenSectionLines(saved, "[ROUTER_SOURCE_MACRO_START]"), Lines { macro });
    EXPECT_FALSE(t.Doc().m_relays.IsRelayUsed(2));
    EXPECT_FALSE(t.Doc().m_relays.IsRelayUsed(4));
}
