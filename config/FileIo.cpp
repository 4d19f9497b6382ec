#include "config/FileIo.h"

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <random>
#include <sys/stat.h>
#include <unistd.h>

namespace fileio {

namespace {

    // The file at path opened for reading, or null. A directory opens for reading on this
    // platform, but has no bytes and no size to trust: it counts as not opened.
    FILE* OpenRegular(const std::string& path)
    {
        FILE* f = std::fopen(path.c_str(), "rb");
        if (!f)
            return nullptr;
        struct stat st { };
        if (::fstat(::fileno(f), &st) != 0 || !S_ISREG(st.st_mode)) {
            std::fclose(f);
            return nullptr;
        }
        return f;
    }

} // namespace

bool CanOpenForReading(const std::string& path)
{
    FILE* f = OpenRegular(path);
    if (f)
        std::fclose(f);
    return f != nullptr;
}

ReadResult ReadWhole(const std::string& path, std::string& bytes)
{
    FILE* f = OpenRegular(path);
    if (!f)
        return ReadResult::CannotOpen;
    if (std::fseek(f, 0, SEEK_END) != 0) {
        std::fclose(f);
        return ReadResult::CannotOpen;
    }
    const long size = std::ftell(f);
    std::fseek(f, 0, SEEK_SET);
    if (size < 0) {
        std::fclose(f);
        return ReadResult::CannotOpen;
    }
    std::string buffer(size_t(size), '\0');
    const size_t got = size > 0 ? std::fread(buffer.data(), 1, size_t(size), f) : 0;
    std::fclose(f);
    if (got < size_t(size))
        return ReadResult::Short;
    bytes = std::move(buffer);
    return ReadResult::Ok;
}

namespace {

    bool Fail(std::string* error, const std::string& what)
    {
        if (error)
            *error = what + ": " + std::strerror(errno);
        return false;
    }

    // The most symbolic links followed from one path, as the system's own limit.
    constexpr int kMaxLinks = 40;
    // Names tried for a new file before giving up: random ones collide only by design.
    constexpr int kUniqueTries = 100;

    std::string FolderOf(const std::string& path)
    {
        const size_t slash = path.rfind('/');
        if (slash == std::string::npos)
            return {};
        return path.substr(0, slash + 1);
    }

    // The text of the symbolic link at path; false when it cannot be read.
    bool ReadLink(const std::string& path, std::string& text)
    {
        std::string buffer(256, '\0');
        for (;;) {
            const ssize_t n = ::readlink(path.c_str(), buffer.data(), buffer.size());
            if (n < 0)
                return false;
            if (size_t(n) < buffer.size()) {
                text.assign(buffer.data(), size_t(n));
                return true;
            }
            buffer.resize(buffer.size() * 2);
        }
    }

    // The file that writing to path replaces: path itself, or the file its chain of symbolic
    // links ends at (which need not exist yet). A link's relative text is taken from the
    // link's own folder.
    bool FollowLinks(const std::string& path, std::string& file)
    {
        std::string current = path;
        for (int links = 0; links <= kMaxLinks; ++links) {
            struct stat st { };
            if (::lstat(current.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) {
                file = current;
                return true;
            }
            std::string text;
            if (!ReadLink(current, text))
                return false;
            current = !text.empty() && text[0] == '/' ? text : FolderOf(current) + text;
        }
        errno = ELOOP;
        return false;
    }

    // The suffixes that RandomSuffix makes: a head, random letters and a tail.
    constexpr char kSuffixHead[] = ".new-";
    constexpr int kSuffixLetters = 8;
    constexpr char kSuffixTail[] = "~";
    constexpr size_t kSuffixLength = sizeof kSuffixHead - 1 + kSuffixLetters + sizeof kSuffixTail - 1;

    // The stem of the new file's name beside file: file itself, with its name cut where the name
    // and a suffix would be longer than a folder entry may be, so that a file with a name as long
    // as names go can still be saved.
    std::string TempStem(const std::string& file)
    {
        const size_t nameStart = FolderOf(file).size();
        const size_t room = NAME_MAX - kSuffixLength;
        if (file.size() - nameStart <= room)
            return file;
        return file.substr(0, nameStart + room);
    }

    std::string RandomSuffix()
    {
        static const char kLetters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
        thread_local std::mt19937_64 engine { std::random_device {}() ^ uint64_t(::getpid()) };
        std::uniform_int_distribution<size_t> pick(0, sizeof kLetters - 2);
        std::string suffix = kSuffixHead;
        for (int i = 0; i < kSuffixLetters; ++i)
            suffix += kLetters[pick(engine)];
        return suffix + kSuffixTail;
    }

    // Whether the file at path, whose status is st, may be replaced: only a file that may be
    // written is, as an open for writing would allow. A read-only file keeps its bytes (its
    // permissions say so; root may still write it), and a folder, a device or a pipe at the path
    // stays what it is. Sets errno when not.
    bool MayReplace(const std::string& path, const struct stat& st)
    {
        if (!S_ISREG(st.st_mode)) {
            errno = S_ISDIR(st.st_mode) ? EISDIR : EINVAL;
            return false;
        }
        // Opened without truncating, the file is not changed by the test.
        const int fd = ::open(path.c_str(), O_WRONLY | O_NOCTTY | O_CLOEXEC);
        if (fd < 0)
            return false;
        ::close(fd);
        return true;
    }

    bool WriteAll(int fd, const std::string& bytes)
    {
        size_t done = 0;
        while (done < bytes.size()) {
            const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
            if (n < 0) {
                if (errno == EINTR)
                    continue;
                return false;
            }
            done += size_t(n);
        }
        return true;
    }

} // namespace

int CreateUnique(
    const std::string& stem, unsigned mode, std::string& path, const std::function<std::string()>& nextSuffix)
{
    for (int i = 0; i < kUniqueTries; ++i) {
        const std::string candidate = stem + (nextSuffix ? nextSuffix() : RandomSuffix());
        const int fd = ::open(candidate.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode_t(mode));
        if (fd >= 0) {
            path = candidate;
            return fd;
        }
        if (errno != EEXIST)
            return -1;
    }
    errno = EEXIST;
    return -1;
}

bool WriteAtomic(const std::string& path, const std::string& bytes, std::string* error)
{
    return WriteAtomic(
        path, [&bytes]() -> const std::string& { return bytes; }, error);
}

bool WriteAtomic(
    const std::string& path, const std::function<const std::string&()>& produce, std::string* error)
{
    // No path names no file: nothing is made, least of all beside it in the current folder.
    if (path.empty()) {
        errno = ENOENT;
        return Fail(error, path);
    }
    std::string file;
    if (!FollowLinks(path, file))
        return Fail(error, path);

    // The old file's permissions, or the default for a new file. The new file is created with
    // no more than the old one's permission bits, so a private file is never readable by
    // others on the way; fchmod then gives it exactly the old bits, whatever the umask.
    struct stat old { };
    const bool replacing = ::stat(file.c_str(), &old) == 0;
    const unsigned mode = replacing ? unsigned(old.st_mode & 0777) : 0666u;
    if (replacing && !MayReplace(file, old))
        return Fail(error, file);

    std::string temp;
    const int fd = CreateUnique(TempStem(file), mode, temp);
    if (fd < 0)
        return Fail(error, file);
    if (replacing) {
        // The file keeps its owner and group, as a file written over in place does, so that a
        // file shared with a group or kept for another user stays theirs. A user who may not
        // give a file away keeps at least the group when they belong to it; otherwise the new
        // file is the user's own. This comes before fchmod, which a change of owner would undo.
        if (::fchown(fd, old.st_uid, old.st_gid) != 0 && ::fchown(fd, uid_t(-1), old.st_gid) != 0) {
            // Neither: the user's own owner and group stand.
        }
        // Where the file system keeps no permissions fchmod fails; the file keeps its creation
        // mode then, which is never wider than the old one's.
        ::fchmod(fd, old.st_mode & 07777);
    }
    if (!WriteAll(fd, produce())) {
        const bool r = Fail(error, temp);
        ::close(fd);
        ::unlink(temp.c_str());
        return r;
    }
    // The descriptor is closed whether or not the flush succeeded; the first failure is told.
    const bool flushed = ::fsync(fd) == 0;
    const int flushError = errno;
    const bool closed = ::close(fd) == 0;
    if (!flushed || !closed) {
        if (!flushed)
            errno = flushError;
        const bool r = Fail(error, temp);
        ::unlink(temp.c_str());
        return r;
    }
    if (std::rename(temp.c_str(), file.c_str()) != 0) {
        const bool r = Fail(error, file);
        ::unlink(temp.c_str());
        return r;
    }
    return true;
}

} // namespace fileio
