#include "platform/ModalDialog.h"

#include <QLineEdit>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <functional>

#include "platform/DialogKit.h"
#include "support/ui/DialogDriver.h"
#include "support/ui/GridDriver.h"

namespace {

// A dialog with a field and OK and Cancel that fills the field as it opens and counts how often
// it opened and how it closed.
class CCountingDialog : public CModalDialog {
public:
    CCountingDialog()
        : m_pField(new QLineEdit(this))
    {
        auto* layout = new QVBoxLayout(this);
        layout->addWidget(m_pField);
        layout->addWidget(kit::OkCancel(this));
    }

    QLineEdit* m_pField;
    int m_nInits = 0;
    int m_nOks = 0;
    int m_nCancels = 0;

protected:
    void OnInitDialog() override
    {
        ++m_nInits;
        m_pField->setText(QStringLiteral("filled"));
    }
    void OnOK() override
    {
        ++m_nOks;
        CModalDialog::OnOK();
    }
    void OnCancel() override
    {
        ++m_nCancels;
        CModalDialog::OnCancel();
    }
};

} // namespace

// The dialog is filled each time the program shows it, and only then: minimising and restoring
// its window keeps what the user typed.
TEST(ModalDialog, RestoringTheWindowKeepsWhatTheUserTyped)
{
    CCountingDialog dialog;
    dialogdriver::Open(dialog);
    EXPECT_EQ(dialog.m_nInits, 1);
    dialog.m_pField->setText(QStringLiteral("typed"));
    dialog.showMinimized();
    griddriver::Flush();
    dialog.showNormal();
    griddriver::Flush();
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(dialog.m_nInits, 1);
    EXPECT_EQ(dialog.m_pField->text(), QStringLiteral("typed"));
    dialog.reject();
    dialogdriver::Open(dialog);
    EXPECT_EQ(dialog.m_nInits, 2) << "shown again by the program";
    EXPECT_EQ(dialog.m_pField->text(), QStringLiteral("filled"));
    dialog.reject();
}

// Every way of closing the dialog goes through its own OK or Cancel handling: the buttons, Enter,
// Escape and closing the window.
TEST(ModalDialog, EveryWayOfClosingGoesThroughOkOrCancel)
{
    struct Case {
        const char* what;
        std::function<void(CCountingDialog&)> close;
        bool ok;
    };
    const Case cases[] = {
        { "OK", [](CCountingDialog& d) { dialogdriver::Ok(d); }, true },
        { "Enter", [](CCountingDialog& d) { QTest::keyClick(d.m_pField, Qt::Key_Return); }, true },
        { "Cancel", [](CCountingDialog& d) { dialogdriver::Cancel(d); }, false },
        { "Escape", [](CCountingDialog& d) { QTest::keyClick(d.m_pField, Qt::Key_Escape); }, false },
        { "window closed", [](CCountingDialog& d) { d.close(); }, false },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CCountingDialog dialog;
        dialogdriver::Open(dialog);
        dialog.m_pField->setFocus();
        c.close(dialog);
        griddriver::Flush();
        EXPECT_FALSE(dialog.isVisible());
        EXPECT_EQ(dialog.m_nOks, c.ok ? 1 : 0);
        EXPECT_EQ(dialog.m_nCancels, c.ok ? 0 : 1);
        EXPECT_EQ(dialog.result(), c.ok ? QDialog::Accepted : QDialog::Rejected);
    }
}
