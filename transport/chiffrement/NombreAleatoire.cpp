#include "transport/chiffrement/NombreAleatoire.h"

#include "platform/octets/GrandBoutiste.h"
#include "platform/octets/PetitBoutiste.h"
#include "transport/chiffrement/FabriqueChiffreurAES.h"
#include "transport/constantes/ConstantesChiffrement.h"

namespace vx::NombreAleatoire {

namespace {

std::uint16_t Pas(std::uint16_t& A, std::uint16_t& B, std::uint16_t& C) {
    const auto s = static_cast<std::uint16_t>(A + B + C);
    C = static_cast<std::uint16_t>(C + 1);
    A = B;
    B = GrandBoutiste::Permuter16(s);
    return B;
}

}  // namespace

void InitialiserNombreAleatoire(TypeEtatNombreAleatoire& AEtat, const void* AGraine,
                                std::size_t ATailleGraine) {
    auto& W = AEtat.W;
    const TypeGrainesChiffrement graines = GrainesChiffrement();
    W[0] = graines[0];
    W[1] = graines[1];
    W[2] = 0;
    W[3] = graines[2];
    W[4] = graines[3];
    W[5] = 1;
    const auto* octets = static_cast<const std::uint8_t*>(AGraine);
    for (std::size_t i = 0; i < ATailleGraine; ++i) {
        const std::uint16_t g = octets[i];
        W[0] = static_cast<std::uint16_t>(g + Pas(W[0], W[1], W[2]));
        W[3] = static_cast<std::uint16_t>(g + Pas(W[0], W[4], W[2]));
        W[1] = static_cast<std::uint16_t>(g + Pas(W[3], W[1], W[2]));
        W[4] = static_cast<std::uint16_t>(g + Pas(W[3], W[4], W[2]));
    }
    for (std::uint16_t& t : AEtat.T) t = Pas(W[0], W[1], W[2]);
}

std::uint16_t TirerNombreAleatoire(TypeEtatNombreAleatoire& AEtat) {
    auto& W = AEtat.W;
    const std::size_t i = Pas(W[3], W[4], W[5]) % AEtat.T.size();
    const std::uint16_t resultat = AEtat.T[i];
    AEtat.T[i] = Pas(W[0], W[1], W[2]);
    return resultat;
}

std::uint32_t NombreAleatoire32() {
    std::uint8_t octets[4];
    GenererOctetsAleatoires(octets, sizeof octets);
    return PetitBoutiste::Lire32(octets);
}

}  // namespace vx::NombreAleatoire
