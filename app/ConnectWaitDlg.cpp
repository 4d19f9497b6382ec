#include "app/ConnectWaitDlg.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

CConnectWaitDlg::CConnectWaitDlg(const std::string& address, QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("ConnectWaitDlg"));
    setWindowTitle(QStringLiteral("Please Wait..."));
    auto* layout = new QVBoxLayout(this);

    auto* caption = new QLabel(QStringLiteral("Attempting to connect to"), this);
    caption->setObjectName(QStringLiteral("caption"));
    layout->addWidget(caption);

    m_address = new QLineEdit(QStringLiteral("999.999.999.999"), this);
    m_address->setObjectName(QStringLiteral("address"));
    m_address->setReadOnly(true);
    m_address->setText(QString::fromLatin1(address));
    layout->addWidget(m_address);

    // The animation area plays no clip; it keeps the dialog's proportions.
    auto* animation = new QLabel(this);
    animation->setObjectName(QStringLiteral("animation"));
    animation->setMinimumSize(160, 40);
    layout->addWidget(animation);

    auto* ok = new QPushButton(QStringLiteral("OK"), this);
    ok->setObjectName(QStringLiteral("ok"));
    ok->hide();
    layout->addWidget(ok);
}

QString CConnectWaitDlg::Address() const
{
    return m_address->text();
}
