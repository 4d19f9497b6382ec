/*
 * Carries out the document's operations on a working configuration that it references but does not
 * own. A retrieval goes from the target link into a receive file and from there into the
 * configuration, with the document reset in between; opening and saving pass the same
 * configuration through the binary archive. A failed open or save shows a message and returns
 * before the modified flag or the path changes. Listeners learn of changes by the TitleChanged and
 * ContentsReplaced signals.
 */
#include "app/DorvanteDoc.h"

#include <QFileInfo>

#include "app/TargetLink.h"
#include "config/Archive.h"
#include "config/FileIo.h"
#include "config/Messages.h"
#include "config/Scan.h"
#include "config/SystemConfigFile.h"
#include "editors/ActiveLevelsDlg.h"
#include "platform/FilePrompt.h"
#include "platform/PlatformPaths.h"
#include "platform/RecentFileList.h"
#include "platform/TextBoundary.h"

namespace {

const char* const kReceiveFileName = "vlmorconfigreceivefile.conf";
const char* const kSendFileName = "vlmorconfigsendfile.conf";

// The temporary transfer files live in the user's private directory; without one their names
// stay empty and every transfer reports that it cannot open its file.
std::string TransferFile(const char* name)
{
    const std::string dir = CPlatformPaths::PrivateTempDir();
    return dir.empty() ? std::string() : CPlatformPaths::Join(dir, name);
}

} // namespace

CDorvanteDoc::CDorvanteDoc(CSystemConfigFile& config, CTargetLink& targetLink, IMessages& messages,
    IFilePrompt& files, ISubnetMaskSetting& subnetMaskSetting)
    : m_config(config)
    , m_targetLink(targetLink)
    , m_messages(messages)
    , m_files(files)
    , m_subnetMaskSetting(subnetMaskSetting)
{
    // Both names must be ready when the constructor ends, since the application hands them to the
    // target link straight after it.
    m_strReceiveFile = TransferFile(kReceiveFileName);
    m_strSendFile = TransferFile(kSendFileName);
}

CDorvanteDoc::~CDorvanteDoc() = default;

bool CDorvanteDoc::OnNewDocument()
{
    SetModifiedFlag(false);
    SetPathName({});
    // An empty first address is what RetrieveFromTarget treats as having no target.
    m_strTarget1.clear();
    m_strTarget2.clear();
    ResetContents();
    return true;
}

void CDorvanteDoc::ResetContents()
{
    ResetData(m_subnetMaskSetting.GetSubnetMask());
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
    // ResetContents takes the mask from this setting, so it must follow the document's own copy
    // for the next reset to use the same mask.
    m_subnetMaskSetting.SetSubnetMask(mask);
}

void CDorvanteDoc::EditActiveLevels(QWidget* parent)
{
    CActiveLevelsDlg dialog(parent);
    dialog.m_strLevels = std::to_string(m_nActiveLevels);
    if (dialog.exec() == QDialog::Accepted)
        StoreActiveLevelsText(dialog.m_strLevels);
}

bool CDorvanteDoc::StoreActiveLevelsText(const std::string& text)
{
    int levels = 0;
    if (ScanText(text, "%d", &levels) != 1) {
        m_messages.Show("Invalid value was entered", kMsgOk);
        return false;
    }
    // The count is stored only after both checks: 16 is kept, while 0 or 17 leaves m_nActiveLevels
    // as it was.
    if (levels < 1 || levels > 16) {
        m_messages.Show("Value out of range 1 to 16", kMsgOk);
        return false;
    }
    m_nActiveLevels = levels;
    return true;
}

void CDorvanteDoc::RetrieveFromTarget()
{
    int port = 0;
    const std::string address = GetTarget1(&port);
    // With an address, ReadReceiveFile runs only after Retrieve returned 1, so a failed transfer
    // never reads the receive file.
    if (address.empty()) {
        // Nothing is read: the configuration keeps its sections, and their records what they
        // hold in the document.
        m_config.KeepDocumentDataAcross([this] { ResetContents(); });
    } else if (m_targetLink.Retrieve(address, port) != 1 || !ReadReceiveFile()) {
        m_messages.Show("Error retrieving configuration file from target", kMsgOk);
        return;
    }
    // Both successful paths meet here; the tables are rebuilt before the signal so that listeners
    // find them up to date.
    RebuildKeypadNameTables();
    emit ContentsReplaced();
}

bool CDorvanteDoc::ReadReceiveFile()
{
    // What the target sent is read, after the reset, only when it holds a section of a
    // configuration; its parse problems are reported by the reader. Anything else (nothing at all,
    // or bytes that are no configuration) would read nothing after the reset: the retrieval has
    // failed, and the document and the configuration keep all they hold, the file Save writes to
    // included.
    const std::string heldPath = m_config.m_strPath;
    // LoadReplacing can change the path and the loaded flag even when it replaces nothing, so both
    // are held here and put back below.
    const int32_t heldLoaded = m_config.m_bLoaded;
    // Set by the callback alone, so it tells whether the load got as far as replacing the
    // contents; it is also the result.
    bool reset = false;
    m_config.LoadReplacing(m_strReceiveFile, CSystemConfigFile::kStartTag, CSystemConfigFile::kEndTag, [&] {
        reset = true;
        ResetContents();
    });
    if (!reset) {
        m_config.m_strPath = heldPath;
        m_config.m_bLoaded = heldLoaded;
    }
    return reset;
}

void CDorvanteDoc::Serialize(CArchive& ar)
{
    SerializeData(ar, m_config);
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
    return text::PathFromQt(QFileInfo(text::PathToQt(m_strPathName)).fileName());
}

bool CDorvanteDoc::OnOpenDocument(const std::string& path)
{
    std::string bytes;
    if (fileio::ReadWhole(path, bytes) != fileio::ReadResult::Ok) {
        m_messages.ShowWithPath("Could not open the document %s.", path, kMsgOk);
        return false;
    }
    const auto* data = reinterpret_cast<const uint8_t*>(bytes.data());
    // Only Damaged refuses the file; every other result goes on to clear the modified flag and
    // take the path.
    if (LoadArchive(data, bytes.size(), m_config) == LoadResult::Damaged) {
        m_messages.ShowWithPath(
            "The document %s is damaged or incomplete; nothing was read from it.", path, kMsgOk);
        return false;
    }
    SetModifiedFlag(false);
    SetPathName(path);
    return true;
}

bool CDorvanteDoc::OnSaveDocument(const std::string& path)
{
    const std::vector<uint8_t> bytes = StoreArchive(m_config);
    std::string error;
    if (!fileio::WriteAtomic(path, std::string(bytes.begin(), bytes.end()), &error)) {
        // The reason names the file.
        m_messages.ShowWithPath(
            "The document could not be saved; the file on disk is unchanged.\n%s", error, kMsgOk);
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
        request.filter = "All Files (*)|*";
        request.saveForm = true;
        // The path is empty here, so GetTitle offers "Untitled" as the file name.
        request.initialPath = GetTitle();
        path = m_files.Ask(request);
        if (path.empty())
            return false;
    }
    if (!OnSaveDocument(path))
        return false;
    // The path is taken only after the write succeeded, so a failed Save As leaves the document
    // untitled and out of the recent files.
    SetPathName(path);
    if (m_pRecentFiles)
        m_pRecentFiles->Add(text::PathToQt(path));
    return true;
}

bool CDorvanteDoc::SaveModified()
{
    if (!IsModified())
        return true;
    const int answer = m_messages.ShowWithPath("Save changes to %s?", GetTitle(), kMsgYesNoCancel);
    if (answer == kAnswerCancel)
        return false;
    // A prompt cancelled inside DoSave also comes back as false, which stops the caller; answering
    // No falls through to true with the changes still marked unsaved.
    if (answer == kAnswerYes)
        return DoSave();
    return true;
}
