/*
 * Builds the convenience operations of a cipher on the pointer-and-size primitives that a derived
 * class supplies. The array forms forward to the pointer forms, the raising forms turn a False
 * answer into an exception, and verification deciphers and compares clear bytes. No state is kept
 * here.
 */
#include "transport/chiffrement/Chiffreur.h"

#include <algorithm>

#include "transport/primitives/ExceptionChiffrement.h"

namespace vx {

Octets TChiffreur::Chiffrer(const Octets& ADonnees) {
    return Chiffrer(ADonnees.data(), ADonnees.size());
}

bool TChiffreur::EssayerDechiffrer(const Octets& ADonnees, Octets& AClair) {
    AClair.clear();
    return EssayerDechiffrer(ADonnees.data(), ADonnees.size(), AClair);
}

Octets TChiffreur::Dechiffrer(const void* ADonnees, std::size_t ATaille) {
    Octets clair;
    if (!EssayerDechiffrer(ADonnees, ATaille, clair)) throw CreerExceptionEchecChiffrement();
    return clair;
}

Octets TChiffreur::Dechiffrer(const Octets& ADonnees) {
    return Dechiffrer(ADonnees.data(), ADonnees.size());
}

void TChiffreur::ChiffrerSurPlace(Octets& ATampon, std::size_t ADebut) {
    // Enciphering ends before the buffer is touched, so if Chiffrer raises the buffer is intact.
    // ADebut must not exceed the buffer's size, since the subtraction is unsigned.
    const Octets chiffre = Chiffrer(ATampon.data() + ADebut, ATampon.size() - ADebut);
    ATampon.resize(ADebut);
    ATampon.insert(ATampon.end(), chiffre.begin(), chiffre.end());
}

bool TChiffreur::EssayerDechiffrerSurPlace(Octets& ATampon, std::size_t ADebut,
                                           std::size_t& ATailleClaire) {
    Octets clair;
    if (!EssayerDechiffrer(ATampon.data() + ADebut, ATampon.size() - ADebut, clair)) return false;
    // The buffer is not shrunk: with ADebut 4, 16 enciphered bytes and 10 clear ones, bytes 4 to
    // 13 become clear and ATailleClaire is 10.
    std::copy(clair.begin(), clair.end(), ATampon.begin() + static_cast<std::ptrdiff_t>(ADebut));
    ATailleClaire = clair.size();
    return true;
}

bool TChiffreur::Verifier(const Octets& AClair, const Octets& AChiffre) {
    Octets clair;
    if (!EssayerDechiffrer(AChiffre, clair)) return false;
    return clair == AClair;
}

bool TChiffreur::VerifierStrictement(const Octets& AClair, const Octets& AChiffre) {
    if (!Verifier(AClair, AChiffre)) throw CreerExceptionEchecChiffrement();
    return true;
}

}  // namespace vx
