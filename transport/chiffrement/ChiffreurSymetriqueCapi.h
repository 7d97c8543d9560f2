#pragma once
// A block cipher in CBC mode with PKCS #7 padding and an all-zero vector,
// over the older cipher layer. It gives the same bytes as
// TChiffreurSymetriqueCng with the same key and no vector. Its key lives in
// the creating thread's provider context (SingletonFournisseurCryptoMS.h)
// and is usable while that thread runs. Made only by the AES factory.

#include "platform/chiffrement/BCrypt.h"
#include "platform/chiffrement/WinCrypt.h"
#include "transport/chiffrement/Chiffreur.h"

namespace vx {

class TChiffreurSymetriqueCapi : public TChiffreur {
public:
    // AAlgorithme: AES in CBC mode (0x1A1) with a key of 16, 24 or 32
    // bytes, or Triple DES in CBC mode (0x141) with 24 bytes; anything else
    // raises EExceptionChiffrement "Échec de l'opération de chiffrement".
    TChiffreurSymetriqueCapi(plateforme::BCRYPT_ALG_HANDLE AAlgorithme, const Octets& ACle);

    using TChiffreur::Chiffrer;
    using TChiffreur::EssayerDechiffrer;
    Octets Chiffrer(const void* ADonnees, std::size_t ATaille) override;
    bool EstOperationnel() override { return true; }
    bool EssayerDechiffrer(const void* ADonnees, std::size_t ATaille, Octets& AClair) override;

protected:
    ~TChiffreurSymetriqueCapi() override;

private:
    std::uint32_t FLongueurBloc = 0;
    plateforme::HCRYPTKEY FCle = 0;
};

}  // namespace vx
