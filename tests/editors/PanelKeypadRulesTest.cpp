#include <QComboBox>
#include <QDialogButtonBox>

#include <gtest/gtest.h>

#include <memory>

#include "app/DorvanteDoc.h"
#include "editors/PanelKeypadDlg.h"
#include "support/ui/DialogDriver.h"
#include "support/ui/GridDriver.h"
#include "support/ui/TestApp.h"

// Panel Keypad Configuration: the groups its top boxes offer and open on, and a group without a
// long name.
namespace {

using dialogdriver::Choose;
using dialogdriver::Entries;

struct CKeypadEditor {
    CKeypadEditor()
    {
        EXPECT_TRUE(t.Start());
        CKeypadData& keypad = Keypad();
        keypad.Reset();
        // The groups VT, CM and B, one without a short group name and one (X) without a long
        // one, in this order.
        keypad.m_pairs.Add("VTR    1", "VT 1");
        keypad.m_pairs.Add("CAM    1", "CM 1");
        keypad.m_pairs.Add("BARS", "B");
        keypad.m_pairs.Add("NOSHORT", "");
        keypad.m_pairs.Add("", "X");
        keypad.SetKeyLongName(2, "KEEP");
        keypad.SetKeyUnit(2, -1);
        keypad.SetKeyShortName(3, "C");
        keypad.SetKeyUnit(3, 15);
        t.Doc().SetModifiedFlag(false);
    }

    void Open()
    {
        dialog = std::make_unique<CPanelKeypadDlg>(t.Doc());
        dialogdriver::Open(*dialog);
        griddriver::Flush();
    }
    void Click(QDialogButtonBox::StandardButton which) { dialogdriver::Click(*dialog, which); }

    CKeypadData& Keypad() const { return t.Doc().m_keypad; }

    CTestApp t;
    std::unique_ptr<CPanelKeypadDlg> dialog;
};

TEST(PanelKeypadRules, GroupBoxesOfferTheShortGroupNamesAndOpenOnThePrefix)
{
    CKeypadEditor e;
    e.Open();
    // Sorted, the empty entry first; a group without a short name is not offered.
    for (int key = 0; key < 16; ++key)
        EXPECT_EQ(Entries(e.dialog->GroupBox(key)), (QStringList { "", "B", "CM", "VT", "X" }))
            << "key " << key + 1;
    // A key's group name that is no entry selects the first entry that begins with it.
    EXPECT_EQ(e.dialog->GroupBox(3)->currentText(), QStringLiteral("CM"));
    EXPECT_EQ(e.dialog->DigitBox(3)->currentText(), QStringLiteral("F"));
}

TEST(PanelKeypadRules, AGroupWithoutALongNameKeepsTheKeysLongName)
{
    CKeypadEditor e;
    e.Open();
    Choose(e.dialog->GroupBox(2), QStringLiteral("X"));
    e.Click(QDialogButtonBox::Ok);
    EXPECT_EQ(e.Keypad().GetKeyShortName(2), "X");
    EXPECT_EQ(e.Keypad().GetKeyLongName(2), "KEEP");
    EXPECT_TRUE(e.t.Doc().IsModified());
}

} // namespace
