#include "platform/IPAddressCtrl.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// A control in a window of its own that has the keyboard focus, showing start.
struct ShownControl {
    explicit ShownControl(uint32_t start)
    {
        control.SetAddress(start);
        control.show();
        control.activateWindow();
        QApplication::setActiveWindow(&control);
        (void)QTest::qWaitForWindowActive(&control);
        control.setFocus();
        QCoreApplication::processEvents();
    }

    // Each character as a real key press in whichever field has the focus then.
    void Type(const std::string& keys)
    {
        for (const char c : keys) {
            QWidget* target = QApplication::focusWidget();
            ASSERT_NE(target, nullptr) << "no field has the focus before '" << c << "'";
            QTest::keyClick(target, c);
        }
        QCoreApplication::processEvents();
    }

    std::vector<std::string> Fields() const
    {
        std::vector<std::string> texts;
        for (int i = 0; i < 4; ++i)
            texts.push_back(control.Field(i)->text().toStdString());
        return texts;
    }

    CIPAddressCtrl control;
};

} // namespace

TEST(IPAddressCtrl, AnAddressTypedInOneGoFillsTheFourFields)
{
    struct Case {
        uint32_t start;
        const char* typed;
        std::vector<std::string> fields;
        const char* address;
    };
    const Case cases[] = {
        // The separator after a full field is not a second move.
        { 0, "127.0.0.1", { "127", "0", "0", "1" }, "127.0.0.1" },
        { 0, "10.1.2.3", { "10", "1", "2", "3" }, "10.1.2.3" },
        // The shown address is replaced field by field, not added to.
        { 0xC0A80164, "10.1.2.3", { "10", "1", "2", "3" }, "10.1.2.3" },
        // Three digits end a field without a separator; a field left is written as its number.
        { 0, "127001002003", { "127", "1", "2", "003" }, "127.1.2.3" },
        { 0, "300.1.2.3", { "255", "1", "2", "3" }, "255.1.2.3" },
        // A separator in a field not typed in is ignored; the last field has no next one.
        { 0, "1..2", { "1", "2", "0", "0" }, "1.2.0.0" },
        { 0, "127.0.0.1.5", { "127", "0", "0", "15" }, "127.0.0.15" },
    };
    for (const Case& c : cases) {
        ShownControl s(c.start);
        s.Type(c.typed);
        EXPECT_EQ(s.Fields(), c.fields) << c.typed;
        EXPECT_EQ(s.control.GetAddressText(), c.address) << c.typed;
    }
}
