/*
 * Maps a security descriptor to a POSIX owner, group and mode, applies the result to a path or an
 * open descriptor, and reads or sets the rights of others. DroitsPosixDeDescripteur is a pure
 * computation; both apply functions take the object's current state with stat or fstat, then share
 * Appliquer, which calls it and makes the system calls. The rights that a folder passes on live in
 * a separate extended attribute, which LireDroitsFichier and DefinirDroitsAutres handle through
 * LireListeDefaut and EcrireListeDefaut. System call failures are returned through NoterErrno,
 * except where a missing default list is acceptable.
 */
#include "platform/securite/DroitsPosix.h"

#include <errno.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <span>
#include <vector>

#include "platform/erreurs/ErreurSysteme.h"
#include "platform/octets/LecteurOctets.h"
#include "platform/octets/PetitBoutiste.h"

namespace vx::plateforme {
namespace {

constexpr unsigned kProprietaire = 1, kGroupe = 2, kAutres = 4;
constexpr unsigned kLecture = 4, kEcriture = 2, kExecution = 1;

// Returns a set of classes, so one entry can count for several at once. AUid and AGid are the
// owner and group the object will have after the change, not necessarily the present ones. With 0,
// the entry is skipped for all classes, whether it allows or denies.
unsigned ClassesDuCompte(const Sid& ACompte, std::uint32_t AUid, std::uint32_t AGid) {
    if (ACompte == SidToutLeMonde() || ACompte == SidUtilisateursAuthentifies() ||
        ACompte == SidInteractif() || ACompte == SidUtilisateurs())
        return kProprietaire | kGroupe | kAutres;
    if (ACompte == SidDroitsProprietaire() || ACompte == SidCreateurProprietaire())
        return kProprietaire;
    if (ACompte == SidCreateurGroupe()) return kGroupe;
    if (const auto uid = UidDeSid(ACompte); uid && *uid == AUid) return kProprietaire;
    if (const auto gid = GidDeSid(ACompte); gid && *gid == AGid) return kGroupe;
    return 0;
}

// One matching bit is enough to give a whole right: FILE_APPEND_DATA alone gives write.
// FILE_ALL_ACCESS gives 7 on a folder and 6 on a file, and a mask such as DELETE_ alone gives 0.
unsigned BitsDuMasque(std::uint32_t AMasque, GenreObjetSecurise AGenre) {
    unsigned b = 0;
    if (AMasque & (GENERIC_READ | GENERIC_ALL | FILE_READ_DATA)) b |= kLecture;
    if (AMasque & (GENERIC_WRITE | GENERIC_ALL | FILE_WRITE_DATA | FILE_APPEND_DATA))
        b |= kEcriture;
    if (AGenre == GenreObjetSecurise::Dossier &&
        (AMasque & (GENERIC_EXECUTE | GENERIC_ALL | FILE_EXECUTE)))
        b |= kExecution;
    return b;
}

// The two function pointers let the same steps serve a path and an open descriptor; ACible is
// handed to them untouched, and they must agree on what it points to.
CodeErreur Appliquer(const struct stat& AInfos, const DescripteurSecurite& ADescripteur,
                     int (*AChown)(const void*, uid_t, gid_t), int (*AChmod)(const void*, mode_t),
                     const void* ACible) {
    const GenreObjetSecurise genre =
        S_ISDIR(AInfos.st_mode) ? GenreObjetSecurise::Dossier : GenreObjetSecurise::Fichier;
    const DroitsPosix d =
        DroitsPosixDeDescripteur(ADescripteur, genre, AInfos.st_uid, AInfos.st_gid);
    // An id of -1 tells chown to leave that id as it is, so a descriptor may change the owner
    // alone or the group alone.
    const uid_t uid = d.Proprietaire ? static_cast<uid_t>(*d.Proprietaire) : static_cast<uid_t>(-1);
    const gid_t gid = d.Groupe ? static_cast<gid_t>(*d.Groupe) : static_cast<gid_t>(-1);
    // The call is skipped when the ids already match, so a process without the right to change
    // owners can still apply a mode.
    if ((d.Proprietaire && *d.Proprietaire != AInfos.st_uid) ||
        (d.Groupe && *d.Groupe != AInfos.st_gid))
        if (AChown(ACible, uid, gid) != 0) return NoterErrno(errno);
    // The mode is set after the owner because chown may clear the set-id bits; they are put back
    // from the state read beforehand. A folder at 01777 given a computed mode of 0750 ends at
    // 01750.
    if (AChmod(ACible, static_cast<mode_t>(d.Mode | (AInfos.st_mode & 07000))) != 0)
        return NoterErrno(errno);
    return ERROR_SUCCESS;
}

// Default lists are the kernel's extended attribute: a 4-byte version (2),
// then 8 bytes an entry (tag, permissions, id), little-endian.
constexpr const char* kAttributDefaut = "system.posix_acl_default";
constexpr std::uint16_t kTagProprietaire = 0x01, kTagGroupe = 0x04, kTagAutres = 0x20;
// The id field of entries that name no particular user or group, as the owner, group and others
// entries do.
constexpr std::uint32_t kSansId = 0xFFFFFFFF;

struct EntreeAcl {
    std::uint16_t Tag;
    std::uint16_t Droits;
    std::uint32_t Id;
};

constexpr std::size_t kTailleEnteteListe = 4, kTailleEntreeListe = 8;

// The entries of a folder's default list; false when it has none (or none
// can be read).
bool LireListeDefaut(const std::string& AChemin, std::vector<EntreeAcl>& AEntrees) {
    // A first call with no buffer returns the attribute's size. Zero or an error both mean that
    // there is no list to use.
    const ssize_t taille = ::getxattr(AChemin.c_str(), kAttributDefaut, nullptr, 0);
    if (taille <= 0) return false;
    std::vector<std::uint8_t> o(static_cast<std::size_t>(taille));
    const ssize_t lu = ::getxattr(AChemin.c_str(), kAttributDefaut, o.data(), o.size());
    if (lu < 0) return false;
    // The attribute may have changed between the two calls, so only the bytes really read are
    // parsed.
    LecteurOctets lecteur{std::span(o).first(static_cast<std::size_t>(lu))};
    std::uint32_t version;
    // Whole entries are required after the version, so the loop below ends exactly at the end of
    // the data: 28 bytes are 4 + 3 entries of 8.
    if (!lecteur.Lire32(version) || version != 2 || lecteur.Restants() % kTailleEntreeListe != 0)
        return false;
    AEntrees.clear();
    EntreeAcl e;
    while (lecteur.Lire16(e.Tag) && lecteur.Lire16(e.Droits) && lecteur.Lire32(e.Id))
        AEntrees.push_back(e);
    return true;
}

// Replaces the whole attribute, or creates it, since the flags are 0. On failure the caller looks
// at errno to tell an unsupported file system from other errors.
bool EcrireListeDefaut(const std::string& AChemin, const std::vector<EntreeAcl>& AEntrees) {
    std::vector<std::uint8_t> o(kTailleEnteteListe + kTailleEntreeListe * AEntrees.size());
    PetitBoutiste::Ecrire32(o.data(), 2);
    std::uint8_t* p = o.data() + kTailleEnteteListe;
    for (const EntreeAcl& e : AEntrees) {
        PetitBoutiste::Ecrire16(p, e.Tag);
        PetitBoutiste::Ecrire16(p + 2, e.Droits);
        PetitBoutiste::Ecrire32(p + 4, e.Id);
        p += kTailleEntreeListe;
    }
    return ::setxattr(AChemin.c_str(), kAttributDefaut, o.data(), o.size(), 0) == 0;
}

}  // namespace

DroitsPosix DroitsPosixDeDescripteur(const DescripteurSecurite& ADescripteur,
                                     GenreObjetSecurise AGenre, std::uint32_t AUid,
                                     std::uint32_t AGid) {
    DroitsPosix r;
    // An owner that is neither a Unix user nor the system leaves the field empty, and the object
    // then keeps its present owner. The group below follows the same rule.
    if (ADescripteur.Proprietaire) {
        if (auto uid = UidDeSid(*ADescripteur.Proprietaire))
            r.Proprietaire = uid;
        else if (*ADescripteur.Proprietaire == SidSysteme())
            r.Proprietaire = 0;
    }
    if (ADescripteur.Groupe) {
        if (auto gid = GidDeSid(*ADescripteur.Groupe))
            r.Groupe = gid;
        else if (*ADescripteur.Groupe == SidSysteme())
            r.Groupe = 0;
    }
    // Entries are matched against the ids the object is about to have. If the descriptor gives
    // root's file to uid 1000, an entry for that user counts for the owner class.
    const std::uint32_t uid = r.Proprietaire.value_or(AUid);
    const std::uint32_t gid = r.Groupe.value_or(AGid);
    // Files never get execute here, so full rights are 6 for them: an absent list gives 0600 on a
    // file and 0700 on a folder.
    const unsigned tous = AGenre == GenreObjetSecurise::Dossier ? 7 : 6;
    const ListeAcces& dacl = ADescripteur.Dacl;
    if (!dacl.Presente) {
        r.Mode = tous << 6;
        return r;
    }
    if (dacl.Nulle) {
        r.Mode = (tous << 6) | (tous << 3) | tous;
        return r;
    }
    const unsigned decalages[3] = {6, 3, 0};
    const unsigned classes[3] = {kProprietaire, kGroupe, kAutres};
    for (int c = 0; c < 3; ++c) {
        unsigned decides = 0, accordes = 0;
        for (const Ace& e : dacl.Entrees) {
            // Audit, alarm and label entries grant and refuse nothing.
            if (e.Type != TypeAce::Autorise && e.Type != TypeAce::Refuse) continue;
            // Such an entry is meant for children and does not act on the object itself.
            if (e.Drapeaux & INHERIT_ONLY_ACE) continue;
            if (!(ClassesDuCompte(e.Compte, uid, gid) & classes[c])) continue;
            // Bits settled by an earlier entry are removed, so order matters. On a file, a denial
            // of FILE_GENERIC_WRITE to everyone followed by FILE_ALL_ACCESS allowed to everyone
            // settles write (2) first, then grants 6 & ~2 = 4 per class: 0444. In the reverse
            // order the result is 0666.
            const unsigned bits = BitsDuMasque(e.Masque, AGenre) & ~decides;
            decides |= bits;
            if (e.Type == TypeAce::Autorise) accordes |= bits;
        }
        r.Mode |= accordes << decalages[c];
    }
    return r;
}

CodeErreur AppliquerDescripteur(const std::string& AChemin,
                                const DescripteurSecurite& ADescripteur) {
    struct stat infos {};
    if (::stat(AChemin.c_str(), &infos) != 0) return NoterErrno(errno);
    // stat, chown and chmod all follow links, so the state read and the changes concern the same
    // target. The lambdas capture nothing, which is what lets them convert to plain function
    // pointers.
    return Appliquer(
        infos, ADescripteur,
        [](const void* c, uid_t u, gid_t g) { return ::chown(static_cast<const char*>(c), u, g); },
        [](const void* c, mode_t m) { return ::chmod(static_cast<const char*>(c), m); },
        AChemin.c_str());
}

CodeErreur AppliquerDescripteurHandle(int ADescripteur,
                                      const DescripteurSecurite& ADescripteurSecurite) {
    struct stat infos {};
    if (::fstat(ADescripteur, &infos) != 0) return NoterErrno(errno);
    // The target is the address of the parameter, which stays valid because Appliquer uses it
    // before returning.
    return Appliquer(
        infos, ADescripteurSecurite,
        [](const void* c, uid_t u, gid_t g) { return ::fchown(*static_cast<const int*>(c), u, g); },
        [](const void* c, mode_t m) { return ::fchmod(*static_cast<const int*>(c), m); },
        &ADescripteur);
}

CodeErreur LireDroitsFichier(const std::string& AChemin, DroitsFichier& ADroits) {
    struct stat infos {};
    if (::stat(AChemin.c_str(), &infos) != 0) return NoterErrno(errno);
    DroitsFichier d;
    d.Uid = infos.st_uid;
    d.Gid = infos.st_gid;
    d.Mode = infos.st_mode & 07777;
    d.Dossier = S_ISDIR(infos.st_mode);
    std::vector<EntreeAcl> liste;
    // Failing to read the default list is not an error: AutresHerites stays empty. ADroits is
    // assigned only once stat has succeeded.
    if (d.Dossier && LireListeDefaut(AChemin, liste))
        for (const EntreeAcl& e : liste)
            if (e.Tag == kTagAutres) d.AutresHerites = e.Droits & 7u;
    ADroits = d;
    return ERROR_SUCCESS;
}

CodeErreur DefinirDroitsAutres(const std::string& AChemin, std::uint32_t ADroits,
                               bool AHeritables) {
    struct stat infos {};
    if (::stat(AChemin.c_str(), &infos) != 0) return NoterErrno(errno);
    // Replaces the last octal digit and keeps the rest, special bits included: 02750 with ADroits
    // 5 becomes 02755.
    const mode_t mode = static_cast<mode_t>((infos.st_mode & 07770) | (ADroits & 7));
    if (::chmod(AChemin.c_str(), mode) != 0) return NoterErrno(errno);
    // Files have no default list, so for them the request to inherit is ignored.
    if (!AHeritables || !S_ISDIR(infos.st_mode)) return ERROR_SUCCESS;
    std::vector<EntreeAcl> liste;
    if (LireListeDefaut(AChemin, liste)) {
        bool trouvee = false;
        for (EntreeAcl& e : liste)
            if (e.Tag == kTagAutres)
                e.Droits = static_cast<std::uint16_t>(ADroits & 7), trouvee = true;
        if (!trouvee)
            liste.push_back({kTagAutres, static_cast<std::uint16_t>(ADroits & 7), kSansId});
    } else {
        // A default list needs owner, group and others entries to be valid, so a new one takes the
        // first two from the folder's mode: 0750 with ADroits 5 gives 7, 5 and 5.
        liste = {{kTagProprietaire, static_cast<std::uint16_t>((mode >> 6) & 7), kSansId},
                 {kTagGroupe, static_cast<std::uint16_t>((mode >> 3) & 7), kSansId},
                 {kTagAutres, static_cast<std::uint16_t>(ADroits & 7), kSansId}};
    }
    if (!EcrireListeDefaut(AChemin, liste)) {
        // The mode is already changed at this point, so an unsupported attribute still counts as
        // success.
        if (errno == EOPNOTSUPP) return ERROR_SUCCESS;
        return NoterErrno(errno);
    }
    return ERROR_SUCCESS;
}

}  // namespace vx::plateforme
