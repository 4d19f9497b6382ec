/*
 * Builds the two group boxes with sliders for audio source settings. Each function returns its box
 * and hands the inner controls back through reference parameters, so the caller can set and read
 * them.
 */
#include "editors/AudioLevelSliders.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QSlider>
#include <QVBoxLayout>

#include <utility>
#include <vector>

#include "platform/DialogKit.h"

QGroupBox* CAudioLevelSliders::LevelBox(QWidget* parent, QSlider*& level, QLabel*& levelText)
{
    auto* box = new QGroupBox(QStringLiteral("Audio Source Level"), parent);
    level = kit::Slider(box, "audioLevel", 0, 60);
    levelText = kit::Label(box, QString(), "audioLevelText");
    // A minimum width keeps the slider from shifting as the number gains or loses characters.
    levelText->setMinimumWidth(30);
    auto* layout = new QHBoxLayout(box);
    // The scale shows positions less kLevelOffset: the marks -48 at 0 and +12 at 60 both put the
    // zero mark at 48.
    layout->addWidget(kit::WithScale(level,
                          { { 0, QStringLiteral("-48") }, { kLevelOffset, QStringLiteral("0") },
                              { 60, QStringLiteral("+12") } }),
        1);
    layout->addWidget(levelText, 0, Qt::AlignTop);
    // The lambda captures these pointer copies by value, as the reference parameters belong to the
    // caller and may not outlive this call.
    QSlider* slider = level;
    QLabel* text = levelText;
    QObject::connect(slider, &QSlider::valueChanged, text,
        [slider, text] { text->setText(QString::number(slider->value() - kLevelOffset)); });
    return box;
}

QGroupBox* CAudioLevelSliders::ProcessingBox(QWidget* parent, QSlider*& processing)
{
    auto* box = new QGroupBox(QStringLiteral("Level Processing Enable"), parent);
    processing = kit::Slider(box, "levelProcessing", 0, 8);
    std::vector<std::pair<int, QString>> scale;
    for (int i = 0; i <= 8; ++i)
        scale.emplace_back(i, QString::number(i));
    auto* layout = new QVBoxLayout(box);
    layout->addWidget(kit::WithScale(processing, scale));
    return box;
}
