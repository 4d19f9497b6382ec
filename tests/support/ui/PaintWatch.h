#pragma once

#include <QObject>
#include <QRegion>

#include <vector>

class QWidget;

// While it lives, records every region the widget is asked to paint, one per paint event.
class CPaintWatch : public QObject {
public:
    explicit CPaintWatch(QWidget& widget);
    ~CPaintWatch() override;
    CPaintWatch(const CPaintWatch&) = delete;
    CPaintWatch& operator=(const CPaintWatch&) = delete;

    // Everything painted so far, as one region.
    QRegion Painted() const;

    std::vector<QRegion> regions;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget& m_widget;
};
