#pragma once

#include <QListWidget>

#include <vector>

#include "editors/model/AudioLevelCheck.h"

class CConfigTable;
class CZVListCtrl;

// The message list below the grid of an audio source editor (audio-only or audio monitor
// sources): it runs the level check on the grid's texts, lists the problems one a line, and
// colours the grid cells of the selected message. The grid's columns are the row label, Name,
// Input Group and L1 to L16.
class CAudioLevelMessageList : public QListWidget {
    Q_OBJECT
public:
    CAudioLevelMessageList(
        CZVListCtrl* grid, const CAudioLevelCheck::Rules& rules, QWidget* parent = nullptr);

    CAudioLevelCheck& Check() { return m_check; }

    // The full verification against the other kind of sources.
    void Verify(const CConfigTable& other);
    // The range check of OK; TRUE when it found nothing (the list is then left as it was).
    bool CheckRange();

private:
    std::vector<CAudioLevelRow> ReadRows() const;
    void Show(const CAudioLevelCheck::Result& result);
    void OnSelectionChanged();
    void ColourMessage(int index);

    CZVListCtrl* m_pGrid;
    CAudioLevelCheck m_check;
};
