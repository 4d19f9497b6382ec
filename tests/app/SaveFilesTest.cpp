// Every file the program writes (the main configuration file, the settings file, the document)
// is saved the same way: the old file keeps its permissions and stays whole when the save
// fails, a symbolic link keeps pointing where it did, and nothing is left beside the file.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

#include "app/DorvanteApp.h"
#include "app/DorvanteDoc.h"
#include "config/FileIo.h"
#include "config/SystemConfigFile.h"
#include "support/core/FileWritesFail.h"
#include "support/ui/TestApp.h"

namespace fs = std::filesystem;

namespace {

// One way the program saves a file. Each test plants its own old file at the place path returns,
// then calls save, so the two must agree on the location.
struct Writer {
    const char* what;
    // Where this writer saves in t's program directory.
    std::function<std::string(CTestApp& t)> path;
    // The settings entry ignores the path argument and saves where the application decides, so for
    // it the agreement rests on SettingsPath().
    std::function<bool(CTestApp& t, const std::string& path)> save;
};

const std::vector<Writer>& Writers()
{
    static const std::vector<Writer> writers = {
        { "main file", [](CTestApp& t) { return t.ProgramPath("main.confqtp"); },
            [](CTestApp& t, const std::string& path) { return t.app->Config().Save(path); } },
        { "settings file", [](CTestApp& t) { return t.app->SettingsPath(); },
            [](CTestApp& t, const std::string&) { return t.app->SaveSettings(); } },
        { "document", [](CTestApp& t) { return t.ProgramPath("saved.dvd"); },
            [](CTestApp& t, const std::string& path) { return t.Doc().OnSaveDocument(path); } },
    };
    return writers;
}

std::string Read(const std::string& path)
{
    std::string bytes;
    EXPECT_EQ(fileio::ReadWhole(path, bytes), fileio::ReadResult::Ok) << path;
    return bytes;
}

unsigned Mode(const std::string& path)
{
    // Zeroed first, so a failed stat reports the path and yields mode 0 instead of stray bits.
    struct stat st { };
    EXPECT_EQ(::stat(path.c_str(), &st), 0) << path;
    // The mask drops the file type bits: a regular file's 0100600 becomes 0600, which compares
    // directly with the value given to chmod.
    return unsigned(st.st_mode & 0777);
}

std::vector<std::string> Names(const std::string& folder)
{
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder))
        names.push_back(entry.path().filename().string());
    // Directory iteration has no specified order, so two listings can be compared only once
    // sorted.
    std::sort(names.begin(), names.end());
    return names;
}

TEST(SaveFiles, APrivateFileStaysPrivate)
{
    for (const Writer& w : Writers()) {
        SCOPED_TRACE(w.what);
        // A new application for each writer keeps one writer's files out of the next one's
        // listing.
        CTestApp t;
        ASSERT_TRUE(t.Start());
        const std::string path = w.path(t);
        ASSERT_TRUE(fileio::WriteAtomic(path, "old"));
        ASSERT_EQ(::chmod(path.c_str(), 0600), 0);
        ASSERT_TRUE(w.save(t, path));
        // Without this check, a save that reported success but wrote nothing would pass, since the
        // mode would be unchanged too.
        EXPECT_NE(Read(path), "old");
        EXPECT_EQ(Mode(path), 0600u);
    }
}

TEST(SaveFiles, ALinkStaysAndTheFileItNamesIsReplaced)
{
    for (const Writer& w : Writers()) {
        SCOPED_TRACE(w.what);
        CTestApp t;
        ASSERT_TRUE(t.Start());
        const std::string path = w.path(t);
        const std::string real = t.ProgramPath("real");
        ASSERT_TRUE(fs::create_directory(real));
        const std::string file = real + "/kept";
        ASSERT_TRUE(fileio::WriteAtomic(file, "old"));
        // symlink fails if the name already exists; remove does no harm when it doesn't.
        fs::remove(path);
        // A relative target is resolved from the link's own folder, so it reaches the planted file
        // only because path lies directly in the program directory.
        ASSERT_EQ(::symlink("real/kept", path.c_str()), 0);
        ASSERT_TRUE(w.save(t, path));
        // A save that renamed a new file over path itself would leave a regular file here.
        EXPECT_TRUE(fs::is_symlink(path));
        EXPECT_EQ(fs::read_symlink(path).string(), "real/kept");
        EXPECT_NE(Read(file), "old");
        EXPECT_EQ(Names(real), std::vector<std::string> { "kept" });
    }
}

TEST(SaveFiles, AFailedSaveLeavesTheOldFileAndNothingBesideIt)
{
    for (const Writer& w : Writers()) {
        SCOPED_TRACE(w.what);
        CTestApp t;
        ASSERT_TRUE(t.Start());
        const std::string path = w.path(t);
        ASSERT_TRUE(fileio::WriteAtomic(path, "old"));
        const std::vector<std::string> before = Names(t.programDir);
        // Starts true so that only a save that returns false can satisfy the check below.
        bool saved = true;
        {
            // Lives only for this block, so it is gone before the checks read the file and the
            // folder.
            CFileWritesFail fail;
            saved = w.save(t, path);
        }
        EXPECT_FALSE(saved);
        EXPECT_EQ(Read(path), "old");
        EXPECT_EQ(Names(t.programDir), before);
    }
}

} // namespace
