#include "platform/PlatformPaths.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QStandardPaths>

#include <sys/stat.h>
#include <unistd.h>

std::string CPlatformPaths::ProgramDir()
{
    return QFile::encodeName(QCoreApplication::applicationDirPath()).toStdString();
}

std::string CPlatformPaths::PrivateTempDir()
{
    const QString base = QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation);
    if (base.isEmpty())
        return {};
    const QString dir = base + QStringLiteral("/dorvante");
    if (!QDir().mkpath(dir))
        return {};
    const QByteArray native = QFile::encodeName(dir);
    // The transfer files hold the whole configuration: nobody but the user may read them or
    // plant a file under their names.
    if (::chmod(native.constData(), 0700) != 0)
        return {};
    struct stat st { };
    if (::lstat(native.constData(), &st) != 0 || !S_ISDIR(st.st_mode) || st.st_uid != ::getuid())
        return {};
    return native.toStdString();
}

std::string CPlatformPaths::Join(const std::string& dir, const std::string& name)
{
    return dir + "/" + name;
}

std::string CPlatformPaths::FindNoCase(const std::string& dir, const std::string& name)
{
    const std::string exact = Join(dir, name);
    if (QFile::exists(QFile::decodeName(exact.c_str())))
        return exact;
    const QString wanted = QString::fromLatin1(name);
    const QStringList entries = QDir(QFile::decodeName(dir.c_str())).entryList(QDir::Files);
    for (const QString& entry : entries) {
        if (entry.compare(wanted, Qt::CaseInsensitive) == 0)
            return Join(dir, QFile::encodeName(entry).toStdString());
    }
    return exact;
}
