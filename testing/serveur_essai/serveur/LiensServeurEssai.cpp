#include "testing/serveur_essai/serveur/LiensServeurEssai.h"

#include <utility>
#include <vector>

#include "invocation/servicesintegres/ServiceGestionProxies.h"

namespace vx::essai {

TCanauxOuvertsEssai::TCanauxOuvertsEssai(IConnecteurServiceCommunication& AConnecteur)
    : FConnecteur(&AConnecteur) {
    if (RefPtr<IInvocateurMultiple> abonnes = FConnecteur->GetAbonnes())
        abonnes->Abonner(static_cast<IAbonneServiceCommunication*>(this), false);
}

void TCanauxOuvertsEssai::Detacher() {
    if (!FConnecteur) return;
    if (RefPtr<IInvocateurMultiple> abonnes = FConnecteur->GetAbonnes())
        abonnes->Desabonner(static_cast<IAbonneServiceCommunication*>(this));
    FConnecteur = nullptr;
}

void TCanauxOuvertsEssai::FermerTous(const String& ARaison) {
    if (!FConnecteur) return;
    // A copy: the closing notices change the set.
    const std::vector<TCanal> canaux(FCanaux.begin(), FCanaux.end());
    for (const TCanal canal : canaux) FConnecteur->DemanderFermetureCanal(canal, ARaison);
}

namespace {

// Stands for a service's implementation in its proxy, which asks it for
// the service's interface at every call it runs: that is where an armed
// refusal is raised, before anything of the call is read or done. Any
// other question goes to the implementation.
class TServiceRefusable : public TObjetInterfacable {
public:
    TServiceRefusable(RefPtr<IInterface> AService, const TGUID& AGuidService,
                      std::shared_ptr<TEchecProchainAppelEssai> AEchec)
        : FService(std::move(AService)), FGuidService(AGuidService), FEchec(std::move(AEchec)) {}

    HRESULT QueryInterface(const TGUID& AIid, void** AObjet) override {
        if (AIid == FGuidService && !FEchec->Message.empty())
            throw Exception(std::exchange(FEchec->Message, String()));
        return FService->QueryInterface(AIid, AObjet);
    }

private:
    RefPtr<IInterface> FService;
    TGUID FGuidService;
    std::shared_ptr<TEchecProchainAppelEssai> FEchec;
};

}  // namespace

void RefuserProchainAppelEssai(TListeProxiesServicesInvocables& AProxies,
                               const std::shared_ptr<TEchecProchainAppelEssai>& AEchec) {
    for (const RefPtr<IProxyServiceInvocable>& proxy : AProxies.TableauProxies(0xFFFFFFFFu)) {
        // Not the peer's own services: a console reconnecting (fetching its
        // proxies) does not use the refusal up.
        RefPtr<IInterface> service = proxy->GetService();
        if (!service || EstServiceIntegre(proxy->GetGuidService())) continue;
        proxy->SetService(RefPtr<IInterface>(
            Creer<TServiceRefusable>(std::move(service), proxy->GetGuidService(), AEchec)));
    }
}

}  // namespace vx::essai
