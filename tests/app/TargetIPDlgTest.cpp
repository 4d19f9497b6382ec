/*
 * Drives the address dialog as a user would and compares what its four fields show with the
 * address it hands back, a 32-bit number whose high byte is the first field. Two tests open the
 * dialog themselves and set m_dwAddress before show; the last goes through the application's
 * command, which runs the dialog modally, so the steps that fill it in wait in a timer.
 */
#include "app/TargetIPDlg.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include "app/DorvanteApp.h"
#include "app/DorvanteDoc.h"
#include "platform/IPAddressCtrl.h"
#include "support/ui/DialogDriver.h"
#include "support/ui/TestApp.h"

namespace {

std::vector<std::string> Fields(const CTargetIPDlg& dialog)
{
    std::vector<std::string> texts;
    for (int i = 0; i < 4; ++i)
        texts.push_back(
            dialogdriver::Child<CIPAddressCtrl>(dialog, "targetAddress")->Field(i)->text().toStdString());
    return texts;
}

} // namespace

TEST(TargetIPDlg, ShowsTheAddressAndReturnsTheEnteredOne)
{
    // The dialog writes the entered address back with Cancel as well as with OK; the document
    // stays as it was on Cancel, as the last test shows.
    for (auto button : { QDialogButtonBox::Ok, QDialogButtonBox::Cancel }) {
        CTargetIPDlg dialog;
        dialog.m_dwAddress = 0x7F000001;
        dialog.show();
        EXPECT_EQ(dialog.windowTitle(), "Ethernet Connection Information");
        EXPECT_EQ(Fields(dialog), (std::vector<std::string> { "127", "0", "0", "1" }));
        EXPECT_EQ(dialog.focusWidget(), dialogdriver::Child<CIPAddressCtrl>(dialog)->Field(0));
        dialogdriver::Grab(dialog, "target_ip");
        auto* control = dialog.findChild<CIPAddressCtrl*>("targetAddress");
        control->Field(1)->setText("");
        control->Field(2)->setText("300");
        control->Field(3)->setText("9");
        dialogdriver::Child<QDialogButtonBox>(dialog)->button(button)->click();
        // The untouched 127, the emptied field as 0, 300 held to 255 (0xFF), and 9.
        EXPECT_EQ(dialog.m_dwAddress, 0x7F00FF09u);
    }
}

TEST(TargetIPDlg, AnAddressTypedInOneGoIsTheOneReturned)
{
    struct Case {
        uint32_t shown;
        const char* typed;
        uint32_t returned;
    };
    for (const Case& c : {
             Case { 0, "127.0.0.1", 0x7F000001u },
             Case { 0xC0A80164, "10.1.2.3", 0x0A010203u },
         }) {
        CTargetIPDlg dialog;
        dialog.m_dwAddress = c.shown;
        dialog.show();
        // QApplication::focusWidget() gives null until a window of the application is active, and
        // the key clicks below need a widget to go to.
        QApplication::setActiveWindow(&dialog);
        ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
        // The focus widget is asked for again at each key, so once a dot moves the focus the next
        // digits land in the next field.
        for (const char* key = c.typed; *key; ++key)
            QTest::keyClick(QApplication::focusWidget(), *key);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        EXPECT_EQ(dialog.result(), QDialog::Accepted) << c.typed;
        EXPECT_EQ(dialog.m_dwAddress, c.returned) << c.typed;
    }
}

// The Target IP Address command: the document's first target in the dialog, and the entered
// address back into it with its port kept.
TEST(TargetIPDlg, CommandEditsTheFirstTargetAndKeepsItsPort)
{
    struct Case {
        std::string before;
        std::vector<std::string> shown;
        QDialogButtonBox::StandardButton button;
        std::string after;
    };
    // A number in the stored text keeps its low byte, so 300 shows as 44 (300 - 256), whereas 300
    // put into a field becomes 255; numbers left out show as 0.
    const Case cases[] = {
        { "127.0.0.1", { "127", "0", "0", "1" }, QDialogButtonBox::Ok, "127.0.0.9" },
        { "10.300", { "10", "44", "0", "0" }, QDialogButtonBox::Ok, "10.44.0.9" },
        { "", { "0", "0", "0", "0" }, QDialogButtonBox::Ok, "0.0.0.9" },
        { "127.0.0.1", { "127", "0", "0", "1" }, QDialogButtonBox::Cancel, "127.0.0.1" },
    };
    for (const Case& c : cases) {
        CTestApp t;
        ASSERT_TRUE(t.Start());
        t.Doc().SetTarget1(c.before, 7001);
        std::vector<std::string> shown;
        // Queued before the command, since OnTargetIPAddress returns only after the dialog closes;
        // the timer fires inside the dialog's own event loop.
        QTimer::singleShot(0, [&] {
            auto* dialog = qobject_cast<CTargetIPDlg*>(QApplication::activeModalWidget());
            ASSERT_TRUE(dialog);
            shown = Fields(*dialog);
            dialogdriver::Child<CIPAddressCtrl>(*dialog)->Field(3)->setText("9");
            dialogdriver::Child<QDialogButtonBox>(*dialog)->button(c.button)->click();
        });
        t.app->OnTargetIPAddress();
        EXPECT_EQ(shown, c.shown) << c.before;
        int port = 0;
        EXPECT_EQ(t.Doc().GetTarget1(&port), c.after) << c.before;
        EXPECT_EQ(port, 7001);
    }
}
