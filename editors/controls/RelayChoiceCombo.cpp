#include "editors/controls/RelayChoiceCombo.h"

#include <QSignalBlocker>

#include <cstdlib>

#include "config/RelayTable.h"
#include "platform/DialogKit.h"
#include "platform/TextBoundary.h"

CRelayChoiceCombo::CRelayChoiceCombo(Kind kind, QWidget* parent)
    : QComboBox(parent)
    , m_kind(kind)
{
    connect(this, &QComboBox::activated, this, &CRelayChoiceCombo::OnActivated);
    // Alt+7 chooses no relay: a key held with Alt is a command, as in every box of the dialogs.
    kit::TakeAltKeysAsCommands(this);
}

void CRelayChoiceCombo::Fill(const std::string& numberText)
{
    const QSignalBlocker block(this);
    clear();
    m_nClaimed = -1;
    if (numberText.empty())
        return;
    addItem(text::ToQt(numberText));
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
    QStringList choices = FreeChoices(m_pRelays, m_kind);
    if (!m_bNoneOffered)
        choices.removeFirst();
    addItems(choices);
    // Without a choice and without the empty entry nothing is selected: a free point shown
    // first is not taken until it is chosen.
    setCurrentIndex(selected.isEmpty() && !m_bNoneOffered ? -1 : 0);
}

void CRelayChoiceCombo::Release()
{
    m_nClaimed = Exchange(m_pRelays, m_kind, m_nClaimed, QString());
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
    const int held = m_nClaimed;
    const QString text = itemText(index);
    m_nClaimed = Exchange(m_pRelays, m_kind, held, text);
    if (text.isEmpty() || m_nClaimed != -1)
        return;
    // The table refused the point: another list took it since this one was listed. The list
    // takes back the point it held (freed a moment ago, so free still) and shows it again.
    m_nClaimed = Exchange(m_pRelays, m_kind, -1, held == -1 ? QString() : QString::number(held));
    ShowHeld();
}

void CRelayChoiceCombo::ShowHeld()
{
    {
        const QSignalBlocker block(this);
        setCurrentIndex(findText(m_nClaimed == -1 ? QString() : QString::number(m_nClaimed)));
    }
    Rebuild();
}

QStringList CRelayChoiceCombo::FreeChoices(const CRelayTable* table, Kind kind)
{
    QStringList choices { QString() };
    if (!table)
        return choices;
    int index = 0;
    auto next = [&] { return kind == kRelay ? table->NextFreeRelay(&index) : table->NextFreeOpto(&index); };
    for (std::string point = next(); !point.empty(); point = next())
        choices << text::ToQt(point);
    return choices;
}

int CRelayChoiceCombo::Exchange(CRelayTable* table, Kind kind, int held, const QString& text)
{
    if (!table)
        return -1;
    if (held != -1) {
        if (kind == kRelay)
            table->FreeRelay(held);
        else
            table->FreeOpto(held);
    }
    if (text.isEmpty())
        return -1;
    const int number = text.toInt();
    const bool claimed = kind == kRelay ? table->ClaimRelay(number) : table->ClaimOpto(number);
    return claimed ? number : -1;
}
