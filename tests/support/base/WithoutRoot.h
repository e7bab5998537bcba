#pragma once

#include <cstdio>

#include <grp.h>
#include <sys/wait.h>
#include <unistd.h>

namespace orlenta::testing {

enum class Outcome { Passed, Failed, Unavailable };

// Root reads and writes whatever the permission bits say, so permission checks run in a
// child process that has given root up.
template <typename Check>
inline Outcome runWithoutRoot(Check check) {
    if (::geteuid() != 0) {
        return check() ? Outcome::Passed : Outcome::Failed;
    }
    std::fflush(nullptr);
    const pid_t child = ::fork();
    if (child < 0) {
        return Outcome::Unavailable;
    }
    if (child == 0) {
        const gid_t nobody = 65534;
        if (::setgroups(0, nullptr) != 0 || ::setgid(nobody) != 0 || ::setuid(nobody) != 0) {
            ::_exit(77);
        }
        const bool passed = check();
        std::fflush(nullptr);
        ::_exit(passed ? 0 : 1);
    }
    int status = 0;
    if (::waitpid(child, &status, 0) != child || !WIFEXITED(status)) {
        return Outcome::Failed;
    }
    if (WEXITSTATUS(status) == 77) {
        return Outcome::Unavailable;
    }
    return WEXITSTATUS(status) == 0 ? Outcome::Passed : Outcome::Failed;
}

}  // namespace orlenta::testing
