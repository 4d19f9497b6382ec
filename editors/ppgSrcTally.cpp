#include "editors/ppgSrcTally.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QVBoxLayout>

#include "config/DeviceTallyRec.h"
#include "config/SystemConfigTable.h"
#include "editors/controls/ComboSelect.h"
#include "editors/controls/RelayChoiceCombo.h"
#include "platform/DialogKit.h"

namespace {

// An action list: empty first, then the actions in the page's order.
QComboBox* MakeTypeList(QWidget* parent, const QString& name, const QStringList& types)
{
    return kit::Combo(parent, name, QStringList { QString() } + types);
}

} // namespace

CppgSrcTally::CppgSrcTally(QWidget* parent)
    : CPropertyPage(QStringLiteral("Tally configuration"), parent)
{
    auto* box = new QGroupBox(QStringLiteral("Tally Number"), this);
    auto* grid = new QGridLayout(box);
    grid->addWidget(new QLabel(QStringLiteral("Program"), box), 0, 1, 1, 2, Qt::AlignHCenter);
    grid->addWidget(new QLabel(QStringLiteral("Preset"), box), 0, 3, 1, 2, Qt::AlignHCenter);
    for (int k = 0; k < kRowCount; ++k) {
        const QString n = QString::number(k + 1);
        Row& row = m_rows[k];
        row.pgmRelay = new CRelayChoiceCombo(CRelayChoiceCombo::kRelay, box);
        row.pgmRelay->setObjectName(QStringLiteral("pgmRelay") + n);
        row.pgmType = MakeTypeList(
            box, QStringLiteral("pgmType") + n, { QStringLiteral("LATCH"), QStringLiteral("PULSE") });
        row.pstRelay = new CRelayChoiceCombo(CRelayChoiceCombo::kRelay, box);
        row.pstRelay->setObjectName(QStringLiteral("pstRelay") + n);
        row.pstType = MakeTypeList(
            box, QStringLiteral("pstType") + n, { QStringLiteral("PULSE"), QStringLiteral("LATCH") });
        grid->addWidget(new QLabel(n, box), k + 1, 0);
        grid->addWidget(row.pgmRelay, k + 1, 1);
        grid->addWidget(row.pgmType, k + 1, 2);
        grid->addWidget(row.pstRelay, k + 1, 3);
        grid->addWidget(row.pstType, k + 1, 4);
    }
    // A compact table under its headings; the room left over goes below it.
    grid->setVerticalSpacing(4);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(box);
    layout->addStretch(1);
}

void CppgSrcTally::OnSetActive()
{
    // Filled on the first activation only, so switching tabs keeps the user's choices.
    if (m_bFilled)
        return;
    m_bFilled = true;
    FillRows();
}

void CppgSrcTally::FillRows()
{
    // Row k shows the k-th record of the source; an empty name would find deleted blanks.
    int next = m_strName.empty() ? -1 : m_pTallies->IndexOfName(m_strName);
    for (Row& row : m_rows) {
        row.pgmRelay->SetRelayTable(m_pRelays);
        row.pstRelay->SetRelayTable(m_pRelays);
        if (next >= 0) {
            const auto* tally = m_pTallies->GetAtAs<CDeviceTallyRec>(next);
            next = m_pTallies->IndexOfNameFrom(next + 1, m_strName);
            row.pgmRelay->Fill(tally->GetPgmRelayText());
            row.pstRelay->Fill(tally->GetPstRelayText());
            CComboSelect::SelectText(row.pgmType, tally->GetPgmTypeText());
            CComboSelect::SelectText(row.pstType, tally->GetPstTypeText());
        }
        row.pgmRelay->Rebuild();
        row.pstRelay->Rebuild();
    }
}

void CppgSrcTally::OnOK()
{
    if (m_strName.empty()) {
        // A source without a name has no records to replace, and none is stored for it: the
        // relays its lists claimed are given back, or they would stay claimed by no record.
        for (const Row& row : m_rows) {
            row.pgmRelay->Release();
            row.pstRelay->Release();
        }
        return;
    }
    // Records beyond the rows are dropped with the rebuild: nothing shows them, so their relays
    // are given back here. The shown records' relays are held by the rows' lists.
    int index = m_pTallies->IndexOfName(m_strName);
    for (int k = 0; index >= 0; ++k) {
        if (k >= kRowCount)
            m_pTallies->GetAtAs<CDeviceTallyRec>(index)->ReleaseRelays(*m_pRelays);
        index = m_pTallies->IndexOfNameFrom(index + 1, m_strName);
    }
    m_pTallies->RemoveByName(m_strName, false);
    for (const Row& row : m_rows) {
        const CDeviceTallyRec tally(m_strName, row.pgmRelay->GetClaimed(), CComboSelect::Text(row.pgmType),
            row.pstRelay->GetClaimed(), CComboSelect::Text(row.pstType));
        if (tally.IsAssigned())
            m_pTallies->Add(tally);
    }
}
