#pragma once
// IChiffreur: the one interface through which the system enciphers and
// deciphers byte arrays (channel ciphers, ciphered texts, stored secrets).

#include <cstddef>

#include "foundation/core/Interface.h"
#include "foundation/core/Types.h"

namespace vx {

class IChiffreur : public IInterface {
public:
    static constexpr TGUID IID = Guid("{AEFB2AB8-A4F1-437F-9E91-6694BBEFD430}");

    // The enciphered bytes of ATaille bytes at ADonnees (null for 0 bytes).
    virtual Octets Chiffrer(const void* ADonnees, std::size_t ATaille) = 0;
    virtual Octets Chiffrer(const Octets& ADonnees) = 0;
    virtual bool EstOperationnel() = 0;
    // True and the clear bytes; or False and an empty AClair. Never raises.
    virtual bool EssayerDechiffrer(const void* ADonnees, std::size_t ATaille, Octets& AClair) = 0;
    virtual bool EssayerDechiffrer(const Octets& ADonnees, Octets& AClair) = 0;
    // The clear bytes, or EExceptionChiffrement "Échec de l'opération de chiffrement".
    virtual Octets Dechiffrer(const void* ADonnees, std::size_t ATaille) = 0;
    virtual Octets Dechiffrer(const Octets& ADonnees) = 0;
    // In place: enciphers the bytes of ATampon from ADebut to its end,
    // which grows by the cipher's padding; the bytes before ADebut are kept.
    virtual void ChiffrerSurPlace(Octets& ATampon, std::size_t ADebut) = 0;
    // In place: deciphers the bytes of ATampon from ADebut to its end; True
    // with the clear bytes' count in ATailleClaire (they start at ADebut, what
    // follows them is not theirs), False when they do not decipher (the
    // bytes from ADebut are then undefined). Never raises.
    virtual bool EssayerDechiffrerSurPlace(Octets& ATampon, std::size_t ADebut,
                                           std::size_t& ATailleClaire) = 0;
    // True when AChiffre deciphers to exactly AClair.
    virtual bool Verifier(const Octets& AClair, const Octets& AChiffre) = 0;
    // Verifier, raising EExceptionChiffrement on False.
    virtual bool VerifierStrictement(const Octets& AClair, const Octets& AChiffre) = 0;
};

using PChiffreur = RefPtr<IChiffreur>;

}  // namespace vx
