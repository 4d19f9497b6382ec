/*
 * Sets up the environment and the message filter that Qt needs before the application object is
 * made, since the platform is chosen as that object is constructed. Prepare fills in only
 * variables that are unset or empty, then puts its filter in front of the handler kept in g_next.
 */
#include "support/ui/OffscreenPlatform.h"

#include <QDir>
#include <QGuiApplication>
#include <QTemporaryDir>

#include <cstdio>

namespace offscreen {

namespace {

    QtMessageHandler g_next = nullptr;

    void DropMissingFeatureNotes(QtMsgType type, const QMessageLogContext& context, const QString& message)
    {
        // Both conditions count, so the same warning from another platform still gets through.
        if (QGuiApplication::platformName() == QStringLiteral("offscreen")
            && IsMissingFeatureNote(type, message))
            return;
        if (g_next) {
            g_next(type, context, message);
            return;
        }
        std::fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(type, context, message)));
    }

    // A directory only this user may enter, removed when the program ends.
    void GiveRuntimeDirectory()
    {
        if (!qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR"))
            return;
        static QTemporaryDir runtime(QDir::tempPath() + QStringLiteral("/dorvante-runtime-XXXXXX"));
        if (runtime.isValid())
            qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime.path()));
    }

} // namespace

bool IsMissingFeatureNote(QtMsgType type, const QString& message)
{
    return type == QtWarningMsg && message.startsWith(QStringLiteral("This plugin does not support "));
}

void Prepare()
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    GiveRuntimeDirectory();
    static bool installed = false;
    // Installing twice would hand back this filter as the earlier handler, and g_next would then
    // call itself without end.
    if (!installed) {
        installed = true;
        g_next = qInstallMessageHandler(DropMissingFeatureNotes);
    }
}

} // namespace offscreen
