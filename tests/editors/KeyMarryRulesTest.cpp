#include <QDialogButtonBox>

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "app/DorvanteDoc.h"
#include "config/ConfigSection.h"
#include "config/KeyMarrySrcRec.h"
#include "config/RouterSrcRec.h"
#include "config/SystemConfigFile.h"
#include "editors/KeyMarryDlg.h"
#include "editors/controls/ZVListCtrl.h"
#include "support/ui/ColumnWidths.h"
#include "support/ui/DialogDriver.h"
#include "support/ui/GridChoice.h"
#include "support/ui/GridDriver.h"
#include "support/ui/TestApp.h"

// Key Marry Definitions: the grid's columns, and the pairs OK keeps without checking them.
namespace {

using Pairs = std::vector<std::pair<std::string, std::string>>;

struct CKeyMarryEditor {
    explicit CKeyMarryEditor(const Pairs& pairs)
        : dialog((Start(pairs), t.app->Config()), t.Doc())
    {
        dialogdriver::Open(dialog);
        griddriver::Flush();
    }

    void Start(const Pairs& pairs)
    {
        EXPECT_TRUE(t.Start());
        CSystemConfigTable& sources = t.app->Config().GetTable(kSectionRouterSrc);
        sources.RemoveAll();
        for (const char* name : { "VTR    1", "CAM    2", "BARS", "CAM    1" }) {
            CRouterSrcRec source;
            source.SetName(name);
            sources.Add(source);
        }
        CSystemConfigTable& table = Table();
        table.RemoveAll();
        for (const auto& [fill, signal] : pairs) {
            CKeyMarrySrcRec pair;
            pair.SetName(fill);
            pair.SetMarrySource(signal);
            table.Add(pair);
        }
        t.Doc().SetModifiedFlag(false);
    }

    CSystemConfigTable& Table() const { return t.app->Config().GetTable(kSectionKeyMarrySrc); }
    Pairs Held() const
    {
        Pairs held;
        for (int i = 0; i < Table().GetSize(); ++i) {
            const CKeyMarrySrcRec* pair = Table().GetAtAs<CKeyMarrySrcRec>(i);
            held.emplace_back(pair->GetName(), pair->GetMarrySource());
        }
        return held;
    }
    CZVListCtrl* Grid() const { return dialog.Grid(); }

    CTestApp t;
    CKeyMarryDlg dialog;
};

// The columns take 12, 45 and 45 units of the grid's width; those are more than ninety, so the
// width is divided into their 102 units and the columns fit it whole.
TEST(KeyMarryRules, ColumnsTakeTheirShareOfTheGridsWidth)
{
    CKeyMarryEditor e(Pairs {});
    EXPECT_TRUE(columnwidths::HaveUnits(e.Grid(), { 12, 45, 45 }, 102));
    EXPECT_EQ(e.Grid()->GetHeaderText(0), QString());
    EXPECT_FALSE(gridchoice::OpensEditor(e.Grid(), 0, 0));
}

// Nothing is checked: a source may be married to itself, a pair may be given twice, and a pair
// whose names are no sources any more is written back as it stood.
TEST(KeyMarryRules, OkKeepsPairsItDoesNotCheck)
{
    CKeyMarryEditor e(Pairs { { "OLDCAM", "GONE" }, { "CAM    1", "VTR    1" } });
    ASSERT_TRUE(gridchoice::Choose(e.Grid(), 5, 1, "BARS"));
    ASSERT_TRUE(gridchoice::Choose(e.Grid(), 5, 2, "BARS"));
    ASSERT_TRUE(gridchoice::Choose(e.Grid(), 7, 1, "CAM    1"));
    ASSERT_TRUE(gridchoice::Choose(e.Grid(), 7, 2, "VTR    1"));
    dialogdriver::Click(e.dialog, QDialogButtonBox::Ok);
    EXPECT_EQ(e.Held(),
        (Pairs { { "OLDCAM", "GONE" }, { "CAM    1", "VTR    1" }, { "BARS", "BARS" },
            { "CAM    1", "VTR    1" } }));
    EXPECT_TRUE(e.t.Doc().IsModified());
}

} // namespace
