#include "platform/DialogKit.h"

#include <QComboBox>
#include <QLineEdit>
#include <QSlider>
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
