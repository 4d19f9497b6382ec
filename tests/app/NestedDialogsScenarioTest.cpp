// Dialogs opened from inside other dialogs, through the main window: what each level's OK and
// Cancel carry to the level outside it and to the document. The source property sheet and
// Replicate from the Router Sources editor, the sheet from the tree form, Edit Outputs from a
// video-format page, the audio-only and audio monitor editors opening each other and the audio
// monitor modes, the audio-only properties, and Browse inside Select Yorb Export: the copy each
// level edits, what the outer one shows when the inner one has closed, the saved lines, the relay
// claims and the modified mark.
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSlider>
#include <QSpinBox>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "app/DorvanteApp.h"
#include "app/DorvanteDoc.h"
#include "app/MainFrame.h"
#include "config/RelayTable.h"
#include "config/RouterDataFile.h"
#include "editors/730PropSheet.h"
#include "editors/AudioMonitorSrcDlg.h"
#include "editors/AudioOnlySrcDlg.h"
#include "editors/QT730ppgYorb.h"
#include "editors/RouterSourcesDlg.h"
#include "editors/SrcPropSheet.h"
#include "editors/controls/InPlaceCombo.h"
#include "editors/controls/ZVListCtrl.h"
#include "support/core/ConfigText.h"
#include "support/core/Fixture.h"
#include "support/core/SmallMacroFormat.h"
#include "support/core/SourceLines.h"
#include "support/ui/DialogDriver.h"
#include "support/ui/GridChoice.h"
#include "support/ui/GridDriver.h"
#include "support/ui/MainWindowDriver.h"
#include "support/ui/TestApp.h"

namespace {

using F = CMainFrame;
using Lines = std::vector<std::string>;
using Step = std::function<void(QDialog&)>;

const char* const kSources = "[ROUTER_SOURCE_DEFINITIONS_START]";
const char* const kAttributes = "[ROUTER_SOURCE_ATTRIBUTES_START]";
const char* const kMachines = "[MACHINE_CONTROL_DEFINITIONS_START]";

// CAM1 holds relay 3 for its machine control; CAM2 has attributes of its own; CAM3 has nothing.
const Lines kFileSources = { Src("CAM1", "C1", { 1 }), Src("CAM2", "C2", { 2 }), Src("CAM3", "C3", { 3 }) };
const Lines kFileAttributes = { "CAM2    ,AES ,MONO    ,-12,5  ,N  ,000F" };
const Lines kFileMachines = { MachineLine("CAM1", "C1", "3") };

class NestedDialogsScenario : public ::testing::Test {
protected:
    void SetUp() override
    {
        t.WriteProgramFile("MacroFmt.txt", kSmallMacroFormat);
        ASSERT_TRUE(t.Start());
        mainwindow::Open(t, "nested.confqtp",
            ConfigText(Section(kSources, kFileSources) + Section(kAttributes, kFileAttributes)
                + Section(kMachines, kFileMachines)));
        ASSERT_TRUE(t.messages.Texts().empty());
        ASSERT_FALSE(t.Doc().IsModified());
    }
    std::string SaveAs(const std::string& name) { return mainwindow::SaveAs(t, name); }
    void Run(int command, const Step& step, bool ok)
    {
        EXPECT_TRUE(mainwindow::RunDialog(t, command, step, ok));
    }

    CTestApp t;
};

// Clicks a button of the outer dialog, lets step work in the dialog that opens from it and closes
// that one with OK or Cancel; the outer dialog is the active window again afterwards.
void Inner(QDialog& outer, QPushButton* open, const Step& step, bool ok)
{
    bool ran = false;
    dialogdriver::OnNextModal([&](QWidget* widget) {
        auto* inner = qobject_cast<QDialog*>(widget);
        ASSERT_TRUE(inner && inner != &outer);
        griddriver::Flush();
        step(*inner);
        ran = true;
        ok ? inner->accept() : inner->reject();
        griddriver::Flush();
    });
    ASSERT_TRUE(open && open->isVisible() && open->isEnabled());
    open->click();
    griddriver::Flush();
    EXPECT_TRUE(ran);
    outer.activateWindow();
    griddriver::Flush();
}
void Inner(QDialog& outer, const char* button, const Step& step, bool ok)
{
    SCOPED_TRACE(button);
    Inner(outer, dialogdriver::Button(outer, button), step, ok);
}

using dialogdriver::Choose;

// The entries a relay list offers as it opens.
QStringList Offered(QDialog& d, const char* combo)
{
    auto* box = d.findChild<QComboBox*>(combo);
    EXPECT_TRUE(box) << combo;
    if (!box)
        return {};
    return dialogdriver::DroppedEntries(box);
}

CZVListCtrl* SourcesGrid(QDialog& d)
{
    return static_cast<CRouterSourcesDlg&>(d).Grid();
}

void SelectSource(QDialog& d, int row)
{
    griddriver::ClickCell(SourcesGrid(d), row, CRouterSourcesDlg::kColNumber);
}

// The machine-control page of a source's sheet, in relay mode, with function 1 on the relay.
void MachineRelay(QDialog& sheet, const QString& relay)
{
    static_cast<CSrcPropSheet&>(sheet).SetActivePage(2);
    Choose(sheet, "interfaceType", QStringLiteral("Relay"));
    Choose(sheet, "relay1", relay);
}

} // namespace

// The sheet edits copies of the editor's copies: its OK hands them to the editor, which shows the
// source's letters at once and marks the document modified for the change, a mark that stays when
// the editor is cancelled; the relay claimed reaches the document only with the editor's OK.
TEST_F(NestedDialogsScenario, SourceSheetOkThenSourcesEditorOkOrCancel)
{
    const std::string before = SaveAs("before.confqtp");
    for (const bool outerOk : { false, true }) {
        SCOPED_TRACE(outerOk);
        Run(
            F::ID_SOURCE_TABLE,
            [](QDialog& d) {
                SelectSource(d, 2);
                Inner(
                    d, "propertiesButton", [](QDialog& s) { MachineRelay(s, QStringLiteral("5")); }, true);
                EXPECT_EQ(
                    SourcesGrid(d)->GetItemText(2, CRouterSourcesDlg::kColProperties), QStringLiteral("M"));
            },
            outerOk);
        EXPECT_TRUE(t.Doc().IsModified());
        EXPECT_EQ(t.Doc().m_relays.IsRelayUsed(4), outerOk) << "relay 5";
    }
    const std::string saved = SaveAs("after.confqtp");
    EXPECT_EQ(
        WrittenSectionLines(saved, kMachines), (Lines { kFileMachines[0], MachineLine("CAM3", "C3", "5") }));
    EXPECT_EQ(WrittenSectionLines(saved, kSources), WrittenSectionLines(before, kSources));
}

// A sheet cancelled leaves the editor's copies and the document as they were, relay claims
// included; the editor's OK then writes back what it had.
TEST_F(NestedDialogsScenario, SourceSheetCancelThenSourcesEditorOk)
{
    const std::string before = SaveAs("before.confqtp");
    Run(
        F::ID_SOURCE_TABLE,
        [](QDialog& d) {
            SelectSource(d, 1);
            Inner(
                d, "propertiesButton",
                [](QDialog& s) {
                    dialogdriver::Child<QSlider>(s, "audioLevel")->setValue(60);
                    MachineRelay(s, QStringLiteral("5"));
                },
                false);
            EXPECT_EQ(SourcesGrid(d)->GetItemText(1, CRouterSourcesDlg::kColProperties), QStringLiteral("A"));
        },
        true);
    EXPECT_FALSE(t.Doc().m_relays.IsRelayUsed(4));
    EXPECT_TRUE(t.Doc().IsModified()) << "the editor's OK";
    EXPECT_EQ(SaveAs("after.confqtp"), before);
}

// The sheet opened a second time shows what the first one handed back: the relay it claimed is
// the function's own and is offered to no other function; a relay freed by the first is offered
// again. Both sheets' claims reach the document with the editor's OK.
TEST_F(NestedDialogsScenario, SourceSheetOpenedTwiceShowsWhatTheFirstHandedBack)
{
    Run(
        F::ID_SOURCE_TABLE,
        [](QDialog& d) {
            SelectSource(d, 0);
            Inner(
                d, "propertiesButton",
                [](QDialog& s) {
                    static_cast<CSrcPropSheet&>(s).SetActivePage(2);
                    EXPECT_EQ(
                        dialogdriver::Child<QComboBox>(s, "relay1")->currentText(), QStringLiteral("3"));
                    Choose(s, "relay1", QStringLiteral("5"));
                },
                true);
            Inner(
                d, "propertiesButton",
                [](QDialog& s) {
                    static_cast<CSrcPropSheet&>(s).SetActivePage(2);
                    EXPECT_EQ(
                        dialogdriver::Child<QComboBox>(s, "relay1")->currentText(), QStringLiteral("5"));
                    const QStringList offered = Offered(s, "relay2");
                    EXPECT_FALSE(offered.contains(QStringLiteral("5")));
                    EXPECT_TRUE(offered.contains(QStringLiteral("3"))) << "freed by the first sheet";
                    Choose(s, "relay2", QStringLiteral("3"));
                },
                true);
            // Another source's sheet sees both claims.
            SelectSource(d, 2);
            Inner(
                d, "propertiesButton",
                [](QDialog& s) {
                    MachineRelay(s, QStringLiteral(""));
                    const QStringList offered = Offered(s, "relay1");
                    EXPECT_FALSE(offered.contains(QStringLiteral("3")));
                    EXPECT_FALSE(offered.contains(QStringLiteral("5")));
                },
                false);
        },
        true);
    EXPECT_TRUE(t.Doc().m_relays.IsRelayUsed(2));
    EXPECT_TRUE(t.Doc().m_relays.IsRelayUsed(4));
    std::string machine = ascii::Format(
        "%-8s,%-4s,VTR     ,RELAY   ,        ,        ,00:00   ,%-8s,%-8s", "CAM1", "C1", "5", "3");
    for (int slot = 3; slot <= 10; ++slot)
        machine += ",        ";
    EXPECT_EQ(WrittenSectionLines(SaveAs("twice.confqtp"), kMachines), Lines { machine });
}

// What the sheet handed back, the editor changes again: a rename carries the new record to the new
// name, a delete takes it and frees its relay for the next sheet, and the editor's OK saves that.
TEST_F(NestedDialogsScenario, SourceSheetResultChangedAgainByTheSourcesEditor)
{
    Run(
        F::ID_SOURCE_TABLE,
        [](QDialog& d) {
            SelectSource(d, 2);
            Inner(
                d, "propertiesButton", [](QDialog& s) { MachineRelay(s, QStringLiteral("5")); }, true);
            dialogdriver::Type(SourcesGrid(d), 2, CRouterSourcesDlg::kColName, QStringLiteral("VTR3"));
            dialogdriver::Type(SourcesGrid(d), 2, CRouterSourcesDlg::kColShortName, QStringLiteral("V3"));
            SelectSource(d, 0);
            dialogdriver::Button(d, "deleteButton")->click();
            griddriver::Flush();
            ASSERT_EQ(SourcesGrid(d)->GetItemCount(), 2);
            SelectSource(d, 0);
            Inner(
                d, "propertiesButton",
                [](QDialog& s) {
                    EXPECT_EQ(s.windowTitle(), QStringLiteral("Properties for Source { CAM2 : C2 }"));
                    MachineRelay(s, QStringLiteral(""));
                    const QStringList offered = Offered(s, "relay1");
                    EXPECT_TRUE(offered.contains(QStringLiteral("3"))) << "freed by the delete";
                    EXPECT_FALSE(offered.contains(QStringLiteral("5")));
                },
                false);
        },
        true);
    EXPECT_FALSE(t.Doc().m_relays.IsRelayUsed(2));
    EXPECT_TRUE(t.Doc().m_relays.IsRelayUsed(4));
    const std::string saved = SaveAs("again.confqtp");
    EXPECT_EQ(WrittenSectionLines(saved, kMachines), Lines { MachineLine("VTR    3", "V  3", "5") });
    EXPECT_EQ(
        WrittenSectionLines(saved, kSources), (Lines { kFileSources[1], Src("VTR    3", "V  3", { 3 }) }));
}

// A sheet closed with OK without a change, after the editor deleted a source, changes nothing, so
// the document stays unmodified when the editor is then cancelled.
TEST_F(NestedDialogsScenario, UnchangedSourceSheetAfterADeleteLeavesTheDocumentUnmodified)
{
    Run(
        F::ID_SOURCE_TABLE,
        [](QDialog& d) {
            SelectSource(d, 1);
            dialogdriver::Button(d, "deleteButton")->click();
            griddriver::Flush();
            SelectSource(d, 1);
            Inner(
                d, "propertiesButton", [](QDialog&) {}, true);
        },
        false);
    EXPECT_FALSE(t.Doc().IsModified());
}

namespace {

const char* const kAudioOnly = "[AUDIO_ONLY_SOURCE_DEFINITIONS_START]";
const char* const kMonitors = "[AUDIO_MONITOR_SOURCE_DEFINITIONS_START]";
const char* const kModes = "[AUDIO_MONITOR_MODE_DEFINITIONS_START]";
const char* const kTallies = "[DEVICE_TALLY_DEFINITONS_START]";

// An audio-only or audio monitor line: name, input group, L1 and L2, the other levels unset.
std::string AudioLine(const char* name, const char* group, const char* l1, const char* l2 = "")
{
    std::string line = ascii::Format("%-8s,%-4s,%-4s,%-4s", name, group, l1, l2);
    for (int level = 3; level <= 16; ++level)
        line += ",    ";
    return line;
}

// MIC 1 listens to PGM level 5; the fourth monitor source to PST level 4.
const Lines kFileAudioOnly = { AudioLine("MIC    1", "PGM", "5"), AudioLine("MIC    2", "PST", "6") };
const Lines kFileMonitors = { AudioLine("PGM", "PGM", "0", "1"), AudioLine("PST", "PST", "2", "3"),
    AudioLine("PVW", "PVW", "8", "9"), AudioLine("MON4", "PST", "4") };
const char* const kMonitorClash = "PGM: level 5 is also used by an Audio Monitor Source.";
const char* const kAudioOnlyClash = "PGM: level 5 is also used by an Audio Only Source.";

class NestedAudioScenario : public NestedDialogsScenario {
protected:
    void SetUp() override
    {
        NestedDialogsScenario::SetUp();
        mainwindow::Open(t, "audio.confqtp",
            ConfigText(Section(kAudioOnly, kFileAudioOnly) + Section(kMonitors, kFileMonitors)));
        ASSERT_TRUE(t.messages.Texts().empty());
        before = SaveAs("before.confqtp");
    }

    std::string before;
};

CZVListCtrl* AudioGrid(QDialog& d)
{
    return d.findChild<CZVListCtrl*>();
}

// The fourth monitor source moved onto PGM level 5, where MIC 1 listens.
void MoveMonitorOntoMic1(QDialog& monitor)
{
    ASSERT_TRUE(qobject_cast<CAudioMonitorSrcDlg*>(&monitor));
    EXPECT_FALSE(dialogdriver::Button(monitor, "audioOnlyButton")->isVisible());
    ASSERT_TRUE(
        gridchoice::Choose(AudioGrid(monitor), 3, CAudioMonitorSrcDlg::kColGroup, QStringLiteral("PGM")));
    dialogdriver::Type(AudioGrid(monitor), 3, CAudioMonitorSrcDlg::kColFirstLevel, QStringLiteral("5"));
}

} // namespace

// The audio monitor sources opened from the audio-only sources write the application's table on
// their own OK: the audio-only editor's next verification finds the clash, and the change stays
// with the document when the audio-only editor is cancelled; a monitor editor cancelled leaves no
// clash. Opened a second time, the monitor editor shows what its first OK stored.
TEST_F(NestedAudioScenario, MonitorSourcesFromTheAudioOnlyEditor)
{
    struct Case {
        bool innerOk, outerOk;
    };
    const Lines moved
        = { kFileMonitors[0], kFileMonitors[1], kFileMonitors[2], AudioLine("MON4", "PGM", "5") };
    for (const Case c : { Case { true, false }, Case { false, true }, Case { true, true } }) {
        SCOPED_TRACE(testing::Message() << c.innerOk << c.outerOk);
        mainwindow::Open(t, "audio.confqtp",
            ConfigText(Section(kAudioOnly, kFileAudioOnly) + Section(kMonitors, kFileMonitors)));
        t.Doc().SetModifiedFlag(false); // File Open keeps the mark of the case before
        Run(
            F::ID_AUDIO_ONLY_SOURCES,
            [&c, &moved](QDialog& d) {
                Inner(d, "audioMonitorButton", MoveMonitorOntoMic1, c.innerOk);
                EXPECT_EQ(dialogdriver::Verified(d).contains(QString::fromLatin1(kMonitorClash)), c.innerOk);
                Inner(
                    d, "audioMonitorButton",
                    [&c, &moved](QDialog& monitor) {
                        EXPECT_EQ(AudioGrid(monitor)->GetItemText(3, CAudioMonitorSrcDlg::kColGroup),
                            c.innerOk ? QStringLiteral("PGM") : QStringLiteral("PST"));
                        EXPECT_EQ(
                            dialogdriver::Verified(monitor).contains(QString::fromLatin1(kAudioOnlyClash)),
                            c.innerOk);
                    },
                    false);
            },
            c.outerOk);
        EXPECT_EQ(t.Doc().IsModified(), c.innerOk || c.outerOk);
        const std::string saved = SaveAs("after.confqtp");
        EXPECT_EQ(WrittenSectionLines(saved, kMonitors), c.innerOk ? moved : kFileMonitors);
        EXPECT_EQ(WrittenSectionLines(saved, kAudioOnly), kFileAudioOnly);
    }
}

// The audio-only sources opened from the monitor sources, with their properties opened from them:
// the properties' OK reaches the audio-only editor's copies, its OK the document (relay claim
// included), and the monitor editor's Cancel undoes none of it; the monitor editor's next
// verification sees the new audio-only levels.
TEST_F(NestedAudioScenario, AudioOnlyWithPropertiesFromTheMonitorEditor)
{
    Run(
        F::ID_AUDIO_MONITOR_SOURCES,
        [this](QDialog& d) {
            EXPECT_FALSE(dialogdriver::Verified(d).contains(
                QString::fromLatin1("PST: level 4 is also used by an Audio Only Source.")));
            Inner(
                d, "audioOnlyButton",
                [this](QDialog& audioOnly) {
                    ASSERT_TRUE(qobject_cast<CAudioOnlySrcDlg*>(&audioOnly));
                    EXPECT_FALSE(dialogdriver::Button(audioOnly, "audioMonitorButton")->isVisible());
                    dialogdriver::Type(
                        AudioGrid(audioOnly), 1, CAudioOnlySrcDlg::kColFirstLevel, QStringLiteral("4"));
                    griddriver::ClickCell(AudioGrid(audioOnly), 1, 0);
                    Inner(
                        audioOnly, "propertiesButton",
                        [](QDialog& p) { Choose(p, "pgmRelay", QStringLiteral("7")); }, true);
                    EXPECT_EQ(AudioGrid(audioOnly)->GetItemText(1, CAudioOnlySrcDlg::kColProperties),
                        QStringLiteral("T"));
                    EXPECT_FALSE(t.Doc().m_relays.IsRelayUsed(6)) << "before the audio-only editor's OK";
                },
                true);
            EXPECT_TRUE(dialogdriver::Verified(d).contains(
                QString::fromLatin1("PST: level 4 is also used by an Audio Only Source.")));
        },
        false);
    EXPECT_TRUE(t.Doc().IsModified());
    EXPECT_TRUE(t.Doc().m_relays.IsRelayUsed(6)) << "relay 7";
    const std::string saved = SaveAs("after.confqtp");
    EXPECT_EQ(WrittenSectionLines(saved, kAudioOnly),
        (Lines { kFileAudioOnly[0], AudioLine("MIC    2", "PST", "4") }));
    EXPECT_EQ(WrittenSectionLines(saved, kTallies),
        Lines { "MIC    2,7       ,        ,        ,        ,        " });
    EXPECT_EQ(WrittenSectionLines(saved, kMonitors), kFileMonitors);
}

// The monitor modes opened from the monitor sources edit the application's table directly: their
// OK stays when the monitor editor is cancelled, their Cancel leaves the table as it was.
TEST_F(NestedAudioScenario, MonitorModesFromTheMonitorEditor)
{
    std::string mono = WrittenSectionLines(before, kModes).at(0);
    for (const bool innerOk : { false, true }) {
        SCOPED_TRACE(innerOk);
        Run(
            F::ID_AUDIO_MONITOR_SOURCES,
            [innerOk](QDialog& d) {
                Inner(
                    d, "audioMonitorModeButton",
                    [](QDialog& modes) {
                        dialogdriver::Type(modes.findChild<CZVListCtrl*>(), 0, 2, QStringLiteral("7"));
                    },
                    innerOk);
            },
            false);
        EXPECT_EQ(t.Doc().IsModified(), innerOk);
    }
    mono.replace(14, 4, "7   ");
    const std::string saved = SaveAs("after.confqtp");
    EXPECT_EQ(WrittenSectionLines(saved, kModes).at(0), mono);
    EXPECT_EQ(WrittenSectionLines(saved, kMonitors), kFileMonitors);
}

namespace {

const char* const kFirstFormat = "[QT730_VIDEO_FORMAT_HD1080I]";

// The first format's {OUTPUTS} line of the record, from a written file.
std::string FormatOutput(const std::string& file, const std::string& name)
{
    const size_t outputs = file.find("{OUTPUTS}", file.find(kFirstFormat));
    const size_t at = outputs == std::string::npos ? outputs : file.find("\r\n" + name, outputs);
    if (at == std::string::npos)
        return {};
    return file.substr(at + 2, file.find("\r\n", at + 2) - at - 2);
}

} // namespace

// Edit Outputs works on the page's copy of its outputs, in the output editor of the form that
// the router database decides, the tree form on the page's mapping as edited: its OK shows in
// the editor opened again and reaches the configuration only with the sheet's OK; the sheet's
// Cancel leaves the file and the modified mark as they were.
TEST_F(NestedDialogsScenario, EditOutputsThenVideoFormatOkOrCancel)
{
    struct Form {
        bool routerDatabase;
        const char* grid; // of the output editor
        QString typed; // into the Program row's first level
        const char* saved; // as the PROGRAM line's L1
    };
    struct Case {
        bool innerOk, outerOk;
    };
    for (const Form& form : { Form { false, "primaryGrid", QStringLiteral("42"), "42  " },
             Form { true, "outputGrid", QStringLiteral("PGM OUT"), "10  " } }) {
        SCOPED_TRACE(form.grid);
        if (form.routerDatabase) {
            ASSERT_TRUE(t.app->LoadRouterConfig(
                t.WriteProgramFile("outputs.txt", FixtureBytes("routerdata/outputs_export.txt")), ""));
        }
        const std::string before = SaveAs("before.confqtp");
        const std::string program = FormatOutput(before, "PROGRAM");
        ASSERT_FALSE(program.empty());
        std::string edited = program;
        edited.replace(14, 4, form.saved);
        for (const Case c : { Case { true, false }, Case { false, true }, Case { true, true } }) {
            SCOPED_TRACE(testing::Message() << c.innerOk << c.outerOk);
            t.Doc().SetModifiedFlag(false);
            Run(
                F::ID_VIDEO_FORMAT,
                [&c, &form](QDialog& d) {
                    CQT730ppgYorb* page = static_cast<C730PropSheet&>(d).FormatPage(0);
                    auto* enable = page->findChild<QCheckBox*>("enableCheck");
                    if (!enable->isChecked())
                        enable->click(); // a new format is disabled
                    if (form.routerDatabase) {
                        ASSERT_TRUE(gridchoice::Choose(page->MappingGrid(), 0, 1, QStringLiteral("VIDEO")));
                    }
                    QPushButton* editOutputs = page->findChild<QPushButton*>("editOutputsButton");
                    const QString shown = page->OutputsGrid()->GetItemText(0, 1);
                    Inner(
                        d, editOutputs,
                        [&form](QDialog& outputs) {
                            dialogdriver::Type(outputs.findChild<CZVListCtrl*>(form.grid), 0, 1, form.typed);
                        },
                        c.innerOk);
                    if (!form.routerDatabase) {
                        EXPECT_EQ(page->OutputsGrid()->GetItemText(0, 1), c.innerOk ? form.typed : shown);
                    }
                    Inner(
                        d, editOutputs,
                        [&c, &form](QDialog& outputs) {
                            EXPECT_EQ(dialogdriver::Child<CZVListCtrl>(outputs, form.grid)->GetItemText(0, 1),
                                c.innerOk ? form.typed : QString());
                        },
                        false);
                },
                c.outerOk);
            EXPECT_EQ(t.Doc().IsModified(), c.outerOk);
            EXPECT_EQ(
                FormatOutput(SaveAs("after.confqtp"), "PROGRAM"), c.innerOk && c.outerOk ? edited : program);
        }
    }
}

namespace {

// Replicates the selected source in the Replicate dialog with the count, levels assigned.
void Replicate(QDialog& d, int row, const char* count, bool ok)
{
    SelectSource(d, row);
    Inner(
        d, "replicateButton",
        [count](QDialog& r) {
            auto* edit = dialogdriver::Child<QSpinBox>(r, "count")->findChild<QLineEdit*>();
            edit->selectAll();
            QTest::keyClicks(edit, QString::fromLatin1(count));
        },
        ok);
}

} // namespace

// Replicate adds to the editor's copies only: its copies vanish with the editor's Cancel and are
// saved with its OK; a Replicate cancelled adds nothing. Opened again on the same source, the
// range starts at a name the first run took, so Replicate is refused; from the last copy it
// goes on, and the copies take the editor's later edits.
TEST_F(NestedDialogsScenario, ReplicateThenSourcesEditorOkOrCancel)
{
    const std::string before = SaveAs("before.confqtp");
    Run(
        F::ID_SOURCE_TABLE, [](QDialog& d) { Replicate(d, 2, "2", true); }, false);
    EXPECT_FALSE(t.Doc().IsModified());
    EXPECT_EQ(SaveAs("cancelled.confqtp"), before);

    Run(
        F::ID_SOURCE_TABLE,
        [](QDialog& d) {
            Replicate(d, 2, "3", false);
            ASSERT_EQ(SourcesGrid(d)->GetItemCount(), 3);
            Replicate(d, 2, "2", true);
            ASSERT_EQ(SourcesGrid(d)->GetItemCount(), 5);
            SelectSource(d, 2);
            EXPECT_FALSE(dialogdriver::Button(d, "replicateButton")->isEnabled()) << "CAM4 exists";
            Replicate(d, 4, "1", true);
            dialogdriver::Type(SourcesGrid(d), 3, CRouterSourcesDlg::kColFirstLevel, QStringLiteral("40"));
        },
        true);
    EXPECT_TRUE(t.Doc().IsModified());
    Lines sources = kFileSources;
    sources.push_back(Src("CAM4", "C4", { 40 }));
    sources.push_back(Src("CAM5", "C5", { 5 }));
    sources.push_back(Src("CAM6", "C6", { 6 }));
    EXPECT_EQ(WrittenSectionLines(SaveAs("replicated.confqtp"), kSources), sources);
}

// The sheet opened from the tree form hands its copies to the editor without marking the
// document: after the editor's Cancel the document is unmodified and the file as it was; after
// its OK the sheet's record is saved.
TEST_F(NestedDialogsScenario, SourceSheetFromTheTreeFormThenEditorOkOrCancel)
{
    ASSERT_TRUE(t.LoadSourcesTreeDatabase());
    const std::string before = SaveAs("before.confqtp");
    for (const bool outerOk : { false, true }) {
        SCOPED_TRACE(outerOk);
        bool ran = false;
        dialogdriver::OnNextModal([&](QWidget* widget) {
            auto& d = *static_cast<QDialog*>(widget);
            auto* grid = d.findChild<CZVListCtrl*>();
            griddriver::Flush();
            griddriver::ClickCell(grid, 2, 0);
            Inner(
                d, "propertiesButton", [](QDialog& s) { MachineRelay(s, QStringLiteral("5")); }, true);
            EXPECT_EQ(grid->GetItemText(2, CRouterSourcesDlg::kColProperties), QStringLiteral("M"));
            EXPECT_FALSE(t.Doc().IsModified());
            ran = true;
            outerOk ? dialogdriver::Ok(d) : dialogdriver::Cancel(d);
        });
        t.app->GetMainFrame()->OpenRouterSourcesTree();
        griddriver::Flush();
        EXPECT_TRUE(ran);
        EXPECT_EQ(t.Doc().IsModified(), outerOk);
        EXPECT_EQ(t.Doc().m_relays.IsRelayUsed(4), outerOk);
        const std::string saved = SaveAs("after.confqtp");
        if (!outerOk)
            EXPECT_EQ(saved, before);
        else
            EXPECT_EQ(WrittenSectionLines(saved, kMachines),
                (Lines { kFileMachines[0], MachineLine("CAM3", "C3", "5") }));
    }
}

// Browse inside Select Yorb Export changes the dialog's path only: a Browse cancelled keeps what
// the one before picked, a path typed after it is where the next Browse starts, and only the
// dialog's OK makes it the router configuration path and imports it; its Cancel keeps the old
// path and imports nothing.
TEST_F(NestedDialogsScenario, BrowseInsideSelectYorbExportThenOkOrCancel)
{
    const std::string first = t.WriteProgramFile("first.txt", CTestApp::RouterDatabase(1));
    const std::string second = t.WriteProgramFile("second.txt", CTestApp::RouterDatabase(2));
    const std::string old = t.app->GetRouterConfigPath();
    for (const bool ok : { false, true }) {
        SCOPED_TRACE(ok);
        t.Doc().SetModifiedFlag(false);
        t.files.m_requests.clear();
        Run(
            F::ID_SELECT_ROUTER_CONFIG,
            [&](QDialog& d) {
                auto* path = d.findChild<QLineEdit*>("pathEdit");
                QPushButton* browse = dialogdriver::Button(d, "browseButton");
                t.files.Answer(first);
                browse->click();
                EXPECT_EQ(path->text().toStdString(), first);
                t.files.Answer("");
                browse->click();
                EXPECT_EQ(path->text().toStdString(), first);
                path->setText(QString::fromStdString(second));
                t.files.Answer(second);
                browse->click();
                ASSERT_EQ(t.files.m_requests.size(), 3u);
                EXPECT_EQ(t.files.m_requests[1].initialPath, first);
                EXPECT_EQ(t.files.m_requests[2].initialPath, second);
                EXPECT_EQ(path->text().toStdString(), second);
            },
            ok);
        EXPECT_EQ(t.app->GetRouterConfigPath(), ok ? second : old);
        EXPECT_EQ(t.app->GetRouterData() != nullptr, ok);
    }
    ASSERT_NE(t.app->GetRouterData(), nullptr);
    EXPECT_EQ(t.app->GetRouterData()->GetRevision(), 2);
}

namespace {

// The selected line of the message list and the cells it colours.
struct Selected {
    QString message;
    std::vector<std::pair<int, int>> cells;
};

Selected SelectedMessage(QDialog& d)
{
    Selected selected;
    auto* list = d.findChild<QListWidget*>("messageList");
    if (list && list->currentItem() && list->currentItem()->isSelected())
        selected.message = list->currentItem()->text();
    CZVListCtrl* grid = AudioGrid(d);
    for (int i = 0; i < grid->GetColorItemCount(); ++i) {
        int row = -1, column = -1;
        if (grid->GetColorItem(i, row, column))
            selected.cells.emplace_back(row, column);
    }
    return selected;
}

void SelectLine(QDialog& d, const QString& text)
{
    auto* list = d.findChild<QListWidget*>("messageList");
    const QList<QListWidgetItem*> found = list->findItems(text, Qt::MatchExactly);
    ASSERT_FALSE(found.isEmpty()) << text.toStdString();
    list->setCurrentItem(found.first());
    griddriver::Flush();
}

} // namespace

// A clash selected in one editor is the clash the other one shows selected when it opens from it,
// with the cells on its own side coloured; the editor opened from the other has no button back,
// and its key does not open one either.
TEST_F(NestedAudioScenario, SelectedClashCarriesIntoTheOtherEditor)
{
    mainwindow::Open(t, "clash.confqtp",
        ConfigText(Section(kMonitors,
            { kFileMonitors[0], kFileMonitors[1], kFileMonitors[2], AudioLine("MON4", "PGM", "5") })));
    const std::pair<int, int> mic1 { 0, CAudioOnlySrcDlg::kColFirstLevel };
    const std::pair<int, int> mon4 { 3, CAudioMonitorSrcDlg::kColFirstLevel };
    Run(
        F::ID_AUDIO_ONLY_SOURCES,
        [&](QDialog& d) {
            ASSERT_TRUE(dialogdriver::Verified(d).contains(QString::fromLatin1(kMonitorClash)));
            SelectLine(d, QString::fromLatin1(kMonitorClash));
            EXPECT_EQ(SelectedMessage(d).cells, (std::vector { mic1 }));
            Inner(
                d, "audioMonitorButton",
                [&](QDialog& monitor) {
                    const Selected shown = SelectedMessage(monitor);
                    EXPECT_EQ(shown.message, QString::fromLatin1(kAudioOnlyClash));
                    EXPECT_EQ(shown.cells, (std::vector { mon4 }));
                    QWidget* opened = nullptr;
                    dialogdriver::WhileModal([&] { QTest::keyClick(&monitor, Qt::Key_O, Qt::AltModifier); },
                        [&](QDialog* w) { opened = w; });
                    EXPECT_EQ(opened, nullptr) << "the hidden Audio Only button";
                },
                false);
        },
        false);
    Run(
        F::ID_AUDIO_MONITOR_SOURCES,
        [&](QDialog& d) {
            ASSERT_TRUE(dialogdriver::Verified(d).contains(QString::fromLatin1(kAudioOnlyClash)));
            SelectLine(d, QString::fromLatin1(kAudioOnlyClash));
            Inner(
                d, "audioOnlyButton",
                [&](QDialog& audioOnly) {
                    const Selected shown = SelectedMessage(audioOnly);
                    EXPECT_EQ(shown.message, QString::fromLatin1(kMonitorClash));
                    EXPECT_EQ(shown.cells, (std::vector { mic1 }));
                },
                false);
        },
        false);
}

// The take relay list opened while a relay cell's list is still open takes the cell's choice
// first, so the two never hold the same relay; both claims reach the document with OK and
// neither with Cancel.
TEST_F(NestedDialogsScenario, TakeRelayListOpenedOverAnOpenRelayCell)
{
    for (const bool ok : { false, true }) {
        SCOPED_TRACE(ok);
        Run(
            F::ID_MISC_RELAYS,
            [](QDialog& d) {
                auto* grid = d.findChild<CZVListCtrl*>();
                dialogdriver::Child<QCheckBox>(d, "enableTakeRelay")->click();
                griddriver::ClickCell(grid, 0, 2);
                CInPlaceCombo* cell = grid->InPlaceCombo();
                ASSERT_TRUE(cell && cell->isVisible());
                // Moved onto 4 with the arrow keys, not taken with Return.
                for (int i = 0; i < cell->count() && cell->currentText() != QStringLiteral("4"); ++i)
                    QTest::keyClick(cell, Qt::Key_Down);
                ASSERT_EQ(cell->currentText(), QStringLiteral("4"));
                EXPECT_FALSE(Offered(d, "takeRelay").contains(QStringLiteral("4")));
                EXPECT_EQ(grid->GetItemText(0, 2), QStringLiteral("4"));
                Choose(d, "takeRelay", QStringLiteral("5"));
                const QStringList offered = gridchoice::Choices(grid, 1, 2);
                EXPECT_FALSE(offered.contains(QStringLiteral("4")));
                EXPECT_FALSE(offered.contains(QStringLiteral("5")));
            },
            ok);
        EXPECT_EQ(t.Doc().m_relays.IsRelayUsed(3), ok) << "relay 4";
        EXPECT_EQ(t.Doc().m_relays.IsRelayUsed(4), ok) << "relay 5";
    }
}

// The audio-only properties edit copies of the editor's copies: opened again they show the relay
// the first OK claimed and offer it to no other list; a rename in the editor afterwards carries
// the tally to the new name; the editor's Cancel drops it all, its OK saves it.
TEST_F(NestedAudioScenario, AudioOnlyPropertiesThenAudioOnlyEditorOkOrCancel)
{
    for (const bool ok : { false, true }) {
        SCOPED_TRACE(ok);
        Run(
            F::ID_AUDIO_ONLY_SOURCES,
            [](QDialog& d) {
                griddriver::ClickCell(AudioGrid(d), 0, 0);
                Inner(
                    d, "propertiesButton", [](QDialog& p) { Choose(p, "pgmRelay", QStringLiteral("7")); },
                    true);
                Inner(
                    d, "propertiesButton",
                    [](QDialog& p) {
                        EXPECT_EQ(dialogdriver::Child<QComboBox>(p, "pgmRelay")->currentText(),
                            QStringLiteral("7"));
                        EXPECT_FALSE(Offered(p, "pstRelay").contains(QStringLiteral("7")));
                        EXPECT_FALSE(Offered(p, "playRelay").contains(QStringLiteral("7")));
                        Choose(p, "pstRelay", QStringLiteral("8"));
                    },
                    false);
                dialogdriver::Type(AudioGrid(d), 0, CAudioOnlySrcDlg::kColName, QStringLiteral("VOX1"));
                EXPECT_EQ(
                    AudioGrid(d)->GetItemText(0, CAudioOnlySrcDlg::kColProperties), QStringLiteral("T"));
            },
            ok);
        EXPECT_EQ(t.Doc().IsModified(), ok);
        EXPECT_EQ(t.Doc().m_relays.IsRelayUsed(6), ok) << "relay 7";
        EXPECT_FALSE(t.Doc().m_relays.IsRelayUsed(7)) << "relay 8, cancelled";
        const std::string saved = SaveAs("after.confqtp");
        EXPECT_EQ(WrittenSectionLines(saved, kTallies),
            ok ? (Lines { "VOX    1,7       ,        ,        ,        ,        " }) : Lines {});
        EXPECT_EQ(WrittenSectionLines(saved, kAudioOnly),
            ok ? (Lines { AudioLine("VOX    1", "PGM", "5"), kFileAudioOnly[1] }) : kFileAudioOnly);
    }
}

// A new source's sheet opened before the source has a name stores nothing for it, so the relays
// its lists claimed are given back with its OK: the next sheet offers them, and after the
// editor's OK they are free in the document, no record holding them.
TEST_F(NestedDialogsScenario, SheetOfANewSourceBeforeItsNameKeepsNoClaim)
{
    const std::string before = SaveAs("before.confqtp");
    Run(
        F::ID_SOURCE_TABLE,
        [](QDialog& d) {
            dialogdriver::Button(d, "newButton")->click();
            griddriver::Flush();
            SelectSource(d, 3);
            Inner(
                d, "propertiesButton",
                [](QDialog& s) {
                    dialogdriver::Child<QSlider>(s, "audioLevel")->setValue(60);
                    static_cast<CSrcPropSheet&>(s).SetActivePage(1);
                    Choose(s, "pgmRelay1", QStringLiteral("6"));
                    MachineRelay(s, QStringLiteral("5"));
                },
                true);
            EXPECT_EQ(SourcesGrid(d)->GetItemText(3, CRouterSourcesDlg::kColProperties), QString());
            dialogdriver::Type(SourcesGrid(d), 3, CRouterSourcesDlg::kColName, QStringLiteral("NEW1"));
            SelectSource(d, 2);
            Inner(
                d, "propertiesButton",
                [](QDialog& s) {
                    static_cast<CSrcPropSheet&>(s).SetActivePage(1);
                    EXPECT_TRUE(Offered(s, "pgmRelay1").contains(QStringLiteral("6")));
                    MachineRelay(s, QStringLiteral(""));
                    EXPECT_TRUE(Offered(s, "relay1").contains(QStringLiteral("5")));
                },
                false);
        },
        true);
    EXPECT_FALSE(t.Doc().m_relays.IsRelayUsed(4)) << "relay 5";
    EXPECT_FALSE(t.Doc().m_relays.IsRelayUsed(5)) << "relay 6";
    const std::string saved = SaveAs("new.confqtp");
    for (const char* header : { kAttributes, kMachines, kTallies })
        EXPECT_EQ(WrittenSectionLines(saved, header), WrittenSectionLines(before, header)) << header;
}

// In the audio-only properties, a source without a name chosen stores nothing, so the relays
// chosen for it are given back when another source is chosen: offered again there, and free in
// the document after both OKs.
TEST_F(NestedAudioScenario, AudioOnlyPropertiesOfAnEmptyRowKeepNoClaim)
{
    mainwindow::Open(t, "unnamed.confqtp",
        ConfigText(Section(kAudioOnly, { kFileAudioOnly[0], AudioLine("", "PST", "7") })));
    ASSERT_TRUE(t.messages.Texts().empty());
    Run(
        F::ID_AUDIO_ONLY_SOURCES,
        [](QDialog& d) {
            griddriver::ClickCell(AudioGrid(d), 0, 0);
            Inner(
                d, "propertiesButton",
                [](QDialog& p) {
                    Choose(p, "source", QStringLiteral(""));
                    Choose(p, "pgmRelay", QStringLiteral("9"));
                    Choose(p, "playRelay", QStringLiteral("10"));
                    Choose(p, "source", QStringLiteral("MIC    1"));
                    EXPECT_TRUE(Offered(p, "pgmRelay").contains(QStringLiteral("9")));
                    EXPECT_TRUE(Offered(p, "playRelay").contains(QStringLiteral("10")));
                    Choose(p, "source", QStringLiteral(""));
                    Choose(p, "pstRelay", QStringLiteral("11"));
                },
                true);
        },
        true);
    for (int relay : { 9, 10, 11 })
        EXPECT_FALSE(t.Doc().m_relays.IsRelayUsed(relay - 1)) << relay;
    const std::string saved = SaveAs("after.confqtp");
    EXPECT_EQ(WrittenSectionLines(saved, kTallies), WrittenSectionLines(before, kTallies));
    EXPECT_EQ(WrittenSectionLines(saved, kMachines), WrittenSectionLines(before, kMachines));
}

// Replicate after the sheet copies the attributes the sheet has just handed back, into the
// editor's copies only: its Cancel drops both, its OK saves the source's record and the copies'.
TEST_F(NestedDialogsScenario, ReplicateCopiesWhatTheSheetHandedBack)
{
    const std::string before = SaveAs("before.confqtp");
    for (const bool ok : { false, true }) {
        SCOPED_TRACE(ok);
        Run(
            F::ID_SOURCE_TABLE,
            [](QDialog& d) {
                SelectSource(d, 2);
                Inner(
                    d, "propertiesButton",
                    [](QDialog& s) { dialogdriver::Child<QSlider>(s, "audioLevel")->setValue(60); }, true);
                Replicate(d, 2, "2", true);
                EXPECT_EQ(
                    SourcesGrid(d)->GetItemText(4, CRouterSourcesDlg::kColProperties), QStringLiteral("A"));
            },
            ok);
        const std::string saved = SaveAs("after.confqtp");
        Lines attributes = kFileAttributes;
        if (ok) {
            for (const char* name : { "CAM3    ", "CAM4    ", "CAM5    " })
                attributes.push_back(std::string(name) + ",EMB ,STEREO  ,012,F  ,N  ,00FF");
        }
        EXPECT_EQ(WrittenSectionLines(saved, kAttributes), attributes);
        if (!ok) {
            EXPECT_EQ(saved, before);
        }
    }
}

// A name still being typed when the inner dialog is opened with the mouse is taken first: the
// sheet or the audio-only properties open on the new name, and what they store follows the source.
TEST_F(NestedDialogsScenario, NameBeingTypedWhenTheSheetOpens)
{
    Run(
        F::ID_SOURCE_TABLE,
        [](QDialog& d) {
            SelectSource(d, 2);
            griddriver::ClickCell(SourcesGrid(d), 2, CRouterSourcesDlg::kColName);
            griddriver::PressKey(SourcesGrid(d), Qt::Key_A, Qt::ControlModifier);
            griddriver::TypeText(QStringLiteral("VTR3"));
            QString title;
            dialogdriver::OnNextModal([&title](QWidget* w) {
                auto& s = *static_cast<QDialog*>(w);
                title = s.windowTitle();
                MachineRelay(s, QStringLiteral("5"));
                s.accept();
            });
            QTest::mouseClick(dialogdriver::Button(d, "propertiesButton"), Qt::LeftButton);
            griddriver::Flush();
            EXPECT_EQ(title, QStringLiteral("Properties for Source { VTR    3 : C3 }"));
        },
        true);
    EXPECT_EQ(WrittenSectionLines(SaveAs("typed.confqtp"), kMachines),
        (Lines { kFileMachines[0], MachineLine("VTR    3", "C3", "5") }));
}

TEST_F(NestedAudioScenario, NameBeingTypedWhenThePropertiesOpen)
{
    Run(
        F::ID_AUDIO_ONLY_SOURCES,
        [](QDialog& d) {
            griddriver::ClickCell(AudioGrid(d), 1, 0);
            griddriver::ClickCell(AudioGrid(d), 1, CAudioOnlySrcDlg::kColName);
            griddriver::PressKey(AudioGrid(d), Qt::Key_A, Qt::ControlModifier);
            griddriver::TypeText(QStringLiteral("VOX2"));
            QString shown;
            dialogdriver::OnNextModal([&shown](QWidget* w) {
                auto& p = *static_cast<QDialog*>(w);
                shown = dialogdriver::Child<QComboBox>(p, "source")->currentText();
                Choose(p, "pgmRelay", QStringLiteral("7"));
                p.accept();
            });
            QTest::mouseClick(dialogdriver::Button(d, "propertiesButton"), Qt::LeftButton);
            griddriver::Flush();
            EXPECT_EQ(shown, QStringLiteral("VOX    2"));
        },
        true);
    EXPECT_EQ(WrittenSectionLines(SaveAs("typed.confqtp"), kTallies),
        Lines { "VOX    2,7       ,        ,        ,        ,        " });
}

// In the tree form, what the sheet handed back follows the source when Synchronize Names With
// Yorb renames it afterwards, and is saved under the router's name with the editor's OK.
TEST_F(NestedDialogsScenario, SheetResultFollowsASynchronizedName)
{
    ASSERT_TRUE(t.LoadSourcesTreeDatabase());
    mainwindow::Open(t, "nested.confqtp",
        ConfigText(Section(kSources, kFileSources) + Section(kAttributes, kFileAttributes)
            + Section(kMachines, kFileMachines)));
    bool ran = false;
    dialogdriver::OnNextModal([&](QWidget* widget) {
        auto& d = *static_cast<QDialog*>(widget);
        auto* grid = d.findChild<CZVListCtrl*>();
        griddriver::Flush();
        ASSERT_EQ(grid->GetItemText(2, CRouterSourcesDlg::kColName), QStringLiteral("CAM3"));
        griddriver::ClickCell(grid, 2, 0);
        Inner(
            d, "propertiesButton", [](QDialog& s) { MachineRelay(s, QStringLiteral("5")); }, true);
        dialogdriver::Button(d, "synchronizeButton")->click();
        griddriver::Flush();
        EXPECT_EQ(grid->GetItemText(2, CRouterSourcesDlg::kColName), QStringLiteral("VTR    1"));
        EXPECT_EQ(grid->GetItemText(2, CRouterSourcesDlg::kColProperties), QStringLiteral("M"));
        ran = true;
        dialogdriver::Ok(d);
    });
    t.app->GetMainFrame()->OpenRouterSourcesTree();
    griddriver::Flush();
    ASSERT_TRUE(ran);
    EXPECT_TRUE(t.Doc().m_relays.IsRelayUsed(4));
    const Lines machines = WrittenSectionLines(SaveAs("synchronized.confqtp"), kMachines);
    ASSERT_EQ(machines.size(), 2u);
    EXPECT_EQ(machines[1].substr(0, 9), "VTR    1,");
    EXPECT_EQ(machines[1], MachineLine("VTR    1", "C3", "5"));
}
