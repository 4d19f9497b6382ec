#include <QDialogButtonBox>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/DorvanteDoc.h"
#include "config/AudioOnlyButtonRec.h"
#include "config/AudioOnlySrcRec.h"
#include "config/ConfigSection.h"
#include "config/KeyInputButtonRec.h"
#include "config/PanelButtonRec.h"
#include "config/SystemConfigFile.h"
#include "editors/ButtonAssignDlg.h"
#include "editors/controls/ZVListCtrl.h"
#include "support/ui/DialogDriver.h"
#include "support/ui/GridChoice.h"
#include "support/ui/GridDriver.h"
#include "support/ui/TestApp.h"

// Button Assignments: the order of the audio-only choices, the key name cells' editor, and the
// rows that the three presets select as the dialog opens.
namespace {

struct CButton {
    std::string name;
    std::string shortName;
    std::string location;
    int assignment; // panel: the mode; key input and audio only: the fixed flag
};

// A started application with audio-only sources listed out of alphabetical order (and one
// without a name), and the three button tables as given.
struct CButtonTables {
    CButtonTables(const std::vector<CButton>& panel, const std::vector<CButton>& key,
        const std::vector<CButton>& audioOnly)
    {
        EXPECT_TRUE(t.Start());
        CSystemConfigTable& audioSources = Config().GetTable(kSectionAudioOnlySrc);
        audioSources.RemoveAll();
        for (const char* name : { "MIC2", "", "MIC1" }) {
            CAudioOnlySrcRec source;
            source.SetName(name);
            audioSources.Add(source);
        }
        Fill<CPanelButtonRec>(
            kSectionPanelButton, panel, [](CPanelButtonRec& r, int value) { r.m_nAssignMode = value; });
        Fill<CKeyInputButtonRec>(
            kSectionKeyInputButton, key, [](CKeyInputButtonRec& r, int value) { r.m_bFixed = value; });
        Fill<CAudioOnlyButtonRec>(kSectionAudioOnlyButton, audioOnly,
            [](CAudioOnlyButtonRec& r, int value) { r.m_bFixed = value; });
        t.Doc().SetModifiedFlag(false);
    }

    template <class R, class Set> void Fill(int section, const std::vector<CButton>& buttons, Set set)
    {
        CSystemConfigTable& table = Config().GetTable(section);
        table.RemoveAll();
        for (const CButton& b : buttons) {
            R record;
            record.SetName(b.name);
            record.SetShortName(b.shortName);
            record.SetLocation(b.location);
            set(record, b.assignment);
            table.Add(record);
        }
    }

    CSystemConfigFile& Config() const { return t.app->Config(); }

    CTestApp t;
};

struct CButtonsDialog : CButtonTables {
    CButtonsDialog(const std::vector<CButton>& panel, const std::vector<CButton>& key,
        const std::vector<CButton>& audioOnly, const std::string& panelPreset = {},
        const std::string& keyPreset = {})
        : CButtonTables(panel, key, audioOnly)
        , dialog(Config(), t.Doc())
    {
        dialog.SetPanelPreset(panelPreset);
        dialog.SetKeyPreset(keyPreset);
        dialogdriver::Open(dialog);
        griddriver::Flush();
    }

    CButtonAssignDlg dialog;
};

TEST(ButtonAssignRules, AudioOnlyNamesAreOfferedInTableOrderAndKeyNamesTyped)
{
    CButtonsDialog d({}, { { "KEY1", "", "00", 0 } }, { { "", "", "00", 0 }, { "MIC1", "", "01", 0 } });
    // An empty entry first, then the audio-only sources as the table lists them (not sorted),
    // the one without a name left out.
    EXPECT_EQ(gridchoice::Choices(d.dialog.AudioOnlyGrid(), 0, 1), (QStringList { "", "MIC2", "MIC1" }));
    // The key name is typed, not chosen; the row labels are never edited.
    EXPECT_TRUE(gridchoice::Choices(d.dialog.KeyGrid(), 0, 1).isEmpty());
    EXPECT_TRUE(gridchoice::OpensEditor(d.dialog.KeyGrid(), 0, 1));
    for (CZVListCtrl* grid : { d.dialog.PanelGrid(), d.dialog.KeyGrid(), d.dialog.AudioOnlyGrid() })
        EXPECT_FALSE(gridchoice::OpensEditor(grid, 0, 0));
}

// The grid's current and only selected row is row; none selected for -1.
void ExpectSelected(const CZVListCtrl* grid, int row, const char* what)
{
    if (row == -1) {
        EXPECT_EQ(grid->GetSelectedCount(), 0) << what;
        return;
    }
    EXPECT_EQ(grid->CurrentRow(), row) << what;
    EXPECT_EQ(grid->GetSelectedRows(), QList<int> { row }) << what;
}

TEST(ButtonAssignRules, APresetSelectsTheLastRowOfThatExactName)
{
    struct Case {
        const char* what;
        std::string panelPreset;
        std::string keyPreset;
        int panelRow; // -1: no row selected
        int keyRow;
    };
    // The panel preset is looked for only when it is not empty; the key grid's preset matches an
    // empty name too, so without one it selects its last record with an empty name.
    const Case cases[] = {
        { "panel name given twice", "VTR    1", "KEY2", 3, 1 },
        { "no exact match", "VTR", "key2", -1, -1 },
        { "no presets", "", "", -1, 2 },
    };
    for (const Case& c : cases) {
        CButtonsDialog d({ { "", "", "00", 0 }, { "VTR    1", "", "01", 0 }, { "CAM    1", "", "02", 0 },
                             { "VTR    1", "", "03", 0 } },
            { { "KEY2", "", "00", 0 }, { "KEY2", "", "01", 0 }, { "", "", "02", 0 } },
            { { "ZERO", "", "00", 0 }, { "", "", "01", 0 }, { "MIC1", "", "02", 0 } }, c.panelPreset,
            c.keyPreset);
        ExpectSelected(d.dialog.PanelGrid(), c.panelRow, c.what);
        ExpectSelected(d.dialog.KeyGrid(), c.keyRow, c.what);
        // No caller gives an audio-only preset: its grid selects its last record without a name.
        ExpectSelected(d.dialog.AudioOnlyGrid(), 0, c.what);
    }
}

TEST(ButtonAssignRules, AnAudioOnlyPresetSelectsItsRow)
{
    CButtonTables tables(
        {}, {}, { { "ZERO", "", "00", 0 }, { "MIC1", "", "01", 0 }, { "MIC2", "", "02", 0 } });
    CButtonAssignDlg dialog(tables.Config(), tables.t.Doc());
    dialog.SetAudioOnlyPreset("MIC2");
    dialogdriver::Open(dialog);
    griddriver::Flush();
    ExpectSelected(dialog.AudioOnlyGrid(), 1, "MIC2");
}

} // namespace
