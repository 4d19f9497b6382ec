#include "platform/PlatformPaths.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/stat.h>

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

} // namespace
