/*
 * Records paint regions through an event filter on the widget, which must outlive the watch
 * because the destructor still uses it.
 */
#include "support/ui/PaintWatch.h"

#include <QEvent>
#include <QPaintEvent>
#include <QWidget>

CPaintWatch::CPaintWatch(QWidget& widget)
    : m_widget(widget)
{
    m_widget.installEventFilter(this);
}

CPaintWatch::~CPaintWatch()
{
    m_widget.removeEventFilter(this);
}

QRegion CPaintWatch::Painted() const
{
    QRegion all;
    for (const QRegion& region : regions)
        all += region;
    return all;
}

bool CPaintWatch::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == &m_widget && event->type() == QEvent::Paint)
        regions.push_back(static_cast<QPaintEvent*>(event)->region());
    // False passes the event on, so the widget still paints.
    return false;
}
