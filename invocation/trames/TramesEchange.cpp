/*
 * Turns the four kinds of message payload into bytes and back. Writers of data blocks first refuse
 * sizes beyond a signed 32-bit length, then reserve the frame and append header and data in order.
 * Readers walk the payload once, require the announced lengths to match the remaining bytes
 * exactly, and only then copy the blocks out. A refusal throws, so callers do not receive a
 * half-read record. The field order of a writer and its reader must stay the same.
 */
#include "invocation/trames/TramesEchange.h"

#include <limits>

#include "platform/memoire/CopieOctets.h"
#include "platform/octets/LecteurOctets.h"
#include "platform/octets/PetitBoutiste.h"

namespace vx {

// Writes field by field, so the bytes do not depend on the host's byte order: D1 = 0x11223344
// becomes 44 33 22 11, while the bytes of D4 keep their order.
void AjouterGuid(Octets& AOctets, const TGUID& AGuid) {
    std::uint8_t o[16];
    PetitBoutiste::Ecrire32(o, AGuid.D1);
    PetitBoutiste::Ecrire16(o + 4, AGuid.D2);
    PetitBoutiste::Ecrire16(o + 6, AGuid.D3);
    for (std::size_t i = 0; i < 8; ++i) o[8 + i] = AGuid.D4[i];
    AOctets.insert(AOctets.end(), o, o + 16);
}

bool LireGuid(LecteurOctets& ALecteur, TGUID& AGuid) {
    if (!ALecteur.Lire32(AGuid.D1) || !ALecteur.Lire16(AGuid.D2) || !ALecteur.Lire16(AGuid.D3))
        return false;
    for (std::uint8_t& o : AGuid.D4)
        if (!ALecteur.Lire8(o)) return false;
    return true;
}

namespace {

namespace PB = PetitBoutiste;

constexpr std::size_t TailleGuid = 16;
// 28 is 16 + 3 * 4, 5 is 1 + 4 and 20 is 16 + 4. These three header sizes serve only to reserve
// memory; the readers do not consult them.
constexpr std::size_t TailleEnTeteRequete = 28;
constexpr std::size_t TailleEnTeteReponse = 5;
constexpr std::size_t TailleEnTeteDonneesCanal = 20;

void AjouterLongueur(Octets& AOctets, std::size_t ALongueur) {
    std::uint8_t o[4];
    PB::Ecrire32(o, static_cast<std::uint32_t>(ALongueur));
    AOctets.insert(AOctets.end(), o, o + 4);
}

// A block of ALongueur bytes at the reader's position, when it is >= 0 and
// lies within the payload.
bool LireBloc(LecteurOctets& ALecteur, std::int32_t ALongueur, Octets& ABloc) {
    if (ALongueur < 0 || static_cast<std::uint64_t>(ALongueur) > ALecteur.Restants()) return false;
    // The view starts at the reader's position, so the bytes are copied before the reader moves
    // past them. A length of 0 succeeds with an empty block.
    const auto reste = ALecteur.Reste().first(static_cast<std::size_t>(ALongueur));
    ABloc.clear();
    plateforme::AjouterOctets(ABloc, reste.data(), reste.size());
    return ALecteur.Sauter(reste.size());
}

[[noreturn]] void Refuser(const ChaineRessource& AMessage) {
    throw EExceptionSerialisable(AMessage, {});
}

// Lengths travel as 32-bit signed integers.
void VerifierTaille(std::size_t ATaille, const ChaineRessource& AMessage) {
    // 2147483647 passes and 2147483648 is refused: the cast in AjouterLongueur would write the
    // latter as a length that reads back negative.
    if (ATaille > static_cast<std::size_t>(std::numeric_limits<std::int32_t>::max()))
        Refuser(AMessage);
}

}  // namespace

Octets EcrireTrameRequete(const TypeTrameRequete& ATrame) {
    VerifierTaille(ATrame.Parametres.size(), Interlocuteur_RS_FormatRequeteIncorrecte);
    VerifierTaille(ATrame.DonneesAnnexes.size(), Interlocuteur_RS_FormatRequeteIncorrecte);
    Octets o;
    o.reserve(TailleEnTeteRequete + ATrame.Parametres.size() + ATrame.DonneesAnnexes.size());
    AjouterGuid(o, ATrame.GuidService);
    // The index takes the same path as a length. The cast keeps its bit pattern, so -1 is written
    // as FF FF FF FF and reads back as -1.
    AjouterLongueur(o, static_cast<std::uint32_t>(ATrame.IndiceMethode));
    AjouterLongueur(o, ATrame.Parametres.size());
    AjouterLongueur(o, ATrame.DonneesAnnexes.size());
    plateforme::AjouterOctets(o, ATrame.Parametres.data(), ATrame.Parametres.size());
    plateforme::AjouterOctets(o, ATrame.DonneesAnnexes.data(), ATrame.DonneesAnnexes.size());
    return o;
}

Octets EcrireTrameReponse(const TypeTrameReponse& ATrame) {
    return EcrireTrameReponse(ATrame.Statut, ATrame.Donnees);
}

Octets EcrireTrameReponse(std::uint8_t AStatut, std::span<const std::uint8_t> ADonnees) {
    VerifierTaille(ADonnees.size(), Interlocuteur_RS_FormatReponseIncorrecte);
    Octets o;
    o.reserve(TailleEnTeteReponse + ADonnees.size());
    o.push_back(AStatut);
    AjouterLongueur(o, ADonnees.size());
    plateforme::AjouterOctets(o, ADonnees.data(), ADonnees.size());
    return o;
}

Octets EcrireTrameDonneesCanal(const TypeTrameDonneesCanal& ATrame) {
    VerifierTaille(ATrame.Donnees.size(), Interlocuteur_RS_FormatReponseIncorrecte);
    Octets o;
    o.reserve(TailleEnTeteDonneesCanal + ATrame.Donnees.size());
    AjouterGuid(o, ATrame.GuidCanal);
    AjouterLongueur(o, ATrame.Donnees.size());
    plateforme::AjouterOctets(o, ATrame.Donnees.data(), ATrame.Donnees.size());
    return o;
}

Octets EcrireTrameSignalCanal(const TGUID& AGuidCanal) {
    Octets o;
    AjouterGuid(o, AGuidCanal);
    return o;
}

TypeTrameRequete LireTrameRequete(std::span<const std::uint8_t> APayload) {
    LecteurOctets l(APayload);
    TypeTrameRequete t;
    std::int32_t p = 0, a = 0;
    // With P = 3 and A = 2, exactly 5 bytes must remain after the 28 of the header. The sum is
    // taken in 64 bits because two lengths near 2147483647 would overflow 32-bit signed
    // arithmetic.
    if (!LireGuid(l, t.GuidService) || !l.Lire32(t.IndiceMethode) || !l.Lire32(p) || !l.Lire32(a) ||
        p < 0 || a < 0 ||
        static_cast<std::uint64_t>(p) + static_cast<std::uint64_t>(a) != l.Restants())
        Refuser(Interlocuteur_RS_FormatRequeteIncorrecte);
    // Parameters come first because each LireBloc leaves the reader at the start of the next
    // block.
    if (!LireBloc(l, p, t.Parametres) || !LireBloc(l, a, t.DonneesAnnexes))
        Refuser(Interlocuteur_RS_FormatRequeteIncorrecte);
    return t;
}

TypeTrameReponse LireTrameReponse(std::span<const std::uint8_t> APayload) {
    LecteurOctets l(APayload);
    TypeTrameReponse t;
    std::int32_t longueur = 0;
    if (!l.Lire8(t.Statut) || !l.Lire32(longueur) || longueur < 0 ||
        static_cast<std::uint64_t>(longueur) != l.Restants() || !LireBloc(l, longueur, t.Donnees))
        Refuser(Interlocuteur_RS_FormatReponseIncorrecte);
    return t;
}

TypeTrameDonneesCanal LireTrameDonneesCanal(std::span<const std::uint8_t> APayload) {
    LecteurOctets l(APayload);
    TypeTrameDonneesCanal t;
    std::int32_t longueur = 0;
    if (!LireGuid(l, t.GuidCanal) || !l.Lire32(longueur) || longueur < 0 ||
        static_cast<std::uint64_t>(longueur) != l.Restants() || !LireBloc(l, longueur, t.Donnees))
        Refuser(Interlocuteur_RS_FormatReponseIncorrecte);
    return t;
}

TGUID LireTrameSignalCanal(std::span<const std::uint8_t> APayload) {
    LecteurOctets l(APayload);
    TGUID guid;
    // LireGuid alone would accept 17 bytes and leave the last one unread; the size test makes the
    // payload exactly 16.
    if (APayload.size() != TailleGuid || !LireGuid(l, guid))
        Refuser(Interlocuteur_RS_FormatReponseIncorrecte);
    return guid;
}

}  // namespace vx
