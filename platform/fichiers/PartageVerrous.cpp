/*
 * Records each opener's access and refusals as one-byte open file description locks. PoserPartage
 * turns the request into four rules, locks the byte of each rule that applies, then looks for
 * other descriptors on the opposing bytes. On failure it releases those bytes before setting the
 * last error.
 */
#include "platform/fichiers/PartageVerrous.h"

#include <fcntl.h>

#include <cerrno>
#include <cstdint>
#include <limits>

#include "platform/erreurs/ErreurSysteme.h"

namespace vx::plateforme {

namespace {

// Lock bytes at the top of the offset range, where no file ever has data.
constexpr off_t kBase = std::numeric_limits<off_t>::max() - 16;
// The kAcces bytes state what an opener does, the kRefus bytes what it forbids to others; programs
// must agree on these offsets to see each other.
constexpr off_t kAccesLecture = kBase;
constexpr off_t kAccesEcriture = kBase + 1;
constexpr off_t kRefusLecture = kBase + 2;
constexpr off_t kRefusEcriture = kBase + 3;

struct flock Verrou(short AType, off_t AOctet) {
    // Zeroed because open file description locks require l_pid to be 0.
    struct flock v {};
    v.l_type = AType;
    v.l_whence = SEEK_SET;
    v.l_start = AOctet;
    v.l_len = 1;
    return v;
}

bool Poser(DescripteurFichier AFichier, short AType, off_t AOctet) {
    struct flock v = Verrou(AType, AOctet);
    int r;
    do {
        r = ::fcntl(AFichier, F_OFD_SETLK, &v);
    } while (r != 0 && errno == EINTR);
    return r == 0;
}

// True when another descriptor holds a lock on the byte.
bool Occupe(DescripteurFichier AFichier, off_t AOctet, bool& AOccupe) {
    // Probes with a write lock because it conflicts with the read locks openers hold; a read probe
    // would miss them. The descriptor's own locks never conflict with it.
    struct flock v = Verrou(F_WRLCK, AOctet);
    if (::fcntl(AFichier, F_OFD_GETLK, &v) != 0) return false;
    AOccupe = v.l_type != F_UNLCK;
    return true;
}

}  // namespace

// For example, a reader that refuses writers holds kAccesLecture and kRefusEcriture. A writer
// arriving later locks kAccesEcriture, finds kRefusEcriture held and fails with a sharing
// violation.
bool PoserPartage(DescripteurFichier AFichier, const PartageAcces& APartage) {
    const struct {
        bool Pose;
        off_t Octet;
        off_t Conflit;  // the byte others hold when they forbid this
    } regles[] = {
        {APartage.Lecture, kAccesLecture, kRefusLecture},
        {APartage.Ecriture, kAccesEcriture, kRefusEcriture},
        {!APartage.PartageLecture, kRefusLecture, kAccesLecture},
        {!APartage.PartageEcriture, kRefusEcriture, kAccesEcriture},
    };
    // Unlocking a byte that was not locked succeeds, so this can run halfway through the table.
    // Its fcntl calls may change errno, which is why callers save the code first.
    auto liberer = [&] {
        for (const auto& r : regles)
            if (r.Pose) Poser(AFichier, F_UNLCK, r.Octet);
    };
    for (const auto& r : regles) {
        if (r.Pose && !Poser(AFichier, F_RDLCK, r.Octet)) {
            const CodeErreur code = CodeDepuisErrno(errno);
            liberer();
            DefinirDerniereErreur(code);
            return false;
        }
    }
    for (const auto& r : regles) {
        bool occupe = false;
        if (!r.Pose) continue;
        if (!Occupe(AFichier, r.Conflit, occupe)) {
            const CodeErreur code = CodeDepuisErrno(errno);
            liberer();
            DefinirDerniereErreur(code);
            return false;
        }
        if (occupe) {
            liberer();
            DefinirDerniereErreur(ERROR_SHARING_VIOLATION);
            return false;
        }
    }
    return true;
}

}  // namespace vx::plateforme
