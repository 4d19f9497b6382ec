// Where the keyboard focus stands when an editor has opened: the dialogs built around a grid give
// it to the grid, the attribute editors to their level slider.
#include <QApplication>
#include <QSlider>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "app/DorvanteDoc.h"
#include "config/ConfigSection.h"
#include "config/SystemConfigFile.h"
#include "editors/AudioFixture.h"
#include "editors/AudioModeTalliesDlg.h"
#include "editors/AudioMonitorModeDlg.h"
#include "editors/AudioMonitorSrcDlg.h"
#include "editors/AudioOnlyPropDlg.h"
#include "editors/AudioOnlySrcDlg.h"
#include "editors/AudioSrcModeDlg.h"
#include "editors/ConfigRoutersDlg.h"
#include "editors/DefaultSrcAttrDlg.h"
#include "editors/KeyMarryDlg.h"
#include "editors/LocalMachineDlg.h"
#include "editors/MacroEditDlg.h"
#include "editors/MiscParamDlg.h"
#include "editors/MiscRelayDlg.h"
#include "editors/MonitorTextDlg.h"
#include "editors/RouterOutputTreeDlg.h"
#include "editors/RouterSourcesDlg.h"
#include "editors/SerialPortSetupDlg.h"
#include "editors/SrcMacroDlg.h"
#include "editors/SrcPropSheet.h"
#include "editors/controls/ZVListCtrl.h"
#include "editors/model/LevelMapCopy.h"
#include "support/ui/DialogDriver.h"

namespace {

// One editor to open. The table below holds only functions, so it can be built at namespace scope;
// a widget may not exist before the QApplication does, and make runs only inside the test.
struct CFocusCase {
    // A label for the failure trace; it is not compared with the window title.
    const char* dialog;
    // Makes the dialog and names the widget that should hold the focus once it is open.
    std::function<std::unique_ptr<QDialog>(CAudioFixture&, QWidget*& focus)> make;
};

// Makes the case for a dialog that is constructed from the configuration and the document and has
// a Grid(). A dialog with other arguments or another focus widget needs its own lambda in kCases.
template <class Dialog> CFocusCase GridDialog(const char* name)
{
    return { name, [](CAudioFixture& f, QWidget*& focus) {
                auto dialog = std::make_unique<Dialog>(f.Config(), f.t.Doc());
                // Read before the move below, which leaves dialog empty. The pointer is borrowed
                // and is good only while the dialog lives.
                focus = dialog->Grid();
                return std::unique_ptr<QDialog>(std::move(dialog));
            } };
}

// The order of the entries does not matter, as the test makes a new fixture for each.
const CFocusCase kCases[] = {
    GridDialog<CRouterSourcesDlg>("Router Sources"),
    GridDialog<CConfigRoutersDlg>("Configure Routers"),
    GridDialog<CAudioOnlySrcDlg>("Edit Audio Only Sources"),
    GridDialog<CAudioMonitorSrcDlg>("Edit Audio Monitor Sources"),
    GridDialog<CAudioMonitorModeDlg>("Audio Monitor Mode"),
    GridDialog<CAudioSrcModeDlg>("Audio Source Mode"),
    GridDialog<CAudioModeTalliesDlg>("Audio Mode Tallies"),
    GridDialog<CKeyMarryDlg>("Key Marry Definitions"),
    GridDialog<CMiscRelayDlg>("Miscellaneous Relays"),
    GridDialog<CSrcMacroDlg>("Router Source Macro Definitions"),
    { "Macro Edit: its macro list",
        [](CAudioFixture& f, QWidget*& focus) {
            // Needs the macro format as a third argument, and the focus belongs on the macro list.
            auto dialog = std::make_unique<CMacroEditDlg>(f.Config(), f.t.Doc(), f.t.app->MacroFormat());
            focus = dialog->MacroList();
            return std::unique_ptr<QDialog>(std::move(dialog));
        } },
    GridDialog<CMonitorTextDlg>("Monitor text Configuration"),
    GridDialog<CLocalMachineDlg>("Local Machine"),
    { "Miscellaneous Parameters",
        [](CAudioFixture& f, QWidget*& focus) {
            // Differs from GridDialog only in the program directory it passes as well.
            auto dialog = std::make_unique<CMiscParamDlg>(f.Config(), f.t.Doc(), f.t.programDir);
            focus = dialog->Grid();
            return std::unique_ptr<QDialog>(std::move(dialog));
        } },
    { "Serial Port Setup",
        [](CAudioFixture& f, QWidget*& focus) {
            // Built on the document's serial ports alone, without the configuration.
            auto dialog = std::make_unique<CSerialPortSetupDlg>(f.t.Doc().m_serialPorts);
            focus = dialog->Grid();
            return std::unique_ptr<QDialog>(std::move(dialog));
        } },
    { "Router Output Configuration with a router database",
        [](CAudioFixture& f, QWidget*& focus) {
            // Loaded first because GetRouterData is dereferenced for the constructor. The check is
            // not fatal, since gtest's fatal assertions need a function returning void and this
            // lambda returns the dialog.
            EXPECT_TRUE(f.t.LoadSourcesTreeDatabase());
            auto dialog = std::make_unique<CRouterOutputTreeDlg>(f.Config().GetTable(kSectionPrimaryOutput),
                CLevelMapCopy::Read(f.Config()), *f.t.app->GetRouterData(), &f.t.Doc());
            focus = dialog->Grid();
            return std::unique_ptr<QDialog>(std::move(dialog));
        } },
    { "Source properties",
        [](CAudioFixture&, QWidget*& focus) {
            auto dialog = std::make_unique<CSrcPropSheet>();
            dialog->m_strName = "CAM    1";
            dialog->m_strShortName = "C  1";
            // Looked up by object name; if there is no such slider the result is null, which the
            // test catches before it compares.
            focus = dialog->findChild<QSlider*>(QStringLiteral("audioLevel"));
            return std::unique_ptr<QDialog>(std::move(dialog));
        } },
    { "Audio Only Properties",
        [](CAudioFixture&, QWidget*& focus) {
            auto dialog = std::make_unique<CAudioOnlyPropDlg>();
            dialog->m_strSourceName = "MIC    1";
            dialog->m_sourceNames = { "MIC    1" };
            focus = dialog->findChild<QSlider*>(QStringLiteral("audioLevel"));
            return std::unique_ptr<QDialog>(std::move(dialog));
        } },
};

} // namespace

TEST(OpeningFocus, EachEditorOpensWithTheFocusOnItsGridOrLevelSlider)
{
    for (const CFocusCase& c : kCases) {
        SCOPED_TRACE(c.dialog);
        // Declared before the dialog, so the dialog goes first and what it was built on outlives
        // it.
        CAudioFixture f;
        QWidget* focus = nullptr;
        std::unique_ptr<QDialog> dialog = c.make(f, focus);
        dialogdriver::Open(*dialog);
        // Without this, a missing widget would equal the null that focusWidget returns when
        // nothing has the focus, and the case would pass. A failure ends the whole test, so later
        // entries are not run.
        ASSERT_NE(focus, nullptr);
        // The very widget must have the focus; a child of it, such as an open cell editor, does
        // not count. The message gives the class of the widget found instead.
        EXPECT_EQ(QApplication::focusWidget(), focus)
            << (QApplication::focusWidget() ? QApplication::focusWidget()->metaObject()->className()
                                            : "none");
        // Closed before the next entry opens, so that an earlier dialog cannot hold the focus.
        dialog->reject();
    }
}
