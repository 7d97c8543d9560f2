#pragma once
// The server's remote service that enciphers and deciphers the blocks of a
// database's secret with the server's asymmetric keys. The console reaches
// it through its connection to the server and forwards to it every
// operation of its asymmetric manager
// (GestionChiffrementAsymSecretChiffrementSymetriqueClient.h).
//
// Written here rather than in a declaration file: its ciphers
// (TypeTableauChiffreurs) are interfaces that the declaration files do not
// describe yet; the method order below is the service's.

#include "transport/chiffrement/Type_ChiffrementBase.h"

namespace vx {

class IServiceChiffrementAsymSecretChiffrementSymetrique : public IInterface {
public:
    static constexpr TGUID IID = Guid("{D2FFC42D-6ACA-466C-9E6F-3410BC025190}");

    virtual void DechiffrerBlocClient(
        std::int32_t AVersion, const TypeEmpreinteSha256& AEmpreinteSecret,
        const Octets& AContenuChiffre, const TypeTableauTailleCles& ATailleCles,
        std::int32_t ATailleIV, TypeEmpreinteSha1& AEmpreinteSha1CertificatLu,
        TDateTime& ADateGenerationClesSym, TypeTableauChiffreurs& AChiffreursSymetrique) = 0;
    virtual Octets ChiffrerBlocSAVDureeLimitee(const Octets& AContenuChiffreClient,
                                               const TypeTableauTailleCles& ATailleCles,
                                               std::int32_t ATailleIV,
                                               TDateTime ADateFinValidite) = 0;
    virtual Octets ChiffrerBlocClient(
        TypeStrategieCertificatChiffrement AStrategieCertificatChiffrement,
        const Octets& AContenuChiffreClient, const TypeTableauTailleCles& ATailleCles,
        std::int32_t ATailleIV, TypeEmpreinteSha1& AEmpreinteSha1CertificatUtilise) = 0;
    virtual Octets GenererSecretChiffrementSymetrique(
        const TypeTableauTailleCles& ATailleCles, std::int32_t ATailleIV,
        TypeStrategieCertificatChiffrement AStrategieCertificatChiffrement,
        TypeEmpreinteSha1& AEmpreinteSha1CertificatUtilise,
        TypeTableauChiffreurs& AChiffreursSymetrique, Octets& ABlocClient, Octets& ABlocSAV) = 0;
    virtual bool StrategieNecessiteRechiffrement(
        const TypeEmpreinteSha1& AEmpreinteSha1CertificatActuelle,
        TypeStrategieCertificatChiffrement AStrategieCertificatChiffrement) = 0;
    virtual bool EstDansUnContexteEmploye() = 0;
    virtual void DechiffrerBlocSAV(std::int32_t AVersion, const Octets& AContenuChiffre,
                                   const TypeTableauTailleCles& ATailleCles, std::int32_t ATailleIV,
                                   TypeTableauChiffreurs& AChiffreursSymetrique) = 0;
};

using PServiceChiffrementAsym = RefPtr<IServiceChiffrementAsymSecretChiffrementSymetrique>;

}  // namespace vx
