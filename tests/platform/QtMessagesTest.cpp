#include "platform/QtMessages.h"

#include <QAbstractButton>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/ui/DialogDriver.h"

namespace {

// What a message box showed while it was open.
struct CShownBox {
    QMessageBox::StandardButtons buttons;
    QMessageBox::StandardButton defaultButton = QMessageBox::NoButton;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QString title;
    QString text;
    Qt::TextFormat format = Qt::AutoText;
    QString shownText; // what the box's text label shows
};

// Shows text with style, looks at the box and closes it with key; returns the answer.
int ShowAndPress(CQtMessages& messages, const std::string& text, int style, const std::string& caption,
    Qt::Key key, CShownBox* shown, const char* grabName = nullptr)
{
    dialogdriver::OnNextModal([shown, key, grabName](QWidget* w) {
        auto* box = qobject_cast<QMessageBox*>(w);
        ASSERT_TRUE(box);
        shown->buttons = box->standardButtons();
        if (box->defaultButton())
            shown->defaultButton = box->standardButton(box->defaultButton());
        shown->icon = box->icon();
        shown->title = box->windowTitle();
        shown->text = box->text();
        shown->format = box->textFormat();
        if (const auto* label = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label")))
            shown->shownText = label->textFormat() == Qt::PlainText ? label->text() : QString();
        if (grabName)
            dialogdriver::Grab(*box, grabName);
        QTest::keyClick(box, key);
    });
    return messages.Show(text, style, caption);
}

} // namespace

// Each style shows its buttons and icon (a Yes/No question given no icon shows none); Enter
// gives its first button, Escape the answer that leaves things as they are (Cancel where there
// is one, else No, else OK).
TEST(QtMessages, EachStyleShowsItsButtonsAndIconAndAnswersEnterAndEscape)
{
    using B = QMessageBox;
    struct Case {
        const char* what;
        int style;
        QMessageBox::StandardButtons buttons;
        QMessageBox::Icon icon;
        int enterAnswer;
        int escapeAnswer;
    };
    const Case cases[] = {
        { "OK", kMsgOk, B::Ok, B::Warning, kAnswerOk, kAnswerOk },
        { "OK with an error icon", kMsgOk | kMsgIconError, B::Ok, B::Critical, kAnswerOk, kAnswerOk },
        { "OK and Cancel", kMsgOkCancel, B::Ok | B::Cancel, B::Warning, kAnswerOk, kAnswerCancel },
        { "Yes and No: no icon", kMsgYesNo, B::Yes | B::No, B::NoIcon, kAnswerYes, kAnswerNo },
        { "Yes, No and Cancel", kMsgYesNoCancel, B::Yes | B::No | B::Cancel, B::Question, kAnswerYes,
            kAnswerCancel },
        { "Yes and No with an information icon", kMsgYesNo | kMsgIconInformation, B::Yes | B::No,
            B::Information, kAnswerYes, kAnswerNo },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CQtMessages messages;
        CShownBox shown;
        EXPECT_EQ(
            ShowAndPress(messages, "Make this change?", c.style, {}, Qt::Key_Return, &shown), c.enterAnswer);
        EXPECT_EQ(shown.buttons, c.buttons);
        EXPECT_EQ(shown.icon, c.icon);
        EXPECT_EQ(shown.defaultButton, c.enterAnswer == kAnswerYes ? B::Yes : B::Ok);
        EXPECT_EQ(DefaultAnswer(c.style), c.enterAnswer) << "tests' unscripted answer is Enter's";
        EXPECT_EQ(
            ShowAndPress(messages, "Make this change?", c.style, {}, Qt::Key_Escape, &shown), c.escapeAnswer);
    }
}

// The caption is the program's name unless the caller gives one.
TEST(QtMessages, CaptionIsTheProgramNameUnlessGiven)
{
    CQtMessages messages;
    CShownBox shown;
    ShowAndPress(messages, "Verification completed with no errors.", kMsgOk, {}, Qt::Key_Return, &shown);
    EXPECT_EQ(shown.title, QStringLiteral("Dorvante"));
    ShowAndPress(messages, "Verification completed with no errors.", kMsgOk, "Relay Properties",
        Qt::Key_Return, &shown);
    EXPECT_EQ(shown.title, QStringLiteral("Relay Properties"));
}

// A message shows its text as it is: names and paths come from files and the router database,
// and one that looks like markup must neither be rendered nor lose its blanks, tabs and lines.
TEST(QtMessages, TextIsShownAsPlainTextByteForByte)
{
    const std::vector<std::string> texts = {
        "<b>VTR1</b> is already in the Router Source List.",
        "Could not open or could not understand configuration input file /tmp/a&lt;b&gt;.confqtp",
        "The following Relay(s) must be freed in order to change the Relay properties. \n\tRelay \t "
        "Source\n\t  3\t<i>CAM</i>\nMake this change?",
        "An error occurred while reading /tmp/caf\xe9.confqtp.\nDo you want to continue?",
    };
    for (size_t i = 0; i < texts.size(); ++i) {
        const std::string& text = texts[i];
        SCOPED_TRACE(text);
        CQtMessages messages;
        CShownBox shown;
        const std::string grabName = "message_box_text_" + std::to_string(i);
        ShowAndPress(messages, text, kMsgYesNo, {}, Qt::Key_Return, &shown, grabName.c_str());
        EXPECT_EQ(shown.format, Qt::PlainText);
        EXPECT_EQ(shown.text, QString::fromLatin1(text.data(), qsizetype(text.size())));
        EXPECT_EQ(shown.shownText, shown.text);
    }
}

// A message that names a file shows the path by the characters its folder and file names stand
// for; the rest of the text is the files' bytes, one character each.
TEST(QtMessages, APathIsShownByItsOwnCharacters)
{
    const struct {
        const char* path;
        QString shown;
    } cases[] = {
        { "/srv/R\xc3\xa9gie 2/Sendeablauf_\xc3\x9c.conf",
            QStringLiteral("/srv/R\u00e9gie 2/Sendeablauf_\u00dc.conf") },
        { "/srv/\xe6\x94\xbe\xe9\x80\x81/a.conf", QStringLiteral("/srv/\u653e\u9001/a.conf") },
        { "/srv/Lat1_R\xe9gie/a.conf", QStringLiteral("/srv/Lat1_R\u00e9gie/a.conf") },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        CQtMessages messages;
        QString text;
        dialogdriver::OnNextModal([&text](QWidget* w) {
            auto* box = qobject_cast<QMessageBox*>(w);
            ASSERT_TRUE(box);
            text = box->text();
            dialogdriver::Grab(*box, "message_box_path");
            QTest::keyClick(box, Qt::Key_Return);
        });
        EXPECT_EQ(
            messages.ShowWithPath("Could not open output file %s; \xA7 kept", c.path, kMsgOk), kAnswerOk);
        EXPECT_EQ(
            text, QStringLiteral("Could not open output file ") + c.shown + QStringLiteral("; \u00a7 kept"));
    }
}
