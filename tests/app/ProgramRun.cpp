/*
 * Drives one run of the program for the scenario tests and turns its state into text that can be
 * compared. The constructor fills the program folder and starts the program; commands then go
 * through Trigger, and editors through InEditor, which hands each opened dialog to a step
 * function. Snapshot is built from both and collects named parts as strings, with binary data
 * turned into hex lines. The comparing functions at the end work on those part maps alone, so they
 * serve two runs as well as two moments of one run. The editor table sets the order for both
 * editing and snapshots.
 */
#include "app/ProgramRun.h"

#include <QAction>
#include <QDialog>
#include <QLineEdit>
#include <QMenu>

#include <gtest/gtest.h>

#include <functional>
#include <iomanip>
#include <map>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "app/DorvanteApp.h"
#include "app/DorvanteDoc.h"
#include "editors/RouterSourcesDlg.h"
#include "editors/controls/ZVListCtrl.h"
#include "panelview/DorvanteView.h"
#include "panelview/PanelFixture.h"
#include "support/core/Fixture.h"
#include "support/core/SmallMacroFormat.h"
#include "support/ui/DialogDriver.h"
#include "support/ui/DialogEditing.h"
#include "support/ui/GridDriver.h"

namespace {

using F = CMainFrame;

constexpr int kSourcesTree = CProgramRun::kSourcesTree;

using Editor = CProgramEditor;

// Every editor of the main window. Relay Properties sets the relay hardware type as it opens, so
// it comes last; Target IP Address is only looked at (Open and Retrieve keep the addresses).
const Editor kEditors[] = {
    { "SourcesTree", kSourcesTree },
    { "SystemInfo", F::ID_SYSTEM_INFO },
    { "SourceTable", F::ID_SOURCE_TABLE },
    { "AudioSourceMode", F::ID_AUDIO_SOURCE_MODE },
    { "KeyMarry", F::ID_KEY_MARRY },
    { "RouterOutputs", F::ID_ROUTER_OUTPUT_CONFIG },
    { "DefaultSrcAttr", F::ID_DEFAULT_SRC_ATTR },
    { "SetLevels", F::ID_SET_LEVELS },
    { "ConfigurePanels", F::ID_CONFIGURE_PANELS },
    { "LogicalToPhysical", F::ID_LOGICAL_TO_PHYSICAL },
    { "ConfigureRouters", F::ID_CONFIGURE_ROUTERS },
    { "SerialPortSetup", F::ID_SERIAL_PORT_SETUP },
    { "LocalMachine", F::ID_LOCAL_MACHINE },
    { "KeypadSettings", F::ID_KEYPAD_SETTINGS },
    { "AudioOnly", F::ID_AUDIO_ONLY_SOURCES },
    { "AudioMonitor", F::ID_AUDIO_MONITOR_SOURCES },
    { "AudioModeTallies", F::ID_AUDIO_MODE_TALLIES },
    { "ButtonAssignments", F::ID_BUTTON_ASSIGNMENTS },
    { "Macros", F::ID_EDIT_MACROS },
    { "SourceMacros", F::ID_EDIT_SOURCE_MACROS },
    { "RelayTable", F::ID_VIEW_RELAY_TABLE },
    { "MiscRelays", F::ID_MISC_RELAYS },
    { "GPIOptos", F::ID_GPI_OPTOS },
    { "MiscParameters", F::ID_MISC_PARAMETERS },
    { "MonitorText", F::ID_MONITOR_TEXT },
    { "DebugControls", F::ID_DEBUG_CONTROLS },
    { "EAS", F::ID_EAS },
    { "VideoFormat", F::ID_VIDEO_FORMAT },
    { "TargetIP", F::ID_TARGET_IP_ADDRESS },
    { "HardwareType", F::ID_HARDWARE_TYPE },
};

} // namespace

const std::vector<CProgramEditor>& ProgramEditors()
{
    // Copied from the table once, on the first call, so the returned reference stays valid for
    // later callers.
    static const std::vector<CProgramEditor> editors(std::begin(kEditors), std::end(kEditors));
    return editors;
}

std::string Hex(const std::string& bytes)
{
    std::ostringstream out;
    for (size_t i = 0; i < bytes.size(); ++i) {
        // A new line starts at each multiple of 32, with no line break before the first: 33 bytes
        // give a line led by "0:" and a second led by "32:". Empty input gives an empty string.
        if (i % 32 == 0)
            out << (i ? "\n" : "") << i << ":";
        // Going through uint8_t keeps bytes above 7f at two digits; a negative char would print as
        // ffffffe9 instead of e9. Switching back to decimal after each byte keeps the line offsets
        // decimal.
        out << " " << std::hex << std::setw(2) << std::setfill('0') << int(uint8_t(bytes[i])) << std::dec;
    }
    return out.str();
}

CProgramRun::CProgramRun(bool routerDatabase, const char* panelType)
{
    t.WriteProgramFile("MacroFmt.txt", kSmallMacroFormat);
    t.WriteProgramFile("first.confqtp", FixtureBytes("config/working/every-section.confqtp"));
    t.WriteProgramFile("second.confqtp", FixtureBytes("config/full/full.confqtp"));
    t.WriteProgramFile("refused.confqtp", "no configuration\r\n");
    if (routerDatabase)
        t.WriteProgramFile("YORBEXPORT.TXT", FixtureBytes("routerdata/sources_tree.txt"));
    // The program files are in place before the program starts. A constructor cannot use the
    // ASSERT macros, which return from the function, so a failed start is recorded here and the
    // constructor runs on.
    EXPECT_TRUE(t.Start());
    // The panel type is no section of the file: it stays from one document to the next.
    if (panelType)
        t.Doc().m_strPanelType = panelType;
}

void CProgramRun::Trigger(int command)
{
    QAction* action = Frame().GetAction(command);
    const bool enabled = action->isEnabled();
    // A disabled QAction ignores trigger(), so the action is enabled for the call. Afterwards it
    // gets back the state it had before the command, even if the command itself changed that
    // state.
    action->setEnabled(true);
    action->trigger();
    action->setEnabled(enabled);
    griddriver::Flush();
}

void CProgramRun::Open(const char* name)
{
    t.files.Answer(t.ProgramPath(name));
    Trigger(F::ID_FILE_OPEN_CONFIG);
}

void CProgramRun::InEditor(int command, const std::function<void(QDialog&)>& step)
{
    bool ran = false;
    // The step has to be registered before the command runs, because a modal dialog keeps control
    // until it is closed. The lambda refers to locals of this call, among them the flag that
    // proves the dialog really opened.
    dialogdriver::OnNextModal([&](QWidget* w) {
        auto& dialog = *static_cast<QDialog*>(w);
        step(dialog);
        ran = true;
        // A step that pressed OK has normally hidden the dialog already. If it is still open,
        // because the step only looked or OK was refused, it is cancelled here so that the modal
        // loop ends.
        if (dialog.isVisible())
            dialog.reject();
    });
    // The sources tree has the value -1 and no menu action, so it cannot go through Trigger.
    if (command == kSourcesTree)
        Frame().OpenRouterSourcesTree();
    else
        Trigger(command);
    griddriver::Flush();
    EXPECT_TRUE(ran) << command;
}

void CProgramRun::EditEveryEditor()
{
    for (const Editor& editor : kEditors) {
        if (editor.command == F::ID_VIEW_RELAY_TABLE || editor.command == F::ID_TARGET_IP_ADDRESS
            || (editor.command == kSourcesTree && !t.app->GetRouterData()))
            continue;
        // The editors run one after the other in table order, each taken with OK, so a later
        // editor opens on what the earlier ones stored.
        InEditor(editor.command, [](QDialog& dialog) {
            dialogediting::EditEverything(dialog);
            dialogdriver::Ok(dialog);
        });
    }
}

std::map<std::string, std::string> CProgramRun::Snapshot()
{
    // The order matters: the document and its archive are read before any editor opens, and the
    // save comes last. Taking a snapshot is not a pure read, since it opens dialogs and writes a
    // file, so a later snapshot can show effects of an earlier one.
    std::map<std::string, std::string> parts;
    CDorvanteDoc& doc = t.Doc();
    std::ostringstream held;
    int port1 = 0;
    int port2 = 0;
    // The port is filled in by the call to its left in the same expression; this relies on C++17
    // evaluating << operands from left to right.
    held << "targets " << doc.GetTarget1(&port1) << ":" << port1 << " " << doc.GetTarget2(&port2) << ":"
         << port2 << "\nrelay type " << doc.m_relays.GetHardwareType() << "\npanel type "
         << doc.m_strPanelType << "\nlevels " << doc.m_nActiveLevels << " inputs " << doc.m_nSourceInputs
         << "\ntitle " << Frame().windowTitle().toStdString() << "\nrouter database "
         << (t.app->GetRouterData() != nullptr) << "\nkeypad groups";
    for (int i = 0; i < doc.m_keypad.m_pairs.GetCount(); ++i)
        held << " " << doc.m_keypad.m_pairs.GetLongAt(i) << "/" << doc.m_keypad.m_pairs.GetShortAt(i);
    held << "\nkeypad names";
    // The list ends at the first empty short name; the index is tested first, so no slot past the
    // last is read.
    for (int i = 0; i < CKeypadData::kNameSlots && !doc.m_keypad.m_strShortNames[i].empty(); ++i)
        held << " " << doc.m_keypad.m_strLongNames[i] << "/" << doc.m_keypad.m_strShortNames[i];
    parts["document"] = held.str();
    const std::vector<uint8_t> archive = doc.StoreArchive(t.app->Config());
    // As hex lines, a changed byte shows up in a line-by-line comparison with its offset in front.
    parts["archive"] = Hex(std::string(archive.begin(), archive.end()));

    std::ostringstream menus;
    Frame().OnInitMenu();
    for (QMenu* menu : Frame().GetMenus())
        for (QAction* action : menu->actions())
            if (action != Frame().GetAction(F::ID_FILE_SAVE_CONFIG))
                menus << action->text().toStdString() << (action->isEnabled() ? "" : " (greyed)")
                      << (action->isVisible() ? "" : " (hidden)") << "\n";
    parts["menus"] = menus.str();

    std::ostringstream view;
    // The drawing area has a fixed size, so positions can be compared between snapshots.
    for (const CDrawOp& op : Record(*Frame().GetView(), 1000, 700))
        view << op.kind << " " << op.rect.left << "," << op.rect.top << "," << op.rect.right << ","
             << op.rect.bottom << " '" << op.text << "' " << op.textColor << "/" << op.bkColor << " "
             << op.bitmapId << "\n";
    parts["view"] = view.str();

    for (const Editor& editor : kEditors) {
        // Without a router database the part is missing altogether rather than empty.
        if (editor.command == kSourcesTree && !t.app->GetRouterData())
            continue;
        InEditor(editor.command, [&](QDialog& dialog) {
            parts[std::string("editor ") + editor.name] = dialogediting::Describe(dialog);
        });
    }
    // Saved last: a save stamps the (fixed) date and fits the monitor texts to their columns.
    t.files.Answer(t.ProgramPath("saved.confqtp"));
    Trigger(F::ID_FILE_SAVE_AS_CONFIG);
    parts["saved"] = t.ReadProgramFile("saved.confqtp");
    // Received bytes and messages are not cleared here, so they add up over snapshots unless the
    // caller clears them. With none, the part does not exist.
    for (const std::string& received : switcher.Received())
        parts["wire"] += Hex(received) + "\n";
    for (const std::string& text : t.messages.Texts())
        parts["messages"] += text + "\n";
    return parts;
}

void ExpectSameParts(const std::map<std::string, std::string>& after,
    const std::map<std::string, std::string>& fresh, const char* afterName, const char* freshName)
{
    // Only the keys of this merged map are used, so that a part held by just one snapshot is
    // visited too.
    auto keys = after;
    keys.insert(fresh.begin(), fresh.end());
    for (const auto& [part, unused] : keys) {
        const auto a = after.find(part);
        const auto f = fresh.find(part);
        // A missing part counts as empty text, so missing and empty are equal here, whereas
        // DifferingParts reports a missing part even when the other one is empty.
        const std::string inFirst = a == after.end() ? std::string() : a->second;
        const std::string inSecond = f == fresh.end() ? std::string() : f->second;
        if (inFirst == inSecond)
            continue;
        std::istringstream x(inFirst);
        std::istringstream y(inSecond);
        std::ostringstream lines;
        std::string lx;
        std::string ly;
        // n numbers every line and shown counts only the differing ones, so the loop ends after
        // eight differences or when both texts run out. Lines are paired by position: one inserted
        // line can make all lines behind it differ.
        for (int n = 1, shown = 0; shown < 8; ++n) {
            const bool gx = bool(std::getline(x, lx));
            const bool gy = bool(std::getline(y, ly));
            if (!gx && !gy)
                break;
            // A getline at the end of its stream can leave the previous line in the string, so the
            // placeholder must replace it before the comparison.
            if (!gx)
                lx = "<none>";
            if (!gy)
                ly = "<none>";
            if (lx != ly) {
                lines << "  line " << n << "\n    " << afterName << ": " << lx << "\n    " << freshName
                      << ": " << ly << "\n";
                ++shown;
            }
        }
        // The failure is not fatal, so the remaining parts are still compared and reported.
        ADD_FAILURE() << part << " differs between " << afterName << " and " << freshName << ":\n"
                      << lines.str();
    }
}

std::set<std::string> DifferingParts(
    const std::map<std::string, std::string>& before, const std::map<std::string, std::string>& after)
{
    std::set<std::string> names;
    for (const auto& [name, value] : before) {
        const auto other = after.find(name);
        if (other == after.end() || other->second != value)
            names.insert(name);
    }
    // The first loop finds changed parts and those only in before; this one adds those only in
    // after. With before {a=1, b=2} and after {b=3, c=4} the result is a, b and c.
    for (const auto& [name, value] : after)
        if (!before.count(name))
            names.insert(name);
    return names;
}
