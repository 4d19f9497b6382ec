/*
 * Fills a wait dialog in its constructor, top to bottom: caption, read-only address field,
 * animation area and a hidden OK button. The address is kept only in that field, and Address reads
 * it back from there.
 */
#include "app/ConnectWaitDlg.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "platform/DialogKit.h"
#include "platform/TextBoundary.h"

CConnectWaitDlg::CConnectWaitDlg(const std::string& address, QWidget* parent)
    : CWaitDlg(parent)
{
    setObjectName(QStringLiteral("ConnectWaitDlg"));
    setWindowTitle(QStringLiteral("Please Wait..."));
    auto* layout = new QVBoxLayout(this);

    auto* caption = kit::Label(this, QStringLiteral("Attempting to connect to"), "caption");
    layout->addWidget(caption);

    // This first text is replaced by the real address before the constructor ends.
    m_address = new QLineEdit(QStringLiteral("999.999.999.999"), this);
    m_address->setObjectName(QStringLiteral("address"));
    m_address->setReadOnly(true);
    m_address->setText(text::ToQt(address));
    layout->addWidget(m_address);

    // The animation area plays no clip; it keeps the dialog's proportions.
    auto* animation = kit::Label(this, QString(), "animation");
    animation->setMinimumSize(160, 40);
    layout->addWidget(animation);

    auto* ok = kit::Button(this, QStringLiteral("OK"), "ok");
    // A hidden widget takes no room in the layout.
    ok->hide();
    layout->addWidget(ok);
}

QString CConnectWaitDlg::Address() const
{
    return m_address->text();
}
