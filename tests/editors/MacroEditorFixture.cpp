/*
 * Prepares the router source and macro tables that editor tests start from, and converts macro
 * records to and from lines of eight fields joined by '|'. The constructor writes the format file,
 * starts the application and then replaces both tables in its configuration. SetMacros and
 * MacroLines keep the same field order, so a test can load lines, edit, and compare what the table
 * then holds.
 */
#include "editors/MacroEditorFixture.h"

#include <gtest/gtest.h>

#include "app/DorvanteDoc.h"
#include "config/AsciiText.h"
#include "config/ConfigSection.h"
#include "config/MacroRec.h"
#include "config/RouterSrcRec.h"
#include "config/SystemConfigFile.h"
#include "editors/controls/ZVListCtrl.h"
#include "support/core/SmallMacroFormat.h"
#include "support/ui/GridDriver.h"

namespace {

std::vector<std::string> SplitFields(const std::string& line)
{
    std::vector<std::string> fields(1);
    for (char c : line) {
        if (c == '|')
            fields.emplace_back();
        else
            fields.back() += c;
    }
    // Pads a short line with empty fields and cuts a long one, so SetMacros can read f[0] to f[7]
    // without a check: "1|ON|CONTROL" gets five empty fields at its end.
    fields.resize(8);
    return fields;
}

} // namespace

CMacroEditorFixture::CMacroEditorFixture()
{
    t.WriteProgramFile("MacroFmt.txt", kSmallMacroFormat);
    EXPECT_TRUE(t.Start());
    CSystemConfigTable& sources = Config().GetTable(kSectionRouterSrc);
    // Cleared first, so the table holds just the two sources added below, whatever the started
    // configuration brought along.
    sources.RemoveAll();
    for (const char* name : { "CAM    1", "VTR    1" }) {
        CRouterSrcRec source;
        source.SetName(name);
        sources.Add(source);
    }
    SetMacros(InitialMacros());
}

const std::vector<std::string>& CMacroEditorFixture::InitialMacros()
{
    // A description sits in the eighth field, after seven separators. Numbers 3 and 4 are left
    // out, so the table has a gap between macros.
    static const std::vector<std::string> macros = {
        "1|DESC||||||Start show",
        "1|ON|SOURCE_SEL|SELECT|CAM    1|PGM|12|",
        "1||CONTROL|WAIT|5|||",
        "1||CONTROL|DONE||||",
        "2|ON|OLDAREA|OLDFCN|X|Y|Z|",
        "2||CONTROL|DONE||||",
        "5|DESC||||||Late",
        "5|ON|CONTROL|DONE||||",
    };
    return macros;
}

CSystemConfigFile& CMacroEditorFixture::Config() const
{
    return t.app->Config();
}

std::vector<std::string> CMacroEditorFixture::MacroLines() const
{
    std::vector<std::string> lines;
    const CSystemConfigTable& table = Config().GetTable(kSectionMacro);
    for (int i = 0; i < table.GetSize(); ++i) {
        const auto* r = table.GetAtAs<CMacroRec>(i);
        lines.push_back(r->GetNumberText() + "|" + r->m_strAction + "|" + r->m_strArea + "|" + r->m_strFcn
            + "|" + r->m_strValue + "|" + r->m_strState + "|" + r->m_strText8 + "|" + r->m_strDescription);
    }
    return lines;
}

void CMacroEditorFixture::SetMacros(const std::vector<std::string>& lines) const
{
    CSystemConfigTable& table = Config().GetTable(kSectionMacro);
    table.RemoveAll();
    for (const std::string& line : lines) {
        const std::vector<std::string> f = SplitFields(line);
        CMacroRec record;
        record.m_nNumber = ascii::AtoI(f[0]);
        record.m_strAction = f[1];
        record.m_strArea = f[2];
        record.m_strFcn = f[3];
        record.m_strValue = f[4];
        record.m_strState = f[5];
        record.m_strText8 = f[6];
        record.m_strDescription = f[7];
        table.Add(record);
    }
}
