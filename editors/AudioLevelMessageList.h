#pragma once

#include <QListWidget>

#include <initializer_list>
#include <string>
#include <vector>

#include "editors/controls/ZVColumn.h"
#include "editors/model/AudioLevelCheck.h"

class CConfigTable;
class CZVListCtrl;
class QDialog;
class QPushButton;

// The message list below the grid of an audio source editor (audio-only or audio monitor
// sources): it runs the level check on the grid's texts, lists the problems one a line, and
// colours the grid cells of the selected message. The grid's columns are the row label, Name,
// Input Group and L1 to L16. It also holds what the two editors share around that grid: the
// dialog's layout, the columns, the cells of names and levels, and the opening from the other
// editor.
class CAudioLevelMessageList : public QListWidget {
    Q_OBJECT
public:
    CAudioLevelMessageList(
        CZVListCtrl* grid, const CAudioLevelCheck::Rules& rules, QWidget* parent = nullptr);

    CAudioLevelCheck& Check() { return m_check; }

    // Marks the editor as opened from the other kind's editor with its connector and level.
    void SetOpenedFromOther(const std::string& connector, int level);
    // After the grid is filled: when opened from the other editor, hides the button that opens
    // it and, with a connector, verifies at once.
    void ShowOpenedFromOther(QPushButton* otherButton, const CConfigTable& other);

    // The dialog's layout: the grid, this list, then the command buttons and OK and Cancel.
    void LayOut(QDialog* dialog, std::initializer_list<QPushButton*> commands);
    // The row label, Name, Input Group and L1 to L16 columns in the given widths.
    static std::vector<CZVColumn> Columns(int nameWidth, int groupWidth, int levelWidth);
    // A source name cell (8 characters, normalised as a name, no commas) and a level cell (two
    // digits).
    static void NameCell(CZVCellInfo& info);
    static void LevelCell(CZVCellInfo& info);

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
