/*
 * Finds the help file in the program folder, whatever its letter case, and passes it to the
 * desktop.
 */
#include "platform/HelpViewer.h"

#include <QDesktopServices>
#include <QFile>
#include <QUrl>

#include "config/ConfigContext.h"
#include "platform/PlatformPaths.h"
#include "platform/TextBoundary.h"

CHelpViewer::CHelpViewer(std::string programDir)
    : m_programDir(std::move(programDir))
{
}

bool CHelpViewer::Show(int)
{
    // Without a match this is still the exact path, so the message can name the file.
    const std::string path = CPlatformPaths::FindNoCase(m_programDir, kHelpFile);
    const QString file = text::PathToQt(path);
    if (!QFile::exists(file)) {
        CConfigContext::ShowMessageWithPath("Help is not installed: %s was not found.", path, kMsgOk);
        return false;
    }
    return QDesktopServices::openUrl(QUrl::fromLocalFile(file));
}
