/*
 * Lines up text labels with the positions a slider's handle takes for given values. The
 * constructor makes one label per mark, and each resize or show runs PlaceLabels, which asks
 * PositionOf for the handle's centre. That position comes from the slider's own style, so the
 * labels follow its groove and handle sizes.
 */
#include "platform/SliderScale.h"

#include <QLabel>
#include <QSlider>
#include <QStyle>
#include <QStyleOptionSlider>

#include <algorithm>

CSliderScale::CSliderScale(
    QSlider* slider, const std::vector<std::pair<int, QString>>& marks, QWidget* parent)
    : QWidget(parent)
    , m_pSlider(slider)
{
    for (const auto& [value, text] : marks) {
        auto* label = new QLabel(text, this);
        label->adjustSize();
        m_labels.emplace_back(value, label);
    }
}

QLabel* CSliderScale::LabelAt(int value) const
{
    for (const auto& [at, label] : m_labels) {
        if (at == value)
            return label;
    }
    return nullptr;
}

int CSliderScale::PositionOf(int value) const
{
    QStyleOptionSlider option;
    option.initFrom(m_pSlider);
    option.orientation = m_pSlider->orientation();
    option.minimum = m_pSlider->minimum();
    option.maximum = m_pSlider->maximum();
    // The option describes the slider as if it stood at value; the real slider is not moved.
    option.sliderPosition = value;
    option.sliderValue = value;
    option.tickPosition = m_pSlider->tickPosition();
    option.subControls = QStyle::SC_SliderGroove | QStyle::SC_SliderHandle;
    const QStyle* style = m_pSlider->style();
    const QRect groove
        = style->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderGroove, m_pSlider);
    const QRect handle
        = style->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderHandle, m_pSlider);
    // The handle's centre travels the groove less one handle width. With a groove of 200 from x 0,
    // a handle of 20 and a range of 0 to 100, value 50 gives 10 + 90 = 100.
    const int span = std::max(0, groove.width() - handle.width());
    const int x = groove.x() + handle.width() / 2
        + QStyle::sliderPositionFromValue(option.minimum, option.maximum, value, span);
    return mapFromGlobal(m_pSlider->mapToGlobal(QPoint(x, 0))).x();
}

QSize CSliderScale::sizeHint() const
{
    int height = 0;
    for (const auto& entry : m_labels)
        height = std::max(height, entry.second->sizeHint().height());
    return { 0, height };
}

void CSliderScale::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    PlaceLabels();
}

void CSliderScale::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    PlaceLabels();
}

void CSliderScale::PlaceLabels()
{
    for (const auto& [value, label] : m_labels) {
        const int w = label->sizeHint().width();
        // A label 40 wide in a scale of 200 goes to 0 for position 10 and to 160 for position 195.
        // The inner max keeps the upper bound from falling below 0, which clamp requires, when the
        // label is wider than the scale.
        const int left = std::clamp(PositionOf(value) - w / 2, 0, std::max(0, width() - w));
        label->setGeometry(left, 0, w, label->sizeHint().height());
    }
}
