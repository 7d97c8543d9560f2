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

// Once collected, a child's pid is free for the kernel to hand out again:
// the table is therefore keyed by the handle, and the pid is kept only to
// name the child.
struct Enfant {
    pid_t Pid = 0;
    std::optional<std::uint32_t> CodeTerminaison;  // asked by TerminerProcessus
    std::optional<std::uint32_t> CodeFinal;        // once the child is collected
};

// The children started here whose handles are open, by handle; and the
// children whose handles were closed while they ran, collected by the next
// call of this layer once they have ended.
std::mutex GVerrou;
std::unordered_map<int, Enfant> GEnfants;
std::vector<pid_t> GOrphelins;

// What the kernel says of a descriptor: the pid of the process it stands for;
// -1 for a pidfd whose process has been collected; 0 when the descriptor is
// not a pidfd (closed, reused).
pid_t PidDuDescripteur(int ADescripteur) {
    std::ifstream f("/proc/self/fdinfo/" + std::to_string(ADescripteur));
    std::string ligne;
    while (std::getline(f, ligne))
        if (ligne.rfind("Pid:", 0) == 0) {
            try {
                const long pid = std::stol(ligne.substr(4));
                return pid > 0 ? static_cast<pid_t>(pid) : pid == -1 ? -1 : 0;
            } catch (...) {
                return 0;
            }
        }
    return 0;
}

// The exit code of a collected child, by the rules of the header.
std::uint32_t CodeDuStatut(const siginfo_t& AInfos, const Enfant& AEnfant) {
    if (AInfos.si_code == CLD_EXITED) return static_cast<std::uint32_t>(AInfos.si_status);
    if (AEnfant.CodeTerminaison) return *AEnfant.CodeTerminaison;
    return 128u + static_cast<std::uint32_t>(AInfos.si_status);
}

// Collects the child when it has ended (or, with ABloquant, once it ends),
// keeping its exit code, so that it does not linger as a zombie. False, with
// the last error set, when the kernel refuses. Called with the lock held.
bool Collecter(int ADescripteur, Enfant& AEnfant, bool ABloquant) {
    if (AEnfant.CodeFinal) return true;
    siginfo_t infos{};
    const int options = WEXITED | (ABloquant ? 0 : WNOHANG);
    int r;
    do {
        r = ::waitid(P_PIDFD, static_cast<id_t>(ADescripteur), &infos, options);
    } while (r != 0 && errno == EINTR);
    if (r != 0) {
        NoterErrno(errno);
        return false;
    }
    if (infos.si_pid != 0) AEnfant.CodeFinal = CodeDuStatut(infos, AEnfant);
    return true;
}

// Forgets a handle closed behind this layer's back; a child still running
// then becomes an orphan. Called with the lock held.
void OublierHandle(std::unordered_map<int, Enfant>::iterator AEntree) {
    if (!AEntree->second.CodeFinal) GOrphelins.push_back(AEntree->second.Pid);
    GEnfants.erase(AEntree);
}

// Collects the orphans that have ended. Called with the lock held.
void RamasserOrphelins() {
    for (auto it = GOrphelins.begin(); it != GOrphelins.end();) {
        const pid_t r = ::waitpid(*it, nullptr, WNOHANG);
        if (r == *it || (r < 0 && errno == ECHILD))
            it = GOrphelins.erase(it);
        else
            ++it;
    }
}

// The child of a handle, the lock held; nullptr (and the last error set)
// when the handle is not one of ours.
Enfant* EnfantDuHandle(THandle AHandle) {
    RamasserOrphelins();
    if (AHandle < 0 || AHandle > INT32_MAX) {
        DefinirDerniereErreur(ERROR_INVALID_HANDLE);
        return nullptr;
    }
    const auto it = GEnfants.find(static_cast<int>(AHandle));
    if (it == GEnfants.end()) {
        DefinirDerniereErreur(ERROR_INVALID_HANDLE);
        return nullptr;
    }
    // A handle closed without FermerHandle may now be another descriptor.
    const pid_t pid = PidDuDescripteur(it->first);
    if (pid != (it->second.CodeFinal ? -1 : it->second.Pid)) {
        OublierHandle(it);
        RamasserOrphelins();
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
    // Before the first child's handle exists, so that closing it always
    // collects the child.
    DefinirAvantFermeture(&RamasserAvantFermeture);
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
    // A descriptor number seen earlier was closed behind this layer's back.
    if (const auto ancien = GEnfants.find(fd); ancien != GEnfants.end()) OublierHandle(ancien);
    GEnfants[fd] = Enfant{pid, std::nullopt, std::nullopt};
    return fd;
}

std::int32_t IdentifiantProcessusEnfant(THandle AHandle) {
    std::lock_guard verrou(GVerrou);
    const Enfant* enfant = EnfantDuHandle(AHandle);
    return enfant ? enfant->Pid : 0;
}

bool CodeSortieProcessus(THandle AHandle, std::uint32_t& ACode) {
    std::lock_guard verrou(GVerrou);
    Enfant* enfant = EnfantDuHandle(AHandle);
    if (!enfant || !Collecter(static_cast<int>(AHandle), *enfant, false)) return false;
    ACode = enfant->CodeFinal.value_or(STILL_ACTIVE);
    return true;
}

bool TerminerProcessus(THandle AHandle, std::uint32_t ACode) {
    std::lock_guard verrou(GVerrou);
    Enfant* enfant = EnfantDuHandle(AHandle);
    if (!enfant) return false;
    if (enfant->CodeFinal) return true;
    if (!enfant->CodeTerminaison) enfant->CodeTerminaison = ACode;
    if (EnvoyerSignalPidfd(static_cast<int>(AHandle), SIGKILL) != 0 && errno != ESRCH) {
        NoterErrno(errno);
        return false;
    }
    // SIGKILL cannot be caught: the child ends at once, and is collected
    // here rather than left for the caller to wait for.
    return Collecter(static_cast<int>(AHandle), *enfant, true);
}

void RamasserAvantFermeture(THandle AHandle) {
    if (AHandle < 0 || AHandle > INT32_MAX) return;
    std::lock_guard verrou(GVerrou);
    const auto it = GEnfants.find(static_cast<int>(AHandle));
    if (it == GEnfants.end()) return;
    Collecter(it->first, it->second, false);
    OublierHandle(it);
}

}  // namespace vx::plateforme
