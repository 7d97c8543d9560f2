#pragma once
// What the tests of the controller link's state machine and client module
// share: an administered server of the tests as the controller entity
// (with its messages queue), a real controller client, a peer over which
// the console would reach the controller, the reconnection state on a
// clock the test moves, a login registry whose one manager the test
// scripts, the login-reply handler, and a subscriber that notes every
// state the machine is set to. The state trace goes to a temporary data
// folder, at the level the machine's registry store gives it.

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "application/dossiers/DossierSpecial.h"
#include "console/controleur/GestionReponseLoginClientControleur.h"
#include "console/controleur/MachineAEtatsClientControleurOV.h"
#include "console/controleur/ModuleClientControleurOV.h"
#include "console/controleur/TraceEtatsClientControleur.h"
#include "console/messages/GestionASMessages.h"
#include "console/tests/DialoguesEssai.h"
#include "console/tests/ServeurAdministreEssai.h"
#include "console/users/FicheVerificationMDP.h"
#include "foundation/core/Exception.h"
#include "foundation/text/Utf.h"
#include "invocation/recherche/RechercheInterlocuteurs.h"
#include "invocation/routage/ConnecteurInterlocuteur.h"
#include "invocation/tests/OutilsInterlocuteurs.h"
#include "platform/registre/Registre.h"
#include "testing/DossierTemporaire.h"
#include "testing/PairsBruts.h"
#include "users/login/InfosLogin.h"
#include "users/tests/DetenteurBaseUtilisateursEssai.h"

namespace vx {

// States printed by name in the tests' failures.
inline void PrintTo(TypeEtatClientControleurOV AEtat, std::ostream* AFlux) {
    *AFlux << Utf16VersUtf8(NomEtatClientControleur(AEtat));
}

}  // namespace vx

namespace vx::tests {

// A connector whose invokers carry a proxy's calls through the in-memory
// channels of the peers (which deliver the answer before the call
// returns): what the console's peer needs to build the proxies of the
// controller's.
class TConnecteurMemoire : public Implements<TObjetInterfacable, IConnecteurInterlocuteur,
                                             IFabriqueInvocateursInterlocuteurs> {
public:
    bool EstActif() override { return true; }
    void Activer(bool) override {}
    RefPtr<IFabriqueInvocateursInterlocuteurs> GetFabriqueInvocateurs() override {
        return SansFabrique ? nullptr : RefPtr<IFabriqueInvocateursInterlocuteurs>(this);
    }
    RefPtr<IInvocateurService> CreerInvocateur(IInterlocuteur*, const TGUID& ACible, std::uint32_t,
                                               std::int32_t) override {
        return RefPtr<IInvocateurService>(
            Creer<essai::TInvocateurInterlocuteurEssai>(Local, ACible));
    }
    TInterlocuteur* Local = nullptr;  // not counted: it holds this connector
    // No invokers: the proxies of a peer cannot be built.
    bool SansFabrique = false;
};

// The one login manager of the registry: notes what each login asked
// for, then answers with Resultat (announced as the real managers do), or
// raises Erreur before any answer when it is set, or refuses without any
// answer. PendantLeLogin, when set, runs last inside the login, as a
// message loop of the login would.
class TGestionnaireLoginScripte : public Implements<TObjetInterfacable, IGestionnaireLoginClient> {
public:
    struct Login {
        TypeModeDeLogin Mode;
        TypeStatutConnexion Statut;
        TypeDemandeJeton Jeton;
        String LoginEnClair;
    };

    void AffecterGestionnaireEvenements(TGestionnaireInvocateursMultiples* AEvenements) override {
        FEvenements = AEvenements;
    }
    void AffecterIdentifiantsSourceConnexion(const TypeIdentifiantsSourceConnexion&) override {}
    bool SeLoguer(IInfosLogin* AInfosLogin) override {
        auto* velmont = dynamic_cast<IInfosLoginVelmont*>(AInfosLogin);
        Logins.push_back({AInfosLogin->GetModeLogin(), AInfosLogin->GetStatutDemande(),
                          AInfosLogin->GetDemandeJeton(),
                          velmont ? velmont->GetLogin().EnClair() : String()});
        if (!Erreur.empty()) throw Exception(Erreur);
        if (Repondre)
            FEvenements->GetDiffuseurMethode<TEvenementReponseLoginClient>()(
                0, 1, false, AInfosLogin->GetStatutDemande(), AutoriseModif, false, Resultat, u"");
        if (PendantLeLogin) PendantLeLogin();
        return Repondre && Resultat == RRL_LoginOk;
    }
    bool SeReloguer(std::uint8_t, const TVariant&) override { return false; }
    void SeDeloguer() override {}
    void MemoriserInfosLoginService(const String&, const TypeLoginChiffre&,
                                    const TypeMotDePasseChiffre&) override {}

    std::vector<Login> Logins;
    TypeResultatReponseLogin Resultat = RRL_LoginOk;
    // False: no answer is announced, and the login is refused.
    bool Repondre = true;
    String Erreur;
    std::function<void()> PendantLeLogin;

private:
    TGestionnaireInvocateursMultiples* FEvenements = nullptr;
};

// Notes each state the machine is set to, with the state it left.
class TAbonneEtatsNote
    : public Implements<TObjetInterfacable, IAbonneChangementEtatMachineAEtatsClientControleurOV> {
public:
    void SurChangementEtat(TypeEtatClientControleurOV AAncien,
                           TypeEtatClientControleurOV ANouvel) override {
        Passages.push_back({AAncien, ANouvel});
        Etats.push_back(ANouvel);
    }
    std::vector<std::pair<int, int>> Passages;
    std::vector<int> Etats;
};

class MachineClientControleurEssai : public TestDialogues, protected TServeurAdministreEssaiSeul {
protected:
    MachineClientControleurEssai() {
        plateforme::DefinirDossierRegistre(plateforme::RacineRegistre::MachineLocale,
                                           (Dossier / "registre").string());
        Dossiers = Creer<TDossierSpecial>(InformationConsoleEssai().get(), nullptr, nullptr);
        Dossiers->SetDossierApplication(Utf8VersUtf16((Dossier / "donnees").string()));
        TSingletonDictionnaireExtensions::AjouterExtensions(
            {IDossierSpecial::IID}, static_cast<IDossierSpecial*>(Dossiers.get()));
        Messages = Creer<TGestionASMessages>(Serveur.get());
        Registre->AjouterGestionnaire(IInfosLoginVelmont::IID,
                                      RefPtr<IGestionnaireLoginClient>(Login.get()));
    }
    ~MachineClientControleurEssai() override {
        if (Machine) {
            Machine->Arreter();
            Machine = nullptr;
        }
        Module.reset();
        Client->SetActif(false);
        Interlocuteur->SetConnecte(false);
        if (Distant) Distant->SetConnecte(false);
        TSingletonDictionnaireExtensions::SupprimerExtension(IDossierSpecial::IID);
        plateforme::DefinirDossierRegistre(plateforme::RacineRegistre::MachineLocale, "");
    }

    // The trace level the machine's registry store gives (none: off).
    void NiveauTrace(std::uint32_t ANiveau) {
        plateforme::ValeurRegistre v{plateforme::REG_DWORD,
                                     {static_cast<std::uint8_t>(ANiveau), 0, 0, 0}};
        ASSERT_EQ(plateforme::EcrireValeurRegistre(plateforme::RacineRegistre::MachineLocale,
                                                   "Software\\Velmont\\Traces", "EtatsServeur", v),
                  0);
    }

    // The machine as the entity makes it, started, its tick driven by the
    // test (the idle service off), with the login-reply handler and a
    // subscriber.
    void CreerMachine() {
        Machine = Creer<TMachineAEtatsClientControleurOV>(
            Serveur.get(), RefPtr<IInterlocuteur>(Interlocuteur.get()), Client.get(),
            RefPtr<IInformationsMachineAEtats>(Informations.get()),
            RefPtr<IVerrouillageAdministrationAuthentification>(Verrou.get()),
            RefPtr<IManagerGestionnairesLoginClient>(Registre.get()),
            RefPtr<IGestionBaseUtilisateurs>(
                static_cast<IGestionNetBaseUtilisateurs*>(BaseUtilisateurs.get())),
            [this] { return Ticks; });
        Machine->SetPilotageActif(false);
        ReponseLogin = Creer<TGestionReponseLoginClientControleur>(
            RefPtr<IManagerGestionnairesLoginClient>(Registre.get()),
            RefPtr<IMachineAEtatsClientControleurOV>(Machine.get()), Serveur.get());
        TInvocateurMultiple<IAbonneChangementEtatMachineAEtatsClientControleurOV>(
            Machine->GetAbonnes())
            .Abonner(Abonne.get());
        Machine->Demarrer();
        if (Module) Module->SetMachine(RefPtr<IMachineAEtatsClientControleurOV>(Machine.get()));
    }
    void CreerModule() {
        Module = CreerPossede<TModuleClientControleurOV>(InformationConsoleEssai(), Serveur.get(),
                                                         Client.get(), [this] { return Ticks; });
        if (Machine) Module->SetMachine(RefPtr<IMachineAEtatsClientControleurOV>(Machine.get()));
    }
    // A target the client can try: by default a loopback port the test
    // had the system pick and then let go, where a connection is refused.
    void Cible(std::uint16_t APort = 0) {
        Client->SetAdresseDistant(u"127.0.0.1");
        Client->SetPortDistant(APort ? APort : PortRefuse);
    }
    // The controller's peer of the users base, connected to the console's.
    void ConnecterDistant() {
        Distant = essai::NouvelInterlocuteur(kFonctionsLoginClientControleur);
        CanalDistant = essai::Relier(Interlocuteur.get(), Distant.get(), u"console", u"controleur");
    }
    // Ticks until one leaves the state as it is (at most ATours).
    void Executer(int ATours = 10) {
        for (int i = 0; i < ATours && !Machine->Executer(); ++i) {
        }
    }
    // The entity shown in a main window's tab control, or not.
    void Afficher(bool AAffichee) {
        if (AAffichee && !Onglets) {
            Onglets = new TVXControleCollectionAffichage(&Forme);
            Onglets->AffecterCollection(Serveur->CollectionAffichage());
        }
        Serveur->SetControleOnglets(AAffichee ? Onglets : nullptr);
    }
    // The messages queued for the entity's display: text, then title.
    std::vector<std::pair<std::string, std::string>> MessagesEntite() const {
        std::vector<std::pair<std::string, std::string>> m;
        for (const TypeMessagesServeur& e : Messages->Messages())
            m.push_back({Utf16VersUtf8(e.Message), Utf16VersUtf8(e.Titre)});
        return m;
    }
    std::string LireTrace() const {
        std::ifstream f(Dossier / "donnees" / "Debug" / "Etats.traces", std::ios::binary);
        std::stringstream s;
        s << f.rdbuf();
        return s.str();
    }

    TDossierTemporaire Dossier;
    const std::uint16_t PortRefuse = PortTcpLibre();
    std::int64_t Ticks = 500000;
    RefPtr<TDossierSpecial> Dossiers;
    TGestionASMessages* Messages = nullptr;  // owned by the entity
    RefPtr<TVxClient> Client = Creer<TVxClient>(InformationConsoleEssai(), nullptr);
    RefPtr<TConnecteurMemoire> Connecteur = Creer<TConnecteurMemoire>();
    // The console's peer, of the functions the controller entity gives it.
    RefPtr<TInterlocuteur> Interlocuteur = [this] {
        RefPtr<TInterlocuteur> i = Creer<TInterlocuteur>(
            84, RefPtr<IInterface>(static_cast<IConnecteurInterlocuteur*>(Connecteur.get())),
            nullptr, false, nullptr, nullptr, false);
        Connecteur->Local = i.get();
        return i;
    }();
    RefPtr<TInterlocuteur> Distant;
    essai::Canal CanalDistant;
    RefPtr<TInformationsMachineAEtats> Informations =
        Creer<TInformationsMachineAEtats>(false, [this] { return Ticks; });
    RefPtr<TManagerGestionnairesLoginClient> Registre = Creer<TManagerGestionnairesLoginClient>();
    RefPtr<TGestionnaireLoginScripte> Login = Creer<TGestionnaireLoginScripte>();
    RefPtr<TDetenteurBaseEssai> BaseUtilisateurs = Creer<TDetenteurBaseEssai>();
    RefPtr<TMachineAEtatsClientControleurOV> Machine;
    RefPtr<TGestionReponseLoginClientControleur> ReponseLogin;
    Possede<TModuleClientControleurOV> Module;
    RefPtr<TAbonneEtatsNote> Abonne = Creer<TAbonneEtatsNote>();
    TForm Forme{nullptr};
    TVXControleCollectionAffichage* Onglets = nullptr;  // owned by the form
};

}  // namespace vx::tests
