#include "platform/QtFilePrompt.h"

#include <QComboBox>
#include <QFileDialog>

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
