#include "platform/PlatformPaths.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QStandardPaths>

#include <climits>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/TextBoundary.h"

std::string CPlatformPaths::ProgramDir()
{
    // The executable's path as the system has it: the toolkit reads it as UTF-8 and gives no
    // folder at all for a name in another encoding.
    std::string executable(PATH_MAX, '\0');
    const ssize_t n = ::readlink("/proc/self/exe", executable.data(), executable.size());
    const size_t slash
        = n > 0 && size_t(n) < executable.size() ? executable.rfind('/', size_t(n) - 1) : std::string::npos;
    if (slash != std::string::npos)
        return executable.substr(0, slash);
    return text::PathFromQt(QCoreApplication::applicationDirPath());
}

namespace {

// The home folder. A relative one (HOME=home) names no folder of the user's either, and counts as
// none, as an unset one does: the root folder stands for it, as the toolkit has it then.
QString HomeFolder()
{
    const QString home = QDir::homePath();
    return QDir::isRelativePath(home) ? QDir::rootPath() : home;
}

// The user's folder of a kind. A relative folder in the environment (XDG_CACHE_HOME=cache) is
// no valid one and names no folder of the user's: what the program keeps there would land in
// whatever folder it was started from. The folder of that kind in the home folder is taken then.
QString UserFolder(QStandardPaths::StandardLocation type, const QString& inHome)
{
    const QString folder = QStandardPaths::writableLocation(type);
    return QDir::isRelativePath(folder) ? HomeFolder() + inHome : folder;
}

} // namespace

std::string CPlatformPaths::UserConfigDir()
{
    return text::PathFromQt(UserFolder(QStandardPaths::GenericConfigLocation, QStringLiteral("/.config")));
}

std::string CPlatformPaths::PrivateTempDir()
{
    const QString dir = UserFolder(QStandardPaths::GenericCacheLocation, QStringLiteral("/.cache"))
        + QStringLiteral("/dorvante");
    if (!QDir().mkpath(dir))
        return {};
    const std::string native = text::PathFromQt(dir);
    // The transfer files hold the whole configuration: nobody but the user may read them or
    // plant a file under their names. Only a folder of the user's own is taken, and it is
    // checked before its mode is set: a link or someone else's folder under the name is left
    // as it stands.
    const int fd = ::open(native.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0)
        return {};
    struct stat st { };
    const bool own = ::fstat(fd, &st) == 0 && S_ISDIR(st.st_mode) && st.st_uid == ::getuid();
    const bool madePrivate = own && ::fchmod(fd, 0700) == 0;
    ::close(fd);
    return madePrivate ? native : std::string();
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
