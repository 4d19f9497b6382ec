/*
 * Drives the default source attributes dialog and the source inputs dialog through their widgets,
 * then checks what reached the configuration table and the document. Every case starts from a
 * fresh CSourcesFixture, whose attributes table holds "CAM    1" in row 0 and "DEFAULT" at -6 dB
 * in row 1. Dialogs built in a test are shown, flushed and clicked directly. Dialogs opened by the
 * application are modal, so their steps are registered with OnNextModal before the command that
 * opens them.
 */
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>

#include <gtest/gtest.h>

#include "app/DorvanteDoc.h"
#include "app/MainFrame.h"
#include "config/ConfigSection.h"
#include "config/RouterSrcAttrRec.h"
#include "config/SystemConfigFile.h"
#include "editors/DefaultSrcAttrDlg.h"
#include "editors/SourceInputsDlg.h"
#include "editors/SourcesFixture.h"
#include "support/ui/DialogDriver.h"
#include "support/ui/GridDriver.h"

namespace {

// Looks the record up anew on each call, because OK on a changed dialog replaces it and a pointer
// taken earlier would no longer be the table's record. The result is null when the table has no
// "DEFAULT", so assert it first where the record may be lacking.
const CRouterSrcAttrRec* Default(const CSystemConfigFile& config)
{
    return static_cast<const CRouterSrcAttrRec*>(
        config.GetTable(kSectionRouterSrcAttr).FindByName("DEFAULT"));
}

// FindByName hands back a single record and cannot reveal a duplicate, so this walks the whole
// table. Each comparison adds 0 or 1.
int CountNamed(const CSystemConfigTable& table, const std::string& name)
{
    int n = 0;
    for (int i = 0; i < table.GetSize(); ++i)
        n += table.GetAt(i)->GetName() == name;
    return n;
}

} // namespace

TEST(DefaultSrcAttrDlg, EditsTheDefaultRecordAndAlwaysMarks)
{
    struct Case {
        bool haveDefault;
        int level; // set on the slider; 99: leave it
        int expectLevel;
    };
    const Case cases[] = {
        { true, 99, -6 }, // unchanged: kept as it is
        { true, 10, 10 }, // changed: replaced
        { false, 99, 0 }, // none: the built-in defaults are written all the same
    };
    for (const Case& c : cases) {
        CSourcesFixture f;
        CSystemConfigTable& attrs = f.Config().GetTable(kSectionRouterSrcAttr);
        if (!c.haveDefault)
            attrs.RemoveByName("DEFAULT", true);
        CDefaultSrcAttrDlg dialog(attrs, f.t.Doc());
        dialog.show();
        griddriver::Flush();
        EXPECT_EQ(dialog.windowTitle(), "Default Source Attributes");
        dialogdriver::Grab(dialog, "default_src_attr");
        EXPECT_EQ(dialogdriver::Child<QLabel>(dialog, "audioLevelText")->text(),
            QString::number(c.haveDefault ? -6 : 0));
        // The slider position is the level plus 48, so 10 dB is set as 58.
        if (c.level != 99)
            dialogdriver::Child<QSlider>(dialog, "audioLevel")->setValue(c.level + 48);
        dialogdriver::Child<QDialogButtonBox>(dialog)->button(QDialogButtonBox::Ok)->click();
        // In the third case the record was removed above and exists again only if OK wrote it. The
        // next line reads through the pointer, so the test has to stop here on null.
        ASSERT_TRUE(Default(f.Config()));
        EXPECT_EQ(Default(f.Config())->m_nLevelDb, c.expectLevel);
        EXPECT_EQ(CountNamed(attrs, "DEFAULT"), 1);
        EXPECT_EQ(attrs.FindByName("CAM    1") != nullptr, true);
        // Expected in the unchanged case too, where the record keeps its level.
        EXPECT_TRUE(f.t.Doc().IsModified());
    }
}

// A record holding a value the controls cannot show (a source type other than Embedded and
// AES checks neither button) is kept as it is by an OK that changed nothing.
TEST(DefaultSrcAttrDlg, UntouchedRecordKeepsWhatTheControlsCannotShow)
{
    CSourcesFixture f;
    CSystemConfigTable& attrs = f.Config().GetTable(kSectionRouterSrcAttr);
    // Set before the dialog is built, so the dialog already meets the value 2. The lookup returns
    // a const record, hence the cast.
    const_cast<CRouterSrcAttrRec*>(Default(f.Config()))->m_nSrcType = 2;
    CDefaultSrcAttrDlg dialog(attrs, f.t.Doc());
    dialog.show();
    griddriver::Flush();
    dialogdriver::Child<QDialogButtonBox>(dialog)->button(QDialogButtonBox::Ok)->click();
    ASSERT_TRUE(Default(f.Config()));
    EXPECT_EQ(Default(f.Config())->m_nSrcType, 2);
    EXPECT_EQ(Default(f.Config())->m_nLevelDb, -6);
    EXPECT_TRUE(f.t.Doc().IsModified());
}

TEST(DefaultSrcAttrDlg, CancelAndTheMenuCommand)
{
    CSourcesFixture f;
    // Has to be registered before trigger(), because the modal dialog runs and closes inside that
    // call.
    CSourcesFixture::OnNextModal([](QWidget* w) {
        ASSERT_TRUE(qobject_cast<CDefaultSrcAttrDlg*>(w));
        // Position 0 stands for -48 dB, so a level that got past Cancel would differ from the -6
        // checked below.
        dialogdriver::Child<QSlider>(*w, "audioLevel")->setValue(0);
        dialogdriver::Child<QDialogButtonBox>(*w)->button(QDialogButtonBox::Cancel)->click();
    });
    f.t.app->GetMainFrame()->GetAction(CMainFrame::ID_DEFAULT_SRC_ATTR)->trigger();
    EXPECT_EQ(Default(f.Config())->m_nLevelDb, -6);
    EXPECT_FALSE(f.t.Doc().IsModified());
}

// Both ends of the range are accepted, as are surrounding blanks and a plus sign. Text that is no
// number and a number out of range get different messages; 99999999999 does not fit in 32 bits but
// still counts as out of range.
TEST(SourceInputsDlg, TakesIntegersFromZeroTo512)
{
    struct Case {
        QString typed;
        // Empty means the text is accepted; the checks after the dialog derive the expected open
        // state and return value from this.
        std::vector<std::string> messages;
        int stored; // after the dialog
    };
    const Case cases[] = {
        { "512", {}, 512 },
        { " 0 ", {}, 0 },
        { "513", { "Please enter an integer between 0 and 512." }, 7 },
        { "-1", { "Please enter an integer between 0 and 512." }, 7 },
        { "12a", { "Please enter an integer." }, 7 },
        { "", { "Please enter an integer." }, 7 },
        { "99999999999", { "Please enter an integer between 0 and 512." }, 7 },
        { "+12", {}, 12 },
    };
    for (const Case& c : cases) {
        CSourcesFixture f;
        // None of the accepted texts gives 7, so finding 7 afterwards shows that the refused text
        // was not stored.
        f.t.Doc().m_nSourceInputs = 7;
        bool stillOpen = false;
        QString shown;
        CSourcesFixture::OnNextModal([&](QWidget* w) {
            auto* dialog = qobject_cast<CSourceInputsDlg*>(w);
            ASSERT_TRUE(dialog);
            shown = dialogdriver::Child<QLineEdit>(*dialog, "sourceInputs")->text();
            dialogdriver::Grab(*dialog, "source_inputs");
            dialogdriver::Child<QLineEdit>(*dialog, "sourceInputs")->setText(c.typed);
            dialogdriver::Child<QDialogButtonBox>(*dialog)->button(QDialogButtonBox::Ok)->click();
            // Accepting closes the dialog during the click, so a dialog still visible here has
            // refused the text.
            stillOpen = dialog->isVisible();
            if (stillOpen) {
                // A refused text is focused and selected whole, so typing replaces it.
                QLineEdit* edit = dialogdriver::Child<QLineEdit>(*dialog, "sourceInputs");
                EXPECT_EQ(dialog->focusWidget(), edit) << c.typed.toStdString();
                EXPECT_EQ(edit->selectedText(), c.typed) << c.typed.toStdString();
                // Ends the modal dialog after a refusal; otherwise OnSourceInputs would keep
                // waiting for it. This is also why it then returns false.
                dialog->reject();
            }
        });
        const bool ok = f.t.app->OnSourceInputs();
        EXPECT_EQ(shown, "7");
        EXPECT_EQ(f.t.messages.Texts(), c.messages) << c.typed.toStdString();
        EXPECT_EQ(stillOpen, !c.messages.empty());
        EXPECT_EQ(ok, c.messages.empty());
        EXPECT_EQ(f.t.Doc().m_nSourceInputs, c.stored);
    }
}

// With two "DEFAULT" records the dialog shows the first; a change replaces both by the one new
// record.
TEST(DefaultSrcAttrDlg, AChangeReplacesEveryDefaultRecordByOne)
{
    CSourcesFixture f;
    CSystemConfigTable& attrs = f.Config().GetTable(kSectionRouterSrcAttr);
    // Appended as row 2, behind the fixture's "CAM    1" and its "DEFAULT" at -6 dB. The different
    // level tells the two "DEFAULT" records apart in the label.
    attrs.Add(CRouterSrcAttrRec("DEFAULT", 0, "MONO", -9, 15, 8));
    CDefaultSrcAttrDlg dialog(attrs, f.t.Doc());
    dialog.show();
    griddriver::Flush();
    EXPECT_EQ(dialogdriver::Child<QLabel>(dialog, "audioLevelText")->text(), "-6") << "the first DEFAULT";
    dialogdriver::Child<QSlider>(dialog, "audioLevel")->setValue(-1 + 48);
    dialogdriver::Child<QDialogButtonBox>(dialog)->button(QDialogButtonBox::Ok)->click();
    EXPECT_EQ(CountNamed(attrs, "DEFAULT"), 1);
    // Three records less both "DEFAULT" ones plus the new one leave two, with the new one behind
    // "CAM    1".
    ASSERT_EQ(attrs.GetSize(), 2);
    EXPECT_EQ(attrs.GetAt(1)->GetName(), "DEFAULT");
    EXPECT_EQ(Default(f.Config())->m_nLevelDb, -1);
}

// A changed "DEFAULT" record replaces the old one at the end of the table; one left unchanged
// keeps its place.
TEST(DefaultSrcAttrDlg, AChangedDefaultGoesToTheEndOfTheTable)
{
    for (const bool change : { true, false }) {
        CSourcesFixture f;
        CSystemConfigTable& attrs = f.Config().GetTable(kSectionRouterSrcAttr);
        // The fixture has "DEFAULT" last already, where a move to the end could not be seen. The
        // scratch table puts it first, and Assign carries that order into the table the dialog
        // works on.
        CSystemConfigTable reordered(kSectionRouterSrcAttr);
        reordered.Add(*attrs.FindByName("DEFAULT"));
        reordered.Add(*attrs.FindByName("CAM    1"));
        attrs.Assign(reordered);
        CDefaultSrcAttrDlg dialog(attrs, f.t.Doc());
        dialog.show();
        griddriver::Flush();
        if (change)
            dialogdriver::Child<QSlider>(dialog, "audioLevel")->setValue(-3 + 48);
        dialogdriver::Child<QDialogButtonBox>(dialog)->button(QDialogButtonBox::Ok)->click();
        ASSERT_EQ(attrs.GetSize(), 2);
        // A change takes "DEFAULT" from row 0 to row 1; without one it is still found in row 0.
        EXPECT_EQ(attrs.GetAt(change ? 1 : 0)->GetName(), "DEFAULT") << change;
        EXPECT_EQ(Default(f.Config())->m_nLevelDb, change ? -3 : -6);
    }
}
