#include "platform/environnement/Environnement.h"

#include <pwd.h>
#include <sys/random.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <vector>

#include "platform/erreurs/ErreurSysteme.h"

namespace vx::plateforme {

bool LireVariable(const std::string& ANom, std::string& AValeur) {
    const char* v = std::getenv(ANom.c_str());
    if (!v) return false;
    AValeur = v;
    return true;
}

std::string DossierPersonnel() {
    std::string home;
    if (LireVariable("HOME", home) && !home.empty() && home[0] == '/') return home;
    long taille = ::sysconf(_SC_GETPW_R_SIZE_MAX);
    if (taille <= 0) taille = 16384;
    std::vector<char> tampon(static_cast<std::size_t>(taille));
    passwd pw{};
    passwd* resultat = nullptr;
    if (::getpwuid_r(::geteuid(), &pw, tampon.data(), tampon.size(), &resultat) == 0 && resultat &&
        resultat->pw_dir && resultat->pw_dir[0] == '/')
        return resultat->pw_dir;
    return {};
}

std::string DossierTemporaire() {
    std::string tmp;
    if (LireVariable("TMPDIR", tmp) && !tmp.empty() && tmp[0] == '/') {
        while (tmp.size() > 1 && tmp.back() == '/') tmp.pop_back();
        return tmp;
    }
    return "/tmp";
}

bool OctetsAleatoires(void* ATampon, std::size_t ATaille) {
    auto* p = static_cast<unsigned char*>(ATampon);
    while (ATaille > 0) {
        const ssize_t n = ::getrandom(p, ATaille, 0);
        if (n < 0) {
            if (errno == EINTR) continue;
            NoterErrno(errno);
            return false;
        }
        p += n;
        ATaille -= static_cast<std::size_t>(n);
    }
    return true;
}

}  // namespace vx::plateforme
