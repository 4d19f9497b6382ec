#pragma once

#include <string>

#include "platform/ModalDialog.h"

class CDocumentData;
class IFilePrompt;
class QLineEdit;

// "Select Yorb Export": asks for the path of the router database export file, typed or picked
// with Browse. It opens on the path given, or on the export file of the program directory when
// that is empty; OK keeps the edit's text as the path and marks the document modified.
class CSelectYorbExportDlg : public CModalDialog {
    Q_OBJECT
public:
    static constexpr const char* kDefaultFileName = "YorbExport.txt";

    CSelectYorbExportDlg(const std::string& routerConfigPath, const std::string& programDir,
        CDocumentData& doc, IFilePrompt& files, QWidget* parent = nullptr);

    // The path as the dialog closed with OK.
    const std::string& Path() const { return m_strPath; }
    QLineEdit* PathEdit() const { return m_pPath; }

    void OnBrowse();

protected:
    void OnInitDialog() override;
    void OnOK() override;

private:
    // The path the edit shows, in the file system's bytes.
    std::string ShownPath() const;
    // The path is one line of the settings file: an edit of the user's (a paste of a copied
    // line, mostly) loses the line breaks it brought.
    void DropLineBreaks(const QString& edited);

    std::string m_strPath;
    std::string m_strProgramDir;
    CDocumentData& m_doc;
    IFilePrompt& m_files;
    QLineEdit* m_pPath;
};
