#pragma once

#include <QWidget>

#include <utility>
#include <vector>

class QLabel;
class QSlider;

// The scale beneath a horizontal slider: each label sits centred under the tick of its value
// (0 dB under the 0 dB position, however the range is split), kept inside the scale's width.
class CSliderScale : public QWidget {
    Q_OBJECT
public:
    // marks: value and label text, for values of the slider's range.
    CSliderScale(QSlider* slider, const std::vector<std::pair<int, QString>>& marks, QWidget* parent);

    // The label under value, or null.
    QLabel* LabelAt(int value) const;
    // Where the slider's handle centre stands for value, in this widget's coordinates.
    int PositionOf(int value) const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void PlaceLabels();

    QSlider* m_pSlider;
    std::vector<std::pair<int, QLabel*>> m_labels;
};
