/*
 * Edits one file path in two forms: m_strPath holds it as the file system's bytes, the line edit
 * shows it as characters. Opening the dialog and picking a file go from bytes to characters; OK
 * goes back through ShownPath, which returns the stored bytes as long as the shown text still
 * matches them. Typed and pasted text is kept on one line on the way. A picked file goes into
 * m_strPath at once, so Path() is the answer only after OK.
 */
#include "editors/SelectYorbExportDlg.h"

#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

#include "config/DocumentData.h"
#include "platform/DialogKit.h"
#include "platform/FilePrompt.h"
#include "platform/PlatformPaths.h"
#include "platform/TextBoundary.h"

CSelectYorbExportDlg::CSelectYorbExportDlg(const std::string& routerConfigPath, const std::string& programDir,
    CDocumentData& doc, IFilePrompt& files, QWidget* parent)
    : CModalDialog(parent)
    , m_strPath(routerConfigPath)
    , m_strProgramDir(programDir)
    , m_doc(doc)
    , m_files(files)
    , m_pPath(new QLineEdit(this))
{
    setWindowTitle(QStringLiteral("Select Yorb Export"));
    m_pPath->setObjectName(QStringLiteral("pathEdit"));
    kit::TakeAltKeysAsCommands(m_pPath); // a key held with Alt types nothing into the path
    m_pPath->setMinimumWidth(420);
    QPushButton* browse = kit::Button(this, QStringLiteral("Browse"), "browseButton");
    connect(browse, &QPushButton::clicked, this, &CSelectYorbExportDlg::OnBrowse);
    // textEdited comes from the user's edits only, not from setText, so the setText inside
    // DropLineBreaks does not call it again.
    connect(m_pPath, &QLineEdit::textEdited, this, &CSelectYorbExportDlg::DropLineBreaks);
    auto* row = new QHBoxLayout;
    row->addWidget(m_pPath, 1);
    row->addWidget(browse);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(kit::Label(this, QStringLiteral("Please enter the Yorb Export file path:")));
    layout->addLayout(row);
    layout->addWidget(kit::OkCancel(this));
}

void CSelectYorbExportDlg::OnInitDialog()
{
    // The export file's name is looked up in the program directory without regard to case.
    if (m_strPath.empty())
        m_strPath = CPlatformPaths::FindNoCase(m_strProgramDir, kDefaultFileName);
    m_pPath->setText(text::PathToQt(m_strPath));
}

void CSelectYorbExportDlg::OnBrowse()
{
    CFilePromptRequest request;
    request.title = "Open Yorb Export File";
    request.filter = "Config file(*.txt)|*.txt|All files(*.*)|*.*";
    request.defaultExtension = "txt";
    request.mustExist = true;
    request.initialPath = ShownPath();
    const std::string chosen = m_files.Ask(request);
    if (chosen.empty())
        return;
    // Both are set together, so that ShownPath finds the edit equal to m_strPath and hands back
    // the very bytes the prompt gave.
    m_strPath = chosen;
    m_pPath->setText(text::PathToQt(m_strPath));
}

std::string CSelectYorbExportDlg::ShownPath() const
{
    // A path shown as it stands keeps its bytes: one that the file system's encoding does not
    // read would not come back the same from its characters.
    const QString shown = m_pPath->text();
    return shown == text::PathToQt(m_strPath) ? m_strPath : text::PathFromQt(shown);
}

void CSelectYorbExportDlg::DropLineBreaks(const QString& edited)
{
    const auto isBreak = [](QChar c) { return c == QLatin1Char('\r') || c == QLatin1Char('\n'); };
    QString oneLine = edited;
    oneLine.removeIf(isBreak);
    if (oneLine.size() == edited.size())
        return;
    // setText moves the cursor to the end, so its new place is worked out first: each break before
    // it moves it back by one. With "a\r\nb" and the cursor at 4, two breaks lie before it and it
    // lands at 2, after "ab".
    const QString beforeCursor = edited.left(m_pPath->cursorPosition());
    const auto breaksBeforeCursor = std::count_if(beforeCursor.begin(), beforeCursor.end(), isBreak);
    const int cursor = m_pPath->cursorPosition() - int(breaksBeforeCursor);
    m_pPath->setText(oneLine);
    m_pPath->setCursorPosition(cursor);
}

void CSelectYorbExportDlg::OnOK()
{
    // ShownPath compares the edit with the old m_strPath, so an untouched path is stored
    // unchanged; the document is marked modified even then.
    m_strPath = ShownPath();
    m_doc.SetModifiedFlag(true);
    CModalDialog::OnOK();
}
