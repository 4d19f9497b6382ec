#include "platform/QtFilePrompt.h"

#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/ui/DialogDriver.h"

namespace {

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
            auto* name = dialog ? dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit")) : nullptr;
            if (!name) {
                w->close();
                return;
            }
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
