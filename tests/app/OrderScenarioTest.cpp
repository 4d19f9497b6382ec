// The order of what the program shows and saves, through the main window, over names that sort
// differently under different comparisons (letter case, digits, blanks, punctuation, Latin-1
// bytes, equal names): the Router Sources editor's sort against the saved record order after
// edits, the drop-down lists that are sorted and those kept in table order, the keypad's device
// groups as the source list changes, and the macro format's repeated definitions as the macro
// editor offers them.
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QHeaderView>
#include <QPushButton>
#include <QTest>
#include <QTreeWidgetItemIterator>

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "app/DorvanteApp.h"
#include "app/DorvanteDoc.h"
#include "app/MainFrame.h"
#include "config/ConfigSection.h"
#include "config/KeypadData.h"
#include "config/NamePairTable.h"
#include "config/PanelButtonRec.h"
#include "config/SystemConfigFile.h"
#include "editors/ButtonAssignDlg.h"
#include "editors/KeyMarryDlg.h"
#include "editors/MacroEditDlg.h"
#include "editors/RouterSourcesDlg.h"
#include "editors/RouterSourcesTreeDlg.h"
#include "editors/SrcMacroDlg.h"
#include "editors/controls/MultiTree.h"
#include "editors/controls/ZVListCtrl.h"
#include "support/core/ConfigText.h"
#include "support/core/SmallMacroFormat.h"
#include "support/core/SourceLines.h"
#include "support/ui/DialogDriver.h"
#include "support/ui/FakeSwitcher.h"
#include "support/ui/GridChoice.h"
#include "support/ui/GridDriver.h"
#include "support/ui/MainWindowDriver.h"
#include "support/ui/TestApp.h"
#include "support/ui/TreeDriver.h"

namespace {

using F = CMainFrame;
using Lines = std::vector<std::string>;

const char* const kSources = "[ROUTER_SOURCE_DEFINITIONS_START]";
const char* const kAttributes = "[ROUTER_SOURCE_ATTRIBUTES_START]";
const char* const kMacros = "[MACRO_DEFINTIONS_START]";
const char* const kSourceMacros = "[ROUTER_SOURCE_MACRO_START]";

// Names that sort one way by bytes, another without case, and apart from how a reader would
// count ("Src1", "src10", "SRC2"); two sources share the name CAM, one differs only in case.
const Lines kFileSources = { Src("src10", "s10", { 1 }), Src("SRC2", "S2", { 2 }), Src("Src1", "S1", { 3 }),
    Src("CAM", "CM", { 4 }), Src("cam", "cm", { 5 }), Src("_X", "_X", { 6 }), Src("A B", "AB", { 7 }),
    Src("\xC9"
        "CRAN",
        "EC", { 8 }),
    Src("CAM", "C2", { 9 }) };
const Lines kFileAttributes = { "SRC2    ,AES ,MONO    ,-12,5  ,N  ,000F",
    "cam     ,EMB ,STEREO  ,-06,F  ,N  ,00FF", "CAM     ,AES ,MONO    ,-03,1  ,N  ,0001" };

// An empty format file keeps the macro editor out of the way where it is not used.
const char* const kNoMacroFormat = "[START_CONFIG_FILE]\n[END_CONFIG_FILE]\n";

class OrderScenario : public ::testing::Test {
protected:
    void Start(const std::string& macroFormat = kNoMacroFormat)
    {
        t.WriteProgramFile("MacroFmt.txt", macroFormat);
        ASSERT_TRUE(t.Start());
    }
    void Open(const std::string& sections) { mainwindow::Open(t, "order.confqtp", ConfigText(sections)); }
    void Trigger(int command) { mainwindow::Trigger(t, command); }
    std::string SaveAs(const std::string& name) { return mainwindow::SaveAs(t, name); }
    // Opens the command's dialog, lets look work in it, then presses OK (or Cancel).
    void Run(int command, const std::function<void(QDialog&)>& look, bool ok = true)
    {
        EXPECT_TRUE(mainwindow::RunDialog(t, command, look, ok));
    }

    CTestApp t;
};

QStringList Column(CZVListCtrl* grid, int column)
{
    QStringList texts;
    for (int row = 0; row < grid->GetItemCount(); ++row)
        texts << grid->GetItemText(row, column);
    return texts;
}

void ClickHeader(CZVListCtrl* grid, int column)
{
    QHeaderView* header = grid->horizontalHeader();
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {},
        QPoint(header->sectionViewportPosition(column) + 5, header->height() / 2));
    griddriver::Flush();
}

// Types text over a cell's text and takes it with Return.
void EditCell(CZVListCtrl* grid, int row, int column, const QString& text)
{
    griddriver::ClickCell(grid, row, column);
    griddriver::PressKey(grid, Qt::Key_A, Qt::ControlModifier);
    griddriver::TypeText(text);
    griddriver::PressKey(grid, Qt::Key_Return);
}

int RowNamed(CZVListCtrl* grid, const QString& name, int from = 0)
{
    for (int row = from; row < grid->GetItemCount(); ++row)
        if (grid->GetItemText(row, CRouterSourcesDlg::kColName) == name)
            return row;
    return -1;
}

QStringList Entries(const QComboBox* box)
{
    QStringList entries;
    for (int i = 0; i < box->count(); ++i)
        entries << box->itemText(i);
    return entries;
}

const QString kEcran = QStringLiteral("\u00C9CRAN");

} // namespace

// The sort orders the rows without regard to case, byte by byte beyond it, so "SRC2" follows
// "src10" and "_" comes before the letters; the records stay in file order. Edits made on the
// sorted rows reach their own records: the lower-case "cam" goes alone, with its own attributes
// only, a rename keeps its record's place, and a new source goes to the end.
TEST_F(OrderScenario, SortedRowsLeaveTheSavedOrderToTheRecords)
{
    Start();
    Open(Section(kSources, kFileSources) + Section(kAttributes, kFileAttributes));
    Run(F::ID_SOURCE_TABLE, [&](QDialog& d) {
        CZVListCtrl* grid = static_cast<CRouterSourcesDlg&>(d).Grid();
        EXPECT_EQ(Column(grid, CRouterSourcesDlg::kColName),
            (QStringList { "src10", "SRC2", "Src1", "CAM", "cam", "_X", "A B", kEcran, "CAM" }))
            << "opened in file order";
        ClickHeader(grid, CRouterSourcesDlg::kColName);
        EXPECT_EQ(Column(grid, CRouterSourcesDlg::kColName),
            (QStringList { "_X", "A B", "CAM", "cam", "CAM", "Src1", "src10", "SRC2", kEcran }));
        EXPECT_EQ(Column(grid, CRouterSourcesDlg::kColNumber),
            (QStringList { "1", "2", "3", "4", "5", "6", "7", "8", "9" }));
        ClickHeader(grid, CRouterSourcesDlg::kColShortName);
        EXPECT_EQ(Column(grid, CRouterSourcesDlg::kColShortName),
            (QStringList { "_X", "AB", "C2", "CM", "cm", "EC", "S1", "s10", "S2" }));
        ClickHeader(grid, CRouterSourcesDlg::kColName); // the column's second sort: descending
        EXPECT_EQ(Column(grid, CRouterSourcesDlg::kColName).mid(0, 4),
            (QStringList { kEcran, "SRC2", "src10", "Src1" }));
        EXPECT_EQ(Column(grid, CRouterSourcesDlg::kColName).mid(7), (QStringList { "A B", "_X" }));

        const int cam = RowNamed(grid, "cam");
        ASSERT_GE(cam, 0);
        griddriver::ClickCell(grid, cam, CRouterSourcesDlg::kColNumber);
        dialogdriver::Button(d, "deleteButton")->click();
        griddriver::Flush();
        EditCell(grid, RowNamed(grid, "SRC2"), CRouterSourcesDlg::kColName, "ZED");
        dialogdriver::Button(d, "newButton")->click();
        griddriver::Flush();
        griddriver::TypeText("NEW");
        griddriver::PressKey(grid, Qt::Key_Return);
        EXPECT_EQ(Column(grid, CRouterSourcesDlg::kColName).count("CAM"), 2);
    });
    const std::string saved = SaveAs("order.confqtp");
    EXPECT_EQ(WrittenSectionLines(saved, kSources),
        (Lines { Src("src10", "s10", { 1 }), Src("ZED", "S2", { 2 }), Src("Src1", "S1", { 3 }),
            Src("CAM", "CM", { 4 }), Src("_X", "_X", { 6 }), Src("A B", "AB", { 7 }),
            Src("\xC9"
                "CRAN",
                "EC", { 8 }),
            Src("CAM", "C2", { 9 }), Src("NEW", "", {}) }));
    EXPECT_EQ(WrittenSectionLines(saved, kAttributes),
        (Lines { "ZED     ,AES ,MONO    ,-12,5  ,N  ,000F", "CAM     ,AES ,MONO    ,-03,1  ,N  ,0001" }));

    // The switcher receives the records in the order saved.
    CFakeSwitcher switcher;
    t.Doc().SetTarget1("127.0.0.1", switcher.Port());
    Trigger(F::ID_SEND_CONFIG);
    const std::vector<std::string> received = switcher.Received();
    ASSERT_EQ(received.size(), 1u);
    for (const char* header : { kSources, kAttributes })
        EXPECT_EQ(WrittenSectionLines(received[0], header), WrittenSectionLines(saved, header)) << header;
}

// Sorted drop-downs show the sources alphabetically without case, the empty entry first and a
// repeated name as often as it is held; unsorted ones keep the table's order.
TEST_F(OrderScenario, SourceDropDownsAreSortedOnlyWhereTheyAreDeclaredSo)
{
    Start();
    Open(Section(kSources, kFileSources));
    const QStringList tableOrder { "", "src10", "SRC2", "Src1", "CAM", "cam", "_X", "A B", kEcran, "CAM" };
    const QStringList sorted { "", "_X", "A B", "CAM", "cam", "CAM", "Src1", "src10", "SRC2", kEcran };
    struct Case {
        int command;
        std::function<CZVListCtrl*(QDialog&)> grid;
        int row, column;
        QStringList expected;
    };
    const Case cases[] = {
        { F::ID_KEY_MARRY, [](QDialog& d) { return static_cast<CKeyMarryDlg&>(d).Grid(); }, 0, 1, sorted },
        { F::ID_KEY_MARRY, [](QDialog& d) { return static_cast<CKeyMarryDlg&>(d).Grid(); }, 3, 2, sorted },
        { F::ID_EDIT_SOURCE_MACROS, [](QDialog& d) { return static_cast<CSrcMacroDlg&>(d).Grid(); }, 0, 1,
            sorted },
        { F::ID_BUTTON_ASSIGNMENTS, [](QDialog& d) { return static_cast<CButtonAssignDlg&>(d).PanelGrid(); },
            0, 1, tableOrder },
    };
    for (const Case& c : cases)
        Run(
            c.command,
            [&](QDialog& d) {
                EXPECT_EQ(gridchoice::Choices(c.grid(d), c.row, c.column), c.expected) << c.command;
            },
            false);
}

// The keypad offers the device groups of the source list, first come first kept: CAMERA's group
// would share CAM's short name and is left out, "vt" is a group apart from "VT". Groups made by
// renaming a source join behind the earlier ones, which stay; the boxes list them sorted.
TEST_F(OrderScenario, KeypadGroupsFollowTheSourceListInTheOrderMet)
{
    Start();
    Open(Section(kSources,
        { Src("VTR1", "VT1", { 1 }), Src("vtr2", "vt2", { 2 }), Src("CAM1", "CM1", { 3 }),
            Src("CAMERA", "CM", { 4 }) }));
    const CNamePairTable& pairs = t.Doc().m_keypad.m_pairs;
    auto shorts = [&] {
        QStringList names;
        for (int i = 0; i < pairs.GetCount(); ++i)
            names << QString::fromLatin1(pairs.GetShortAt(i).c_str());
        return names;
    };
    EXPECT_EQ(shorts(), (QStringList { "VT", "vt", "CM" }));
    Run(F::ID_KEYPAD_SETTINGS, [](QDialog& d) {
        EXPECT_EQ(Entries(d.findChild<QComboBox*>("group1")), (QStringList { "", "CM", "VT", "vt" }));
    });

    Run(F::ID_SOURCE_TABLE, [](QDialog& d) {
        CZVListCtrl* grid = static_cast<CRouterSourcesDlg&>(d).Grid();
        EditCell(grid, 0, CRouterSourcesDlg::kColName, "AUX1");
        EditCell(grid, 0, CRouterSourcesDlg::kColShortName, "AX1");
    });
    EXPECT_EQ(shorts(), (QStringList { "VT", "vt", "CM", "AX" }));
    Run(F::ID_KEYPAD_SETTINGS, [](QDialog& d) {
        auto* group = d.findChild<QComboBox*>("group1");
        EXPECT_EQ(Entries(group), (QStringList { "", "AX", "CM", "VT", "vt" }));
        group->setCurrentIndex(Entries(group).indexOf("vt"));
        emit group->activated(group->currentIndex());
    });
    EXPECT_EQ(t.Doc().m_keypad.GetKeyLongName(0), "vtr");
    EXPECT_EQ(t.Doc().m_keypad.GetKeyShortName(0), "vt");
}

// Repeated definitions in the macro format file: the first ACTION list and the first WAIT
// function count; both CONTROL areas are listed where they stand, and the functions of both are
// offered for CONTROL, the first area's first.
TEST_F(OrderScenario, MacroFormatRepeatsAreOfferedInFileOrder)
{
    Start("[START_CONFIG_FILE]\n"
          "[TEXT]\nTYPE=ACTION\nSEL=ON\nSEL=OFF\n"
          "[TEXT]\nTYPE=ACTION\nSEL=BOTH\n"
          "[FCN]\nTYPE=DONE\nNAME=End\nVALUE=NONE\nSTATE=NONE\nTEXT8=NONE\n"
          "[FCN]\nTYPE=WAIT\nNAME=Wait\nVALUE=NUMBER,1:3\nSTATE=NONE\nTEXT8=NONE\n"
          "[FCN]\nTYPE=WAIT\nNAME=Wait\nVALUE=NUMBER,7:8\nSTATE=NONE\nTEXT8=NONE\n"
          "[AREA]\nTYPE=CONTROL\nFCN=WAIT\nFCN=DONE\n"
          "[AREA]\nTYPE=KEYER\nFCN=DONE\n"
          "[AREA]\nTYPE=CONTROL\nFCN=DONE\nFCN=AFTER\n"
          "[END_CONFIG_FILE]\n");
    Run(
        F::ID_EDIT_MACROS,
        [](QDialog& d) {
            auto& dialog = static_cast<CMacroEditDlg&>(d);
            dialogdriver::Button(d, "listNewButton")->click();
            griddriver::Flush();
            CZVListCtrl* details = dialog.Details();
            ASSERT_EQ(details->GetItemCount(), 2);
            EXPECT_EQ(gridchoice::Choices(details, 0, CMacroEditDlg::kDetailsAction),
                (QStringList { "", "ON", "OFF" }));
            EXPECT_EQ(gridchoice::Choices(details, 1, CMacroEditDlg::kDetailsArea),
                (QStringList { "CONTROL", "KEYER", "CONTROL" }));
            EXPECT_EQ(gridchoice::Choices(details, 1, CMacroEditDlg::kDetailsFunction),
                (QStringList { "WAIT", "DONE", "DONE", "AFTER" }));
            ASSERT_TRUE(gridchoice::Choose(details, 0, CMacroEditDlg::kDetailsArea, "CONTROL"));
            ASSERT_TRUE(gridchoice::Choose(details, 0, CMacroEditDlg::kDetailsFunction, "WAIT"));
            EXPECT_EQ(gridchoice::Choices(details, 0, CMacroEditDlg::kDetailsValue),
                (QStringList { "", "1", "2", "3" }));
        },
        false);
}

// Macros as a file may hold them, out of numeric order: the source macro editor finds each
// record's macro by number and lists the macros sorted as text. A new macro in the macro editor
// takes a number that no macro has, so the macro that already bears the next number after the
// first one keeps its own number and description.
TEST_F(OrderScenario, MacrosOutOfNumericOrderKeepTheirNumbers)
{
    Start(kSmallMacroFormat);
    const Lines macros = { "10  ,DESC,ten", "10  ,ON  ,CONTROL     ,DONE        ,            ,    ,        ",
        "2   ,DESC,two", "2   ,ON  ,CONTROL     ,DONE        ,            ,    ,        ", "1   ,DESC,one",
        "1   ,ON  ,CONTROL     ,DONE        ,            ,    ,        " };
    const Lines sourceMacros
        = { "CAM     ,PGM ,ON  ,10  ,OFF ", "CAM     ,PST ,ON  ,2   ,ON  ", "CAM     ,PVW ,ON  ,1   ,ON  " };
    Open(Section(kSources, { Src("CAM", "C", { 1 }) }) + Section(kMacros, macros)
        + Section(kSourceMacros, sourceMacros));
    Run(F::ID_EDIT_SOURCE_MACROS, [](QDialog& d) {
        CZVListCtrl* grid = static_cast<CSrcMacroDlg&>(d).Grid();
        EXPECT_EQ(Column(grid, CSrcMacroDlg::kColMacro).mid(0, 4),
            (QStringList { "10 - ten", "2 - two", "1 - one", "" }));
        EXPECT_EQ(gridchoice::Choices(grid, 0, CSrcMacroDlg::kColMacro),
            (QStringList { "", "1 - one", "10 - ten", "2 - two" }));
    });
    Run(F::ID_EDIT_MACROS, [](QDialog& d) {
        auto& dialog = static_cast<CMacroEditDlg&>(d);
        EXPECT_EQ(Column(dialog.MacroList(), CMacroEditDlg::kListId), (QStringList { "10", "2", "1" }));
        dialogdriver::Button(d, "listNewButton")->click();
        griddriver::Flush();
        griddriver::TypeText(QStringLiteral("new"));
        griddriver::PressKey(dialog.MacroList(), Qt::Key_Return);
        CZVListCtrl* details = dialog.Details();
        const int row = Column(details, CMacroEditDlg::kDetailsAction).indexOf("ON");
        ASSERT_GE(row, 0);
        ASSERT_TRUE(gridchoice::Choose(details, row, CMacroEditDlg::kDetailsArea, "CONTROL"));
        ASSERT_TRUE(gridchoice::Choose(details, row, CMacroEditDlg::kDetailsFunction, "DONE"));
    });
    const std::string saved = SaveAs("macros.confqtp");
    EXPECT_EQ(WrittenSectionLines(saved, kMacros),
        (Lines { "3   ,DESC,new", "3   ,ON  ,CONTROL     ,DONE        ,            ,    ,        ",
            "3   ,    ,CONTROL     ,DONE        ,            ,    ,        ", macros[0], macros[1], macros[2],
            macros[3], macros[4], macros[5] }));
    EXPECT_EQ(WrittenSectionLines(saved, kSourceMacros), sourceMacros);
}

// The router database's tree keeps the database's order: groups as the group table lists them,
// sources as the source table does. A source brought in from the tree is looked up by its name,
// so of two router sources named alike the first is taken. The rows sort without case, "Cam1"
// before "CAM10" before "cam2"; the sources are saved in the order they were made, and a source
// replaced from the tree goes to the end.
TEST_F(OrderScenario, SourcesFromTheRouterTreeAreSavedInTheOrderMade)
{
    Start();
    const std::string database = "[DATASTORE]\n"
                                 "[GROUP_NAMES_TABLE]\n"
                                 "2,VTRS,2\n"
                                 "1,CAMERAS,3\n"
                                 "[LEVEL_TABLE]\n"
                                 "1,VIDEO,0,SDI,1,0\n"
                                 "[PHYS_SRC_TABLE]\n"
                                 "1,cam2,c2,1,0,T, , , , , , , , , , , , , , , \n"
                                 "2,CAM10,C10,1,0,T, , , , , , , , , , , , , , , \n"
                                 "3,Cam1,C1,1,0,T, , , , , , , , , , , , , , , \n"
                                 "4,VTR,V,2,0,T, , , , , , , , , , , , , , , \n"
                                 "5,cam2,x2,2,0,T, , , , , , , , , , , , , , , \n"
                                 "[RZ_7]\n"
                                 "MCR1,127.0.0.1,5580\n"
                                 "[REVISION]\n"
                                 "7\n"
                                 "[END_INI]\n";
    ASSERT_TRUE(t.app->LoadRouterConfig(t.WriteProgramFile("yorb.txt", database), ""));
    Open(Section(kSources, { Src("ZED", "Z", { 4 }), Src("A B", "AB", { 1 }) }));
    bool ran = false;
    dialogdriver::OnNextModal([&](QWidget* widget) {
        auto* dialog = qobject_cast<CRouterSourcesTreeDlg*>(widget);
        ASSERT_TRUE(dialog);
        griddriver::Flush();
        CZVListCtrl* grid = dialog->Grid();
        CMultiTree* tree = dialog->Tree();
        QStringList shown;
        for (QTreeWidgetItemIterator it(tree); *it; ++it)
            shown << (*it)->text(0);
        EXPECT_EQ(shown,
            (QStringList { "MCR1", "VTRS", "VTR (V)", "cam2 (x2)", "CAMERAS", "cam2 (c2)", "CAM10 (C10)",
                "Cam1 (C1)" }));
        griddriver::ClickCell(grid, 2, CRouterSourcesTreeDlg::kColNumber);
        for (const char* item : { "Cam1 (C1)", "CAM10 (C10)", "cam2 (x2)" })
            treedriver::DoubleClickItem(tree, QString::fromLatin1(item));
        EXPECT_EQ(Column(grid, CRouterSourcesTreeDlg::kColName),
            (QStringList { "ZED", "A B", "Cam1", "CAM10", "cam2", "" }));
        EXPECT_EQ(grid->GetItemText(4, CRouterSourcesTreeDlg::kColShortName), "c2")
            << "the first of the name";
        ClickHeader(grid, CRouterSourcesTreeDlg::kColName);
        EXPECT_EQ(Column(grid, CRouterSourcesTreeDlg::kColName),
            (QStringList { "A B", "Cam1", "CAM10", "cam2", "ZED", "" }));
        griddriver::ClickCell(grid, 0, CRouterSourcesTreeDlg::kColNumber);
        treedriver::DoubleClickItem(tree, QStringLiteral("VTR (V)"));
        EXPECT_EQ(Column(grid, CRouterSourcesTreeDlg::kColName),
            (QStringList { "VTR", "Cam1", "CAM10", "cam2", "ZED", "" }));
        ran = true;
        dialogdriver::Ok(*dialog);
    });
    t.app->GetMainFrame()->OpenRouterSourcesTree();
    EXPECT_TRUE(ran);
    Lines names;
    for (const std::string& line : WrittenSectionLines(SaveAs("tree.confqtp"), kSources))
        names.push_back(line.substr(0, 13));
    EXPECT_EQ(names,
        (Lines { "ZED     ,Z   ", "Cam1    ,C1  ", "CAM10   ,C10 ", "cam2    ,c2  ", "VTR     ,V   " }));
}

// A panel button takes the short name of the first source that bears its name; the drop-down
// offers both sources named CAM, in table order.
TEST_F(OrderScenario, PanelButtonTakesTheFirstSourceOfItsName)
{
    Start();
    Open(Section(kSources, kFileSources));
    Run(F::ID_BUTTON_ASSIGNMENTS, [](QDialog& d) {
        CZVListCtrl* grid = static_cast<CButtonAssignDlg&>(d).PanelGrid();
        ASSERT_TRUE(gridchoice::Choose(grid, 0, 1, "CAM"));
        ASSERT_TRUE(gridchoice::Choose(grid, 1, 1, "cam"));
    });
    const CSystemConfigTable& buttons = t.app->Config().GetTable(kSectionPanelButton);
    ASSERT_EQ(buttons.GetSize(), 30);
    EXPECT_EQ(buttons.GetAtAs<CPanelButtonRec>(0)->GetShortName(), "CM");
    EXPECT_EQ(buttons.GetAtAs<CPanelButtonRec>(1)->GetShortName(), "cm");
}

// Names typed into the grid have their digits right-aligned to the column's width, so typed
// names sort by their numbers where names read from a file sort by their characters; the saved
// order stays the order in which the sources were made.
TEST_F(OrderScenario, TypedNamesSortByTheirNumbers)
{
    Start();
    Open(Section(kSources, { Src("SRC10", "S10", { 1 }), Src("SRC2", "S2", { 2 }) }));
    Run(F::ID_SOURCE_TABLE, [](QDialog& d) {
        CZVListCtrl* grid = static_cast<CRouterSourcesDlg&>(d).Grid();
        for (const char* typed : { "src2", "SRC10", "src1" }) {
            dialogdriver::Button(d, "newButton")->click();
            griddriver::Flush();
            griddriver::TypeText(typed);
            griddriver::PressKey(grid, Qt::Key_Return);
        }
        ClickHeader(grid, CRouterSourcesDlg::kColName);
        EXPECT_EQ(Column(grid, CRouterSourcesDlg::kColName),
            (QStringList { "SRC    1", "SRC    2", "SRC   10", "SRC10", "SRC2" }));
    });
    Lines names;
    for (const std::string& line : WrittenSectionLines(SaveAs("typed.confqtp"), kSources))
        names.push_back(line.substr(0, 8));
    EXPECT_EQ(names, (Lines { "SRC10   ", "SRC2    ", "SRC    2", "SRC   10", "SRC    1" }));
}

// Rows selected together on the sorted grid are deleted together, each with its own record and
// its own attributes; the sources left keep their file order.
TEST_F(OrderScenario, RowsDeletedTogetherOnTheSortedGridTakeTheirOwnRecords)
{
    Start();
    Open(Section(kSources, kFileSources) + Section(kAttributes, kFileAttributes));
    Run(F::ID_SOURCE_TABLE, [&](QDialog& d) {
        CZVListCtrl* grid = static_cast<CRouterSourcesDlg&>(d).Grid();
        ClickHeader(grid, CRouterSourcesDlg::kColShortName); // _X, AB, C2, CM, cm, EC, S1, s10, S2
        griddriver::ClickCell(grid, 2, CRouterSourcesDlg::kColNumber);
        griddriver::ClickCell(grid, 4, CRouterSourcesDlg::kColNumber, Qt::ShiftModifier);
        dialogdriver::Button(d, "deleteButton")->click();
        griddriver::Flush();
        EXPECT_EQ(Column(grid, CRouterSourcesDlg::kColShortName),
            (QStringList { "_X", "AB", "EC", "S1", "s10", "S2" }));
    });
    const std::string saved = SaveAs("deleted.confqtp");
    EXPECT_EQ(WrittenSectionLines(saved, kSources),
        (Lines { kFileSources[0], kFileSources[1], kFileSources[2], kFileSources[5], kFileSources[6],
            kFileSources[7] }));
    EXPECT_EQ(WrittenSectionLines(saved, kAttributes), (Lines { kFileAttributes[0] }));
}

// Reading a file while a router database is held renames and drops sources in place: the sources
// left keep the file's order, and the keypad's device groups follow that order.
TEST_F(OrderScenario, TheRouterPassKeepsTheOrderOfTheSourcesLeft)
{
    Start();
    const std::string database = "[DATASTORE]\n"
                                 "[GROUP_NAMES_TABLE]\n"
                                 "1,ALL,3\n"
                                 "[LEVEL_TABLE]\n"
                                 "1,VIDEO,0,SDI,1,0\n"
                                 "[PHYS_SRC_TABLE]\n"
                                 "1,Cam1,c1,1,0,T, , , , , , , , , , , , , , , \n"
                                 "2,VTR,V,1,0,T, , , , , , , , , , , , , , , \n"
                                 "3,zoo,z,1,0,T, , , , , , , , , , , , , , , \n"
                                 "[RZ_7]\n"
                                 "MCR1,127.0.0.1,5580\n"
                                 "[REVISION]\n"
                                 "7\n"
                                 "[END_INI]\n";
    ASSERT_TRUE(t.app->LoadRouterConfig(t.WriteProgramFile("yorb.txt", database), ""));
    auto withUid = [](std::string line, const char* uid) { return line.replace(line.size() - 9, 4, uid); };
    Open(Section(kSources,
        { withUid(Src("ZOO", "Z", { 3 }), "3   "), withUid(Src("GONE", "G", { 1 }), "9   "),
            withUid(Src("OLD1", "O1", { 1 }), "1   "), Src("KEEP", "K", { 2 }) }));
    Lines names;
    for (const std::string& line : WrittenSectionLines(SaveAs("passed.confqtp"), kSources))
        names.push_back(line.substr(0, 13));
    EXPECT_EQ(names, (Lines { "ZOO     ,Z   ", "CAM    1,C  1", "KEEP    ,K   " }));
    QStringList groups;
    for (int i = 0; i < t.Doc().m_keypad.m_pairs.GetCount(); ++i)
        groups << QString::fromLatin1(t.Doc().m_keypad.m_pairs.GetShortAt(i).c_str());
    EXPECT_EQ(groups, (QStringList { "Z", "C", "K" }));
}
