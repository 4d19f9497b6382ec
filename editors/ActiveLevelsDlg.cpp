#include "editors/ActiveLevelsDlg.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include "editors/controls/ComboSelect.h"
#include "editors/controls/TypingFilter.h"
#include "platform/DialogKit.h"
#include "platform/TextBoundary.h"

CActiveLevelsDlg::CActiveLevelsDlg(QWidget* parent)
    : CModalDialog(parent)
{
    setWindowTitle(QStringLiteral("Active Levels"));
    QStringList entries;
    for (int i = 1; i <= 16; ++i)
        entries.append(QString::number(i));
    m_pBox = kit::Combo(this, "levelsBox", entries, true);
    // Typing stops at two characters; a longer text set by the opener stays whole.
    auto* filter = CTypingFilter::ForCombo(m_pBox);
    filter->SetLimit(2);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(kit::Label(this, QStringLiteral("Select Number of Active Levels")));
    layout->addWidget(m_pBox);
    layout->addWidget(kit::OkCancel(this));
}

void CActiveLevelsDlg::OnInitDialog()
{
    // The entry that the text names is selected; a text that names none is shown as it is.
    CComboSelect::SelectOrShow(m_pBox, m_strLevels);
    m_pBox->setFocus();
    m_pBox->lineEdit()->selectAll();
}

void CActiveLevelsDlg::OnOK()
{
    m_strLevels = text::FromQt(m_pBox->currentText());
    CModalDialog::OnOK();
}
