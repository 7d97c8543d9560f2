// A secondary server's own connection to the controller, through its
// entity's extension, against the test server over its administration
// channel, as a console reaches a server of its own: the state and
// settings read, the changes sent, connecting with the login asked and
// disconnecting, and the questions the server asks before a start that
// resets its station or its listening address.

#include <gtest/gtest.h>

#include <QTimer>
#include <chrono>
#include <functional>
#include <string>
#include <vector>

#include "console/connexion/GestionASConnexionServeur.h"
#include "console/connexion/QuestionsConfirmationConnexion.h"
#include "console/tests/DialoguesEssai.h"
#include "console/tests/ServeurAdministreEssai.h"
#include "console/users/FicheVerificationMDP.h"
#include "foundation/services/AttenteBouclePrincipale.h"
#include "invocation/tests/ConnexionServeurEssai.h"
#include "invocation/tests/OutilsReseauTcp.h"
#include "testing/DossierTemporaire.h"
#include "testing/EvenementsQt.h"
#include "testing/serveur_essai/clients/ControleServeurEssai.h"
#include "testing/serveur_essai/serveur/ConnexionServeurSecondaireEssai.h"
#include "ui/controls/boutons/VXButton.h"
#include "ui/controls/saisies/EditionMotDePasse.h"
#include "ui/controls/saisies/EditionSkin.h"
#include "ui/forms/utilitaires/ControlsUtils.h"

namespace vx::tests {
namespace {

// The server's notifications heard on the console's own peer, to which its
// proxies are bound, as for a signalled server.
class TServeurSecondaireEssai : public TServeurAdministreEssai {
public:
    using TServeurAdministreEssai::TServeurAdministreEssai;
    // Answers null until SetUp has set Local, so the peer must be in place before anything asks
    // this server for its notifications.
    RefPtr<IInvocateurMultiple> GetInvocateurNotifications(PTypeInfo AType) override {
        return Local ? Local->GetGestionnaireInvocateursMultiples().GetInvocateurMultiple(AType)
                     : nullptr;
    }
    // The console's end of the connection. It must be the peer whose manager the proxies are bound
    // to, or the server's questions would be raised on one peer and listened for on another.
    RefPtr<IInterlocuteur> Local;
};

using TConsoleEssai = TServeurAdministreEssaiSur<TServeurSecondaireEssai>;

// Each test reaches the same server by two ways: the administration channel, through Distant, as
// the console does, and the control channel, through Commande and Controle, to put the server in a
// given state. The second still works when a test takes Distant away.
class ConnexionServeurSecondaire : public TestDialogues, protected essai::TConnexionServeurEssai {
protected:
    void SetUp() override {
        Connecter(Attente, essai::TransportEssai::Tube, {"--controle", CheminControle()});
        // A fatal failure inside Connecter leaves that function only; without this test the lines
        // below would use Distant and Peer although the connection had failed.
        if (HasFatalFailure()) return;
        // The proxies are detached first and then bound to the peer's manager, where the extension
        // and the tests listen for the server's questions.
        Distant->DesactiverProxies(nullptr);
        Distant->ActiverProxies(&Peer->GetGestionnaireInvocateursMultiples());
        Console.Serveur->Distant = Distant;
        Console.Serveur->Local = Peer;
        // The administrator logged in on the server.
        Console.Serveur->SetAuthentificationNecessaire(false);
        Console.Serveur->AbonnesEvenementLogin().Abonner(Abonne.get());
        // Created last, once Distant, Local and the authentication setting are in place. The
        // entity holds the extension and Connexion only points at it, so it must not be used after
        // TearDown has let the server go.
        Connexion =
            Creer<TGestionASInformationsConnexionServeurSecondaireOV>(Console.Serveur.get());
    }
    // The entity goes first, because it holds Distant and Local, which belong to the connection
    // closed next.
    void TearDown() override {
        Console.Serveur = nullptr;
        Deconnecter();
    }

    // The same path is given to the server at its start and to each control client, which is how
    // the two find each other.
    std::string CheminControle() const { return (Dossier.Chemin() / "controle").string(); }
    essai::TControleServeurEssai Controle() const {
        return essai::TControleServeurEssai(CheminControle());
    }
    // False when no answer came as well as when the answer is not "OK", so tests assert it before
    // they rely on the state asked for.
    bool Commande(const std::vector<std::string>& AChamps) const {
        const std::optional<std::string> reponse = Controle().Envoyer(AChamps);
        return reponse && *reponse == kReponseControleOkEssai;
    }

    // The next login dialog answered with ALogin and AMotDePasse (Cancel
    // when ALogin is empty); Vu tells whether one was shown.
    void RepondreAuLogin(const std::string& ALogin, const std::string& AMotDePasse = "s3cret") {
        // Must be called before the action that opens the dialog, since that action does not
        // return until the dialog is closed. The timer fires from the event loop, hence once the
        // dialog is up.
        LoginVu = false;
        // The two texts are captured by copy because this function has returned by the time the
        // timer fires.
        QTimer::singleShot(0, [this, ALogin, AMotDePasse] {
            // Gives null when another form, or none, is in front; LoginVu then stays false and
            // nothing is typed.
            auto* f = dynamic_cast<TDlgVerificationMDP*>(VXControlsUtils::GetFormePremierPlan());
            LoginVu = f != nullptr;
            if (!f) return;
            if (ALogin.empty()) {
                f->BtnCancel->Click();
                return;
            }
            TaperTexte(f->PUserName->Widget(), QString::fromStdString(ALogin));
            TaperTexte(f->EditMotDePasse->Widget(), QString::fromStdString(AMotDePasse));
            f->BtnOK->Click();
        });
    }
    // The main loop run until ATest holds, for 10 s at most; ATest's last
    // answer.
    bool AttendreQue(const std::function<bool()>& ATest) {
        const auto fin = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        // The wait ends when the test holds or when the time is up, so the end of the wait does
        // not say which of the two happened.
        RefPtr<essai::TConditionFonction> condition(Creer<essai::TConditionFonction>(
            [&] { return ATest() || std::chrono::steady_clock::now() > fin; }));
        Attente->Attendre(condition.get(), 100);
        // Asked once more for that reason: after a timeout this gives the real answer. ATest runs
        // many times over and must bear it.
        return ATest();
    }
    // The server's questions answered by ARepondre's choice of Yes or No
    // (the login then answered as "dupont"), until ANombre were asked.
    bool Repondre(std::size_t ANombre, std::function<bool(const std::string&)> ARepondre) {
        // The message being shown is already the last of Textes when this runs, and Reponse is
        // read after it. The handler stays in place once Repondre has returned and answers later
        // questions too, so it holds its own copy of ARepondre.
        Messages->PendantMessageAvecDelai = [this, ARepondre] {
            const bool oui = ARepondre(Messages->Textes.back());
            Messages->Reponse = oui ? kResultatOui : kResultatNon;
            // Prepared on Yes alone, since No opens no login dialog; LoginVu then keeps the value
            // it had.
            if (oui) RepondreAuLogin("dupont");
        };
        // Counts the questions since the start of the test and does not wait for what an answer
        // sets off. A test that expects a connection must wait for it afterwards.
        return AttendreQue([&] { return Messages->Textes.size() >= ANombre; });
    }
    // rfind from position 0 can match at the very start only, so this tests a prefix. Given to
    // Repondre as it is, it answers Yes to the station's question and No to the listening
    // address's.
    static bool EstQuestionPoste(const std::string& ATexte) {
        return ATexte.rfind("Lors de son dernier lancement", 0) == 0;
    }

    static constexpr const char* kReponseControleOkEssai = "OK";
    // Waits by running the fixture's own main loop, so timers, dialogs and notifications go on
    // being served during a wait.
    RefPtr<IAttente> Attente =
        Creer<TAttenteBouclePrincipale>(RefPtr<IBouclePrincipale>(Boucle.get()));
    // A folder of its own for each test, so that no two servers share a control path.
    TDossierTemporaire Dossier;
    TConsoleEssai Console;
    RefPtr<TAbonneServeurNote> Abonne = Creer<TAbonneServeurNote>();
    TGestionASInformationsConnexionServeurSecondaireOV* Connexion = nullptr;
    bool LoginVu = false;
};

// The entity finds the extension by its class and gives back the very object SetUp created.
// Creating it reads nothing from the server: the values stay empty until the first Actualiser.
TEST_F(ConnexionServeurSecondaire, LExtensionEstCelleDeSaClasse) {
    EXPECT_EQ(Console.Serveur->GetExtension<TGestionASInformationsConnexionServeurSecondaireOV>(),
              Connexion);
    // Nothing read yet.
    EXPECT_EQ(Connexion->GetAdresseIP(), u"");
    EXPECT_EQ(Connexion->GetPortTCP(), 0);
}

// The getters answer from what the last Actualiser read, while the setters go straight to the
// server. After SetPortTCP(21300) the getter therefore still gives the default port, and 21300
// after the refresh.
TEST_F(ConnexionServeurSecondaire, LesParametresSontCeuxDuServeur) {
    Connexion->Actualiser();
    EXPECT_EQ(Connexion->GetAdresseIP(), essai::kAdresseControleurParDefautEssai);
    EXPECT_EQ(Connexion->GetPortTCP(), essai::kPortControleurParDefautEssai);
    EXPECT_EQ(Connexion->GetEtatConnexion(), kEtatConnexionInactive);

    Connexion->SetAdresseIP(u"controleur.lycee");
    Connexion->SetPortTCP(21300);
    // Read back only at the next refresh.
    EXPECT_EQ(Connexion->GetPortTCP(), essai::kPortControleurParDefautEssai);
    Connexion->Actualiser();
    EXPECT_EQ(Connexion->GetAdresseIP(), u"controleur.lycee");
    EXPECT_EQ(Connexion->GetPortTCP(), 21300);

    // Resets the settings on the server, so a refresh is needed here as well before the getters
    // show it.
    Connexion->InitialiserParametres();
    Connexion->Actualiser();
    EXPECT_EQ(Connexion->GetAdresseIP(), essai::kAdresseControleurParDefautEssai);
    EXPECT_EQ(Connexion->GetPortTCP(), essai::kPortControleurParDefautEssai);
}

// The refusal comes back over the channel as an exception thrown from the setter. No message is
// shown, which leaves the caller to decide, and the server keeps its former port.
TEST_F(ConnexionServeurSecondaire, UnReglageRefuseParLeServeurRemonteALAppelant) {
    EXPECT_THROW(Connexion->SetPortTCP(0), Exception);
    EXPECT_THROW(Connexion->SetAdresseIP(u""), Exception);
    Connexion->Actualiser();
    EXPECT_EQ(Connexion->GetPortTCP(), essai::kPortControleurParDefautEssai);
    EXPECT_TRUE(Messages->Textes.empty());
}

// Searching comes before connected: "1", "1", "1" is still "en cours". Active is a separate
// answer, since "1", "0", "0" is active with an inactive connection.
TEST_F(ConnexionServeurSecondaire, LEtatSuitCeQueLeServeurDit) {
    struct Cas {
        std::vector<std::string> Etat;  // actif, en recherche, connecte
        std::uint8_t Attendu;
        bool Actif;
    };
    for (const Cas& c : std::vector<Cas>{{{"1", "1", "0"}, kEtatConnexionEnCours, true},
                                         {{"1", "1", "1"}, kEtatConnexionEnCours, true},
                                         {{"1", "0", "1"}, kEtatConnexionEtablie, true},
                                         {{"1", "0", "0"}, kEtatConnexionInactive, true},
                                         {{"0", "0", "0"}, kEtatConnexionInactive, false}}) {
        std::vector<std::string> commande = {essai::kCommandeEtatConnexion};
        commande.insert(commande.end(), c.Etat.begin(), c.Etat.end());
        ASSERT_TRUE(Commande(commande));
        // The control command changes the server alone; the extension sees the new state at this
        // refresh.
        Connexion->Actualiser();
        EXPECT_EQ(Connexion->GetEtatConnexion(), c.Attendu) << c.Etat[1] << c.Etat[2];
        EXPECT_EQ(Connexion->EstActif(), c.Actif);
    }
}

// The same call connects or disconnects according to the current state. Connecting asks for the
// login and keeps it in the server's entity, and the subscriber hears of that exactly once.
TEST_F(ConnexionServeurSecondaire, BasculerDemandeLeLoginPuisConnecteEtDeconnecte) {
    // Placed before the call, because BasculerConnexion waits in the dialog for its answer.
    RepondreAuLogin("dupont");
    Connexion->BasculerConnexion();
    ASSERT_TRUE(LoginVu);
    Connexion->Actualiser();
    EXPECT_EQ(Connexion->GetEtatConnexion(), kEtatConnexionEtablie);
    String login, motDePasse;
    ASSERT_TRUE(Console.Serveur->ExtraireLoginMemorise(login, motDePasse));
    EXPECT_EQ(login, u"dupont");
    EXPECT_EQ(motDePasse, u"s3cret");
    EXPECT_EQ(Abonne->Journal, std::vector<std::string>{"MemorisationLogin"});

    // Locked: the disconnection waits for the administrator.
    Console.Serveur->Authentifie = false;
    Connexion->BasculerConnexion();
    Connexion->Actualiser();
    EXPECT_EQ(Connexion->GetEtatConnexion(), kEtatConnexionEtablie);
    // Shows that the disconnection was held back by the check of the administrator and not by a
    // failure further on.
    EXPECT_GE(Console.Serveur->Verifications, 1);

    Console.Serveur->Authentifie = true;
    Connexion->BasculerConnexion();
    Connexion->Actualiser();
    EXPECT_EQ(Connexion->GetEtatConnexion(), kEtatConnexionInactive);
}

// An empty login makes the helper press Cancel. The dialog was shown, yet the server stays
// inactive, nothing is memorised and no subscriber is told.
TEST_F(ConnexionServeurSecondaire, UnLoginAnnuleNEnvoieRien) {
    RepondreAuLogin("");
    Connexion->BasculerConnexion();
    ASSERT_TRUE(LoginVu);
    Connexion->Actualiser();
    EXPECT_EQ(Connexion->GetEtatConnexion(), kEtatConnexionInactive);
    EXPECT_FALSE(Console.Serveur->EstLoginMemorise());
    EXPECT_TRUE(Abonne->Journal.empty());
}

TEST_F(ConnexionServeurSecondaire, UnEchecDeConnexionEstMontre) {
    // Makes the next call received by the server fail with this text, so no other call may come
    // between this line and the connection.
    ASSERT_TRUE(Controle().FaireEchouerProchainAppel(u"Contrôleur injoignable"));
    RepondreAuLogin("dupont");
    Connexion->BasculerConnexion();
    ASSERT_TRUE(LoginVu);
    // The failure ends in a message of the information type and does not leave BasculerConnexion,
    // unlike a refused setting, which reaches the caller. The size is asserted because Textes[0]
    // is read next.
    ASSERT_EQ(Messages->Textes.size(), 1u);
    EXPECT_NE(Messages->Textes[0].find("Contrôleur injoignable"), std::string::npos)
        << Messages->Textes[0];
    EXPECT_EQ(Messages->Types[0], tmsInformation);
}

TEST_F(ConnexionServeurSecondaire, SansLeServiceRienNeChange) {
    // Reads the real values once, so that the checks at the end compare with something known and
    // not with the empty starting values.
    Connexion->Actualiser();
    Console.Serveur->Distant = nullptr;
    ASSERT_TRUE(Commande({essai::kCommandeEtatConnexion, "1", "0", "1"}));
    Connexion->Actualiser();
    // The server refuses port 0 with an exception when it is reachable; the silence here shows
    // that nothing was sent.
    Connexion->SetPortTCP(0);
    RepondreAuLogin("dupont");
    Connexion->BasculerConnexion();
    // Lets the prepared answer run and look for a dialog. Without it LoginVu would be false merely
    // because nobody had looked.
    Pomper();
    EXPECT_FALSE(LoginVu);
    EXPECT_EQ(Connexion->GetEtatConnexion(), kEtatConnexionInactive);
    EXPECT_EQ(Connexion->GetPortTCP(), essai::kPortControleurParDefautEssai);
}

// The server's question reaches the console as a notification, so nothing is shown when the
// command returns and Repondre has to wait for it. The fields give the station as changed, with
// its old and new names, and the addresses as unchanged, which is why the text speaks of the name
// alone.
TEST_F(ConnexionServeurSecondaire, UnChangementDePosteDemandeConfirmationPuisReconnecte) {
    ASSERT_TRUE(
        Commande({essai::kCommandeConfirmationPoste, "1", "SALLE-12", "SALLE-14", "0", "", ""}));
    ASSERT_TRUE(Repondre(1, [](const std::string&) { return true; }));
    EXPECT_EQ(Messages->Textes[0],
              "Lors de son dernier lancement ce planning était associé à un autre poste.\r\n"
              "Le lancement depuis ce poste aura pour effet de réinitialiser le nom du poste "
              "associé (ancien nom = \"SALLE-12\", nouveau nom = \"SALLE-14\").\r\n"
              "Confirmez-vous le lancement ?");
    ASSERT_EQ(Messages->AvecDelai.size(), 1u);
    EXPECT_EQ(Messages->AvecDelai[0].Delai, 10000);
    EXPECT_EQ(Messages->AvecDelai[0].Type, tmsConfirmation);
    EXPECT_EQ(Messages->AvecDelai[0].Boutons, (TypeBoutonsMessageSimple{bmsOui, bmsNon}));
    // Yes asked the login again; the server, which refuses to start on
    // this station without the confirmation, connects.
    ASSERT_TRUE(AttendreQue([&] {
        Connexion->Actualiser();
        return Connexion->GetEtatConnexion() == kEtatConnexionEtablie;
    }));
    EXPECT_TRUE(LoginVu);
}

// No ends the matter: no login is asked, none is memorised and the connection stays inactive.
TEST_F(ConnexionServeurSecondaire, NonALaQuestionNeReconnectePas) {
    ASSERT_TRUE(
        Commande({essai::kCommandeConfirmationPoste, "1", "SALLE-12", "SALLE-14", "0", "", ""}));
    ASSERT_TRUE(Repondre(1, [](const std::string&) { return false; }));
    EXPECT_FALSE(LoginVu);
    Connexion->Actualiser();
    EXPECT_EQ(Connexion->GetEtatConnexion(), kEtatConnexionInactive);
    EXPECT_FALSE(Console.Serveur->EstLoginMemorise());
}

TEST_F(ConnexionServeurSecondaire, LaConfirmationDuPosteNeConfirmePasLAdresseDEcoute) {
    // Both pending, Yes to the station only: had the console confirmed the
    // listening address as well, the server would start.
    ASSERT_TRUE(
        Commande({essai::kCommandeConfirmationPoste, "1", "SALLE-12", "SALLE-14", "0", "", ""}));
    ASSERT_TRUE(Commande({essai::kCommandeConfirmationEcoute, "10.0.0.9", "0"}));
    // The station's, the listening address's, and the listening address's
    // again when the server refuses the start the station's Yes asked for.
    ASSERT_TRUE(Repondre(3, EstQuestionPoste));
    // The first text got Yes and the other two got No. The third can exist only because the
    // station's Yes led to a new start, so waiting for it makes sure that this start was tried
    // before the state is read.
    EXPECT_TRUE(EstQuestionPoste(Messages->Textes[0]));
    EXPECT_FALSE(EstQuestionPoste(Messages->Textes[1]));
    EXPECT_FALSE(EstQuestionPoste(Messages->Textes[2]));
    Connexion->Actualiser();
    EXPECT_EQ(Connexion->GetEtatConnexion(), kEtatConnexionInactive);
}

// The last field of the command, "1", adds the advice about choosing another listening address to
// the end of the question. Yes then asks for the login and connects, as it does for the station.
TEST_F(ConnexionServeurSecondaire, UneAdresseDEcoutePerdueDemandeConfirmationAvecLeConseil) {
    ASSERT_TRUE(Commande({essai::kCommandeConfirmationEcoute, "10.0.0.9", "1"}));
    ASSERT_TRUE(Repondre(1, [](const std::string&) { return true; }));
    EXPECT_EQ(Messages->Textes[0],
              "Impossible d'écouter sur l'adresse IP 10.0.0.9 (elle ne correspond pas à ce "
              "poste).\r\nConfirmez-vous le lancement en réinitialisant cette adresse ?Vous "
              "pourrez ensuite configurer votre adresse d'écoute parmi celles disponibles dans "
              "les paramètres de publication.");
    ASSERT_TRUE(AttendreQue([&] {
        Connexion->Actualiser();
        return Connexion->GetEtatConnexion() == kEtatConnexionEtablie;
    }));
}

// Counts the questions the console's peer hears.
class TQuestionsEntendues
    : public Implements<TObjetInterfacable, INotificationCSConfirmationConnexionPosteDifferent> {
public:
    // The arguments are ignored: both kinds of question add to the same count, and the test needs
    // to know only that one arrived.
    void SurDemandeConfirmationPosteOuAdressesIP(bool, const String&, const String&, bool,
                                                 const String&, const String&) override {
        ++Nombre;
    }
    void SurDemandeConfirmationReInitialisationAdresseEcoute(const String&, bool) override {
        ++Nombre;
    }
    int Nombre = 0;
};

// The counter is a witness on the same peer. Once it has heard the question, an absence of
// messages means that the console chose to ignore it, not that it had yet to arrive.
TEST_F(ConnexionServeurSecondaire, SansAuthentificationLesQuestionsSontIgnorees) {
    RefPtr<TQuestionsEntendues> entendues = Creer<TQuestionsEntendues>();
    const auto questions =
        Peer->GetGestionnaireInvocateursMultiples()
            .GetInvocateurMultiple<INotificationCSConfirmationConnexionPosteDifferent>();
    // Subscribed before the command is sent, or the question could pass unheard and the wait below
    // would run out.
    questions.Abonner(entendues.get());
    Console.Serveur->SetAuthentificationNecessaire(true);
    ASSERT_TRUE(Commande({essai::kCommandeConfirmationEcoute, "10.0.0.9", "1"}));
    ASSERT_TRUE(AttendreQue([&] { return entendues->Nombre == 1; }));
    // Taken off the list before the local RefPtr releases the object.
    questions.Desabonner(entendues.get());
    // The question has not been put aside for later either: no work is queued that would show it
    // once the administrator logs in.
    EXPECT_FALSE(Console.Traitements->ExisteTraitementEnAttente());
    EXPECT_TRUE(Messages->Textes.empty());
}

// Calls the functions that build the texts directly, with no server. The opening and the closing
// sentence stay the same and the flags alone choose the detail in the middle.
TEST(QuestionsConfirmationConnexion, LeDetailSuitCeQuiChange) {
    struct Cas {
        bool Poste, Adresses;
        std::string Detail;
    };
    for (const Cas& c : std::vector<Cas>{
             {false, true,
              "réinitialiser l'adresse IP du poste associé (ancienne valeur = \"10.0.0.1\", "
              "nouvelle valeur = \"10.0.0.2\")."},
             {true, true,
              "réinitialiser le nom et l'adresse IP du poste associé (ancien nom = \"A\", "
              "nouveau nom = \"B\" et ancienne IP = \"10.0.0.1\", nouvelle IP = \"10.0.0.2\")."},
             {true, false,
              "réinitialiser le nom du poste associé (ancien nom = \"A\", nouveau nom = \"B\")."},
         }) {
        // All four values are passed for every row, so the last row shows that the addresses are
        // left out because their flag is false and not because they are missing.
        const std::string question = Utf16VersUtf8(QuestionConfirmationPosteOuAdressesIP(
            c.Poste, u"A", u"B", c.Adresses, u"10.0.0.1", u"10.0.0.2"));
        EXPECT_EQ(question,
                  "Lors de son dernier lancement ce planning était associé à un autre poste.\r\n"
                  "Le lancement depuis ce poste aura pour effet de " +
                      c.Detail + "\r\nConfirmez-vous le lancement ?");
    }
    // With false the text stops at the question; true would add the advice expected in the test of
    // the lost listening address.
    EXPECT_EQ(Utf16VersUtf8(QuestionConfirmationReInitialisationAdresseEcoute(u"10.0.0.9", false)),
              "Impossible d'écouter sur l'adresse IP 10.0.0.9 (elle ne correspond pas à ce "
              "poste).\r\nConfirmez-vous le lancement en réinitialisant cette adresse ?");
}

}  // namespace
}  // namespace vx::tests
