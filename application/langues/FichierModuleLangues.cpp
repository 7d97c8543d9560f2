/*
 * Converts a language module between its bytes and TContenuModuleLangues. DefautModuleLangues does
 * the parsing and reports a refusal as a short reason, which LireModuleLangues turns into an
 * exception naming the file. EcrireModuleLangues emits the fields in the order the parser reads
 * them, so a change of layout must be made on both sides together.
 */
#include "application/langues/FichierModuleLangues.h"

#include <algorithm>
#include <cstring>

#include "platform/octets/LecteurOctets.h"
#include "platform/octets/PetitBoutiste.h"

namespace vx {

namespace {

// sizeof counts the terminating zero of the literal, which is not part of the file: 9 - 1 = 8
// bytes.
constexpr std::size_t kTailleMarque = sizeof kMarqueModuleLangues - 1;

void Ajouter16(Octets& AOctets, std::uint16_t AValeur) {
    Octet o[2];
    PetitBoutiste::Ecrire16(o, AValeur);
    AOctets.insert(AOctets.end(), o, o + 2);
}

void Ajouter32(Octets& AOctets, std::uint32_t AValeur) {
    Octet o[4];
    PetitBoutiste::Ecrire32(o, AValeur);
    AOctets.insert(AOctets.end(), o, o + 4);
}

}  // namespace

// The reader advances through the fields, so the order of the reads is the format itself. AContenu
// is filled along the way and can be left partly filled by a refusal; use it only when the
// returned text is empty.
String DefautModuleLangues(const Octets& AOctets, TContenuModuleLangues& AContenu) {
    LecteurOctets lecteur(AOctets);
    std::span<const Octet> marque;
    if (!lecteur.LireOctets(kTailleMarque, marque) ||
        std::memcmp(marque.data(), kMarqueModuleLangues, kTailleMarque) != 0)
        return u"marque absente";
    std::uint16_t format = 0, compte = 0;
    if (!lecteur.Lire16(format) || format != kFormatModuleLangues) return u"format inconnu";
    for (std::uint16_t& numero : AContenu.Version)
        if (!lecteur.Lire16(numero)) return u"version tronquée";
    if (!lecteur.Lire16(compte)) return u"nombre de langues tronqué";
    AContenu.Chaines.clear();
    for (std::uint16_t i = 0; i < compte; ++i) {
        std::uint16_t langue = 0;
        std::uint32_t taille = 0;
        std::span<const Octet> chaines;
        // The size must be read before the bytes it measures; the tests run from left to right and
        // stop at the first failure.
        if (!lecteur.Lire16(langue) || !lecteur.Lire32(taille) ||
            !lecteur.LireOctets(taille, chaines))
            return u"langue tronquée";
        const bool doublon =
            std::any_of(AContenu.Chaines.begin(), AContenu.Chaines.end(),
                        [langue](const auto& ALangue) { return ALangue.first == langue; });
        if (doublon) return u"langue en double";
        AContenu.Chaines.emplace_back(langue, Octets(chaines.begin(), chaines.end()));
    }
    // The input must end exactly after the last language. With no language a module takes 8 + 2 +
    // 8 + 2 = 20 bytes; one language with 5 bytes of text adds 2 + 4 + 5, giving 31.
    if (!lecteur.Fin()) return u"octets en trop";
    return {};
}

TContenuModuleLangues LireModuleLangues(const Octets& AOctets, const String& ANomFichier) {
    TContenuModuleLangues contenu;
    const String defaut = DefautModuleLangues(AOctets, contenu);
    if (!defaut.empty())
        throw Exception(FichierModuleLangues_RS_Illisible_S, {ANomFichier, defaut});
    return contenu;
}

// The number of languages is narrowed to 16 bits and each text size to 32 bits, so the content
// must fit these ranges. Language ids must also be distinct, since the parser refuses a repeated
// one.
Octets EcrireModuleLangues(const TContenuModuleLangues& AContenu) {
    Octets octets(kMarqueModuleLangues, kMarqueModuleLangues + kTailleMarque);
    Ajouter16(octets, kFormatModuleLangues);
    for (std::uint16_t numero : AContenu.Version) Ajouter16(octets, numero);
    Ajouter16(octets, static_cast<std::uint16_t>(AContenu.Chaines.size()));
    for (const auto& [langue, chaines] : AContenu.Chaines) {
        Ajouter16(octets, langue);
        Ajouter32(octets, static_cast<std::uint32_t>(chaines.size()));
        octets.insert(octets.end(), chaines.begin(), chaines.end());
    }
    return octets;
}

}  // namespace vx
