/*
 * Drives a whole dialog by simulated clicks and keys, and turns what it holds into text. Editing
 * goes by kind of control: grids first, then combo boxes, check boxes and radio buttons, spin
 * boxes, sliders and line edits, and last a list of named buttons, so that these act on values
 * already changed. Description walks the widgets below the dialog, or below each page of a
 * property sheet, and writes them kind by kind. Both leave the widgets inside a grid to the grid's
 * own handling.
 */
#include "support/ui/DialogEditing.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>

#include <algorithm>
#include <sstream>
#include <string>

#include "editors/controls/InPlaceCombo.h"
#include "editors/controls/InPlaceEdit.h"
#include "editors/controls/RelayChoiceCombo.h"
#include "editors/controls/ZVListCtrl.h"
#include "platform/PropertyPage.h"
#include "platform/PropertySheet.h"
#include "support/ui/DialogDriver.h"
#include "support/ui/GridDriver.h"

namespace dialogediting {

void EditEverything(QDialog& dialog)
{
    // A click that opens a modal dialog with its own event loop does not return until that dialog
    // closes. The timer keeps firing inside that loop, so it can close the dialog from there.
    QTimer inner;
    QDialog* okPressed = nullptr;
    QObject::connect(&inner, &QTimer::timeout, [&] {
        // The edited dialog may itself be the active modal one; it must stay open, so only another
        // dialog is closed.
        auto* modal = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (!modal || modal == &dialog)
            return;
        // The first tick that sees a dialog accepts it and remembers it; if the same one is still
        // there at a later tick, its OK was refused and it is rejected.
        if (modal != okPressed) {
            okPressed = modal;
            modal->accept();
        } else {
            modal->reject();
        }
    });
    inner.start(20);
    // The walk starts at the widget itself, so a grid counts as being in a grid here, unlike in
    // InGrid below.
    auto inGrid = [](QWidget* w) {
        for (QWidget* p = w; p; p = p->parentWidget())
            if (qobject_cast<CZVListCtrl*>(p))
                return true;
        return false;
    };
    auto usable = [&](QWidget* w) { return w->isVisible() && w->isEnabled() && !inGrid(w); };
    for (CZVListCtrl* grid : dialog.findChildren<CZVListCtrl*>()) {
        if (!grid->isVisible())
            continue;
        // The row count is read again on each pass, because an edit may add or remove rows; at
        // most the first four are edited.
        for (int row = 0; row < std::min(grid->GetItemCount(), 4); ++row) {
            for (int column = 0; column < grid->GetColumnCount(); ++column) {
                griddriver::ClickCell(grid, row, column);
                // The click decides which in-place editor opens, if one does. Either may be null
                // or hidden, and a cell that shows neither gets no keys.
                if (grid->InPlaceCombo() && grid->InPlaceCombo()->isVisible()) {
                    griddriver::PressKey(grid, Qt::Key_Down);
                    griddriver::PressKey(grid, Qt::Key_Return);
                } else if (grid->InPlaceEdit() && grid->InPlaceEdit()->isVisible()) {
                    griddriver::PressKey(grid, Qt::Key_A, Qt::ControlModifier);
                    griddriver::TypeText(QStringLiteral("7Q"));
                    griddriver::PressKey(grid, Qt::Key_Return);
                }
                grid->EndEdit();
                griddriver::Flush();
            }
        }
    }
    for (QComboBox* combo : dialog.findChildren<QComboBox*>()) {
        if (!usable(combo))
            continue;
        combo->setFocus();
        // Down moves to the next entry; on the last one Up is used so that the choice still
        // changes. With 3 entries, index 0 goes to 1 and index 2 goes back to 1. A list with a
        // single chosen entry stays as it is.
        QTest::keyClick(combo, combo->currentIndex() + 1 < combo->count() ? Qt::Key_Down : Qt::Key_Up);
        griddriver::Flush();
    }
    for (QAbstractButton* check : dialog.findChildren<QAbstractButton*>()) {
        // The search also finds push buttons, which are left for the named list at the end.
        if ((qobject_cast<QCheckBox*>(check) || qobject_cast<QRadioButton*>(check)) && usable(check)) {
            QTest::mouseClick(check, Qt::LeftButton);
            griddriver::Flush();
        }
    }
    for (QAbstractSpinBox* spin : dialog.findChildren<QAbstractSpinBox*>()) {
        if (usable(spin)) {
            spin->setFocus();
            QTest::keyClick(spin, Qt::Key_Up);
        }
    }
    for (QSlider* slider : dialog.findChildren<QSlider*>()) {
        if (usable(slider)) {
            slider->setFocus();
            QTest::keyClick(slider, Qt::Key_PageUp);
        }
    }
    for (QLineEdit* edit : dialog.findChildren<QLineEdit*>()) {
        // Combo boxes and spin boxes that can be typed in hold a line edit as a child. Those were
        // stepped through their owner above, so typing here would overwrite that step.
        if (usable(edit) && !qobject_cast<QComboBox*>(edit->parentWidget())
            && !qobject_cast<QAbstractSpinBox*>(edit->parentWidget()) && !edit->isReadOnly()) {
            edit->setFocus();
            edit->selectAll();
            QTest::keyClicks(edit, QStringLiteral("7Q"));
        }
    }
    // The spin box, slider and line edit loops do not run the queued events themselves; this does
    // so before a button is pressed.
    griddriver::Flush();
    // The order matters: newButton stands first and again last, so it is pressed once more after
    // deleteButton and the others have done their work. A name the dialog does not have finds
    // nothing and is passed over.
    for (const char* name : { "newButton", "deleteButton", "calculatorStyle", "telephoneStyle",
             "defaultButton", "propertiesButton", "replicateButton", "editOutputsButton", "audioOnlyButton",
             "audioMonitorButton", "audioMonitorModeButton", "newButton" }) {
        for (QPushButton* button : dialog.findChildren<QPushButton*>(QString::fromLatin1(name))) {
            // Tested just before the click, since an earlier button may have hidden or greyed this
            // one.
            if (button->isVisible() && button->isEnabled()) {
                button->click();
                griddriver::Flush();
            }
        }
    }
    inner.stop();
}

namespace {

    // Starts at the parent, so a grid that is not nested in another is not left out of the
    // description itself.
    bool InGrid(const QWidget* w)
    {
        for (const QWidget* p = w->parentWidget(); p; p = p->parentWidget())
            if (qobject_cast<const CZVListCtrl*>(p))
                return true;
        return false;
    }

    // Continues the line the caller began with the grid's name, hence the leading space.
    void DescribeGrid(CZVListCtrl* grid, std::ostream& out)
    {
        out << " rows " << grid->GetItemCount() << " columns " << grid->GetColumnCount() << "\n";
        for (int column = 0; column < grid->GetColumnCount(); ++column)
            out << "  header " << column << " " << grid->GetHeaderText(column).toStdString() << "\n";
        for (int row = 0; row < grid->GetItemCount(); ++row) {
            out << "  row " << row << (grid->IsRowSelected(row) ? " selected" : "") << ":";
            for (int column = 0; column < grid->GetColumnCount(); ++column) {
                out << " [" << grid->GetItemText(row, column).toStdString();
                if (grid->IsCellColored(row, column)) {
                    uint32_t background = 0;
                    uint32_t text = 0;
                    grid->GetCellColors(row, column, background, text);
                    // The stream keeps its number base, so it is set back to decimal at once;
                    // otherwise a later row 10 would be written as "a".
                    out << " colour " << std::hex << background << "/" << text << std::dec;
                }
                out << "]";
            }
            out << "\n";
        }
        out << "  current " << grid->CurrentRow() << "," << grid->CurrentColumn() << " top "
            << grid->GetTopIndex() << "\n";
    }

    // Writes the item before its children, two blanks deeper per level: an item at depth 2 starts
    // after 6 blanks. Children are written even when their parent is collapsed.
    void DescribeTreeItem(QTreeWidget* tree, QTreeWidgetItem* item, int depth, std::ostream& out)
    {
        out << "  " << std::string(size_t(depth) * 2, ' ');
        for (int column = 0; column < item->columnCount(); ++column)
            out << "[" << item->text(column).toStdString() << "]";
        out << (item->isExpanded() ? " expanded" : "") << (item->isSelected() ? " selected" : "")
            << (tree->currentItem() == item ? " current" : "") << "\n";
        for (int i = 0; i < item->childCount(); ++i)
            DescribeTreeItem(tree, item->child(i), depth + 1, out);
    }

    // The search goes through all levels, so containers write nothing themselves but their
    // contents still appear.
    void DescribeControls(QWidget& root, std::ostream& out)
    {
        for (QWidget* w : root.findChildren<QWidget*>()) {
            // In-place editors are skipped by type as well, for one whose parent is not a grid.
            if (InGrid(w) || qobject_cast<CInPlaceEdit*>(w) || qobject_cast<CInPlaceCombo*>(w))
                continue;
            const std::string name = w->objectName().toStdString();
            // Visibility is taken relative to root: a control counts as hidden only if it or a
            // parent below root is, even when root itself is not on screen.
            const std::string shown = w->isVisibleTo(&root) ? "" : " (hidden)";
            const std::string enabled = w->isEnabled() ? "" : " (greyed)";
            if (auto* grid = qobject_cast<CZVListCtrl*>(w)) {
                out << "grid " << name << shown;
                DescribeGrid(grid, out);
            } else if (auto* tree = qobject_cast<QTreeWidget*>(w)) {
                out << "tree " << name << shown << "\n";
                for (int i = 0; i < tree->topLevelItemCount(); ++i)
                    DescribeTreeItem(tree, tree->topLevelItem(i), 0, out);
            } else if (auto* list = qobject_cast<QListWidget*>(w)) {
                out << "list " << name << shown << " current " << list->currentRow() << "\n";
                for (int i = 0; i < list->count(); ++i)
                    out << "  " << list->item(i)->text().toStdString()
                        << (list->item(i)->isSelected() ? " selected" : "") << "\n";
            } else if (auto* combo = qobject_cast<QComboBox*>(w)) {
                // A relay list offers the free points only when it opens.
                if (qobject_cast<CRelayChoiceCombo*>(combo) && combo->isVisible()) {
                    combo->showPopup();
                    combo->hidePopup();
                }
                out << "combo " << name << shown << enabled << " [" << combo->currentText().toStdString()
                    << "] of " << dialogdriver::Entries(combo).join(QStringLiteral("|")).toStdString()
                    << "\n";
            } else if (auto* button = qobject_cast<QAbstractButton*>(w)) {
                out << "button " << name << shown << enabled << " " << button->text().toStdString()
                    << (button->isCheckable() ? (button->isChecked() ? " checked" : " unchecked") : "")
                    << "\n";
            } else if (auto* spin = qobject_cast<QAbstractSpinBox*>(w)) {
                out << "spin " << name << shown << enabled << " " << spin->text().toStdString() << "\n";
            } else if (auto* edit = qobject_cast<QLineEdit*>(w)) {
                // The line edit inside a combo box or spin box is left out, as its text already
                // stands in that control's line.
                if (!qobject_cast<QComboBox*>(edit->parentWidget())
                    && !qobject_cast<QAbstractSpinBox*>(edit->parentWidget()))
                    out << "edit " << name << shown << enabled << " " << edit->text().toStdString() << "\n";
            } else if (auto* slider = qobject_cast<QSlider*>(w)) {
                out << "slider " << name << shown << enabled << " " << slider->value() << "\n";
            } else if (auto* label = qobject_cast<QLabel*>(w)) {
                out << "label " << name << shown << " " << label->text().toStdString() << "\n";
            }
        }
    }

} // namespace

std::string Describe(QDialog& dialog)
{
    std::ostringstream out;
    out << "title " << dialog.windowTitle().toStdString() << "\n";
    auto* sheet = qobject_cast<CPropertySheet*>(&dialog);
    // A plain dialog counts as one page and gets no page line.
    for (int page = 0; page < (sheet ? sheet->GetPageCount() : 1); ++page) {
        if (sheet) {
            // The page is made active and its events run before it is read. The sheet is left on
            // its last page afterwards.
            sheet->SetActivePage(page);
            griddriver::Flush();
            out << "page " << page << "\n";
        }
        // For a sheet the root is the page, so controls of the sheet outside its pages are not
        // described.
        DescribeControls(sheet ? static_cast<QWidget&>(*sheet->GetPage(page)) : dialog, out);
    }
    return out.str();
}

} // namespace dialogediting
