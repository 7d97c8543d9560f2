/*
 * Lays out and takes apart the bytes of channel frames, keeping no state and doing no ciphering
 * itself. A version 14 frame is made either from a block built apart by EcrireBlocCanal and
 * wrapped by EcrireTrameCanal, or in one array that PreparerTrameCanal fills, the caller enciphers
 * in place and FinirTrameCanal completes. Reading goes the other way: the header is checked first,
 * then, once the block is deciphered, LireBlocCanal or ExtrairePayloadCanal separates the payload
 * from the GUIDs. Version 3 blocks have their own four functions, which add or drop the request
 * tag and reorder the response bytes.
 */
#include "invocation/communication/TramesCanal.h"

#include "foundation/core/Exception.h"
#include "invocation/trames/TramesEchange.h"
#include "platform/memoire/CopieOctets.h"
#include "platform/octets/LecteurOctets.h"
#include "platform/octets/PetitBoutiste.h"

namespace vx {

namespace {

namespace PB = PetitBoutiste;

// Four 32-bit integers: version, flags, number, N.
constexpr std::size_t kTailleEnTete = 16;
// The same 16 bytes, then 1 for the kind, 3 ignored and 16 for the message tag.
constexpr std::size_t kTailleEnTeteAncienne = 36;
constexpr std::size_t kTailleGuids = 32;
// The status byte and the 32-bit L, in either order: the payload puts the status first, the block
// puts L first.
constexpr std::size_t kTailleEnTeteReponse = 5;
constexpr std::size_t kBourrageReponseAncienne = 3;

[[noreturn]] void FormatIncorrect() {
    throw Exception(ChargerChaineRessource(InterlocuteurServiceCommunication_RS_FormatIncorrect));
}

void Ajouter32(Octets& AOctets, std::uint32_t AValeur) {
    std::uint8_t o[4];
    PB::Ecrire32(o, AValeur);
    AOctets.insert(AOctets.end(), o, o + 4);
}

}  // namespace

Octets EcrireTrameCanal(const TypeTrameCanal& ATrame) {
    Octets trame;
    const bool ancienne = ATrame.Version == kVersionTrameCanalAncienne;
    trame.reserve((ancienne ? kTailleEnTeteAncienne : kTailleEnTete) + ATrame.Bloc.size());
    Ajouter32(trame, static_cast<std::uint32_t>(ATrame.Version));
    Ajouter32(trame, static_cast<std::uint32_t>(ATrame.Autorisations));
    Ajouter32(trame, ATrame.Numero);
    Ajouter32(trame, static_cast<std::uint32_t>(ATrame.Bloc.size()));
    if (ancienne) {
        trame.push_back(ATrame.Genre);
        trame.insert(trame.end(), kBourrageReponseAncienne, 0);
        AjouterGuid(trame, GUID_MESSAGE_TRAME_ANCIENNE);
    }
    plateforme::AjouterOctets(trame, ATrame.Bloc.data(), ATrame.Bloc.size());
    return trame;
}

std::size_t TailleEnTeteTrameCanal(std::int32_t AVersion) {
    return AVersion == kVersionTrameCanalAncienne ? kTailleEnTeteAncienne : kTailleEnTete;
}

// The header is checked before the block is copied: that check proves the frame is at least as
// long as its header, so the start of the copy cannot pass the end.
TypeTrameCanal LireTrameCanal(std::span<const std::uint8_t> ATrame, std::int32_t AVersion) {
    TypeTrameCanal trame = LireEnTeteTrameCanal(ATrame, AVersion);
    trame.Bloc.assign(
        ATrame.begin() + static_cast<std::ptrdiff_t>(TailleEnTeteTrameCanal(AVersion)),
        ATrame.end());
    return trame;
}

TypeTrameCanal LireEnTeteTrameCanal(std::span<const std::uint8_t> ATrame, std::int32_t AVersion) {
    LecteurOctets lecteur(ATrame);
    std::uint32_t version = 0, autorisations = 0, numero = 0, taille = 0;
    // The version comes first because it decides the header size; a frame under 4 bytes fails here
    // too.
    if (!lecteur.Lire32(version) || static_cast<std::int32_t>(version) != AVersion)
        FormatIncorrect();
    const std::size_t enTete =
        AVersion == kVersionTrameCanalAncienne ? kTailleEnTeteAncienne : kTailleEnTete;
    // Both headers hold at least 16 bytes, so past this test the three reads below cannot run
    // short and their results can be dropped. A version 14 frame of 64 bytes must then announce N
    // = 48.
    if (ATrame.size() < enTete) FormatIncorrect();
    (void)lecteur.Lire32(autorisations);
    (void)lecteur.Lire32(numero);
    (void)lecteur.Lire32(taille);
    // Compared in 64 bits: a length near 2^32 must not wrap to a match.
    if (static_cast<std::uint64_t>(enTete) + taille != ATrame.size()) FormatIncorrect();
    TypeTrameCanal trame;
    trame.Version = AVersion;
    trame.Autorisations = static_cast<std::int32_t>(autorisations);
    trame.Numero = numero;
    // Offset 16 is the first byte after the four integers; a version 3 frame is known by now to
    // have 36 bytes or more.
    if (AVersion == kVersionTrameCanalAncienne) trame.Genre = ATrame[kTailleEnTete];
    return trame;
}

Octets PreparerTrameCanal(std::int32_t AAutorisations, std::uint32_t ANumero,
                          std::span<const std::uint8_t> APayload, const TGUID& AIdSource,
                          const TGUID& AIdDestination) {
    Octets trame;
    // The cipher's padding adds at most one block.
    trame.reserve(kTailleEnTete + APayload.size() + kTailleGuids + 16);
    Ajouter32(trame, static_cast<std::uint32_t>(kVersionTrameCanal));
    Ajouter32(trame, static_cast<std::uint32_t>(AAutorisations));
    Ajouter32(trame, ANumero);
    // Holds the place of N, unknown until the cipher has padded the block.
    Ajouter32(trame, 0);
    plateforme::AjouterOctets(trame, APayload.data(), APayload.size());
    AjouterGuid(trame, AIdSource);
    AjouterGuid(trame, AIdDestination);
    return trame;
}

// N sits at offset 12, the fourth integer, and counts whatever follows the header. A 10-byte
// payload makes a clear block of 42 bytes; if padding brings it to 48, the array holds 64 bytes
// and N is 48. Called before the block is enciphered, it would record the clear length.
void FinirTrameCanal(Octets& ATrame) {
    PB::Ecrire32(ATrame.data() + 12, static_cast<std::uint32_t>(ATrame.size() - kTailleEnTete));
}

// With ADebut 16 and 42 clear bytes, the payload is the 10 bytes from 16 and the GUIDs start at
// 26. The caller must ensure that ADebut + ATailleClaire stays within the array.
void ExtrairePayloadCanal(Octets& ATrame, std::size_t ADebut, std::size_t ATailleClaire,
                          TGUID& AIdSource, TGUID& AIdDestination) {
    if (ATailleClaire < kTailleGuids) FormatIncorrect();
    const std::size_t tailleCharge = ATailleClaire - kTailleGuids;
    LecteurOctets lecteur(
        std::span<const std::uint8_t>(ATrame).subspan(ADebut + tailleCharge, kTailleGuids));
    (void)LireGuid(lecteur, AIdSource);
    (void)LireGuid(lecteur, AIdDestination);
    // Cuts off the GUIDs, already read above, and any padding behind them; the header goes next,
    // leaving the payload at the front.
    ATrame.resize(ADebut + tailleCharge);
    ATrame.erase(ATrame.begin(), ATrame.begin() + static_cast<std::ptrdiff_t>(ADebut));
}

Octets EcrireBlocCanal(const Octets& APayload, const TGUID& AIdSource,
                       const TGUID& AIdDestination) {
    Octets bloc;
    bloc.reserve(APayload.size() + kTailleGuids);
    bloc = APayload;
    AjouterGuid(bloc, AIdSource);
    AjouterGuid(bloc, AIdDestination);
    return bloc;
}

void LireBlocCanal(const Octets& ABloc, Octets& APayload, TGUID& AIdSource, TGUID& AIdDestination) {
    if (ABloc.size() < kTailleGuids) FormatIncorrect();
    const std::size_t tailleCharge = ABloc.size() - kTailleGuids;
    LecteurOctets lecteur(std::span<const std::uint8_t>(ABloc).subspan(tailleCharge));
    (void)LireGuid(lecteur, AIdSource);
    (void)LireGuid(lecteur, AIdDestination);
    // ABloc and APayload must be two distinct arrays, since this clears the one before the other
    // is copied.
    APayload.clear();
    plateforme::AjouterOctets(APayload, ABloc.data(), tailleCharge);
}

Octets EcrireBlocRequeteAncien(const Octets& APayload) {
    Octets bloc;
    bloc.reserve(16 + APayload.size());
    AjouterGuid(bloc, GUID_REQUETE_TRAME_ANCIENNE);
    bloc.insert(bloc.end(), APayload.begin(), APayload.end());
    return bloc;
}

// L is copied as it stands, not computed from the data. Payload 01, 03 00 00 00, 61 62 63 becomes
// 03 00 00 00, 01, 00 00 00, 61 62 63.
Octets EcrireBlocReponseAncien(const Octets& APayload) {
    if (APayload.size() < kTailleEnTeteReponse) throw Exception(String(u"Erreur interne"));
    // [status][L][data] -> [L][status][3 bytes][data]
    Octets bloc(APayload.begin() + 1, APayload.begin() + 5);
    bloc.push_back(APayload[0]);
    bloc.insert(bloc.end(), kBourrageReponseAncienne, 0);
    bloc.insert(bloc.end(), APayload.begin() + 5, APayload.end());
    return bloc;
}

// A block of exactly 16 bytes gives an empty payload.
Octets LireBlocRequeteAncien(const Octets& ABloc) {
    if (ABloc.size() < 16) FormatIncorrect();
    return Octets(ABloc.begin() + 16, ABloc.end());
}

Octets LireBlocReponseAncien(const Octets& ABloc) {
    if (ABloc.size() < kTailleEnTeteReponse) FormatIncorrect();
    // [L][status][3 bytes][data] -> [status][L][data]; a block too short
    // for its 3 bytes gives a payload the peer then refuses.
    Octets payload;
    payload.reserve(ABloc.size());
    payload.push_back(ABloc[4]);
    payload.insert(payload.end(), ABloc.begin(), ABloc.begin() + 4);
    // Data starts at offset 8. A block of 5 to 8 bytes yields just the status and L, and the test
    // below keeps the copy from starting past the end.
    const std::size_t debutDonnees = kTailleEnTeteReponse + kBourrageReponseAncienne;
    if (ABloc.size() > debutDonnees)
        payload.insert(payload.end(), ABloc.begin() + debutDonnees, ABloc.end());
    return payload;
}

}  // namespace vx
