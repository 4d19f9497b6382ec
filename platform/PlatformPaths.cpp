#include "platform/PlatformPaths.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QStandardPaths>

#include <sys/stat.h>
#include <unistd.h>

#include "platform/TextBoundary.h"

std::string CPlatformPaths::ProgramDir()
{
    return text::PathFromQt(QCoreApplication::applicationDirPath());
}

std::string CPlatformPaths::PrivateTempDir()
{
    QString base = QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation);
    // A relative cache folder in the environment is no valid one and names no folder of the
    // user's: it would put the files in whatever folder the program was started from. The
    // user's cache folder is then the one in the home folder.
    if (QDir::isRelativePath(base))
        base = QDir::homePath() + QStringLiteral("/.cache");
    const QString dir = base + QStringLiteral("/dorvante");
    if (!QDir().mkpath(dir))
        return {};
    const std::string native = text::PathFromQt(dir);
    // The transfer files hold the whole configuration: nobody but the user may read them or
    // plant a file under their names.
    if (::chmod(native.c_str(), 0700) != 0)
        return {};
    struct stat st { };
    if (::lstat(native.c_str(), &st) != 0 || !S_ISDIR(st.st_mode) || st.st_uid != ::getuid())
        return {};
    return native;
}

std::string CPlatformPaths::Join(const std::string& dir, const std::string& name)
{
    return dir + "/" + name;
}

std::string CPlatformPaths::FindNoCase(const std::string& dir, const std::string& name)
{
    const std::string exact = Join(dir, name);
    if (QFile::exists(text::PathToQt(exact)))
        return exact;
    const QString wanted = text::PathToQt(name);
    const QStringList entries = QDir(text::PathToQt(dir)).entryList(QDir::Files);
    for (const QString& entry : entries) {
        if (entry.compare(wanted, Qt::CaseInsensitive) == 0)
            return Join(dir, text::PathFromQt(entry));
    }
    return exact;
}
