#include "database/ouverture/FichierReprise.h"

#include <cstring>
#include <fstream>
#include <iterator>

#include "foundation/text/Utf.h"
#include "foundation/values/Mathematique.h"
#include "platform/fichiers/EcritureAtomique.h"
#include "platform/fichiers/Fichiers.h"
#include "platform/systemefichiers/SystemeFichiers.h"

namespace vx {

namespace pf = plateforme;

namespace {

constexpr char kMagie[8] = {'R', 'E', 'P', 'R', 'I', 'S', 'E', '\0'};
constexpr std::uint32_t kFormatReprise = 1;

template <class T>
void Poser(Octets& AOctets, std::size_t APosition, T AValeur) {
    std::memcpy(AOctets.data() + APosition, &AValeur, sizeof(T));
}

template <class T>
T Prendre(const Octets& AOctets, std::size_t APosition) {
    T valeur;
    std::memcpy(&valeur, AOctets.data() + APosition, sizeof(T));
    return valeur;
}

std::uint32_t Crc(const std::uint8_t* ADonnees, std::size_t ATaille) {
    static const std::uint8_t kVide = 0;
    return TMethodesMathematique::Crc32(ATaille ? ADonnees : &kVide, ATaille, 0);
}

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
    return {infos.ModificationSecondes * 1'000'000'000 + infos.ModificationNanosecondes,
            infos.Taille};
}

Octets EncoderReprise(const Octets& AImage, const TypeOrigineReprise& AOrigine) {
    Octets octets(kTailleEnteteImageReprise + AImage.size());
    std::memcpy(octets.data(), kMagie, sizeof(kMagie));
    Poser<std::uint32_t>(octets, 8, kFormatReprise);
    Poser<std::uint32_t>(octets, 12, Crc(AImage.data(), AImage.size()));
    Poser<std::uint64_t>(octets, 16, AImage.size());
    Poser<std::int64_t>(octets, 24, AOrigine.ModificationNs);
    Poser<std::int64_t>(octets, 32, AOrigine.Taille);
    Poser<std::uint32_t>(octets, 40, Crc(octets.data(), 40));
    Poser<std::uint32_t>(octets, 44, 0);
    if (!AImage.empty())
        std::memcpy(octets.data() + kTailleEnteteImageReprise, AImage.data(), AImage.size());
    return octets;
}

TypeEtatReprise LireReprise(const String& ANomReprise, Octets& AImage,
                            TypeOrigineReprise& AOrigine) {
    AImage.clear();
    AOrigine = {};
    const std::string chemin = Utf16VersUtf8(ANomReprise);
    pf::InfosEntree infos;
    if (!pf::LireInfos(chemin, false, infos)) return TypeEtatReprise::Absente;
    std::ifstream f(chemin, std::ios::binary);
    if (!f) return TypeEtatReprise::Incomplete;
    Octets entete(kTailleEnteteImageReprise);
    if (!f.read(reinterpret_cast<char*>(entete.data()), kTailleEnteteImageReprise))
        return TypeEtatReprise::Incomplete;
    if (std::memcmp(entete.data(), kMagie, sizeof(kMagie)) != 0 ||
        Prendre<std::uint32_t>(entete, 8) != kFormatReprise ||
        Prendre<std::uint32_t>(entete, 40) != Crc(entete.data(), 40))
        return TypeEtatReprise::Incomplete;
    const std::uint64_t longueur = Prendre<std::uint64_t>(entete, 16);
    // The length is checked against the file before anything is allocated.
    if (infos.Taille < 0 ||
        static_cast<std::uint64_t>(infos.Taille) - kTailleEnteteImageReprise != longueur ||
        static_cast<std::uint64_t>(infos.Taille) < kTailleEnteteImageReprise)
        return TypeEtatReprise::Incomplete;
    Octets image(static_cast<std::size_t>(longueur));
    if (longueur > 0 &&
        !f.read(reinterpret_cast<char*>(image.data()), static_cast<std::streamsize>(longueur)))
        return TypeEtatReprise::Incomplete;
    if (f.peek() != std::char_traits<char>::eof()) return TypeEtatReprise::Incomplete;
    if (Prendre<std::uint32_t>(entete, 12) != Crc(image.data(), image.size()))
        return TypeEtatReprise::Incomplete;
    AImage = std::move(image);
    AOrigine.ModificationNs = Prendre<std::int64_t>(entete, 24);
    AOrigine.Taille = Prendre<std::int64_t>(entete, 32);
    return TypeEtatReprise::Complete;
}

bool EcrireReprise(const String& ANomFichier, const Octets& AImage,
                   const TypeOrigineReprise& AOrigine) {
    const Octets octets = EncoderReprise(AImage, AOrigine);
    return pf::EcrireFichierAtomique(Utf16VersUtf8(NomFichierReprise(ANomFichier)), octets.data(),
                                     octets.size(), 0600);
}

bool SupprimerReprise(const String& ANomFichier) {
    const std::string chemin = Utf16VersUtf8(NomFichierReprise(ANomFichier));
    pf::InfosEntree infos;
    if (!pf::LireInfos(chemin, false, infos)) return true;
    if (!pf::SupprimerFichier(chemin)) return false;
    pf::SynchroniserDossier(DossierDe(chemin));
    return true;
}

}  // namespace vx
