#pragma once

#include <QObject>

// Counts the discovery end messages posted to the windows it watches (installed as their
// event filter); what the windows do with the messages is not changed.
class CDiscoveryEndWatcher : public QObject {
    Q_OBJECT
public:
    bool eventFilter(QObject* watched, QEvent* event) override;

    int ends = 0;
};
