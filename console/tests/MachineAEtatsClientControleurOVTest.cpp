// The controller link's state machine: the way with no target and the way
// to a login with a real client and a loopback peer, the spacing of the
// attempts, the dialog's Cancel, the skinned message that holds the tick,
// the trace of the changes and the entity's shown state.

#include <gtest/gtest.h>

#include "console/tests/MachineAEtatsClientControleurEssai.h"
#include "invocation/tests/OutilsReseauTcp.h"
#include "testing/EvenementsQt.h"
#include "ui/controls/boutons/VXButton.h"
#include "ui/controls/saisies/EditionMotDePasse.h"
#include "ui/controls/saisies/EditionSkin.h"
#include "ui/forms/dialogues/VXMessages.h"
#include "ui/window/controles/Panneau.h"
#include "ui/window/fiches/OrdreFenetres.h"

namespace vx::tests {
namespace {

using V = std::vector<int>;

// Adds to the shared fixture a wait on the main loop and a journal of what the entity tells its
// subscribers, so that a test can follow the machine both through its own states and through the
// entity's notices.
class MachineAEtatsClientControleurOV : public MachineClientControleurEssai {
protected:
    // Turns of the main loop until the machine is in AEtat.
    bool AttendreEtat(TypeEtatClientControleurOV AEtat) {
        // No tick is made here, and CreerMachine turned the idle service off, so a state reached
        // during this wait comes from the client's events and not from Executer.
        return essai::PomperJusqua([&] { return Machine->GetEtat() == AEtat; });
    }
    // rfind with position 0 can match at the start only, so this is a prefix test; each match adds
    // 1, whatever text follows the prefix in the journal entry.
    int ChangementsEntite() const {
        int n = 0;
        for (const std::string& e : AbonneServeur->Journal) n += e.rfind("ChangementEtat", 0) == 0;
        return n;
    }
    // Runs while the fixture is built, after the base class, so Serveur already exists. One
    // subscriber listens to both lists, and the journal therefore mixes the state notices with the
    // login ones such as "MemorisationLogin".
    RefPtr<TAbonneServeurNote> AbonneServeur = [this] {
        RefPtr<TAbonneServeurNote> a = Creer<TAbonneServeurNote>();
        Serveur->AbonnesGestionServeurAdministre().Abonner(a.get());
        Serveur->AbonnesEvenementLogin().Abonner(a.get());
        return a;
    }();
};

// Cible is not called, so the client has no target. The first tick gives up the search, the second
// finishes the stop, and each answers False because it changed the state; from then on a tick
// answers True.
TEST_F(MachineAEtatsClientControleurOV, SansCibleLaRechercheSArreteEtLaMachineResteSuspendue) {
    CreerMachine();
    EXPECT_EQ(Machine->GetEtat(), ECC_DeconnecteDuControleur);
    EXPECT_TRUE(Informations->EstReconnexionActive());
    EXPECT_FALSE(Machine->Executer());
    EXPECT_FALSE(Machine->Executer());
    for (int i = 0; i < 5; ++i) EXPECT_TRUE(Machine->Executer());
    // The exact list also proves that the five extra ticks announced nothing.
    EXPECT_EQ(Abonne->Etats, (V{ECC_SuspendreRecherche, ECC_RechercheSuspendue}));
    EXPECT_EQ(Abonne->Passages.front(),
              (std::pair<int, int>{ECC_DeconnecteDuControleur, ECC_SuspendreRecherche}));
    EXPECT_FALSE(Informations->EstReconnexionActive());
    EXPECT_FALSE(Client->EstActif());
    // Each tick that changed the state told the entity's subscribers once.
    EXPECT_EQ(ChangementsEntite(), 2);
    // No dialog was made to be hidden.
    EXPECT_EQ(Machine->DialogueLogin(), nullptr);
}

// A search goes on when it has an address, a port other than 0 and no block. Each row after the
// first takes away one of the three, and a single tick must then stop the search.
TEST_F(MachineAEtatsClientControleurOV, UneCibleIncompleteOuUneRechercheBloqueeArreteAussi) {
    struct Cas {
        const char16_t* Adresse;
        std::uint16_t Port;
        bool Bloquee;
        TypeEtatClientControleurOV Suivant;
    } const cas[] = {
        {u"127.0.0.1", 21200, false, ECC_ControleurTrouveOuDeconnecteDuServeur},
        {u"", 21200, false, ECC_SuspendreRecherche},
        {u"127.0.0.1", 0, false, ECC_SuspendreRecherche},
        {u"127.0.0.1", 21200, true, ECC_SuspendreRecherche},
    };
    CreerMachine();
    for (const Cas& c : cas) {
        SCOPED_TRACE(Utf16VersUtf8(c.Adresse) + ":" + std::to_string(c.Port) +
                     (c.Bloquee ? " bloquée" : ""));
        Client->SetAdresseDistant(c.Adresse);
        Client->SetPortDistant(c.Port);
        Machine->SetRechercheBloquee(c.Bloquee);
        // Puts the machine back at the start of the search, since the previous row left it
        // elsewhere. The single tick that follows picks the next state without activating the
        // client, so nothing is dialled.
        Machine->SetEtat(ECC_DeconnecteDuControleur);
        EXPECT_FALSE(Machine->Executer());
        EXPECT_EQ(Machine->GetEtat(), c.Suivant);
        // The tick reads the block but neither sets nor clears it, even when it stops the search.
        EXPECT_EQ(Machine->GetRechercheBloquee(), c.Bloquee);
    }
}

TEST_F(MachineAEtatsClientControleurOV, AvantDemarrerLeTickNeFaitRienEtArreterLeRendInerte) {
    // Made by hand and not by CreerMachine, which would call Demarrer at once; the states before
    // the start could not be seen otherwise.
    Machine = Creer<TMachineAEtatsClientControleurOV>(
        Serveur.get(), RefPtr<IInterlocuteur>(Interlocuteur.get()), Client.get(),
        RefPtr<IInformationsMachineAEtats>(Informations.get()),
        RefPtr<IVerrouillageAdministrationAuthentification>(Verrou.get()),
        RefPtr<IManagerGestionnairesLoginClient>(Registre.get()), nullptr);
    // Answers True for the call that turns the driving off and False when it was off already.
    EXPECT_TRUE(Machine->SetPilotageActif(false));
    EXPECT_FALSE(Machine->SetPilotageActif(false));
    // True means that the tick left the state as it is. Before Demarrer that holds even in the
    // state from which a started machine would move at once.
    EXPECT_TRUE(Machine->Executer());
    EXPECT_EQ(Machine->GetEtat(), ECC_DeconnecteDuControleur);
    Machine->Demarrer();
    Machine->Demarrer();
    EXPECT_TRUE(Machine->EstAbonne());
    // Subscribed once: one activation event moves the machine once.
    Client->GetGestionnaireEvenements()->GetDiffuseurMethode<TEvenementChangementActivationTcp>()(
        true);
    EXPECT_EQ(Machine->GetEtat(), ECC_EnCoursDeConnexion);
    Machine->Arreter();
    EXPECT_FALSE(Machine->EstAbonne());
    // Once stopped, the machine neither ticks nor hears the client: the connection event sent next
    // would otherwise take it from ECC_EnCoursDeConnexion to ECC_ConnecteAuControleur.
    EXPECT_TRUE(Machine->Executer());
    Client->GetGestionnaireEvenements()->GetDiffuseurMethode<TEvenementConnexionServeur>()();
    EXPECT_EQ(Machine->GetEtat(), ECC_EnCoursDeConnexion);
    // Not an operation of the console: both answer False.
    String valeur = u"x";
    EXPECT_FALSE(Machine->OperationReserveeA());
    EXPECT_FALSE(Machine->OperationReserveeB(valeur));
    // The refused operation still writes to its argument: the "x" passed in comes back empty.
    EXPECT_EQ(valeur, u"");
}

// The events are sent by hand through the client's event manager, so each transition is checked
// alone, without a network or a tick. Two rows expect no move: a deactivation, and a disconnection
// while the search is being stopped, which must not start the search again.
TEST_F(MachineAEtatsClientControleurOV, LesEvenementsDuClientDeplacentLaMachine) {
    CreerMachine();
    TGestionnaireInvocateursMultiples* e = Client->GetGestionnaireEvenements();
    struct Cas {
        const char* Evenement;
        TypeEtatClientControleurOV Avant;
        TypeEtatClientControleurOV Apres;
    } const cas[] = {
        {"activation", ECC_RechercheSuspendue, ECC_EnCoursDeConnexion},
        {"désactivation", ECC_EnCoursDeConnexion, ECC_EnCoursDeConnexion},
        {"connexion", ECC_EnCoursDeConnexion, ECC_ConnecteAuControleur},
        {"déconnexion", ECC_EnEdition, ECC_DeconnecteDuControleur},
        {"déconnexion", ECC_SuspendreRecherche, ECC_SuspendreRecherche},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(std::string(c.Evenement) + " depuis " + std::to_string(c.Avant));
        Machine->SetEtat(c.Avant);
        // Copied to a std::string so that == compares the text; on the const char* it would
        // compare addresses.
        const std::string evenement = c.Evenement;
        if (evenement == "activation")
            e->GetDiffuseurMethode<TEvenementChangementActivationTcp>()(true);
        else if (evenement == "désactivation")
            e->GetDiffuseurMethode<TEvenementChangementActivationTcp>()(false);
        else if (evenement == "connexion")
            e->GetDiffuseurMethode<TEvenementConnexionServeur>()();
        else
            e->GetDiffuseurMethode<TEvenementDeconnexionServeur>()(u"canal");
        EXPECT_EQ(Machine->GetEtat(), c.Apres);
    }
}

// Follows one whole session: search, connection, accepted record, hidden then shown entity, typed
// login, unlocked console, lost link. The ticks and the client's events take turns in moving the
// machine, so each step waits for the one that is due.
TEST_F(MachineAEtatsClientControleurOV, DeLaCibleALEditionParUnPairTcpBrut) {
    essai::TPairBrut controleur;
    Cible(controleur.Port);
    CreerMachine();
    CreerModule();
    // The ticks go as far as activating the client, then stop at the first one that has nothing to
    // do. The connection itself completes later, in the main loop.
    Executer();
    // 2 -> 4 -> 5: the client is activated and connects to the peer.
    ASSERT_TRUE(AttendreEtat(ECC_ConnecteAuControleur));
    // Accepting after the wait is fine: the system completes a TCP connection on a listening port
    // before the program accepts it.
    EXPECT_TRUE(controleur.Accepter());
    EXPECT_TRUE(Client->EstActif());
    // The server's record accepted (what the client does once it graded it).
    TEnvoiHostServeur hote;
    // A mark to be found again: the module must give this same number back at the end of the
    // session.
    hote.FIdentServeurDonnees = 12;
    EXPECT_TRUE(Module->SurHostServeurAccepte(hote));
    EXPECT_EQ(Machine->GetEtat(), ECC_ConnexionPrete);
    // Not shown: the peer is prepared, the machine waits.
    ConnecterDistant();
    // The tick answers True although it did some work, because the answer speaks of the state
    // alone. The proxies checked below were activated by this tick, while the entity was still
    // hidden.
    EXPECT_TRUE(Machine->Executer());
    EXPECT_EQ(Machine->GetEtat(), ECC_ConnexionPrete);
    EXPECT_EQ(Machine->DialogueLogin(), nullptr);
    RefPtr<IInterlocuteur> image =
        TrouverInterlocuteurConnecte(Interlocuteur.get(), kFonctionsLoginClientControleur);
    ASSERT_TRUE(image);
    EXPECT_TRUE(image->ProxiesActifs());
    // Shown: the dialog opens, input allowed, with the login the entity
    // remembers.
    Serveur->SetLoginSaisi(TypeLoginChiffre::Create(u"admin"));
    Afficher(true);
    EXPECT_FALSE(Machine->Executer());
    ASSERT_EQ(Machine->GetEtat(), ECC_EnCoursDeSaisieDuLogin);
    TDlgVerificationMDP* dialogue = Machine->DialogueLogin();
    ASSERT_NE(dialogue, nullptr);
    EXPECT_TRUE(dialogue->Visible());
    EXPECT_TRUE(dialogue->BtnOK->Enabled());
    EXPECT_EQ(dialogue->Caption(), u"Connexion");
    EXPECT_EQ(dialogue->PUserName->Text(), u"admin");
    EXPECT_TRUE(dialogue->PUserName->Enabled());
    // OK: the login typed goes out as an administrator's, asking nothing.
    TaperTexte(dialogue->EditMotDePasse->Widget(), "s3cret");
    // The click stores the login and sets ECC_LoginSaisi at once but sends nothing; the login
    // manager is called by the next tick.
    dialogue->BtnOK->Click();
    EXPECT_EQ(Machine->GetEtat(), ECC_LoginSaisi);
    // The first tick sends the login and receives the reply inside it, the second goes from
    // ECC_Logue to ECC_EnEdition, and the third changes nothing and ends the loop.
    Executer();
    ASSERT_EQ(Login->Logins.size(), 1u);
    EXPECT_EQ(Login->Logins[0].Mode, ML_ModeAdministratif);
    EXPECT_EQ(Login->Logins[0].Statut, DemandeInvite);
    EXPECT_EQ(Login->Logins[0].Jeton, DJ_Non);
    EXPECT_EQ(Login->Logins[0].LoginEnClair, u"admin");
    // The reply 0 came during the login; the next tick finishes it.
    EXPECT_EQ(Machine->GetEtat(), ECC_EnEdition);
    // ECC_EnCoursDeConnexion appears twice because the activation event sets it and the tick that
    // activated the client sets it too. A state set again is announced again, so the list must
    // hold both.
    EXPECT_EQ(Abonne->Etats, (V{ECC_ControleurTrouveOuDeconnecteDuServeur, ECC_EnCoursDeConnexion,
                                ECC_EnCoursDeConnexion, ECC_ConnecteAuControleur,
                                ECC_ConnexionPrete, ECC_EnCoursDeSaisieDuLogin, ECC_LoginSaisi,
                                ECC_EnCoursDeLogin, ECC_Logue, ECC_EnEdition}));
    // A single request, False, which unlocks the console; it comes when the login is finished, not
    // when the reply arrives.
    EXPECT_EQ(Verrou->Demandes, (std::vector<bool>{false}));
    EXPECT_FALSE(dialogue->Visible());
    EXPECT_EQ(Module->GetIdentServeurDonnees(), 12u);
    const std::vector<std::string>& j = AbonneServeur->Journal;
    EXPECT_NE(std::find(j.begin(), j.end(), "MemorisationLogin"), j.end());
    EXPECT_EQ(Machine->Login().EnClair(), u"admin");
    // The peer goes: back to searching.
    controleur.FermerClient();
    EXPECT_TRUE(AttendreEtat(ECC_DeconnecteDuControleur));
}

// The wait must be longer than 15000 ticks of the test's clock, not equal to it. With the first
// attempt at 500000, 515000 is still too early and 515001 connects; the next attempt then counts
// from 515001, so 530001 is refused and 530002 accepted.
TEST_F(MachineAEtatsClientControleurOV, LesTentativesSontEspaceesDeQuinzeSecondes) {
    Cible();
    CreerMachine();
    Machine->SetEtat(ECC_ControleurTrouveOuDeconnecteDuServeur);
    // The first attempt of a search is at once.
    EXPECT_FALSE(Machine->Executer());
    EXPECT_EQ(Machine->GetEtat(), ECC_EnCoursDeConnexion);
    // Each wait counts from the last attempt.
    struct Cas {
        std::int64_t Attente;
        bool Tentee;
    } const cas[] = {{0, false},    {14999, false}, {15000, false},
                     {15001, true}, {15000, false}, {15001, true}};
    // Moves with a real attempt only. The refused rows keep the same base, which shows that a tick
    // that came too early does not push the next attempt back.
    std::int64_t derniere = Ticks;
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Attente);
        // The client goes off first and the state is set after it, so that whatever the
        // deactivation did to the machine is overwritten before the tick.
        Client->SetActif(false);
        Machine->SetEtat(ECC_ControleurTrouveOuDeconnecteDuServeur);
        Ticks = derniere + c.Attente;
        Machine->Executer();
        EXPECT_EQ(Machine->GetEtat(),
                  c.Tentee ? ECC_EnCoursDeConnexion : ECC_ControleurTrouveOuDeconnecteDuServeur);
        EXPECT_EQ(Client->EstActif(), c.Tentee);
        if (c.Tentee) derniere = Ticks;
    }
}

TEST_F(MachineAEtatsClientControleurOV, UnPortFermeEstRetenteTantQueLaRechercheEstActive) {
    // With port 0 there would be no target: the search would stop, and no refused connection would
    // be tested.
    ASSERT_NE(PortRefuse, 0);
    Cible();
    CreerMachine();
    CreerModule();
    Executer();
    EXPECT_EQ(Machine->GetEtat(), ECC_EnCoursDeConnexion);
    // Refused by the port the test let go: the client's own events bring the
    // machine back to the search, which waits for the next attempt.
    ASSERT_TRUE(AttendreEtat(ECC_DeconnecteDuControleur))
        << ::testing::PrintToString(Machine->GetEtat()) << " " << Abonne->Etats.size() << " actif "
        << Client->EstActif() << " messages " << MessagesEntite().size();
    // The clock has not moved since the attempt, so the ticks get as far as the found target and
    // wait there. Once 15001 more have passed, the same call tries again.
    Executer();
    EXPECT_EQ(Machine->GetEtat(), ECC_ControleurTrouveOuDeconnecteDuServeur);
    Ticks += 15001;
    Executer();
    EXPECT_EQ(Machine->GetEtat(), ECC_EnCoursDeConnexion);
    ASSERT_FALSE(MessagesEntite().empty());
    EXPECT_EQ(MessagesEntite()[0].first,
              "Une erreur réseau est survenue (\"Connexion impossible\").\r\nVérifiez les "
              "paramètres de communication et l'état des applications.");
}

// Cancel must end the whole search and not just close the dialog: the link is cut, the
// reconnection is turned off and no login is sent.
TEST_F(MachineAEtatsClientControleurOV, AnnulerLeDialogueDeconnecteEtArreteLaRecherche) {
    essai::TPairBrut controleur;
    Cible(controleur.Port);
    CreerMachine();
    Executer();
    ASSERT_TRUE(AttendreEtat(ECC_ConnecteAuControleur));
    ConnecterDistant();
    Afficher(true);
    // Stands in for the accepted record, which this test does not send; with the peer connected
    // and the entity shown, the ticks then open the dialog.
    Machine->SetEtat(ECC_ConnexionPrete);
    Executer();
    ASSERT_EQ(Machine->GetEtat(), ECC_EnCoursDeSaisieDuLogin);
    // Forgets the way to the dialog, so that the list checked below holds just what the click led
    // to.
    Abonne->Etats.clear();
    Machine->DialogueLogin()->BtnCancel->Click();
    Executer();
    EXPECT_EQ(Abonne->Etats, (V{ECC_SuspendreRecherche, ECC_RechercheSuspendue}));
    EXPECT_FALSE(Client->EstActif());
    EXPECT_FALSE(Informations->EstReconnexionActive());
    EXPECT_FALSE(Machine->DialogueLogin()->Visible());
    EXPECT_TRUE(Login->Logins.empty());
}

// The dialog can be open only while the entity is shown. Hiding the entity sends the machine back
// to ECC_ConnexionPrete, the state that opens the dialog when the entity is shown again.
TEST_F(MachineAEtatsClientControleurOV, LeDialogueSuitLAffichageDeLEntite) {
    CreerMachine();
    ConnecterDistant();
    Machine->SetEtat(ECC_ConnexionPrete);
    // Hidden: it stays, and asks as soon as it is shown.
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(Machine->Executer());
    EXPECT_EQ(Machine->GetEtat(), ECC_ConnexionPrete);
    Afficher(true);
    Executer();
    EXPECT_EQ(Machine->GetEtat(), ECC_EnCoursDeSaisieDuLogin);
    EXPECT_TRUE(Machine->DialogueLogin()->Visible());
    Afficher(false);
    EXPECT_FALSE(Machine->Executer());
    EXPECT_EQ(Machine->GetEtat(), ECC_ConnexionPrete);
    EXPECT_FALSE(Machine->DialogueLogin()->Visible());
}

// The entity is shown from the start, so the missing peer is the one thing that holds the dialog
// back. The clock stands still, which keeps the limit on this wait out of the way.
TEST_F(MachineAEtatsClientControleurOV, LaConnexionPreteAttendLePairDuControleur) {
    CreerMachine();
    Afficher(true);
    Machine->SetEtat(ECC_ConnexionPrete);
    // Its peer is announced after its record: until then, nothing moves.
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(Machine->Executer());
    EXPECT_EQ(Machine->DialogueLogin(), nullptr);
    ConnecterDistant();
    EXPECT_FALSE(Machine->Executer());
    EXPECT_EQ(Abonne->Etats, (V{ECC_ConnexionPrete, ECC_EnCoursDeSaisieDuLogin}));
}

// The wait for the peer starts at the last entry into the state. Entered at 500000 and again at
// 510000, it still holds at 525000 and ends at 525001; counted from the first entry, 525000 would
// already be 25000 and too late.
TEST_F(MachineAEtatsClientControleurOV, SansPairApresQuinzeSecondesLaRechercheSArrete) {
    CreerMachine();
    Afficher(true);
    Machine->SetEtat(ECC_ConnexionPrete);
    Ticks += 10000;
    EXPECT_TRUE(Machine->Executer());
    // Entering the state again (a new record accepted) restarts the wait.
    Machine->SetEtat(ECC_ConnexionPrete);
    Ticks += 15000;
    EXPECT_TRUE(Machine->Executer());
    EXPECT_EQ(Machine->GetEtat(), ECC_ConnexionPrete);
    Ticks += 1;
    EXPECT_FALSE(Machine->Executer());
    EXPECT_EQ(Abonne->Etats, (V{ECC_ConnexionPrete, ECC_ConnexionPrete, ECC_SuspendreRecherche}));
    Executer();
    EXPECT_EQ(Machine->GetEtat(), ECC_RechercheSuspendue);
    EXPECT_FALSE(Informations->EstReconnexionActive());
    EXPECT_EQ(Machine->DialogueLogin(), nullptr);
}

// VerifierLoginEtMotDePasse leaves the login information in the shared Informations object, from
// which the tick takes it to send the login. The cast checks the concrete type, since
// SuitBaseUtilisateurs is asked of that one.
TEST_F(MachineAEtatsClientControleurOV, LesInformationsDuLoginSuiventLaBaseDesUtilisateurs) {
    CreerMachine();
    Machine->VerifierLoginEtMotDePasse(TypeLoginChiffre::Create(u"jean"),
                                       TypeMotDePasseChiffre::Create(u"x"));
    auto* infos = dynamic_cast<TInfosLoginVelmont*>(Informations->GetInfosLogin().get());
    ASSERT_NE(infos, nullptr);
    EXPECT_TRUE(infos->SuitBaseUtilisateurs());
    EXPECT_EQ(infos->GetLogin().EnClair(), u"jean");
}

TEST_F(MachineAEtatsClientControleurOV, UnPairDontLesProxiesEchouentArreteLaRecherche) {
    // Makes the connector answer with no invoker factory, so the peer is found but its proxies
    // cannot be built.
    Connecteur->SansFabrique = true;
    CreerMachine();
    ConnecterDistant();
    Afficher(true);
    Machine->SetEtat(ECC_ConnexionPrete);
    // One tick, with the clock unmoved: a peer that fails stops the search at once, without the 15
    // second wait given to a missing peer.
    Executer(1);
    EXPECT_EQ(Abonne->Etats, (V{ECC_ConnexionPrete, ECC_SuspendreRecherche}));
    Executer();
    EXPECT_EQ(Machine->GetEtat(), ECC_RechercheSuspendue);
    // The dialog never came.
    EXPECT_EQ(Machine->DialogueLogin(), nullptr);
}

TEST_F(MachineAEtatsClientControleurOV, PendantLeLoginLeDialogueResteVisibleSansSaisie) {
    CreerMachine();
    ConnecterDistant();
    Afficher(true);
    Machine->SetEtat(ECC_ConnexionPrete);
    Executer();
    TDlgVerificationMDP* dialogue = Machine->DialogueLogin();
    ASSERT_NE(dialogue, nullptr);
    // Each field starts with the opposite of what is expected, so the checks fail if the callback
    // never runs.
    struct {
        TypeEtatClientControleurOV Etat = ECC_EnEdition;
        bool Visible = false, Ok = true, Annuler = true;
    } pendant;
    // Called by the scripted manager after it has announced its answer, hence ECC_Logue and not
    // ECC_EnCoursDeLogin in what is noted.
    Login->PendantLeLogin = [&] {
        pendant = {Machine->GetEtat(), dialogue->Visible(), dialogue->BtnOK->Enabled(),
                   dialogue->BtnCancel->Enabled()};
    };
    Login->Resultat = RRL_LoginOk;
    Machine->VerifierLoginEtMotDePasse(TypeLoginChiffre::Create(u"jean"),
                                       TypeMotDePasseChiffre::Create(u"x"));
    EXPECT_FALSE(Machine->Executer());
    EXPECT_EQ(Login->Logins.size(), 1u);
    // The reply came during the login, which the dialog waited for shown
    // but closed to input.
    EXPECT_EQ(pendant.Etat, ECC_Logue);
    EXPECT_TRUE(pendant.Visible);
    EXPECT_FALSE(pendant.Ok);
    EXPECT_FALSE(pendant.Annuler);
}

// Needs neither peer nor dialog: the login information alone is enough for a tick to send the
// login.
TEST_F(MachineAEtatsClientControleurOV, UnTickDansLeLoginLaisseLEtatEtLeLoginSeFinitApres) {
    CreerMachine();
    bool reponseImbriquee = false;
    TypeEtatClientControleurOV pendant = ECC_EnEdition;
    // A message loop inside the login runs the idle services once the
    // reply is in: the tick must not finish the login under itself.
    Login->PendantLeLogin = [&] {
        // This tick runs inside the one that called the login manager. It must answer True and
        // leave ECC_Logue alone, otherwise the console would be unlocked before the login has
        // returned.
        reponseImbriquee = Machine->Executer();
        pendant = Machine->GetEtat();
    };
    Machine->VerifierLoginEtMotDePasse(TypeLoginChiffre::Create(u"jean"),
                                       TypeMotDePasseChiffre::Create(u"x"));
    EXPECT_FALSE(Machine->Executer());
    EXPECT_TRUE(reponseImbriquee);
    EXPECT_EQ(pendant, ECC_Logue);
    // The outer tick does not finish the login either, even once the manager has returned; that is
    // left to the next tick.
    EXPECT_EQ(Machine->GetEtat(), ECC_Logue);
    EXPECT_TRUE(Verrou->Demandes.empty());
    // Out of it, the next tick finishes the login once.
    Executer();
    EXPECT_EQ(Machine->GetEtat(), ECC_EnEdition);
    EXPECT_EQ(Verrou->Demandes, (std::vector<bool>{false}));
}

// A login that leads to no answer must not leave the machine stuck: it goes back to
// ECC_ConnexionPrete, which opens the dialog again, and the search is not stopped.
TEST_F(MachineAEtatsClientControleurOV, UnLoginSansRienAEnvoyerOuSansReponseEstRedemande) {
    CreerMachine();
    ConnecterDistant();
    Afficher(true);
    struct Cas {
        const char* Nom;
        bool Saisi;  // typed in the dialog, else no login information
        V Etats;
        std::size_t Logins;
    } const cas[] = {
        {"sans information", false,
         V{ECC_LoginSaisi, ECC_ConnexionPrete, ECC_EnCoursDeSaisieDuLogin}, 0u},
        {"refus sans reponse", true,
         V{ECC_LoginSaisi, ECC_EnCoursDeLogin, ECC_ConnexionPrete, ECC_EnCoursDeSaisieDuLogin}, 1u},
    };
    // The manager now refuses without announcing anything, so the reply handler is not called and
    // the tick itself has to leave ECC_EnCoursDeLogin.
    Login->Repondre = false;
    // The order of the rows counts: the first needs that no login was given before it, and the
    // number of logins adds up from one row to the next, 0 then 1.
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Nom);
        Abonne->Etats.clear();
        if (c.Saisi)
            Machine->VerifierLoginEtMotDePasse(TypeLoginChiffre::Create(u"jean"),
                                               TypeMotDePasseChiffre::Create(u"x"));
        else
            Machine->SetEtat(ECC_LoginSaisi);
        Executer();
        EXPECT_EQ(Abonne->Etats, c.Etats);
        EXPECT_EQ(Login->Logins.size(), c.Logins);
        // Asked again, open to input.
        ASSERT_NE(Machine->DialogueLogin(), nullptr);
        EXPECT_TRUE(Machine->DialogueLogin()->Visible());
        EXPECT_TRUE(Machine->DialogueLogin()->BtnOK->Enabled());
    }
}

// Three outcomes are possible: accepted, refused with a message and the search stopped, or, for
// the three codes given as numbers, a silent return to ECC_ConnexionPrete where the login can be
// asked again.
TEST_F(MachineAEtatsClientControleurOV, ChaqueReponseDuLoginMeneASonEtatEtSonMessage) {
    const std::pair<std::string, std::string> echec{
        "Causes possibles : \r\n- identifiant invalide\r\n- mot de passe incorrect\r\n- "
        "autorisations insuffisantes",
        "Échec lors de l'identification"};
    struct Cas {
        TypeResultatReponseLogin Resultat;
        TypeEtatClientControleurOV Etat;
        std::vector<std::pair<std::string, std::string>> Messages;
    } const cas[] = {
        {RRL_LoginOk, ECC_Logue, {}},
        {RRL_LoginInconnu, ECC_SuspendreRecherche, {echec}},
        {RRL_MotDePasseIncorrect, ECC_SuspendreRecherche, {echec}},
        {RRL_DroitsInsuffisants, ECC_SuspendreRecherche, {echec}},
        {RRL_GroupeInconnu, ECC_SuspendreRecherche, {echec}},
        {RRL_UtilisateurDesactive, ECC_SuspendreRecherche, {{"Votre compte a été désactivé.", ""}}},
        {5, ECC_ConnexionPrete, {}},
        {7, ECC_ConnexionPrete, {}},
        {17, ECC_ConnexionPrete, {}},
    };
    CreerMachine();
    for (const Cas& c : cas) {
        SCOPED_TRACE(int(c.Resultat));
        // Empties the queue, so that a message from the previous reply is not counted for this
        // one.
        for (TypeMessagesServeur m; Messages->ExtraireMessage(m);) {
        }
        Login->Resultat = c.Resultat;
        Machine->VerifierLoginEtMotDePasse(TypeLoginChiffre::Create(u"jean"),
                                           TypeMotDePasseChiffre::Create(u"x"));
        // One tick and no more: it sends the login and stops where the reply led. Another would
        // move on, for instance from ECC_Logue to ECC_EnEdition.
        Machine->Executer();
        EXPECT_EQ(Machine->GetEtat(), c.Etat);
        EXPECT_EQ(MessagesEntite(), c.Messages);
    }
    // The ticks only sent the logins: none finished one, the console stays
    // locked.
    EXPECT_TRUE(Verrou->Demandes.empty());
}

TEST_F(MachineAEtatsClientControleurOV, LeDialogueDeLaFenetrePrincipaleSurvitALaMachine) {
    // With a main window declared, the dialog belongs to it and not to the machine, so the two can
    // be destroyed in either order; the test tries both.
    DefinirFormePrincipale(&Forme);
    CreerMachine();
    Machine->AfficherDialogueLogin(true, true);
    TDlgVerificationMDP* dialogue = Machine->DialogueLogin();
    ASSERT_NE(dialogue, nullptr);
    EXPECT_EQ(dialogue->Owner(), &Forme);
    // The machine gone, the main window's dialog stays, hidden, and its
    // buttons reach nothing.
    Machine->Arreter();
    // The reply handler was made with a counted reference to the machine. It goes first, so that
    // the reset on the next line can really free the machine.
    ReponseLogin = nullptr;
    Machine = nullptr;
    EXPECT_FALSE(dialogue->Visible());
    dialogue->BtnCancel->Click();
    // Freed by its owner, a dialog is not touched again.
    CreerMachine();
    Machine->AfficherDialogueLogin(true, true);
    // Does what the owning window would do when it is destroyed. The machine must notice, since
    // DialogueLogin answers null straight after.
    delete Machine->DialogueLogin();
    EXPECT_EQ(Machine->DialogueLogin(), nullptr);
    // Hiding with no dialog left must do nothing, and showing must then make a new one.
    Machine->AfficherDialogueLogin(false, false);
    Machine->AfficherDialogueLogin(true, true);
    EXPECT_TRUE(Machine->DialogueLogin()->Visible());
    // The main window is a global setting, while Forme ends with this test; left in place, it
    // would point to a destroyed form in the next one.
    DefinirFormePrincipale(nullptr);
}

// The exception comes out of the login manager before any answer. The tick catches it, queues its
// text for the entity with an empty title and stops the search, as a refusal with a message does.
TEST_F(MachineAEtatsClientControleurOV, UnRefusAvantToutReponseEstDitEtArrete) {
    CreerMachine();
    Login->Erreur =
        u"Vous n'êtes temporairement plus autorisé à vous authentifier, veuillez "
        u"réessayer plus tard.";
    Machine->VerifierLoginEtMotDePasse(TypeLoginChiffre::Create(u"jean"),
                                       TypeMotDePasseChiffre::Create(u"x"));
    Executer(1);
    EXPECT_EQ(Machine->GetEtat(), ECC_SuspendreRecherche);
    EXPECT_EQ(MessagesEntite(),
              (std::vector<std::pair<std::string, std::string>>{
                  {"Vous n'êtes temporairement plus autorisé à vous authentifier, veuillez "
                   "réessayer plus tard.",
                   ""}}));
    Executer();
    EXPECT_EQ(Machine->GetEtat(), ECC_RechercheSuspendue);
}

TEST_F(MachineAEtatsClientControleurOV, AucunTickPendantQuUnMessageEstAffiche) {
    CreerMachine();
    // CreerMachine turned the idle service off; it is needed here because the loop of the message
    // box, not the test, must try to tick the machine.
    Machine->SetPilotageActif(true);
    auto* panneau = new TPanel(nullptr);
    panneau->SetBounds(0, 0, 200, 40);
    auto* info = CreerVXForm<TVXInformation>(nullptr, panneau);
    TypeEtatClientControleurOV pendant = ECC_EnEdition;
    bool tickPendant = true;
    // Afficher returns when the box is closed, so the checks are queued first and run from the
    // box's own loop; closing the box at the end lets the test go on.
    QTimer::singleShot(0, [&] {
        // The idle services run inside the box's loop: the machine's is
        // among them, and must leave the state alone.
        for (int i = 0; i < 20; ++i) Boucle->TraiterUnTour(nullptr, 1);
        // With no target this tick would normally leave ECC_DeconnecteDuControleur at once, as the
        // first test shows. True and an unchanged state prove that the message holds it back.
        tickPendant = Machine->Executer();
        pendant = Machine->GetEtat();
        info->Close();
    });
    info->Afficher(true);
    EXPECT_TRUE(tickPendant);
    EXPECT_EQ(pendant, ECC_DeconnecteDuControleur);
    // Once it is closed, the idle service moves on.
    EXPECT_TRUE(essai::PomperJusqua([&] { return Machine->GetEtat() == ECC_RechercheSuspendue; }));
}

TEST_F(MachineAEtatsClientControleurOV, LaTraceNoteChaquePassageMemeVersLeMemeEtat) {
    // Written before the machine is made, so that its trace finds the level in the registry store.
    // The store is a temporary folder set by the fixture, not the registry of the computer.
    NiveauTrace(1);
    CreerMachine();
    Machine->SetEtat(ECC_DeconnecteDuControleur);
    Machine->SetEtat(ECC_ServeurDonneesCharge);
    const std::string trace = LireTrace();
    std::vector<std::string> l;
    std::istringstream s(trace);
    // getline cuts at the line feed and the file is read as binary, so each line keeps its
    // carriage return; the expected texts end with it for that reason.
    for (std::string ligne; std::getline(s, ligne);) l.push_back(ligne);
    // Dated lines ("dd/mm/yyyy hh:nn:ss:zzz : " then the text, CR LF).
    ASSERT_EQ(l.size(), 3u) << trace;
    const char* attendus[] = {
        " : Traces des changements d'état :\r",
        " : Passage de ECC_DeconnecteDuControleur à ECC_DeconnecteDuControleur\r",
        " : Passage de ECC_DeconnecteDuControleur à ECC_ServeurDonneesCharge\r"};
    for (std::size_t i = 0; i < l.size(); ++i) {
        // The date and time take 23 characters, 10 for the date, a space and 12 for the time, so
        // the fixed text starts at index 23. The size is checked first because substr throws when
        // its start is past the end.
        ASSERT_GE(l[i].size(), 24u);
        EXPECT_EQ(l[i].substr(23), attendus[i]) << l[i];
    }
    // Set again, the same state is announced again.
    EXPECT_EQ(Abonne->Passages.front(),
              (std::pair<int, int>{ECC_DeconnecteDuControleur, ECC_DeconnecteDuControleur}));
}

// The fixture gives each test its own empty registry folder, and NiveauTrace is not called here:
// the level is 0, and a change of state does not even create the file.
TEST_F(MachineAEtatsClientControleurOV, SansNiveauDansLeRegistreLaTraceNEcritRien) {
    CreerMachine();
    Machine->SetEtat(ECC_EnEdition);
    EXPECT_EQ(Machine->Trace()->NiveauActivation(), 0);
    EXPECT_FALSE(std::filesystem::exists(Dossier / "donnees" / "Debug" / "Etats.traces"));
}

}  // namespace
}  // namespace vx::tests
