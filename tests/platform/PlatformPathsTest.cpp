#include "platform/PlatformPaths.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include "support/core/VariableScope.h"

namespace {

void Touch(const QString& path)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
}

TEST(PlatformPathsTest, FindsAFileWhateverItsLetterCase)
{
    QTemporaryDir dir;
    const std::string d = QFile::encodeName(dir.path()).toStdString();
    EXPECT_EQ(CPlatformPaths::FindNoCase(d, "YORBEXPORT.TXT"), d + "/YORBEXPORT.TXT");
    Touch(dir.filePath("YorbExport.txt"));
    EXPECT_EQ(CPlatformPaths::FindNoCase(d, "YORBEXPORT.TXT"), d + "/YorbExport.txt");
    Touch(dir.filePath("YORBEXPORT.TXT"));
    EXPECT_EQ(CPlatformPaths::FindNoCase(d, "YORBEXPORT.TXT"), d + "/YORBEXPORT.TXT");
    // The file of the exact name wins over other spellings, whichever the folder lists first.
    Touch(dir.filePath("MACROFMT.TXT"));
    Touch(dir.filePath("macrofmt.txt"));
    Touch(dir.filePath("MacroFmt.txt"));
    EXPECT_EQ(CPlatformPaths::FindNoCase(d, "MacroFmt.txt"), d + "/MacroFmt.txt");
}

TEST(PlatformPathsTest, TemporaryDirectoryIsPrivateToTheUser)
{
    const std::string dir = CPlatformPaths::PrivateTempDir();
    ASSERT_FALSE(dir.empty());
    struct stat st { };
    ASSERT_EQ(::stat(dir.c_str(), &st), 0);
    EXPECT_TRUE(S_ISDIR(st.st_mode));
    EXPECT_EQ(st.st_mode & 0777, 0700u);
    // A directory someone opened up again is closed on the next use.
    ::chmod(dir.c_str(), 0755);
    EXPECT_EQ(CPlatformPaths::PrivateTempDir(), dir);
    ASSERT_EQ(::stat(dir.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0700u);
}

// Only a folder of the user's own is taken for the transfer files. Whatever else stands under its
// name in the cache folder (a link to another folder, a file, someone else's folder) is refused
// and left as it was: the folder a link leads to keeps its mode.
TEST(PlatformPathsTest, TemporaryDirectoryRefusesWhatElseStandsUnderItsName)
{
    // Each case plants its thing at place; false when this user cannot make the case.
    struct Case {
        const char* what;
        bool (*plant)(const QString& place, const QString& elsewhere);
    };
    const Case cases[] = {
        { "a link to another folder",
            [](const QString& place, const QString& elsewhere) { return QFile::link(elsewhere, place); } },
        { "a file",
            [](const QString& place, const QString&) {
                QFile f(place);
                return f.open(QIODevice::WriteOnly);
            } },
        // Only a user with the power to give a folder away can make this case.
        { "someone else's folder",
            [](const QString& place, const QString&) {
                const QByteArray path = QFile::encodeName(place);
                return QDir().mkdir(place) && ::chmod(path.constData(), 0755) == 0
                    && ::chown(path.constData(), ::getuid() + 1, ::getgid()) == 0;
            } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QTemporaryDir cache;
        const QString elsewhere = cache.filePath(QStringLiteral("elsewhere"));
        ASSERT_TRUE(QDir().mkdir(elsewhere));
        ::chmod(QFile::encodeName(elsewhere).constData(), 0755);
        const QString place = cache.filePath(QStringLiteral("dorvante"));
        if (!c.plant(place, elsewhere))
            continue;
        struct stat before { };
        ASSERT_EQ(::lstat(QFile::encodeName(place).constData(), &before), 0);
        CVariableScope variable("XDG_CACHE_HOME", QFile::encodeName(cache.path()).toStdString());

        EXPECT_EQ(CPlatformPaths::PrivateTempDir(), "");
        struct stat after { };
        ASSERT_EQ(::lstat(QFile::encodeName(place).constData(), &after), 0);
        EXPECT_EQ(after.st_mode, before.st_mode);
        ASSERT_EQ(::stat(QFile::encodeName(elsewhere).constData(), &after), 0);
        EXPECT_EQ(after.st_mode & 0777, 0755u);
    }
}

} // namespace
