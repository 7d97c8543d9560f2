// The controller entity on its own: a fresh console, the connection status
// and its announcements, the connect toggle, the settings applied to the
// client, and the authentication that never passes without a login.

#include <gtest/gtest.h>

#include "console/tests/ClientControleurEssai.h"
#include "users/connexion/StockageParametresConnexionControleurOuServeur.h"

namespace vx::tests {
namespace {

using ClientControleur = ClientControleurEssai;

// The temporary folder holds no settings yet, so what is read here are the defaults: a direct
// connection to the server, with nothing started by the entity itself.
TEST_F(ClientControleur, UneConsoleNeuveEstDeconnecteeDuServeur) {
    CreerEntite();
    // Ticks the machine until it stays where it is, since its resting state is not necessarily the
    // one it is created in.
    Executer();
    EXPECT_EQ(Entite->GetEtatConnexionControleur(), kEtatControleurDeconnecte);
    EXPECT_EQ(Entite->Machine()->GetEtat(), ECC_RechercheSuspendue);
    EXPECT_EQ(LibelleAction(), "Se connecter");
    EXPECT_TRUE(Entite->ActionConnexion()->GetEnabled());
    EXPECT_EQ(Utf16VersUtf8(Entite->GetLibelleEtatConnexion()), "Déconnecté du serveur");
    EXPECT_EQ(Entite->GetNumeroServeurDonnees(), 0u);
    EXPECT_EQ(Utf16VersUtf8(Entite->Nom()), "Gestion des plannings");
    // The direct connection's defaults reach the client.
    EXPECT_EQ(Entite->Client()->GetPortDistant(), 21201);
    EXPECT_EQ(Entite->Client()->GetPortInitial(), 21200);
    EXPECT_EQ(Entite->Module()->GetGenreApplicationAttendu(), GAI_ServeurDonnees);

    // The tabs do not follow the connection by themselves: their enabled state is recomputed by
    // this pass, and has to be before it is read.
    MettreAJourOnglets();
    ASSERT_NE(Onglet(kOngletParametresPublication), nullptr);
    EXPECT_EQ(Utf16VersUtf8(Onglet(kOngletParametresPublication)->Libelle),
              "Paramètres de connexion");
    EXPECT_TRUE(Onglet(kOngletParametresPublication)->Actif());
    for (StringView id : {StringView(kOngletListePlannings), StringView(kOngletUtilisateurs)}) {
        SCOPED_TRACE(Utf16VersUtf8(String(id)));
        ASSERT_NE(Onglet(id), nullptr);
        // Without a connection these tabs remain in view but cannot be used, so both properties
        // are checked.
        EXPECT_TRUE(Onglet(id)->Visible());
        EXPECT_FALSE(Onglet(id)->Actif());
    }
    EXPECT_EQ(Utf16VersUtf8(Onglet(kOngletListePlannings)->Libelle), "Liste des plannings");
    EXPECT_EQ(Utf16VersUtf8(Onglet(kOngletUtilisateurs)->Libelle), "Utilisateurs du réseau");

    // Changing the target takes effect at once, with no tick of the machine: the label changes,
    // the remote port goes from 21201 to 21200, and the kind of application expected at the other
    // end becomes the controller. Port and kind must move together, or the client would reach one
    // program while expecting the other.
    Entite->GestionConnexion()->SetConnexionDirecteAuServeur(false);
    EXPECT_EQ(Utf16VersUtf8(Entite->GetLibelleEtatConnexion()), "Déconnecté du contrôleur");
    EXPECT_EQ(Entite->Client()->GetPortDistant(), 21200);
    EXPECT_EQ(Entite->Module()->GetGenreApplicationAttendu(), GAI_Controleur);
}

TEST_F(ClientControleur, BasculerDemarreLaRechercheVersLaCibleChoisie) {
    struct Cas {
        const char* Nom;
        bool Directe;
        TypeEtatClientControleurOV Attendu;
    } const cas[] = {
        {"serveur en direct", true, ECC_ControleurTrouveOuDeconnecteDuServeur},
        {"par le contrôleur", false, ECC_DeconnecteDuControleur},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Nom);
        CreerEntite();
        Executer();
        // Set explicitly in both cases because the choice is saved in the settings file, which
        // outlives the entity and is read again by the next one.
        Entite->GestionConnexion()->SetConnexionDirecteAuServeur(c.Directe);
        // Blocked on purpose beforehand, to show that starting the search lifts the block.
        Entite->Machine()->SetRechercheBloquee(true);
        Entite->ActionConnexion()->Execute();
        // No tick comes between the action and this check, so the state is the one the action
        // itself sets. It depends on the target: a direct connection skips the stage of looking
        // for the controller.
        EXPECT_EQ(Entite->Machine()->GetEtat(), c.Attendu);
        EXPECT_FALSE(Entite->Machine()->GetRechercheBloquee());
        EXPECT_TRUE(Entite->Informations()->EstReconnexionActive());
        EXPECT_EQ(Entite->GetEtatConnexionControleur(), kEtatControleurEnRecherche);
        EXPECT_EQ(LibelleAction(), "Interrompre");
        EXPECT_EQ(Entite->GestionConnexion()->GetEtatConnexion(), kEtatConnexionEnCours);
        Entite = nullptr;
    }
}

TEST_F(ClientControleur, BasculerPendantUneTentativeSuspendLaRecherche) {
    CreerEntite();
    Executer();
    // Given straight to the client, without going through the saved settings.
    Entite->Client()->SetAdresseDistant(u"127.0.0.1");
    Entite->ActionConnexion()->Execute();
    ASSERT_EQ(Entite->Machine()->GetEtat(), ECC_ControleurTrouveOuDeconnecteDuServeur);
    Entite->Machine()->SetRechercheBloquee(true);

    // The same action starts and stops: what it does depends on the state it finds, here a search
    // under way.
    Entite->ActionConnexion()->Execute();
    // Stopping is done in two steps. The action asks for it and switches reconnection off; the
    // ticks that follow carry the machine to rest, and the status reads disconnected after them.
    EXPECT_EQ(Entite->Machine()->GetEtat(), ECC_SuspendreRecherche);
    EXPECT_FALSE(Entite->Machine()->GetRechercheBloquee());
    EXPECT_FALSE(Entite->Informations()->EstReconnexionActive());
    Executer();
    EXPECT_EQ(Entite->GetEtatConnexionControleur(), kEtatControleurDeconnecte);
    EXPECT_EQ(Entite->GestionConnexion()->GetEtatConnexion(), kEtatConnexionInactive);
    EXPECT_EQ(LibelleAction(), "Se connecter");
}

TEST_F(ClientControleur, InterrompreAvantLaTentativeArreteLaRecherche) {
    // The action reads "Interrompre" as soon as the search starts; pressed
    // before the machine's next tick has made an attempt, it must stop the
    // search, whichever target was chosen.
    for (const bool directe : {true, false}) {
        SCOPED_TRACE(directe ? "serveur en direct" : "par le contrôleur");
        CreerEntite();
        Executer();
        Entite->GestionConnexion()->SetConnexionDirecteAuServeur(directe);
        Entite->ActionConnexion()->Execute();
        ASSERT_EQ(LibelleAction(), "Interrompre");

        // Pressed again with no tick in between, so the machine is still in the state the first
        // press gave it, which differs with the target. Both starting states must be taken as a
        // search to stop.
        Entite->ActionConnexion()->Execute();
        EXPECT_EQ(Entite->Machine()->GetEtat(), ECC_SuspendreRecherche);
        EXPECT_FALSE(Entite->Informations()->EstReconnexionActive());
        Executer();
        EXPECT_EQ(Entite->GetEtatConnexionControleur(), kEtatControleurDeconnecte);
        EXPECT_EQ(LibelleAction(), "Se connecter");
        Entite = nullptr;
    }
}

TEST_F(ClientControleur, UneAdresseBanniePatienteSansChercher) {
    CreerEntite();
    Executer();
    // The server banned this address for a minute.
    Entite->Module()->Deconnecter(MDA_AdresseIpBlacklistee, 60000, false);
    // Put back at rest so that the next press counts as a request to connect and not as an
    // interruption.
    Entite->Machine()->SetEtat(ECC_RechercheSuspendue);
    Messages->Textes.clear();

    Entite->ActionConnexion()->Execute();
    EXPECT_EQ(Messages->Textes,
              (std::vector<std::string>{"Votre adresse IP est actuellement blacklistée.\r\n"
                                        "Veuillez patienter ..."}));
    // The refused request leaves the machine suspending its search with reconnection off, so it
    // does not try again by itself when the ban ends: the user has to press once more.
    EXPECT_EQ(Entite->Machine()->GetEtat(), ECC_SuspendreRecherche);
    EXPECT_FALSE(Entite->Informations()->EstReconnexionActive());

    // Once the delay has passed, the search starts.
    Ticks += 60001;
    // The clock now reads 560001, just past the end of the ban, without any real waiting. The
    // messages are emptied so that a repeated warning would show.
    Messages->Textes.clear();
    Entite->ActionConnexion()->Execute();
    EXPECT_TRUE(Messages->Textes.empty());
    EXPECT_EQ(Entite->Machine()->GetEtat(), ECC_ControleurTrouveOuDeconnecteDuServeur);
}

TEST_F(ClientControleur, UnChangementDEtatEstAnnonceUneFois) {
    CreerEntite();
    Executer();
    // Read once before subscribing, so that a change left over from the creation is not counted
    // against the subscriber.
    Entite->GetEtatConnexionControleur();
    RefPtr<TAbonneServeurNote> abonne = vx::Creer<TAbonneServeurNote>();
    // The invoker is a temporary wrapped around the entity's list of subscribers. The subscription
    // lives in that list, which is why another temporary can remove it at the end.
    TInvocateurMultiple<IAbonneGestionServeurAdministre>(
        Entite->GetAbonnesGestionServeurAdministre())
        .Abonner(abonne.get());
    Entite->GetEtatConnexionControleur();
    EXPECT_TRUE(abonne->Journal.empty());

    Entite->ActionConnexion()->Execute();
    // Three reads after a single change must leave one line in the journal: reading the status
    // again does not announce it again.
    for (int i = 0; i < 3; ++i) Entite->GetEtatConnexionControleur();
    EXPECT_EQ(abonne->Journal, (std::vector<std::string>{"ChangementEtat Gestion des plannings"}));
    // The subscriber is a local of this test and the entity belongs to the fixture, which goes
    // later, so the subscriber is taken off the list first.
    TInvocateurMultiple<IAbonneGestionServeurAdministre>(
        Entite->GetAbonnesGestionServeurAdministre())
        .Desabonner(abonne.get());
}

TEST_F(ClientControleur, LePortDuControleurEstEnregistreEtAppliqueAussitot) {
    CreerEntite();
    Executer();
    TGestionConnexionControleurOuServeurServeurSecondaire& connexion = *Entite->GestionConnexion();
    // The direct connection is turned off first, as the client follows the controller's address
    // and port only when the controller is the target.
    connexion.SetConnexionDirecteAuServeur(false);
    connexion.SetAdresseIPControleur(u"ctrl.lan");
    connexion.SetPortTCPControleur(21300);
    EXPECT_EQ(Entite->Client()->GetPortDistant(), 21300);
    EXPECT_EQ(Utf16VersUtf8(Entite->Client()->GetAdresseDistant()), "ctrl.lan");
    // New settings reach the client but do not open a connection: that remains the user's
    // decision.
    EXPECT_FALSE(Entite->Client()->EstActif());
    EXPECT_EQ(Entite->GetEtatConnexionControleur(), kEtatControleurDeconnecte);

    // Saved: the file read afresh gives them.
    TStockageParametresConnexionControleurOuServeur relu(
        Fichier().get(), ParametresConnexionControleurOuServeurParDefaut());
    EXPECT_FALSE(relu.GetParametres().ConnexionDirecteAuServeur);
    EXPECT_EQ(Utf16VersUtf8(relu.GetParametres().AdresseIPControleur), "ctrl.lan");
    EXPECT_EQ(relu.GetParametres().PortTCPControleur, 21300);

    // And a new console starts from them.
    Entite = nullptr;
    CreerEntite();
    // Checked without a tick: the saved settings are applied while the entity is being built.
    EXPECT_EQ(Entite->Client()->GetPortDistant(), 21300);
    EXPECT_EQ(Entite->Module()->GetGenreApplicationAttendu(), GAI_Controleur);

    // Going back to the defaults restores the direct connection, and the client follows at once,
    // from 21300 back to 21201.
    Entite->GestionConnexion()->InitialiserParametres();
    EXPECT_TRUE(Entite->GestionConnexion()->GetConnexionDirecteAuServeur());
    EXPECT_EQ(Entite->Client()->GetPortDistant(), 21201);
}

TEST_F(ClientControleur, SansLoginLAuthentificationEstRefuseeEtLeVerrouGarde) {
    CreerEntite();
    Executer();
    Entite->SetAuthentificationNecessaire(false);
    // When no authentication is required the answer is true even with nobody logged in.
    EXPECT_TRUE(Entite->VerifierAuthentification());
    Entite->SetAuthentificationNecessaire(true);
    Verrou->Verrou = true;
    // Emptied after the setup, so that what is found below can come from the check alone.
    Verrou->Demandes.clear();
    EXPECT_FALSE(Entite->VerifierAuthentification());
    // A refusal sends no request at all to the lock, neither to raise it nor to lift it, so a
    // locked console stays locked.
    EXPECT_TRUE(Verrou->Demandes.empty());
    EXPECT_TRUE(Verrou->Verrou);
}

}  // namespace
}  // namespace vx::tests
