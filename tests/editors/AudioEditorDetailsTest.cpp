#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QSlider>
#include <QSpinBox>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "config/AudioModeRec.h"
#include "config/AudioMonitorSrcRec.h"
#include "config/AudioOnlySrcAttrRec.h"
#include "config/ConfigSection.h"
#include "config/DeviceTallyRec.h"
#include "config/MachCtrlRec.h"
#include "config/SystemConfigFile.h"
#include "editors/AudioFixture.h"
#include "editors/AudioLevelMessageList.h"
#include "editors/AudioModeTalliesDlg.h"
#include "editors/AudioMonitorModeDlg.h"
#include "editors/AudioMonitorSrcDlg.h"
#include "editors/AudioOnlyPropDlg.h"
#include "editors/AudioOnlySrcDlg.h"
#include "editors/AudioSrcModeDlg.h"
#include "editors/SourcesFixture.h"
#include "support/ui/ColumnWidths.h"
#include "support/ui/DialogDriver.h"

namespace {

using griddriver::ClickCell;

template <class Dialog>::testing::AssertionResult GridUnits(const std::vector<int>& units, int unitsPerWidth)
{
    CAudioEditor<Dialog> e;
    return columnwidths::HaveUnits(e.Grid(), units, unitsPerWidth);
}

std::vector<int> Units(std::vector<int> leading, int repeat, int width)
{
    leading.insert(leading.end(), size_t(repeat), width);
    return leading;
}

template <class Dialog> bool EditableIn(int row, int column)
{
    CAudioEditor<Dialog> e;
    return e.Editable(row, column);
}

template <class Dialog> QString TypedIn(int row, int column, const QString& text)
{
    CAudioEditor<Dialog> e;
    e.Edit(row, column, text);
    return e.Cell(row, column);
}

const CDeviceTallyRec* Tally(const CSystemConfigFile& config, const std::string& name)
{
    return config.GetTable(kSectionDeviceTally).FindByNameAs<CDeviceTallyRec>(name);
}

// An Audio Only Properties dialog on one source "AUD1" with a program tally on relay 7 (LATCH),
// opened as its opener opens it; every point can be a relay.
struct CPropertiesCase {
    CPropertiesCase()
    {
        dialog.m_strSourceName = "AUD1";
        dialog.m_sourceNames = { "AUD1", "AUD2" };
        dialog.m_props.m_relays.ApplyHardwareType(CRelayTable::kTypeAllEither);
        dialog.m_props.m_tallies.Add(CDeviceTallyRec("AUD1", 7, "LATCH", -1, ""));
        dialog.m_props.m_relays.ClaimRelay(7);
    }
    ~CPropertiesCase()
    {
        if (dialog.isVisible())
            dialog.reject();
    }
    void Open() { dialogdriver::Open(dialog); }
    QComboBox* Combo(const char* name) { return dialogdriver::Child<QComboBox>(dialog, name); }
    QStringList Offered(const char* name) { return dialogdriver::DroppedEntries(Combo(name)); }
    void Pick(const char* name, const QString& entry) { dialogdriver::Choose(Combo(name), entry); }

    CAudioOnlyPropDlg dialog;
};

} // namespace

// The mode and tally grids take more units than their 175 (183 and 215): the grid's width is
// divided into theirs, in their proportions.
TEST(AudioModeGrids, ColumnsTakeTheirWidthUnits)
{
    struct Case {
        const char* what;
        std::function<::testing::AssertionResult()> units;
    };
    const std::vector<int> modes = Units({ 9, 38 }, 8, 17);
    const Case cases[] = {
        { "Audio Source Mode", [&] { return GridUnits<CAudioSrcModeDlg>(modes, 183); } },
        { "Audio Monitor Mode", [&] { return GridUnits<CAudioMonitorModeDlg>(modes, 183); } },
        { "Audio Mode Tallies",
            [] {
                return GridUnits<CAudioModeTalliesDlg>({ 9, 38, 42, 42, 42, 42 }, 215);
            } },
    };
    for (const Case& c : cases)
        EXPECT_TRUE(c.units()) << c.what;
}

// The row number and the mode name cannot be edited in the three mode grids; every level,
// relay and type cell opens an editor.
TEST(AudioModeGrids, OnlyTheValueCellsCanBeEdited)
{
    struct Case {
        const char* what;
        bool (*editable)(int, int);
        int row, column;
        bool expected;
    };
    const Case cases[] = {
        { "source mode number", EditableIn<CAudioSrcModeDlg>, 0, 0, false },
        { "source mode name", EditableIn<CAudioSrcModeDlg>, 2, 1, false },
        { "source mode L1", EditableIn<CAudioSrcModeDlg>, 0, 2, true },
        { "source mode L8", EditableIn<CAudioSrcModeDlg>, 3, 9, true },
        { "monitor mode number", EditableIn<CAudioMonitorModeDlg>, 1, 0, false },
        { "monitor mode name", EditableIn<CAudioMonitorModeDlg>, 3, 1, false },
        { "monitor mode L1", EditableIn<CAudioMonitorModeDlg>, 3, 2, true },
        { "monitor mode L8", EditableIn<CAudioMonitorModeDlg>, 0, 9, true },
        { "tallies number", EditableIn<CAudioModeTalliesDlg>, 0, 0, false },
        { "tallies name", EditableIn<CAudioModeTalliesDlg>, 1, 1, false },
        { "tallies program relay", EditableIn<CAudioModeTalliesDlg>, 3, 2, true },
        { "tallies program type", EditableIn<CAudioModeTalliesDlg>, 3, 3, true },
        { "tallies preset relay", EditableIn<CAudioModeTalliesDlg>, 0, 4, true },
        { "tallies preset type", EditableIn<CAudioModeTalliesDlg>, 0, 5, true },
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.editable(c.row, c.column), c.expected) << c.what;
}

// What typing leaves in the name and level cells of the two source grids: names of at most
// eight characters, normalised; levels of at most two digits.
TEST(AudioSourceGrids, TypingIntoNamesAndLevels)
{
    struct Case {
        const char* what;
        QString (*typed)(int, int, const QString&);
        int row, column;
        const char* text;
        const char* shown;
    };
    const Case cases[] = {
        { "audio-only name cut at eight", TypedIn<CAudioOnlySrcDlg>, 0, 1, "abcdefghij", "ABCDEFGH" },
        { "audio-only level without letters", TypedIn<CAudioOnlySrcDlg>, 0, 3, "a1b4", "14" },
        { "monitor name cut at eight", TypedIn<CAudioMonitorSrcDlg>, 3, 1, "abcdefghij", "ABCDEFGH" },
        { "monitor name normalised", TypedIn<CAudioMonitorSrcDlg>, 4, 1, "room2", "ROOM   2" },
        { "monitor level of two digits", TypedIn<CAudioMonitorSrcDlg>, 3, 3, "123", "12" },
        { "monitor level without letters", TypedIn<CAudioMonitorSrcDlg>, 3, 18, "x9", "9" },
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.typed(c.row, c.column, QString::fromLatin1(c.text)), QString::fromLatin1(c.shown))
            << c.what;
}

// The Properties column gives "A", "M" and "T" in this order for the records a source has.
TEST(AudioOnlySrcDlg, PropertiesLettersKeepTheirOrder)
{
    CAudioFixture f;
    CSystemConfigFile& config = f.Config();
    config.GetTable(kSectionAudioOnlySrc).GetAt(3)->SetName("MIC    4");
    config.GetTable(kSectionDeviceTally).Add(CDeviceTallyRec("MIC    2", -1, "PULSE", -1, ""));
    config.GetTable(kSectionMachCtrl).Add(CMachCtrlRec("MIC    3", ""));
    config.GetTable(kSectionDeviceTally).Add(CDeviceTallyRec("MIC    3", -1, "", -1, "LATCH"));
    config.GetTable(kSectionAudioOnlySrcAttr).Add(CAudioOnlySrcAttrRec("MIC    4", "MONO", -20, 1));
    config.GetTable(kSectionDeviceTally).Add(CDeviceTallyRec("MIC    4", -1, "LATCH", -1, ""));
    CAudioOnlySrcDlg dialog(config, f.t.Doc());
    dialogdriver::Open(dialog);
    const QStringList letters = { "AMT", "T", "MT", "AT" };
    for (int row = 0; row < letters.size(); ++row)
        EXPECT_EQ(dialog.Grid()->GetItemText(row, CAudioOnlySrcDlg::kColProperties), letters[row]) << row;
    dialog.reject();
}

// The tenth row is the last whose source the properties are for, once it bears a name.
TEST(AudioOnlySrcDlg, PropertiesReachTheTenthRow)
{
    CAudioEditor<CAudioOnlySrcDlg> e;
    ClickCell(e.Grid(), 9, 0);
    EXPECT_FALSE(e.Button("propertiesButton")->isEnabled()) << "no name yet";
    e.Edit(9, 1, "mic10");
    ClickCell(e.Grid(), 9, 0);
    EXPECT_TRUE(e.Button("propertiesButton")->isEnabled());
    bool opened = false;
    CSourcesFixture::OnNextModal([&](QWidget* w) {
        opened = true;
        EXPECT_EQ(dialogdriver::Child<QComboBox>(*w, "source")->currentText(), "MIC   10");
        qobject_cast<QDialog*>(w)->reject();
    });
    e.Button("propertiesButton")->click();
    griddriver::Flush();
    EXPECT_TRUE(opened);
}

// Opened before any message was selected, the audio monitor sources open with their Audio Only
// button hidden and unverified.
TEST(AudioOnlySrcDlg, OpensTheMonitorSourcesUnverifiedWithoutAConnector)
{
    CAudioEditor<CAudioOnlySrcDlg> e;
    bool opened = false;
    CSourcesFixture::OnNextModal([&](QWidget* w) {
        opened = qobject_cast<CAudioMonitorSrcDlg*>(w) != nullptr;
        EXPECT_TRUE(dialogdriver::Child<QPushButton>(*w, "audioOnlyButton")->isHidden());
        EXPECT_EQ(dialogdriver::Child<QListWidget>(*w, "messageList")->count(), 0);
        qobject_cast<QDialog*>(w)->reject();
    });
    e.Button("audioMonitorButton")->click();
    griddriver::Flush();
    EXPECT_TRUE(opened);
}

// Monitor rows after the thirteenth can be edited but are never range-checked.
TEST(AudioMonitorSrcDlg, OnlyTheFirstThirteenRowsAreRangeChecked)
{
    struct Case {
        int row;
        QStringList messages;
    };
    const Case cases[] = {
        { 12, { "Item 13: level 1 is out of range." } },
        { 13, {} },
    };
    for (const Case& c : cases) {
        CAudioFixture f;
        CSystemConfigTable& monitors = f.Config().GetTable(kSectionAudioMonitorSrc);
        while (monitors.GetSize() < 14)
            monitors.Add(CAudioMonitorSrcRec());
        CAudioMonitorSrcDlg dialog(f.Config(), f.t.Doc());
        dialogdriver::Open(dialog);
        dialogdriver::Type(dialog.Grid(), c.row, CAudioMonitorSrcDlg::kColFirstLevel, QStringLiteral("20"));
        ASSERT_EQ(dialog.Grid()->GetItemText(c.row, CAudioMonitorSrcDlg::kColFirstLevel), "20") << c.row;
        dialogdriver::Click(dialog, QDialogButtonBox::Ok);
        griddriver::Flush();
        if (c.messages.isEmpty()) {
            EXPECT_FALSE(dialog.isVisible()) << c.row;
            EXPECT_EQ(monitors.GetAtAs<CAudioMonitorSrcRec>(c.row)->m_nLevels[0], 20);
            continue;
        }
        ASSERT_TRUE(dialog.isVisible()) << c.row;
        QStringList shown;
        for (int i = 0; i < dialog.Messages()->count(); ++i)
            shown << dialog.Messages()->item(i)->text();
        EXPECT_EQ(shown, c.messages) << c.row;
        dialog.reject();
    }
}

// The Audio Mode entry is the one the record's mode names, "DOLBY" and "DOLBY E" apart; the
// level text shows the level in dB as a plain number.
TEST(AudioOnlyPropDlg, ShowsTheSourcesAttributes)
{
    struct Case {
        const char* mode;
        int levelDb, levels;
        const char* levelText;
    };
    const Case cases[] = {
        { "DOLBY E", -48, 0, "-48" },
        { "DOLBY", 12, 8, "12" },
        { "MONO", 0, 1, "0" },
        { "STEREO", -1, 5, "-1" },
    };
    for (const Case& c : cases) {
        CPropertiesCase p;
        p.dialog.m_props.m_attrs.Add(CAudioOnlySrcAttrRec("AUD1", c.mode, c.levelDb, c.levels));
        p.Open();
        EXPECT_EQ(p.Combo("audioMode")->currentText(), c.mode);
        EXPECT_EQ(dialogdriver::Child<QSlider>(p.dialog, "audioLevel")->value(), c.levelDb + 48) << c.mode;
        EXPECT_EQ(dialogdriver::Child<QLabel>(p.dialog, "audioLevelText")->text(), c.levelText) << c.mode;
        EXPECT_EQ(dialogdriver::Child<QSlider>(p.dialog, "levelProcessing")->value(), c.levels) << c.mode;
    }
}

// A relay list offers what it shows, an empty entry and the free relays; a relay chosen in one
// list is gone from the others, and the relay it gave up is offered again.
TEST(AudioOnlyPropDlg, RelayListsFollowTheClaims)
{
    CPropertiesCase p;
    p.Open();
    const QStringList preset = p.Offered("pstRelay");
    ASSERT_GE(preset.size(), 3);
    EXPECT_EQ(preset.mid(0, 3), (QStringList { "", "1", "2" })) << "one empty entry, then the free relays";
    EXPECT_FALSE(preset.contains("7"));

    p.Pick("pgmRelay", "3");
    EXPECT_TRUE(p.dialog.m_props.m_relays.IsRelayUsed(2));
    EXPECT_FALSE(p.dialog.m_props.m_relays.IsRelayUsed(6));
    EXPECT_TRUE(p.Offered("pstRelay").contains("7"));
    EXPECT_FALSE(p.Offered("pstRelay").contains("3"));
    EXPECT_FALSE(p.Offered("playRelay").contains("3"));
    EXPECT_EQ(p.Offered("pgmRelay").mid(0, 2), (QStringList { "3", "" }));

    p.Pick("pgmRelay", "");
    EXPECT_FALSE(p.dialog.m_props.m_relays.IsRelayUsed(2));
    EXPECT_TRUE(p.Offered("playRelay").contains("3"));
    dialogdriver::Ok(p.dialog);
    const auto* tally = p.dialog.m_props.m_tallies.FindByNameAs<CDeviceTallyRec>("AUD1");
    ASSERT_TRUE(tally) << "the program type is still set";
    EXPECT_EQ(tally->m_nPgmRelay, -1);
    EXPECT_EQ(tally->GetPgmTypeText(), "LATCH");
}

// A play relay chosen for a source without machine control makes an audio-only machine record,
// over relays or over MP3.
TEST(AudioOnlyPropDlg, PlayRelayMakesAnAudioOnlyMachine)
{
    for (const bool mp3 : { false, true }) {
        CPropertiesCase p;
        p.dialog.m_strSourceName = "AUD2";
        p.Open();
        p.Pick("playRelay", "5");
        if (mp3)
            dialogdriver::Child<QCheckBox>(p.dialog, "mp3")->click();
        dialogdriver::Ok(p.dialog);
        const auto* machine = p.dialog.m_props.m_machCtrl.FindByNameAs<CMachCtrlRec>("AUD2");
        ASSERT_TRUE(machine) << mp3;
        EXPECT_EQ(machine->m_strShortName, "");
        EXPECT_EQ(machine->m_nInterface, mp3 ? CMachCtrlRec::kMp3 : CMachCtrlRec::kRelay);
        EXPECT_EQ(machine->GetMachineTypeText(), "AUD_ONLY");
        EXPECT_EQ(machine->m_slots[0].relay, 5);
        EXPECT_TRUE(p.dialog.m_props.m_relays.IsRelayUsed(4));
        EXPECT_FALSE(p.dialog.m_props.m_machCtrl.FindByName("AUD1")) << "the other source got nothing";
    }
}

// Each mode shows the first tally record of its name; a type other than LATCH or PULSE shows
// empty.
TEST(AudioModeTalliesDlg, ShowsTheFirstRecordOfEachMode)
{
    CAudioFixture f;
    CSystemConfigTable& tallies = f.Config().GetTable(kSectionDeviceTally);
    CDeviceTallyRec mono("TMONO", 12, "PULSE", 13, "LATCH");
    mono.m_nPgmAction = 2;
    tallies.Add(mono);
    tallies.Add(CDeviceTallyRec("TDOLBY", 14, "LATCH", -1, "PULSE"));
    tallies.Add(CDeviceTallyRec("TDOLBY", 15, "PULSE", 16, "LATCH"));
    CAudioModeTalliesDlg dialog(f.Config(), f.t.Doc());
    dialogdriver::Open(dialog);
    const QStringList rows[] = {
        { "1", "MONO", "12", "", "13", "LATCH" },
        { "2", "STEREO", "", "", "", "" },
        { "3", "SAP", "9", "PULSE", "", "" },
        { "4", "DOLBY", "14", "LATCH", "", "PULSE" },
    };
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < CAudioModeTalliesDlg::kColumnCount; ++c)
            EXPECT_EQ(dialog.Grid()->GetItemText(r, c), rows[r][c]) << r << "," << c;
    dialog.reject();
}

// OK first ends the edit still open in a cell: the relay it shows is stored and claimed.
TEST(AudioModeTalliesDlg, OkTakesTheCellStillBeingEdited)
{
    CAudioEditor<CAudioModeTalliesDlg> e;
    e.Choose(1, CAudioModeTalliesDlg::kColPgmType, "PULSE");
    ClickCell(e.Grid(), 1, CAudioModeTalliesDlg::kColPgmRelay);
    CInPlaceCombo* combo = e.Grid()->InPlaceCombo();
    ASSERT_TRUE(combo && combo->isVisible());
    const int four = combo->findText(QStringLiteral("4"));
    ASSERT_GT(four, 0);
    while (combo->currentIndex() < four)
        griddriver::PressKey(e.Grid(), Qt::Key_Down);
    e.Ok();
    EXPECT_FALSE(e.dialog.isVisible());
    const CDeviceTallyRec* stereo = Tally(e.Config(), "TSTEREO");
    ASSERT_TRUE(stereo);
    EXPECT_EQ(stereo->m_nPgmRelay, 4);
    EXPECT_EQ(stereo->GetPgmTypeText(), "PULSE");
    EXPECT_TRUE(e.t.Doc().m_relays.IsRelayUsed(3));
}

// The monitor mode table, shorter than four modes, shows and keeps its own rows.
TEST(AudioMonitorModeDlg, ShortTableShowsItsRows)
{
    CAudioFixture f;
    CSystemConfigTable& table = f.Config().GetTable(kSectionAudioMonitorMode);
    while (table.GetSize() > 2)
        table.RemoveAndDelete(table.GetSize() - 1);
    CAudioMonitorModeDlg dialog(f.Config(), f.t.Doc());
    dialogdriver::Open(dialog);
    ASSERT_EQ(dialog.Grid()->GetItemCount(), 2);
    dialogdriver::Type(dialog.Grid(), 1, CAudioModeGridDlg::kColFirstLevel + 7, QStringLiteral("2"));
    dialogdriver::Ok(dialog);
    ASSERT_EQ(table.GetSize(), 2);
    EXPECT_EQ(table.GetAtAs<CAudioModeRec>(1)->m_nLevels[7], 2);
}

// Loading another source chosen in the Source list gives the level slider the focus again.
TEST(AudioOnlyPropDlg, ChoosingASourceFocusesTheLevelSlider)
{
    CPropertiesCase p;
    p.Open();
    p.Combo("source")->setFocus();
    ASSERT_EQ(p.dialog.focusWidget(), p.Combo("source"));
    p.Pick("source", "AUD2");
    EXPECT_EQ(p.Combo("source")->currentText(), "AUD2");
    EXPECT_EQ(p.dialog.focusWidget(), dialogdriver::Child<QSlider>(p.dialog, "audioLevel"));
}

// Each verification selects the first message again, whichever one the user selected before.
TEST(AudioOnlySrcDlg, EachVerificationSelectsTheFirstMessage)
{
    CAudioEditor<CAudioOnlySrcDlg> e;
    e.Button("verifyButton")->click();
    griddriver::Flush();
    ASSERT_EQ(e.MessageList()->count(), 2);
    e.ClickMessage(1);
    ASSERT_TRUE(e.Grid()->IsCellColored(2, CAudioOnlySrcDlg::kColFirstLevel));
    e.Button("verifyButton")->click();
    griddriver::Flush();
    EXPECT_EQ(e.MessageList()->currentRow(), 0);
    EXPECT_TRUE(e.Grid()->IsCellColored(1, CAudioOnlySrcDlg::kColFirstLevel));
    EXPECT_FALSE(e.Grid()->IsCellColored(2, CAudioOnlySrcDlg::kColFirstLevel));
}

// The machine control shown: MP3 checked (and the play relay greyed) for an MP3 interface, and
// the pre-roll in the two spins.
TEST(AudioOnlyPropDlg, ShowsTheSourcesMachineControl)
{
    for (const int interface : { int(CMachCtrlRec::kRelay), int(CMachCtrlRec::kMp3) }) {
        const bool mp3 = interface == CMachCtrlRec::kMp3;
        CPropertiesCase p;
        CMachCtrlRec machine("AUD1", "");
        machine.SetMachineTypeText("AUD_ONLY");
        machine.m_nInterface = interface;
        machine.m_slots[0].relay = 11;
        machine.m_nPrerollSeconds = 4;
        machine.m_nPrerollFields = 20;
        p.dialog.m_props.m_machCtrl.Add(machine);
        p.dialog.m_props.m_relays.ClaimRelay(11);
        p.Open();
        EXPECT_EQ(dialogdriver::Child<QCheckBox>(p.dialog, "mp3")->isChecked(), mp3);
        EXPECT_EQ(p.Combo("playRelay")->isEnabled(), !mp3);
        EXPECT_EQ(p.Combo("playRelay")->currentText(), "11") << mp3;
        EXPECT_EQ(dialogdriver::Child<QSpinBox>(p.dialog, "prerollSeconds")->value(), 4) << mp3;
        EXPECT_EQ(dialogdriver::Child<QSpinBox>(p.dialog, "prerollFrames")->value(), 20) << mp3;
    }
}

// A monitor source and an audio-only source of one name: renaming the monitor source renames
// nothing else, and renaming the audio-only source leaves the monitor source as it was.
TEST(AudioSourceGrids, RenamesStayOnTheirOwnSide)
{
    struct Case {
        const char* what;
        bool renameMonitor;
        const char* audioOnly; // the audio-only source's name afterwards, and its records'
        const char* monitor; // the monitor source's
    };
    const Case cases[] = {
        { "monitor renamed", true, { "MIC    1" }, { "VOX    1" } },
        { "audio-only renamed", false, { "VOX    1" }, { "MIC    1" } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CAudioFixture f;
        f.Config().GetTable(kSectionAudioMonitorSrc).GetAt(5)->SetName("MIC    1");
        std::unique_ptr<CModalDialog> dialog;
        CZVListCtrl* grid = nullptr;
        if (c.renameMonitor) {
            auto* monitor = new CAudioMonitorSrcDlg(f.Config(), f.t.Doc());
            grid = monitor->Grid();
            dialog.reset(monitor);
        } else {
            auto* audioOnly = new CAudioOnlySrcDlg(f.Config(), f.t.Doc());
            grid = audioOnly->Grid();
            dialog.reset(audioOnly);
        }
        dialogdriver::Open(*dialog);
        dialogdriver::Type(grid, c.renameMonitor ? 5 : 0, 1, QStringLiteral("vox1"));
        dialogdriver::Ok(*dialog);
        ASSERT_FALSE(dialog->isVisible());
        const std::string audioOnly = c.audioOnly;
        EXPECT_EQ(f.Config().GetTable(kSectionAudioOnlySrc).GetAt(0)->GetName(), audioOnly);
        EXPECT_EQ(f.Config().GetTable(kSectionAudioMonitorSrc).GetAt(5)->GetName(), c.monitor);
        EXPECT_EQ(f.Names(kSectionAudioOnlySrcAttr), (std::vector<std::string> { audioOnly, "DEFAULT" }));
        EXPECT_EQ(f.Names(kSectionDeviceTally), (std::vector<std::string> { audioOnly, "TSAP" }));
        EXPECT_EQ(f.Names(kSectionMachCtrl), (std::vector<std::string> { audioOnly }));
        EXPECT_EQ(f.Names(kSectionAudioOnlyButton), (std::vector<std::string> { audioOnly, "" }));
    }
}

// The relay lists of both tally editors offer only the free points that can serve as relays
// under the relay table's hardware type.
TEST(AudioTallyRelayLists, OfferOnlyPointsThatCanBeRelays)
{
    struct Case {
        const char* what;
        int type;
        QStringList offered; // with relay 7 taken
    };
    const Case cases[] = {
        { "16 relays and 5 optos", CRelayTable::kTypeRelaysOptos,
            { "", "1", "2", "3", "4", "5", "6", "8", "9", "10", "11", "12", "13", "14", "15", "16" } },
        { "eight points", CRelayTable::kTypeEightEither, { "", "1", "2", "3", "4", "5", "6", "8" } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        {
            CAudioFixture f;
            CRelayTable& relays = f.t.Doc().m_relays;
            relays.FreeAllAndSetType(c.type);
            relays.ClaimRelay(7);
            CAudioModeTalliesDlg dialog(f.Config(), f.t.Doc());
            dialogdriver::Open(dialog);
            for (int column : { CAudioModeTalliesDlg::kColPgmRelay, CAudioModeTalliesDlg::kColPstRelay }) {
                ClickCell(dialog.Grid(), 1, column);
                CInPlaceCombo* combo = dialog.Grid()->InPlaceCombo();
                ASSERT_TRUE(combo && combo->isVisible());
                QStringList entries;
                for (int i = 0; i < combo->count(); ++i)
                    entries << combo->itemText(i);
                griddriver::PressKey(dialog.Grid(), Qt::Key_Escape);
                EXPECT_EQ(entries, c.offered) << "tallies column " << column;
            }
            dialog.reject();
        }
        CPropertiesCase p;
        p.dialog.m_props.m_relays.FreeAllAndSetType(c.type);
        p.dialog.m_props.m_relays.ClaimRelay(7);
        p.dialog.m_strSourceName = "AUD2";
        p.Open();
        for (const char* list : { "pgmRelay", "pstRelay", "playRelay" })
            EXPECT_EQ(p.Offered(list), c.offered) << list;
    }
}
