#pragma once
// Runs a function in a child process under another account (uid and gid
// 65534, real, effective and saved, with the given supplementary groups),
// for tests of what depends on who runs the process. Needs root; the
// function's text comes back (nothing when the child could not switch, or
// the function raised).

#include <grp.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace vx::tests {

inline constexpr uid_t kUidAutre = 65534;

inline bool PeutChangerDUtilisateur() {
    return ::geteuid() == 0;
}

inline std::optional<std::string> ExecuterCommeAutreUtilisateur(
    const std::vector<gid_t>& AGroupes, const std::function<std::string()>& AFonction) {
    int tube[2];
    if (::pipe(tube) != 0) return std::nullopt;
    const pid_t pid = ::fork();
    if (pid < 0) return std::nullopt;
    if (pid == 0) {
        ::close(tube[0]);
        if (::setgroups(AGroupes.size(), AGroupes.data()) != 0 ||
            ::setresgid(kUidAutre, kUidAutre, kUidAutre) != 0 ||
            ::setresuid(kUidAutre, kUidAutre, kUidAutre) != 0)
            ::_exit(2);
        std::string r;
        try {
            r = AFonction();
        } catch (...) {
            ::_exit(3);
        }
        for (std::size_t ecrit = 0; ecrit < r.size();) {
            const ssize_t n = ::write(tube[1], r.data() + ecrit, r.size() - ecrit);
            if (n <= 0) ::_exit(4);
            ecrit += static_cast<std::size_t>(n);
        }
        ::_exit(0);
    }
    ::close(tube[1]);
    std::string r;
    char tampon[512];
    ssize_t n;
    while ((n = ::read(tube[0], tampon, sizeof tampon)) > 0)
        r.append(tampon, static_cast<std::size_t>(n));
    ::close(tube[0]);
    int statut = 0;
    if (::waitpid(pid, &statut, 0) != pid || !WIFEXITED(statut) || WEXITSTATUS(statut) != 0)
        return std::nullopt;
    return r;
}

}  // namespace vx::tests
