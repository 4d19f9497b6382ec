/*
 * Builds a small window with an information icon beside one line of text, which the caller
 * supplies and can read back through Message().
 */
#include "app/PleaseWaitDlg.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QStyle>

#include "platform/DialogKit.h"
#include "platform/TextBoundary.h"

CPleaseWaitDlg::CPleaseWaitDlg(const std::string& message, QWidget* parent)
    : CWaitDlg(parent)
{
    setObjectName(QStringLiteral("PleaseWaitDlg"));
    setWindowTitle(QStringLiteral("Please Wait..."));
    auto* layout = new QHBoxLayout(this);

    auto* icon = kit::Label(this, QString(), "icon");
    icon->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxInformation).pixmap(32, 32));
    layout->addWidget(icon);

    m_message = kit::Label(this, QStringLiteral("Retrieving configuration data from target"), "message");
    m_message->setMinimumWidth(260);
    // The caller's message replaces the default wording before the constructor returns, so the
    // default only serves as the label's first text.
    m_message->setText(text::ToQt(message));
    layout->addWidget(m_message);
}

QString CPleaseWaitDlg::Message() const
{
    return m_message->text();
}
