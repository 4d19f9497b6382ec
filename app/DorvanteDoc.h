#pragma once

#include <QObject>

#include <string>

#include "app/SubnetMaskSetting.h"
#include "config/DocumentData.h"

class CArchive;
class CRecentFileList;
class CSystemConfigFile;
class CTargetLink;
class IFilePrompt;
class IMessages;
class QWidget;

// The one document of the program: the settings of the system that are not sections of the
// main configuration file (held by CDocumentData), the modified flag, and the document file in
// its binary archive form, which the desktop's own paths use (the question to save at exit and
// the recent-file entries). The program's File commands use the text configuration file.
// The document works on the configuration, the link and the settings it is given; it tells its
// window of a new configuration by ContentsReplaced.
class CDorvanteDoc : public QObject, public CDocumentData {
    Q_OBJECT
public:
    CDorvanteDoc(CSystemConfigFile& config, CTargetLink& targetLink, IMessages& messages, IFilePrompt& files,
        ISubnetMaskSetting& subnetMaskSetting);
    ~CDorvanteDoc() override;

    // A new document: untitled, not modified, no targets, contents reset.
    bool OnNewDocument();
    void ResetContents();

    std::string GetTarget1(int* port) const;
    std::string GetTarget2(int* port) const;
    void SetTarget1(const std::string& address, int port);
    void SetTarget2(const std::string& address, int port);

    std::string GetSubnetMask() const { return m_strSubnetMask; }
    // Also passes the mask to the subnet mask setting.
    void SetSubnetMask(const std::string& mask);
    int GetSourceInputs() const { return m_nSourceInputs; }

    // Set Levels: the Active Levels dialog on the level count; its OK stores the text typed as
    // StoreActiveLevelsText does.
    void EditActiveLevels(QWidget* parent = nullptr);
    // Stores a level count typed as text when it is a number from 1 to 16; otherwise says why
    // and keeps the count. The document is not marked modified.
    bool StoreActiveLevelsText(const std::string& text);

    // Retrieves the configuration of the first target and resets the document around it. A
    // retrieval that fails, or brings back no configuration, says so and changes nothing.
    void RetrieveFromTarget();

    // The archive of this document with the application's working configuration.
    void Serialize(CArchive& ar);

    // The document file. An empty path means untitled.
    const std::string& GetPathName() const { return m_strPathName; }
    void SetPathName(const std::string& path);
    // "Untitled" or the file name of the path.
    std::string GetTitle() const;

    // Reads the document file at path; FALSE (after a message, nothing changed) when it cannot
    // be read or is damaged. A file whose first word is not the archive's magic word is taken
    // without reading anything from it.
    bool OnOpenDocument(const std::string& path);
    // Writes the document file so that a failure keeps the old one; FALSE after a message.
    bool OnSaveDocument(const std::string& path);
    // Asks whether to save a modified document; FALSE when the user cancelled or the save
    // failed, so that what was about to happen does not.
    bool SaveModified();

    // The recent-file list a saved document is added to; null: none.
    void SetRecentFiles(CRecentFileList* recentFiles) { m_pRecentFiles = recentFiles; }

signals:
    void TitleChanged();
    // A retrieval replaced the configuration and the document's contents.
    void ContentsReplaced();

private:
    // Saves under the path, or asks for one when the document is untitled.
    bool DoSave();
    // Reads the retrieved configuration over what is held; FALSE, with nothing changed, when the
    // receive file holds no section of a configuration.
    bool ReadReceiveFile();

    CSystemConfigFile& m_config;
    CTargetLink& m_targetLink;
    IMessages& m_messages;
    IFilePrompt& m_files;
    ISubnetMaskSetting& m_subnetMaskSetting;
    CRecentFileList* m_pRecentFiles = nullptr;
    std::string m_strPathName;
};
