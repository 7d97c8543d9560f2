#pragma once
// The console's asymmetric manager: the console holds no asymmetric key and
// generates no secret; every operation goes to the server's remote service
// (ServiceApp_ChiffrementAsymSecretChiffrementSymetrique.h), obtained from
// the console's connection at each call. Failures of the remote call reach
// the caller unchanged.

#include <cstdint>

#include "foundation/core/ChaineRessource.h"
#include "transport/chiffrement/ServiceApp_ChiffrementAsymSecretChiffrementSymetrique.h"
#include "transport/chiffrement/Type_ChiffrementBase.h"

namespace vx {

VX_RESOURCESTRING(GestionChiffrementAsymSecretChiffrementSymetriqueClient_RS_ServiceIndisponible,
                  u"Le service de chiffrement du serveur est indisponible");

// What the console's connection to a server offers here: the remote
// service, for a value that selects its instance on the server (nothing
// when the server does not offer it). The remote-invocation layer
// implements it over the peer's service proxies.
class IConnexionServiceChiffrementAsym : public IInterface {
public:
    static constexpr TGUID IID = Guid("{87CBCB1C-4BB3-4877-B9B7-4A4F77B9395D}");

    virtual PServiceChiffrementAsym ServiceChiffrementAsym(std::int32_t AInstance) = 0;
};

class TGestionChiffrementAsymSecretChiffrementSymetriqueClient
    : public Implements<TObjetInterfacable, IGestionChiffrementAsymSecretChiffrementSymetrique> {
public:
    TGestionChiffrementAsymSecretChiffrementSymetriqueClient(
        RefPtr<IConnexionServiceChiffrementAsym> AConnexion, std::int32_t AInstance)
        : FConnexion(std::move(AConnexion)), FInstance(AInstance) {}

    // No generation here, no age limit: False and 0.
    void ParametresGeneration(bool& AGenerationAutorisee, std::uint32_t& AAgeMaxCles) override;
    // The service's own byte result is not used.
    void GenererSecretChiffrementSymetrique(const TypeTableauTailleCles& ATailleCles,
                                            std::int32_t ATailleIV,
                                            TypeStrategieCertificatChiffrement AStrategie,
                                            TypeEmpreinteSha1& AEmpreinteCertificat,
                                            TypeTableauChiffreurs& AChiffreurs, Octets& ABlocClient,
                                            Octets& ABlocSAV) override;
    void DechiffrerBlocClient(std::int32_t AVersion, const TypeEmpreinteSha256& AEmpreinteSecret,
                              const Octets& ABlocClient, const TypeTableauTailleCles& ATailleCles,
                              std::int32_t ATailleIV, TypeEmpreinteSha1& AEmpreinteCertificatLu,
                              TDateTime& ADateGenerationCles,
                              TypeTableauChiffreurs& AChiffreurs) override;
    void DechiffrerBlocSAV(std::int32_t AVersion, const Octets& ABlocSAV,
                           const TypeTableauTailleCles& ATailleCles, std::int32_t ATailleIV,
                           TypeTableauChiffreurs& AChiffreurs) override;
    Octets ChiffrerBlocSAVDureeLimitee(const Octets& ABlocClient,
                                       const TypeTableauTailleCles& ATailleCles,
                                       std::int32_t ATailleIV, TDateTime ADateFinValidite) override;
    // The support block is not passed on: the service does not take it.
    Octets ChiffrerBlocClient(TypeStrategieCertificatChiffrement AStrategie,
                              const Octets& ABlocClient, const Octets& ABlocSAV,
                              const TypeTableauTailleCles& ATailleCles, std::int32_t ATailleIV,
                              TypeEmpreinteSha1& AEmpreinteCertificat) override;
    bool StrategieNecessiteRechiffrement(const TypeEmpreinteSha1& AEmpreinteCertificatActuelle,
                                         TypeStrategieCertificatChiffrement AStrategie) override;
    bool EstDansUnContexteEmploye() override;

private:
    // The remote service; Exception "Le service de chiffrement du serveur
    // est indisponible" when the connection gives none.
    PServiceChiffrementAsym Service();

    RefPtr<IConnexionServiceChiffrementAsym> FConnexion;
    std::int32_t FInstance;
};

}  // namespace vx
