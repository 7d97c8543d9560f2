#pragma once
// Named mutexes shared between processes, as advisory locks (flock) on lock
// files.
//
// A name "Global\<nom>" is machine-wide: its lock file lies in the
// machine's locks folder (DefinirDossierVerrousMachine, else
// $VELMONT_VERROUS_MACHINE, else /run/velmont/verrous/), made with mode 0755
// when missing: the folder is never world-writable, lock files are made
// with mode 0644, and a process that cannot create one opens the existing
// file for reading, which is enough to lock it. Where the machine folder
// cannot be had (an unprivileged program on a machine where the product was
// not installed), the user's own locks folder stands in, and the lock then
// serialises that user's processes only. Any other name ("Local\<nom>", or
// no prefix) lies in the user's runtime folder, "verrous" (private, 0700).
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

namespace vx::plateforme {

inline constexpr std::uint32_t kAttenteInfinie = 0xFFFFFFFF;

// The machine's locks folder (with a trailing "/"); an empty value given
// restores the default.
std::string DossierVerrousMachine();
void DefinirDossierVerrousMachine(const std::string& ADossier);

// The lock file of a name, as MutexNomme places it (its folder made when
// missing); False (last error set) when the folder cannot be had.
bool CheminVerrouNomme(const std::string& ANom, std::string& AChemin);

class MutexNomme {
public:
    explicit MutexNomme(std::string ANom);
    MutexNomme(const MutexNomme&) = delete;
    MutexNomme& operator=(const MutexNomme&) = delete;

    const std::string& Nom() const { return FNom; }
    // The lock file, known once the mutex was first taken (empty before).
    const std::string& CheminVerrou() const { return FChemin; }

    // Takes the mutex, waiting at most ADelaiMs (kAttenteInfinie: no limit).
    // False with ERROR_TIMEOUT when another holder kept it that long, or
    // with the system's error when its lock file cannot be had.
    bool Prendre(std::uint32_t ADelaiMs);
    // Gives back one hold of the calling thread; nothing when it holds none.
    void Rendre();
    // Whether the calling thread holds it.
    bool EstPrisParCeThread() const;

private:
    bool PreparerChemin();

    std::string FNom;
    std::string FChemin;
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
