#include "platform/DialogKit.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QSlider>
#include <QSpinBox>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include "platform/SliderScale.h"
#include "support/ui/GridDriver.h"

namespace {

// An editable drop-down list behaves as the list boxes of the configuration's dialogs: what the
// user types stays as typed, is never completed from the entries and never becomes an entry.
TEST(DialogKit, AnEditableComboNeitherCompletesNorInsertsTypedText)
{
    QWidget parent;
    QComboBox* combo
        = kit::Combo(&parent, "typed", { QStringLiteral("CAM10"), QStringLiteral("CAM1") }, true);
    EXPECT_EQ(combo->objectName(), QStringLiteral("typed"));
    parent.show();
    parent.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&parent));
    combo->setFocus();
    combo->lineEdit()->clear();
    QTest::keyClicks(combo->lineEdit(), QStringLiteral("CA"));
    EXPECT_EQ(combo->currentText(), QStringLiteral("CA"));
    QTest::keyClick(combo->lineEdit(), Qt::Key_Return);
    EXPECT_EQ(combo->currentText(), QStringLiteral("CA"));
    EXPECT_EQ(combo->count(), 2);
    EXPECT_EQ(combo->findText(QStringLiteral("CA")), -1);

    QComboBox* fixed = kit::Combo(&parent, "fixed", { QStringLiteral("A") });
    EXPECT_FALSE(fixed->isEditable());
}

// A character held with Alt alone is a command and never typed into a box; Ctrl+Alt is AltGr on
// some keyboards and types its character as any key does.
TEST(DialogKit, AnEditableComboTypesAltGrCharactersButNotAltOnes)
{
    struct Case {
        Qt::KeyboardModifiers modifiers;
        Qt::Key key;
        const char* text;
        const char* typed;
    };
    const Case cases[] = {
        { Qt::NoModifier, Qt::Key_1, "1", "1" },
        { Qt::AltModifier, Qt::Key_1, "1", "" },
        { Qt::ControlModifier | Qt::AltModifier, Qt::Key_At, "@", "@" },
    };
    QWidget parent;
    QComboBox* combo = kit::Combo(&parent, "typed", {}, true);
    parent.show();
    parent.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&parent));
    combo->setFocus();
    for (const Case& c : cases) {
        combo->lineEdit()->clear();
        QTest::sendKeyEvent(QTest::Press, combo, c.key, QString::fromLatin1(c.text), c.modifiers);
        EXPECT_EQ(combo->currentText(), QString::fromLatin1(c.typed)) << c.text << " " << c.modifiers;
    }
}

// A number box shows its number in the ASCII digits without group separators, whatever the
// user's locale, as the files and the grids write numbers.
TEST(DialogKit, ANumberBoxShowsItsNumberInAsciiDigitsInEveryLocale)
{
    const QLocale before;
    for (const QLocale& locale : { QLocale(QLocale::Arabic, QLocale::Egypt),
             QLocale(QLocale::German, QLocale::Germany), QLocale(QLocale::English, QLocale::UnitedStates) }) {
        QLocale::setDefault(locale);
        QWidget parent;
        QSpinBox* spin = kit::Spin(&parent, "count", 0, 99999);
        spin->setValue(12345);
        EXPECT_EQ(spin->text(), QStringLiteral("12345")) << locale.name().toStdString();
    }
    QLocale::setDefault(before);
}

// A slider moves by the keys as a track bar does: Left and Up one step toward the minimum, Right
// and Down toward the maximum, Page Up and Page Down by a fifth of the range (at least 1), Home
// and End to the ends.
TEST(DialogKit, ASliderMovesByTheTrackBarsKeys)
{
    struct CKeyCase {
        int min, max, start;
        Qt::Key key;
        int expected;
    };
    const CKeyCase cases[] = {
        { 0, 60, 48, Qt::Key_Left, 47 },
        { 0, 60, 48, Qt::Key_Up, 47 },
        { 0, 60, 48, Qt::Key_Right, 49 },
        { 0, 60, 48, Qt::Key_Down, 49 },
        { 0, 60, 30, Qt::Key_PageUp, 18 },
        { 0, 60, 30, Qt::Key_PageDown, 42 },
        { 0, 60, 30, Qt::Key_Home, 0 },
        { 0, 60, 30, Qt::Key_End, 60 },
        { 0, 8, 4, Qt::Key_PageUp, 3 },
        { 0, 8, 4, Qt::Key_PageDown, 5 },
        { 0, 4, 2, Qt::Key_PageDown, 3 },
    };
    QWidget parent;
    parent.show();
    parent.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&parent));
    for (const CKeyCase& c : cases) {
        QSlider* slider = kit::Slider(&parent, "level", c.min, c.max);
        slider->show();
        slider->setValue(c.start);
        slider->setFocus();
        QTest::keyClick(slider, c.key);
        EXPECT_EQ(slider->value(), c.expected)
            << c.min << ".." << c.max << " from " << c.start << " key " << c.key;
        delete slider;
    }
}

// The scale under a slider: each label stands centred where the handle stands for its value, so
// that a click there with the button that sets the slider at once (the middle one) gives that
// value; at the ends the labels stay inside the scale, and the scale is as tall as they are. The
// labels follow the slider when the scale is made narrower or wider.
TEST(DialogKit, AScaleLabelStandsWhereTheHandleStandsForItsValue)
{
    QWidget parent;
    QSlider* slider = kit::Slider(&parent, "level", 0, 60);
    const std::vector<std::pair<int, QString>> marks
        = { { 0, QStringLiteral("-48") }, { 48, QStringLiteral("0") }, { 60, QStringLiteral("+12") } };
    QWidget* box = kit::WithScale(slider, marks);
    auto* layout = new QVBoxLayout(&parent);
    layout->addWidget(box);
    parent.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&parent));
    const auto* scale = box->findChild<CSliderScale*>();
    ASSERT_TRUE(scale);
    for (const int width : { 420, 260, 600 }) {
        SCOPED_TRACE(width);
        parent.resize(width, parent.sizeHint().height());
        griddriver::Flush();
        for (const auto& [value, text] : marks) {
            SCOPED_TRACE(text.toStdString());
            const QLabel* label = scale->LabelAt(value);
            ASSERT_TRUE(label);
            EXPECT_EQ(label->text(), text);
            EXPECT_TRUE(scale->rect().contains(label->geometry())) << "inside the scale";
            EXPECT_GE(scale->height(), label->sizeHint().height());
            const QRect shown = label->geometry();
            const int centre = shown.left() + shown.width() / 2;
            // The end labels may be pushed inside; they still stand over their end of the slider.
            if (shown.left() > 0 && shown.right() < scale->width() - 1) {
                slider->setValue(value == 0 ? 60 : 0);
                const QPoint at = slider->mapFromGlobal(scale->mapToGlobal(QPoint(centre, 0)));
                QTest::mouseClick(slider, Qt::MiddleButton, {}, QPoint(at.x(), slider->height() / 2));
                EXPECT_EQ(slider->value(), value) << "a click on the label's centre";
            } else {
                EXPECT_EQ(value == 0, shown.left() == 0);
            }
        }
    }
}

} // namespace
