// Macros from a configuration file through the macro editor, on the macro format file the
// program ships, to the lines saved; and the source macro, EAS and miscellaneous parameter
// dialogs that name macros by number, after macros were renumbered or deleted.

#include <QAction>
#include <QComboBox>

#include <gtest/gtest.h>

#include "app/DorvanteApp.h"
#include "app/DorvanteDoc.h"
#include "app/MainFrame.h"
#include "config/FileIo.h"
#include "editors/EASConfigDlg.h"
#include "editors/MacroEditDlg.h"
#include "editors/MiscParamDlg.h"
#include "editors/SrcMacroDlg.h"
#include "editors/controls/ZVListCtrl.h"
#include "support/core/ConfigText.h"
#include "support/ui/DialogDriver.h"
#include "support/ui/GridChoice.h"
#include "support/ui/GridDriver.h"
#include "support/ui/TestApp.h"

namespace {

using D = CMacroEditDlg;
using gridchoice::Choices;
using gridchoice::Choose;

std::string WithCrLf(const std::string& text)
{
    std::string crlf;
    for (const char c : text)
        crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
    return crlf;
}

// The written line of a miscellaneous keyword, without its line end.
std::string MiscLine(const std::string& text, const std::string& keyword)
{
    const size_t at = text.find("\r\n" + keyword + ":@");
    return at == std::string::npos ? "<missing>" : text.substr(at + 2, text.find("\r\n", at + 2) - at - 2);
}

QStringList Rows(const CZVListCtrl* grid)
{
    QStringList rows;
    for (int r = 0; r < grid->GetItemCount(); ++r) {
        QStringList cells;
        for (int c = 0; c < grid->GetColumnCount(); ++c)
            cells << grid->GetItemText(r, c);
        rows << cells.join(QStringLiteral("|"));
    }
    return rows;
}

constexpr const char* kSources = "[ROUTER_SOURCE_DEFINITIONS_START]\n"
                                 "CAM1    ,C1  ,1   ,    ,    ,    ,    ,    ,    ,    ,    ,    ,    ,    , "
                                 "   ,    ,    ,    ,-1  ,-1  \n"
                                 "VTR1    ,V1  ,2   ,    ,    ,    ,    ,    ,    ,    ,    ,    ,    ,    , "
                                 "   ,    ,    ,    ,-1  ,-1  \n";

// An application started on the macro format file that the program ships, with the
// configuration file holding these sections opened through File Open.
struct CShippedFormatApp {
    explicit CShippedFormatApp(const std::string& sections)
    {
        std::string shipped;
        EXPECT_EQ(
            fileio::ReadWhole(DORVANTE_TEST_DATA "/../../res/MacroFmt.txt", shipped), fileio::ReadResult::Ok);
        t.WriteProgramFile("MacroFmt.txt", shipped);
        EXPECT_TRUE(t.Start());
        path = t.WriteProgramFile(
            "macros.conf", WithCrLf("[CONFIG_DEFINITION_DATA_START]\n" + sections + "[END_CONFIG_FILE]\n"));
        Open();
    }
    void Open()
    {
        t.files.Answer(path);
        t.app->GetMainFrame()->GetAction(CMainFrame::ID_FILE_OPEN_CONFIG)->trigger();
        EXPECT_TRUE(t.messages.Texts().empty());
    }
    std::string Save()
    {
        t.app->GetMainFrame()->GetAction(CMainFrame::ID_FILE_SAVE_CONFIG)->trigger();
        return t.ReadProgramFile("macros.conf");
    }

    CTestApp t;
    std::string path;
};

// Chooses the cells of a details row from the left; a null entry leaves its cell, a Text that
// is a number is typed.
void FillStatement(CZVListCtrl* details, int row, const std::vector<const char*>& cells)
{
    for (size_t i = 0; i < cells.size(); ++i) {
        const int column = int(i) + D::kDetailsAction;
        if (!cells[i])
            continue;
        if (column == D::kDetailsText)
            dialogdriver::Type(details, row, column, QString::fromLatin1(cells[i]));
        else
            EXPECT_TRUE(Choose(details, row, column, QString::fromLatin1(cells[i])))
                << row << "," << column << " " << cells[i];
    }
}

} // namespace

// What the macro editor offers on the shipped format: the actions, the areas in file order,
// each area's functions, and for each function how its Value, State and Text cells are edited
// ("-" read-only, "digits" a number edit, else the drop-down's entries after the empty cell's
// own entry, a long range by its ends).
TEST(MacroFiles, TheShippedFormatOffersItsAreasFunctionsAndParameters)
{
    CShippedFormatApp a(kSources);
    D dialog(a.t.app->Config(), a.t.Doc(), a.t.app->MacroFormat());
    dialogdriver::Open(dialog);
    dialog.OnNewMacro();
    griddriver::Flush();
    CZVListCtrl* d = dialog.Details();
    EXPECT_EQ(Choices(d, 1, D::kDetailsAction), (QStringList { "", "ON", "OFF" }));
    EXPECT_EQ(Choices(d, 0, D::kDetailsArea),
        (QStringList {
            "", "CONTROL", "SOURCE_SEL", "TRANSITION", "KEYER", "AUDIO", "MACHINE", "RELAY", "LCD" }));

    const auto parameter = [&](int column) {
        if (!gridchoice::OpensEditor(d, 0, column))
            return QStringLiteral("-");
        QStringList entries = Choices(d, 0, column);
        if (entries.isEmpty())
            return QStringLiteral("digits");
        entries.removeFirst(); // the empty cell's own text
        if (entries.size() > 12)
            entries = QStringList { entries.first(), QStringLiteral("..."), entries.last() };
        return entries.join(QStringLiteral(" "));
    };
    struct Function {
        const char* name;
        const char* value;
        const char* state;
        const char* text;
    };
    struct Area {
        const char* name;
        std::vector<Function> functions;
    };
    const Area areas[] = {
        { "CONTROL",
            { { "DONE", "-", "-", "-" }, { "WAIT", "1 ... 9999", "-", "-" },
                { "RUN_MACRO", "1 ... 128", "-", "-" } } },
        { "SOURCE_SEL", { { "SELECT", "CAM1 VTR1", "PGM PST", "-" } } },
        { "TRANSITION",
            { { "TRANS_TYPE", "CUT MIX WIPE FADE_BLACK", "SLOW MED FAST", "-" },
                { "TAKE", "-", "-", "-" } } },
        { "KEYER",
            { { "KEY", "KEY1 KEY2 KEY3 KEY4", "ON OFF", "-" }, { "KEY_SOURCE", "CAM1 VTR1", "-", "-" } } },
        { "AUDIO",
            { { "AUDIO_LEVEL", "0 ... 100", "-", "-" }, { "AUDIO_MODE", "-", "STER MONO LEFT RGHT", "-" } } },
        { "MACHINE", { { "MACHINE", "1 2 3 4 5 6 7 8", "PLAY STOP CUE REW FF REC", "-" } } },
        { "RELAY", { { "RELAY", "1 ... 21", "ON OFF", "-" }, { "GPI", "1 ... 21", "ON OFF", "-" } } },
        { "LCD", { { "LCD_PAGE", "1 ... 16", "-", "digits" } } },
    };
    for (const Area& area : areas) {
        SCOPED_TRACE(area.name);
        ASSERT_TRUE(Choose(d, 0, D::kDetailsArea, QString::fromLatin1(area.name)));
        QStringList names { QString() };
        for (const Function& function : area.functions)
            names << QString::fromLatin1(function.name);
        EXPECT_EQ(Choices(d, 0, D::kDetailsFunction), names);
        for (const Function& function : area.functions) {
            SCOPED_TRACE(function.name);
            ASSERT_TRUE(Choose(d, 0, D::kDetailsFunction, QString::fromLatin1(function.name)));
            EXPECT_EQ(parameter(D::kDetailsValue), QString::fromLatin1(function.value));
            EXPECT_EQ(parameter(D::kDetailsState), QString::fromLatin1(function.state));
            EXPECT_EQ(parameter(D::kDetailsText), QString::fromLatin1(function.text));
        }
    }
    dialogdriver::Cancel(dialog);
}

// A file's macros edited with every kind of statement the shipped format allows, a new macro
// at the free number, a copied one and a deleted one: OK and Save write the description
// records and statements in their columns, a statement the format does not know as it was
// read; the file opened again shows the same macros.
TEST(MacroFiles, EditedMacrosAreSavedLineByLineAndReadBack)
{
    CShippedFormatApp a(std::string(kSources)
        + "[MACRO_DEFINTIONS_START]\n"
          "1,DESC,Start show\n"
          "1,ON,TRANSITION,TAKE\n"
          "1,    ,CONTROL,DONE\n"
          "3,DESC,\"Station break\"\n"
          "3,ON,SOURCE_SEL,SELECT,CAM1,PGM\n"
          "3,    ,TRANSITION,TRANS_TYPE,MIX,FAST\n"
          "3,    ,PANEL_MISC,RECALL,7,ON,X\n"
          "3,    ,CONTROL,DONE\n");
    QStringList listShown;
    QStringList detailsShown;
    {
        D dialog(a.t.app->Config(), a.t.Doc(), a.t.app->MacroFormat());
        dialogdriver::Open(dialog);
        CZVListCtrl* list = dialog.MacroList();
        CZVListCtrl* d = dialog.Details();
        // Macro 2 goes between 1 and 3; its description is typed and taken by OK.
        dialogdriver::Button(dialog, "listNewButton")->click();
        griddriver::Flush();
        griddriver::TypeText(QStringLiteral("Break, part 2"));
        FillStatement(d, 2, { nullptr, "SOURCE_SEL", "SELECT", "VTR1", "PST" });
        const std::vector<std::vector<const char*>> statements = {
            { "OFF", "AUDIO", "AUDIO_LEVEL", "0" },
            { nullptr, "AUDIO", "AUDIO_MODE", nullptr, "RGHT" },
            { nullptr, "KEYER", "KEY", "KEY4", "ON" },
            { nullptr, "KEYER", "KEY_SOURCE", "CAM1" },
            { nullptr, "TRANSITION", "TAKE" },
            { nullptr, "LCD", "LCD_PAGE", "16", nullptr, "12345678" },
            { nullptr, "MACHINE", "MACHINE", "8", "REC" },
            { nullptr, "RELAY", "GPI", "21", "OFF" },
            { nullptr, "CONTROL", "WAIT", "40" },
        };
        for (size_t i = 0; i < statements.size(); ++i) {
            const int row = 3 + int(i); // above macro 2's DONE
            griddriver::ClickCell(d, row, D::kDetailsId);
            griddriver::PressKey(d, Qt::Key_Insert);
            FillStatement(d, row, statements[i]);
        }
        // Macro 3 copied becomes macro 4; macro 1 goes.
        griddriver::ClickCell(list, 2, D::kListId);
        dialogdriver::Button(dialog, "listCopyButton")->click();
        griddriver::Flush();
        dialogdriver::Button(dialog, "listPasteButton")->click();
        griddriver::Flush();
        griddriver::ClickCell(list, 0, D::kListId);
        dialogdriver::Button(dialog, "listDeleteButton")->click();
        griddriver::Flush();
        EXPECT_EQ(Rows(list), (QStringList { "2|Break, part 2", "3|Station break", "4|Station break" }));
        listShown = Rows(list);
        detailsShown = Rows(d);
        dialogdriver::Ok(dialog);
        ASSERT_TRUE(dialog.isHidden()) << "the macros pass verification";
    }
    const std::string saved = a.Save();
    const std::string third = "ON  ,SOURCE_SEL  ,SELECT      ,CAM1        ,PGM ,        \n"
                              "    ,TRANSITION  ,TRANS_TYPE  ,MIX         ,FAST,        \n"
                              "    ,PANEL_MISC  ,RECALL      ,7           ,ON  ,X       \n"
                              "    ,CONTROL     ,DONE        ,            ,    ,        \n";
    std::string copies;
    for (const char* number : { "3   ,", "4   ," }) {
        copies += std::string(number) + "DESC,Station break\n";
        for (size_t at = 0; at < third.size(); at = third.find('\n', at) + 1)
            copies += number + third.substr(at, third.find('\n', at) + 1 - at);
    }
    EXPECT_EQ(WrittenSection(saved, "[MACRO_DEFINTIONS_START]"),
        "2   ,DESC,Break, part 2\n"
        "2   ,ON  ,SOURCE_SEL  ,SELECT      ,VTR1        ,PST ,        \n"
        "2   ,OFF ,AUDIO       ,AUDIO_LEVEL ,0           ,    ,        \n"
        "2   ,    ,AUDIO       ,AUDIO_MODE  ,            ,RGHT,        \n"
        "2   ,    ,KEYER       ,KEY         ,KEY4        ,ON  ,        \n"
        "2   ,    ,KEYER       ,KEY_SOURCE  ,CAM1        ,    ,        \n"
        "2   ,    ,TRANSITION  ,TAKE        ,            ,    ,        \n"
        "2   ,    ,LCD         ,LCD_PAGE    ,16          ,    ,12345678\n"
        "2   ,    ,MACHINE     ,MACHINE     ,8           ,REC ,        \n"
        "2   ,    ,RELAY       ,GPI         ,21          ,OFF ,        \n"
        "2   ,    ,CONTROL     ,WAIT        ,40          ,    ,        \n"
        "2   ,    ,CONTROL     ,DONE        ,            ,    ,        \n"
            + copies);

    a.Open();
    D reopened(a.t.app->Config(), a.t.Doc(), a.t.app->MacroFormat());
    dialogdriver::Open(reopened);
    EXPECT_EQ(Rows(reopened.MacroList()), listShown);
    EXPECT_EQ(Rows(reopened.Details()), detailsShown);
    dialogdriver::Cancel(reopened);
}

// Other sections name macros by number and keep it when the macro editor renumbers or deletes
// macros: Save writes them unchanged. The dialogs then show what the macros now are: a source
// macro naming a macro that is gone shows no macro and OK stores none; the EAS macro combos
// offer the macros left and fall back to the first; the start-up macro above the highest
// number shows empty and OK stores it empty.
TEST(MacroFiles, NumbersThatNameARenumberedOrDeletedMacro)
{
    CShippedFormatApp a(std::string(kSources)
        + "[MACRO_DEFINTIONS_START]\n"
          "1,DESC,Start show\n1,ON,TRANSITION,TAKE\n1,    ,CONTROL,DONE\n"
          "3,DESC,Station break\n3,ON,TRANSITION,TAKE\n3,    ,CONTROL,DONE\n"
          "12,DESC,Late news\n12,ON,CONTROL,WAIT,9\n12,    ,CONTROL,DONE\n"
          "[ROUTER_SOURCE_MACRO_START]\n"
          "CAM1    ,PGM ,ON  ,3   ,ON  \n"
          "CAM1    ,PST ,OFF ,1   ,OFF \n"
          "VTR1    ,PVW ,BOTH,12  ,BOTH\n"
          "[MISC_START]\n"
          "EAS_AUTOMATIC_ACTION:@12\n"
          "EAS_LIVE_AUDIO_MACRO_NUMBER:@2\n"
          "STARTUP_CONFIG_MACRO_NUMBER:@3\n");
    {
        // Macro 3 goes; macro 12 is copied to the free number 2, then goes.
        D dialog(a.t.app->Config(), a.t.Doc(), a.t.app->MacroFormat());
        dialogdriver::Open(dialog);
        CZVListCtrl* list = dialog.MacroList();
        griddriver::ClickCell(list, 1, D::kListId);
        dialogdriver::Button(dialog, "listDeleteButton")->click();
        griddriver::Flush();
        griddriver::ClickCell(list, 1, D::kListId);
        dialogdriver::Button(dialog, "listCopyButton")->click();
        griddriver::Flush();
        dialogdriver::Button(dialog, "listPasteButton")->click();
        griddriver::Flush();
        griddriver::ClickCell(list, 2, D::kListId);
        dialogdriver::Button(dialog, "listDeleteButton")->click();
        griddriver::Flush();
        EXPECT_EQ(Rows(list), (QStringList { "1|Start show", "2|Late news" }));
        dialogdriver::Ok(dialog);
        ASSERT_TRUE(dialog.isHidden());
    }
    const std::string sourceMacros = "CAM1    ,PGM ,ON  ,3   ,ON  \n"
                                     "CAM1    ,PST ,OFF ,1   ,OFF \n"
                                     "VTR1    ,PVW ,BOTH,12  ,BOTH\n";
    std::string saved = a.Save();
    EXPECT_EQ(WrittenSection(saved, "[ROUTER_SOURCE_MACRO_START]"), sourceMacros);
    EXPECT_EQ(MiscLine(saved, "EAS_AUTOMATIC_ACTION"), "EAS_AUTOMATIC_ACTION:@12");
    EXPECT_EQ(MiscLine(saved, "STARTUP_CONFIG_MACRO_NUMBER"), "STARTUP_CONFIG_MACRO_NUMBER:@3");

    {
        CSrcMacroDlg dialog(a.t.app->Config(), a.t.Doc());
        dialogdriver::Open(dialog);
        CZVListCtrl* grid = dialog.Grid();
        EXPECT_EQ(grid->GetItemText(0, CSrcMacroDlg::kColMacro), "");
        EXPECT_EQ(grid->GetItemText(1, CSrcMacroDlg::kColMacro), "1 - Start show");
        EXPECT_EQ(grid->GetItemText(2, CSrcMacroDlg::kColMacro), "");
        EXPECT_EQ(Choices(grid, 3, CSrcMacroDlg::kColMacro),
            (QStringList { "", "1 - Start show", "2 - Late news" }));
        dialogdriver::Ok(dialog);
    }
    {
        CEASConfigDlg dialog(a.t.app->Config(), a.t.Doc());
        dialogdriver::Open(dialog);
        for (const char* name : { "audioMacro", "liveAudioMacro" }) {
            const auto* combo = dialog.findChild<QComboBox*>(QString::fromLatin1(name));
            ASSERT_EQ(combo->count(), 2) << name;
            EXPECT_EQ(combo->itemText(0) + combo->itemText(1), "12") << name;
        }
        EXPECT_EQ(dialog.findChild<QComboBox*>(QStringLiteral("audioMacro"))->currentText(), "1");
        EXPECT_EQ(dialog.findChild<QComboBox*>(QStringLiteral("liveAudioMacro"))->currentText(), "2");
        dialogdriver::Ok(dialog);
    }
    {
        CMiscParamDlg dialog(a.t.app->Config(), a.t.Doc(), a.t.programDir);
        dialogdriver::Open(dialog);
        EXPECT_EQ(dialog.Grid()->GetItemText(13, CMiscParamDlg::kColValue), "");
        dialogdriver::Ok(dialog);
    }
    saved = a.Save();
    EXPECT_EQ(WrittenSection(saved, "[ROUTER_SOURCE_MACRO_START]"),
        "CAM1    ,PGM ,ON  ,    ,ON  \n"
        "CAM1    ,PST ,OFF ,1   ,OFF \n"
        "VTR1    ,PVW ,BOTH,    ,BOTH\n");
    EXPECT_EQ(MiscLine(saved, "EAS_AUTOMATIC_ACTION"), "EAS_AUTOMATIC_ACTION:@1");
    EXPECT_EQ(MiscLine(saved, "EAS_LIVE_AUDIO_MACRO_NUMBER"), "EAS_LIVE_AUDIO_MACRO_NUMBER:@2");
    EXPECT_EQ(MiscLine(saved, "STARTUP_CONFIG_MACRO_NUMBER"), "STARTUP_CONFIG_MACRO_NUMBER:@");
}
