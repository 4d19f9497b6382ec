#pragma once

#include <string>

#include "editors/model/SrcNameRange.h"
#include "platform/ModalDialog.h"

class QCheckBox;
class QLabel;
class QSpinBox;

// "Replicate": asks how many numbered copies of a source to make (1 to the number of names its
// range holds), shows the names they will take, and whether they get router inputs. The caller
// sets the source's long name and a copy of its name range; after OK it reads the count and
// the Assign Levels state.
class CReplicateDlg : public CModalDialog {
    Q_OBJECT
public:
    explicit CReplicateDlg(QWidget* parent = nullptr);

    std::string m_strName;
    CSrcNameRange m_range;
    int m_nCount = 1;
    int m_bAssignLevels = 1;

protected:
    void OnInitDialog() override;
    void OnOK() override;

private:
    // Brings the count into the range, then shows the names it covers.
    void OnCountChanged(int count);

    QLabel* m_pPrompt;
    QSpinBox* m_pCount;
    QLabel* m_pShortNames;
    QLabel* m_pLongNames;
    QCheckBox* m_pAssignLevels;
};
