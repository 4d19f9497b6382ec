/*
 * Drives the key marry grid on a live dialog and checks what reaches the key marry table. Tests
 * built on CMarryEditor start from the shared sample configuration, choose cell entries, close
 * with OK or Cancel, and read the table back as "name>marry source" strings. The modified flag is
 * cleared before the dialog opens, so its later state tells what the dialog did. The overflow test
 * fills the table itself and enters through the main window's menu action instead.
 */
#include "editors/KeyMarryDlg.h"

#include <QAction>
#include <QApplication>
#include <QDialogButtonBox>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include "app/DorvanteDoc.h"
#include "app/MainFrame.h"
#include "config/ConfigSection.h"
#include "config/KeyMarrySrcRec.h"
#include "config/SystemConfigFile.h"
#include "editors/SourcesFixture.h"
#include "editors/controls/ZVListCtrl.h"
#include "support/ui/DialogDriver.h"
#include "support/ui/GridChoice.h"
#include "support/ui/GridDriver.h"

namespace {

using gridchoice::Choices;
using gridchoice::Choose;
using D = CKeyMarryDlg;

struct CMarryEditor : CSourcesFixture {
    CMarryEditor()
        : dialog(Config(), t.Doc())
    {
        // The base fixture and the dialog have both been constructed by now, so a flag set on the
        // way here is wiped.
        t.Doc().SetModifiedFlag(false);
        dialogdriver::Open(dialog);
    }

    CZVListCtrl* Grid() const { return dialog.Grid(); }
    std::vector<std::string> Pairs() const
    {
        std::vector<std::string> pairs;
        const CSystemConfigTable& table = Config().GetTable(kSectionKeyMarrySrc);
        for (int i = 0; i < table.GetSize(); ++i) {
            const auto* record = table.GetAtAs<CKeyMarrySrcRec>(i);
            // A record without a marry source ends in a bare ">", as in "KEYONLY>", so half-filled
            // pairs show up in comparisons.
            pairs.push_back(record->GetName() + ">" + record->GetMarrySource());
        }
        return pairs;
    }
    void Ok() { dialogdriver::Click(dialog, QDialogButtonBox::Ok); }
    void Cancel() { dialogdriver::Click(dialog, QDialogButtonBox::Cancel); }

    // Being a member of the derived struct, it is built after the base has its configuration and
    // destroyed before the base goes.
    CKeyMarryDlg dialog;
};

using Pairs = std::vector<std::string>;

} // namespace

TEST(KeyMarryDlg, OpensWith25RowsAndSortedSourceChoices)
{
    CMarryEditor e;
    EXPECT_EQ(e.dialog.windowTitle(), QStringLiteral("Key Marry Definitions"));
    ASSERT_EQ(e.Grid()->GetItemCount(), 25);
    EXPECT_EQ(e.Grid()->GetItemText(24, 0), QStringLiteral("25"));
    EXPECT_EQ(e.Grid()->GetHeaderText(D::kColKeyVideo), QStringLiteral("Key Video"));
    EXPECT_EQ(e.Grid()->GetHeaderText(D::kColKeySignal), QStringLiteral("Key Signal"));
    EXPECT_EQ(e.Grid()->GetItemText(1, D::kColKeyVideo), QStringLiteral("VTR    1"));
    // KEYONLY is displayed although it is missing from the choices below: a cell shows what its
    // record holds, source or not.
    EXPECT_EQ(e.Grid()->GetItemText(2, D::kColKeyVideo), QStringLiteral("KEYONLY"));
    // Both columns offer the sources in alphabetical order (the table holds them otherwise).
    const QStringList sorted { QString(), QStringLiteral("CAM    1"), QStringLiteral("STUDIO"),
        QStringLiteral("VTR    1") };
    EXPECT_EQ(Choices(e.Grid(), 5, D::kColKeyVideo), sorted);
    EXPECT_EQ(Choices(e.Grid(), 5, D::kColKeySignal), sorted);
    dialogdriver::Grab(e.dialog, "key_marry");
}

TEST(KeyMarryDlg, OkKeepsTheFilledPairsAndDropsHalfRows)
{
    CMarryEditor e;
    e.Ok();
    // The pair without a key signal goes; the others stay as they were.
    EXPECT_EQ(e.Pairs(), (Pairs { "CAM    1>VTR    1", "VTR    1>CAM    1" }));
    EXPECT_TRUE(e.t.Doc().IsModified());
}

TEST(KeyMarryDlg, EmptyingARowLeavesNoGapAndNewRowsAppend)
{
    CMarryEditor e;
    // Row 0 loses its signal and is dropped, row 2 is completed and now survives, and row 7
    // follows directly because the empty rows 3 to 6 add nothing.
    ASSERT_TRUE(Choose(e.Grid(), 0, D::kColKeySignal, QString()));
    ASSERT_TRUE(Choose(e.Grid(), 2, D::kColKeySignal, QStringLiteral("STUDIO")));
    ASSERT_TRUE(Choose(e.Grid(), 7, D::kColKeyVideo, QStringLiteral("STUDIO")));
    ASSERT_TRUE(Choose(e.Grid(), 7, D::kColKeySignal, QStringLiteral("STUDIO")));
    e.Ok();
    EXPECT_EQ(e.Pairs(), (Pairs { "VTR    1>CAM    1", "KEYONLY>STUDIO", "STUDIO>STUDIO" }));
}

TEST(KeyMarryDlg, CancelChangesNothing)
{
    CMarryEditor e;
    ASSERT_TRUE(Choose(e.Grid(), 0, D::kColKeyVideo, QStringLiteral("STUDIO")));
    e.Cancel();
    EXPECT_EQ(e.Pairs(), (Pairs { "CAM    1>VTR    1", "VTR    1>CAM    1", "KEYONLY>" }));
    EXPECT_FALSE(e.t.Doc().IsModified());
}

TEST(KeyMarryDlg, RecordsBeyondTheGridAreDroppedOnOk)
{
    CSourcesFixture f;
    CSystemConfigTable& table = f.Config().GetTable(kSectionKeyMarrySrc);
    table.RemoveAll();
    for (int i = 0; i < 30; ++i)
        AddMarryPair(table, "V" + std::to_string(i), "S" + std::to_string(i));
    // The answer has to be registered before the trigger, which comes back only after the modal
    // dialog has closed.
    CSourcesFixture::OnNextModal([](QWidget* dialog) { static_cast<QDialog*>(dialog)->accept(); });
    f.t.app->GetMainFrame()->GetAction(CMainFrame::ID_KEY_MARRY)->trigger();
    // Rows 0 to 24 hold V0 to V24, so V25 to V29 are the five that go.
    ASSERT_EQ(table.GetSize(), 25);
    EXPECT_EQ(table.GetAt(24)->GetName(), "V24");
}
