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

    // A number equal to a bound stays as written.
    edit.clear();
    QTest::keyClicks(&edit, "0999");
    EXPECT_EQ(edit.text(), "0999");

    // An emptied field stays empty even where the minimum is above the empty text's value.
    CLimitEdit from10;
    from10.SetMin(10);
    QTest::keyClicks(&from10, "5");
    EXPECT_EQ(from10.text(), "10");
    from10.setText("010");
    EXPECT_EQ(from10.text(), "010");
    from10.clear();
    EXPECT_EQ(from10.text(), "");
}

TEST(LimitEdit, AllowedCharactersRestrictOnlyLettersAndDigits)
{
    CLimitEdit edit;
    edit.SetAllowedChars("0123456789");
    QTest::keyClicks(&edit, "1a -2");
    EXPECT_EQ(edit.text(), "1 -2");
}

} // namespace
