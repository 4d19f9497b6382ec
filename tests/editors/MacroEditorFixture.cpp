#include "editors/MacroEditorFixture.h"

#include <QApplication>
#include <QTest>

#include <gtest/gtest.h>

#include "app/DorvanteDoc.h"
#include "config/AsciiText.h"
#include "config/ConfigSection.h"
#include "config/MacroRec.h"
#include "config/RouterSrcRec.h"
#include "config/SystemConfigFile.h"
#include "editors/controls/InPlaceCombo.h"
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
    fields.resize(8);
    return fields;
}

} // namespace

CMacroEditorFixture::CMacroEditorFixture()
{
    t.WriteProgramFile("MacroFmt.txt", kSmallMacroFormat);
    EXPECT_TRUE(t.Start());
    CSystemConfigTable& sources = Config().GetTable(kSectionRouterSrc);
    sources.RemoveAll();
    for (const char* name : { "CAM    1", "VTR    1" }) {
        CRouterSrcRec source;
        source.SetName(name);
        sources.Add(source);
    }
    SetMacros({
        "1|DESC||||||Start show",
        "1|ON|SOURCE_SEL|SELECT|CAM    1|PGM|12|",
        "1||CONTROL|WAIT|5|||",
        "1||CONTROL|DONE||||",
        "2|ON|OLDAREA|OLDFCN|X|Y|Z|",
        "2||CONTROL|DONE||||",
        "5|DESC||||||Late",
        "5|ON|CONTROL|DONE||||",
    });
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

namespace dialogdriver {

void Open(QDialog& dialog)
{
    dialog.show();
    QApplication::setActiveWindow(&dialog);
    (void)QTest::qWaitForWindowActive(&dialog);
    griddriver::Flush();
}

void Ok(QDialog& dialog)
{
    dialog.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
    griddriver::Flush();
}

void Cancel(QDialog& dialog)
{
    dialog.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Cancel)->click();
    griddriver::Flush();
}

QPushButton* Button(const QDialog& dialog, const char* name)
{
    return dialog.findChild<QPushButton*>(QString::fromLatin1(name));
}

bool Choose(CZVListCtrl* grid, int row, int column, const QString& text)
{
    griddriver::ClickCell(grid, row, column);
    CInPlaceCombo* combo = grid->InPlaceCombo();
    if (!combo || !combo->isVisible())
        return false;
    const int target = combo->findText(text, Qt::MatchExactly);
    if (target < 0) {
        griddriver::PressKey(grid, Qt::Key_Escape);
        griddriver::PressKey(grid, Qt::Key_Return);
        return false;
    }
    while (combo->currentIndex() < target)
        griddriver::PressKey(grid, Qt::Key_Down);
    while (combo->currentIndex() > target)
        griddriver::PressKey(grid, Qt::Key_Up);
    griddriver::PressKey(grid, Qt::Key_Return);
    return true;
}

QStringList Offered(CZVListCtrl* grid, int row, int column)
{
    griddriver::ClickCell(grid, row, column);
    QStringList entries;
    CInPlaceCombo* combo = grid->InPlaceCombo();
    if (!combo || !combo->isVisible())
        return entries;
    for (int i = 0; i < combo->count(); ++i)
        entries << combo->itemText(i);
    griddriver::PressKey(grid, Qt::Key_Escape);
    grid->EndEdit();
    griddriver::Flush();
    return entries;
}

void Type(CZVListCtrl* grid, int row, int column, const QString& text)
{
    griddriver::ClickCell(grid, row, column);
    griddriver::PressKey(grid, Qt::Key_A, Qt::ControlModifier);
    if (text.isEmpty())
        griddriver::PressKey(grid, Qt::Key_Delete);
    else
        griddriver::TypeText(text);
    griddriver::PressKey(grid, Qt::Key_Return);
}

void Grab(QWidget& widget, const char* name)
{
    widget.grab().save(QStringLiteral("/tmp/%1.png").arg(QString::fromLatin1(name)));
}

} // namespace dialogdriver
