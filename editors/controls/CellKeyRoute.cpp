/*
 * Offers a key to the handlers in turn; the short circuit keeps it from those after the one that
 * takes it.
 */
#include "editors/controls/CellKeyRoute.h"

#include <QKeyEvent>

#include "editors/controls/TypingFilter.h"
#include "editors/controls/ZVListCtrl.h"

bool RouteCellKey(QKeyEvent* key, bool ownKey, CZVListCtrl* grid, CTypingFilter* filter,
    const std::function<void()>& passToWidget)
{
    if (ownKey || grid->PreTranslateKey(key) || filter->FilterKey(key))
        return true;
    passToWidget();
    // The widget may have ignored the key, and Qt would then pass it to the parent.
    key->accept();
    return true;
}
