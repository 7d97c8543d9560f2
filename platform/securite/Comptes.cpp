/*
 * Tells who the effective user is, what the machine is called and whether the process counts as an
 * administrator. The name functions go through LireCompte, which reads the account database. The
 * administrators' group is one process-wide text guarded by a mutex; EstAdministrateur works on a
 * copy of it, so the lock is not held during the group lookup. Until a group name is set, only
 * root is an administrator.
 */
#include "platform/securite/Comptes.h"

#include <errno.h>
#include <grp.h>
#include <pwd.h>
#include <unistd.h>

#include <mutex>
#include <vector>

#include "platform/erreurs/ErreurSysteme.h"

namespace vx::plateforme {
namespace {

std::mutex& Verrou() {
    static std::mutex m;
    return m;
}

// The reference gives access without locking, so it must be used only while Verrou() is held.
std::string& Groupe() {
    static std::string g;
    return g;
}

// The effective user's account entry, read into ATampon.
bool LireCompte(struct passwd& ACompte, std::vector<char>& ATampon) {
    // The texts of ACompte point into ATampon, so the caller must keep the buffer alive and
    // unchanged while it reads them. It grows from 16 KiB to 1 MiB at most.
    ATampon.resize(16384);
    struct passwd* resultat = nullptr;
    for (;;) {
        const int e =
            ::getpwuid_r(::geteuid(), &ACompte, ATampon.data(), ATampon.size(), &resultat);
        if (e == ERANGE && ATampon.size() < (1u << 20)) {
            ATampon.resize(ATampon.size() * 2);
            continue;
        }
        if (e != 0) {
            NoterErrno(e);
            return false;
        }
        // A zero code with a null result means that the lookup worked but the user has no entry.
        if (!resultat) {
            DefinirDerniereErreur(ERROR_NOT_FOUND);
            return false;
        }
        return true;
    }
}

}  // namespace

bool NomCompteCourant(std::string& ANom) {
    struct passwd compte {};
    std::vector<char> tampon;
    if (!LireCompte(compte, tampon)) return false;
    ANom = compte.pw_name;
    return true;
}

bool NomCompletCompteCourant(std::string& ANom) {
    struct passwd compte {};
    std::vector<char> tampon;
    if (!LireCompte(compte, tampon)) return false;
    std::string nom = compte.pw_gecos ? compte.pw_gecos : "";
    // The field holds comma-separated parts: "Compte Test,Bureau 12" gives "Compte Test". Without
    // a comma the whole text is kept.
    nom = nom.substr(0, nom.find(','));
    if (nom.empty()) {
        DefinirDerniereErreur(ERROR_NOT_FOUND);
        return false;
    }
    ANom = nom;
    return true;
}

bool NomMachineCourte(std::string& ANom) {
    // The zeroed array and the size less one guarantee a terminator even if the name is cut.
    char nom[256] = {};
    if (::gethostname(nom, sizeof nom - 1) != 0) {
        NoterErrno(errno);
        return false;
    }
    ANom = nom;
    ANom = ANom.substr(0, ANom.find('.'));
    return true;
}

void DefinirGroupeAdministrateurs(const std::string& AGroupe) {
    std::lock_guard verrou(Verrou());
    Groupe() = AGroupe;
}

std::string GroupeAdministrateurs() {
    std::lock_guard verrou(Verrou());
    return Groupe();
}

CodeErreur EstAdministrateur(bool& AReponse) {
    // Set first, so that every failure below leaves the answer at "no".
    AReponse = false;
    if (::geteuid() == 0) {
        AReponse = true;
        return ERROR_SUCCESS;
    }
    const std::string nomGroupe = GroupeAdministrateurs();
    if (nomGroupe.empty()) return ERROR_SUCCESS;
    struct group groupe {};
    std::vector<char> tampon(16384);
    struct group* trouve = nullptr;
    int e;
    while ((e = ::getgrnam_r(nomGroupe.c_str(), &groupe, tampon.data(), tampon.size(), &trouve)) ==
               ERANGE &&
           tampon.size() < (1u << 20))
        tampon.resize(tampon.size() * 2);
    if (e != 0) return NoterErrno(e);
    // A group that does not exist has no members.
    if (!trouve) return ERROR_SUCCESS;
    // POSIX leaves open whether getgroups lists the effective group, so it is compared separately.
    if (::getegid() == groupe.gr_gid) {
        AReponse = true;
        return ERROR_SUCCESS;
    }
    // The first call only counts. Should the list grow before the second, that call fails and the
    // error is returned with the answer still false.
    const int n = ::getgroups(0, nullptr);
    if (n < 0) return NoterErrno(errno);
    std::vector<gid_t> groupes(static_cast<std::size_t>(n));
    if (n > 0 && ::getgroups(n, groupes.data()) < 0) return NoterErrno(errno);
    // These are the groups the process carries, so a change in the group database does not affect
    // it while it runs.
    for (gid_t g : groupes)
        if (g == groupe.gr_gid) AReponse = true;
    return ERROR_SUCCESS;
}

}  // namespace vx::plateforme
