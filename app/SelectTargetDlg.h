#pragma once

#include <QByteArray>

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "app/NMSLauncher.h"
#include "config/DottedAddress.h"
#include "config/TargetInfo.h"
#include "platform/ModalDialog.h"

class CDorvanteDoc;
class CIPAddressCtrl;
class QLabel;
class QListWidget;
class QPushButton;

// "Select Target to Configure": runs a discovery, lists the targets that answered and, for
// the one picked, shows which answer is the chassis and which its card; OK stores both
// addresses and ports and the discovery query address in the document.
//
// The same class serves without ever being shown: the view's copy runs the start-up discovery
// through StartDiscovery, AddTargetFromReply and SelectTargetByName.
class CSelectTargetDlg : public CModalDialog {
    Q_OBJECT
public:
    explicit CSelectTargetDlg(CDorvanteDoc* document, QWidget* parent = nullptr);
    ~CSelectTargetDlg() override;

    // Starts a discovery to the document's subnet mask; its messages go to notifyWnd.
    void StartDiscovery(QObject* notifyWnd);
    // Lists the target of a reply; null when the reply is no signal processor's or its name is
    // listed already.
    CTargetInfo* AddTargetFromReply(const QByteArray& reply);
    // Makes the target named name the document's chassis and, when it has one, its card.
    void SelectTargetByName(const std::string& name);
    // The entries that are the chassis and the card of entry i; -1 for none.
    int GetChassisIndex(int i) const;
    int GetCardIndex(int i) const;

    CNMSLauncher& Launcher() { return m_launcher; }
    const std::vector<std::unique_ptr<CTargetInfo>>& Targets() const { return m_targets; }

protected:
    void OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override;
    void customEvent(QEvent* event) override;

private:
    // The six texts of the Chassis or the Card group.
    struct Group {
        QLabel* name = nullptr;
        QLabel* address = nullptr;
        QLabel* port = nullptr;
        QLabel* model = nullptr;
        QLabel* type = nullptr;
        QLabel* family = nullptr;
    };

    void BuildControls();
    QWidget* BuildGroup(const QString& title, const QString& prefix, Group& group);
    void OnRefresh();
    void OnSelChange();
    void OnDiscoveryReply(const QByteArray& reply);
    void PreselectCurrentTarget(const CTargetInfo& entry);
    int SelectedIndex() const;
    // Shows entry index in group (index -1 clears it) and takes its address and port.
    void ShowEntry(const Group& group, int index, std::string& address, int& port);
    void DeleteEntries();
    // Empties the list box; a dialog opened again starts with an empty list too.
    void EmptyList();
    int IndexOfName(const std::string& name) const;

    CDorvanteDoc* m_pDocument;
    CNMSLauncher m_launcher;
    std::vector<std::unique_ptr<CTargetInfo>> m_targets;
    std::string m_strCurrentTarget;
    std::string m_strChassisAddress;
    int m_nChassisPort = 0;
    std::string m_strCardAddress;
    int m_nCardPort = 0;
    std::string m_strQueryAddress;
    dotted::Fields m_shownMask {}; // what the Subnet Mask control showed when the dialog opened

    QListWidget* m_list = nullptr;
    QPushButton* m_refresh = nullptr;
    Group m_chassis;
    Group m_card;
    CIPAddressCtrl* m_subnetMask = nullptr;
};
