#include "platform/QtMessages.h"

#include <QMessageBox>

#include "platform/TextBoundary.h"

namespace {

QMessageBox::StandardButtons ButtonsOf(int style)
{
    switch (style & kMsgButtonMask) {
    case kMsgOkCancel:
        return QMessageBox::Ok | QMessageBox::Cancel;
    case kMsgYesNoCancel:
        return QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
    case kMsgYesNo:
        return QMessageBox::Yes | QMessageBox::No;
    default:
        return QMessageBox::Ok;
    }
}

QMessageBox::Icon IconOf(int style)
{
    switch (style & kMsgIconMask) {
    case kMsgIconError:
        return QMessageBox::Critical;
    case kMsgIconQuestion:
        return QMessageBox::Question;
    case kMsgIconWarning:
        return QMessageBox::Warning;
    case kMsgIconInformation:
        return QMessageBox::Information;
    default:
        // A box without an icon of its own: the plain Yes/No question (keep a file's lines, free
        // relays for a new hardware type) shows none, the save question the question mark and
        // every other box the exclamation mark.
        switch (style & kMsgButtonMask) {
        case kMsgYesNo:
            return QMessageBox::NoIcon;
        case kMsgYesNoCancel:
            return QMessageBox::Question;
        default:
            return QMessageBox::Warning;
        }
    }
}

int AnswerOf(int button)
{
    switch (button) {
    case QMessageBox::Cancel:
        return kAnswerCancel;
    case QMessageBox::Yes:
        return kAnswerYes;
    case QMessageBox::No:
        return kAnswerNo;
    default:
        return kAnswerOk;
    }
}

} // namespace

CQtMessages::CQtMessages(QString programName)
    : m_programName(std::move(programName))
{
}

int CQtMessages::Show(const std::string& text, int style, const std::string& caption)
{
    return ShowText(text::ToQt(text), style, caption);
}

int CQtMessages::ShowWithPath(const std::string& format, const std::string& path, int style)
{
    const CAroundPath parts = AroundPath(format);
    if (!parts.holdsPath)
        return Show(format, style);
    return ShowText(text::ToQt(parts.before) + text::PathToQt(path) + text::ToQt(parts.after), style, {});
}

int CQtMessages::ShowText(const QString& text, int style, const std::string& caption)
{
    const QString title = caption.empty() ? m_programName : text::ToQt(caption);
    QMessageBox box(IconOf(style), title, QString(), ButtonsOf(style), m_parent);
    // Texts carry names and paths from files and the router database: one that looks like
    // markup is shown as it is, with its blanks, tabs and line ends.
    box.setTextFormat(Qt::PlainText);
    box.setText(text);
    const auto buttons = ButtonsOf(style);
    // Closing the box with Escape or its close button gives Cancel when it has one, else the
    // answer that leaves things as they are (No, or OK).
    if (buttons & QMessageBox::Cancel)
        box.setEscapeButton(QMessageBox::Cancel);
    else if (buttons & QMessageBox::No)
        box.setEscapeButton(QMessageBox::No);
    box.setDefaultButton(buttons & QMessageBox::Yes ? QMessageBox::Yes : QMessageBox::Ok);
    return AnswerOf(box.exec());
}
