/*
 * Drives the miscellaneous parameters dialog through its grid and checks both what a cell shows
 * and what OK writes to the configuration records. The two often differ: values are clipped, put
 * in upper case or translated between a displayed text and a stored keyword. Most cases build a
 * new CMiscEditor, edit one cell, confirm, and read the record back by its keyword. Other tests
 * cover a missing record, the help key and the main frame command that opens the dialog.
 */
#include "editors/MiscParamDlg.h"

#include <QApplication>
#include <QPushButton>

#include <gtest/gtest.h>

#include "app/DorvanteDoc.h"
#include "app/MainFrame.h"
#include "config/ConfigSection.h"
#include "config/MiscRec.h"
#include "config/SystemConfigFile.h"
#include "editors/MacroEditorFixture.h"
#include "editors/SourcesFixture.h"
#include "editors/controls/ZVListCtrl.h"
#include "support/ui/GridChoice.h"
#include "support/ui/GridDriver.h"

namespace {

using gridchoice::Choices;
using gridchoice::Choose;
using griddriver::ClickCell;
using griddriver::PressKey;
using D = CMiscParamDlg;

// Grid rows by position, so a change in the dialog's row order must be repeated here. Row 11 has
// no name because no test here addresses it alone.
enum Row : int {
    kAudioChannels = 0,
    kDimAdjust = 1,
    kMixPosition = 2,
    kResetMask = 3,
    kXferMask = 4,
    kSpeedFast = 5,
    kSpeedMedium = 6,
    kSpeedSlow = 7,
    kSyslog = 8,
    kAux = 9,
    kCleanSwitch = 10,
    kVideoStandard = 12,
    kStartupMacro = 13,
    kAutoEnable = 14,
    kKeyerMode = 15,
    kAutoMask = 16,
};

// The macro editor's fixture (macros 1, 2 and 5) with a configuration's defaults for every
// keyword and a few values that the dialog shows differently.
struct CMiscEditor : CMacroEditorFixture {
    // The base class is built first, so its started application can supply the dialog's arguments.
    // The values are set after the dialog is constructed but before it is opened, and the cells
    // still show them; set after Open, they could miss the grid.
    CMiscEditor()
        : dialog(Config(), t.Doc(), t.programDir)
    {
        Set("AUDIO_DIM_ADJUST", "-50");
        Set("TRANS_SPEED_SLOW", "500");
        Set("STARTUP_CONFIG_MACRO_NUMBER", "7");
        Set("AUX_OUT_XPOINT_SEL", "KM2");
        Set("SYSLOG_SERVER_ID", "vlm_syslog01");
        dialogdriver::Open(dialog);
    }

    CMiscRec* Record(const char* keyword) const
    {
        return static_cast<CMiscRec*>(Config().GetTable(kSectionMisc).FindByName(keyword));
    }
    // Set and Value use the record without a null check, so the keyword must have a record in the
    // table.
    void Set(const char* keyword, const char* value) const { Record(keyword)->m_strValue = value; }
    std::string Value(const char* keyword) const { return Record(keyword)->GetValue(); }
    CZVListCtrl* Grid() const { return dialog.Grid(); }
    QString Cell(int row) const { return Grid()->GetItemText(row, D::kColValue); }

    CMiscParamDlg dialog;
};

} // namespace

TEST(MiscParamDlg, ShowsTheSeventeenParametersAsTheyAreEdited)
{
    CMiscEditor e;
    EXPECT_EQ(e.dialog.windowTitle(), "Miscellaneous Parameters");
    EXPECT_EQ(e.Grid()->GetHeaderText(0), "Name");
    EXPECT_EQ(e.Grid()->GetHeaderText(1), "Value");
    ASSERT_EQ(e.Grid()->GetItemCount(), 17);
    EXPECT_EQ(e.Grid()->GetItemText(0, 0), "Audio Channels (16 bit hex value)");
    EXPECT_EQ(e.Grid()->GetItemText(16, 0), "Key Level Auto Mask");
    // Several cells differ from their records: speed 500 shows as 360, KM2 as KEYER1&2, and
    // startup macro 7, a number that no macro of the fixture has, as an empty cell. The dim adjust
    // of -50 is shown as it is, although typing -50 into that cell gives -45.
    const QStringList shown = { "000F", "-50", "8", "0F", "00", "30", "60", "360", "vlm_syslog01", "KEYER1&2",
        "No", "No", "SD_525", "", "Off", "KEYERS 2 UP 2 DOWN", "0F" };
    for (int row = 0; row < 17; ++row)
        EXPECT_EQ(e.Cell(row), shown[row]) << row;
}

TEST(MiscParamDlg, OkStoresEveryShownValueAndCancelNothing)
{
    for (const bool ok : { true, false }) {
        SCOPED_TRACE(ok ? "OK" : "Cancel");
        CMiscEditor e;
        ok ? dialogdriver::Ok(e.dialog) : dialogdriver::Cancel(e.dialog);
        EXPECT_TRUE(e.dialog.isHidden());
        // OK writes what the cells show even when nothing was edited, so 500 becomes 360 and "08"
        // becomes "8". Translated texts go back to their keywords: KEYER1&2 is stored as KM2
        // again, while "No" replaces NOT CONFIGURED by NO.
        EXPECT_EQ(e.Value("TRANS_SPEED_SLOW"), ok ? "360" : "500");
        EXPECT_EQ(e.Value("STARTUP_CONFIG_MACRO_NUMBER"), ok ? "" : "7");
        EXPECT_EQ(e.Value("AUX_OUT_XPOINT_SEL"), "KM2");
        EXPECT_EQ(e.Value("SYSLOG_SERVER_ID"), ok ? "VLM_SYSLOG01" : "vlm_syslog01");
        EXPECT_EQ(e.Value("VIDEO_MIX_POSITION"), ok ? "8" : "08");
        EXPECT_EQ(e.Value("QT8Z_KEYER_MODE"), "1");
        EXPECT_EQ(e.Value("CLEANSWITCH_ENABLED"), ok ? "NO" : "NOT CONFIGURED");
        EXPECT_EQ(e.Value("EAS_OPERATION_MODE"), "MANUAL") << "not one of the dialog's";
        // OK marks the document as modified without any edit by the user; Cancel leaves the mark
        // alone.
        EXPECT_EQ(e.t.Doc().IsModified(), ok);
    }
}

TEST(MiscParamDlg, AKeywordWithoutARecordShowsNothingAndIsNotWritten)
{
    CMacroEditorFixture f;
    CSystemConfigTable& misc = f.Config().GetTable(kSectionMisc);
    // The record is removed before the dialog is built. The row stays in the grid and still
    // accepts a choice, but OK must not add a record for it, hence the unchanged count below.
    misc.RemoveAndDelete(misc.IndexOfName("VIDEO_STANDARD"));
    const int count = misc.GetSize();
    CMiscParamDlg dialog(f.Config(), f.t.Doc(), f.t.programDir);
    dialogdriver::Open(dialog);
    EXPECT_EQ(dialog.Grid()->GetItemText(kVideoStandard, 1), "");
    ASSERT_TRUE(Choose(dialog.Grid(), kVideoStandard, D::kColValue, QStringLiteral("HD_720P")));
    dialogdriver::Ok(dialog);
    EXPECT_EQ(misc.GetSize(), count);
    EXPECT_FALSE(misc.FindByName("VIDEO_STANDARD"));
}

TEST(MiscParamDlg, ValueEditorsHoldTheirCharactersLimitsAndBounds)
{
    struct Case {
        int row;
        const char* typed;
        const char* shown;
        const char* stored;
        const char* keyword;
    };
    // Unwanted characters are dropped while typing, further ones are refused at the length limit,
    // and the finished number is moved to the nearest bound. So "12g4f" loses its g and becomes
    // "124f", "0123f" stops after four characters, and a dim adjust of 7 falls to the upper bound
    // 0. Letters keep their case in the cell and are stored in upper case.
    const Case cases[] = {
        { kAudioChannels, "12g4f", "124f", "124F", "AUDIO_CHANNELS" },
        { kAudioChannels, "0123f", "0123", "0123", "AUDIO_CHANNELS" },
        { kDimAdjust, "-50", "-45", "-45", "AUDIO_DIM_ADJUST" },
        { kDimAdjust, "7", "0", "0", "AUDIO_DIM_ADJUST" },
        { kResetMask, "ab", "a", "A", "KEY_LEVEL_RESET_MASK" },
        { kSpeedFast, "999", "360", "360", "TRANS_SPEED_FAST" },
        { kSyslog, "log \"main\"", "log main", "LOG MAIN", "SYSLOG_SERVER_ID" },
        { kStartupMacro, "12", "12", "12", "STARTUP_CONFIG_MACRO_NUMBER" },
        { kSpeedFast, "", "", "", "TRANS_SPEED_FAST" }, // no number is below the minimum 0
        { kAudioChannels, "12345", "1234", "1234", "AUDIO_CHANNELS" },
        { kDimAdjust, "-4a", "-4", "-4", "AUDIO_DIM_ADJUST" },
        { kXferMask, "ab", "a", "A", "KEY_LEVEL_XFER_MASK" },
        { kAutoMask, "g1", "1", "1", "KEY_LEVEL_AUTO_MASK" },
        { kSpeedMedium, "400", "360", "360", "TRANS_SPEED_MEDIUM" },
        { kSpeedSlow, "-5", "0", "0", "TRANS_SPEED_SLOW" }, // '-' is no digit, so it is typed
        { kStartupMacro, "400", "360", "360", "STARTUP_CONFIG_MACRO_NUMBER" },
        { kStartupMacro, "4x2", "42", "42", "STARTUP_CONFIG_MACRO_NUMBER" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.keyword) + " " + c.typed);
        // Each case gets its own application and dialog, since OK changes the records and would
        // otherwise affect the cases after it.
        CMiscEditor e;
        dialogdriver::Type(e.Grid(), c.row, D::kColValue, QString::fromLatin1(c.typed));
        EXPECT_EQ(e.Cell(c.row), QString::fromLatin1(c.shown));
        dialogdriver::Ok(e.dialog);
        EXPECT_EQ(e.Value(c.keyword), c.stored);
    }
    // A value wider than its limit is shown whole and kept when the cell is only visited.
    CMiscEditor e;
    ClickCell(e.Grid(), kResetMask, D::kColValue);
    PressKey(e.Grid(), Qt::Key_Return);
    EXPECT_EQ(e.Cell(kResetMask), "0F");
}

TEST(MiscParamDlg, DropDownsOfferTheirChoicesAndStoreTheKeywords)
{
    struct Case {
        int row;
        QStringList offered;
        const char* chosen;
        const char* keyword;
        const char* stored;
    };
    // The offered list is compared whole and in order. The chosen text is not always the stored
    // one: PROGRAM is stored as PGM, KEYER1 as KM1, and KEYERS 4 UP as the number 2.
    const Case cases[] = {
        { kMixPosition, { "3", "4", "5", "6", "7", "8" }, "3", "VIDEO_MIX_POSITION", "3" },
        { kAux, { "PROGRAM", "PVW", "KEYER1", "KEYER1&2" }, "PROGRAM", "AUX_OUT_XPOINT_SEL", "PGM" },
        { kAux, { "PROGRAM", "PVW", "KEYER1", "KEYER1&2" }, "KEYER1", "AUX_OUT_XPOINT_SEL", "KM1" },
        { kCleanSwitch, { "Yes", "No" }, "Yes", "CLEANSWITCH_ENABLED", "YES" },
        { kVideoStandard, { "HD_1080I", "HD_1080I_50", "HD_720P", "HD_720P_50", "SD_525", "SD_625" },
            "HD_720P_50", "VIDEO_STANDARD", "HD_720P_50" },
        { kAutoEnable, { "On", "Off" }, "On", "DEFAULT_AUTO_ENABLE", "ON" },
        { kKeyerMode, { "KEYERS 2 UP 2 DOWN", "KEYERS 4 UP" }, "KEYERS 4 UP", "QT8Z_KEYER_MODE", "2" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.keyword);
        CMiscEditor e;
        EXPECT_EQ(Choices(e.Grid(), c.row, D::kColValue), c.offered);
        ASSERT_TRUE(Choose(e.Grid(), c.row, D::kColValue, QString::fromLatin1(c.chosen)));
        dialogdriver::Ok(e.dialog);
        EXPECT_EQ(e.Value(c.keyword), c.stored);
    }
}

TEST(MiscParamDlg, F1OverTheGridShowsTheHelpAndNowhereElse)
{
    CMiscEditor e;
    // Drops messages recorded so far, so the checks below see just those that F1 causes.
    e.t.messages.Clear();
    // With the focus on the OK button, F1 must give no message and leave the dialog open; once a
    // cell is being edited, the same key gives one message that names the help file.
    dialogdriver::Button(e.dialog, "okButton")->setFocus();
    PressKey(e.Grid(), Qt::Key_F1);
    EXPECT_TRUE(e.t.messages.Texts().empty());
    EXPECT_TRUE(e.dialog.isVisible());
    ClickCell(e.Grid(), kSyslog, D::kColValue); // in the cell's editor
    PressKey(e.Grid(), Qt::Key_F1);
    ASSERT_EQ(e.t.messages.Texts().size(), 1u);
    EXPECT_NE(e.t.messages.Texts()[0].find("dorvante.chm"), std::string::npos);
}

TEST(MiscParamDlg, MiscellaneousParametersCommandOpensTheDialog)
{
    CMacroEditorFixture f;
    bool opened = false;
    // Installed before the action is triggered, because a modal dialog holds up trigger() until it
    // is closed.
    CSourcesFixture::OnNextModal([&](QWidget* w) {
        auto* dialog = qobject_cast<CMiscParamDlg*>(w);
        opened = dialog != nullptr;
        if (dialog)
            dialogdriver::Grab(*dialog, "misc_parameters");
        // Rejected whatever its class, so a wrong dialog makes the test fail instead of leaving it
        // waiting. Rejecting also keeps the document unmodified, as checked at the end.
        qobject_cast<QDialog*>(w)->reject();
    });
    f.t.app->GetMainFrame()->GetAction(CMainFrame::ID_MISC_PARAMETERS)->trigger();
    EXPECT_TRUE(opened);
    EXPECT_FALSE(f.t.Doc().IsModified());
}
