#pragma once

#include <QComboBox>

#include <string>

class CRelayTable;

// A drop-down list of relay (or opto) numbers that claims the point it shows in a working
// relay table. It remembers the number it holds claimed (-1 for none). Dropping it down lists
// the current choice first (when there is one), then an empty entry, then every point that is
// free and can serve as this kind of point, in point order; a choice frees the point held
// before and claims the new one, so choosing and undoing leaves the table as it was. Free
// points are listed afresh on every drop-down, so lists beside each other never offer a point
// another list has taken; one taken since a closed list was listed, chosen there with the
// keyboard, is refused and the list keeps the point it held.
class CRelayChoiceCombo : public QComboBox {
    Q_OBJECT
public:
    enum Kind { kRelay, kOpto };

    CRelayChoiceCombo(Kind kind, QWidget* parent = nullptr);

    // The table the points are claimed in; must outlive the list.
    void SetRelayTable(CRelayTable* table) { m_pRelays = table; }
    // Whether the list offers the empty entry that gives the point up (on by default). Without
    // it a point is given up only by Release.
    void SetNoneOffered(bool offered) { m_bNoneOffered = offered; }
    // Shows a record's number (its text, "" for none) as the held point. The record already
    // holds the claim, so nothing is claimed here.
    void Fill(const std::string& numberText);
    // Lists the choices anew, keeping the current one first.
    void Rebuild();
    // The point held; -1 for none.
    int GetClaimed() const { return m_nClaimed; }
    // Frees the point held and shows no choice.
    void Release();

    void showPopup() override;

    // The same choices for lists that are not this control (a grid's drop-down cells): the
    // empty entry, then every free point of the kind, in point order.
    static QStringList FreeChoices(const CRelayTable* table, Kind kind);
    // The choice of text in place of the point held: frees held (-1: none) and claims text's
    // number. Returns the point now held, -1 for an empty text or a point that is taken.
    static int Exchange(CRelayTable* table, Kind kind, int held, const QString& text);
signals:
    // The list is about to drop down, before it is listed anew.
    void PopupAboutToShow();

private:
    void OnActivated(int index);
    // Shows the point held again (a choice that was refused), listed afresh.
    void ShowHeld();

    Kind m_kind;
    CRelayTable* m_pRelays = nullptr;
    int m_nClaimed = -1;
    bool m_bNoneOffered = true;
};
