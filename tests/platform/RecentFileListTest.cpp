/*
 * Runs CRecentFileList on an ini file in a temporary folder and checks its order, its limit of
 * four entries and what it keeps in the store. Each test gets a new fixture object, so it starts
 * with an empty store of its own.
 */
#include "platform/RecentFileList.h"

#include <QSettings>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

class RecentFileListTest : public ::testing::Test {
protected:
    QString Store() const { return dir.filePath(QStringLiteral("recent.ini")); }

    QTemporaryDir dir;
};

TEST_F(RecentFileListTest, KeepsFourNewestFirstAndSurvivesTheRun)
{
    {
        QSettings store(Store(), QSettings::IniFormat);
        CRecentFileList list(store);
        for (const char* name : { "a", "b", "c", "d", "e" })
            list.Add(dir.filePath(QString::fromLatin1(name)));
        // Adding a to e leaves e, d, c, b; adding c again moves it to the front without a
        // duplicate, so b stays.
        list.Add(dir.filePath(QStringLiteral("c")));
        EXPECT_EQ(list.Entries(),
            QStringList({ dir.filePath("c"), dir.filePath("e"), dir.filePath("d"), dir.filePath("b") }));
    }
    QSettings store(Store(), QSettings::IniFormat);
    CRecentFileList again(store);
    EXPECT_EQ(again.Entries(),
        QStringList({ dir.filePath("c"), dir.filePath("e"), dir.filePath("d"), dir.filePath("b") }));
}

TEST_F(RecentFileListTest, RemoveDropsOneEntryAndIgnoresBadIndexes)
{
    QSettings store(Store(), QSettings::IniFormat);
    CRecentFileList list(store);
    list.Add(dir.filePath("a"));
    list.Add(dir.filePath("b"));
    list.Remove(5);
    list.Remove(-1);
    // Index 0 is the newest entry, b, so a remains.
    list.Remove(0);
    EXPECT_EQ(list.Entries(), QStringList({ dir.filePath("a") }));
    CRecentFileList reread(store);
    EXPECT_EQ(reread.Entries(), QStringList({ dir.filePath("a") }));
}

} // namespace
