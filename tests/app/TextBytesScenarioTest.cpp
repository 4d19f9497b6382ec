#include <QAction>
#include <QDialog>

#include <gtest/gtest.h>

#include "app/DorvanteApp.h"
#include "app/MainFrame.h"
#include "editors/RouterSourcesDlg.h"
#include "editors/controls/ZVListCtrl.h"
#include "support/core/ConfigText.h"
#include "support/ui/DialogDriver.h"
#include "support/ui/TestApp.h"

namespace {

// A router source line: the names padded to their columns by bytes, input 12 on L1, UIDs 12.
std::string SourceLine(std::string longName, std::string shortName, const char* end)
{
    longName.resize(std::max<size_t>(8, longName.size()), ' ');
    shortName.resize(std::max<size_t>(4, shortName.size()), ' ');
    std::string line = longName + "," + shortName + ",12  ";
    for (int level = 2; level <= 16; ++level)
        line += ",    ";
    return line + ",12  ,12  " + end;
}

std::string WithoutLineEnd(const std::string& line)
{
    return line.substr(0, line.find_first_of("\r\n"));
}

} // namespace

// Names whose bytes lie above 127, in Latin-1 and in UTF-8, a tab inside a name, CR LF and LF
// line ends mixed and a last line without its line end: the file opens whole, the source editor
// shows every byte as one character, a name typed there is stored one byte per character, and
// Save writes every other byte as it was read.
TEST(TextBytes, NamesBeyondAsciiKeepTheirBytesFromOpenThroughTheEditorToSave)
{
    const std::string latin1 = SourceLine("CAM\xdc", "C\xdc", "\r\n");
    const std::string utf8 = SourceLine("R\xc3\xa9gie", "R\xc3\xa9", "\n");
    const std::string tab = SourceLine("A\tB", "\xe4\xf6", "\r\n");
    const std::string description = "1   ,DESC,Macro \xc3\x9c\xe9\tzwei";
    const std::string file
        = "#\r\n# Konfiguration \xc3\x9c\r\n#\r\n\r\n[CONFIG_DEFINITION_DATA_START]\n\n#\r\n"
          "[ROUTER_SOURCE_DEFINITIONS_START]\r\n#\n"
        + latin1 + utf8 + tab + "\r\n[MACRO_DEFINTIONS_START]\n" + description
        + "\r\n1   ,ON  ,A,B\n\n[END_CONFIG_FILE]";
    CTestApp t;
    ASSERT_TRUE(t.Start());
    const std::string path = t.WriteProgramFile("Sendeablauf \xc3\x9c.conf", file);
    t.files.Answer(path);
    t.app->GetMainFrame()->GetAction(CMainFrame::ID_FILE_OPEN_CONFIG)->trigger();
    ASSERT_TRUE(t.messages.Texts().empty());

    QStringList shown;
    dialogdriver::OnNextModal([&shown](QWidget* modal) {
        CZVListCtrl* grid = static_cast<CRouterSourcesDlg*>(modal)->Grid();
        for (int row = 0; row < grid->GetItemCount(); ++row)
            shown << grid->GetItemText(row, CRouterSourcesDlg::kColName)
                  << grid->GetItemText(row, CRouterSourcesDlg::kColShortName);
        dialogdriver::Type(grid, 0, CRouterSourcesDlg::kColName, QStringLiteral("k\u00fc1"));
        dialogdriver::Ok(*qobject_cast<QDialog*>(modal));
    });
    t.app->GetMainFrame()->GetAction(CMainFrame::ID_SOURCE_TABLE)->trigger();
    EXPECT_EQ(shown,
        (QStringList { QStringLiteral("CAM\u00dc"), QStringLiteral("C\u00dc"),
            QStringLiteral("R\u00c3\u00a9gie"), QStringLiteral("R\u00c3\u00a9"), QStringLiteral("A\tB"),
            QStringLiteral("\u00e4\u00f6") }));

    t.app->GetMainFrame()->GetAction(CMainFrame::ID_FILE_SAVE_CONFIG)->trigger();
    const std::string saved = t.ReadProgramFile("Sendeablauf \xc3\x9c.conf");
    // Upper-casing is ASCII's alone: the typed letter keeps its case.
    EXPECT_EQ(WrittenSectionLines(saved, "[ROUTER_SOURCE_DEFINITIONS_START]"),
        (std::vector<std::string> { WithoutLineEnd(SourceLine("K\xfc     1", "C\xdc", "")),
            WithoutLineEnd(utf8), WithoutLineEnd(tab) }));
    const std::vector<std::string> macros = WrittenSectionLines(saved, "[MACRO_DEFINTIONS_START]");
    ASSERT_EQ(macros.size(), 2u);
    EXPECT_EQ(macros[0], description);
    EXPECT_TRUE(t.messages.Texts().empty());
}
