// A name or number changed or deleted in one editor, followed through everything else that
// refers to it: the other editors when opened next, the panel view, the saved lines, the
// document's archive and the bytes sent to the switcher; and the same edit cancelled.
#include <QDialog>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "app/DorvanteApp.h"
#include "app/DorvanteDoc.h"
#include "app/MainFrame.h"
#include "app/ProgramRun.h"
#include "config/RelayTable.h"
#include "editors/RouterSourcesDlg.h"
#include "editors/SrcMacroDlg.h"
#include "editors/controls/ZVListCtrl.h"
#include "platform/PropertySheet.h"
#include "support/core/Fixture.h"
#include "support/ui/DialogDriver.h"
#include "support/ui/GridChoice.h"
#include "support/ui/GridDriver.h"
#include "support/ui/MainWindowDriver.h"
#include "support/ui/TestApp.h"

namespace {

using F = CMainFrame;
using Parts = std::map<std::string, std::string>;

std::vector<std::string> Lines(const std::string& bytes)
{
    std::vector<std::string> lines;
    size_t at = 0;
    const char* eol = bytes.find("\r\n") == std::string::npos ? "\n" : "\r\n";
    const size_t eolSize = std::string(eol).size();
    while (at < bytes.size()) {
        const size_t end = bytes.find(eol, at);
        lines.push_back(bytes.substr(at, end == std::string::npos ? std::string::npos : end - at));
        if (end == std::string::npos)
            break;
        at = end + eolSize;
    }
    return lines;
}

// The lines only the first holds, as a sorted list (a multiset difference).
std::vector<std::string> LinesOnlyIn(const std::string& first, const std::string& second)
{
    std::vector<std::string> a = Lines(first);
    std::vector<std::string> b = Lines(second);
    std::sort(a.begin(), a.end());
    std::sort(b.begin(), b.end());
    std::vector<std::string> only;
    std::set_difference(a.begin(), a.end(), b.begin(), b.end(), std::back_inserter(only));
    return only;
}

Parts SnapshotWithSend(CProgramRun& r)
{
    r.t.messages.Clear();
    r.switcher.ClearReceived();
    r.t.Doc().SetTarget1("127.0.0.1", r.switcher.Port());
    r.Trigger(F::ID_SEND_CONFIG);
    return r.Snapshot();
}

int RowOf(CZVListCtrl* grid, const std::string& name)
{
    for (int row = 0; row < grid->rowCount(); ++row)
        if (grid->GetItemBytes(row, CRouterSourcesDlg::kColName) == name)
            return row;
    return -1;
}

// A source row's edit in one of the two router sources editors, as a user makes it.
using SourceEdit = std::function<void(QDialog&)>;

// Types into the name cell of the row that bears the name; both router sources editors and the
// audio-only sources editor hold their names in column 1.
SourceEdit Rename(const char* name, const char* typed)
{
    return [=](QDialog& dialog) {
        auto* grid = dialog.findChild<CZVListCtrl*>(QStringLiteral("sourceGrid"));
        const int row = RowOf(grid, name);
        ASSERT_GE(row, 0) << name;
        dialogdriver::Type(grid, row, CRouterSourcesDlg::kColName, QString::fromLatin1(typed));
    };
}

// Types into the name cell of a row given by its number (0 for the first).
SourceEdit RenameRow(int row, const char* typed)
{
    return [=](QDialog& dialog) {
        dialogdriver::Type(dialog.findChild<CZVListCtrl*>(QStringLiteral("sourceGrid")), row,
            CRouterSourcesDlg::kColName, QString::fromLatin1(typed));
    };
}

SourceEdit DeleteRow(int row)
{
    return [=](QDialog& dialog) {
        griddriver::ClickCell(dialog.findChild<CZVListCtrl*>(QStringLiteral("sourceGrid")), row, 0);
        dialogdriver::Button(dialog, "deleteButton")->click();
        griddriver::Flush();
    };
}

// Opens the property sheet of the row that bears the name, shows each of its pages and takes it
// with OK.
SourceEdit LookAtProperties(const char* name)
{
    return [=](QDialog& dialog) {
        auto* grid = dialog.findChild<CZVListCtrl*>(QStringLiteral("sourceGrid"));
        const int row = RowOf(grid, name);
        ASSERT_GE(row, 0) << name;
        griddriver::ClickCell(grid, row, 0);
        bool opened = false;
        dialogdriver::OnNextModal([&opened](QWidget* w) {
            auto& sheet = *static_cast<CPropertySheet*>(w);
            for (int page = 0; page < sheet.GetPageCount(); ++page) {
                sheet.SetActivePage(page);
                griddriver::Flush();
            }
            opened = true;
            dialogdriver::Ok(sheet);
        });
        dialogdriver::Button(dialog, "propertiesButton")->click();
        griddriver::Flush();
        EXPECT_TRUE(opened);
    };
}

// Adds a source with New and names it.
SourceEdit AddNamed(const char* typed)
{
    return [=](QDialog& dialog) {
        dialogdriver::Button(dialog, "newButton")->click();
        griddriver::Flush();
        auto* grid = dialog.findChild<CZVListCtrl*>(QStringLiteral("sourceGrid"));
        dialogdriver::Type(
            grid, grid->GetItemCount() - 1, CRouterSourcesDlg::kColName, QString::fromLatin1(typed));
    };
}

// Edits made one after the other.
SourceEdit InTurn(const std::vector<SourceEdit>& edits)
{
    return [=](QDialog& dialog) {
        for (const SourceEdit& edit : edits)
            edit(dialog);
    };
}

SourceEdit RenameShort(const char* name, const char* typed)
{
    return [=](QDialog& dialog) {
        auto* grid = dialog.findChild<CZVListCtrl*>(QStringLiteral("sourceGrid"));
        const int row = RowOf(grid, name);
        ASSERT_GE(row, 0) << name;
        dialogdriver::Type(grid, row, CRouterSourcesDlg::kColShortName, QString::fromLatin1(typed));
    };
}

SourceEdit Delete(const char* name)
{
    return [=](QDialog& dialog) {
        auto* grid = dialog.findChild<CZVListCtrl*>(QStringLiteral("sourceGrid"));
        const int row = RowOf(grid, name);
        ASSERT_GE(row, 0) << name;
        griddriver::ClickCell(grid, row, 0);
        dialogdriver::Button(dialog, "deleteButton")->click();
        griddriver::Flush();
    };
}

struct SourceCase {
    const char* name;
    // The editor: the source table, the tree form (opened from the panel, with a router
    // database held) or the audio-only sources.
    int command;
    SourceEdit edit;
    // The saved lines that go, and those that come, each list sorted.
    std::vector<std::string> removed;
    std::vector<std::string> added;
    // The parts of the program's snapshot that differ afterwards.
    std::set<std::string> parts;
    // Relay and opto points (1 to 21) that the edit gives back.
    std::vector<int> freed;
    // A source line the file holds behind the line of the first source, when given.
    std::string extraSource;
};

void PrintTo(const SourceCase& c, std::ostream* os)
{
    *os << c.name;
}

// The lines of the file that name the sources, by section: definitions, attributes, tallies,
// machine control, panel and key-input buttons, key marries.
const std::string kVtrSource = "VTR1    ,V1  ,12  ,12  ,    ,    ,    ,    ,    ,    ,    ,    ,    ,    ,   "
                               " ,    ,    ,    ,5000,12  ";
const std::string kVtrTally = "VTR1    ,        ,        ,8       ,LATCH   ,        ";
const std::string kVtrMachine
    = "VTR1    ,V1  ,VTR     ,RELAY   ,        ,        ,05:10   ,3:5     ,4       ,  :6    "
      ",        ,        ,        ,        ,        ,        ,        ";
const std::string kVtrButton = "VTR1    ,V1  ,2 ,N";
const std::string kVtrKeyInput = "VTR1    ,V1  ,1 ,Y";
const std::string kCamSource = "CAM1    ,C1  ,1   ,1   ,1   ,1   ,    ,    ,    ,    ,    ,    ,    ,    ,   "
                               " ,    ,    ,    ,1   ,1   ";
const std::string kCamAttrs = "CAM1    ,AES ,DOLBY E ,-15,3  ,N  ,000F";
const std::string kCamTally = "CAM1    ,1       ,LATCH   ,2       ,PULSE   ,        ";
const std::string kCamButton = "CAM1    ,C1  ,1 ,Y";
const std::string kCamMarry = "CAM1    ,CAM2    ";
const std::string kSatSource = "SAT 9   ,S9  ,7   ,    ,    ,    ,    ,    ,    ,3   ,    ,    ,    ,    ,   "
                               " ,    ,    ,1   ,-1  ,77  ";
const std::string kSatTally = "SAT 9   ,21      ,PULSE   ,        ,        ,        ";
const std::string kSatButton = "SAT 9   ,S9  ,29,N";
const std::string kSatMarried = "GHOST   ,SAT 9   ";

// A line whose first column (at the start, or behind the given column) takes another text.
std::string With(const std::string& line, const std::string& text, size_t at = 0)
{
    return line.substr(0, at) + text + line.substr(at + text.size());
}

std::vector<std::string> Sorted(std::vector<std::string> lines)
{
    std::sort(lines.begin(), lines.end());
    return lines;
}

const std::set<std::string> kRenamedParts = { "archive", "editor ButtonAssignments", "editor RelayTable",
    "editor SourceTable", "editor VideoFormat", "saved", "view", "wire" };

std::set<std::string> With(std::set<std::string> parts, const std::set<std::string>& more)
{
    parts.insert(more.begin(), more.end());
    return parts;
}

std::set<std::string> Without(std::set<std::string> parts, const std::set<std::string>& less)
{
    for (const std::string& part : less)
        parts.erase(part);
    return parts;
}

constexpr int kTree = CProgramRun::kSourcesTree;

const std::string kAudioSource
    = "AUD1    ,A1  ,1   ,2   ,    ,    ,    ,    ,    ,    ,    ,    ,    ,    ,    ,    ,    ,    ";
const std::string kAudioAttrs = "AUD1    ,AES ,STEREO  ,-06,F  ,N  ,000F";
const std::string kAudioButton = "AUD1    ,A1  ,1 ,Y";
const std::string kAudioTally = "AUD1    ,14      ,LATCH   ,        ,        ,        ";
const std::string kAudioMachine
    = "AUD1    ,    ,AUD_ONLY,RELAY   ,        ,        ,00:00   ,15      ,        ,        "
      ",        ,        ,        ,        ,        ,        ,        ";

// The button editor and the panel leave out the first audio-only button, which the source has.
const std::set<std::string> kAudioRenamedParts
    = { "archive", "editor AudioOnly", "editor RelayTable", "saved", "wire" };

const SourceCase kSourceCases[] = {
    // Dialog 255 renames the attributes, tallies, machine control, panel buttons and key marries;
    // the key-input button, the source macros, the macros and the video formats keep the old name.
    { "RenameVtr", F::ID_SOURCE_TABLE, Rename("VTR1", "vtr7"),
        Sorted({ kVtrSource, kVtrTally, kVtrMachine, kVtrButton }),
        Sorted({ With(kVtrSource, "VTR    7"), With(kVtrTally, "VTR    7"), With(kVtrMachine, "VTR    7"),
            With(kVtrButton, "VTR    7") }),
        kRenamedParts },
    { "RenameCam", F::ID_SOURCE_TABLE, Rename("CAM1", "cam5"),
        Sorted({ kCamSource, kCamAttrs, kCamTally, kCamButton, kCamMarry }),
        Sorted({ With(kCamSource, "CAM    5"), With(kCamAttrs, "CAM    5"), With(kCamTally, "CAM    5"),
            With(kCamButton, "CAM    5"), With(kCamMarry, "CAM    5") }),
        With(kRenamedParts, { "editor KeyMarry" }) },
    // The source that a key marries to follows as the marry's second name.
    { "RenameMarriedSource", F::ID_SOURCE_TABLE, Rename("SAT 9", "sat3"),
        Sorted({ kSatSource, kSatTally, kSatButton, kSatMarried }),
        Sorted({ With(kSatSource, "SAT    3"), With(kSatTally, "SAT    3"), With(kSatButton, "SAT    3"),
            With(kSatMarried, "SAT    3", 9) }),
        Without(With(kRenamedParts, { "editor KeyMarry" }), { "view" }) },
    // The property sheet of a renamed source shows what the rename took along, and gives it back
    // as it was.
    { "RenameThenProperties", F::ID_SOURCE_TABLE,
        InTurn({ Rename("VTR1", "vtr7"), LookAtProperties("VTR    7") }),
        Sorted({ kVtrSource, kVtrTally, kVtrMachine, kVtrButton }),
        Sorted({ With(kVtrSource, "VTR    7"), With(kVtrTally, "VTR    7"), With(kVtrMachine, "VTR    7"),
            With(kVtrButton, "VTR    7") }),
        kRenamedParts },
    // A new short name reaches the machine control only; the keypad offers its group.
    { "RenameShort", F::ID_SOURCE_TABLE, RenameShort("VTR1", "vt"), Sorted({ kVtrSource, kVtrMachine }),
        Sorted({ With(kVtrSource, "VT  ", 9), With(kVtrMachine, "VT  ", 9) }),
        { "archive", "document", "editor SourceTable", "saved", "wire" } },
    // Deleting takes the source's records with it and gives their points back; its buttons stay,
    // without a name.
    { "DeleteVtr", F::ID_SOURCE_TABLE, Delete("VTR1"),
        Sorted({ kVtrSource, kVtrTally, kVtrMachine, kVtrButton }), { With(kVtrButton, "        ") },
        With(kRenamedParts, { "document", "editor MiscRelays" }), { 3, 4, 5, 6, 8 } },
    { "DeleteCam", F::ID_SOURCE_TABLE, Delete("CAM1"),
        Sorted({ kCamSource, kCamAttrs, kCamTally, kCamButton, kCamMarry }), { With(kCamButton, "        ") },
        With(kRenamedParts, { "editor KeyMarry", "editor MiscRelays" }), { 1, 2 } },
    // A key marry to the deleted source goes too.
    { "DeleteMarriedSource", F::ID_SOURCE_TABLE, Delete("SAT 9"),
        Sorted({ kSatSource, kSatTally, kSatButton, kSatMarried }), { With(kSatButton, "        ") },
        Without(With(kRenamedParts, { "document", "editor KeyMarry" }), { "view" }), { 21 } },
    // The tree form takes the key-input buttons along as well.
    { "TreeRenameVtr", kTree, Rename("VTR1", "vtr7"),
        Sorted({ kVtrSource, kVtrTally, kVtrMachine, kVtrButton, kVtrKeyInput }),
        Sorted({ With(kVtrSource, "VTR    7"), With(kVtrTally, "VTR    7"), With(kVtrMachine, "VTR    7"),
            With(kVtrButton, "VTR    7"), With(kVtrKeyInput, "VTR    7") }),
        With(kRenamedParts, { "editor SourcesTree" }) },
    { "TreeDeleteVtr", kTree, Delete("VTR1"),
        Sorted({ kVtrSource, kVtrTally, kVtrMachine, kVtrButton, kVtrKeyInput }),
        Sorted({ With(kVtrButton, "        "), With(kVtrKeyInput, "        ") }),
        With(kRenamedParts, { "document", "editor MiscRelays", "editor SourcesTree" }), { 3, 4, 5, 6, 8 } },
    // Records hang on names that sources may share: a name typed onto another source's and put
    // back leaves every record where it was, as do a rename and a deletion of one of two sources
    // of a name.
    { "TypedOntoAnotherAndBack", F::ID_SOURCE_TABLE,
        InTurn(
            { Rename("VTR1", "srv1"), Rename("CAM1", "cam5"), RenameRow(0, "srv1"), RenameRow(0, "cam5") }),
        Sorted({ kVtrSource, kVtrTally, kVtrMachine, kVtrButton, kCamSource, kCamAttrs, kCamTally, kCamButton,
            kCamMarry }),
        Sorted({ With(kVtrSource, "SRV    1"), With(kVtrTally, "SRV    1"), With(kVtrMachine, "SRV    1"),
            With(kVtrButton, "SRV    1"), With(kCamSource, "CAM    5"), With(kCamAttrs, "CAM    5"),
            With(kCamTally, "CAM    5"), With(kCamButton, "CAM    5"), With(kCamMarry, "CAM    5") }),
        With(kRenamedParts, { "document", "editor KeyMarry" }) },
    { "RenameOneOfTwoSameNamed", F::ID_SOURCE_TABLE, RenameRow(4, "srv1"), { With(kVtrSource, "V2  ", 9) },
        { With(With(kVtrSource, "SRV    1"), "V2  ", 9) },
        { "archive", "editor SourceTable", "editor VideoFormat", "saved", "wire" }, {},
        With(kVtrSource, "V2  ", 9) },
    { "DeleteOneOfTwoSameNamed", F::ID_SOURCE_TABLE, DeleteRow(4), { With(kVtrSource, "V2  ", 9) }, {},
        { "archive", "editor SourceTable", "editor VideoFormat", "saved", "wire" }, {},
        With(kVtrSource, "V2  ", 9) },
    // A router source's name typed there puts that router source in the row's place: the row's
    // source goes everywhere, with its points, and the new one takes the router source's index.
    { "TreeTypedRouterName", kTree, Rename("VTR1", "vtr2"),
        Sorted({ kVtrSource, kVtrTally, kVtrMachine, kVtrButton, kVtrKeyInput }),
        Sorted({ With(kVtrButton, "        "), With(kVtrKeyInput, "        "),
            "VTR    2,V  2,4   ,4   ,4   ,4   ,4   ,4   ,4   ,4   ,4   ,4   ,4   ,4   ,4   ,4   ,4   ,4   ,4 "
            "  ,4   " }),
        With(kRenamedParts, { "editor MiscRelays", "editor SourcesTree" }), { 3, 4, 5, 6, 8 } },
    // A new source named as a machine control that named no source shows that record on its
    // property sheet, which gives it back as it was: its type and commands stay.
    { "NewSourceOfAMachineNamingNone", F::ID_SOURCE_TABLE,
        InTurn({ AddNamed("deck"), LookAtProperties("DECK") }), {},
        { "DECK    ,    ,    ,    ,    ,    ,    ,    ,    ,    ,    ,    ,    ,    ,    ,    ,    ,    ,-1  "
          ",-1  " },
        { "archive", "document", "editor SourceTable", "editor VideoFormat", "saved", "wire" } },
    // An audio-only source takes its attributes, tallies, machine control and buttons along.
    { "AudioOnlyRename", F::ID_AUDIO_ONLY_SOURCES, Rename("AUD1", "aud6"),
        Sorted({ kAudioSource, kAudioAttrs, kAudioButton, kAudioTally, kAudioMachine }),
        Sorted({ With(kAudioSource, "AUD    6"), With(kAudioAttrs, "AUD    6"),
            With(kAudioButton, "AUD    6"), With(kAudioTally, "AUD    6"), With(kAudioMachine, "AUD    6") }),
        kAudioRenamedParts },
    // Without a name it owns nothing: its records go and give their points back, its buttons
    // stay without a name, as the router sources editors delete a source.
    { "AudioOnlyNameEmptied", F::ID_AUDIO_ONLY_SOURCES, Rename("AUD1", ""),
        Sorted({ kAudioSource, kAudioAttrs, kAudioButton, kAudioTally, kAudioMachine }),
        Sorted({ With(kAudioSource, "        "), With(kAudioButton, "        ") }), kAudioRenamedParts,
        { 14, 15 } },
    { "AudioOnlyRenameOneOfTwoSameNamed", F::ID_AUDIO_ONLY_SOURCES, RenameRow(1, "aud6"),
        { With(kAudioSource, "A9  ", 9) }, { With(With(kAudioSource, "AUD    6"), "A9  ", 9) },
        { "archive", "editor AudioOnly", "saved", "wire" }, {}, With(kAudioSource, "A9  ", 9) },
    { "AudioOnlyNameEmptiedOfOneOfTwo", F::ID_AUDIO_ONLY_SOURCES, RenameRow(1, ""),
        { With(kAudioSource, "A9  ", 9) }, { With(With(kAudioSource, "        "), "A9  ", 9) },
        { "archive", "editor AudioOnly", "saved", "wire" }, {}, With(kAudioSource, "A9  ", 9) },
};

// The file that fills every section, with its key-input button named for a source as well, and
// a tally and a machine control for an audio-only source.
std::string NamedFile()
{
    std::string bytes = FixtureBytes("config/working/every-section.confqtp");
    const std::string key = "KEY1    ,K1  ,1 ,Y";
    bytes.replace(bytes.find(key), key.size(), kVtrKeyInput);
    for (const auto& [header, line] : { std::pair { "[DEVICE_TALLY_DEFINITONS_START]\r\n", kAudioTally },
             { "[MACHINE_CONTROL_DEFINITIONS_START]\r\n", kAudioMachine } })
        bytes.insert(bytes.find(header) + std::string(header).size(), line + "\r\n");
    return bytes;
}

bool PointUsed(const CRelayTable& relays, int point)
{
    return relays.GetPoint(point - 1).GetUse() != 0;
}

// The saved bytes that another run of the program writes from this run's document archive.
std::string SavedFromArchive(CProgramRun& r)
{
    const std::vector<uint8_t> archive = r.t.Doc().StoreArchive(r.t.app->Config());
    CTestApp other;
    EXPECT_TRUE(other.Start());
    EXPECT_EQ(other.Doc().LoadArchive(archive.data(), archive.size(), other.app->Config()),
        CDocumentData::LoadResult::Loaded);
    return mainwindow::SaveAs(other, "from-archive.confqtp");
}

class SourceEdits : public ::testing::TestWithParam<SourceCase> {
protected:
    void SetUp() override
    {
        std::string file = NamedFile();
        if (!GetParam().extraSource.empty()) {
            const std::string& first
                = GetParam().command == F::ID_AUDIO_ONLY_SOURCES ? kAudioSource : kVtrSource;
            file.insert(file.find("\r\n", file.find(first)) + 2, GetParam().extraSource + "\r\n");
        }
        r.t.WriteProgramFile("named.confqtp", file);
        r.Open("named.confqtp");
        // Imported after the file was read, the router database renames and removes none of
        // its sources.
        if (GetParam().command == kTree) {
            ASSERT_TRUE(r.t.LoadSourcesTreeDatabase());
        }
        // A first look settles what looking changes: drawing the keypad forgets the names as
        // assigned of keys that name no device group.
        SnapshotWithSend(r);
        r.t.Doc().SetModifiedFlag(false);
        for (const int point : GetParam().freed)
            ASSERT_TRUE(PointUsed(r.t.Doc().m_relays, point)) << point;
    }

    void Edit(bool ok)
    {
        const SourceCase& c = GetParam();
        r.InEditor(c.command, [&](QDialog& dialog) {
            c.edit(dialog);
            if (ok)
                dialogdriver::Ok(dialog);
        });
    }

    CProgramRun r { false, nullptr };
};

// OK: the saved lines that name the source change as the editor's rules say and no other; the
// other editors, the panel and the relay table show it, the switcher receives the bytes saved,
// and the document's archive carries the same configuration.
TEST_P(SourceEdits, FollowEveryReferenceTheEditorKeepsInStep)
{
    const SourceCase& c = GetParam();
    const Parts before = SnapshotWithSend(r);
    const std::string archivedBefore = SavedFromArchive(r);
    Edit(true);
    EXPECT_TRUE(r.t.Doc().IsModified());
    const Parts after = SnapshotWithSend(r);
    EXPECT_EQ(LinesOnlyIn(before.at("saved"), after.at("saved")), c.removed);
    EXPECT_EQ(LinesOnlyIn(after.at("saved"), before.at("saved")), c.added);
    EXPECT_EQ(DifferingParts(before, after), c.parts);
    for (const int point : c.freed)
        EXPECT_FALSE(PointUsed(r.t.Doc().m_relays, point)) << point;
    const std::vector<std::string> received = r.switcher.Received();
    ASSERT_FALSE(received.empty());
    EXPECT_NE(received.back().find(after.at("saved")), std::string::npos) << "the bytes sent are those saved";
    // The archive keeps no router database indexes: its source lines end in two unset ones.
    const auto archived = [](std::vector<std::string> lines) {
        for (std::string& line : lines)
            if (line.size() == kVtrSource.size() && line[kVtrSource.size() - 10] == ',')
                line.replace(line.size() - 9, 9, "-1  ,-1  ");
        return Sorted(lines);
    };
    const std::string fromArchive = SavedFromArchive(r);
    EXPECT_EQ(LinesOnlyIn(archivedBefore, fromArchive), archived(c.removed));
    EXPECT_EQ(LinesOnlyIn(fromArchive, archivedBefore), archived(c.added));
}

// Cancel after the same edit: nothing follows, not even the modified mark.
TEST_P(SourceEdits, FollowNothingOnCancel)
{
    const Parts before = SnapshotWithSend(r);
    Edit(false);
    EXPECT_FALSE(r.t.Doc().IsModified());
    ExpectSameParts(SnapshotWithSend(r), before);
    for (const int point : GetParam().freed)
        EXPECT_TRUE(PointUsed(r.t.Doc().m_relays, point)) << point;
}

INSTANTIATE_TEST_SUITE_P(Edits, SourceEdits, ::testing::ValuesIn(kSourceCases),
    [](const auto& info) { return std::string(info.param.name); });

// The saved line of a section that begins with the given text.
std::string SavedLine(const std::string& saved, const std::string& header, const std::string& begins)
{
    bool inSection = false;
    for (const std::string& line : Lines(saved)) {
        if (!line.empty() && line[0] == '[')
            inSection = line == header;
        else if (inSection && line.compare(0, begins.size(), begins) == 0)
            return line;
    }
    return "<no line>";
}

struct MacroCellCase {
    const char* name;
    // The entries chosen in turn in the Macro cell of the record's row; none for a plain OK.
    std::vector<const char*> chosen;
    const char* savedLine;
};

// A source macro read with a macro number that no macro has shows no macro, and OK stores no
// macro number for it; a macro chosen there replaces it, and the empty entry chosen after another
// removes it again. The other rows keep their numbers.
TEST(DanglingReferences, AMacroNumberNoMacroHasIsShownAndStoredAsNone)
{
    const MacroCellCase cases[] = {
        { "PlainOk", {}, "CAM1    ,PVW ,ON  ,    ,OFF " },
        { "MacroChosen", { "3 - Start up" }, "CAM1    ,PVW ,ON  ,3   ,OFF " },
        { "ChosenThenEmptied", { "3 - Start up", "" }, "CAM1    ,PVW ,ON  ,    ,OFF " },
    };
    const std::string header = "[ROUTER_SOURCE_MACRO_START]";
    for (const MacroCellCase& c : cases) {
        SCOPED_TRACE(c.name);
        CProgramRun r(false, nullptr);
        std::string bytes = FixtureBytes("config/working/every-section.confqtp");
        bytes.insert(bytes.find(header) + header.size() + 2, "CAM1    ,PVW ,ON  ,44  ,OFF \r\n");
        r.t.WriteProgramFile("dangling.confqtp", bytes);
        r.Open("dangling.confqtp");
        ASSERT_EQ(r.t.messages.Texts(), std::vector<std::string>());
        r.InEditor(F::ID_EDIT_SOURCE_MACROS, [&c](QDialog& dialog) {
            auto* grid = dialog.findChild<CZVListCtrl*>(QStringLiteral("sourceMacroGrid"));
            EXPECT_EQ(grid->GetItemText(0, CSrcMacroDlg::kColSource), QStringLiteral("CAM1"));
            EXPECT_EQ(grid->GetItemText(0, CSrcMacroDlg::kColMacro), QString());
            EXPECT_EQ(grid->GetItemText(1, CSrcMacroDlg::kColMacro), QStringLiteral("1 - Start show"));
            for (const char* entry : c.chosen)
                EXPECT_TRUE(gridchoice::Choose(grid, 0, CSrcMacroDlg::kColMacro, QString::fromLatin1(entry)));
            dialogdriver::Ok(dialog);
        });
        const std::string saved = mainwindow::SaveAs(r.t, "saved.confqtp");
        EXPECT_EQ(SavedLine(saved, header, "CAM1    ,PVW"), c.savedLine);
        EXPECT_EQ(SavedLine(saved, header, "CAM1    ,PGM"), "CAM1    ,PGM ,ON  ,1   ,BOTH");
        EXPECT_EQ(SavedLine(saved, header, "VTR1    ,PST"), "VTR1    ,PST ,OFF ,12  ,ON  ");
    }
}

// The editors that name sources the source table does not keep in step keep the old names:
// after a rename and a deletion, a plain OK in each changes nothing that is saved.
TEST(DanglingReferences, EditorsThatNameSourcesKeepTheNamesTheSourceTableChanged)
{
    CProgramRun r(false, nullptr);
    r.Open("first.confqtp");
    r.InEditor(F::ID_SOURCE_TABLE, [](QDialog& dialog) {
        InTurn({ Rename("CAM1", "cam5"), Delete("VTR1") })(dialog);
        dialogdriver::Ok(dialog);
    });
    const std::string renamed = mainwindow::SaveAs(r.t, "renamed.confqtp");
    for (const std::string kept : { "1   ,OFF ,SOURCE_SEL  ,SELECT      ,CAM1        ,PGM ,7       ",
             "12  ,ON  ,SOURCE_SEL  ,SELECT      ,VTR1        ,PST ,0       ", "CAM1    ,PGM ,ON  ,1   ,BOTH",
             "VTR1    ,PST ,OFF ,12  ,ON  ", "VTR1    ,V1  ,12,N" })
        EXPECT_NE(renamed.find(kept + "\r\n"), std::string::npos) << kept;
    for (const int command : { F::ID_EDIT_MACROS, F::ID_EDIT_SOURCE_MACROS, F::ID_KEY_MARRY, F::ID_GPI_OPTOS,
             F::ID_KEYPAD_SETTINGS, F::ID_VIDEO_FORMAT, F::ID_MONITOR_TEXT }) {
        r.InEditor(command, [](QDialog& dialog) {
            dialogdriver::Ok(dialog);
            EXPECT_FALSE(dialog.isVisible()) << "OK closes the editor";
        });
        EXPECT_EQ(mainwindow::SaveAs(r.t, "after.confqtp"), renamed) << command;
    }
}

} // namespace
