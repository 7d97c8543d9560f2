// The workstation's e-mail settings form driven through its controls: the
// confirmation, the reply and identity read back, the test mail to the
// real SMTP server (its title, the owner-only trace with the credentials
// masked), an expired OAuth token refreshed first against the OAuth peer,
// the server's sending choices and journal, and the editor over the form.

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "application/identite/InformationApplication.h"
#include "database/netbase/EtatClavier.h"
#include "foundation/core/Exception.h"
#include "foundation/paths/DossierBin.h"
#include "foundation/services/AttenteBouclePrincipale.h"
#include "foundation/time/VXTickCount.h"
#include "mail/ecrans/DemandeParametresInternet.h"
#include "mail/ecrans/FicheParametresInternet.h"
#include "mail/ecrans/ImplAncienEditeurParametresEmails.h"
#include "mail/ecrans/ImplProtectionEnvoiCasParCas.h"
#include "mail/ecrans/UtilitaireAdresseEmail.h"
#include "mail/ecrans/tests/EcransCourrielEssai.h"
#include "mail/methodes/ImplGestionnaireMethodeEnvoiEMail.h"
#include "mail/stockage/StockageParametresInternet.h"
#include "mail/tests/ControleRelaisEssai.h"
#include "mail/thread/ImplMethodeEnvoiEMailSmtpAsync.h"
#include "testing/EnvironnementSessionsHttp.h"
#include "testing/OuvreurEnregistreur.h"
#include "testing/ServeurHttpsEssai.h"
#include "testing/ServeurOAuthEssai.h"
#include "testing/ServeurSmtpReel.h"
#include "ui/controls/boutons/VXButton.h"
#include "ui/controls/cases/VXRadioCheck.h"
#include "ui/controls/conteneurs/PanneauSkin.h"
#include "ui/controls/libelles/VXLabel.h"
#include "ui/controls/saisies/EditionSkin.h"

namespace vx::tests {
namespace {

// A connected user with two addresses in one string, separated by a semicolon. The form's label
// shows the first one, while the settings read back keep the whole string.
class TIdentiteEssai : public Implements<TObjetInterfacable, IFournisseurIdentiteConnectee> {
public:
    String GetNomUtilisateur() override { return u"Paul Durand"; }
    String GetEMailUtilisateur() override { return u"paul.durand@lycee.fr;p.durand@autre.fr"; }
};

// A server's e-mail service of the test's own.
class TServiceEnvoiEssai : public Implements<TObjetInterfacable, IServiceEnvoiMailServeur> {
public:
    TypeInfosEnvoiMailServeur GetInfosEnvoiMailServeur() override { return {}; }
    // Injoignable is tested first, so it wins whatever Permet says. Throwing imitates a server
    // that gives no answer, which the form must treat differently from one that answers no.
    bool PermetEnvoi() override {
        if (Injoignable) throw Exception(u"serveur injoignable");
        return Permet;
    }
    String GetJournal(const std::vector<String>&, std::int32_t) override { return {}; }
    // Both flags can be changed between two forms, so one service object plays the three server
    // states.
    bool Permet = true;
    bool Injoignable = false;
};

// Baseline for the tests: complete, confirmed settings for a local SMTP server with a login and no
// encryption. Each test changes just the fields it is about, and passes the port when a real test
// server has to be reached.
TypeParametresSmtp Parametres(std::uint16_t APort = 25) {
    TypeParametresSmtp p;
    TypeInfoExpediteurSmtp info;
    info.NomEtAdresse = {u"Moi", u"de@exemple.fr"};
    info.Confirmes = true;
    info.EnvoyerSurLeServeur = false;
    info.UtiliserIdentiteConnecte = false;
    p.ComptesExpediteur.AjouterInfoExpediteur(info);
    // Sending through the server is turned off on the sender's entry and on the accounts as a
    // whole.
    p.ComptesExpediteur.EnvoyerSurLeServeur = false;
    // A reference, so the assignments below go straight into the settings being returned.
    TypeConfigSmtp& c = p.ConfigSmtp;
    c.NomServeur = u"127.0.0.1";
    c.PortTcpServeur = APort;
    c.SansChiffrement = true;
    c.AvecAuthentification = true;
    c.Identifiant = TypeLoginChiffre::Create(u"login");
    c.MotDePasse = TypeMotDePasseChiffre::Create(u"pwd");
    c.Confirmes = true;
    // Comes last, once the encrypted login and password are in place.
    p.InitialiserValeursChiffrees();
    return p;
}

// Fixture that holds what the form depends on: keyboard state, HTTP sessions, the wait object and
// a manager of sending methods. Fiche hands them to each form it builds, and a test adds a server
// service or a connected identity when it needs one.
class FicheParametresInternetEssai : public TestEcransCourriel {
protected:
    FicheParametresInternetEssai() {
        // Replaces the process-wide keyboard state, so a test can simulate a held key. The members
        // are already initialised when this body runs, so Clavier exists.
        EtatClavier::Installer(Clavier);
        FSessions = RefPtr<ISessionsClientsHttp>(
            Creer<TSessionsClientsHttp>(FEnvHttp.DossierCommun(), String(u"Essai/1.0")));
        RefPtr<TGestionnaireMethodeEnvoiEMail> g(
            Creer<TGestionnaireMethodeEnvoiEMail>(Creer<TInstanciateurConvertisseurStandard>(),
                                                  Creer<TInstanciateurProtectionEnvoiCasParCas>()));
        // The SMTP method is added through the concrete type, before the manager is stored as the
        // interface the forms receive.
        g->AjouterConstructeur(Creer<TConstructeurMethodeSmtpAsync>(Attente));
        Gestionnaire = g;
    }
    ~FicheParametresInternetEssai() override {
        // Undoes what the constructor installed, so the next test does not inherit this keyboard.
        EtatClavier::Installer(nullptr);
        // One test registers an opener that captures a local vector by reference. Clearing it here
        // stops later tests from calling into a vector that is gone.
        DefinirOuvreurJournalEnvoiMail(nullptr);
    }

    // Builds a form loaded with the given settings, without showing it. Clicks on its buttons
    // therefore run their handlers directly and the outcome is read from ModalResult. A null
    // service means no server side, and a null identity means no connected user. The settings are
    // taken by const reference, so a test can change its own copy and open another form from it.
    std::unique_ptr<TFicheParametresInternet> Fiche(
        const TypeParametresSmtp& AParametres, RefPtr<IServiceEnvoiMailServeur> AService = nullptr,
        RefPtr<IFournisseurIdentiteConnectee> AIdentite = nullptr) {
        std::unique_ptr<TFicheParametresInternet> f(CreerVXForm<TFicheParametresInternet>(
            nullptr, FSessions, std::move(AService), RefPtr<IServiceProfilsMessagerie>(),
            Information, std::move(AIdentite), Attente, false, nullptr, false, true));
        f->Charger(AParametres);
        f->SetGestionnaireMethodeEnvoiEMail(Gestionnaire);
        return f;
    }

    RefPtr<IInformationApplication> Information{Creer<TInformationApplication>(
        u"ORVANNE", PZX_OV, GAI_AdminServeurHttp, TypeVersion{2024, 1, 0, 5}, TypePlateforme::win64,
        FRANCE, 0)};
    // Kept under its concrete type because the tests press and release its key, which the
    // interface installed above need not offer.
    RefPtr<TClavierEssai> Clavier{Creer<TClavierEssai>()};
    // Boucle belongs to the base class, so it is ready before this initialiser runs.
    RefPtr<IAttente> Attente{
        Creer<TAttenteBouclePrincipale>(RefPtr<IBouclePrincipale>(Boucle.get()))};
    RefPtr<IGestionnaireMethodeEnvoiEMail> Gestionnaire;
    TEnvironnementSessionsHttp FEnvHttp;
    TPkiHttpsEssai FPki;
    RefPtr<ISessionsClientsHttp> FSessions;
};

TEST_F(FicheParametresInternetEssai, UneConfigurationNonConfirmeeLEstALaValidation) {
    TypeParametresSmtp p = Parametres();
    // Just the SMTP part loses its confirmation; the sender's entry from Parametres stays
    // confirmed.
    p.ConfigSmtp.Confirmes = false;
    auto fiche = Fiche(p);
    EXPECT_FALSE(fiche->Confirmes());
    // Reading the form before validation must not confirm anything by itself.
    EXPECT_FALSE(fiche->Lire().ConfigSmtp.Confirmes);
    // Unconfirmed, the workstation's settings count as not defined.
    EXPECT_EQ(fiche->lblParamSMTPServeur->Caption(),
              u"Les paramètres SMTP liés à ce poste ne sont pas définis");
    EXPECT_EQ(fiche->lblParamSMTPServeur->Font().Color(), TUtilitaireAdresseEmail::kCouleurErreur);
    fiche->BtnValider->Click();
    EXPECT_EQ(fiche->ModalResult(), mrOk);
    const TypeParametresSmtp lu = fiche->Lire();
    // The click on the validation button is what confirms: the same reading gave false a few lines
    // above.
    EXPECT_TRUE(lu.ConfigSmtp.Confirmes);
    EXPECT_TRUE(lu.GetInfoExpediteur().Confirmes);
    EXPECT_FALSE(lu.ParametresIncomplets());

    auto confirmee = Fiche(Parametres());
    EXPECT_TRUE(confirmee->Confirmes());
    EXPECT_EQ(confirmee->lblParamSMTPServeur->Caption(),
              u"Les paramètres définis pour ce poste sont :");
    EXPECT_EQ(confirmee->lblApercuParamSMTPServeur->Caption(), u"127.0.0.1:25");
}

TEST_F(FicheParametresInternetEssai, RelectureDeLIdentiteEtDesOptions) {
    TypeParametresSmtp p = Parametres();
    // Tests change the sender by taking a copy, editing it and adding it back; the next
    // GetInfoExpediteur then returns the edited entry.
    TypeInfoExpediteurSmtp info = p.GetInfoExpediteur();
    info.AdresseReponse = u"secretariat@lycee.fr";
    p.ComptesExpediteur.AjouterInfoExpediteur(info);
    auto fiche = Fiche(p);
    // A reply address in the loaded settings is enough to tick the box and enable its edit.
    EXPECT_TRUE(fiche->chkCustomReply->Checked());
    EXPECT_TRUE(fiche->EditReplyTo->Enabled());
    EXPECT_EQ(fiche->Lire().GetInfoExpediteur().AdresseReponse, u"secretariat@lycee.fr");
    fiche->chkCustomReply->SetChecked(false);
    EXPECT_FALSE(fiche->EditReplyTo->Enabled());
    // The box decides, not the edit: once it is cleared, the reply address reads back empty
    // although the test did not erase the text.
    EXPECT_EQ(fiche->Lire().GetInfoExpediteur().AdresseReponse, u"");
    // Without a connected identity its choice stays hidden.
    EXPECT_FALSE(fiche->rbUtiliserIdenteConnectee->Visible());

    // The connected identity wins over whatever the edits hold.
    auto connectee =
        Fiche(p, nullptr, RefPtr<IFournisseurIdentiteConnectee>(Creer<TIdentiteEssai>()));
    EXPECT_TRUE(connectee->rbUtiliserIdenteConnectee->Visible());
    // Only the first of the two addresses is shown, in brackets after the name.
    EXPECT_EQ(connectee->lblIdentiteConnectee->Caption(), u"Paul Durand (paul.durand@lycee.fr)");
    connectee->rbUtiliserIdenteConnectee->SetChecked(true);
    EXPECT_FALSE(connectee->EditName->Enabled());
    // Setting the text from code works even on a disabled edit. This plants a wrong name that the
    // reading below must ignore.
    connectee->EditName->SetText(u"Autre");
    const TypeInfoExpediteurSmtp lu = connectee->Lire().GetInfoExpediteur();
    EXPECT_TRUE(lu.UtiliserIdentiteConnecte);
    EXPECT_EQ(lu.NomEtAdresse.Nom, u"Paul Durand");
    EXPECT_EQ(lu.NomEtAdresse.Adresse, u"paul.durand@lycee.fr;p.durand@autre.fr");

    // The entries that are checked, one at a time.
    auto vide = Fiche(p);
    // A lone space must count as no name at all.
    vide->EditName->SetText(u" ");
    // Asking for a copy without giving its address prepares the third error from the start.
    vide->CBConserverUneCopie->SetChecked(true);
    // Validation stops at the first entry at fault. The three clicks meet a blank name, then an
    // empty sender address, then the missing copy address, and so leave exactly three messages in
    // that order.
    vide->BtnValider->Click();
    vide->EditName->SetText(u"Moi");
    vide->EditEmail->SetText(u"");
    vide->BtnValider->Click();
    vide->EditEmail->SetText(u"de@exemple.fr");
    vide->BtnValider->Click();
    // The copy address is still missing at the last click, so the form must not have been
    // accepted.
    EXPECT_NE(vide->ModalResult(), mrOk);
    EXPECT_EQ(Messages->Textes,
              (std::vector<std::string>{
                  "Vous devez spécifier le nom de l'expéditeur.",
                  "Vous devez spécifier l'adresse électronique de l'expéditeur.",
                  "Vous devez spécifier l'adresse électronique de destination des copies."}));
}

// Returns the file's raw bytes, or an empty string if it cannot be opened. In that case the search
// for the masked credentials fails and reports the problem.
std::string Lire(const std::string& AChemin) {
    std::ifstream f(AChemin, std::ios::binary);
    std::ostringstream s;
    s << f.rdbuf();
    return s.str();
}

TEST_F(FicheParametresInternetEssai, LeTestEnvoieUnCourrierEtSaTraceResteAuProprietaire) {
    TServeurSmtpReel serveur(VX_SERVEUR_SMTP_ESSAI, {});
    auto fiche = Fiche(Parametres(static_cast<std::uint16_t>(serveur.Port())));
    const std::string chemin =
        Utf16VersUtf8(VXPath::RepertoireTemporaire()) + "TestParametresSmtp.log";
    // Clears any trace left by an earlier run, so the file examined below comes from this click.
    std::filesystem::remove(chemin);
    // The key is held just for this click and released right after it, so the later refusal runs
    // without it.
    Clavier->Enfoncer(true);
    // Records what the form asks to open, so the trace is not launched in a real program.
    TOuvreurEnregistreur ouvreur;
    fiche->BtnTesterSmtp->Click();
    Clavier->Enfoncer(false);
    EXPECT_EQ(Messages->Textes,
              (std::vector<std::string>{"Envoi d'e-mails : 1\r\n\r\nL'envoi s'est bien déroulé."}));
    EXPECT_EQ(Messages->Titres,
              (std::vector<std::string>{
                  "La connexion avec le serveur SMTP a pu être établie à partir de ce poste."}));
    const std::vector<std::string> journal = serveur.Journal();
    // Stops here on a wrong count, since the next line indexes the second entry.
    ASSERT_EQ(journal.size(), 2u);
    EXPECT_NE(journal[1].find("de@exemple.fr"), std::string::npos) << journal[1];

    EXPECT_EQ(ouvreur.Ouverts(), chemin + "\n");
    struct stat etat {};
    ASSERT_EQ(::stat(chemin.c_str(), &etat), 0);
    // The mask drops the file type bits and keeps the permissions. 0600 is read and write for the
    // owner and nothing for the group or others.
    EXPECT_EQ(etat.st_mode & 0777, 0600u);
    const std::string trace = Lire(chemin);
    // Proves that authentication did take place and was traced; without it, the two absence checks
    // below could pass on an empty trace.
    EXPECT_NE(trace.find("AUTH PLAIN ****"), std::string::npos) << trace;
    // base64 of "\0login\0pwd"
    EXPECT_EQ(trace.find("AGxvZ2luAHB3ZA"), std::string::npos) << trace;
    EXPECT_EQ(trace.find("pwd"), std::string::npos) << trace;
    std::filesystem::remove(chemin);

    // A refusal: the failure's title.
    TServeurSmtpReel refus(VX_SERVEUR_SMTP_ESSAI, {.MotDePasse = "autre"});
    // The form sends "pwd" while this server expects "autre", so the login is refused.
    auto seconde = Fiche(Parametres(static_cast<std::uint16_t>(refus.Port())));
    seconde->BtnTesterSmtp->Click();
    // The recorder keeps the titles of both tests: index 0 is the earlier success and index 1 this
    // refusal.
    ASSERT_EQ(Messages->Titres.size(), 2u);
    EXPECT_EQ(Messages->Titres[1], "La connexion avec le serveur SMTP a échoué");
    EXPECT_EQ(Messages->Types[1], tmsErreur);
}

TEST_F(FicheParametresInternetEssai, UnJetonExpireEstActualiseAvantLeTest) {
    TServeurOAuthEssai oauth{FPki.Serveur, ControleRelais()};
    // This server expects the refreshed token, so the stale "perime" in the settings cannot make
    // the test succeed.
    TServeurSmtpReel serveur(VX_SERVEUR_SMTP_ESSAI, {.Jeton = "acces-actualise"});
    TypeParametresSmtp p = Parametres(static_cast<std::uint16_t>(serveur.Port()));
    TypeConfigOAuthSmtp& o = p.ConfigSmtp.ConfigOAuth;
    p.ConfigSmtp.GenreAuthentification = gasOAuth;
    o.IdClient = TypeLoginChiffre::Create(u"client 1");
    o.PointTermAutorisation = oauth.UrlU("/autoriser");
    o.PointTermJeton = oauth.UrlU("/jeton");
    o.Etendue = u"smtp";
    o.AvecJetons = true;
    o.JetonAcces = TypeMotDePasseChiffre::Create(u"perime");
    o.JetonActualisation = TypeMotDePasseChiffre::Create(u"actualisation-1");
    // One second in the past, measured on the tick counter, so the token has already expired when
    // the test starts.
    o.ExpirationJetonAcces = VXTickCount::TickCount64() - 1000;
    // Comes after the encrypted client name and tokens are assigned, in the same order as in
    // Parametres.
    o.InitialiserValeursChiffrees();

    auto fiche = Fiche(p);
    fiche->BtnTesterSmtp->Click();
    // The order matters: the refresh is announced first, then the result of the send that used the
    // new token.
    EXPECT_EQ(Messages->Textes,
              (std::vector<std::string>{"Les jetons OAuth pour l'envoi des e-mails ont été "
                                        "actualisés.",
                                        "Envoi d'e-mails : 1\r\n\r\nL'envoi s'est bien déroulé."}));
    EXPECT_EQ(oauth.RequetesVers("/jeton").size(), 1u);
    // Both tokens must be replaced in the form. The peer also renews the refresh token, from
    // actualisation-1 to actualisation-2, and keeping the old one would lose that renewal.
    EXPECT_EQ(fiche->ConfigSmtp().ConfigOAuth.JetonAcces.EnClair(), u"acces-actualise");
    EXPECT_EQ(fiche->Lire().ConfigSmtp.ConfigOAuth.JetonActualisation.EnClair(),
              u"actualisation-2");
    // Two entries, the same count as for the successful send with a password.
    EXPECT_EQ(serveur.Journal().size(), 2u);

    // A refused refresh stops the test: nothing reaches the server.
    oauth.ReponseActualisation = {400, "application/json", R"({"error":"invalid_grant"})"};
    TServeurSmtpReel second(VX_SERVEUR_SMTP_ESSAI, {});
    // The local settings still hold the expired token, because the first form did not write into
    // them. Changing the port is enough to repeat the scenario against the second server.
    p.ConfigSmtp.PortTcpServeur = static_cast<std::uint16_t>(second.Port());
    auto echec = Fiche(p);
    echec->BtnTesterSmtp->Click();
    EXPECT_EQ(Messages->Textes.back(),
              "L'actualisation des jetons OAuth pour l'envoi des e-mails a échoué.");
    // Two messages from the first form plus this failure; a fourth would mean that the test went
    // on after the refused refresh.
    EXPECT_EQ(Messages->Textes.size(), 3u);
    EXPECT_TRUE(second.Journal().empty());
}

TEST_F(FicheParametresInternetEssai, LesChoixDuServeurSelonSonServiceDEnvoi) {
    // No server service: the workstation's settings, always.
    auto console = Fiche(Parametres());
    EXPECT_FALSE(console->pnlChoixEnvoi->Visible());
    // Without a service there is no journal to open, so the button is hidden and not merely
    // disabled.
    EXPECT_FALSE(console->btnJournalEvt->Visible());
    EXPECT_TRUE(console->pnlSmtp->Visible());
    EXPECT_EQ(console->PuceParametresServeurSMTP->Caption(), u"Paramètres d'envoi");
    EXPECT_FALSE(console->Lire().GetInfoExpediteur().EnvoyerSurLeServeur);

    // Held under its concrete type so the flags can be changed later in the test.
    RefPtr<TServiceEnvoiEssai> service(Creer<TServiceEnvoiEssai>());
    std::vector<IServiceEnvoiMailServeur*> ouverts;
    // Takes the place of the journal window and notes which service it was asked to show.
    DefinirOuvreurJournalEnvoiMail([&](const RefPtr<IServiceEnvoiMailServeur>& AService) {
        ouverts.push_back(AService.get());
    });
    TypeParametresSmtp p = Parametres();
    TypeInfoExpediteurSmtp info = p.GetInfoExpediteur();
    // Settings that ask for the server are used for all the forms below, so a reading of false
    // comes from the form and not from what was loaded.
    info.EnvoyerSurLeServeur = true;
    p.ComptesExpediteur.AjouterInfoExpediteur(info);
    // Its choice survives the identity's radio buttons.
    auto fiche = Fiche(p, service, RefPtr<IFournisseurIdentiteConnectee>(Creer<TIdentiteEssai>()));
    fiche->rbIdentitePersonnalisee->SetChecked(true);
    EXPECT_EQ(fiche->PuceParametresServeurSMTP->Caption(),
              u"Paramètres d'envoi : le serveur est configuré pour prendre en charge l'envoi");
    EXPECT_TRUE(fiche->pnlChoixEnvoi->Visible());
    EXPECT_TRUE(fiche->rbParamServeur->Checked());
    // With the server in charge, the workstation's SMTP settings are out of the way.
    EXPECT_FALSE(fiche->pnlSmtp->Visible());
    EXPECT_TRUE(fiche->btnJournalEvt->Visible());
    EXPECT_TRUE(fiche->btnJournalEvt->Enabled());
    fiche->btnJournalEvt->Click();
    // Compares pointers: the journal must be opened on the very service given to the form, and
    // once.
    EXPECT_EQ(ouverts, (std::vector<IServiceEnvoiMailServeur*>{service.get()}));
    fiche->rbParamPerso->SetChecked(true);
    EXPECT_TRUE(fiche->pnlSmtp->Visible());
    // The button was visible with the server choice; going back to this workstation disables it.
    EXPECT_FALSE(fiche->btnJournalEvt->Enabled());
    EXPECT_FALSE(fiche->Lire().GetInfoExpediteur().EnvoyerSurLeServeur);
    fiche->Show();
    Pomper();
    Capturer(*fiche, "FicheParametresInternet");

    // Changed before another form is built, because the test looks at the state a form takes when
    // it opens.
    service->Permet = false;
    auto client = Fiche(p, service);
    EXPECT_EQ(client->PuceParametresServeurSMTP->Caption(),
              u"Paramètres d'envoi : le serveur n'est pas configuré pour prendre en charge "
              u"l'envoi");
    EXPECT_TRUE(client->lblPriseEnCharge->Visible());
    EXPECT_EQ(client->lblPriseEnCharge->Caption(),
              u"L'envoi se fait obligatoirement via le client.");
    EXPECT_FALSE(client->pnlChoixEnvoi->Visible());
    EXPECT_TRUE(client->pnlSmtp->Visible());
    // The loaded settings still ask for the server, but a server that does not send must not be
    // read back as the choice.
    EXPECT_FALSE(client->Lire().GetInfoExpediteur().EnvoyerSurLeServeur);

    // A server that cannot answer: the form opens on this workstation's
    // settings.
    service->Injoignable = true;
    auto injoignable = Fiche(p, service);
    // The title is the plain one used without a service, not the one for a server that answered
    // no.
    EXPECT_EQ(injoignable->PuceParametresServeurSMTP->Caption(), u"Paramètres d'envoi");
    EXPECT_FALSE(injoignable->pnlChoixEnvoi->Visible());
    EXPECT_FALSE(injoignable->btnJournalEvt->Visible());
    EXPECT_TRUE(injoignable->pnlSmtp->Visible());
    EXPECT_FALSE(injoignable->Lire().GetInfoExpediteur().EnvoyerSurLeServeur);
}

TEST_F(FicheParametresInternetEssai, LEditeurRendCeQuiAEteValide) {
    RefPtr<TAncienEditeurParametresEmails> editeur(Creer<TAncienEditeurParametresEmails>(
        FSessions, Information, nullptr, Attente, true, nullptr));
    EXPECT_TRUE(editeur->EstDisponible());
    // The same edit is made in both passes and just the last button differs, so the differences
    // checked below come from validating or cancelling.
    for (const bool valider : {true, false}) {
        // Adds the value of the pass to any failure message, which would otherwise not tell the
        // two apart.
        SCOPED_TRACE(valider);
        TypeParametresSmtp p = Parametres();
        p.ConfigSmtp.Confirmes = false;
        // Starts at true, the opposite of what is expected, so the check below fails if the step
        // did not run.
        bool copieVisible = true;
        const bool r = PasAPas(
            [&] {
                // Blocks until the form closes, so the edits are made by the step passed to
                // PasAPas. The flag asks for the copy option to be hidden.
                return editeur->Editer(p, Gestionnaire.get(), kEditeurMasquerCopie, nullptr,
                                       nullptr);
            },
            [] { return FormeVisible<TFicheParametresInternet>(); }, {[&] {
                TFicheParametresInternet* f = FormeVisible<TFicheParametresInternet>();
                // Leaves just the step, not the test: a fatal assertion returns from the function
                // that contains it.
                ASSERT_NE(f, nullptr);
                copieVisible = f->CBConserverUneCopie->Visible();
                f->EditName->SetText(u"Nouveau nom");
                (valider ? f->BtnValider : f->BtnAnnuler)->Click();
            }});
        EXPECT_FALSE(ResteeOuverte);
        EXPECT_EQ(r, valider);
        EXPECT_FALSE(copieVisible);
        // Cancelling must leave the caller's settings untouched: the typed name is dropped and
        // "Moi" remains.
        EXPECT_EQ(p.GetInfoExpediteur().NomEtAdresse.Nom, valider ? u"Nouveau nom" : u"Moi");
        EXPECT_EQ(p.ConfigSmtp.Confirmes, valider);
    }
}

// The settings request and the SMTP check of the screens that send open
// this form through the store's editor; what is validated is stored.
TEST_F(FicheParametresInternetEssai, LaDemandeEtLaVerificationOuvrentCetteFiche) {
    // Both stores live in memory and let the test see what was written without touching a real
    // configuration.
    RefPtr<TConfigEnMemoire> config(Creer<TConfigEnMemoire>());
    RefPtr<TComptesEnMemoire> comptes(Creer<TComptesEnMemoire>());
    const TypeParametresSmtp p = Parametres();
    config->Config = p.ConfigSmtp;
    config->Config.Confirmes = false;  // read from another program, say
    comptes->Comptes = p.ComptesExpediteur;
    RefPtr<TStockageParametresInternet> stockage(Creer<TStockageParametresInternet>(
        kStockageFichier, 0, nullptr, FSessions.get(), Attente.get(), nullptr));
    // The store is given its two storage strategies, the sending methods and the editor before it
    // is registered, since the check below reaches it through that registration.
    stockage->SetStrategieConfigSmtp(config.get());
    stockage->SetStrategieComptesExpediteur(comptes.get());
    stockage->SetGestionnaireMethodeEnvoiEMail(Gestionnaire.get());
    stockage->SetEditeurParametresEMails(Creer<TAncienEditeurParametresEmails>(
        FSessions, Information, nullptr, Attente, true, nullptr));
    // The registration is global and is given a plain pointer to the store. The last line of the
    // test removes it while the store is still alive.
    TSingletonDictionnaireExtensions::AjouterExtensions(
        {IStockageParametresInternet::IID},
        static_cast<IStockageParametresInternet*>(stockage.get()));

    // Starts at true so that the first opening has to set it to false for the check to pass.
    bool confirmeeALOuverture = true;
    auto valider = [&](bool AValider) {
        // AValider is captured by value because the step runs after this lambda has returned; the
        // locals captured by reference last until the end of the test.
        return std::vector<TEtape>{[&, AValider] {
            TFicheParametresInternet* f = FormeVisible<TFicheParametresInternet>();
            ASSERT_NE(f, nullptr);
            confirmeeALOuverture = f->Confirmes();
            (AValider ? f->BtnValider : f->BtnAnnuler)->Click();
        }};
    };
    // Cancelled: nothing stored, and sending may not go on.
    EXPECT_FALSE(PasAPas([] { return TUtilitaireMailSMTP::VerificationParamSMTP(); },
                         [] { return FormeVisible<TFicheParametresInternet>(); }, valider(false)));
    EXPECT_FALSE(ResteeOuverte);
    EXPECT_FALSE(confirmeeALOuverture);
    // Counts the writes, so it would catch even a cancel that stored the same values again.
    EXPECT_EQ(config->Ecritures, 0);
    // Validated: both confirmed and stored.
    EXPECT_TRUE(PasAPas([] { return TUtilitaireMailSMTP::VerificationParamSMTP(); },
                        [] { return FormeVisible<TFicheParametresInternet>(); }, valider(true)));
    EXPECT_FALSE(ResteeOuverte);
    EXPECT_TRUE(config->Config.Confirmes);
    // The accounts go through their own store, so their confirmation is checked separately from
    // the configuration's.
    EXPECT_TRUE(comptes->Comptes.GetInfoExpediteur().Confirmes);
    EXPECT_FALSE(stockage->GetParametresSmtp().ParametresIncomplets());
    // The request opens it on the stored settings, now confirmed.
    EXPECT_TRUE(PasAPas(
        [&] {
            // Takes the store as an argument, unlike the check above, which is called without one.
            return TDemandeParametresInternet::EditerParametres(stockage.get(), false, nullptr);
        },
        [] { return FormeVisible<TFicheParametresInternet>(); }, valider(true)));
    // The earlier openings set this to false, so true shows that the form was loaded from the
    // stored, confirmed settings.
    EXPECT_TRUE(confirmeeALOuverture);
    // A failed expectation does not end the test, and a fatal one inside a step leaves just that
    // step, so this removal is still reached.
    TSingletonDictionnaireExtensions::SupprimerExtension(IStockageParametresInternet::IID);
}

}  // namespace
}  // namespace vx::tests
