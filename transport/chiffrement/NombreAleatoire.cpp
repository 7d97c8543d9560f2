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
    // The words are worked on as locals and stored once: through the
    // state, every store into the table could alias them, and each step
    // would wait on memory (this runs once per enciphered value deciphered).
    const TypeGrainesChiffrement graines = GrainesChiffrement();
    std::uint16_t w0 = graines[0], w1 = graines[1], w2 = 0, w3 = graines[2], w4 = graines[3];
    const auto* octets = static_cast<const std::uint8_t*>(AGraine);
    for (std::size_t i = 0; i < ATailleGraine; ++i) {
        const std::uint16_t g = octets[i];
        w0 = static_cast<std::uint16_t>(g + Pas(w0, w1, w2));
        w3 = static_cast<std::uint16_t>(g + Pas(w0, w4, w2));
        w1 = static_cast<std::uint16_t>(g + Pas(w3, w1, w2));
        w4 = static_cast<std::uint16_t>(g + Pas(w3, w4, w2));
    }
    for (std::uint16_t& t : AEtat.T) t = Pas(w0, w1, w2);
    AEtat.W = {w0, w1, w2, w3, w4, 1};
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
