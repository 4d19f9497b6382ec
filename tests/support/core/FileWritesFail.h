#pragma once

#include <csignal>
#include <sys/resource.h>

// Makes every write into a file fail while it lives, as a full disk does: the process's file
// size limit drops to 0, so a write fails with EFBIG (the signal the limit raises is ignored
// meanwhile). Creating, renaming and removing files still work, so a save fails after its new
// file was made. Unlike a folder without write permission, this holds for root too. Given a
// size, the disk fills up only there: a file takes that many bytes, and writes past them fail.
class CFileWritesFail {
public:
    explicit CFileWritesFail(rlim_t bytesTaken = 0)
    {
        ::getrlimit(RLIMIT_FSIZE, &m_old);
        m_oldHandler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit none = m_old;
        none.rlim_cur = bytesTaken;
        ::setrlimit(RLIMIT_FSIZE, &none);
    }
    ~CFileWritesFail()
    {
        ::setrlimit(RLIMIT_FSIZE, &m_old);
        std::signal(SIGXFSZ, m_oldHandler);
    }
    CFileWritesFail(const CFileWritesFail&) = delete;
    CFileWritesFail& operator=(const CFileWritesFail&) = delete;

private:
    rlimit m_old {};
    void (*m_oldHandler)(int) = SIG_DFL;
};
