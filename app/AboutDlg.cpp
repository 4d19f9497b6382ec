/*
 * Lays out a fixed-size modal box in its constructor: the icon spans two rows at the left, the
 * name stands above the version, and the OK button is at the right.
 */
#include "app/AboutDlg.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QStyle>

#include <algorithm>

#include "platform/DialogKit.h"
#include "platform/TextBoundary.h"

CAboutDlg::CAboutDlg(QWidget* parent)
    : CModalDialog(parent)
{
    setObjectName(QStringLiteral("aboutDlg"));
    setWindowTitle(QStringLiteral("About Dorvante"));

    auto* icon = kit::Label(this, QString(), "icon");
    icon->setPixmap(style()->standardIcon(QStyle::SP_ComputerIcon).pixmap(32, 32));
    auto* title = kit::Label(this, QStringLiteral("Dorvante"), "title");
    auto* version = kit::Label(this, text::ToQt(kVersion), "version");
    auto* buttons = kit::Ok(this);

    auto* layout = new QGridLayout(this);
    layout->addWidget(icon, 0, 0, 2, 1, Qt::AlignTop);
    layout->addWidget(title, 0, 1);
    layout->addWidget(version, 1, 1);
    layout->addWidget(buttons, 0, 2, 2, 1, Qt::AlignTop);
    // sizeHint is asked only after the layout is filled; the width never drops below the title
    // bar's.
    setFixedSize(std::max(sizeHint().width(), TitleBarWidth()), sizeHint().height());
}
