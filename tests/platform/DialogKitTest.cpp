#include "platform/DialogKit.h"

#include <QComboBox>
#include <QLineEdit>
#include <QSlider>
#include <QSpinBox>
#include <QTest>

#include <gtest/gtest.h>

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

} // namespace
