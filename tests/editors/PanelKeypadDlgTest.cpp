/*
 * Works the Panel Keypad Configuration dialog through its own widgets and checks what reaches the
 * document's keypad data. The fixture seeds the keypad, clears the modified flag and opens the
 * dialog; a test then clicks or types, reads the boxes, and closes with OK or Cancel before
 * reading the keypad. Edits show in the boxes at once but are stored only on OK. Key indexes run
 * from 0 while the frames are titled 1 to 16, and a key's unit is a number from 0 to 15 shown as
 * one hexadecimal digit, with -1 for none.
 */
#include "editors/PanelKeypadDlg.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <string>

#include "app/DorvanteDoc.h"
#include "app/MainFrame.h"
#include "support/ui/DialogDriver.h"
#include "support/ui/GridDriver.h"
#include "support/ui/TestApp.h"

namespace {

// The keypad of a started application with the groups VTR/VT and CAM/CM. Key 1 is VT unit 1,
// key 2 has a long name of its own (CAMERA) in the group CM, key 3 an unknown group XX and no
// unit; the others are empty with no unit.
struct CKeypadEditor {
    // The order matters: the keypad is seeded first, then the modified flag is cleared, and the
    // dialog comes last, so that it opens on the seeded keys and a later IsModified() tells only
    // of what the dialog did.
    CKeypadEditor()
    {
        EXPECT_TRUE(t.Start());
        CKeypadData& keypad = Keypad();
        // Everything not set below depends on this reset: key 3 gets names but no unit and so
        // stays at -1, as do the keys after it.
        keypad.Reset();
        keypad.m_pairs.Add("VTR", "VT");
        keypad.m_pairs.Add("CAM", "CM");
        keypad.SetKeyLongName(0, "VTR");
        keypad.SetKeyShortName(0, "VT");
        keypad.SetKeyUnit(0, 1);
        keypad.SetKeyLongName(1, "CAMERA");
        keypad.SetKeyShortName(1, "CM");
        // Unit 12 appears in the digit box as "C".
        keypad.SetKeyUnit(1, 12);
        keypad.SetKeyLongName(2, "XXX");
        keypad.SetKeyShortName(2, "XX");
        t.Doc().SetModifiedFlag(false);
        dialog = std::make_unique<CPanelKeypadDlg>(t.Doc());
        dialogdriver::Open(*dialog);
    }

    CKeypadData& Keypad() const { return t.Doc().m_keypad; }
    QStringList Entries(const QComboBox* box) const { return dialogdriver::Entries(box); }
    // Moves the box's selection with the arrow keys to the entry text, as a user does.
    void ChooseWithKeys(QComboBox* box, const QString& text)
    {
        box->setFocus();
        // findText returns -1 for a text that is no entry, and the assertion then leaves this
        // helper only; the calling test runs on. An empty QString finds the empty entry.
        const int target = box->findText(text, Qt::MatchExactly);
        ASSERT_GE(target, 0);
        // Each key press moves one entry, and a box with nothing selected (-1) starts downwards.
        // The longest list has 17 entries, so 40 presses are ample, and the guard ends the loop
        // should the keys stop moving the selection.
        for (int guard = 0; box->currentIndex() != target && guard < 40; ++guard)
            QTest::keyClick(box, box->currentIndex() < target ? Qt::Key_Down : Qt::Key_Up);
        ASSERT_EQ(box->currentIndex(), target);
    }
    void Click(const char* name) { dialogdriver::Child<QPushButton>(*dialog, name)->click(); }
    void Ok() { dialogdriver::Click(*dialog, QDialogButtonBox::Ok); }
    void Cancel() { dialogdriver::Click(*dialog, QDialogButtonBox::Cancel); }

    // Declared before the dialog so that it is destroyed after it: the dialog was made from this
    // application's document.
    CTestApp t;
    std::unique_ptr<CPanelKeypadDlg> dialog;
};

} // namespace

TEST(PanelKeypadDlg, OpensOnEachKeysGroupAndDigit)
{
    CKeypadEditor e;
    EXPECT_EQ(e.dialog->windowTitle(), QStringLiteral("Panel Keypad Configuration"));
    // The entries come sorted, CM before VT, although the fixture adds VT first.
    EXPECT_EQ(e.Entries(e.dialog->GroupBox(15)),
        (QStringList { QString(), QStringLiteral("CM"), QStringLiteral("VT") }));
    const QStringList digits = e.Entries(e.dialog->DigitBox(0));
    // The empty entry and the sixteen hexadecimal digits. This must hold before first() and last()
    // are called, as neither may be used on an empty list.
    ASSERT_EQ(digits.size(), 17);
    EXPECT_EQ(digits.first(), QString());
    EXPECT_EQ(digits.last(), QStringLiteral("F"));
    EXPECT_EQ(e.dialog->GroupBox(0)->currentText(), QStringLiteral("VT"));
    EXPECT_EQ(e.dialog->DigitBox(0)->currentText(), QStringLiteral("1"));
    EXPECT_EQ(e.dialog->DigitBox(1)->currentText(), QStringLiteral("C"));
    // An unknown group and a missing unit select nothing; an empty group the empty entry.
    EXPECT_EQ(e.dialog->GroupBox(2)->currentIndex(), -1);
    EXPECT_EQ(e.dialog->DigitBox(2)->currentIndex(), -1);
    EXPECT_EQ(e.dialog->GroupBox(3)->currentIndex(), 0);
    dialogdriver::Grab(*e.dialog, "panel_keypad");
}

// A key's group is found without regard to letter case.
TEST(PanelKeypadDlg, AGroupIsFoundWhateverItsLetterCase)
{
    CKeypadEditor e;
    // The fixture's dialog opened before key 5 got its group, so it is closed and a second one is
    // opened on the changed keypad.
    e.dialog->reject();
    e.Keypad().SetKeyShortName(4, "cm");
    CPanelKeypadDlg dialog(e.t.Doc());
    dialogdriver::Open(dialog);
    EXPECT_EQ(dialog.GroupBox(4)->currentText(), QStringLiteral("CM"));
}

TEST(PanelKeypadDlg, OkWithoutChangesKeepsEveryKey)
{
    CKeypadEditor e;
    e.Ok();
    // OK marks the document as modified even when no box was touched.
    EXPECT_TRUE(e.t.Doc().IsModified());
    EXPECT_EQ(e.Keypad().GetKeyLongName(1), "CAMERA");
    EXPECT_EQ(e.Keypad().GetKeyShortName(1), "CM");
    EXPECT_EQ(e.Keypad().GetKeyUnit(1), 12);
    // The group box of key 3 has no selection (-1), and OK then leaves the stored name alone
    // instead of clearing it. Only choosing the empty entry clears a short name.
    EXPECT_EQ(e.Keypad().GetKeyShortName(2), "XX");
    EXPECT_EQ(e.Keypad().GetKeyUnit(2), -1);
    EXPECT_EQ(e.Keypad().GetKeyUnit(5), -1);
}

TEST(PanelKeypadDlg, TelephoneStyleNumbersTheKeysAndKeepsTheGroups)
{
    CKeypadEditor e;
    e.Click("telephoneStyle");
    e.Ok();
    EXPECT_EQ(e.Keypad().GetKeyUnit(0), 1);
    EXPECT_EQ(e.Keypad().GetKeyUnit(1), 2);
    EXPECT_EQ(e.Keypad().GetKeyUnit(2), 3);
    // The last key of the top row is digit A, hence 10; likewise key 13 is 0 and key 16 is D,
    // hence 13.
    EXPECT_EQ(e.Keypad().GetKeyUnit(3), 10);
    EXPECT_EQ(e.Keypad().GetKeyUnit(12), 0);
    EXPECT_EQ(e.Keypad().GetKeyUnit(15), 13);
    EXPECT_EQ(e.Keypad().GetKeyShortName(0), "VT");
    // The pattern buttons touch digits only, so even a group that is not in the list survives.
    EXPECT_EQ(e.Keypad().GetKeyShortName(2), "XX");
}

// Keys 1 to 4 make the top row and 13 to 16 the bottom one: the pattern buttons' digits are
// laid out by these rows.
TEST(PanelKeypadDlg, KeysStandInFourRowsOfFour)
{
    CKeypadEditor e;
    // Finds a key's frame by object name, "key1" to "key16", from its index counted from 0; the
    // result is null if there is no such frame.
    auto frame = [&e](int k) { return e.dialog->findChild<QGroupBox*>(QStringLiteral("key%1").arg(k + 1)); };
    for (int k = 0; k < 16; ++k) {
        SCOPED_TRACE(k + 1);
        // Stops before a null frame is used. The comparisons below look only at this key and at
        // lower indexes, which earlier rounds have checked.
        ASSERT_NE(frame(k), nullptr);
        EXPECT_EQ(frame(k)->title(), QString::number(k + 1));
        // k - k % 4 is the first key of the row: for k = 6 it is 4, so key 7 must be level with
        // key 5.
        EXPECT_EQ(frame(k)->y(), frame(k - k % 4)->y()) << "in the row of its first key";
        // k % 4 is the top key of the column: for k = 6 it is 2, so key 7 must line up with key 3.
        EXPECT_EQ(frame(k)->x(), frame(k % 4)->x()) << "under the key four before it";
        if (k % 4 != 0) {
            EXPECT_GT(frame(k)->x(), frame(k - 1)->x());
        }
        if (k >= 4) {
            EXPECT_GT(frame(k)->y(), frame(k - 4)->y());
        }
    }
}

TEST(PanelKeypadDlg, CalculatorStyleStartsTheTopRowWithSeven)
{
    CKeypadEditor e;
    e.Click("calculatorStyle");
    EXPECT_EQ(e.dialog->DigitBox(0)->currentText(), QStringLiteral("7"));
    // Index 8 is key 9, the first of the third row, and index 13 is key 14, the second of the
    // bottom row.
    EXPECT_EQ(e.dialog->DigitBox(8)->currentText(), QStringLiteral("1"));
    EXPECT_EQ(e.dialog->DigitBox(13)->currentText(), QStringLiteral("F"));
}

// Each pattern numbers all sixteen keys, row by row; OK stores the digits as the keys' units.
TEST(PanelKeypadDlg, EachPatternNumbersEveryKey)
{
    struct Case {
        const char* button;
        const char* digits; // keys 1 to 16
    };
    const Case cases[] = {
        { "calculatorStyle", "789A456B123C0FED" },
        { "telephoneStyle", "123A456B789C0FED" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        // A new editor for each pattern, so the second starts from the seeded keypad and not from
        // the units the first one stored.
        CKeypadEditor e;
        e.Click(c.button);
        for (int k = 0; k < CPanelKeypadDlg::kKeys; ++k)
            EXPECT_EQ(e.dialog->DigitBox(k)->currentText(), QString(QLatin1Char(c.digits[k])))
                << "key " << k + 1;
        e.Ok();
        // The same digit string gives the expected units when read in base 16: 'A' must be stored
        // as 10 and 'F' as 15.
        for (int k = 0; k < CPanelKeypadDlg::kKeys; ++k)
            EXPECT_EQ(e.Keypad().GetKeyUnit(k), std::stoi(std::string(1, c.digits[k]), nullptr, 16))
                << "key " << k + 1;
    }
}

TEST(PanelKeypadDlg, ChosenGroupsAndDigitsAreStored)
{
    CKeypadEditor e;
    e.ChooseWithKeys(e.dialog->GroupBox(0), QString()); // the empty group: short name cleared
    e.ChooseWithKeys(e.dialog->GroupBox(5), QStringLiteral("CM"));
    e.ChooseWithKeys(e.dialog->DigitBox(5), QStringLiteral("E"));
    e.ChooseWithKeys(e.dialog->DigitBox(1), QString()); // the empty digit: no unit
    e.Ok();
    EXPECT_EQ(e.Keypad().GetKeyShortName(0), "");
    // Clearing the group empties the short name only; the long name stays.
    EXPECT_EQ(e.Keypad().GetKeyLongName(0), "VTR");
    EXPECT_EQ(e.Keypad().GetKeyShortName(5), "CM");
    // Choosing a group stores both names of its pair: the box offers "CM", and the long name "CAM"
    // comes with it.
    EXPECT_EQ(e.Keypad().GetKeyLongName(5), "CAM");
    EXPECT_EQ(e.Keypad().GetKeyUnit(5), 14);
    EXPECT_EQ(e.Keypad().GetKeyUnit(1), -1);
}

TEST(PanelKeypadDlg, TypedTextThatIsNoEntryGivesWayToTheSelection)
{
    CKeypadEditor e;
    QComboBox* group = e.dialog->GroupBox(0);
    group->lineEdit()->setFocus();
    // Puts the cursor behind "VT", so the typed letter would make "VTQ", which is no entry.
    QTest::keyClick(group->lineEdit(), Qt::Key_End);
    QTest::keyClicks(group->lineEdit(), QStringLiteral("Q"));
    EXPECT_EQ(group->currentText(), QStringLiteral("VT"));
    // A key without a group opens on the empty entry, which is as much a selection.
    QComboBox* empty = e.dialog->GroupBox(3);
    ASSERT_EQ(empty->currentIndex(), 0);
    empty->lineEdit()->setFocus();
    QTest::keyClicks(empty->lineEdit(), QStringLiteral("Q"));
    EXPECT_EQ(empty->currentText(), QString());
    QComboBox* digit = e.dialog->DigitBox(4);
    digit->lineEdit()->setFocus();
    QTest::keyClicks(digit->lineEdit(), QStringLiteral("B"));
    // "B" is an entry, so the typed text stays and OK stores it as unit 11, although the key had
    // no unit before.
    EXPECT_EQ(digit->currentText(), QStringLiteral("B"));
    e.Ok();
    EXPECT_EQ(e.Keypad().GetKeyShortName(0), "VT");
    EXPECT_EQ(e.Keypad().GetKeyUnit(4), 11);
}

TEST(PanelKeypadDlg, CancelStoresNothing)
{
    CKeypadEditor e;
    e.Click("telephoneStyle");
    e.ChooseWithKeys(e.dialog->GroupBox(0), QString());
    e.Cancel();
    // Telephone style had put 2 in this key's box; the stored 12 shows that the digit went no
    // further than the box.
    EXPECT_EQ(e.Keypad().GetKeyUnit(1), 12);
    EXPECT_EQ(e.Keypad().GetKeyShortName(0), "VT");
    EXPECT_FALSE(e.t.Doc().IsModified());
}

TEST(PanelKeypadDlg, TheKeypadSettingsCommandOpensIt)
{
    // A bare application without the fixture, since here the menu command has to make the dialog
    // itself.
    CTestApp t;
    ASSERT_TRUE(t.Start());
    QString title;
    // Must be set before the command is triggered: the dialog is modal, so something has to close
    // it before the test can go on.
    dialogdriver::OnNextModal([&title](QWidget* dialog) {
        title = dialog->windowTitle();
        static_cast<QDialog*>(dialog)->accept();
    });
    t.app->GetMainFrame()->GetAction(CMainFrame::ID_KEYPAD_SETTINGS)->trigger();
    EXPECT_EQ(title, QStringLiteral("Panel Keypad Configuration"));
    EXPECT_TRUE(t.Doc().IsModified());
}
