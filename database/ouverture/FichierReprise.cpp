/*
 * Builds, checks, stores and deletes the sidecar that lets an interrupted save be completed.
 * Writing goes from image and origin through EcrireEntete to an atomic file write, either from a
 * new array or from the image's own array. Reading goes the other way: LireReprise loads the file
 * and DecoderReprise accepts it only if every check passes. The functions keep no state between
 * calls, so the sidecar on disk is what links a save to a later opening.
 */
#include "database/ouverture/FichierReprise.h"

#include <cstring>
#include <fstream>
#include <iterator>

#include "foundation/objects/GardeSortie.h"
#include "foundation/text/Utf.h"
#include "foundation/values/Mathematique.h"
#include "platform/fichiers/EcritureAtomique.h"
#include "platform/fichiers/Fichiers.h"
#include "platform/octets/PetitBoutiste.h"
#include "platform/systemefichiers/SystemeFichiers.h"

namespace vx {

namespace pf = plateforme;
namespace pb = PetitBoutiste;

namespace {

constexpr char kMagie[8] = {'R', 'E', 'P', 'R', 'I', 'S', 'E', '\0'};
constexpr std::uint32_t kFormatReprise = 1;

// An empty array may have a null data(), so a size of 0 is given the address of a static byte
// instead; with a length of 0 that byte does not count in the sum.
std::uint32_t Crc(const std::uint8_t* ADonnees, std::size_t ATaille) {
    static const std::uint8_t kVide = 0;
    return TMethodesMathematique::Crc32(ATaille ? ADonnees : &kVide, ATaille, 0);
}

// The folder to sync after a deletion: "a/b.x" gives "a", "/b.x" gives "/" and not an empty
// string, and "b.x" gives ".".
std::string DossierDe(const std::string& AChemin) {
    const std::size_t p = AChemin.rfind('/');
    if (p == std::string::npos) return ".";
    return p == 0 ? "/" : AChemin.substr(0, p);
}

}  // namespace

String NomFichierReprise(const String& ANomFichier) {
    return ANomFichier + u".reprise";
}

TypeOrigineReprise OrigineDuFichier(const String& ANomFichier) {
    pf::InfosEntree infos;
    if (!pf::LireInfos(Utf16VersUtf8(ANomFichier), true, infos)) return {};
    // Seconds and nanoseconds become one count: 2 s and 5 ns give 2000000005.
    return {infos.ModificationSecondes * 1'000'000'000 + infos.ModificationNanosecondes,
            infos.Taille};
}

// The header of the sidecar of the ATaille image bytes at AImage, at AEntete.
void EcrireEntete(std::uint8_t* AEntete, const std::uint8_t* AImage, std::size_t ATaille,
                  const TypeOrigineReprise& AOrigine) {
    std::uint8_t* o = AEntete;
    std::memcpy(o, kMagie, sizeof(kMagie));
    pb::Ecrire32(o + 8, kFormatReprise);
    pb::Ecrire32(o + 12, Crc(AImage, ATaille));
    pb::Ecrire64(o + 16, ATaille);
    // A missing file's -1 is stored as 64 one bits, and the cast back in DecoderReprise gives -1
    // again.
    pb::Ecrire64(o + 24, static_cast<std::uint64_t>(AOrigine.ModificationNs));
    pb::Ecrire64(o + 32, static_cast<std::uint64_t>(AOrigine.Taille));
    // Must follow the writes above, since it sums bytes 0 to 39 as they now stand. The image's own
    // checksum at offset 12 is among them, so header and image are tied together.
    pb::Ecrire32(o + 40, Crc(o, 40));
    pb::Ecrire32(o + 44, 0);
}

Octets EncoderReprise(const Octets& AImage, const TypeOrigineReprise& AOrigine) {
    Octets octets(kTailleEnteteImageReprise + AImage.size());
    std::uint8_t* o = octets.data();
    EcrireEntete(o, AImage.data(), AImage.size(), AOrigine);
    if (!AImage.empty()) std::memcpy(o + kTailleEnteteImageReprise, AImage.data(), AImage.size());
    return octets;
}

TypeEtatReprise DecoderReprise(const std::uint8_t* AOctets, std::size_t ATaille, Octets& AImage,
                               TypeOrigineReprise& AOrigine) {
    // Cleared first, so that each early return below leaves an empty image and the -1, -1 origin.
    AImage.clear();
    AOrigine = {};
    // Precondition of all that follows: the fixed offsets are readable, and the subtraction of the
    // header size below cannot wrap.
    if (ATaille < kTailleEnteteImageReprise) return TypeEtatReprise::Incomplete;
    if (std::memcmp(AOctets, kMagie, sizeof(kMagie)) != 0 ||
        pb::Lire32(AOctets + 8) != kFormatReprise || pb::Lire32(AOctets + 40) != Crc(AOctets, 40))
        return TypeEtatReprise::Incomplete;
    // Exactly the image after the header: nothing short, nothing more.
    const std::uint64_t longueur = pb::Lire64(AOctets + 16);
    // A sidecar of 148 bytes must announce exactly 100. Checked before the image's sum, which
    // reads as many bytes as the header announces.
    if (longueur != ATaille - kTailleEnteteImageReprise) return TypeEtatReprise::Incomplete;
    const std::uint8_t* image = AOctets + kTailleEnteteImageReprise;
    if (pb::Lire32(AOctets + 12) != Crc(image, static_cast<std::size_t>(longueur)))
        return TypeEtatReprise::Incomplete;
    AImage.assign(image, image + longueur);
    AOrigine.ModificationNs = static_cast<std::int64_t>(pb::Lire64(AOctets + 24));
    AOrigine.Taille = static_cast<std::int64_t>(pb::Lire64(AOctets + 32));
    return TypeEtatReprise::Complete;
}

TypeEtatReprise LireReprise(const String& ANomReprise, Octets& AImage,
                            TypeOrigineReprise& AOrigine) {
    AImage.clear();
    AOrigine = {};
    const std::string chemin = Utf16VersUtf8(ANomReprise);
    pf::InfosEntree infos;
    // Absente means that the entry's information could not be read; a sidecar that exists but
    // cannot be opened or read in full is Incomplete.
    if (!pf::LireInfos(chemin, false, infos)) return TypeEtatReprise::Absente;
    std::ifstream f(chemin, std::ios::binary);
    if (!f || infos.Taille < 0) return TypeEtatReprise::Incomplete;
    // As many bytes as the file has, and none after them (it did not grow).
    Octets octets(static_cast<std::size_t>(infos.Taille));
    if (!f.read(reinterpret_cast<char*>(octets.data()),
                static_cast<std::streamsize>(octets.size())) ||
        f.peek() != std::char_traits<char>::eof())
        return TypeEtatReprise::Incomplete;
    return DecoderReprise(octets.data(), octets.size(), AImage, AOrigine);
}

bool EcrireReprise(const String& ANomFichier, const Octets& AImage,
                   const TypeOrigineReprise& AOrigine) {
    const Octets octets = EncoderReprise(AImage, AOrigine);
    // Mode 0600: only the owner may read or write the sidecar, which holds the base's whole
    // content.
    return pf::EcrireFichierAtomique(Utf16VersUtf8(NomFichierReprise(ANomFichier)), octets.data(),
                                     octets.size(), 0600);
}

bool EcrireRepriseSurPlace(const String& ANomFichier, Octets& AImage,
                           const TypeOrigineReprise& AOrigine) {
    // The header goes in front of the image for the write and comes out
    // again whatever the write gives: within the array's capacity both are
    // moves in memory already touched, where a separate sidecar array
    // would be as large as the image and fresh.
    AImage.insert(AImage.begin(), kTailleEnteteImageReprise, 0);
    // Armed once the header is in, and run after the return value is computed, so the caller gets
    // its image back on success, on failure and on an exception.
    TGardeSortie retirer(
        [&] { AImage.erase(AImage.begin(), AImage.begin() + kTailleEnteteImageReprise); });
    // Taken after the insertion, which may have moved the array.
    std::uint8_t* o = AImage.data();
    EcrireEntete(o, o + kTailleEnteteImageReprise, AImage.size() - kTailleEnteteImageReprise,
                 AOrigine);
    return pf::EcrireFichierAtomique(Utf16VersUtf8(NomFichierReprise(ANomFichier)), o,
                                     AImage.size(), 0600);
}

bool SupprimerReprise(const String& ANomFichier) {
    const std::string chemin = Utf16VersUtf8(NomFichierReprise(ANomFichier));
    pf::InfosEntree infos;
    // With no sidecar the goal is already met, so this counts as success and a repeated call does
    // no harm.
    if (!pf::LireInfos(chemin, false, infos)) return true;
    if (!pf::SupprimerFichier(chemin)) return false;
    // Syncing the folder makes the removal of the name last, so that a finished sidecar does not
    // come back after a crash.
    pf::SynchroniserDossier(DossierDe(chemin));
    return true;
}

}  // namespace vx
