#include "editors/controls/LimitEdit.h"

#include <QTest>

#include <gtest/gtest.h>

#include "support/ui/GridDriver.h"

namespace {

TEST(LimitEdit, TypedNumbersAreHeldToTheBoundsAndAnEmptyFieldStaysEmpty)
{
    CLimitEdit edit;
    edit.SetMin(0);
    edit.SetMax(999);
    QTest::keyClicks(&edit, "1234");
    EXPECT_EQ(edit.text(), "999");
    edit.clear();
    EXPECT_EQ(edit.text(), "");
    edit.setText("-5"); // the program's own text is held to the bounds as well
    EXPECT_EQ(edit.text(), "0");
}

TEST(LimitEdit, AllowedCharactersRestrictOnlyLettersAndDigits)
{
    CLimitEdit edit;
    edit.SetAllowedChars("0123456789");
    QTest::keyClicks(&edit, "1a -2");
    EXPECT_EQ(edit.text(), "1 -2");
}

} // namespace
