#include <gtest/gtest.h>

#include "app/DorvanteDoc.h"
#include "config/ConfigSection.h"
#include "config/MiscRec.h"
#include "config/SystemConfigFile.h"
#include "editors/MacroEditorFixture.h"
#include "editors/MiscParamDlg.h"
#include "editors/controls/ZVListCtrl.h"
#include "support/ui/ColumnWidths.h"
#include "support/ui/DialogDriver.h"

namespace {

// The macro editor's fixture (macros 1, 2 and 5) with one keyword's value as a file may hold it.
struct CMiscValueEditor : CMacroEditorFixture {
    CMiscValueEditor(const char* keyword, const char* value)
    {
        Record(keyword)->m_strValue = value;
        dialog = std::make_unique<CMiscParamDlg>(Config(), t.Doc(), t.programDir);
        dialogdriver::Open(*dialog);
    }

    CMiscRec* Record(const char* keyword) const
    {
        return Config().GetTable(kSectionMisc).FindByNameAs<CMiscRec>(keyword);
    }
    QString Cell(int row) const { return dialog->Grid()->GetItemText(row, CMiscParamDlg::kColValue); }

    std::unique_ptr<CMiscParamDlg> dialog;
};

} // namespace

TEST(MiscParamValueForms, RowsDescribeTheirKeywords)
{
    CMiscValueEditor e("SYSLOG_SERVER_ID", "LOG");
    const QStringList descriptions = { "Audio Channels (16 bit hex value)",
        "Audio Dim Adjust (Range: 0 to -45)", "Video Mix Position", "Key Level Reset Mask",
        "Key Level Transfer Mask", "Transition Speed Fast", "Transition Speed Medium",
        "Transition Speed Slow", "Syslog Server ID", "Aux Output Signal Select (blank to use default)",
        "Clean Switch Enabled.", "Individual Ratios", "Video Standard", "Startup Macro Number",
        "Default Auto Enable", "QT8Z Keyer Mode", "Key Level Auto Mask" };
    ASSERT_EQ(e.dialog->Grid()->GetItemCount(), descriptions.size());
    for (int row = 0; row < descriptions.size(); ++row)
        EXPECT_EQ(e.dialog->Grid()->GetItemText(row, CMiscParamDlg::kColName), descriptions[row]) << row;
}

// A keyer mode text becomes its number only as a whole value: inside a longer value (a server
// name, say) it is kept, so no other parameter loses any of its text.
TEST(MiscParamValueForms, AKeyerModeTextInsideALongerValueIsKept)
{
    const std::pair<const char*, const char*> cases[] = {
        { "keyers 4 up host", "KEYERS 4 UP HOST" },
        { "my keyers 4 up", "MY KEYERS 4 UP" },
        { "keyers 4 up", "2" },
    };
    for (const auto& [typed, stored] : cases) {
        SCOPED_TRACE(typed);
        CMiscValueEditor e("SYSLOG_SERVER_ID", "LOG");
        dialogdriver::Type(e.dialog->Grid(), 8, CMiscParamDlg::kColValue, QString::fromLatin1(typed));
        dialogdriver::Ok(*e.dialog);
        EXPECT_EQ(e.Record("SYSLOG_SERVER_ID")->GetValue(), stored);
    }
}
