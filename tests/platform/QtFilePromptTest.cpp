#include "platform/QtFilePrompt.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/ui/DialogDriver.h"
#include "support/ui/GridDriver.h"

namespace {

// The name field of w when it is a file dialog; otherwise closes w, so that the test goes on,
// and gives null.
QLineEdit* NameField(QWidget* w)
{
    auto* dialog = qobject_cast<QFileDialog*>(w);
    if (auto* name = dialog ? dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit")) : nullptr)
        return name;
    ADD_FAILURE() << "no file dialog with a name field opened";
    w->close();
    return nullptr;
}

// What the file dialog of a request shows in its list of file types, and the filters it applies.
struct CShownFilters {
    std::vector<std::string> names;
    std::vector<std::string> applied;
};

CShownFilters AskAndLook(const std::string& filter, const char* grabName)
{
    CShownFilters shown;
    dialogdriver::OnNextModal([&shown, grabName](QWidget* w) {
        if (auto* dialog = qobject_cast<QFileDialog*>(w)) {
            if (const auto* types = dialog->findChild<QComboBox*>(QStringLiteral("fileTypeCombo")))
                for (int i = 0; i < types->count(); ++i)
                    shown.names.push_back(types->itemText(i).toStdString());
            for (const QString& applied : dialog->nameFilters())
                shown.applied.push_back(applied.toStdString());
            dialogdriver::Grab(*dialog, grabName);
        }
        w->close();
    });
    CFilePromptRequest request;
    request.title = "Import Configuration From File";
    request.filter = filter;
    request.defaultExtension = "conf";
    CQtFilePrompt prompt;
    EXPECT_EQ(prompt.Ask(request), "") << "closing the dialog answers nothing";
    return shown;
}

} // namespace

// The list of file types shows each filter's name exactly as the program gives it, as the
// desktop's dialog of the original did, while the dialog still applies the filter's patterns.
TEST(QtFilePrompt, FileTypesShowTheirNamesAsGivenAndApplyTheirPatterns)
{
    struct Case {
        const char* what;
        const char* filter;
        std::vector<std::string> names;
        std::vector<std::string> applied;
    };
    const Case cases[] = {
        { "file_prompt_config", "Config file(*.confqtp)|*.confqtp;*.conf|All files(*.*)|*.*",
            { "Config file(*.confqtp)", "All files(*.*)" },
            { "Config file(*.confqtp) (*.confqtp *.conf)", "All files(*.*) (*.*)" } },
        { "file_prompt_export", "Config file(*.txt)|*.txt|All files(*.*)|*.*",
            { "Config file(*.txt)", "All files(*.*)" },
            { "Config file(*.txt) (*.txt)", "All files(*.*) (*.*)" } },
        { "file_prompt_document", "All Files (*)|*", { "All Files (*)" }, { "All Files (*) (*)" } },
    };
    for (const Case& c : cases) {
        const CShownFilters shown = AskAndLook(c.filter, c.what);
        EXPECT_EQ(shown.names, c.names) << c.filter;
        EXPECT_EQ(shown.applied, c.applied) << c.filter;
    }
}

// The open form asks nothing of a name that names no file yet and gives it the default
// extension when it has none of its own.
TEST(QtFilePrompt, ANameWithoutExtensionGetsTheDefaultOneAndNeedNotExist)
{
    struct Case {
        const char* typed;
        const char* answered;
    };
    const Case cases[] = {
        { "exported", "exported.conf" },
        { "exported.txt", "exported.txt" },
    };
    for (const Case& c : cases) {
        dialogdriver::OnNextModal([&c](QWidget* w) {
            auto* dialog = qobject_cast<QFileDialog*>(w);
            QLineEdit* name = NameField(w);
            if (!name)
                return;
            name->setText(QString::fromLatin1(c.typed));
            QMetaObject::invokeMethod(dialog, "accept");
        });
        CFilePromptRequest request;
        request.title = "Export Configuration to File";
        request.filter = "Config file(*.confqtp)|*.confqtp;*.conf|All files(*.*)|*.*";
        request.defaultExtension = "conf";
        const QFileInfo answer(QString::fromStdString(CQtFilePrompt().Ask(request)));
        EXPECT_EQ(answer.fileName().toStdString(), c.answered) << c.typed;
        EXPECT_EQ(answer.absolutePath(), QDir::current().absolutePath()) << "the current directory";
        EXPECT_FALSE(answer.exists()) << c.typed;
    }
}

namespace {

// What the file dialog of a request did with a name typed into it and accepted: the path it
// answered, the messages it showed on the way (each answered with Yes, or its only button), and
// whether it stayed open after the accept, until the test closed it.
struct CTypedAnswer {
    std::string answer;
    std::vector<std::string> messages;
    bool stayedOpen = false;
};

// Accepts the dialog as its Open or Save button would; a message it shows on the way runs in a
// loop of its own and is answered with Yes, or its only button. Gives the messages' texts.
std::vector<std::string> AcceptAnsweringMessages(QFileDialog* dialog)
{
    std::vector<std::string> messages;
    QTimer answerMessages;
    QObject::connect(&answerMessages, &QTimer::timeout, [&messages] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box)
            return;
        messages.push_back(box->text().toStdString());
        QAbstractButton* yes = box->button(QMessageBox::Yes);
        (yes ? yes : box->buttons().first())->click();
    });
    answerMessages.start(0);
    QMetaObject::invokeMethod(dialog, "accept");
    answerMessages.stop();
    griddriver::Flush();
    return messages;
}

CTypedAnswer AcceptTyped(const CFilePromptRequest& request, const QString& typed)
{
    CTypedAnswer result;
    dialogdriver::OnNextModal([&](QWidget* w) {
        auto* dialog = qobject_cast<QFileDialog*>(w);
        QLineEdit* name = NameField(w);
        if (!name)
            return;
        name->setText(typed);
        result.messages = AcceptAnsweringMessages(dialog);
        result.stayedOpen = dialog->isVisible();
        if (result.stayedOpen)
            dialog->reject();
    });
    result.answer = CQtFilePrompt().Ask(request);
    return result;
}

bool Mentions(const std::vector<std::string>& messages, const char* word)
{
    for (const std::string& message : messages)
        if (message.find(word) != std::string::npos)
            return true;
    return false;
}

} // namespace

// The open form takes any name, of a file or of none, and asks nothing; the save form asks before
// it replaces a file; a request for a file that must exist refuses a name of none, with a message,
// and stays open.
TEST(QtFilePrompt, EachFormAsksWhatItShouldOfANameTyped)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString existing = folder.filePath(QStringLiteral("existing.conf"));
    ASSERT_TRUE(QFile(existing).open(QIODevice::WriteOnly));
    const QString fresh = folder.filePath(QStringLiteral("fresh.conf"));

    struct Case {
        const char* what;
        bool saveForm;
        bool mustExist;
        QString typed;
        bool answered; // the typed path comes back
        const char* asked; // a word of the message shown; none asked when null
    };
    const Case cases[] = {
        { "open form, a file", false, false, existing, true, nullptr },
        { "open form, no file", false, false, fresh, true, nullptr },
        { "save form, a file", true, false, existing, true, "replace" },
        { "save form, no file", true, false, fresh, true, nullptr },
        { "must exist, a file", false, true, existing, true, nullptr },
        { "must exist, no file", false, true, fresh, false, "not found" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CFilePromptRequest request;
        request.title = "Open Yorb Export File";
        request.filter = "Config file(*.txt)|*.txt|All files(*.*)|*.*";
        request.defaultExtension = "conf";
        request.saveForm = c.saveForm;
        request.mustExist = c.mustExist;
        const CTypedAnswer shown = AcceptTyped(request, c.typed);
        EXPECT_EQ(shown.answer, c.answered ? c.typed.toStdString() : "");
        EXPECT_EQ(shown.stayedOpen, !c.answered);
        if (c.asked) {
            ASSERT_EQ(shown.messages.size(), 1u);
            EXPECT_TRUE(Mentions(shown.messages, c.asked)) << shown.messages.front();
        } else {
            EXPECT_EQ(shown.messages, std::vector<std::string> {});
        }
    }
}

// A file first proposed opens the dialog in its folder with its name in the name field, so that
// accepting at once answers that file.
TEST(QtFilePrompt, TheProposedFileOpensInItsFolderWithItsName)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString proposed = folder.filePath(QStringLiteral("YorbExport.txt"));
    ASSERT_TRUE(QFile(proposed).open(QIODevice::WriteOnly));
    QString shownFolder;
    QString shownName;
    dialogdriver::OnNextModal([&](QWidget* w) {
        auto* dialog = qobject_cast<QFileDialog*>(w);
        QLineEdit* name = NameField(w);
        if (!name)
            return;
        shownFolder = dialog->directory().absolutePath();
        shownName = name->text();
        EXPECT_EQ(AcceptAnsweringMessages(dialog), std::vector<std::string> {});
        if (dialog->isVisible())
            dialog->reject(); // the answer is then empty
    });
    CFilePromptRequest request;
    request.title = "Open Yorb Export File";
    request.filter = "Config file(*.txt)|*.txt|All files(*.*)|*.*";
    request.defaultExtension = "txt";
    request.mustExist = true;
    request.initialPath = proposed.toStdString();
    EXPECT_EQ(CQtFilePrompt().Ask(request), proposed.toStdString());
    EXPECT_EQ(shownFolder, QDir(folder.path()).absolutePath());
    EXPECT_EQ(shownName, QStringLiteral("YorbExport.txt"));
}
