#pragma once

class QGroupBox;
class QLabel;
class QSlider;
class QWidget;

// The audio level controls that the source attribute pages and the audio-only properties
// dialog share: the "Audio Source Level" box, a slider from -48 to +12 dB under its scale with
// the value shown beside it, and the "Level Processing Enable" box, a slider from 0 to 8 levels.
class CAudioLevelSliders {
public:
    static constexpr int kLevelOffset = 48; // slider position of 0 dB

    // The level box with its slider ("audioLevel") and value text ("audioLevelText"); the text
    // follows the slider.
    static QGroupBox* LevelBox(QWidget* parent, QSlider*& level, QLabel*& levelText);
    // The processing box with its slider ("levelProcessing").
    static QGroupBox* ProcessingBox(QWidget* parent, QSlider*& processing);
};
