#include "editors/RouterSourcesDlg.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>
#include <QSpinBox>
#include <QTest>

#include <gtest/gtest.h>

#include "app/DorvanteDoc.h"
#include "app/MainFrame.h"
#include "config/ConfigSection.h"
#include "config/DeviceTallyRec.h"
#include "config/KeyMarrySrcRec.h"
#include "config/MachCtrlRec.h"
#include "config/RouterLogicalToPhysicalRec.h"
#include "config/RouterSrcAttrRec.h"
#include "config/RouterSrcRec.h"
#include "config/SystemConfigFile.h"
#include "editors/ReplicateDlg.h"
#include "editors/SourcesFixture.h"
#include "editors/SrcPropSheet.h"
#include "editors/controls/ZVListCtrl.h"
#include "support/core/ConfigText.h"
#include "support/ui/DialogDriver.h"
#include "support/ui/GridChoice.h"
#include "support/ui/GridDriver.h"

namespace {

using griddriver::ClickCell;
using griddriver::PressKey;

// The dialog open on the fixture, driven through its grid.
struct CSourcesEditor : CSourcesFixture {
    CSourcesEditor()
        : dialog(Config(), t.Doc())
    {
        dialogdriver::Open(dialog);
    }

    CZVListCtrl* Grid() const { return dialog.Grid(); }
    QString Cell(int row, int column) const { return Grid()->GetItemText(row, column); }
    QPushButton* Button(const char* name) const { return dialogdriver::Child<QPushButton>(dialog, name); }
    QString Label(const char* name) const { return dialogdriver::Child<QLabel>(dialog, name)->text(); }

    // Clicks the cell, replaces its text as a user would and ends the edit with Return.
    void Edit(int row, int column, const QString& text) { dialogdriver::Type(Grid(), row, column, text); }
    void SelectRow(int row) { ClickCell(Grid(), row, CRouterSourcesDlg::kColNumber); }
    void Ok() { dialogdriver::Child<QDialogButtonBox>(dialog)->button(QDialogButtonBox::Ok)->click(); }
    void Cancel()
    {
        dialogdriver::Child<QDialogButtonBox>(dialog)->button(QDialogButtonBox::Cancel)->click();
    }

    CRouterSourcesDlg dialog;
};

std::vector<std::string> MarrySources(const CSystemConfigFile& config)
{
    std::vector<std::string> names;
    const CSystemConfigTable& table = config.GetTable(kSectionKeyMarrySrc);
    for (int i = 0; i < table.GetSize(); ++i)
        names.push_back(table.GetAtAs<CKeyMarrySrcRec>(i)->GetMarrySource());
    return names;
}

using Names = std::vector<std::string>;

} // namespace

TEST(RouterSourcesDlg, OpensWithEverySourceAndItsProperties)
{
    CSourcesEditor e;
    EXPECT_EQ(e.dialog.windowTitle(), "Router Sources");
    ASSERT_EQ(e.Grid()->GetItemCount(), 3);
    const QStringList row0 = { "1", "CAM    1", "C  1", "12", "", "", "", "", "", "", "", "AMT" };
    for (int c = 0; c < row0.size(); ++c)
        EXPECT_EQ(e.Cell(0, c), row0[c]) << c;
    EXPECT_EQ(e.Cell(1, 11), "");
    EXPECT_EQ(e.Cell(2, 0), "3");
    // Level headings are the physical level plus one (identity mapping here).
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(e.Grid()->horizontalHeaderItem(3 + i)->text(), QString::number(i + 1));
    EXPECT_FALSE(e.Button("deleteButton")->isEnabled());
    EXPECT_FALSE(e.Button("propertiesButton")->isEnabled());
    EXPECT_FALSE(e.Button("replicateButton")->isEnabled());
    dialogdriver::Grab(e.dialog, "router_sources");
}

// Widths are whole units of the grid's width / 90; the name cells stop at 8 and 4 characters,
// the level cells take four digits and nothing else, the row number and Properties are read only.
TEST(RouterSourcesDlg, ColumnsKeepTheirUnitsAndLimits)
{
    CSourcesEditor e;
    const int unit = e.Grid()->ClientWidth() / 90;
    ASSERT_GT(unit, 0);
    const int units[] = { 4, 10, 8, 8, 8, 8, 8, 8, 8, 8, 8, 9 };
    for (int c = 0; c < CRouterSourcesDlg::kColumnCount; ++c)
        EXPECT_EQ(e.Grid()->GetColumnWidth(c), units[c] * unit) << c;

    struct Case {
        int column;
        QString typed;
        QString shown;
    };
    const Case cases[] = {
        { CRouterSourcesDlg::kColName, "abcdefghij", "ABCDEFGH" },
        { CRouterSourcesDlg::kColShortName, "abcdef", "ABCD" },
        { CRouterSourcesDlg::kColFirstLevel, "a1b2x345", "1234" },
        { CRouterSourcesDlg::kColLastLevel, "98765", "9876" },
    };
    for (const Case& c : cases) {
        e.Edit(1, c.column, c.typed);
        EXPECT_EQ(e.Cell(1, c.column), c.shown) << c.column;
    }
    for (const int column : { int(CRouterSourcesDlg::kColNumber), int(CRouterSourcesDlg::kColProperties) })
        EXPECT_FALSE(gridchoice::OpensEditor(e.Grid(), 0, column)) << column;
    e.Ok();
    const auto* source = e.Config().GetTable(kSectionRouterSrc).GetAtAs<CRouterSrcRec>(1);
    EXPECT_EQ(source->GetName(), "ABCDEFGH");
    EXPECT_EQ(source->GetShortName(), "ABCD");
    EXPECT_EQ(source->m_nLevels[0], 1234);
    EXPECT_EQ(source->m_nLevels[7], 9876);
}

// Delete needs selected rows and whole-row selection, Properties exactly one selected row,
// Replicate exactly one whose names give a range. The states follow a click and the commands
// (the rows a replication selects here).
TEST(RouterSourcesDlg, ButtonsFollowTheSelection)
{
    enum Select { kNone, kOneRow, kNewRows, kCellEditor };
    struct Case {
        Select select;
        bool del;
        bool properties;
        bool replicate;
    };
    const Case cases[] = {
        { kNone, false, false, false }, { kOneRow, true, true, true }, { kNewRows, true, false, false },
        { kCellEditor, false, true, true }, // the click opened the Name 4 editor
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.select));
        CSourcesEditor e;
        if (c.select == kOneRow || c.select == kNewRows)
            e.SelectRow(0);
        if (c.select == kNewRows) {
            CSourcesFixture::OnNextModal([](QWidget* w) {
                dialogdriver::Child<QSpinBox>(*w, "count")->setValue(2);
                qobject_cast<QDialog*>(w)->accept();
            });
            e.Button("replicateButton")->click();
            griddriver::Flush();
            ASSERT_EQ(e.Grid()->GetSelectedCount(), 2);
        }
        if (c.select == kCellEditor)
            ClickCell(e.Grid(), 0, CRouterSourcesDlg::kColShortName);
        EXPECT_EQ(e.Button("deleteButton")->isEnabled(), c.del);
        EXPECT_EQ(e.Button("propertiesButton")->isEnabled(), c.properties);
        EXPECT_EQ(e.Button("replicateButton")->isEnabled(), c.replicate);
        EXPECT_EQ(e.Label("rangeLong").isEmpty(), !c.replicate);
        EXPECT_EQ(e.Label("rangeShort").isEmpty(), !c.replicate);
    }
}

TEST(RouterSourcesDlg, RenameReachesTheNamedTablesOnOkOnly)
{
    for (const bool ok : { true, false }) {
        CSourcesEditor e;
        e.Edit(0, CRouterSourcesDlg::kColName, "vtr2");
        EXPECT_EQ(e.Cell(0, 1), "VTR    2");
        ASSERT_EQ(e.Names(kSectionRouterSrc)[0], "CAM    1") << "nothing changes before OK";
        ok ? e.Ok() : e.Cancel();
        const std::string name = ok ? "VTR    2" : "CAM    1";
        EXPECT_EQ(e.Names(kSectionRouterSrc), (Names { name, "VTR    1", "STUDIO" }));
        EXPECT_EQ(e.Names(kSectionRouterSrcAttr), (Names { name, "DEFAULT" }));
        EXPECT_EQ(e.Names(kSectionMachCtrl), (Names { name }));
        EXPECT_EQ(e.Names(kSectionDeviceTally), (Names { name }));
        EXPECT_EQ(e.Names(kSectionPanelButton), (Names { name, "VTR    1" }));
        EXPECT_EQ(e.Names(kSectionKeyMarrySrc), (Names { name, "VTR    1", "KEYONLY" }));
        EXPECT_EQ(MarrySources(e.Config()), (Names { "VTR    1", name, "" }));
        // The key-input buttons are not among the tables this editor keeps in step.
        EXPECT_EQ(e.Names(kSectionKeyInputButton), (Names { "CAM    1" }));
        EXPECT_EQ(e.t.Doc().IsModified(), ok);
    }
}

// A source named for the first time takes over nothing that has no name.
TEST(RouterSourcesDlg, NamingANewSourceLeavesUnnamedRecordsAlone)
{
    CSourcesEditor e;
    e.Button("newButton")->click();
    griddriver::Flush();
    ASSERT_EQ(e.Grid()->GetItemCount(), 4);
    // New goes to the new row's Name cell, ready for its name.
    EXPECT_EQ(e.Grid()->CurrentRow(), 3);
    EXPECT_EQ(e.Grid()->CurrentColumn(), CRouterSourcesDlg::kColName);
    e.Edit(3, CRouterSourcesDlg::kColName, "NEW1");
    e.Ok();
    EXPECT_EQ(e.Names(kSectionRouterSrc), (Names { "CAM    1", "VTR    1", "STUDIO", "NEW    1" }));
    EXPECT_EQ(MarrySources(e.Config()), (Names { "VTR    1", "CAM    1", "" }));
}

// A short name given to a source that has no name yet reaches no machine-control record: the
// records without a name belong to no source.
TEST(RouterSourcesDlg, AShortNameOfAnUnnamedSourceReachesNoMachineControlRecord)
{
    CSourcesFixture f;
    CSystemConfigTable& machines = f.Config().GetTable(kSectionMachCtrl);
    CMachCtrlRec unnamed;
    unnamed.SetShortName("OLD");
    machines.Add(unnamed);
    CRouterSourcesDlg dialog(f.Config(), f.t.Doc());
    dialogdriver::Open(dialog);
    dialogdriver::Button(dialog, "newButton")->click();
    griddriver::Flush();
    dialogdriver::Type(dialog.Grid(), 3, CRouterSourcesDlg::kColShortName, QStringLiteral("new"));
    dialogdriver::Ok(dialog);
    const auto* added = f.Config().GetTable(kSectionRouterSrc).GetAtAs<CRouterSrcRec>(3);
    ASSERT_NE(added, nullptr);
    EXPECT_EQ(added->GetShortName(), "NEW");
    ASSERT_EQ(machines.GetSize(), 2);
    EXPECT_EQ(machines.GetAtAs<CMachCtrlRec>(1)->m_strShortName, "OLD");
}

TEST(RouterSourcesDlg, CellEditsChangeTheSourceRecord)
{
    struct Case {
        int column;
        QString typed;
        QString shown;
        std::function<void(const CSystemConfigFile&)> check;
    };
    const Case cases[] = {
        // An empty name is not taken, and the cell shows the name kept.
        { 1, "", "CAM    1",
            [](const CSystemConfigFile& c) {
                EXPECT_EQ(c.GetTable(kSectionRouterSrc).GetAt(0)->GetName(), "CAM    1");
            } },
        { 2, "cm1", "CM 1",
            [](const CSystemConfigFile& c) {
                EXPECT_EQ(c.GetTable(kSectionRouterSrc).GetAtAs<CRouterSrcRec>(0)->GetShortName(), "CM 1");
                EXPECT_EQ(c.GetTable(kSectionMachCtrl).GetAtAs<CMachCtrlRec>(0)->m_strShortName, "CM 1");
            } },
        // Commas and quotes are refused: the names go into a comma-separated line.
        { 1, "a,b\"1", "AB     1",
            [](const CSystemConfigFile& c) {
                EXPECT_EQ(c.GetTable(kSectionRouterSrc).GetAt(0)->GetName(), "AB     1");
                EXPECT_EQ(c.GetTable(kSectionRouterSrcAttr).GetAt(0)->GetName(), "AB     1");
            } },
        { 2, "x,\"y", "XY",
            [](const CSystemConfigFile& c) {
                EXPECT_EQ(c.GetTable(kSectionRouterSrc).GetAtAs<CRouterSrcRec>(0)->GetShortName(), "XY");
            } },
        // The long name begins the source's line: "#", "[" and "{" may not begin it (a comment,
        // a section's end); elsewhere, and in the short name, they stand like "%".
        { 1, "#[{c[m%1", "C[M%   1",
            [](const CSystemConfigFile& c) {
                EXPECT_EQ(c.GetTable(kSectionRouterSrc).GetAt(0)->GetName(), "C[M%   1");
            } },
        { 2, "#c1", "#C 1",
            [](const CSystemConfigFile& c) {
                EXPECT_EQ(c.GetTable(kSectionRouterSrc).GetAtAs<CRouterSrcRec>(0)->GetShortName(), "#C 1");
            } },
        { 4, "77", "77",
            [](const CSystemConfigFile& c) {
                EXPECT_EQ(c.GetTable(kSectionRouterSrc).GetAtAs<CRouterSrcRec>(0)->m_nLevels[1], 77);
            } },
        { 3, "", "",
            [](const CSystemConfigFile& c) {
                EXPECT_EQ(c.GetTable(kSectionRouterSrc).GetAtAs<CRouterSrcRec>(0)->m_nLevels[0], -1);
            } },
    };
    for (const Case& c : cases) {
        CSourcesEditor e;
        e.Edit(0, c.column, c.typed);
        EXPECT_EQ(e.Cell(0, c.column), c.shown) << c.column;
        e.Ok();
        // The checks read the first record of each table the source stands in.
        for (const int table : { kSectionRouterSrc, kSectionRouterSrcAttr, kSectionMachCtrl })
            ASSERT_GT(e.Config().GetTable(table).GetSize(), 0) << table;
        c.check(e.Config());
    }
}

TEST(RouterSourcesDlg, DeleteRemovesTheSourceAndFreesItsRelaysOnOk)
{
    for (const bool ok : { true, false }) {
        CSourcesEditor e;
        e.SelectRow(0);
        ASSERT_TRUE(e.Button("deleteButton")->isEnabled());
        PressKey(e.Grid(), Qt::Key_Delete);
        ASSERT_EQ(e.Grid()->GetItemCount(), 2);
        EXPECT_EQ(e.Cell(0, 1), "VTR    1");
        for (int relay : { 3, 4, 5 })
            EXPECT_FALSE(e.dialog.Tables().m_relays.IsRelayUsed(relay - 1)) << relay;
        ok ? e.Ok() : e.Cancel();
        for (int relay : { 3, 4, 5 })
            EXPECT_EQ(e.t.Doc().m_relays.IsRelayUsed(relay - 1), !ok) << relay;
        if (!ok) {
            EXPECT_EQ(e.Names(kSectionRouterSrc), (Names { "CAM    1", "VTR    1", "STUDIO" }));
            continue;
        }
        EXPECT_EQ(e.Names(kSectionRouterSrc), (Names { "VTR    1", "STUDIO" }));
        EXPECT_EQ(e.Names(kSectionRouterSrcAttr), (Names { "DEFAULT" }));
        EXPECT_EQ(e.Names(kSectionMachCtrl), Names {});
        EXPECT_EQ(e.Names(kSectionDeviceTally), Names {});
        EXPECT_EQ(e.Names(kSectionPanelButton), (Names { "", "VTR    1" })) << "buttons stay, unassigned";
        // Both pairs that name CAM 1 go, as fill and as marry source.
        EXPECT_EQ(e.Names(kSectionKeyMarrySrc), (Names { "KEYONLY" }));
    }
}

// Deleting an unnamed source, after another was deleted, removes nothing else.
TEST(RouterSourcesDlg, DeletingAnUnnamedSourceTakesNothingWithIt)
{
    CSourcesEditor e;
    e.SelectRow(2);
    PressKey(e.Grid(), Qt::Key_Delete); // STUDIO: leaves a deleted blank
    e.Button("newButton")->click();
    griddriver::Flush();
    e.SelectRow(2);
    ASSERT_EQ(e.Cell(2, 1), "");
    e.Button("deleteButton")->click();
    griddriver::Flush();
    e.Ok();
    EXPECT_EQ(e.Names(kSectionRouterSrc), (Names { "CAM    1", "VTR    1" }));
    EXPECT_EQ(e.Names(kSectionKeyMarrySrc), (Names { "CAM    1", "VTR    1", "KEYONLY" }));
    EXPECT_EQ(e.Names(kSectionRouterSrcAttr), (Names { "CAM    1", "DEFAULT" }));
}

TEST(RouterSourcesDlg, DeleteTakesEverySelectedRow)
{
    CSourcesEditor e;
    e.SelectRow(0);
    ClickCell(e.Grid(), 2, 0, Qt::ShiftModifier);
    e.Button("deleteButton")->click();
    griddriver::Flush();
    EXPECT_EQ(e.Grid()->GetItemCount(), 0);
    e.Ok();
    EXPECT_EQ(e.Names(kSectionRouterSrc), Names {});
}

TEST(RouterSourcesDlg, ReplicationRangeFollowsTheSelectedRow)
{
    struct Case {
        int row;
        bool enabled;
        QString longRange;
        QString shortRange;
    };
    const Case cases[] = {
        { 0, true, "CAM    2 - CAM    9", "C  2 - C  9" }, { 1, true, "VTR    2 - VTR    9", "V  2 - V  9" },
        { 2, false, "", "" }, // names without digits
    };
    for (const Case& c : cases) {
        CSourcesEditor e;
        e.SelectRow(c.row);
        EXPECT_EQ(e.Button("replicateButton")->isEnabled(), c.enabled) << c.row;
        EXPECT_EQ(e.Label("rangeLong"), c.longRange);
        EXPECT_EQ(e.Label("rangeShort"), c.shortRange);
    }
    // The first name of the range is already a source.
    CSourcesEditor e;
    e.Edit(1, 1, "CAM2");
    e.SelectRow(0);
    EXPECT_FALSE(e.Button("replicateButton")->isEnabled());
    EXPECT_EQ(e.Label("rangeLong"), "");
}

TEST(RouterSourcesDlg, ReplicateMakesNumberedCopies)
{
    for (const bool assignLevels : { true, false }) {
        CSourcesEditor e;
        e.SelectRow(0);
        QString prompt;
        CSourcesFixture::OnNextModal([&](QWidget* w) {
            auto* replicate = qobject_cast<CReplicateDlg*>(w);
            ASSERT_TRUE(replicate);
            prompt = dialogdriver::Child<QLabel>(*replicate, "prompt")->text();
            dialogdriver::Child<QSpinBox>(*replicate, "count")->setValue(3);
            EXPECT_EQ(dialogdriver::Child<QLabel>(*replicate, "longNames")->text(), "CAM    2 - CAM    4");
            dialogdriver::Grab(*w, "replicate");
            dialogdriver::Child<QCheckBox>(*replicate, "assignLevels")->setChecked(assignLevels);
            replicate->accept();
        });
        e.Button("replicateButton")->click();
        griddriver::Flush();
        EXPECT_EQ(prompt, "Replicate source:: CAM    1?");
        ASSERT_EQ(e.Grid()->GetItemCount(), 6);
        EXPECT_EQ(e.Grid()->GetSelectedRows(), (QList<int> { 3, 4, 5 }));
        EXPECT_EQ(e.Cell(5, 1), "CAM    4");
        EXPECT_EQ(e.Cell(5, 2), "C  4");
        EXPECT_EQ(e.Cell(3, 3), assignLevels ? "13" : "");
        EXPECT_EQ(e.Cell(5, 3), assignLevels ? "15" : "");
        EXPECT_EQ(e.Cell(5, 4), "") << "an unset level stays unset";
        EXPECT_EQ(e.Cell(5, 11), "A") << "attributes are copied, machine control and tallies not";
        e.Ok();
        EXPECT_EQ(e.Names(kSectionRouterSrcAttr),
            (Names { "CAM    1", "DEFAULT", "CAM    2", "CAM    3", "CAM    4" }));
        EXPECT_EQ(e.Config().GetTable(kSectionRouterSrcAttr).GetAtAs<CRouterSrcAttrRec>(4)->m_nLevelDb, -15);
        EXPECT_EQ(e.Names(kSectionMachCtrl), (Names { "CAM    1" }));
    }
}

TEST(RouterSourcesDlg, SortingTwiceReversesAndRenumbers)
{
    CSourcesEditor e;
    auto names = [&] {
        QStringList n;
        for (int r = 0; r < e.Grid()->GetItemCount(); ++r)
            n << e.Cell(r, 1);
        return n;
    };
    auto clickHeader = [&](int column) {
        QHeaderView* header = e.Grid()->horizontalHeader();
        QTest::mouseClick(header->viewport(), Qt::LeftButton, {},
            QPoint(header->sectionViewportPosition(column) + 5, header->height() / 2));
        griddriver::Flush();
    };
    // The heading shows the order just sorted in: ascending first, then descending.
    QHeaderView* header = e.Grid()->horizontalHeader();
    clickHeader(1);
    EXPECT_EQ(names(), (QStringList { "CAM    1", "STUDIO", "VTR    1" }));
    EXPECT_EQ(header->sortIndicatorSection(), 1);
    EXPECT_EQ(header->sortIndicatorOrder(), Qt::AscendingOrder);
    clickHeader(1);
    EXPECT_EQ(names(), (QStringList { "VTR    1", "STUDIO", "CAM    1" }));
    EXPECT_EQ(header->sortIndicatorOrder(), Qt::DescendingOrder);
    EXPECT_EQ(e.Cell(0, 0), "1");
    EXPECT_EQ(e.Cell(2, 0), "3");
    clickHeader(3); // first sort of a column: ascending, unset first
    EXPECT_EQ(names(), (QStringList { "STUDIO", "CAM    1", "VTR    1" }));
    clickHeader(0); // the row numbers give no order: the rows stay as they are
    EXPECT_EQ(names(), (QStringList { "STUDIO", "CAM    1", "VTR    1" }));
    clickHeader(11); // more properties first
    EXPECT_EQ(names().first(), "CAM    1");
    // A sort acts on whole rows: it turns full-row selection back on after a cell editor opened.
    ClickCell(e.Grid(), 0, 2);
    EXPECT_FALSE(e.Grid()->IsFullRowSelect());
    clickHeader(11);
    EXPECT_TRUE(e.Grid()->IsFullRowSelect());
    clickHeader(11);
    EXPECT_EQ(names().first(), "CAM    1");
    // Edits after a sort reach the row's own source.
    ASSERT_EQ(e.Cell(2, 1), "VTR    1");
    e.Edit(2, 2, "XX");
    e.Ok();
    EXPECT_EQ(e.Config().GetTable(kSectionRouterSrc).GetAtAs<CRouterSrcRec>(1)->GetShortName(), "XX");
}

// A claim made in the sheet marks the document as the sheet closes; the mark stays when the
// editor is then cancelled, the claim does not.
TEST(RouterSourcesDlg, PropertiesChangesMarkTheDocumentEvenWhenCancelled)
{
    for (const bool ok : { true, false }) {
        CSourcesEditor e;
        e.SelectRow(1);
        ASSERT_TRUE(e.Button("propertiesButton")->isEnabled());
        QString caption;
        CSourcesFixture::OnNextModal([&](QWidget* w) {
            auto* sheet = qobject_cast<CSrcPropSheet*>(w);
            ASSERT_TRUE(sheet);
            caption = sheet->windowTitle();
            dialogdriver::Child<QCheckBox>(*sheet, "keyer1")
                ->setChecked(false); // differs from the built-in defaults
            sheet->SetActivePage(1);
            auto* relay = sheet->findChild<QComboBox*>("pgmRelay1");
            ASSERT_TRUE(relay);
            dialogdriver::Choose(relay, "1");
            sheet->accept();
        });
        e.Button("propertiesButton")->click();
        griddriver::Flush();
        EXPECT_EQ(caption, "Properties for Source { VTR    1 : V  1 }");
        EXPECT_EQ(e.Cell(1, 11), "AT");
        EXPECT_TRUE(e.t.Doc().IsModified());
        ok ? e.Ok() : e.Cancel();
        EXPECT_TRUE(e.t.Doc().IsModified());
        EXPECT_EQ(e.t.Doc().m_relays.IsRelayUsed(0), ok);
        EXPECT_EQ(e.Names(kSectionRouterSrcAttr),
            ok ? (Names { "CAM    1", "DEFAULT", "VTR    1" }) : (Names { "CAM    1", "DEFAULT" }));
        EXPECT_EQ(
            e.Names(kSectionDeviceTally), ok ? (Names { "CAM    1", "VTR    1" }) : (Names { "CAM    1" }));
    }
}

// The main keys and the keypad's (with Num Lock off) alike.
TEST(RouterSourcesDlg, KeysRunNewAndDelete)
{
    for (const Qt::KeyboardModifiers modifiers : { Qt::NoModifier, Qt::KeypadModifier }) {
        CSourcesEditor e;
        e.Grid()->setFocus();
        PressKey(e.Grid(), Qt::Key_Insert, modifiers);
        EXPECT_EQ(e.Grid()->GetItemCount(), 4);
        PressKey(e.Grid(), Qt::Key_Escape);
        e.SelectRow(3);
        PressKey(e.Grid(), Qt::Key_Delete, modifiers);
        EXPECT_EQ(e.Grid()->GetItemCount(), 3);
    }
}

// Delete deletes rows only from the grid: on a button of the dialog it leaves them alone.
TEST(RouterSourcesDlg, DeleteOutsideTheGridDeletesNothing)
{
    CSourcesEditor e;
    e.SelectRow(0);
    QPushButton* properties = e.Button("propertiesButton");
    ASSERT_TRUE(e.Button("deleteButton")->isEnabled());
    properties->setFocus();
    ASSERT_FALSE(e.Grid()->hasFocus());
    QTest::keyClick(properties, Qt::Key_Delete);
    griddriver::Flush();
    EXPECT_EQ(e.Grid()->GetItemCount(), 3);
    EXPECT_EQ(e.Cell(0, 1), "CAM    1");
}

// Alt+N, Alt+P and Alt+R act at once, and once, wherever the focus is: in the grid, in a cell
// editor or on a button.
TEST(RouterSourcesDlg, AltKeysRunNewPropertiesAndReplicateAtOnce)
{
    enum Focus { kGrid, kCellEditor, kButton };
    for (const Focus focus : { kGrid, kCellEditor, kButton }) {
        SCOPED_TRACE(int(focus));
        CSourcesEditor e;
        auto focusOn = [&] {
            e.SelectRow(0);
            if (focus == kCellEditor)
                ClickCell(e.Grid(), 0, CRouterSourcesDlg::kColShortName);
            else if (focus == kButton)
                e.Button("newButton")->setFocus();
        };
        auto opens = [&](int key) {
            focusOn();
            QStringList opened;
            CSourcesFixture::OnNextModal([&](QWidget* w) {
                opened << QString::fromLatin1(w->metaObject()->className());
                qobject_cast<QDialog*>(w)->reject();
            });
            PressKey(e.Grid(), key, Qt::AltModifier);
            return opened;
        };
        EXPECT_EQ(opens(Qt::Key_P), QStringList { "CSrcPropSheet" });
        EXPECT_EQ(opens(Qt::Key_R), QStringList { "CReplicateDlg" });
        focusOn();
        PressKey(e.Grid(), Qt::Key_N, Qt::AltModifier);
        EXPECT_EQ(e.Grid()->GetItemCount(), 4);
        EXPECT_EQ(e.Grid()->CurrentRow(), 3);
    }
}

// Alt+P and Alt+R run their commands only where the buttons would: with no row selected nothing
// opens, and a name typed into the selected row that gives no range stops Replicate.
TEST(RouterSourcesDlg, AltKeysOpenNothingWhereTheirCommandsCannotRun)
{
    CSourcesEditor e;
    ASSERT_FALSE(e.Button("propertiesButton")->isEnabled());
    ASSERT_FALSE(e.Button("replicateButton")->isEnabled());
    for (const int key : { Qt::Key_P, Qt::Key_R })
        EXPECT_EQ(dialogdriver::ModalOpenedBy([&] { PressKey(e.Grid(), key, Qt::AltModifier); }), QString())
            << key;

    ClickCell(e.Grid(), 0, CRouterSourcesDlg::kColName);
    ASSERT_TRUE(e.Button("replicateButton")->isEnabled());
    griddriver::TypeText(QStringLiteral("stage"));
    EXPECT_EQ(
        dialogdriver::ModalOpenedBy([&] { PressKey(e.Grid(), Qt::Key_R, Qt::AltModifier); }), QString());
    EXPECT_EQ(e.Cell(0, CRouterSourcesDlg::kColName), QStringLiteral("STAGE"));
}

TEST(RouterSourcesDlg, LargeListEditsReachTheRowsOwnSource)
{
    CSourcesFixture f;
    CSystemConfigTable& sources = f.Config().GetTable(kSectionRouterSrc);
    for (int i = 3; i < 512; ++i) {
        CRouterSrcRec source;
        source.SetName("S" + std::to_string(i));
        sources.Add(source);
    }
    CRouterSourcesDlg dialog(f.Config(), f.t.Doc());
    dialog.show();
    griddriver::Flush();
    ASSERT_EQ(dialog.Grid()->GetItemCount(), 512);
    ClickCell(dialog.Grid(), 299, 3);
    griddriver::TypeText("42");
    PressKey(dialog.Grid(), Qt::Key_Return);
    dialog.accept();
    EXPECT_EQ(sources.GetAtAs<CRouterSrcRec>(299)->m_nLevels[0], 42);
    EXPECT_EQ(sources.GetAt(299)->GetName(), "S299");
}

// Filling the list changes no record, whatever its levels hold: opening and OK write back the
// configuration as it was.
TEST(RouterSourcesDlg, OpeningAndOkKeepEveryRecord)
{
    CSourcesFixture f;
    CSystemConfigTable& sources = f.Config().GetTable(kSectionRouterSrc);
    CRouterSrcRec extreme;
    extreme.SetName("EXTREME1");
    extreme.SetShortName("EX1");
    extreme.m_nLevels = { INT32_MIN, INT32_MAX, 0, -2, 9999, 10000, -1, 7 };
    sources.Add(extreme);
    const std::string before = WrittenConfig(f.Config());
    CRouterSourcesDlg dialog(f.Config(), f.t.Doc());
    dialog.show();
    griddriver::Flush();
    const int row = dialog.Grid()->GetItemCount() - 1;
    const QStringList shown
        = { "EXTREME1", "EX1", "-2147483648", "2147483647", "0", "-2", "9999", "10000", "", "7" };
    for (int c = 0; c < shown.size(); ++c)
        EXPECT_EQ(dialog.Grid()->GetItemText(row, c + 1), shown[c]) << c;
    dialogdriver::Child<QDialogButtonBox>(dialog)->button(QDialogButtonBox::Ok)->click();
    EXPECT_EQ(WrittenConfig(f.Config()), before);
}

// A name that holds a NUL byte (an archive can bring one) shows up to the NUL, and the source and
// the tables that follow it take the name shown, as every cell's notification gives it.
TEST(RouterSourcesDlg, ANameCutAtANulByteIsTakenAsShown)
{
    CSourcesFixture f;
    CSystemConfigTable& sources = f.Config().GetTable(kSectionRouterSrc);
    const std::string cut("CAM\0X", 5);
    sources.GetAt(0)->SetName(cut);
    f.Config().GetTable(kSectionRouterSrcAttr).GetAt(0)->SetName(cut);
    CRouterSourcesDlg dialog(f.Config(), f.t.Doc());
    dialog.show();
    griddriver::Flush();
    EXPECT_EQ(dialog.Grid()->GetItemText(0, CRouterSourcesDlg::kColName), "CAM");
    EXPECT_EQ(dialog.Grid()->GetItemText(0, CRouterSourcesDlg::kColProperties), "A");
    EXPECT_EQ(dialog.Grid()->GetItemText(1, CRouterSourcesDlg::kColName), "VTR    1");
    dialogdriver::Child<QDialogButtonBox>(dialog)->button(QDialogButtonBox::Ok)->click();
    ASSERT_GT(sources.GetSize(), 0);
    ASSERT_GT(f.Config().GetTable(kSectionRouterSrcAttr).GetSize(), 0);
    EXPECT_EQ(sources.GetAt(0)->GetName(), "CAM");
    EXPECT_EQ(f.Config().GetTable(kSectionRouterSrcAttr).GetAt(0)->GetName(), "CAM");
}

TEST(RouterSourcesDlg, LevelHeadingsFollowTheLevelMap)
{
    CSourcesFixture f;
    CSystemConfigTable& map = f.Config().GetTable(kSectionRouterLogicalToPhysical);
    ASSERT_GT(map.GetSize(), 0);
    auto* mapping = map.GetAtAs<CRouterLogicalToPhysicalRec>(0);
    mapping->SetPhysicalLevel(0, 4);
    mapping->SetPhysicalLevel(1, -1);
    CRouterSourcesDlg dialog(f.Config(), f.t.Doc());
    dialog.show();
    griddriver::Flush();
    EXPECT_EQ(dialog.Grid()->horizontalHeaderItem(3)->text(), "5");
    EXPECT_EQ(dialog.Grid()->horizontalHeaderItem(4)->text(), "0") << "unmapped";
    EXPECT_EQ(dialog.Grid()->horizontalHeaderItem(5)->text(), "3");
}

TEST(RouterSourcesDlg, SourceTableCommandOpensTheEditor)
{
    CSourcesFixture f;
    bool opened = false;
    CSourcesFixture::OnNextModal([&](QWidget* w) {
        opened = qobject_cast<CRouterSourcesDlg*>(w) != nullptr;
        qobject_cast<QDialog*>(w)->reject();
    });
    f.t.app->GetMainFrame()->GetAction(CMainFrame::ID_SOURCE_TABLE)->trigger();
    EXPECT_TRUE(opened);
    EXPECT_FALSE(f.t.Doc().IsModified());
}

// Only the first 25 key-marry records follow a source as a marry source; the 26th keeps the
// name it had, while RenameAll still renames it as a key fill.
TEST(RouterSourcesDlg, RenameFollowsTheFirst25MarrySourcesOnly)
{
    CSourcesFixture f;
    CSystemConfigTable& marry = f.Config().GetTable(kSectionKeyMarrySrc);
    marry.RemoveAll();
    for (int i = 0; i < 26; ++i)
        AddMarryPair(marry, i == 25 ? "CAM    1" : "F" + std::to_string(i), "CAM    1");
    CRouterSourcesDlg dialog(f.Config(), f.t.Doc());
    dialogdriver::Open(dialog);
    dialogdriver::Type(dialog.Grid(), 0, CRouterSourcesDlg::kColName, QStringLiteral("vtr7"));
    dialogdriver::Ok(dialog);
    ASSERT_EQ(marry.GetSize(), 26);
    EXPECT_EQ(marry.GetAtAs<CKeyMarrySrcRec>(0)->GetMarrySource(), "VTR    7");
    EXPECT_EQ(marry.GetAtAs<CKeyMarrySrcRec>(24)->GetMarrySource(), "VTR    7");
    EXPECT_EQ(marry.GetAtAs<CKeyMarrySrcRec>(25)->GetName(), "VTR    7");
    EXPECT_EQ(marry.GetAtAs<CKeyMarrySrcRec>(25)->GetMarrySource(), "CAM    1");
}

// Deleting a source removes the key-marry pairs it fills, and of the others those among the
// first 25 whose marry source it is.
TEST(RouterSourcesDlg, DeleteRemovesMarrySourcesAmongTheFirst25Only)
{
    CSourcesFixture f;
    CSystemConfigTable& marry = f.Config().GetTable(kSectionKeyMarrySrc);
    marry.RemoveAll();
    for (int i = 0; i < 27; ++i)
        AddMarryPair(marry, "F" + std::to_string(i), i == 3 || i == 26 ? "CAM    1" : "VTR    1");
    CRouterSourcesDlg dialog(f.Config(), f.t.Doc());
    dialogdriver::Open(dialog);
    ClickCell(dialog.Grid(), 0, CRouterSourcesDlg::kColNumber);
    dialogdriver::Button(dialog, "deleteButton")->click();
    griddriver::Flush();
    dialogdriver::Ok(dialog);
    ASSERT_EQ(marry.GetSize(), 26);
    EXPECT_EQ(marry.GetAt(3)->GetName(), "F4");
    EXPECT_EQ(marry.GetAt(25)->GetName(), "F26");
    EXPECT_EQ(marry.GetAtAs<CKeyMarrySrcRec>(25)->GetMarrySource(), "CAM    1");
}

// A Name 4 emptied is taken: the source and its machine-control record lose their short name.
TEST(RouterSourcesDlg, AnEmptiedShortNameIsTaken)
{
    CSourcesEditor e;
    e.Edit(0, CRouterSourcesDlg::kColShortName, QString());
    EXPECT_EQ(e.Cell(0, CRouterSourcesDlg::kColShortName), "");
    e.Ok();
    EXPECT_EQ(e.Config().GetTable(kSectionRouterSrc).GetAtAs<CRouterSrcRec>(0)->GetShortName(), "");
    EXPECT_EQ(e.Config().GetTable(kSectionMachCtrl).GetAtAs<CMachCtrlRec>(0)->m_strShortName, "");
}

// After Delete the row that now has the deleted row's number is the selected one.
TEST(RouterSourcesDlg, DeleteSelectsTheRowThatTakesTheNumber)
{
    CSourcesEditor e;
    e.SelectRow(1);
    e.Button("deleteButton")->click();
    griddriver::Flush();
    ASSERT_EQ(e.Grid()->GetItemCount(), 2);
    EXPECT_EQ(e.Grid()->GetSelectedRows(), (QList<int> { 1 }));
    EXPECT_EQ(e.Cell(1, 1), "STUDIO");
    EXPECT_EQ(e.Grid()->CurrentRow(), 1);
    EXPECT_TRUE(e.Button("propertiesButton")->isEnabled());
}

// Sorting by Name 4 ignores letter case.
TEST(RouterSourcesDlg, ShortNameSortIsCaseBlind)
{
    CSourcesFixture f;
    CSystemConfigTable& sources = f.Config().GetTable(kSectionRouterSrc);
    sources.GetAtAs<CRouterSrcRec>(0)->SetShortName("b");
    sources.GetAtAs<CRouterSrcRec>(1)->SetShortName("C");
    sources.GetAtAs<CRouterSrcRec>(2)->SetShortName("A");
    CRouterSourcesDlg dialog(f.Config(), f.t.Doc());
    dialogdriver::Open(dialog);
    griddriver::ClickHeader(dialog.Grid(), CRouterSourcesDlg::kColShortName);
    QStringList shorts;
    for (int r = 0; r < 3; ++r)
        shorts << dialog.Grid()->GetItemText(r, CRouterSourcesDlg::kColShortName);
    EXPECT_EQ(shorts, (QStringList { "A", "b", "C" }));
}

// A level cell takes any character but letters and digits other than 0 to 9: a minus sign
// gives a negative router input.
TEST(RouterSourcesDlg, ALevelCellTakesAMinusSign)
{
    CSourcesEditor e;
    e.Edit(1, CRouterSourcesDlg::kColFirstLevel + 1, QStringLiteral("-3"));
    EXPECT_EQ(e.Cell(1, CRouterSourcesDlg::kColFirstLevel + 1), "-3");
    e.Ok();
    EXPECT_EQ(e.Config().GetTable(kSectionRouterSrc).GetAtAs<CRouterSrcRec>(1)->m_nLevels[1], -3);
}

// A source's attributes changed in its property sheet replace its record at the end of the
// attributes table.
TEST(RouterSourcesDlg, ChangedAttributesGoToTheEndOfTheTable)
{
    CSourcesEditor e;
    e.SelectRow(0);
    CSourcesFixture::OnNextModal([](QWidget* w) {
        dialogdriver::Child<QSlider>(*w, "audioLevel")->setValue(-20 + 48);
        qobject_cast<QDialog*>(w)->accept();
    });
    e.Button("propertiesButton")->click();
    griddriver::Flush();
    e.Ok();
    EXPECT_EQ(e.Names(kSectionRouterSrcAttr), (Names { "DEFAULT", "CAM    1" }));
    EXPECT_EQ(e.Config().GetTable(kSectionRouterSrcAttr).GetAtAs<CRouterSrcAttrRec>(1)->m_nLevelDb, -20);
}

// OK offers the keypad the groups of the new source list; Cancel does not.
TEST(RouterSourcesDlg, OkOffersTheKeypadTheNewSources)
{
    for (const bool ok : { true, false }) {
        CSourcesEditor e;
        e.t.Doc().m_keypad.ClearNameLists();
        e.Button("newButton")->click();
        griddriver::Flush();
        e.Edit(3, CRouterSourcesDlg::kColName, QStringLiteral("zed"));
        e.Edit(3, CRouterSourcesDlg::kColShortName, QStringLiteral("zz"));
        ok ? e.Ok() : e.Cancel();
        EXPECT_EQ(e.t.Doc().m_keypad.FindShortName("ZZ") >= 0, ok) << ok;
    }
}

// The property sheet claims in a copy of the editor's working relay table: relays that a Delete
// freed in this editor are offered again before OK, and a relay claimed there is not offered to
// another source.
TEST(RouterSourcesDlg, ThePropertySheetOffersTheRelaysOfTheWorkingCopy)
{
    CSourcesEditor e;
    e.SelectRow(0);
    e.Button("deleteButton")->click();
    griddriver::Flush();
    ASSERT_EQ(e.Cell(0, CRouterSourcesDlg::kColName), "VTR    1");
    e.SelectRow(0);
    QStringList offered;
    CSourcesFixture::OnNextModal([&](QWidget* w) {
        auto* sheet = qobject_cast<CSrcPropSheet*>(w);
        ASSERT_TRUE(sheet);
        sheet->SetActivePage(1);
        auto* relay = sheet->findChild<QComboBox*>("pgmRelay1");
        ASSERT_TRUE(relay);
        offered = dialogdriver::DroppedEntries(relay);
        dialogdriver::Choose(relay, "3");
        sheet->accept();
    });
    e.Button("propertiesButton")->click();
    griddriver::Flush();
    for (const char* freed : { "3", "4", "5" })
        EXPECT_TRUE(offered.contains(freed)) << freed;
    EXPECT_TRUE(e.t.Doc().m_relays.IsRelayUsed(2)) << "the document keeps its claims until OK";
    e.SelectRow(1);
    CSourcesFixture::OnNextModal([&](QWidget* w) {
        auto* sheet = qobject_cast<CSrcPropSheet*>(w);
        ASSERT_TRUE(sheet);
        sheet->SetActivePage(1);
        offered = dialogdriver::DroppedEntries(sheet->findChild<QComboBox*>("pgmRelay1"));
        sheet->reject();
    });
    e.Button("propertiesButton")->click();
    griddriver::Flush();
    EXPECT_FALSE(offered.contains("3"));
    EXPECT_TRUE(offered.contains("4"));
}

namespace {

// The texts of one column, top to bottom.
QStringList ColumnTexts(const CZVListCtrl* grid, int column)
{
    QStringList texts;
    for (int r = 0; r < grid->GetItemCount(); ++r)
        texts << grid->GetItemText(r, column);
    return texts;
}

} // namespace

// The range is offered while no source bears its first name, compared byte for byte: a source
// deleted in this editor no longer bears one, a name in other letters is another name, and only
// the first name of the range counts.
TEST(RouterSourcesDlg, ReplicationRangeIsFreeWhileNoSourceBearsItsFirstName)
{
    struct Case {
        const char* what;
        std::string secondName; // VTR 1's name in the file
        QString typed; // typed over VTR 1's name in the editor, if any
        bool deleteSecond;
        bool enabled;
    };
    const Case cases[] = {
        { "the name's source deleted", "VTR    1", "cam2", true, true },
        { "the name in other letters", "cam    2", QString(), false, true },
        { "a later name taken", "VTR    1", "cam3", false, true },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CSourcesFixture f;
        f.Config().GetTable(kSectionRouterSrc).GetAt(1)->SetName(c.secondName);
        CRouterSourcesDlg dialog(f.Config(), f.t.Doc());
        dialogdriver::Open(dialog);
        if (!c.typed.isEmpty())
            dialogdriver::Type(dialog.Grid(), 1, CRouterSourcesDlg::kColName, c.typed);
        if (c.deleteSecond) {
            ClickCell(dialog.Grid(), 1, CRouterSourcesDlg::kColNumber);
            dialogdriver::Button(dialog, "deleteButton")->click();
            griddriver::Flush();
            ASSERT_EQ(dialog.Grid()->GetItemCount(), 2);
        }
        ClickCell(dialog.Grid(), 0, CRouterSourcesDlg::kColNumber);
        EXPECT_EQ(dialogdriver::Button(dialog, "replicateButton")->isEnabled(), c.enabled);
        EXPECT_EQ(dialogdriver::Child<QLabel>(dialog, "rangeLong")->text(),
            c.enabled ? QStringLiteral("CAM    2 - CAM    9") : QString());
        EXPECT_EQ(dialogdriver::Child<QLabel>(dialog, "rangeShort")->text(),
            c.enabled ? QStringLiteral("C  2 - C  9") : QString());
    }
}

// With Assign Levels every one of the first eight levels that the source has counts up from the
// source's input, an input 0 too; levels 9 to 16 are not copied.
TEST(RouterSourcesDlg, ReplicateCountsUpEachOfTheFirstEightLevels)
{
    CSourcesFixture f;
    auto* cam = f.Config().GetTable(kSectionRouterSrc).GetAtAs<CRouterSrcRec>(0);
    cam->m_nLevels = { 12, -1, 0, -1, -1, -1, -1, 7, 30, -1, -1, -1, -1, -1, -1, 44 };
    CRouterSourcesDlg dialog(f.Config(), f.t.Doc());
    dialogdriver::Open(dialog);
    ClickCell(dialog.Grid(), 0, CRouterSourcesDlg::kColNumber);
    CSourcesFixture::OnNextModal([](QWidget* w) {
        dialogdriver::Child<QSpinBox>(*w, "count")->setValue(2);
        qobject_cast<QDialog*>(w)->accept();
    });
    dialogdriver::Button(dialog, "replicateButton")->click();
    griddriver::Flush();
    ASSERT_EQ(dialog.Grid()->GetItemCount(), 5);
    EXPECT_EQ(dialog.Grid()->GetItemText(4, CRouterSourcesDlg::kColFirstLevel + 2), "2");
    dialogdriver::Ok(dialog);
    const CSystemConfigTable& sources = f.Config().GetTable(kSectionRouterSrc);
    ASSERT_EQ(sources.GetSize(), 5);
    using Levels = decltype(cam->m_nLevels);
    const Levels expected[] = {
        { 13, -1, 1, -1, -1, -1, -1, 8, -1, -1, -1, -1, -1, -1, -1, -1 },
        { 14, -1, 2, -1, -1, -1, -1, 9, -1, -1, -1, -1, -1, -1, -1, -1 },
    };
    for (int k = 0; k < 2; ++k)
        EXPECT_EQ(sources.GetAtAs<CRouterSrcRec>(3 + k)->m_nLevels, expected[k]) << k;
}

// A level cell stores the number its text begins with, blanks before it left out, as the
// C library reads a number; a text without one stores 0.
TEST(RouterSourcesDlg, ALevelCellStoresTheNumberItsTextBeginsWith)
{
    struct Case {
        QString typed;
        int stored;
    };
    const Case cases[] = { { "007", 7 }, { "0", 0 }, { " 12", 12 }, { "5-3", 5 }, { "-", 0 } };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed.toStdString());
        CSourcesEditor e;
        e.Edit(1, CRouterSourcesDlg::kColFirstLevel, c.typed);
        e.Ok();
        EXPECT_EQ(e.Config().GetTable(kSectionRouterSrc).GetAtAs<CRouterSrcRec>(1)->m_nLevels[0], c.stored);
    }
}

// The Properties sort weighs what the editor's copies hold: attributes given to a source in its
// property sheet count before OK.
TEST(RouterSourcesDlg, PropertiesSortWeighsTheEditorsCopies)
{
    CSourcesEditor e;
    e.SelectRow(2);
    CSourcesFixture::OnNextModal([](QWidget* w) {
        dialogdriver::Child<QCheckBox>(*w, "keyer1")->setChecked(false);
        qobject_cast<QDialog*>(w)->accept();
    });
    e.Button("propertiesButton")->click();
    griddriver::Flush();
    ASSERT_EQ(e.Cell(2, CRouterSourcesDlg::kColProperties), "A");
    griddriver::ClickHeader(e.Grid(), CRouterSourcesDlg::kColProperties);
    EXPECT_EQ(ColumnTexts(e.Grid(), CRouterSourcesDlg::kColName),
        (QStringList { "CAM    1", "STUDIO", "VTR    1" }));
}

// New adds a source with no names and no inputs; OK keeps it as it is, unnamed: nothing is
// checked.
TEST(RouterSourcesDlg, OkKeepsANewSourceLeftUnnamed)
{
    CSourcesEditor e;
    e.Button("newButton")->click();
    griddriver::Flush();
    ASSERT_EQ(e.Grid()->GetItemCount(), 4);
    EXPECT_EQ(e.Cell(3, CRouterSourcesDlg::kColNumber), "4");
    for (int c = CRouterSourcesDlg::kColName; c < CRouterSourcesDlg::kColumnCount; ++c)
        EXPECT_EQ(e.Cell(3, c), "") << c;
    PressKey(e.Grid(), Qt::Key_Escape);
    e.Ok();
    const CSystemConfigTable& sources = e.Config().GetTable(kSectionRouterSrc);
    ASSERT_EQ(sources.GetSize(), 4);
    const auto* added = sources.GetAtAs<CRouterSrcRec>(3);
    EXPECT_EQ(added->GetName(), "");
    EXPECT_EQ(added->GetShortName(), "");
    for (int level : added->m_nLevels)
        EXPECT_EQ(level, -1);
}

// Every row of the grid is 22 pixels high, the rows that New and Replicate add too.
TEST(RouterSourcesDlg, RowsAreTwentyTwoPixelsHigh)
{
    CSourcesEditor e;
    e.Button("newButton")->click();
    griddriver::Flush();
    for (int r = 0; r < e.Grid()->GetItemCount(); ++r)
        EXPECT_EQ(e.Grid()->rowHeight(r), 22) << r;
}

// Delete takes the row away and leaves the other rows the numbers they had; a new row is
// numbered by its place.
TEST(RouterSourcesDlg, DeleteLeavesTheOtherRowsTheirNumbers)
{
    CSourcesEditor e;
    e.SelectRow(0);
    e.Button("deleteButton")->click();
    griddriver::Flush();
    EXPECT_EQ(ColumnTexts(e.Grid(), CRouterSourcesDlg::kColNumber), (QStringList { "2", "3" }));
    e.Button("newButton")->click();
    griddriver::Flush();
    EXPECT_EQ(ColumnTexts(e.Grid(), CRouterSourcesDlg::kColNumber), (QStringList { "2", "3", "3" }));
}

// The upper of the two range texts holds the long names, the lower one the short names.
TEST(RouterSourcesDlg, RangeShowsLongNamesAboveShortNames)
{
    CSourcesEditor e;
    e.SelectRow(0);
    const QLabel* longNames = dialogdriver::Child<QLabel>(e.dialog, "rangeLong");
    const QLabel* shortNames = dialogdriver::Child<QLabel>(e.dialog, "rangeShort");
    ASSERT_EQ(longNames->text(), "CAM    2 - CAM    9");
    EXPECT_LT(longNames->mapTo(&e.dialog, QPoint()).y(), shortNames->mapTo(&e.dialog, QPoint()).y());
    for (const QLabel* label : { longNames, shortNames }) {
        const auto* box = qobject_cast<const QGroupBox*>(label->parentWidget());
        ASSERT_NE(box, nullptr) << label->objectName().toStdString();
        EXPECT_EQ(box->title(), "Valid Replication Range");
    }
}

// Properties and Replicate first go to the selected row's first cell, wherever the current cell
// was (here the Name 4 editor the last click opened): the row is selected as a whole again, and
// Delete is offered, whether the dialog they open ends with OK or Cancel.
TEST(RouterSourcesDlg, PropertiesAndReplicateStartFromTheRowsFirstCell)
{
    struct Case {
        const char* button;
        bool ok;
        QList<int> selectedAfter;
    };
    const Case cases[] = { { "propertiesButton", false, { 1 } }, { "propertiesButton", true, { 1 } },
        { "replicateButton", false, { 1 } }, { "replicateButton", true, { 3 } } };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.button) + (c.ok ? " OK" : " Cancel"));
        CSourcesEditor e;
        ClickCell(e.Grid(), 1, CRouterSourcesDlg::kColShortName);
        ASSERT_FALSE(e.Grid()->IsFullRowSelect());
        int row = -1;
        int column = -1;
        CSourcesFixture::OnNextModal([&](QWidget* w) {
            griddriver::Flush(); // what was queued before the dialog opened has arrived
            row = e.Grid()->CurrentRow();
            column = e.Grid()->CurrentColumn();
            c.ok ? qobject_cast<QDialog*>(w)->accept() : qobject_cast<QDialog*>(w)->reject();
        });
        e.Button(c.button)->click();
        griddriver::Flush();
        EXPECT_EQ(row, 1);
        EXPECT_EQ(column, CRouterSourcesDlg::kColNumber);
        EXPECT_TRUE(e.Grid()->IsFullRowSelect());
        EXPECT_EQ(e.Grid()->GetSelectedRows(), c.selectedAfter);
        EXPECT_TRUE(e.Button("deleteButton")->isEnabled());
    }
}

// Deleting a source gives back in the editor's relay table every relay and opto that its
// machine-control and device-tally records held, of each record that bears its name; the
// document keeps them until OK.
TEST(RouterSourcesDlg, DeleteFreesThePointsOfEveryRecordOfTheSource)
{
    for (const bool ok : { true, false }) {
        SCOPED_TRACE(ok ? "OK" : "Cancel");
        CSourcesFixture f;
        CRelayTable& relays = f.t.Doc().m_relays;
        auto* machine = f.Config().GetTable(kSectionMachCtrl).GetAtAs<CMachCtrlRec>(0);
        machine->m_slots[2].opto = 8;
        ASSERT_TRUE(relays.ClaimOpto(8));
        CMachCtrlRec second("CAM    1", "C  1");
        second.m_slots[0].relay = 9;
        second.m_slots[1].opto = 10;
        ASSERT_TRUE(relays.ClaimRelay(9));
        ASSERT_TRUE(relays.ClaimOpto(10));
        f.Config().GetTable(kSectionMachCtrl).Add(second);
        ASSERT_TRUE(relays.ClaimRelay(6));
        ASSERT_TRUE(relays.ClaimRelay(7));
        f.Config().GetTable(kSectionDeviceTally).Add(CDeviceTallyRec("CAM    1", 6, "LATCH", 7, "PULSE"));
        CRouterSourcesDlg dialog(f.Config(), f.t.Doc());
        dialogdriver::Open(dialog);
        ClickCell(dialog.Grid(), 0, CRouterSourcesDlg::kColNumber);
        dialogdriver::Button(dialog, "deleteButton")->click();
        griddriver::Flush();
        const CRelayTable& working = dialog.Tables().m_relays;
        for (const int relay : { 3, 4, 5, 6, 7, 9 })
            EXPECT_FALSE(working.IsRelayUsed(relay - 1)) << "relay " << relay;
        for (const int opto : { 8, 10 })
            EXPECT_FALSE(working.IsOptoUsed(opto - 1)) << "opto " << opto;
        ok ? dialogdriver::Ok(dialog) : dialogdriver::Cancel(dialog);
        for (const int relay : { 3, 4, 5, 6, 7, 9 })
            EXPECT_EQ(relays.IsRelayUsed(relay - 1), !ok) << "relay " << relay;
        for (const int opto : { 8, 10 })
            EXPECT_EQ(relays.IsOptoUsed(opto - 1), !ok) << "opto " << opto;
        EXPECT_EQ(f.Config().GetTable(kSectionMachCtrl).GetSize(), ok ? 0 : 2);
        EXPECT_EQ(f.Config().GetTable(kSectionDeviceTally).GetSize(), ok ? 0 : 2);
    }
}

// The fixed level names stand above the grid, each over its own level column in turn.
TEST(RouterSourcesDlg, LevelNamesStandOverTheirColumns)
{
    CSourcesEditor e;
    const QStringList names
        = { "Video", "Audio", "Level 3", "Level 4", "Level 5", "Level 6", "Level 7", "Level 8" };
    const QWidget* viewport = e.Grid()->viewport();
    const int gridTop = viewport->mapTo(&e.dialog, QPoint()).y();
    for (int i = 0; i < names.size(); ++i) {
        SCOPED_TRACE(names[i].toStdString());
        const QLabel* caption = nullptr;
        for (const QLabel* label : e.dialog.findChildren<QLabel*>())
            if (label->text() == names[i] && label->isVisible())
                caption = label;
        ASSERT_NE(caption, nullptr);
        const int centre = caption->mapTo(&e.dialog, caption->rect().center()).x();
        const int left = viewport->mapTo(&e.dialog, QPoint(e.Grid()->columnViewportPosition(3 + i), 0)).x();
        EXPECT_GE(centre, left);
        EXPECT_LT(centre, left + e.Grid()->columnWidth(3 + i));
        EXPECT_LE(caption->mapTo(&e.dialog, QPoint(0, caption->height())).y(), gridTop);
    }
}

// Insert runs New wherever the focus is in the dialog: from a cell editor the name being typed
// is kept for its row, and the new row's Name cell is next.
TEST(RouterSourcesDlg, InsertRunsNewFromAnyFocus)
{
    enum Focus { kCellEditor, kButton };
    for (const Focus focus : { kCellEditor, kButton }) {
        SCOPED_TRACE(int(focus));
        CSourcesEditor e;
        if (focus == kCellEditor) {
            ClickCell(e.Grid(), 0, CRouterSourcesDlg::kColName);
            griddriver::TypeText(QStringLiteral("mix5"));
        } else {
            e.Button("propertiesButton")->setFocus();
        }
        PressKey(e.Grid(), Qt::Key_Insert);
        griddriver::Flush();
        ASSERT_EQ(e.Grid()->GetItemCount(), 4);
        EXPECT_EQ(e.Grid()->CurrentRow(), 3);
        EXPECT_EQ(e.Grid()->CurrentColumn(), CRouterSourcesDlg::kColName);
        EXPECT_EQ(e.Cell(0, CRouterSourcesDlg::kColName), focus == kCellEditor ? "MIX    5" : "CAM    1");
        PressKey(e.Grid(), Qt::Key_Escape);
        e.Ok();
        EXPECT_EQ(e.Names(kSectionRouterSrc).size(), 4u);
    }
}
