#pragma once
// Named mutexes shared between processes, as advisory locks (flock) on lock
// files.
//
// A name "Global\<nom>" is machine-wide: its lock file lies in the
// machine's locks folder (DefinirDossierVerrousMachine, else
// $VELMONT_VERROUS_MACHINE, else /run/velmont/verrous/), which every account
// of the machine must be able to use: it is sticky and world-writable (1777,
// as /tmp), set explicitly whatever the umask, and a folder left 0755 by an
// older version is corrected by the first process allowed to (root or its
// owner; until then it serves the accounts that can write there). Lock files
// hold nothing but their lock: each is made 0666 so that any account can
// open it. Since others write in that folder, it is used only when it is a
// real folder owned by root or by this process's user, and lock files are
// opened without following links, without blocking, and only when regular
// files; an existing lock file is never changed. Where the machine folder is
// missing and cannot be made (an unprivileged program on a machine where the
// product was not installed), the user's own locks folder stands in, and the
// lock then serialises that user's processes only; a folder that is there
// but cannot be trusted (a file, a link, another user's) is refused.
// Any other name ("Local\<nom>", or no prefix) lies in the user's runtime
// folder, "verrous" (private, 0700).
//
// The file's name is <nom> with letter case kept and every byte other than
// A-Z, a-z, 0-9, ".", "_" and "-" written "%XX" (names longer than 200
// bytes become "#" and 32 hexadecimal digits of their SHA-256).
//
// Holding: the kernel frees a lock when its holder ends, however it ends,
// so a crashed holder never leaves a mutex taken. Within a process the
// mutex is re-entrant per thread (a thread that holds it takes it again at
// once and must give it back as many times); two threads of one process
// exclude each other like two processes. Waits are bounded by the caller.
//
// Any thread may use any mutex object; one object serves several threads.

#include <cstdint>
#include <string>

#include "platform/handles/AttenteInfinie.h"

namespace vx::plateforme {

// The machine's locks folder (with a trailing "/"); an empty value given
// restores the default.
std::string DossierVerrousMachine();
void DefinirDossierVerrousMachine(const std::string& ADossier);

// The lock file of a name, as MutexNomme places it (its folder made when
// missing); False (last error set) when the folder cannot be had, AChemin
// then being where the lock file was looked for when the machine's folder
// was refused (empty otherwise).
bool CheminVerrouNomme(const std::string& ANom, std::string& AChemin);

// Opens a lock file, made (0666) when missing: a descriptor to flock, or -1
// with the last error set. Read-only when another account's file allows no
// more, which is enough for a lock.
int OuvrirFichierVerrou(const std::string& AChemin);

class MutexNomme {
public:
    explicit MutexNomme(std::string ANom);
    MutexNomme(const MutexNomme&) = delete;
    MutexNomme& operator=(const MutexNomme&) = delete;

    const std::string& Nom() const { return FNom; }
    // The lock file, known once the mutex was first taken, or where it was
    // looked for when that failed (empty before any attempt).
    const std::string& CheminVerrou() const { return FChemin; }

    // Takes the mutex, waiting at most ADelaiMs (kAttenteInfinie: no limit).
    // False with ERROR_TIMEOUT when another holder kept it that long, or
    // with the system's error when its lock file cannot be had (never
    // ERROR_TIMEOUT then).
    bool Prendre(std::uint32_t ADelaiMs);
    // Gives back one hold of the calling thread; nothing when it holds none.
    void Rendre();
    // Whether the calling thread holds it.
    bool EstPrisParCeThread() const;

private:
    bool PreparerChemin();

    std::string FNom;
    std::string FChemin;
    // Whether FChemin's folder was had: until then each Prendre looks again.
    bool FPret = false;
};

// Holds a named mutex for a scope: Prendre at construction, Rendre at the
// end when it was taken.
class GardeMutexNomme {
public:
    GardeMutexNomme(MutexNomme& AMutex, std::uint32_t ADelaiMs)
        : FMutex(AMutex), FPris(AMutex.Prendre(ADelaiMs)) {}
    ~GardeMutexNomme() {
        if (FPris) FMutex.Rendre();
    }
    GardeMutexNomme(const GardeMutexNomme&) = delete;
    GardeMutexNomme& operator=(const GardeMutexNomme&) = delete;
    bool EstPris() const { return FPris; }

private:
    MutexNomme& FMutex;
    bool FPris;
};

}  // namespace vx::plateforme
