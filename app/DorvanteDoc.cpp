#include "app/DorvanteDoc.h"

#include <QFileInfo>

#include "app/DorvanteApp.h"
#include "app/MainFrame.h"
#include "config/Archive.h"
#include "config/ConfigContext.h"
#include "config/FileIo.h"
#include "config/Scan.h"
#include "editors/ActiveLevelsDlg.h"
#include "panelview/DorvanteView.h"
#include "platform/FilePrompt.h"
#include "platform/PlatformPaths.h"
#include "platform/RecentFileList.h"

namespace {

const char* const kReceiveFileName = "vlmorconfigreceivefile.conf";
const char* const kSendFileName = "vlmorconfigsendfile.conf";

CDorvanteApp& App()
{
    return *CDorvanteApp::Instance();
}

// The temporary transfer files live in the user's private directory; without one their names
// stay empty and every transfer reports that it cannot open its file.
std::string TransferFile(const char* name)
{
    const std::string dir = CPlatformPaths::PrivateTempDir();
    return dir.empty() ? std::string() : CPlatformPaths::Join(dir, name);
}

} // namespace

CDorvanteDoc::CDorvanteDoc()
{
    m_strReceiveFile = TransferFile(kReceiveFileName);
    m_strSendFile = TransferFile(kSendFileName);
}

CDorvanteDoc::~CDorvanteDoc() = default;

bool CDorvanteDoc::OnNewDocument()
{
    SetModifiedFlag(false);
    SetPathName({});
    m_strTarget1.clear();
    m_strTarget2.clear();
    ResetContents();
    return true;
}

void CDorvanteDoc::ResetContents()
{
    ResetData(App().GetSubnetMask());
}

std::string CDorvanteDoc::GetTarget1(int* port) const
{
    if (port)
        *port = m_nPort1;
    return m_strTarget1;
}

std::string CDorvanteDoc::GetTarget2(int* port) const
{
    if (port)
        *port = m_nPort2;
    return m_strTarget2;
}

void CDorvanteDoc::SetTarget1(const std::string& address, int port)
{
    m_strTarget1 = address;
    m_nPort1 = port;
}

void CDorvanteDoc::SetTarget2(const std::string& address, int port)
{
    m_strTarget2 = address;
    m_nPort2 = port;
}

void CDorvanteDoc::SetSubnetMask(const std::string& mask)
{
    m_strSubnetMask = mask;
    App().SetSubnetMask(mask);
}

void CDorvanteDoc::EditActiveLevels()
{
    CActiveLevelsDlg dialog(App().GetMainFrame());
    dialog.m_strLevels = std::to_string(m_nActiveLevels);
    if (dialog.exec() == QDialog::Accepted)
        StoreActiveLevelsText(dialog.m_strLevels);
}

bool CDorvanteDoc::StoreActiveLevelsText(const std::string& text)
{
    int levels = 0;
    if (ScanText(text, "%d", &levels) != 1) {
        CConfigContext::ShowMessage("Invalid value was entered", kMsgOk);
        return false;
    }
    if (levels < 1 || levels > 16) {
        CConfigContext::ShowMessage("Value out of range 1 to 16", kMsgOk);
        return false;
    }
    m_nActiveLevels = levels;
    return true;
}

void CDorvanteDoc::RetrieveFromTarget()
{
    int port = 0;
    const std::string address = GetTarget1(&port);
    if (!address.empty() && App().m_targetLink.Retrieve(address, port) != 1) {
        CConfigContext::ShowMessage("Error retrieving configuration file from target", kMsgOk);
        return;
    }
    ResetContents();
    if (!address.empty())
        App().m_config.Load(m_strReceiveFile, CSystemConfigFile::kStartTag, CSystemConfigFile::kEndTag);
    RebuildKeypadNameTables();
    if (CMainFrame* frame = App().GetMainFrame()) {
        frame->update();
        frame->GetView()->InvalidateButtonAreas();
    }
}

void CDorvanteDoc::Serialize(CArchive& ar)
{
    SerializeData(ar, App().m_config);
}

void CDorvanteDoc::SetPathName(const std::string& path)
{
    m_strPathName = path;
    emit TitleChanged();
}

std::string CDorvanteDoc::GetTitle() const
{
    if (m_strPathName.empty())
        return "Untitled";
    return QFileInfo(QString::fromLocal8Bit(m_strPathName.c_str())).fileName().toLocal8Bit().toStdString();
}

bool CDorvanteDoc::OnOpenDocument(const std::string& path)
{
    std::string bytes;
    if (fileio::ReadWhole(path, bytes) != fileio::ReadResult::Ok) {
        CConfigContext::ShowMessage("Could not open the document " + path + ".", kMsgOk);
        return false;
    }
    const auto* data = reinterpret_cast<const uint8_t*>(bytes.data());
    if (LoadArchive(data, bytes.size(), App().m_config) == LoadResult::Damaged) {
        CConfigContext::ShowMessage(
            "The document " + path + " is damaged or incomplete; nothing was read from it.", kMsgOk);
        return false;
    }
    SetModifiedFlag(false);
    SetPathName(path);
    return true;
}

bool CDorvanteDoc::OnSaveDocument(const std::string& path)
{
    const std::vector<uint8_t> bytes = StoreArchive(App().m_config);
    std::string error;
    if (!fileio::WriteAtomic(path, std::string(bytes.begin(), bytes.end()), &error)) {
        CConfigContext::ShowMessage(
            "The document could not be saved; the file on disk is unchanged.\n" + error, kMsgOk);
        return false;
    }
    SetModifiedFlag(false);
    return true;
}

bool CDorvanteDoc::DoSave()
{
    std::string path = m_strPathName;
    if (path.empty()) {
        CFilePromptRequest request;
        request.title = "Save As";
        request.filter = "All Files|*";
        request.saveForm = true;
        request.initialPath = GetTitle();
        path = App().GetFilePrompt().Ask(request);
        if (path.empty())
            return false;
    }
    if (!OnSaveDocument(path))
        return false;
    SetPathName(path);
    if (CRecentFileList* recent = App().GetRecentFiles())
        recent->Add(QString::fromLocal8Bit(path.c_str()));
    return true;
}

bool CDorvanteDoc::SaveModified()
{
    if (!IsModified())
        return true;
    const int answer = CConfigContext::ShowMessage("Save changes to " + GetTitle() + "?", kMsgYesNoCancel);
    if (answer == kAnswerCancel)
        return false;
    if (answer == kAnswerYes)
        return DoSave();
    return true;
}
