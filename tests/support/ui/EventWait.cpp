/*
 * Tests a condition between short slices of the event loop until it holds or the time is up, then
 * once more for the result.
 */
#include "support/ui/EventWait.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QThread>

bool WaitUntil(const std::function<bool()>& done, int timeoutMs)
{
    QElapsedTimer timer;
    timer.start();
    while (!done() && timer.elapsed() < timeoutMs) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        QThread::msleep(2);
    }
    return done();
}

void RunEventsFor(int ms)
{
    WaitUntil([] { return false; }, ms);
}
