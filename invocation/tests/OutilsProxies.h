#pragma once
// Two sides of a call in one process: a proxies list that implements the
// services, and an invoker that hands a using-side proxy's requests to it
// (keeping the bytes that went each way).

#include "invocation/automatique/SerialisationAuto.h"
#include "invocation/proxies/ListeProxiesServicesInvocables.h"
#include "invocation/proxies/ProxyGeneriqueServiceInvocable.h"

namespace vx::essai {

class TInvocateurBouclage : public Implements<TObjetInterfacable, IInvocateurService> {
public:
    explicit TInvocateurBouclage(TListeProxiesServicesInvocables* AServeur) : FServeur(AServeur) {}

    Octets Parametres;
    Octets Reponse;
    std::int32_t Autorisations = 0;
    std::int32_t Indice = -1;
    RefPtr<IGestionDonneesAnnexes> Gestion;
    Octets DonneesAnnexes;

    std::int32_t GetFonctions() override { return 0; }
    std::int32_t EstSansReponse() override { return 0; }
    RefPtr<IInterface> GetContexteSerialisation() override { return nullptr; }
    void Invoquer(Octets& AResultat, const TGUID& AGuidService, std::int32_t AIndiceMethode,
                  Octets& AParametres, std::int32_t AAutorisations, bool AAsynchrone) override {
        Parametres = AParametres;
        Autorisations = AAutorisations;
        Indice = AIndiceMethode;
        Reponse = FServeur->InvoquerService(AGuidService, AIndiceMethode, AParametres,
                                            DonneesAnnexes, Gestion.get(), nullptr, AAutorisations);
        AResultat = AAsynchrone ? Octets() : Reponse;
    }

private:
    TListeProxiesServicesInvocables* FServeur;
};

// The implementing side's proxy of AService for the interface AType.
inline RefPtr<TProxyGeneriqueServiceInvocable> ProxyServeur(PTypeInfo AType,
                                                            const RefPtr<IInterface>& AService,
                                                            std::int32_t ATypesClient = -1) {
    RefPtr<TProxyGeneriqueServiceInvocable> p = Creer<TProxyGeneriqueServiceInvocable>(
        RefPtr<IInfoServiceInvocable>(Creer<TInfoServiceInvocableAuto>(AType)), ATypesClient,
        false);
    p->SetService(AService);
    return p;
}

}  // namespace vx::essai
