#include "platform/QtFilePrompt.h"

#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>

#include "platform/TextBoundary.h"

namespace {

// "Name|pattern;pattern|Name|pattern" becomes the dialog's "Name (pattern pattern);;..." list.
QStringList FiltersOf(const std::string& filter)
{
    const QStringList parts = text::ToQt(filter).split(QLatin1Char('|'));
    QStringList filters;
    for (int i = 0; i + 1 < parts.size(); i += 2) {
        QString patterns = parts[i + 1];
        patterns.replace(QLatin1Char(';'), QLatin1Char(' '));
        filters << QStringLiteral("%1 (%2)").arg(parts[i], patterns);
    }
    return filters;
}

} // namespace

std::string CQtFilePrompt::Ask(const CFilePromptRequest& request)
{
    QFileDialog dialog(m_parent, text::ToQt(request.title));
    dialog.setAcceptMode(request.saveForm ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog.setFileMode(request.mustExist ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
    dialog.setOption(QFileDialog::ReadOnly, false);
    // The list of file types shows each name as given, which already names its patterns; the
    // patterns the dialog appends for itself would repeat them.
    dialog.setOption(QFileDialog::HideNameFilterDetails, true);
    dialog.setNameFilters(FiltersOf(request.filter));
    dialog.setDefaultSuffix(text::ToQt(request.defaultExtension));
    if (request.initialPath.empty()) {
        dialog.setDirectory(QDir::current());
    } else {
        const QFileInfo initial(text::PathToQt(request.initialPath));
        dialog.setDirectory(initial.absolutePath());
        dialog.selectFile(initial.fileName());
    }
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return text::PathFromQt(dialog.selectedFiles().first());
}
