// Long random sequences of what a user does through the main window: opening, editing with OK
// or Cancel, importing a router database, saving, sending and retrieving. The sequences are
// drawn from fixed seeds, so every run takes the same steps; after each step the program is
// checked against what must always hold. DORVANTE_SEQUENCE_STEPS and DORVANTE_SEQUENCE_SEEDS
// choose longer runs and more seeds for exploring by hand.
#include <QAbstractSpinBox>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QTest>
#include <QTimer>
#include <QTreeWidgetItemIterator>

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <functional>
#include <iostream>
#include <map>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "app/DorvanteApp.h"
#include "app/DorvanteDoc.h"
#include "app/MainFrame.h"
#include "app/ProgramRun.h"
#include "config/ConfigSection.h"
#include "config/ControlPanelTypeRec.h"
#include "config/KeyMarrySrcRec.h"
#include "config/MachCtrlRec.h"
#include "config/MachCtrlSerialPortRec.h"
#include "config/RelayUser.h"
#include "config/RouterSerialConfigRec.h"
#include "config/SystemConfigFile.h"
#include "editors/controls/InPlaceCombo.h"
#include "editors/controls/InPlaceEdit.h"
#include "editors/controls/MultiTree.h"
#include "editors/controls/ZVListCtrl.h"
#include "panelview/DorvanteView.h"
#include "panelview/PanelFixture.h"
#include "platform/PropertySheet.h"
#include "support/core/Fixture.h"
#include "support/ui/DialogDriver.h"
#include "support/ui/GridDriver.h"
#include "support/ui/TreeDriver.h"

namespace {

using F = CMainFrame;

int EnvNumber(const char* name, int fallback)
{
    const char* text = std::getenv(name);
    return text && *text ? std::atoi(text) : fallback;
}

// Texts a user may type into a cell or a box: names, numbers, limits and characters that the
// files give a meaning to.
// A name of digits alone is written behind blanks ("12" as six blanks and 12) and read back
// trimmed, so it is written behind its blanks only once: the first save and the save after
// opening it may differ in where the blanks of such a field stand, and in nothing else. The
// text with every field of digits alone set at its field's start, its blanks after it.
std::string WithDigitFieldsLeftAligned(const std::string& text)
{
    std::string out;
    size_t start = 0;
    while (start <= text.size()) {
        size_t end = text.find_first_of(",\n", start);
        if (end == std::string::npos)
            end = text.size();
        const std::string field = text.substr(start, end - start);
        const size_t first = field.find_first_not_of(' ');
        const size_t last = field.find_last_not_of(' ');
        const bool digits = first != std::string::npos && field.find_first_not_of("0123456789", first) > last;
        out += digits
            ? field.substr(first, last - first + 1) + std::string(field.size() - (last - first + 1), ' ')
            : field;
        if (end < text.size())
            out += text[end];
        start = end + 1;
    }
    return out;
}

const char* const kTexts[] = { "CAM1", "VTR 2", "7Q", "", "ABCDEFGHIJKL", "0", "99999", "-1", "A,B", "X\"Y",
    "F", "12", "NEW1", "CAM2", "VT1", "\xe9T\xe9", " ", "#1", "[X]" };

// The fixtures a run may open, by the name they get in the program folder.
const std::pair<const char*, const char*> kFixtures[] = {
    { "every.confqtp", "config/working/every-section.confqtp" },
    { "full.confqtp", "config/full/full.confqtp" },
    { "relays.confqtp", "config/relays/relays.confqtp" },
    { "roundtrip.confqtp", "config/roundtrip.confqtp" },
    { "default.confqtp", "config/default.confqtp" },
    { "hd720p.confqtp", "config/videoformat/HD720P.confqtp" },
    { "pass.conf", "config/router-pass/config.conf" },
};

const std::pair<const char*, const char*> kRouterDatabases[] = {
    { "tree.txt", "routerdata/sources_tree.txt" },
    { "export.txt", "routerdata/export_crlf.txt" },
    { "pass-router.txt", "config/router-pass/router.txt" },
};

// Dialogs whose Cancel keeps what they did while open, as they are built to: the port claims of
// the panel, router and serial port dialogs, and the relay hardware type that Relay Properties
// sets as it opens (with the releases that a change of type asks for).
bool CancelKeepsPortClaims(int command)
{
    return command == F::ID_CONFIGURE_PANELS || command == F::ID_CONFIGURE_ROUTERS
        || command == F::ID_SERIAL_PORT_SETUP || command == F::ID_LOCAL_MACHINE;
}

// What the program holds, as far as a Cancel must leave it: the bytes Save writes, the document
// archive and the modified mark.
struct CHeld {
    std::string written;
    std::string archive;
    bool modified = false;
};

class CSequence {
public:
    explicit CSequence(unsigned seed)
        : m_rng(seed)
    {
        for (const auto& [name, fixture] : kFixtures)
            m_openable.push_back(run.t.WriteProgramFile(name, FixtureBytes(fixture)));
        m_openable.push_back(run.t.ProgramPath("refused.confqtp"));
        for (const auto& [name, fixture] : kRouterDatabases)
            m_databases.push_back(run.t.WriteProgramFile(name, FixtureBytes(fixture)));
        run.t.app->TargetSocket().SetTimeouts(2000, 500);
        for (const CEditorCommand& editor : EveryEditor())
            if (editor.command != F::ID_TARGET_IP_ADDRESS)
                m_editors.push_back(editor);
    }

    // Takes steps, checking after each; stops at the first step after which something fails.
    void Run(int steps)
    {
        for (int i = 0; i < steps && !::testing::Test::HasFailure(); ++i) {
            Step();
            if (!::testing::Test::HasFailure())
                CheckAlways(m_edited);
        }
        if (::testing::Test::HasFailure())
            ADD_FAILURE() << "steps taken:\n" << Log();
    }

    std::string Log() const
    {
        std::string text;
        for (const std::string& line : m_log)
            text += "  " + line + "\n";
        return text;
    }

    CProgramRun run { false, nullptr };

private:
    int Pick(int count) { return std::uniform_int_distribution<int>(0, count - 1)(m_rng); }
    bool Chance(int percent) { return Pick(100) < percent; }
    const char* AnyText() { return kTexts[Pick(int(std::size(kTexts)))]; }
    CDorvanteDoc& Doc() { return run.t.Doc(); }
    CSystemConfigFile& Config() { return run.t.app->Config(); }

    void Step()
    {
        m_edited = false;
        const int roll = Pick(100);
        if (roll < 34)
            Edit(true);
        else if (roll < 54)
            Edit(false);
        else if (roll < 62)
            Open();
        else if (roll < 65)
            New();
        else if (roll < 71)
            SaveOpenSave();
        else if (roll < 74)
            Save();
        else if (roll < 81)
            Send();
        else if (roll < 86)
            Retrieve();
        else if (roll < 88)
            Reset();
        else if (roll < 94)
            SelectRouterDatabase();
        else
            ClearRouterDatabase();
    }

    // The switcher of this run as the only target: File Open and Retrieve set the first port
    // back to its default, and nothing may reach any other address.
    void Aim()
    {
        Doc().SetTarget1(run.switcher.Address(), run.switcher.Port());
        Doc().SetTarget2("", 0);
    }

    std::string Written()
    {
        const std::string path = run.t.ProgramPath("probe.confqtp");
        EXPECT_TRUE(run.t.app->TargetLink().WriteConfigFile(path));
        return run.t.ReadProgramFile("probe.confqtp");
    }

    CHeld Held()
    {
        CHeld held;
        held.written = Written();
        const std::vector<uint8_t> archive = Doc().StoreArchive(Config());
        held.archive = Hex(std::string(archive.begin(), archive.end()));
        held.modified = Doc().IsModified();
        return held;
    }

    std::string View()
    {
        std::ostringstream view;
        for (const CDrawOp& op : Record(*run.Frame().GetView(), 1000, 700))
            view << op.kind << " " << op.rect.left << "," << op.rect.top << "," << op.rect.right << ","
                 << op.rect.bottom << " '" << op.text << "' " << op.textColor << "/" << op.bkColor << " "
                 << op.bitmapId << "\n";
        return view.str();
    }

    void Open(const std::string& path)
    {
        m_log.push_back("open " + path.substr(path.rfind('/') + 1));
        run.t.files.Answer(path);
        run.Trigger(F::ID_FILE_OPEN_CONFIG);
        run.t.files.m_answers.clear();
    }

    void Open() { Open(m_openable[size_t(Pick(int(m_openable.size())))]); }

    void New()
    {
        m_log.push_back("new");
        run.Trigger(F::ID_FILE_NEW_CONFIG);
    }

    std::string SaveAs()
    {
        const std::string name = "saved" + std::to_string(m_saved++) + ".confqtp";
        m_log.push_back("save as " + name);
        run.t.files.Answer(run.t.ProgramPath(name));
        run.Trigger(F::ID_FILE_SAVE_AS_CONFIG);
        run.t.files.m_answers.clear();
        m_openable.push_back(run.t.ProgramPath(name));
        return run.t.ReadProgramFile(name);
    }

    // Saves, opens what was saved and saves again: the same bytes, and the same drawing. With a
    // router database held the open brings the sources in line with it, so only the drawing of
    // a file that the pass leaves alone is compared then.
    void SaveOpenSave()
    {
        const std::string view = View();
        const std::string first = SaveAs();
        Open(m_openable.back());
        const std::string second = SaveAs();
        if (run.t.app->GetRouterData()) {
            // The first open brought the sources in line with the router database; a second
            // round finds nothing more to change.
            const std::string viewRead = View();
            Open(m_openable.back());
            ExpectSameParts({ { "saved", second }, { "view", viewRead } },
                { { "saved", SaveAs() }, { "view", View() } }, "second save", "save after opening it");
            return;
        }
        ExpectSameParts({ { "saved", WithDigitFieldsLeftAligned(first) }, { "view", view } },
            { { "saved", WithDigitFieldsLeftAligned(second) }, { "view", View() } }, "first save",
            "save after opening it");
    }

    // Whether the menu offers the command now: a user reaches only what is not greyed.
    bool Offered(int command)
    {
        run.Frame().OnInitMenu();
        return run.Frame().GetAction(command)->isEnabled();
    }

    void Save()
    {
        if (!Offered(F::ID_FILE_SAVE_CONFIG))
            return;
        m_log.push_back("save");
        run.Trigger(F::ID_FILE_SAVE_CONFIG);
    }

    void Send()
    {
        Aim();
        if (!Offered(F::ID_SEND_CONFIG))
            return;
        m_log.push_back("send");
        run.switcher.ClearReceived();
        run.Trigger(F::ID_SEND_CONFIG);
        const std::vector<std::string> received = run.switcher.Received();
        const std::string written = Written();
        if (written.size() + 4 > 0xFFFF) {
            EXPECT_TRUE(received.empty()) << "a configuration that cannot be sent";
            return;
        }
        ASSERT_EQ(received.size(), 1u) << "one connection for the send";
        ExpectSameParts({ { "sent", received[0].substr(std::min<size_t>(80, received[0].size())) } },
            { { "sent", written } }, "sent", "written by Save");
    }

    // Retrieves a configuration that the switcher holds, then opens the same bytes from a file:
    // both read it with one reader, so the program holds the same afterwards.
    void Retrieve()
    {
        std::string holding = run.t.ReadProgramFile(kFixtures[Pick(int(std::size(kFixtures)))].first);
        // A file the program saved holds every section; a fixture may lack some, and a section
        // that a file lacks keeps what the program held before, which differs between the two.
        const bool whole = m_saved > 0 && Chance(50);
        if (whole)
            holding = run.t.ReadProgramFile("saved" + std::to_string(Pick(m_saved)) + ".confqtp");
        m_log.push_back("retrieve " + std::to_string(holding.size()) + " bytes");
        Aim();
        CSwitcherScript script;
        script.configuration = holding;
        run.switcher.Queue(script);
        run.Trigger(F::ID_RETRIEVE_CONFIG);
        run.switcher.Received();
        const std::string retrieved = Written();
        const std::string view = View();
        const std::string path
            = run.t.WriteProgramFile("held" + std::to_string(m_held++) + ".confqtp", holding);
        Open(path);
        if (whole)
            ExpectSameParts({ { "saved", retrieved }, { "view", view } },
                { { "saved", Written() }, { "view", View() } }, "retrieved", "opened");
    }

    void Reset()
    {
        m_log.push_back("reset target");
        Aim();
        run.Trigger(F::ID_RESET_TARGET);
        run.switcher.Received();
    }

    void SelectRouterDatabase()
    {
        const std::string path = m_databases[size_t(Pick(int(m_databases.size())))];
        m_log.push_back("select router database " + path.substr(path.rfind('/') + 1));
        dialogdriver::OnNextModal([path](QWidget* w) {
            auto& dialog = *static_cast<QDialog*>(w);
            dialog.findChild<QLineEdit*>(QStringLiteral("pathEdit"))->setText(QString::fromStdString(path));
            dialogdriver::End(dialog, true);
        });
        run.Trigger(F::ID_SELECT_ROUTER_CONFIG);
    }

    void ClearRouterDatabase()
    {
        if (!Offered(F::ID_CLEAR_ROUTER_CONFIG))
            return;
        m_log.push_back("clear router database");
        run.Trigger(F::ID_CLEAR_ROUTER_CONFIG);
    }

    // Opens an editor, makes a few edits as a user would, and closes it with OK or Cancel.
    void Edit(bool ok)
    {
        const CEditorCommand& editor = m_editors[size_t(Pick(int(m_editors.size())))];
        if (editor.command == CProgramRun::kSourcesTree ? !run.t.app->GetRouterData()
                                                        : !Offered(editor.command))
            return;
        const int edits = 1 + Pick(6);
        m_innerOk = false;
        std::string did;
        const CHeld before = Held();
        const std::set<std::string> dangling = Dangling();
        run.InEditor(editor.command, [&](QDialog& dialog) {
            for (int i = 0; i < edits; ++i)
                did += " " + EditOnce(dialog);
            if (ok)
                dialogdriver::Ok(dialog);
        });
        m_log.push_back(std::string(ok ? "ok " : "cancel ") + editor.name + ":" + did);
        m_edited = true;
        // An editor opened from inside and taken with OK writes its own tables, whatever the
        // outer one does.
        if (!ok && editor.command != F::ID_HARDWARE_TYPE && !m_innerOk) {
            const CHeld after = Held();
            ExpectSameParts({ { "written", before.written } }, { { "written", after.written } }, "before",
                "after Cancel");
            EXPECT_EQ(before.modified, after.modified) << "Cancel changed the modified mark";
            if (!CancelKeepsPortClaims(editor.command)) {
                EXPECT_EQ(before.archive, after.archive) << "Cancel changed the document";
            }
        }
        for (const std::string& name : Dangling())
            EXPECT_TRUE(dangling.count(name)) << "a reference that no source resolves: " << name;
    }

    // One edit in the dialog, described for the log. A dialog that opens from inside gets a few
    // edits of its own and is closed with OK or Cancel at random; one that opens from inside
    // that is taken as it is.
    std::string EditOnce(QDialog& dialog)
    {
        QTimer inner;
        QDialog* seen = nullptr;
        std::string innerWhat;
        QObject::connect(&inner, &QTimer::timeout, [&] {
            auto* modal = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            if (!modal || modal == &dialog)
                return;
            if (modal == seen) { // OK left it open
                modal->reject();
                return;
            }
            seen = modal;
            // A timer's own slot is not entered again while it runs: a second timer takes what
            // opens from inside this one.
            QTimer deeper;
            QDialog* deeperSeen = nullptr;
            QObject::connect(&deeper, &QTimer::timeout, [&] {
                auto* m = qobject_cast<QDialog*>(QApplication::activeModalWidget());
                if (!m || m == modal || m == &dialog)
                    return;
                if (m == deeperSeen) {
                    m->reject();
                } else {
                    deeperSeen = m;
                    m_innerOk = true;
                    m->accept();
                }
            });
            deeper.start(20);
            const int edits = Pick(4);
            innerWhat = " [" + modal->windowTitle().toStdString() + ":";
            for (int i = 0; i < edits && modal->isVisible(); ++i)
                innerWhat += " " + EditControl(*modal);
            deeper.stop();
            if (modal->isVisible() && Chance(70)) {
                m_innerOk = true;
                innerWhat += " ok]";
                modal->accept();
            } else if (modal->isVisible()) {
                innerWhat += " cancel]";
                modal->reject();
            }
        });
        inner.start(20);
        const std::string what = EditControl(dialog);
        inner.stop();
        return what + innerWhat;
    }

    template <class W> std::vector<W*> Usable(QDialog& dialog)
    {
        std::vector<W*> found;
        for (W* w : dialog.findChildren<W*>()) {
            bool inGrid = false;
            for (QWidget* p = w->parentWidget(); p; p = p->parentWidget())
                inGrid = inGrid || qobject_cast<CZVListCtrl*>(p);
            if (w->isVisible() && w->isEnabled() && !inGrid)
                found.push_back(w);
        }
        return found;
    }

    std::string EditControl(QDialog& dialog)
    {
        const auto grids = Usable<CZVListCtrl>(dialog);
        const auto combos = Usable<QComboBox>(dialog);
        std::vector<QAbstractButton*> buttons;
        for (QAbstractButton* b : Usable<QAbstractButton>(dialog)) {
            const QDialogButtonBox* box = qobject_cast<QDialogButtonBox*>(b->parentWidget());
            if (!box)
                buttons.push_back(b);
        }
        const auto spins = Usable<QAbstractSpinBox>(dialog);
        std::vector<QLineEdit*> edits;
        for (QLineEdit* e : Usable<QLineEdit>(dialog))
            if (!qobject_cast<QComboBox*>(e->parentWidget())
                && !qobject_cast<QAbstractSpinBox*>(e->parentWidget()) && !e->isReadOnly())
                edits.push_back(e);
        auto* sheet = qobject_cast<CPropertySheet*>(&dialog);
        const auto trees = Usable<CMultiTree>(dialog);
        const int kinds = 7;
        for (int attempt = 0; attempt < 12; ++attempt) {
            switch (Pick(kinds)) {
            case 0:
            case 1:
                if (!grids.empty())
                    return EditGrid(grids[size_t(Pick(int(grids.size())))]);
                break;
            case 2:
                if (!combos.empty()) {
                    QComboBox* combo = combos[size_t(Pick(int(combos.size())))];
                    combo->setFocus();
                    const int count = int(dialogdriver::DroppedEntries(combo).size());
                    const int index = count ? Pick(count) : -1;
                    if (index >= 0 && !combo->itemText(index).isEmpty()) {
                        const QString text = combo->itemText(index);
                        dialogdriver::Choose(combo, text);
                        griddriver::Flush();
                        return "choose " + combo->objectName().toStdString() + "=" + text.toStdString();
                    }
                }
                break;
            case 3:
                if (!buttons.empty()) {
                    QAbstractButton* button = buttons[size_t(Pick(int(buttons.size())))];
                    const std::string name = button->objectName().toStdString();
                    QTest::mouseClick(button, Qt::LeftButton);
                    griddriver::Flush();
                    return "click " + name;
                }
                break;
            case 4:
                if (!spins.empty()) {
                    QAbstractSpinBox* spin = spins[size_t(Pick(int(spins.size())))];
                    spin->setFocus();
                    const bool up = Chance(50);
                    QTest::keyClick(spin, up ? Qt::Key_Up : Qt::Key_Down);
                    griddriver::Flush();
                    return "step " + spin->objectName().toStdString() + (up ? " up" : " down");
                }
                if (!edits.empty()) {
                    QLineEdit* edit = edits[size_t(Pick(int(edits.size())))];
                    const char* text = AnyText();
                    edit->setFocus();
                    edit->selectAll();
                    if (QApplication::focusWidget() == edit)
                        griddriver::TypeText(QString::fromLatin1(text));
                    griddriver::Flush();
                    return "type " + edit->objectName().toStdString() + "='" + text + "'";
                }
                break;
            case 6:
                if (!trees.empty() && !grids.empty())
                    return DragFromTree(dialog, trees[size_t(Pick(int(trees.size())))], grids[0]);
                break;
            case 5:
                if (sheet && sheet->GetPageCount() > 0) {
                    const int page = Pick(sheet->GetPageCount());
                    sheet->SetActivePage(page);
                    griddriver::Flush();
                    return "page " + std::to_string(page);
                }
                break;
            }
        }
        return "nothing";
    }

    // Drags an item of the router database tree (a group or a source, selected first, with
    // what was selected before when Control is held) onto a cell of the grid.
    std::string DragFromTree(QDialog& dialog, CMultiTree* tree, CZVListCtrl* grid)
    {
        std::vector<QTreeWidgetItem*> items;
        for (QTreeWidgetItemIterator it(tree); *it; ++it)
            items.push_back(*it);
        if (items.empty() || grid->GetItemCount() == 0)
            return "nothing";
        const QString item = items[size_t(Pick(int(items.size())))]->text(0);
        const int row = Pick(std::min(grid->GetItemCount(), 20));
        const int column = Pick(grid->GetColumnCount());
        treedriver::ClickItem(tree, item, Chance(30) ? Qt::ControlModifier : Qt::NoModifier);
        treedriver::StartDrag(tree, item);
        treedriver::DropAt(&dialog, treedriver::CellPoint(&dialog, grid, row, column));
        griddriver::Flush();
        std::ostringstream what;
        what << "drag '" << item.toStdString() << "' to " << row << "," << column;
        return what.str();
    }

    std::string EditGrid(CZVListCtrl* grid)
    {
        const std::string name = grid->objectName().toStdString();
        const int rows = grid->GetItemCount();
        if (rows == 0 || grid->GetColumnCount() == 0 || Chance(10)) {
            const bool insert = Chance(60);
            grid->setFocus();
            griddriver::PressKey(grid, insert ? Qt::Key_Insert : Qt::Key_Delete);
            grid->EndEdit();
            griddriver::Flush();
            return std::string(insert ? "insert key " : "delete key ") + name;
        }
        const int row = Pick(std::min(rows, 40));
        const int column = Pick(grid->GetColumnCount());
        std::ostringstream what;
        what << "cell " << name << " " << row << "," << column;
        if (Chance(4)) {
            griddriver::ClickHeader(grid, column);
            what << " header";
        } else if (Chance(10)) {
            const char* text = AnyText();
            QApplication::clipboard()->setText(QString::fromLatin1(text));
            griddriver::ClickCell(grid, row, column);
            griddriver::PressKey(grid, Qt::Key_V, Qt::ControlModifier);
            what << " paste '" << text << "'";
        } else {
            griddriver::ClickCell(grid, row, column);
            if (grid->InPlaceCombo() && grid->InPlaceCombo()->isVisible()) {
                const int downs = Pick(4);
                for (int i = 0; i < downs; ++i)
                    griddriver::PressKey(grid, Qt::Key_Down);
                griddriver::PressKey(grid, Qt::Key_Return);
                what << " down " << downs;
            } else if (grid->InPlaceEdit() && grid->InPlaceEdit()->isVisible()) {
                const char* text = AnyText();
                griddriver::PressKey(grid, Qt::Key_A, Qt::ControlModifier);
                if (QApplication::focusWidget())
                    griddriver::TypeText(QString::fromLatin1(text));
                griddriver::PressKey(grid, Chance(85) ? Qt::Key_Return : Qt::Key_Escape);
                what << " type '" << text << "'";
            }
        }
        grid->EndEdit();
        griddriver::Flush();
        return what.str();
    }

    // Names that records of the tables kept in step with the source list give, where no source
    // bears the name. (Device tally records are left out: the audio mode tallies keep theirs
    // there under names of their own; so are the take relay and the audio-only sources among the
    // machine controls, and the attributes named DEFAULT that every other source takes.)
    std::set<std::string> Dangling()
    {
        std::set<std::string> sources;
        const CSystemConfigTable& list = Config().GetTable(kSectionRouterSrc);
        for (int i = 0; i < list.GetSize(); ++i)
            sources.insert(list.GetAt(i)->GetName());
        std::set<std::string> dangling;
        for (int section :
            { kSectionRouterSrcAttr, kSectionMachCtrl, kSectionPanelButton, kSectionKeyMarrySrc }) {
            const CSystemConfigTable& table = Config().GetTable(section);
            for (int i = 0; i < table.GetSize(); ++i) {
                const std::string name = table.GetAt(i)->GetName();
                const auto* machine = dynamic_cast<const CMachCtrlRec*>(table.GetAt(i));
                if (!name.empty() && !sources.count(name)
                    && !(section == kSectionRouterSrcAttr && name == "DEFAULT")
                    && !(machine && machine->GetMachineTypeText() != CMachCtrlRec().GetMachineTypeText()))
                    dangling.insert(ConfigSectionHeader(section) + " " + name);
            }
        }
        return dangling;
    }

    // What holds after every step: no relay, opto or serial port is taken by two records, and
    // every point a record names is taken in the document's table as what the record uses it for.
    void CheckAlways(bool edited)
    {
        std::map<int, std::string> relayUsers;
        std::map<int, std::string> optoUsers;
        for (int section : { kSectionMachCtrl, kSectionDeviceTally, kSectionMiscRelay, kSectionGPI }) {
            const CSystemConfigTable& table = Config().GetTable(section);
            for (int i = 0; i < table.GetSize(); ++i) {
                const auto* user = dynamic_cast<const IRelayUser*>(table.GetAt(i));
                if (!user)
                    continue;
                const std::string who = ConfigSectionHeader(section) + " #" + std::to_string(i) + " "
                    + table.GetAt(i)->GetName();
                for (int n = 1; n <= 21; ++n) {
                    if (user->GetRelayUsage(n)) {
                        EXPECT_FALSE(relayUsers.count(n) || optoUsers.count(n))
                            << "point " << n << " taken by " << who << " and " << relayUsers[n]
                            << optoUsers[n];
                        relayUsers[n] = who;
                        EXPECT_TRUE(Doc().m_relays.IsRelayUsed(n - 1)) << "relay " << n << " of " << who;
                    }
                    if (user->GetOptoUsage(n)) {
                        EXPECT_FALSE(relayUsers.count(n) || optoUsers.count(n))
                            << "point " << n << " taken by " << who << " and " << relayUsers[n]
                            << optoUsers[n];
                        optoUsers[n] = who;
                        EXPECT_TRUE(Doc().m_relays.IsOptoUsed(n - 1)) << "opto " << n << " of " << who;
                    }
                }
            }
        }
        for (int n = 1; n <= 21; ++n) {
            EXPECT_TRUE(!Doc().m_relays.IsRelayUsed(n - 1) || relayUsers.count(n))
                << "relay " << n << " taken in the relay table by no record";
            EXPECT_TRUE(!Doc().m_relays.IsOptoUsed(n - 1) || optoUsers.count(n))
                << "opto " << n << " taken in the relay table by no record";
        }
        std::map<int, std::string> portUsers;
        std::set<std::string> shared;
        auto port = [&](int section, int i, int index) {
            if (index < 0)
                return;
            const std::string who = ConfigSectionHeader(section);
            if (portUsers.count(index))
                shared.insert(
                    "port " + std::to_string(index) + " held by " + portUsers[index] + " and " + who);
            portUsers[index] = who;
        };
        for (int i = 0; i < Config().GetTable(kSectionControlPanelType).GetSize(); ++i)
            port(kSectionControlPanelType, i,
                Config().GetRecordAs<CControlPanelTypeRec>(kSectionControlPanelType, i)->GetPortIndex());
        for (int i = 0; i < Config().GetTable(kSectionRouterSerialConfig).GetSize(); ++i)
            port(kSectionRouterSerialConfig, i,
                Config().GetRecordAs<CRouterSerialConfigRec>(kSectionRouterSerialConfig, i)->GetPortIndex());
        for (int i = 0; i < Config().GetTable(kSectionMachCtrlSerialPort).GetSize(); ++i)
            port(kSectionMachCtrlSerialPort, i,
                Config().GetRecordAs<CMachCtrlSerialPortRec>(kSectionMachCtrlSerialPort, i)->GetPortIndex());
        // A file may give one port to two lines (the last one read takes it), and a section that a
        // file lacks keeps its records from the file before; an edit must not share a port.
        for (const std::string& both : shared) {
            EXPECT_TRUE(!edited || m_sharedPorts.count(both)) << both;
        }
        m_sharedPorts = shared;
        if (std::getenv("DORVANTE_SEQUENCE_TRACE")) {
            std::ostringstream trace;
            static auto last = std::chrono::steady_clock::now();
            const auto now = std::chrono::steady_clock::now();
            trace << std::chrono::duration_cast<std::chrono::milliseconds>(now - last).count() << " ms "
                  << (m_log.empty() ? std::string() : m_log.back()) << "\n   ports in use:";
            last = now;
            for (int i = 0; i < 4; ++i)
                trace << " " << Doc().m_serialPorts.IsInUse(i) << "/" << Doc().m_serialPorts.GetOwner(i);
            trace << "  held:";
            for (const auto& [index, who] : portUsers)
                trace << " " << index << "=" << who;
            std::cerr << trace.str() << "\n";
        }
        View();
    }

    std::mt19937 m_rng;
    std::vector<CEditorCommand> m_editors;
    std::vector<std::string> m_openable;
    std::vector<std::string> m_databases;
    std::vector<std::string> m_log;
    std::set<std::string> m_sharedPorts;
    bool m_edited = false;
    bool m_innerOk = false;
    int m_saved = 0;
    int m_held = 0;
};

class OperationSequenceScenarioTest : public ::testing::TestWithParam<unsigned> { };

TEST_P(OperationSequenceScenarioTest, EveryStepKeepsWhatMustHold)
{
    const int steps = EnvNumber("DORVANTE_SEQUENCE_STEPS", 60);
    CSequence sequence(GetParam());
    sequence.Run(steps);
}

std::vector<unsigned> Seeds()
{
    const int count = EnvNumber("DORVANTE_SEQUENCE_SEEDS", 0);
    if (count <= 0)
        return { 1u, 2u, 3u, 4u };
    std::vector<unsigned> seeds;
    for (int i = 1; i <= count; ++i)
        seeds.push_back(unsigned(i));
    return seeds;
}

INSTANTIATE_TEST_SUITE_P(Seeds, OperationSequenceScenarioTest, ::testing::ValuesIn(Seeds()));

} // namespace
