#include "editors/controls/RelayChoiceCombo.h"

#include <QSignalBlocker>

#include <cstdlib>

#include "config/RelayTable.h"

CRelayChoiceCombo::CRelayChoiceCombo(Kind kind, QWidget* parent)
    : QComboBox(parent)
    , m_kind(kind)
{
    connect(this, &QComboBox::activated, this, &CRelayChoiceCombo::OnActivated);
}

void CRelayChoiceCombo::Fill(const std::string& numberText)
{
    const QSignalBlocker block(this);
    clear();
    m_nClaimed = -1;
    if (numberText.empty())
        return;
    addItem(QString::fromLatin1(numberText.c_str()));
    setCurrentIndex(0);
    m_nClaimed = std::atoi(numberText.c_str());
}

void CRelayChoiceCombo::Rebuild()
{
    const QSignalBlocker block(this);
    const QString selected = currentText();
    clear();
    if (!selected.isEmpty())
        addItem(selected);
    if (m_bNoneOffered)
        addItem(QString());
    if (m_pRelays) {
        int index = 0;
        for (std::string point = NextFree(&index); !point.empty(); point = NextFree(&index))
            addItem(QString::fromLatin1(point.c_str()));
    }
    // Without a choice and without the empty entry nothing is selected: a free point shown
    // first is not taken until it is chosen.
    setCurrentIndex(selected.isEmpty() && !m_bNoneOffered ? -1 : 0);
}

void CRelayChoiceCombo::Release()
{
    Free(m_nClaimed);
    m_nClaimed = -1;
    const QSignalBlocker block(this);
    clear();
}

void CRelayChoiceCombo::showPopup()
{
    emit PopupAboutToShow();
    Rebuild();
    QComboBox::showPopup();
}

void CRelayChoiceCombo::OnActivated(int index)
{
    Free(m_nClaimed);
    m_nClaimed = -1;
    const QString text = itemText(index);
    if (!text.isEmpty() && Claim(text.toInt()))
        m_nClaimed = text.toInt();
}

std::string CRelayChoiceCombo::NextFree(int* index) const
{
    return m_kind == kRelay ? m_pRelays->NextFreeRelay(index) : m_pRelays->NextFreeOpto(index);
}

void CRelayChoiceCombo::Free(int number)
{
    if (number == -1 || !m_pRelays)
        return;
    if (m_kind == kRelay)
        m_pRelays->FreeRelay(number);
    else
        m_pRelays->FreeOpto(number);
}

bool CRelayChoiceCombo::Claim(int number)
{
    if (!m_pRelays)
        return false;
    return m_kind == kRelay ? m_pRelays->ClaimRelay(number) : m_pRelays->ClaimOpto(number);
}
