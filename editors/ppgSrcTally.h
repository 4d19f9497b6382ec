#pragma once

#include <string>

#include "platform/PropertyPage.h"

class CRelayChoiceCombo;
class CRelayTable;
class CSystemConfigTable;
class QComboBox;

// The Tally configuration page of the source property sheet: up to five device tallies of one
// source, each a program and a preset relay with its action. The relay lists claim their
// points in the sheet's relay table as they change. OK replaces the source's tally records in
// the sheet's copy by one record for each row that holds anything.
class CppgSrcTally : public CPropertyPage {
    Q_OBJECT
public:
    enum { kRowCount = 5 };

    explicit CppgSrcTally(QWidget* parent = nullptr);

    void OnOK() override;

    std::string m_strName;
    CSystemConfigTable* m_pTallies = nullptr;
    CRelayTable* m_pRelays = nullptr;

protected:
    void OnSetActive() override;

private:
    struct Row {
        CRelayChoiceCombo* pgmRelay;
        QComboBox* pgmType;
        CRelayChoiceCombo* pstRelay;
        QComboBox* pstType;
    };

    void FillRows();

    Row m_rows[kRowCount];
    bool m_bFilled = false;
};
