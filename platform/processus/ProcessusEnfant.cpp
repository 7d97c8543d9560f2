#include "platform/processus/ProcessusEnfant.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <fstream>
#include <mutex>
#include <optional>
#include <string>
#include <unordered_map>

#include "platform/erreurs/ErreurSysteme.h"

extern char** environ;

namespace vx::plateforme {

namespace {

// Called through syscall: the C library's header of these calls lacks C
// linkage in C++.
int OuvrirPidfd(pid_t APid) {
    return static_cast<int>(::syscall(SYS_pidfd_open, APid, 0));
}
int EnvoyerSignalPidfd(int APidfd, int ASignal) {
    return static_cast<int>(::syscall(SYS_pidfd_send_signal, APidfd, ASignal, nullptr, 0));
}

#ifndef P_PIDFD
constexpr idtype_t P_PIDFD = static_cast<idtype_t>(3);
#endif

struct Enfant {
    int Descripteur = -1;  // the pidfd handed out, while it is open
    std::optional<std::uint32_t> CodeTerminaison;
};

// The children started here, by process id. A child leaves the table once
// its handle is closed and its status has been collected.
std::mutex GVerrou;
std::unordered_map<pid_t, Enfant> GEnfants;

// The process id a pidfd stands for, from the kernel's description of the
// descriptor; 0 when the descriptor is not a pidfd (closed, reused).
pid_t PidDuDescripteur(int ADescripteur) {
    std::ifstream f("/proc/self/fdinfo/" + std::to_string(ADescripteur));
    std::string ligne;
    while (std::getline(f, ligne))
        if (ligne.rfind("Pid:", 0) == 0) {
            try {
                const long pid = std::stol(ligne.substr(4));
                return pid > 0 ? static_cast<pid_t>(pid) : 0;
            } catch (...) {
                return 0;
            }
        }
    return 0;
}

// Collects the children whose handles are gone and that have ended.
// Called with the lock held.
void RamasserOrphelins() {
    for (auto it = GEnfants.begin(); it != GEnfants.end();) {
        if (it->second.Descripteur >= 0 && PidDuDescripteur(it->second.Descripteur) == it->first) {
            ++it;
            continue;
        }
        it->second.Descripteur = -1;
        int statut = 0;
        const pid_t r = ::waitpid(it->first, &statut, WNOHANG);
        if (r == it->first || (r < 0 && errno == ECHILD))
            it = GEnfants.erase(it);
        else
            ++it;
    }
}

// The child of a handle, the lock held; nullptr (and the last error set)
// when the handle is not one of ours.
Enfant* EnfantDuHandle(THandle AHandle, pid_t& APid) {
    RamasserOrphelins();
    if (AHandle < 0 || AHandle > INT32_MAX) {
        DefinirDerniereErreur(ERROR_INVALID_HANDLE);
        return nullptr;
    }
    APid = PidDuDescripteur(static_cast<int>(AHandle));
    const auto it = GEnfants.find(APid);
    if (APid == 0 || it == GEnfants.end() || it->second.Descripteur != AHandle) {
        DefinirDerniereErreur(ERROR_INVALID_HANDLE);
        return nullptr;
    }
    return &it->second;
}

bool MotValide(const std::string& AMot) {
    return AMot.find('\0') == std::string::npos;
}

CodeErreur CodeEchecLancement(int AErreur) {
    switch (AErreur) {
        case ENOENT:
            return ERROR_FILE_NOT_FOUND;
        case EACCES:
        case EPERM:
        case ENOEXEC:
            return ERROR_ACCESS_DENIED;
        default:
            return CodeDepuisErrno(AErreur);
    }
}

class AttributsLancement {
public:
    AttributsLancement() {
        ::posix_spawn_file_actions_init(&Actions);
        ::posix_spawnattr_init(&Attributs);
        // The child starts with every signal at its default action and none
        // blocked, whatever the launching thread had.
        sigset_t tous, aucun;
        sigfillset(&tous);
        sigemptyset(&aucun);
        ::posix_spawnattr_setsigdefault(&Attributs, &tous);
        ::posix_spawnattr_setsigmask(&Attributs, &aucun);
        ::posix_spawnattr_setflags(&Attributs, POSIX_SPAWN_SETSIGDEF | POSIX_SPAWN_SETSIGMASK);
    }
    ~AttributsLancement() {
        ::posix_spawn_file_actions_destroy(&Actions);
        ::posix_spawnattr_destroy(&Attributs);
    }
    AttributsLancement(const AttributsLancement&) = delete;
    AttributsLancement& operator=(const AttributsLancement&) = delete;

    posix_spawn_file_actions_t Actions;
    posix_spawnattr_t Attributs;
};

}  // namespace

THandle LancerProcessus(const DemandeLancement& ADemande) {
    if (ADemande.Programme.empty() || !MotValide(ADemande.Programme) ||
        !MotValide(ADemande.Dossier)) {
        DefinirDerniereErreur(ERROR_INVALID_PARAMETER);
        return INVALID_HANDLE_VALUE;
    }
    std::vector<char*> argv;
    argv.reserve(ADemande.Arguments.size() + 2);
    argv.push_back(const_cast<char*>(ADemande.Programme.c_str()));
    for (const std::string& a : ADemande.Arguments) {
        if (!MotValide(a)) {
            DefinirDerniereErreur(ERROR_INVALID_PARAMETER);
            return INVALID_HANDLE_VALUE;
        }
        argv.push_back(const_cast<char*>(a.c_str()));
    }
    argv.push_back(nullptr);

    AttributsLancement attributs;
    if (!ADemande.Dossier.empty()) {
        struct stat infos {};
        if (::stat(ADemande.Dossier.c_str(), &infos) != 0 || !S_ISDIR(infos.st_mode)) {
            DefinirDerniereErreur(ERROR_DIRECTORY);
            return INVALID_HANDLE_VALUE;
        }
        ::posix_spawn_file_actions_addchdir_np(&attributs.Actions, ADemande.Dossier.c_str());
    }

    std::lock_guard verrou(GVerrou);
    RamasserOrphelins();
    pid_t pid = 0;
    const bool chercher = ADemande.Programme.find('/') == std::string::npos;
    const int r = chercher ? ::posix_spawnp(&pid, ADemande.Programme.c_str(), &attributs.Actions,
                                            &attributs.Attributs, argv.data(), environ)
                           : ::posix_spawn(&pid, ADemande.Programme.c_str(), &attributs.Actions,
                                           &attributs.Attributs, argv.data(), environ);
    if (r != 0) {
        DefinirDerniereErreur(CodeEchecLancement(r));
        return INVALID_HANDLE_VALUE;
    }
    // Nobody collects the child before the descriptor exists: even if it has
    // already ended, it is still there to be opened.
    const int fd = OuvrirPidfd(pid);
    if (fd < 0) {
        const int erreur = errno;
        ::kill(pid, SIGKILL);
        ::waitpid(pid, nullptr, 0);
        NoterErrno(erreur);
        return INVALID_HANDLE_VALUE;
    }
    GEnfants[pid] = Enfant{fd, std::nullopt};
    return fd;
}

std::int32_t IdentifiantProcessusEnfant(THandle AHandle) {
    std::lock_guard verrou(GVerrou);
    pid_t pid = 0;
    return EnfantDuHandle(AHandle, pid) ? pid : 0;
}

bool CodeSortieProcessus(THandle AHandle, std::uint32_t& ACode) {
    std::lock_guard verrou(GVerrou);
    pid_t pid = 0;
    Enfant* enfant = EnfantDuHandle(AHandle, pid);
    if (!enfant) return false;
    siginfo_t infos{};
    // WNOWAIT: the status stays to be read again; the child is collected
    // once its handle is closed.
    if (::waitid(P_PIDFD, static_cast<id_t>(AHandle), &infos, WEXITED | WNOHANG | WNOWAIT) != 0) {
        NoterErrno(errno);
        return false;
    }
    if (infos.si_pid == 0) {
        ACode = STILL_ACTIVE;
        return true;
    }
    if (infos.si_code == CLD_EXITED)
        ACode = static_cast<std::uint32_t>(infos.si_status);
    else if (enfant->CodeTerminaison)
        ACode = *enfant->CodeTerminaison;
    else
        ACode = 128u + static_cast<std::uint32_t>(infos.si_status);
    return true;
}

bool TerminerProcessus(THandle AHandle, std::uint32_t ACode) {
    std::lock_guard verrou(GVerrou);
    pid_t pid = 0;
    Enfant* enfant = EnfantDuHandle(AHandle, pid);
    if (!enfant) return false;
    if (!enfant->CodeTerminaison) enfant->CodeTerminaison = ACode;
    if (EnvoyerSignalPidfd(static_cast<int>(AHandle), SIGKILL) != 0 && errno != ESRCH) {
        NoterErrno(errno);
        return false;
    }
    return true;
}

}  // namespace vx::plateforme
