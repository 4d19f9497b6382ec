/*
 * Searches column 0 of a model, row by row, for text with a given beginning.
 */
#include "platform/ListSearch.h"

#include <QAbstractItemModel>
#include <QString>

#include "config/AsciiText.h"
#include "platform/TextBoundary.h"

int CListSearch::FindStringPrefix(const QAbstractItemModel& model, int start, const QString& prefix)
{
    const int count = model.rowCount();
    const int first = (start < 0 || start >= count) ? 0 : start + 1;
    const std::string wanted = text::FromQt(prefix);
    for (int n = 0; n < count; ++n) {
        // With 4 rows and start 2 the order is 3, 0, 1, 2, so start comes last.
        const int row = (first + n) % count;
        if (ascii::StartsWithNoCase(text::FromQt(model.index(row, 0).data().toString()), wanted))
            return row;
    }
    return -1;
}
