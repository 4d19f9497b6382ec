/*
 * Creates one centred label for each fixed level name and, on request, lines the labels up with
 * the grid's columns.
 */
#include "editors/controls/LevelCaptions.h"

#include <QLabel>

#include "config/LevelRec.h"
#include "editors/controls/ZVListCtrl.h"
#include "platform/TextBoundary.h"

CLevelCaptions::CLevelCaptions(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("levelCaptions"));
    for (int i = 0; i < CLevelRec::kFixedNameCount; ++i) {
        auto* caption = new QLabel(text::ToQt(CLevelRec::FixedName(i)), this);
        caption->setAlignment(Qt::AlignCenter);
        m_captions.push_back(caption);
    }
    // front() needs at least one fixed name.
    setFixedHeight(m_captions.front()->sizeHint().height());
}

void CLevelCaptions::Place(const CZVListCtrl& grid, int firstColumn)
{
    if (grid.GetColumnCount() < firstColumn + int(m_captions.size()))
        return; // the columns are not made yet
    // The grid's left edge in the strip's own coordinates.
    const int left = grid.mapTo(window(), QPoint()).x() - mapTo(window(), QPoint()).x();
    // With the grid 20 pixels and the strip 5 pixels from the window's left edge, left is 15, so a
    // column at 100 gets its caption at 115.
    for (size_t i = 0; i < m_captions.size(); ++i) {
        const int column = firstColumn + int(i);
        m_captions[i]->setGeometry(
            left + grid.ColumnPosition(column), 0, grid.GetColumnWidth(column), height());
    }
}
