// What a user types into the grid editors, from the cell to the saved file: names cut at their
// column's width and kept free of the characters that would split a line, source names
// normalised, a renamed audio-only source followed into the records that name it and into
// Button Assignments, and a saved file that reads back to the same bytes.
#include <QPushButton>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/DorvanteDoc.h"
#include "app/MainFrame.h"
#include "config/FileIo.h"
#include "editors/AudioOnlySrcDlg.h"
#include "editors/ButtonAssignDlg.h"
#include "editors/MiscRelayDlg.h"
#include "editors/controls/ZVListCtrl.h"
#include "support/core/ConfigText.h"
#include "support/ui/DialogDriver.h"
#include "support/ui/GridDriver.h"
#include "support/ui/TestApp.h"

namespace {

using Lines = std::vector<std::string>;

// Two miscellaneous relays; an audio-only source AES1 with its attributes, tally relay and
// fixed button, and a second source AES3.
const char* const kFile
    = "[CONFIG_DEFINITION_DATA_START]\r\n"
      "[AUDIO_ONLY_SOURCE_DEFINITIONS_START]\r\n"
      "AES1    ,PGM ,5   ,    ,    ,    ,    ,    ,    ,    ,    ,    ,    ,    ,    ,    ,    ,    \r\n"
      "AES3    ,PST ,6   ,    ,    ,    ,    ,    ,    ,    ,    ,    ,    ,    ,    ,    ,    ,    \r\n"
      "[AUDIO_ONLY_SOURCE_ATTRIBUTES_START]\r\n"
      "AES1    ,AES ,STEREO  ,-06,F  ,N  ,00FF\r\n"
      "[AUDIO_ONLY_BUTTON_DEFINITIONS_START]\r\n"
      "        ,    ,00,N\r\n"
      "AES1    ,    ,01,Y\r\n"
      "[DEVICE_TALLY_DEFINITONS_START]\r\n"
      "AES1    ,9       ,LATCH   ,        ,        ,        \r\n"
      "[MISC_RELAY_DEFINITONS_START]\r\n"
      "FAN     ,4       ,LATCH   ,        ,        ,        \r\n"
      "LAMP    ,8       ,PULSE   ,        ,        ,        \r\n"
      "[END_CONFIG_FILE]\r\n";

struct CTypingScenario {
    CTypingScenario()
    {
        EXPECT_TRUE(t.Start());
        path = t.WriteProgramFile("typed.confqtp", kFile);
        Open();
    }

    CSystemConfigFile& Config() const { return t.app->Config(); }
    void Open()
    {
        t.files.Answer(path);
        t.app->GetMainFrame()->OnFileOpen();
    }
    std::string Save() const
    {
        t.app->GetMainFrame()->OnFileSave();
        std::string bytes;
        EXPECT_EQ(fileio::ReadWhole(path, bytes), fileio::ReadResult::Ok);
        return bytes;
    }
    static void Ok(QDialog& dialog)
    {
        dialogdriver::Child<QPushButton>(dialog, "okButton")->click();
        griddriver::Flush();
        EXPECT_FALSE(dialog.isVisible());
    }
    // Clicks the cell, types and leaves the cell with the key.
    static void TypeInto(CZVListCtrl* grid, int row, int column, const QString& typed, int key)
    {
        griddriver::ClickCell(grid, row, column);
        griddriver::TypeText(typed);
        griddriver::PressKey(grid, key);
    }

    CTestApp t;
    std::string path;
};

} // namespace

TEST(GridTypingScenario, TypedNamesReachTheSavedLinesAndReadBackUnchanged)
{
    CTypingScenario s;
    {
        CMiscRelayDlg misc(s.Config(), s.t.Doc());
        dialogdriver::Open(misc);
        CZVListCtrl* grid = misc.Grid();
        // A comma and a quote would split the line; typing stops at the column's 8 characters;
        // the case stays as typed. Function 4 stays empty but keeps function 5 in its place.
        s.TypeInto(grid, 2, CMiscRelayDlg::kColName, QStringLiteral("pump,\"x"), Qt::Key_Tab);
        EXPECT_EQ(grid->GetItemText(2, CMiscRelayDlg::kColName), QStringLiteral("pumpx"));
        EXPECT_EQ(grid->CurrentColumn(), CMiscRelayDlg::kColRelay) << "Tab goes on to the Relay cell";
        s.TypeInto(grid, 4, CMiscRelayDlg::kColName, QStringLiteral("abcdefghijkl"), Qt::Key_Return);
        EXPECT_EQ(grid->GetItemText(4, CMiscRelayDlg::kColName), QStringLiteral("abcdefgh"));
        EXPECT_EQ(grid->CurrentRow(), 5) << "Return goes on to the cell below";
        s.Ok(misc);
    }
    {
        CAudioOnlySrcDlg sources(s.Config(), s.t.Doc());
        dialogdriver::Open(sources);
        s.TypeInto(sources.Grid(), 0, CAudioOnlySrcDlg::kColName, QStringLiteral("aes 2"), Qt::Key_Tab);
        EXPECT_EQ(sources.Grid()->GetItemText(0, CAudioOnlySrcDlg::kColName), QStringLiteral("AES    2"));
        s.Ok(sources);
    }
    {
        CButtonAssignDlg buttons(s.Config(), s.t.Doc());
        dialogdriver::Open(buttons);
        // The renamed source's button shows its new name and stays fixed.
        EXPECT_EQ(
            buttons.AudioOnlyGrid()->GetItemText(0, CButtonAssignDlg::kColName), QStringLiteral("AES    2"));
        EXPECT_EQ(buttons.AudioOnlyGrid()->GetItemText(0, CButtonAssignDlg::kColAssignment),
            QStringLiteral("Fixed"));
        s.TypeInto(buttons.KeyGrid(), 0, CButtonAssignDlg::kColName, QStringLiteral(" cam1 "), Qt::Key_Tab);
        EXPECT_EQ(buttons.KeyGrid()->GetItemText(0, CButtonAssignDlg::kColName), QStringLiteral("CAM    1"));
        s.TypeInto(buttons.KeyGrid(), 1, CButtonAssignDlg::kColName, QStringLiteral("a,b\"c1234567"),
            Qt::Key_Return);
        EXPECT_EQ(buttons.KeyGrid()->GetItemText(1, CButtonAssignDlg::kColName), QStringLiteral("ABC12345"));
        s.Ok(buttons);
    }

    const std::string saved = s.Save();
    const std::string blankLevels
        = ",    ,    ,    ,    ,    ,    ,    ,    ,    ,    ,    ,    ,    ,    ,    ";
    EXPECT_EQ(WrittenSectionLines(saved, "[MISC_RELAY_DEFINITONS_START]"),
        (Lines { "FAN     ,4       ,LATCH   ,        ,        ,        ",
            "LAMP    ,8       ,PULSE   ,        ,        ,        ",
            "pumpx   ,        ,        ,        ,        ,        ",
            "        ,        ,        ,        ,        ,        ",
            "abcdefgh,        ,        ,        ,        ,        " }));
    EXPECT_EQ(WrittenSectionLines(saved, "[AUDIO_ONLY_SOURCE_DEFINITIONS_START]"),
        (Lines { "AES    2,PGM ,5   " + blankLevels, "AES3    ,PST ,6   " + blankLevels }));
    EXPECT_EQ(WrittenSectionLines(saved, "[AUDIO_ONLY_SOURCE_ATTRIBUTES_START]"),
        (Lines { "AES    2,AES ,STEREO  ,-06,F  ,N  ,00FF" }));
    EXPECT_EQ(WrittenSectionLines(saved, "[DEVICE_TALLY_DEFINITONS_START]"),
        (Lines { "AES    2,9       ,LATCH   ,        ,        ,        " }));
    EXPECT_EQ(WrittenSectionLines(saved, "[AUDIO_ONLY_BUTTON_DEFINITIONS_START]"),
        (Lines { "        ,    ,00,N", "AES    2,    ,01,Y", "        ,    ,02,N", "        ,    ,03,N" }));
    EXPECT_EQ(WrittenSectionLines(saved, "[KEY_INPUT_BUTTON_DEFINITIONS_START]"),
        (Lines { "CAM    1,    ,00,N", "ABC12345,    ,01,N", "        ,    ,02,N", "        ,    ,03,N" }));

    // The saved file reads back without a rejected line and saves to the same bytes.
    s.t.messages.Clear();
    s.Open();
    EXPECT_TRUE(s.t.messages.Texts().empty());
    EXPECT_EQ(s.Save(), saved);
}

// Names that begin their line, typed into each editor that holds one: "#" (the line would be
// read as a comment), "[" and "{" (it would end the section) are not taken at the start, and
// what the files give a meaning to elsewhere ("%", "\\", ";", "=", "[", "#") stands inside the
// name. The saved file reads back without a rejected line and saves to the same bytes.
TEST(GridTypingScenario, TypedNamesNeverBeginTheirLineWithACommentOrHeaderCharacter)
{
    CTypingScenario s;
    {
        CMiscRelayDlg misc(s.Config(), s.t.Doc());
        dialogdriver::Open(misc);
        s.TypeInto(misc.Grid(), 2, CMiscRelayDlg::kColName, QStringLiteral("#%s\\;=["), Qt::Key_Tab);
        EXPECT_EQ(misc.Grid()->GetItemText(2, CMiscRelayDlg::kColName), QStringLiteral("%s\\;=["));
        s.TypeInto(misc.Grid(), 3, CMiscRelayDlg::kColName, QStringLiteral("{[%n#"), Qt::Key_Tab);
        EXPECT_EQ(misc.Grid()->GetItemText(3, CMiscRelayDlg::kColName), QStringLiteral("%n#"));
        s.Ok(misc);
    }
    {
        CAudioOnlySrcDlg sources(s.Config(), s.t.Doc());
        dialogdriver::Open(sources);
        s.TypeInto(sources.Grid(), 0, CAudioOnlySrcDlg::kColName, QStringLiteral("[aes%d2"), Qt::Key_Tab);
        EXPECT_EQ(sources.Grid()->GetItemText(0, CAudioOnlySrcDlg::kColName), QStringLiteral("AES%D  2"));
        s.Ok(sources);
    }
    {
        CButtonAssignDlg buttons(s.Config(), s.t.Doc());
        dialogdriver::Open(buttons);
        s.TypeInto(buttons.KeyGrid(), 0, CButtonAssignDlg::kColName, QStringLiteral("{#c;m=1"), Qt::Key_Tab);
        EXPECT_EQ(buttons.KeyGrid()->GetItemText(0, CButtonAssignDlg::kColName), QStringLiteral("C;M=   1"));
        s.Ok(buttons);
    }

    const std::string saved = s.Save();
    const std::vector<std::string> misc = WrittenSectionLines(saved, "[MISC_RELAY_DEFINITONS_START]");
    ASSERT_EQ(misc.size(), 4u);
    EXPECT_EQ(misc[2], "%s\\;=[  ,        ,        ,        ,        ,        ");
    EXPECT_EQ(misc[3], "%n#     ,        ,        ,        ,        ,        ");
    EXPECT_EQ(WrittenSectionLines(saved, "[AUDIO_ONLY_SOURCE_ATTRIBUTES_START]"),
        (Lines { "AES%D  2,AES ,STEREO  ,-06,F  ,N  ,00FF" }));
    EXPECT_EQ(WrittenSectionLines(saved, "[KEY_INPUT_BUTTON_DEFINITIONS_START]")[0], "C;M=   1,    ,00,N");

    s.t.messages.Clear();
    s.Open();
    EXPECT_TRUE(s.t.messages.Texts().empty());
    EXPECT_EQ(s.Save(), saved);
}
