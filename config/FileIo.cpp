#include "config/FileIo.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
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

} // namespace

bool WriteAtomic(const std::string& path, const std::string& bytes, std::string* error)
{
    const std::string temp = path + ".new~";
    const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0)
        return Fail(error, temp);
    size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            const bool r = Fail(error, temp);
            ::close(fd);
            ::unlink(temp.c_str());
            return r;
        }
        done += size_t(n);
    }
    if (::fsync(fd) != 0 || ::close(fd) != 0) {
        const bool r = Fail(error, temp);
        ::unlink(temp.c_str());
        return r;
    }
    if (std::rename(temp.c_str(), path.c_str()) != 0) {
        const bool r = Fail(error, path);
        ::unlink(temp.c_str());
        return r;
    }
    return true;
}

} // namespace fileio
