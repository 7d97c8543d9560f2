#pragma once
// A block cipher in CBC mode with PKCS #7 padding over the primitive
// cryptography layer. Every call starts again from the initial vector, so
// the same clear bytes always give the same enciphered bytes. Made only by
// the AES factory (FabriqueChiffreurAES.h).
//
// One call at a time: each call rewrites the working vector.

#include "platform/chiffrement/BCrypt.h"
#include "platform/memoire/OctetsSecrets.h"
#include "transport/chiffrement/Chiffreur.h"

namespace vx {

class TChiffreurSymetriqueCng : public TChiffreur {
public:
    // AAlgorithme: a handle or pseudo-handle (AES in CBC mode, 0x1A1). An
    // initial vector other than empty or one block, or a key the algorithm
    // refuses, raises (EExceptionChiffrement, or "Erreur interne ..." from
    // the key's creation).
    TChiffreurSymetriqueCng(plateforme::BCRYPT_ALG_HANDLE AAlgorithme, const Octets& ACle,
                            const Octets& AVecteurInitial);

    using TChiffreur::Chiffrer;
    using TChiffreur::EssayerDechiffrer;
    Octets Chiffrer(const void* ADonnees, std::size_t ATaille) override;
    bool EstOperationnel() override { return true; }
    bool EssayerDechiffrer(const void* ADonnees, std::size_t ATaille, Octets& AClair) override;
    // The primitive layer works in place: no copy of the bytes.
    void ChiffrerSurPlace(Octets& ATampon, std::size_t ADebut) override;
    bool EssayerDechiffrerSurPlace(Octets& ATampon, std::size_t ADebut,
                                   std::size_t& ATailleClaire) override;

protected:
    ~TChiffreurSymetriqueCng() override;

private:
    std::uint32_t FLongueurBloc = 0;
    plateforme::BCRYPT_KEY_HANDLE FCle = 0;
    plateforme::OctetsSecrets FVecteurInitial;
    Octets FVecteurTravail;
};

}  // namespace vx
