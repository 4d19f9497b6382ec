#pragma once

#include <linux/capability.h>
#include <sys/syscall.h>
#include <unistd.h>

// While it lives, the calling thread obeys file permissions as an ordinary user does, also when
// the tests run as root: the powers to write, read and search past permission bits and to act as
// any file's owner leave the thread's effective set, and come back when the scope ends. Tests that
// run as an ordinary user lose nothing by it. Only the calling thread is affected, which is the
// one that saves.
class COrdinaryUser {
public:
    COrdinaryUser()
    {
        m_header.version = _LINUX_CAPABILITY_VERSION_3;
        m_header.pid = 0;
        if (::syscall(SYS_capget, &m_header, m_old) != 0)
            return;
        __user_cap_data_struct lowered[2] = { m_old[0], m_old[1] };
        lowered[0].effective &= ~(Bit(CAP_DAC_OVERRIDE) | Bit(CAP_DAC_READ_SEARCH) | Bit(CAP_FOWNER));
        m_lowered = ::syscall(SYS_capset, &m_header, lowered) == 0;
    }
    ~COrdinaryUser()
    {
        if (m_lowered)
            ::syscall(SYS_capset, &m_header, m_old);
    }
    COrdinaryUser(const COrdinaryUser&) = delete;
    COrdinaryUser& operator=(const COrdinaryUser&) = delete;

private:
    static constexpr __u32 Bit(int capability) { return __u32(1) << capability; }

    __user_cap_header_struct m_header {};
    __user_cap_data_struct m_old[2] {};
    bool m_lowered = false;
};
