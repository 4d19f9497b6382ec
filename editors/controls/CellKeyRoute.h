#pragma once

#include <functional>

class CTypingFilter;
class CZVListCtrl;
class QKeyEvent;

// The route a key pressed in one of the grid's cell editors takes: the editor's own keys
// first (ownKey: the editor has already handled it), then the grid's rules, then the typing
// filter, and only then the editor's widget (passToWidget). Whichever takes it, the key is
// consumed: the grid has seen it and it must not reach the grid or the dialog a second time.
// Always true, for the editor's event().
bool RouteCellKey(QKeyEvent* key, bool ownKey, CZVListCtrl* grid, CTypingFilter* filter,
    const std::function<void()>& passToWidget);
