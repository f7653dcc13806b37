#pragma once

// While it lives, this process acts as an ordinary user, so that permissions bind as they do for
// the users of the program: run as root (in CI), the effective user and group become nobody's
// (65534) and return to root afterwards; run as an ordinary user, nothing changes. Files the
// test makes for that user to write must be given to `uid()` first.

#include <sys/types.h>
#include <unistd.h>

namespace helmaro::test {

class AnotherUser
{
public:
    static constexpr uid_t kNobody = 65534;

    AnotherUser() : m_wasRoot(::geteuid() == 0)
    {
        if (m_wasRoot) {
            m_switched = ::setegid(kNobody) == 0 && ::seteuid(kNobody) == 0;
        }
    }
    ~AnotherUser()
    {
        if (m_wasRoot) {
            (void)::seteuid(0);
            (void)::setegid(0);
        }
    }
    AnotherUser(const AnotherUser&) = delete;
    AnotherUser& operator=(const AnotherUser&) = delete;

    // Whether permissions now bind (false only where root could not give up its rights).
    bool binds() const { return !m_wasRoot || m_switched; }

    // The user the test acts as while this lives; asked before it is made.
    static uid_t uid() { return ::geteuid() == 0 ? kNobody : ::geteuid(); }
    static gid_t gid() { return ::getegid() == 0 ? kNobody : ::getegid(); }

private:
    bool m_wasRoot;
    bool m_switched = false;
};

} // namespace helmaro::test
