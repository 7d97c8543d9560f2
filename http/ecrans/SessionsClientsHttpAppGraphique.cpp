#include "http/ecrans/SessionsClientsHttpAppGraphique.h"

#include "console/application/RecensementApplicationConsole.h"
#include "console/menus/GestionMenuConfiguration.h"
#include "console/serveurhttp/adminwindows/ApplicationConfigAdminWindows.h"
#include "console/users/FicheVerificationMDP.h"
#include "foundation/services/ServicesApplication.h"
#include "foundation/text/ChainesBase.h"
#include "foundation/text/Format.h"
#include "http/autoproxy/TraitementWpad.h"
#include "http/configuration/ThreadConfigClientsHttp.h"
#include "http/ecrans/FicheConfigClientsHttp.h"
#include "http/navigateurs/TraitementRechercheParamProxyNavigateurs.h"
#include "http/sessions/SessionsApplication.h"
#include "ui/window/controles/ControleFenetre.h"

namespace vx {

namespace {

TAfficheurFicheConfigClientsHttp& Afficheur() {
    static TAfficheurFicheConfigClientsHttp afficheur;
    return afficheur;
}

}  // namespace

TAfficheurFicheConfigClientsHttp DefinirAfficheurFicheConfigClientsHttp(
    TAfficheurFicheConfigClientsHttp AAfficheur) {
    std::swap(Afficheur(), AAfficheur);
    return AAfficheur;
}

bool TSessionsClientsHttpAppGraphique::DemanderAuthProxy(const String& AProxy,
                                                         TypeInfoAuthHttp& AInfoAuth) {
    String login, motDePasse;
    const bool ok = SaisirLoginEtMotDePasse(
        ChargerChaineRessource(SessionsClientsHttp_RS_AuthentificationNecessaire),
        Format(ChargerChaineRessource(SessionsClientsHttp_RS_AuthentificationNecessaire_S),
               {AProxy}),
        u"", login, motDePasse);
    if (ok) {
        // Enciphered at once: the clear values live no longer than this call.
        AInfoAuth.Identifiant = TypeLoginChiffre::Create(Trim(login));
        AInfoAuth.MotDePasse = TypeMotDePasseChiffre::Create(Trim(motDePasse));
    }
    login.assign(login.size(), u'\0');
    motDePasse.assign(motDePasse.size(), u'\0');
    return ok;
}

std::vector<RefPtr<ITraitementConfigClientsHttp>>
TSessionsClientsHttpAppGraphique::CreerRecherchesPreliminaires() {
    std::vector<RefPtr<ITraitementConfigClientsHttp>> r;
    r.emplace_back(Creer<TTraitementRechercheParamProxyNavigateurs>(RefPtr<IReveilThread>()));
    for (const std::uint32_t cible : {1u, 2u})
        r.emplace_back(Creer<TTraitementWpad>(RefPtr<IReveilThread>(), ThreadConfig(), cible));
    return r;
}

void TSessionsClientsHttpAppGraphique::AfficherConfigClientsHttp(TWinControl* AParent,
                                                                 IAttente* AAttente,
                                                                 bool ARechercherAutresConfig) {
    for (const RefPtr<ITraitementConfigClientsHttp>& t : CreerRecherchesPreliminaires())
        ThreadConfig()->AjouterTraitement(t.get());
    const RefPtr<TServiceVerificationChangementConfig> service(
        Creer<TServiceVerificationChangementConfig>(this));
    TServicesApplication::Ajouter(service.get(), dsiIdle, psiIndifferent, true);
    try {
        const TAfficheurFicheConfigClientsHttp afficheur = Afficheur();
        if (!afficheur)
            throw Exception(
                ChargerChaineRessource(GestionMenuConfiguration_RS_ConfigClientsHttpIndisponible));
        afficheur(AParent, this, AAttente, ARechercherAutresConfig);
    } catch (...) {
        TServicesApplication::Enlever(service.get());
        throw;
    }
    TServicesApplication::Enlever(service.get());
}

void TSessionsClientsHttpAppGraphique::AfficherConfigClientsHttp(TComponent* AProprietaire,
                                                                 IAttente* AAttente,
                                                                 IInterface* /*ASessionsHttp*/) {
    AfficherConfigClientsHttp(dynamic_cast<TWinControl*>(AProprietaire), AAttente, false);
}

bool TServiceVerificationChangementConfig::Executer() {
    FSessions->VerifierChangementConfig(false);
    return true;
}

RefPtr<ISessionsClientsHttp> CreerSessionsClientsHttpAppGraphique(
    IInformationApplication& AInformation, IDossierSpecial& ADossiers) {
    return RefPtr<ISessionsClientsHttp>(Creer<TSessionsClientsHttpAppGraphique>(
        DossierConfigClientsHttp(ADossiers), UserAgentApplication(AInformation, true)));
}

void InscrireSessionsClientsHttpAppGraphique() {
    RecensementApplicationConsole().CreerSessionsClientsHttp =
        &CreerSessionsClientsHttpAppGraphique;
    // The elevated Windows-administration copy makes them too.
    DefinirCreateurSessionsConfigAdminWindows(&CreerSessionsClientsHttpAppGraphique);
    InscrireFicheConfigClientsHttp();
}

}  // namespace vx
