/*
 * Puts a grid into a dialog and turns its signals into lines of text that a test can compare in
 * order. The constructor connects the signals; BuildStandard then fills the grid, opens the dialog
 * and gives the grid the focus. Three of the handlers also serve the test: they call its hook if
 * one is set, or offer the entries from choices.
 */
#include "support/ui/GridHarness.h"

#include <QVBoxLayout>

#include "support/ui/DialogDriver.h"
#include "support/ui/GridDriver.h"

const QStringList CGridHarness::kBusChoices = { "PGM", "PST", "PVW" };

namespace {

QString Pos(int row, int column)
{
    return QStringLiteral("%1,%2").arg(row).arg(column);
}

} // namespace

CGridHarness::CGridHarness()
{
    auto* layout = new QVBoxLayout(this);
    before = new QLineEdit(this);
    grid = new CZVListCtrl(this);
    ok = new QPushButton(QStringLiteral("OK"), this);
    // As the default button, OK is clicked by a Return that reaches the dialog, so a test can tell
    // whether the grid kept the key to itself.
    ok->setDefault(true);
    before->setObjectName(QStringLiteral("before"));
    ok->setObjectName(QStringLiteral("ok"));
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    layout->addWidget(before);
    layout->addWidget(grid);
    layout->addWidget(ok);
    resize(640, 300);

    connect(grid, &CZVListCtrl::CellChanged, this, [this](uint32_t code, const QString& oldText) {
        const int row = CZVListCtrl::RowOf(code);
        const int column = CZVListCtrl::ColumnOf(code);
        // The signal brings only the old text. The new one is read from the grid here, before
        // onCellChanged can alter the cell.
        events
            << QStringLiteral("CellChanged %1 '%2'>'%3'").arg(Pos(row, column), oldText, Cell(row, column));
        if (onCellChanged)
            onCellChanged(row, column, oldText);
    });
    connect(grid, &CZVListCtrl::ChoicesRequested, this, [this](uint32_t code, QStringList& list) {
        events << QStringLiteral("ChoicesRequested ")
                + Pos(CZVListCtrl::RowOf(code), CZVListCtrl::ColumnOf(code));
        // The list is the grid's own, filled through the reference. A column without an entry in
        // choices adds nothing.
        list << choices.value(CZVListCtrl::ColumnOf(code));
    });
    connect(grid, &CZVListCtrl::CurrentCellChanged, this, [this](int row, int idColumn) {
        // This signal carries an id column, which is converted so that all records use plain
        // column numbers.
        events << QStringLiteral("CurrentCellChanged ") + Pos(row, CZVListCtrl::ColumnOfIdColumn(idColumn));
    });
    connect(grid, &CZVListCtrl::CellInfoRequested, this, [this](uint32_t code, CZVCellInfo& info) {
        const int row = CZVListCtrl::RowOf(code);
        const int column = CZVListCtrl::ColumnOf(code);
        events << QStringLiteral("CellInfoRequested ") + Pos(row, column);
        // Called after the event is recorded, so anything the callback sets off is listed behind
        // it.
        if (answerCellInfo)
            answerCellInfo(info, row, column);
    });
    connect(grid, &CZVListCtrl::ShiftClicked, this, [this](int row, int idColumn) {
        events << QStringLiteral("ShiftClicked ") + Pos(row, CZVListCtrl::ColumnOfIdColumn(idColumn));
    });
}

void CGridHarness::BuildStandard(int rows)
{
    const QStringList headings = { "", "Name", "Bus", "Level", "Info" };
    for (int c = 0; c < headings.size(); ++c)
        grid->InsertColumn(c, headings[c], 100);
    grid->SetColumnType(0, CZVCellInfo::kReadOnly);
    grid->SetColumnType(1, CZVCellInfo::kEdit, 0, 8, QString(), 22, 1);
    grid->SetColumnType(2, CZVCellInfo::kDropDown, 0x54B10003);
    grid->SetColumnType(3, CZVCellInfo::kEdit, 0x008001C0, 4, QStringLiteral("0123456789"));
    grid->SetColumnType(4, CZVCellInfo::kReadOnly);
    choices[2] = kBusChoices;
    for (int r = 0; r < rows; ++r) {
        grid->InsertItem(r, QString::number(r + 1));
        // Row 2 gets the label 3, the name SRCC and the level 30. The names run through the
        // letters, so they stay within A to Z for up to 26 rows.
        grid->SetCellText(r, 1, QStringLiteral("SRC") + QChar('A' + r), false);
        grid->SetCellText(r, 2, QStringLiteral("PGM"), false);
        grid->SetCellText(r, 3, QString::number((r + 1) * 10), false);
    }
    dialogdriver::Open(*this);
    // Set after the dialog is open, so that keys go to the grid and not to the line edit above it.
    // Events recorded up to here are kept; a test that wants only its own clears the list.
    grid->setFocus();
    griddriver::Flush();
}

void CGridHarness::Click(int row, int column, Qt::KeyboardModifiers modifiers)
{
    griddriver::ClickCell(grid, row, column, modifiers);
}

void CGridHarness::Key(int key, Qt::KeyboardModifiers modifiers)
{
    griddriver::PressKey(grid, key, modifiers);
}

void CGridHarness::Type(const QString& text)
{
    griddriver::TypeText(text);
}

QString CGridHarness::Current() const
{
    return Pos(grid->CurrentRow(), grid->CurrentColumn());
}
