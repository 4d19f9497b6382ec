#include <gtest/gtest.h>

#include <QDialogButtonBox>
#include <QLineEdit>
#include <QPushButton>

#include "app/TargetIPDlg.h"
#include "platform/IPAddressCtrl.h"

namespace {

std::vector<std::string> Fields(const CTargetIPDlg& dialog)
{
    std::vector<std::string> texts;
    for (int i = 0; i < 4; ++i)
        texts.push_back(dialog.findChild<CIPAddressCtrl*>("targetAddress")->Field(i)->text().toStdString());
    return texts;
}

}  // namespace

TEST(TargetIPDlg, ShowsTheAddressAndReturnsTheEnteredOne)
{
    for (auto button : { QDialogButtonBox::Ok, QDialogButtonBox::Cancel }) {
        CTargetIPDlg dialog;
        dialog.m_dwAddress = 0x7F000001;
        dialog.show();
        EXPECT_EQ(dialog.windowTitle(), "Ethernet Connection Information");
        EXPECT_EQ(Fields(dialog), (std::vector<std::string> { "127", "0", "0", "1" }));
        EXPECT_EQ(dialog.focusWidget(), dialog.findChild<CIPAddressCtrl*>()->Field(0));
        auto* control = dialog.findChild<CIPAddressCtrl*>("targetAddress");
        control->Field(1)->setText("");
        control->Field(2)->setText("300");
        control->Field(3)->setText("9");
        dialog.findChild<QDialogButtonBox*>()->button(button)->click();
        EXPECT_EQ(dialog.m_dwAddress, 0x7F00FF09u);
    }
}
