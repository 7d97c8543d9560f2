#include "testing/serveur_essai/utilisateurs/ServicesLoginControleurEssai.h"

#include <algorithm>

#include "foundation/text/Hexa.h"
#include "foundation/text/Utf.h"
#include "invocation/proxies/ProxyGeneriqueServiceInvocable.h"
#include "testing/serveur_essai/serveur/CommandesControleEssai.h"
#include "testing/serveur_essai/utilisateurs/services/ServiceLoginVelmontEssai.h"
#include "testing/serveur_essai/utilisateurs/services/ServiceRecupBaseUtilisateursEssai.h"
#include "testing/serveur_essai/utilisateurs/services/ServiceSignalementCallbackRaisonDeconnexionEssai.h"
#include "users/sessions/DescriptionsServicesLoginControleur.h"
#include "users/sessions/Type_Login.h"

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
        Creer<TServiceSignalementCallbackRaisonDeconnexionEssai>(std::move(AEtat), &APeer);
    Servir(proxies, DescriptionServiceSignalementCallbackRaisonDeconnexion(),
           signalement->CommeInterface());
}

bool ExecuterCommandeLoginControleurEssai(TEtatLoginControleurEssai& AEtat,
                                          const std::vector<std::string>& AChamps) {
    const std::string& commande = AChamps.front();
    if (commande != kCommandeRappel && commande != kCommandeReponseAuthentification &&
        commande != kCommandeJetonReconnexion && commande != kCommandeDeconnexionsAS &&
        commande != kCommandeFluxBaseTronque)
        return false;
    const auto erreur = [&] {
        return Exception(u"Commande mal formée : " + Utf8VersUtf16(commande));
    };
    if (AChamps.size() != 2) throw erreur();
    if (commande == kCommandeRappel) {
        const std::string& texte = AChamps[1];
        if (texte.empty() || texte.size() > 2 ||
            !std::all_of(texte.begin(), texte.end(), [](char c) { return c >= '0' && c <= '9'; }))
            throw erreur();
        const int mode = std::stoi(texte);
        if (mode > MDA_ServeurNonConnecteAuControleur) throw erreur();
        if (AEtat.Rappeler(static_cast<TypeModeDeconnexionApplicatif>(mode)) == 0)
            throw Exception(u"Aucun client à rappeler");
        return true;
    }
    if (commande == kCommandeDeconnexionsAS) {
        const std::string& texte = AChamps[1];
        if (texte.empty() || texte.size() > 9 ||
            !std::all_of(texte.begin(), texte.end(), [](char c) { return c >= '0' && c <= '9'; }))
            throw erreur();
        const std::uint32_t entendues = AEtat.Authentification().NombreDeconnexions();
        if (entendues != static_cast<std::uint32_t>(std::stoul(texte)))
            throw Exception(Utf8VersUtf16(std::to_string(entendues)) +
                            u" déconnexion(s) entendue(s)");
        return true;
    }
    if (commande == kCommandeFluxBaseTronque) {
        const std::string& texte = AChamps[1];
        if (texte.empty() || texte.size() > 9 ||
            !std::all_of(texte.begin(), texte.end(), [](char c) { return c >= '0' && c <= '9'; }))
            throw erreur();
        AEtat.TroncatureProchainFlux = static_cast<std::size_t>(std::stoul(texte));
        return true;
    }
    if (commande == kCommandeJetonReconnexion) {
        if (AChamps[1].empty()) throw erreur();
        AEtat.JetonReconnexionDoubleAuth =
            MotDePasseEnEchange(TypeMotDePasseChiffre::Create(Utf8VersUtf16(AChamps[1])));
        return true;
    }
    if (AChamps[1].size() % 2 != 0) throw erreur();
    Octets octets(AChamps[1].size() / 2);
    Hexa::HexaEnOctets(Utf8VersUtf16(AChamps[1]), octets.data(), static_cast<int>(octets.size()));
    AEtat.ProchaineReponseAuthentification = std::move(octets);
    return true;
}

}  // namespace vx::essai
