#include "app/PleaseWaitDlg.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QStyle>

CPleaseWaitDlg::CPleaseWaitDlg(const std::string& message, QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("PleaseWaitDlg"));
    setWindowTitle(QStringLiteral("Please Wait..."));
    auto* layout = new QHBoxLayout(this);

    auto* icon = new QLabel(this);
    icon->setObjectName(QStringLiteral("icon"));
    icon->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxInformation).pixmap(32, 32));
    layout->addWidget(icon);

    m_message = new QLabel(QStringLiteral("Retrieving configuration data from target"), this);
    m_message->setObjectName(QStringLiteral("message"));
    m_message->setMinimumWidth(260);
    m_message->setText(QString::fromLatin1(message));
    layout->addWidget(m_message);
}

QString CPleaseWaitDlg::Message() const
{
    return m_message->text();
}
