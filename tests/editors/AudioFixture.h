#pragma once

#include <QApplication>
#include <QDialogButtonBox>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/DorvanteDoc.h"
#include "editors/controls/InPlaceCombo.h"
#include "editors/controls/InPlaceEdit.h"
#include "editors/controls/ZVListCtrl.h"
#include "support/ui/DialogDriver.h"
#include "support/ui/GridDriver.h"
#include "support/ui/TestApp.h"

class CSystemConfigFile;

// A started test application whose configuration holds, besides the standard audio tables:
//   audio-only row 1 "MIC    1" on PGM, L1 5 and L2 6, with attributes (SAP, -10 dB, 2
//   levels), a device tally (program relay 7, LATCH), machine control (play relay 8) and an
//   audio-only button; row 2 "MIC    2" on PST, L1 4; row 3 "MIC    3" on EXT1, L1 3;
//   a "DEFAULT" attributes record (DOLBY, -6 dB, 8 levels) and an unassigned audio-only button;
//   monitor row 4 "MON1" on PST, L1 4, and row 5 "MON2" on EXT1, L1 3 (both clash with the
//   audio-only sources above);
//   a "TSAP" device tally with program relay 9, PULSE.
// Relays 7, 8 and 9 are claimed; every point can be a relay or an opto.
struct CAudioFixture {
    CAudioFixture();

    CSystemConfigFile& Config() const;
    std::vector<std::string> Names(int section) const;

    CTestApp t;
};

// A dialog of the fixture's configuration, open and driven through its grid as a user does.
template <class Dialog> struct CAudioEditor : CAudioFixture {
    CAudioEditor()
        : dialog(Config(), t.Doc())
    {
        dialogdriver::Open(dialog);
    }

    CZVListCtrl* Grid() const { return dialog.Grid(); }
    QString Cell(int row, int column) const { return Grid()->GetItemText(row, column); }
    QPushButton* Button(const char* name) const { return dialogdriver::Child<QPushButton>(dialog, name); }
    QListWidget* MessageList() const { return dialogdriver::Child<QListWidget>(dialog, "messageList"); }
    QStringList Messages() const
    {
        QStringList texts;
        for (int i = 0; i < MessageList()->count(); ++i)
            texts << MessageList()->item(i)->text();
        return texts;
    }
    void ClickMessage(int index)
    {
        QListWidget* list = MessageList();
        QTest::mouseClick(
            list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(index)).center());
        griddriver::Flush();
    }

    // Whether a click on the cell opens an editor; the edit is then left with Escape and a
    // click on the row's label.
    bool Editable(int row, int column)
    {
        griddriver::ClickCell(Grid(), row, column);
        const bool open = (Grid()->InPlaceEdit() && Grid()->InPlaceEdit()->isVisible())
            || (Grid()->InPlaceCombo() && Grid()->InPlaceCombo()->isVisible());
        griddriver::PressKey(Grid(), Qt::Key_Escape);
        griddriver::ClickCell(Grid(), row, 0);
        return open;
    }
    // Clicks the cell, replaces its text as a user would and ends the edit with Return.
    void Edit(int row, int column, const QString& text) { dialogdriver::Type(Grid(), row, column, text); }
    // The entries the cell's drop-down offers.
    QStringList Choices(int row, int column)
    {
        griddriver::ClickCell(Grid(), row, column);
        QStringList entries;
        CInPlaceCombo* combo = Grid()->InPlaceCombo();
        for (int i = 0; combo && i < combo->count(); ++i)
            entries << combo->itemText(i);
        griddriver::PressKey(Grid(), Qt::Key_Escape);
        return entries;
    }
    // Opens the cell's drop-down, moves to the entry with the arrow keys and ends with Return.
    void Choose(int row, int column, const QString& entry)
    {
        griddriver::ClickCell(Grid(), row, column);
        CInPlaceCombo* combo = Grid()->InPlaceCombo();
        ASSERT_TRUE(combo && combo->isVisible());
        const int target = combo->findText(entry);
        ASSERT_GE(target, 0) << entry.toStdString();
        while (combo->currentIndex() != target)
            griddriver::PressKey(Grid(), combo->currentIndex() < target ? Qt::Key_Down : Qt::Key_Up);
        griddriver::PressKey(Grid(), Qt::Key_Return);
    }
    void Ok() { dialogdriver::Click(dialog, QDialogButtonBox::Ok); }
    void Cancel() { dialogdriver::Click(dialog, QDialogButtonBox::Cancel); }

    Dialog dialog;
};
