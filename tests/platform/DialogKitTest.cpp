#include "platform/DialogKit.h"

#include <QComboBox>
#include <QLineEdit>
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

} // namespace
