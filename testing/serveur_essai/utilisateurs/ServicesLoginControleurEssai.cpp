#include "testing/serveur_essai/utilisateurs/ServicesLoginControleurEssai.h"

#include "foundation/text/Hexa.h"
#include "foundation/text/Utf.h"
#include "invocation/proxies/ProxyGeneriqueServiceInvocable.h"
#include "testing/serveur_essai/serveur/CommandesControleEssai.h"
#include "testing/serveur_essai/utilisateurs/services/ServiceLoginVelmontEssai.h"
#include "testing/serveur_essai/utilisateurs/services/ServiceRecupBaseUtilisateursEssai.h"
#include "testing/serveur_essai/utilisateurs/services/ServiceSignalementCallbackRaisonDeconnexionEssai.h"
#include "users/sessions/DescriptionsServicesLoginControleur.h"

namespace vx::essai {

namespace {

void Servir(TListeProxiesServicesInvocables& AProxies,
            const RefPtr<IInfoServiceInvocable>& ADescription, IInterface* AService) {
    RefPtr<TProxyGeneriqueServiceInvocable> proxy =
        Creer<TProxyGeneriqueServiceInvocable>(ADescription, -1, false);
    proxy->SetService(RefPtr<IInterface>(AService));
    AProxies.AjouterProxy(proxy);
}

}  // namespace

void EnregistrerServicesLoginControleurEssai(TInterlocuteur& APeer,
                                             std::shared_ptr<TEtatLoginControleurEssai> AEtat,
                                             TBaseUtilisateursEssai& ABase) {
    TListeProxiesServicesInvocables& proxies = APeer.GetListeProxies();
    RefPtr<TServiceLoginVelmontEssai> login = Creer<TServiceLoginVelmontEssai>(AEtat, &APeer);
    Servir(proxies, DescriptionServiceLoginVelmont(), login->CommeInterface());
    RefPtr<TServiceRecupBaseUtilisateursEssai> base =
        Creer<TServiceRecupBaseUtilisateursEssai>(AEtat, ABase, &APeer);
    Servir(proxies, DescriptionServiceRecupBaseUtilisateurs(), base->CommeInterface());
    RefPtr<TServiceSignalementCallbackRaisonDeconnexionEssai> signalement =
        Creer<TServiceSignalementCallbackRaisonDeconnexionEssai>(std::move(AEtat));
    Servir(proxies, DescriptionServiceSignalementCallbackRaisonDeconnexion(),
           signalement->CommeInterface());
}

void ExecuterCommandeLoginControleurEssai(TEtatLoginControleurEssai& AEtat,
                                          const std::vector<std::string>& AChamps) {
    const auto erreur = [&] {
        return Exception(u"Commande mal formée : " + Utf8VersUtf16(AChamps.front()));
    };
    if (AChamps.size() != 2) throw erreur();
    if (AChamps[0] == kCommandeRappel) {
        std::size_t fin = 0;
        const int mode = std::stoi(AChamps[1], &fin);
        if (fin != AChamps[1].size() || mode < 0 || mode > MDA_ServeurNonConnecteAuControleur)
            throw erreur();
        if (AEtat.Rappeler(static_cast<TypeModeDeconnexionApplicatif>(mode)) == 0)
            throw Exception(u"Aucun client à rappeler");
    } else if (AChamps[0] == kCommandeReponseAuthentification) {
        Octets octets(AChamps[1].size() / 2);
        Hexa::HexaEnOctets(Utf8VersUtf16(AChamps[1]), octets.data(),
                           static_cast<int>(octets.size()));
        AEtat.ProchaineReponseAuthentification = std::move(octets);
    } else {
        throw erreur();
    }
}

}  // namespace vx::essai
