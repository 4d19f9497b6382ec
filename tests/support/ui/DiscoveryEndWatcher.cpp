/*
 * Checks the type before casting, and returns false so that events still reach their windows.
 */
#include "support/ui/DiscoveryEndWatcher.h"

#include "app/DiscoveryMessage.h"

bool CDiscoveryEndWatcher::eventFilter(QObject*, QEvent* event)
{
    if (event->type() == CDiscoveryMessage::kType && static_cast<CDiscoveryMessage*>(event)->IsEnd())
        ++ends;
    return false;
}
