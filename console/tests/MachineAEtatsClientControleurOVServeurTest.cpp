// The controller link's machine and module against the test server's
// order layer, over loopback, the console's peer on the client as the
// controller entity makes it: from the target to the login dialog, a
// refused login through the console's own login manager, and the servers
// the module refuses.

#include <gtest/gtest.h>

#include <chrono>
#include <optional>

#include "console/tests/MachineAEtatsClientControleurEssai.h"
#include "foundation/services/AttenteBouclePrincipale.h"
#include "invocation/attente/TimeoutInterlocuteur.h"
#include "invocation/invocateurs/FabriqueInvocateursInterlocuteurs.h"
#include "invocation/recherche/FournisseurInterlocuteur.h"
#include "invocation/reseau/ConnecteurReseau.h"
#include "invocation/reseau/InterlocuteurReseau.h"
#include "invocation/tests/OutilsReseauTcp.h"
#include "invocation/tests/ProcessusServeurEssai.h"
#include "testing/EvenementsQt.h"
#include "ui/controls/boutons/VXButton.h"
#include "ui/controls/saisies/EditionMotDePasse.h"
#include "ui/controls/saisies/EditionSkin.h"
#include "users/login/GestionnaireLoginClientVelmont.h"

namespace vx::tests {
namespace {

using namespace std::chrono_literals;

// The flags of the invokers of the controller entity's peer.
constexpr std::int32_t kFonctionsInvocateurs = 8196;

class MachineAEtatsClientControleurOVServeur : public MachineClientControleurEssai {
protected:
    MachineAEtatsClientControleurOVServeur() {
        // The peer over the client, as the controller entity builds it.
        Interlocuteur->SetConnecte(false);
        Interlocuteur = Creer<TInterlocuteurReseau>(
            84,
            RefPtr<IConnecteurReseau>(Creer<TConnecteurReseau>(
                RefPtr<ICommuniquantReseau>(Client.get()),
                RefPtr<IFabriqueInvocateursInterlocuteurs>(
                    Creer<TFabriqueInvocateursInterlocuteurs>(
                        kFonctionsInvocateurs,
                        RefPtr<IAttente>(Creer<TAttenteBouclePrincipale>(
                            RefPtr<IBouclePrincipale>(Boucle.get()))),
                        RefPtr<IGestionAttenteMaxInterlocuteur>(Creer<TTimeoutInterlocuteur>()))))),
            nullptr, false, nullptr, nullptr);
    }

    // The server of a console's own version, with AOptions.
    bool Demarrer(std::vector<std::string> AOptions = {}) {
        AOptions.insert(AOptions.end(), {"--port-ordres", "0", "--hote-version", "2024.1.0.5"});
        ServeurEssai.emplace(AOptions);
        const auto pret = ServeurEssai->AttendrePret(10s, false);
        if (!pret || !pret->PortOrdres) return false;
        Cible(*pret->PortOrdres);
        return true;
    }
    // The machine ticked and the loop turned until ACondition holds.
    bool Avancer(const std::function<bool()>& ACondition, int ADelaiMs = 10000) {
        const auto fin = std::chrono::steady_clock::now() + std::chrono::milliseconds(ADelaiMs);
        while (!ACondition()) {
            if (std::chrono::steady_clock::now() > fin) return false;
            Machine->Executer();
            Boucle->TraiterUnTour(nullptr, 10);
        }
        return true;
    }

    std::optional<essai::TProcessusServeurEssai> ServeurEssai;
};

TEST_F(MachineAEtatsClientControleurOVServeur, DeLaCibleAuDialogueDeLogin) {
    ASSERT_TRUE(Demarrer());
    CreerModule();
    CreerMachine();
    ASSERT_TRUE(Avancer([&] { return Machine->GetEtat() == ECC_ConnexionPrete; }))
        << ::testing::PrintToString(Machine->GetEtat());
    // Every state on the way, the activation telling its own; the record
    // accepted, with its data server.
    EXPECT_EQ(Abonne->Etats, (std::vector<int>{ECC_ControleurTrouveOuDeconnecteDuServeur,
                                               ECC_EnCoursDeConnexion, ECC_EnCoursDeConnexion,
                                               ECC_ConnecteAuControleur, ECC_ConnexionPrete}));
    EXPECT_TRUE(Client->EstConnecte());
    EXPECT_FALSE(Machine->GetRechercheBloquee());
    EXPECT_TRUE(MessagesEntite().empty());
    // The server's peer of the users base, which the next tick prepares,
    // is announced to the console's peer.
    EXPECT_TRUE(essai::PomperJusqua([&] {
        return TrouverInterlocuteurConnecte(Interlocuteur.get(), kFonctionsLoginClientControleur) !=
               nullptr;
    }));
}

// The console's own login manager in the registry, as the controller
// entity registers it: over the client, the console's peer and the
// module's disconnection handling.
class MachineAEtatsClientControleurOVLogin : public MachineAEtatsClientControleurOVServeur {
protected:
    void EnregistrerGestionnaireConsole() {
        Registre->Vider();
        TypeCollaborateursLoginClient c;
        c.InformationApplication = InformationConsoleEssai();
        c.ModuleClient = RefPtr<IGestionDeconnexionApplicatif>(Module->Deconnexion());
        c.Client = RefPtr<TVxClientServeur>(Client.get());
        c.MemorisationJeton = RefPtr<IMemorisationJetonLogin>(&Serveur->MemorisationJetonLogin());
        c.FournisseurInterlocuteur =
            Creer<TFournisseurInterlocuteur>(RefPtr<IInterlocuteur>(Interlocuteur.get()));
        Registre->AjouterGestionnaire(
            IInfosLoginVelmont::IID,
            RefPtr<IGestionnaireLoginClient>(
                Creer<TGestionnaireLoginClientVelmont>(std::move(c), nullptr, false)));
    }
    // Started, connected, the entity shown and its dialog open: the login
    // typed and validated there.
    void Saisir(const char* ALogin, const char* AMotDePasse) {
        ASSERT_TRUE(Demarrer());
        CreerModule();
        CreerMachine();
        EnregistrerGestionnaireConsole();
        Afficher(true);
        ASSERT_TRUE(Avancer([&] { return Machine->GetEtat() == ECC_EnCoursDeSaisieDuLogin; }))
            << ::testing::PrintToString(Machine->GetEtat());
        TDlgVerificationMDP* dialogue = Machine->DialogueLogin();
        TaperTexte(dialogue->PUserName->Widget(), ALogin);
        TaperTexte(dialogue->EditMotDePasse->Widget(), AMotDePasse);
        dialogue->BtnOK->Click();
        Abonne->Etats.clear();
    }
};

TEST_F(MachineAEtatsClientControleurOVLogin, UnMauvaisMotDePasseArreteAvecSesCauses) {
    Saisir("essai", "pas-le-bon");
    ASSERT_TRUE(Avancer([&] { return Machine->GetEtat() == ECC_RechercheSuspendue; }))
        << ::testing::PrintToString(Abonne->Etats);
    EXPECT_EQ(Abonne->Etats, (std::vector<int>{ECC_EnCoursDeLogin, ECC_SuspendreRecherche,
                                               ECC_RechercheSuspendue}));
    EXPECT_EQ(MessagesEntite(),
              (std::vector<std::pair<std::string, std::string>>{
                  {"Causes possibles : \r\n- identifiant invalide\r\n- mot de passe "
                   "incorrect\r\n- autorisations insuffisantes",
                   "Échec lors de l'identification"}}));
    EXPECT_FALSE(Client->EstActif());
    EXPECT_TRUE(Verrou->Demandes.empty());
}

TEST_F(MachineAEtatsClientControleurOVServeur, UnServeurRefuseEstDitEtArreteLaRecherche) {
    struct Cas {
        const char* Nom;
        std::vector<std::string> Options;
        bool ControlerPays;
        std::string Titre;
        std::string Texte;
    } const cas[] = {
        {"serveur au lieu du contrôleur",
         {"--hote-genre", "2"},
         false,
         "Paramètres de connexion incorrects",
         "Administration ORVANNE.net est paramétré pour se connecter au contrôleur mais "
         "l'adresse IP et le n° de port renseignés correspondent au serveur."},
        {"autre pays",
         {"--hote-pays", "2"},
         true,
         "Télécharger la version compatible",
         " - FR\r\n"},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Nom);
        ASSERT_TRUE(Demarrer(c.Options));
        CreerModule();
        Module->SetControlerPays(c.ControlerPays);
        CreerMachine();
        ASSERT_TRUE(Avancer([&] { return Machine->GetEtat() == ECC_RechercheSuspendue; }))
            << ::testing::PrintToString(Machine->GetEtat());
        EXPECT_TRUE(Machine->GetRechercheBloquee());
        EXPECT_FALSE(Client->EstActif());
        ASSERT_EQ(MessagesEntite().size(), 1u);
        EXPECT_EQ(MessagesEntite()[0].second, c.Titre);
        EXPECT_NE(MessagesEntite()[0].first.find(c.Texte), std::string::npos)
            << MessagesEntite()[0].first;
        if (c.ControlerPays) {
            EXPECT_EQ(MessagesEntite()[0].first.substr(MessagesEntite()[0].first.size() - 5),
                      " - BE");
        }
        // The next case starts afresh.
        Machine->Arreter();
        Machine = nullptr;
        Module.reset();
        for (TypeMessagesServeur m; Messages->ExtraireMessage(m);) {
        }
        Abonne->Etats.clear();
        Informations->SetReconnexionDemandee(true);
        ServeurEssai.reset();
    }
}

}  // namespace
}  // namespace vx::tests
