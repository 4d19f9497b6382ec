#include "config/FileIo.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <functional>
#include <grp.h>
#include <optional>
#include <string>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

#include "support/core/FileWritesFail.h"
#include "support/core/OrdinaryUser.h"

namespace fs = std::filesystem;

namespace {

// A folder of its own for each test, removed afterwards; files in it by name.
class FileIoTest : public ::testing::Test {
protected:
    FileIoTest()
    {
        char dir[] = "/tmp/fileio-XXXXXX";
        EXPECT_NE(::mkdtemp(dir), nullptr);
        m_dir = dir;
    }
    ~FileIoTest() override
    {
        std::error_code ignored;
        fs::remove_all(m_dir, ignored);
    }

    std::string At(const std::string& name) const { return m_dir + "/" + name; }

    // The names in a folder of the test's folder ("" for the folder itself), sorted.
    std::vector<std::string> Names(const std::string& folder = {}) const
    {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(folder.empty() ? m_dir : At(folder)))
            names.push_back(entry.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }

    static std::string Read(const std::string& path)
    {
        std::string bytes;
        EXPECT_EQ(fileio::ReadWhole(path, bytes), fileio::ReadResult::Ok) << path;
        return bytes;
    }

    static unsigned Mode(const std::string& path)
    {
        struct stat st { };
        EXPECT_EQ(::stat(path.c_str(), &st), 0) << path;
        return unsigned(st.st_mode & 07777);
    }

    static void Create(const std::string& path, const std::string& bytes, unsigned mode)
    {
        ASSERT_TRUE(fileio::WriteAtomic(path, bytes));
        ASSERT_EQ(::chmod(path.c_str(), mode), 0);
    }

    std::string m_dir;
};

// Sets the umask for a test's lifetime.
class UmaskScope {
public:
    explicit UmaskScope(mode_t mask)
        : m_old(::umask(mask))
    {
    }
    ~UmaskScope() { ::umask(m_old); }

private:
    mode_t m_old;
};

TEST_F(FileIoTest, ADirectoryIsNoFileToRead)
{
    std::string bytes = "kept";
    EXPECT_EQ(fileio::ReadWhole(m_dir, bytes), fileio::ReadResult::CannotOpen);
    EXPECT_EQ(bytes, "kept");
}

// A file that gives fewer bytes than its size says, as one cut short while it is read does, is
// not read at all: part of a file would read as a whole one that lacks sections. A kernel
// attribute file says it holds a page and gives a few bytes.
TEST_F(FileIoTest, AFileGivingFewerBytesThanItsSizeIsNotRead)
{
    const std::string path = "/sys/kernel/uevent_seqnum";
    struct stat st { };
    if (::stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode) || st.st_size == 0)
        GTEST_SKIP() << "no kernel attribute file here";
    std::string bytes = "kept";
    EXPECT_EQ(fileio::ReadWhole(path, bytes), fileio::ReadResult::Short);
    EXPECT_EQ(bytes, "kept");
}

TEST_F(FileIoTest, TheNewFileKeepsTheOldOnesPermissions)
{
    struct Case {
        int oldMode; // -1: there is no old file
        mode_t umask;
        unsigned expected;
    };
    const Case cases[] = {
        { 0600, 022, 0600 }, // a private file stays private
        { 0640, 022, 0640 },
        { 0664, 022, 0664 }, // even bits that the umask would take away
        { 0755, 077, 0755 },
        { 0444, 022, 0444 }, // by root, who may write it
        { -1, 022, 0644 }, // a new file gets the usual default
        { -1, 077, 0600 },
        { -1, 002, 0664 },
    };
    int n = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << "old " << std::oct << c.oldMode << ", umask " << c.umask);
        const std::string path = At("file" + std::to_string(n++) + ".conf");
        UmaskScope mask(c.umask);
        if (c.oldMode >= 0)
            Create(path, "old", unsigned(c.oldMode));
        if (!(c.oldMode & 0200) && c.oldMode >= 0 && ::geteuid() != 0) {
            // Only root may write a read-only file; for everyone else it keeps its bytes.
            EXPECT_FALSE(fileio::WriteAtomic(path, "new"));
            EXPECT_EQ(Read(path), "old");
            continue;
        }
        ASSERT_TRUE(fileio::WriteAtomic(path, "new"));
        EXPECT_EQ(Read(path), "new");
        EXPECT_EQ(Mode(path), c.expected);
    }
    EXPECT_EQ(Names().size(), std::size(cases)) << "no file is left beside the saved ones";
}

TEST_F(FileIoTest, ASymbolicLinkStaysAndTheFileItNamesIsReplaced)
{
    ASSERT_TRUE(fs::create_directory(At("real")));
    struct Case {
        std::string link; // in the test's folder
        std::string linkText; // what the link holds
        std::string file; // the file the link ends at, in the test's folder
        int oldMode; // -1: the link names no file yet
    };
    const Case cases[] = {
        { "absolute.conf", At("real/a.conf"), "real/a.conf", 0644 },
        { "relative.conf", "real/b.conf", "real/b.conf", 0600 },
        { "dangling.conf", "real/new.conf", "real/new.conf", -1 },
        { "chain.conf", "absolute.conf", "real/a.conf", 0644 },
        // A text longer than the link is first read with (the slashes name the one folder).
        { "long.conf", "real" + std::string(300, '/') + "c.conf", "real/c.conf", 0640 },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.link);
        if (c.oldMode >= 0 && !fs::exists(At(c.file)))
            Create(At(c.file), "old", unsigned(c.oldMode));
        ASSERT_EQ(::symlink(c.linkText.c_str(), At(c.link).c_str()), 0);
        UmaskScope mask(022);
        ASSERT_TRUE(fileio::WriteAtomic(At(c.link), "through " + c.link));

        EXPECT_TRUE(fs::is_symlink(At(c.link)));
        EXPECT_EQ(fs::read_symlink(At(c.link)).string(), c.linkText);
        EXPECT_EQ(Read(At(c.file)), "through " + c.link);
        EXPECT_EQ(Mode(At(c.file)), c.oldMode >= 0 ? unsigned(c.oldMode) : 0644u);
    }
    EXPECT_EQ(Names("real"), (std::vector<std::string> { "a.conf", "b.conf", "c.conf", "new.conf" }));
    EXPECT_EQ(Names(),
        (std::vector<std::string> {
            "absolute.conf", "chain.conf", "dangling.conf", "long.conf", "real", "relative.conf" }));
}

TEST_F(FileIoTest, TheNewFileIsMadeUnderANameThatNothingHolds)
{
    // The name that saving once always used is no obstacle any more, and is left alone.
    const std::string path = At("doc.conf");
    ASSERT_TRUE(fs::create_directory(path + ".new~"));
    ASSERT_TRUE(fileio::WriteAtomic(path, "saved"));
    EXPECT_EQ(Read(path), "saved");
    EXPECT_TRUE(fs::is_directory(path + ".new~"));

    // A name held by a file, a folder or a link is never opened: the next one is taken.
    Create(At("victim"), "victim", 0644);
    Create(At("doc.conf-file"), "held", 0644);
    ASSERT_TRUE(fs::create_directory(At("doc.conf-folder")));
    ASSERT_EQ(::symlink(At("victim").c_str(), At("doc.conf-link").c_str()), 0);
    const std::vector<std::string> suffixes = { "-file", "-folder", "-link", "-free" };
    size_t next = 0;
    const auto nextSuffix = [&] { return next < suffixes.size() ? suffixes[next++] : std::string("-none"); };
    std::string made;
    const int fd = fileio::CreateUnique(path, 0600, made, nextSuffix);
    ASSERT_GE(fd, 0);
    EXPECT_EQ(made, path + "-free");
    EXPECT_EQ(::write(fd, "x", 1), 1);
    ::close(fd);
    EXPECT_EQ(Read(At("victim")), "victim");
    EXPECT_EQ(Read(At("doc.conf-file")), "held");

    // Every name held: no file, and the reason.
    next = 0;
    EXPECT_EQ(fileio::CreateUnique(path, 0600, made, [] { return std::string("-file"); }), -1);
    EXPECT_EQ(errno, EEXIST);

    // Names of its own: two new files beside one path never share one.
    std::string first, second;
    const int a = fileio::CreateUnique(path, 0600, first);
    const int b = fileio::CreateUnique(path, 0600, second);
    ASSERT_GE(a, 0);
    ASSERT_GE(b, 0);
    ::close(a);
    ::close(b);
    EXPECT_NE(first, second);
    EXPECT_EQ(first.rfind(path, 0), 0u) << "made beside the path: " << first;
    EXPECT_EQ(second.rfind(path, 0), 0u) << second;
}

TEST_F(FileIoTest, AFailedSaveLeavesTheOldFileAndNothingBesideIt)
{
    struct Case {
        const char* what;
        std::string path;
        std::function<void()> prepare;
        bool writesFail = false;
        bool ordinaryUser = false;
    };
    const Case cases[] = {
        { "missing folder", At("missing/doc.conf"), [] {} },
        { "writes fail", At("doc.conf"), [] {}, true },
        { "a folder holds the name", At("folder"), [this] { fs::create_directory(At("folder")); } },
        { "link loop", At("loop1"),
            [this] {
                ::symlink("loop2", At("loop1").c_str());
                ::symlink("loop1", At("loop2").c_str());
            } },
        { "a pipe holds the name", At("pipe"), [this] { ::mkfifo(At("pipe").c_str(), 0600); } },
        { "a read-only file, for an ordinary user", At("readonly.conf"),
            [this] { Create(At("readonly.conf"), "kept", 0444); }, false, true },
        { "a read-only folder, for an ordinary user", At("locked/doc.conf"),
            [this] {
                fs::create_directory(At("locked"));
                Create(At("locked/doc.conf"), "kept", 0644);
                ::chmod(At("locked").c_str(), 0555);
            },
            false, true },
    };
    Create(At("doc.conf"), "old", 0600);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        c.prepare();
        const std::vector<std::string> before = Names();
        std::string error;
        bool saved = true;
        std::error_code ignored;
        const std::string held = fs::is_regular_file(c.path, ignored) ? Read(c.path) : std::string();
        {
            std::optional<CFileWritesFail> fail;
            if (c.writesFail)
                fail.emplace();
            std::optional<COrdinaryUser> user;
            if (c.ordinaryUser)
                user.emplace();
            saved = fileio::WriteAtomic(c.path, "new", &error);
            // Bytes made on demand are made only once the new file stands: a place that takes
            // no file never asks for them.
            const std::string bytes = "new";
            bool produced = false;
            EXPECT_FALSE(fileio::WriteAtomic(c.path, [&]() -> const std::string& {
                produced = true;
                return bytes;
            }));
            EXPECT_EQ(produced, c.writesFail);
        }
        EXPECT_FALSE(saved);
        EXPECT_FALSE(error.empty());
        if (!held.empty()) {
            EXPECT_EQ(Read(c.path), held);
        }
        EXPECT_EQ(fs::is_fifo(c.path, ignored), c.path == At("pipe"));
        EXPECT_EQ(Read(At("doc.conf")), "old");
        EXPECT_EQ(Mode(At("doc.conf")), 0600u);
        EXPECT_EQ(Names(), before) << "the new file is removed";
    }
    ::chmod(At("locked").c_str(), 0755);
}

// In a shared folder whose sticky bit lets only a file's owner replace it, another user's file
// that anyone may write is opened for the save, and the new file is made and written beside it;
// only putting it in the old one's place is refused. The save says so, the new file goes, and the
// old file keeps its bytes. The save runs in a process of its own, as that user.
TEST_F(FileIoTest, ASaveThatMayNotReplaceAnotherUsersFileLeavesItAndNothingBesideIt)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "only root can give files to other users";
    constexpr uid_t kOwner = 64001;
    constexpr uid_t kSaver = 64002;
    const std::string folder = At("shared");
    const std::string path = folder + "/doc.conf";
    ASSERT_EQ(::chmod(m_dir.c_str(), 0755), 0);
    ASSERT_TRUE(fs::create_directory(folder));
    Create(path, "old", 0666);
    ASSERT_EQ(::chown(folder.c_str(), kOwner, kOwner), 0);
    ASSERT_EQ(::chown(path.c_str(), kOwner, kOwner), 0);
    ASSERT_EQ(::chmod(folder.c_str(), 01777), 0);

    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        if (::setgroups(0, nullptr) != 0 || ::setgid(kSaver) != 0 || ::setuid(kSaver) != 0)
            ::_exit(100);
        std::string error;
        const bool saved = fileio::WriteAtomic(path, "new", &error);
        // The reason of the failed step: the rename's, when the save got that far.
        ::_exit(saved ? 101 : error.empty() ? 102 : errno);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), EPERM) << "the save fails when the new file takes the old one's place";
    EXPECT_EQ(Read(path), "old");
    EXPECT_EQ(Names("shared"), std::vector<std::string> { "doc.conf" }) << "the new file is removed";
}

TEST_F(FileIoTest, NoPathWritesNothingAnywhere)
{
    // A transfer file whose folder could not be made has no path: its save fails without making
    // a file in the current folder on the way. Any file made or removed there sets the folder's
    // time, which is set far back first.
    char* previous = ::getcwd(nullptr, 0);
    ASSERT_NE(previous, nullptr);
    ASSERT_EQ(::chdir(m_dir.c_str()), 0);
    const timespec times[2] = { { 1000, 0 }, { 1000, 0 } };
    ASSERT_EQ(::utimensat(AT_FDCWD, m_dir.c_str(), times, 0), 0);
    std::string error;
    EXPECT_FALSE(fileio::WriteAtomic("", "the whole configuration", &error));
    EXPECT_FALSE(error.empty());
    struct stat st { };
    EXPECT_EQ(::stat(m_dir.c_str(), &st), 0);
    EXPECT_EQ(st.st_mtim.tv_sec, 1000);
    EXPECT_TRUE(Names().empty());
    EXPECT_EQ(::chdir(previous), 0);
    std::free(previous);
}

} // namespace
