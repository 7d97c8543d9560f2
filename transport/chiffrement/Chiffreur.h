#pragma once
// TChiffreur: the base of the ciphers. A cipher supplies three operations
// (enciphering a buffer, EstOperationnel, trying to decipher a buffer);
// the six others are built on them here.

#include "foundation/objects/ObjetInterfacable.h"
#include "transport/chiffrement/I_Chiffreur.h"

namespace vx {

class TChiffreur : public Implements<TObjetInterfacable, IChiffreur> {
public:
    TChiffreur() = default;

    Octets Chiffrer(const void* ADonnees, std::size_t ATaille) override = 0;
    bool EstOperationnel() override = 0;
    bool EssayerDechiffrer(const void* ADonnees, std::size_t ATaille, Octets& AClair) override = 0;

    Octets Chiffrer(const Octets& ADonnees) override;
    bool EssayerDechiffrer(const Octets& ADonnees, Octets& AClair) override;
    Octets Dechiffrer(const void* ADonnees, std::size_t ATaille) override;
    Octets Dechiffrer(const Octets& ADonnees) override;
    // Through Chiffrer and EssayerDechiffrer, copied back: a cipher that can
    // work in place overrides them.
    void ChiffrerSurPlace(Octets& ATampon, std::size_t ADebut) override;
    bool EssayerDechiffrerSurPlace(Octets& ATampon, std::size_t ADebut,
                                   std::size_t& ATailleClaire) override;
    bool Verifier(const Octets& AClair, const Octets& AChiffre) override;
    bool VerifierStrictement(const Octets& AClair, const Octets& AChiffre) override;
};

}  // namespace vx
