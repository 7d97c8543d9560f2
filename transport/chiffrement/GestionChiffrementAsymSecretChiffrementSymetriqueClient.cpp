#include "transport/chiffrement/GestionChiffrementAsymSecretChiffrementSymetriqueClient.h"

#include "foundation/core/Exception.h"

namespace vx {

using TClient = TGestionChiffrementAsymSecretChiffrementSymetriqueClient;

PServiceChiffrementAsym TClient::Service() {
    PServiceChiffrementAsym service =
        FConnexion ? FConnexion->ServiceChiffrementAsym(FInstance) : nullptr;
    if (!service)
        throw Exception(
            GestionChiffrementAsymSecretChiffrementSymetriqueClient_RS_ServiceIndisponible);
    return service;
}

void TClient::ParametresGeneration(bool& AGenerationAutorisee, std::uint32_t& AAgeMaxCles) {
    AGenerationAutorisee = false;
    AAgeMaxCles = 0;
}

void TClient::GenererSecretChiffrementSymetrique(const TypeTableauTailleCles& ATailleCles,
                                                 std::int32_t ATailleIV,
                                                 TypeStrategieCertificatChiffrement AStrategie,
                                                 TypeEmpreinteSha1& AEmpreinteCertificat,
                                                 TypeTableauChiffreurs& AChiffreurs,
                                                 Octets& ABlocClient, Octets& ABlocSAV) {
    Service()->GenererSecretChiffrementSymetrique(ATailleCles, ATailleIV, AStrategie,
                                                  AEmpreinteCertificat, AChiffreurs, ABlocClient,
                                                  ABlocSAV);
}

void TClient::DechiffrerBlocClient(std::int32_t AVersion,
                                   const TypeEmpreinteSha256& AEmpreinteSecret,
                                   const Octets& ABlocClient,
                                   const TypeTableauTailleCles& ATailleCles, std::int32_t ATailleIV,
                                   TypeEmpreinteSha1& AEmpreinteCertificatLu,
                                   TDateTime& ADateGenerationCles,
                                   TypeTableauChiffreurs& AChiffreurs) {
    Service()->DechiffrerBlocClient(AVersion, AEmpreinteSecret, ABlocClient, ATailleCles, ATailleIV,
                                    AEmpreinteCertificatLu, ADateGenerationCles, AChiffreurs);
}

void TClient::DechiffrerBlocSAV(std::int32_t AVersion, const Octets& ABlocSAV,
                                const TypeTableauTailleCles& ATailleCles, std::int32_t ATailleIV,
                                TypeTableauChiffreurs& AChiffreurs) {
    Service()->DechiffrerBlocSAV(AVersion, ABlocSAV, ATailleCles, ATailleIV, AChiffreurs);
}

Octets TClient::ChiffrerBlocSAVDureeLimitee(const Octets& ABlocClient,
                                            const TypeTableauTailleCles& ATailleCles,
                                            std::int32_t ATailleIV, TDateTime ADateFinValidite) {
    return Service()->ChiffrerBlocSAVDureeLimitee(ABlocClient, ATailleCles, ATailleIV,
                                                  ADateFinValidite);
}

Octets TClient::ChiffrerBlocClient(TypeStrategieCertificatChiffrement AStrategie,
                                   const Octets& ABlocClient, const Octets&,
                                   const TypeTableauTailleCles& ATailleCles, std::int32_t ATailleIV,
                                   TypeEmpreinteSha1& AEmpreinteCertificat) {
    return Service()->ChiffrerBlocClient(AStrategie, ABlocClient, ATailleCles, ATailleIV,
                                         AEmpreinteCertificat);
}

bool TClient::StrategieNecessiteRechiffrement(const TypeEmpreinteSha1& AEmpreinteCertificatActuelle,
                                              TypeStrategieCertificatChiffrement AStrategie) {
    return Service()->StrategieNecessiteRechiffrement(AEmpreinteCertificatActuelle, AStrategie);
}

bool TClient::EstDansUnContexteEmploye() {
    return Service()->EstDansUnContexteEmploye();
}

}  // namespace vx
