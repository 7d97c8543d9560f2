/*
 * Finds where the secret block lies in a stream by walking its header and checking a 16-byte
 * marker. TrouverCanary returns the offset of the block's 4-byte length, and TailleBlocSecret
 * reads that length and checks that the block fits in the stream. Both answer -1 when the form
 * does not match.
 */
#include "transport/chiffrement/EmplacementSecretBase.h"

#include <cstring>

#include "platform/octets/PetitBoutiste.h"
#include "transport/constantes/ConstantesSecretBase.h"

namespace vx {

namespace {

constexpr std::uint8_t kVersionFichier = 1;
constexpr std::uint8_t kVarianteAvecSecret = 6;
constexpr std::int64_t kTailleEnteteBase = 48;
constexpr std::int64_t kTailleMarqueur = 16;

bool Lire(TStream& AFlux, void* ABuffer, std::int64_t ACompte) {
    // A short read counts as a failure, so a truncated stream is rejected.
    return AFlux.Read(ABuffer, ACompte) == ACompte;
}

bool LireEntier(TStream& AFlux, std::int32_t& AValeur) {
    std::uint8_t o[4];
    if (!Lire(AFlux, o, 4)) return false;
    AValeur = static_cast<std::int32_t>(PetitBoutiste::Lire32(o));
    return true;
}

}  // namespace

std::int64_t TrouverCanary(TStream& AFlux) {
    TPositionGardee garde(AFlux);
    const std::int64_t taille = AFlux.GetSize();
    AFlux.SetPosition(0);
    std::uint8_t entete[4];
    if (!Lire(AFlux, entete, 4) || entete[2] != kVersionFichier || entete[3] != kVarianteAvecSecret)
        return -1;
    std::int32_t produit, genre, pays, nombreVersions;
    if (!LireEntier(AFlux, produit) || !LireEntier(AFlux, genre) || !LireEntier(AFlux, pays) ||
        !LireEntier(AFlux, nombreVersions) || nombreVersions < 0)
        return -1;
    // The count is widened before multiplying, so a huge value cannot overflow. With 5 versions
    // the marker is at 20 + 20 + 48 = 88 and the result is 104.
    const std::int64_t marqueur =
        AFlux.GetPosition() + 4 * static_cast<std::int64_t>(nombreVersions) + kTailleEnteteBase;
    if (marqueur + kTailleMarqueur > taille) return -1;
    AFlux.SetPosition(marqueur);
    std::uint8_t lu[kTailleMarqueur];
    if (!Lire(AFlux, lu, kTailleMarqueur)) return -1;
    const Octets attendu = MarqueurSecretBase();
    // MarqueurSecretBase must supply at least 16 bytes for this comparison.
    if (std::memcmp(lu, attendu.data(), kTailleMarqueur) != 0) return -1;
    const std::int64_t position = marqueur + kTailleMarqueur;
    return TailleBlocSecret(AFlux, position) < 0 ? -1 : position;
}

std::int64_t TailleBlocSecret(TStream& AFlux, std::int64_t APosition) {
    TPositionGardee garde(AFlux);
    AFlux.SetPosition(APosition);
    std::int32_t compte;
    // A length of zero is accepted; a negative one, or one running past the end, is not.
    if (!LireEntier(AFlux, compte) || compte < 0 || APosition + 4 + compte > AFlux.GetSize())
        return -1;
    return compte;
}

}  // namespace vx
