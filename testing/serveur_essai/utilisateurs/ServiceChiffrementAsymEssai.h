#pragma once
// The test server's secret exchange: it stands for the server's asymmetric
// keys with two AES keys of its own, one for the client block and one for
// the support block. The keys are fixed, the same in every process, as a
// server's certificate outlives its restarts: a users base written by one
// test process opens in the test server, and a console's copy opens the
// secret block of the base the server sent it.
//
// Clear content of a block: the normal-data key, the sensitive-data key
// (their sizes as asked), then the initial vector; each block is that
// content enciphered with the block's key. The ciphers given back are
// serialisable AES ciphers over those keys and the vector. The
// "certificate" digest is the SHA-1 of the client block's key.

#include "transport/chiffrement/ServiceApp_ChiffrementAsymSecretChiffrementSymetrique.h"

namespace vx::essai {

class TServiceChiffrementAsymEssai
    : public Implements<TObjetInterfacable, IServiceChiffrementAsymSecretChiffrementSymetrique> {
public:
    TServiceChiffrementAsymEssai();

    void DechiffrerBlocClient(std::int32_t AVersion, const TypeEmpreinteSha256& AEmpreinteSecret,
                              const Octets& AContenuChiffre,
                              const TypeTableauTailleCles& ATailleCles, std::int32_t ATailleIV,
                              TypeEmpreinteSha1& AEmpreinteSha1CertificatLu,
                              TDateTime& ADateGenerationClesSym,
                              TypeTableauChiffreurs& AChiffreursSymetrique) override;
    Octets ChiffrerBlocSAVDureeLimitee(const Octets& AContenuChiffreClient,
                                       const TypeTableauTailleCles& ATailleCles,
                                       std::int32_t ATailleIV, TDateTime ADateFinValidite) override;
    Octets ChiffrerBlocClient(TypeStrategieCertificatChiffrement AStrategie,
                              const Octets& AContenuChiffreClient,
                              const TypeTableauTailleCles& ATailleCles, std::int32_t ATailleIV,
                              TypeEmpreinteSha1& AEmpreinteSha1CertificatUtilise) override;
    Octets GenererSecretChiffrementSymetrique(const TypeTableauTailleCles& ATailleCles,
                                              std::int32_t ATailleIV,
                                              TypeStrategieCertificatChiffrement AStrategie,
                                              TypeEmpreinteSha1& AEmpreinteSha1CertificatUtilise,
                                              TypeTableauChiffreurs& AChiffreursSymetrique,
                                              Octets& ABlocClient, Octets& ABlocSAV) override;
    bool StrategieNecessiteRechiffrement(const TypeEmpreinteSha1& AEmpreinteSha1CertificatActuelle,
                                         TypeStrategieCertificatChiffrement AStrategie) override;
    bool EstDansUnContexteEmploye() override { return false; }
    void DechiffrerBlocSAV(std::int32_t AVersion, const Octets& AContenuChiffre,
                           const TypeTableauTailleCles& ATailleCles, std::int32_t ATailleIV,
                           TypeTableauChiffreurs& AChiffreursSymetrique) override;

private:
    // The ciphers of a block's clear content; "Bloc de secret invalide"
    // when its size is not the one asked.
    TypeTableauChiffreurs Chiffreurs(const Octets& AClair, const TypeTableauTailleCles& ATailles,
                                     std::int32_t ATailleIV) const;
    TypeEmpreinteSha1 EmpreinteCertificat() const;

    Octets FCleClient;
    Octets FCleSAV;
    PChiffreur FChiffreurClient;
    PChiffreur FChiffreurSAV;
    TDateTime FDateGeneration = 0;
};

}  // namespace vx::essai
