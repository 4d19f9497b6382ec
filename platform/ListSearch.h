#pragma once

class QAbstractItemModel;
class QString;

// Finds entries of a list or combo box by text, as list controls do for keyboard search.
class CListSearch {
public:
    // The first row, after start and wrapping round to it, whose text begins with prefix
    // (ASCII letter case ignored); -1 when none does. A start of -1 searches from the top.
    static int FindStringPrefix(const QAbstractItemModel& model, int start, const QString& prefix);
};
