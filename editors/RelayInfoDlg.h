#pragma once

#include "platform/ModalDialog.h"

class CRelayTable;
class QTreeWidget;

// "Relay Information": a read-only list of every relay and opto point in use, with the record
// that takes it and how. With no point in use the list stays empty, without column headings.
class CRelayInfoDlg : public CModalDialog {
    Q_OBJECT
public:
    CRelayInfoDlg(const CRelayTable& relays, QWidget* parent = nullptr);

    QTreeWidget* List() const { return m_pList; }

protected:
    void OnInitDialog() override;

private:
    const CRelayTable& m_relays;
    QTreeWidget* m_pList;
};
