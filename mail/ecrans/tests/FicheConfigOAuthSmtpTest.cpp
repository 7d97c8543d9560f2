// The OAuth configuration form driven through its controls: which
// predefined application is offered (server name, login domain, Shift and
// Ctrl), the identifiers of other applications cleared, the scenarios, the
// token buttons, the grants against the OAuth peer of testing/ (the real
// authorisation dialog polled by the test), the test mail to the real SMTP
// server, and its pictures (the showcase draws it at 96 and 192 DPI).

#include <gtest/gtest.h>

#include <QTimer>
#include <memory>

#include "application/identite/InformationApplication.h"
#include "database/netbase/EtatClavier.h"
#include "foundation/services/AttenteBouclePrincipale.h"
#include "foundation/time/VXTickCount.h"
#include "http/sessions/SessionsClientsHttp.h"
#include "mail/ecrans/FicheConfigOAuthSmtp.h"
#include "mail/ecrans/FicheLancementAuthNavigateur.h"
#include "mail/ecrans/tests/EcransCourrielEssai.h"
#include "mail/tests/ControleRelaisEssai.h"
#include "testing/EnvironnementSessionsHttp.h"
#include "testing/ServeurHttpsEssai.h"
#include "testing/ServeurOAuthEssai.h"
#include "testing/ServeurSmtpReel.h"
#include "ui/controls/boutons/VXButton.h"
#include "ui/controls/cases/VXRadioCheck.h"
#include "ui/controls/conteneurs/PanneauSkin.h"
#include "ui/controls/libelles/VXLabel.h"
#include "ui/controls/saisies/EditionSkin.h"
#include "ui/forms/conteneurs/GroupBox.h"

namespace vx::tests {
namespace {

// Builds the OAuth configuration form on chosen SMTP settings and checks what it offers, shows,
// requests and gives back. Helper functions make the predefined applications and the settings, and
// the fixture installs the applications and a fake keyboard for the whole process before a form is
// created. Tests then act on the controls and read the outcome from the block returned by
// ConfigOAuth, the recorded messages, or the requests and journal of the test servers. The
// predefined applications and keyboard are shared state, so they are put back when each test ends.
constexpr const char16_t* kServeurNuage = u"smtp.nuage.example";

TypeConfigOAuthSmtp Application(const char16_t* AId, const char16_t* ASecret,
                                const char16_t* APrefixe) {
    TypeConfigOAuthSmtp c;
    c.IdClient = TypeLoginChiffre::Create(AId);
    c.SecretClient = TypeMotDePasseChiffre::Create(ASecret);
    c.PointTermAutorisation = String(APrefixe) + u"/autoriser";
    c.PointTermJeton = String(APrefixe) + u"/jeton";
    c.PointTermPeripherique = String(APrefixe) + u"/appareil";
    c.Etendue = u"smtp offline_access";
    return c;
}

// The maker has one set per scenario, with the same identifier but different prefixes, so that
// only the endpoints tell them apart. The ministry has a code-grant set alone, which is what makes
// the device grant unavailable for its logins. It is also the one with a secret, which lets a test
// check that the secret stays out of the edits.
TypeApplicationsOAuthPredefinies ApplicationsEssai() {
    TypeApplicationsOAuthPredefinies a;
    a.NomServeurSmtp = kServeurNuage;
    a.DomainesMinistere = {u"ac-essai.fr", u"education.essai.fr"};
    a.EditeurCodeGrant = Application(u"id-editeur", u"", u"https://editeur.example/code");
    a.EditeurDeviceGrant = Application(u"id-editeur", u"", u"https://editeur.example/appareil");
    a.MinistereCodeGrant =
        Application(u"id-ministere", u"secret-ministere", u"https://ministere.example");
    return a;
}

// The OAuth block is left at its default, which the form treats as empty. Tests that need stored
// identifiers or tokens fill p.ConfigSmtp.ConfigOAuth afterwards, before they create the form.
TypeParametresSmtp Parametres(const String& AServeur, const String& ALogin) {
    TypeParametresSmtp p;
    p.ConfigSmtp.NomServeur = AServeur;
    p.ConfigSmtp.Identifiant = TypeLoginChiffre::Create(ALogin);
    p.ConfigSmtp.AvecAuthentification = true;
    p.ConfigSmtp.GenreAuthentification = gasOAuth;
    p.ConfigSmtp.Confirmes = true;
    TypeInfoExpediteurSmtp info;
    // The sender that the test mail must carry: the SMTP journal is searched for this address.
    info.NomEtAdresse = {u"Moi", u"de@exemple.fr"};
    info.Confirmes = true;
    p.ComptesExpediteur.AjouterInfoExpediteur(info);
    p.InitialiserValeursChiffrees();
    return p;
}

class FicheConfigOAuth : public TestEcransCourriel {
protected:
    // Runs after the base class and the members are built, so Clavier and the folder of FEnvHttp
    // already exist here. The applications and the keyboard must be in place before Fiche is
    // called.
    FicheConfigOAuth() {
        DefinirApplicationsOAuthPredefinies(ApplicationsEssai());
        EtatClavier::Installer(Clavier);
        FSessions = RefPtr<ISessionsClientsHttp>(
            Creer<TSessionsClientsHttp>(FEnvHttp.DossierCommun(), String(u"Essai/1.0")));
    }
    // Clears the process-wide settings so that the next test does not inherit them. The body runs
    // before the members are destroyed, so the keyboard is uninstalled while the fixture still
    // holds it.
    ~FicheConfigOAuth() override {
        EtatClavier::Installer(nullptr);
        DefinirApplicationsOAuthPredefinies({});
    }

    // Creates the form without showing it: most tests work on its controls directly, and those
    // that need a visible window call Show themselves. The relay address points at the fixture's
    // OAuth server. The caller owns the form, and as a local of the test it goes before the
    // fixture's members do.
    std::unique_ptr<TFicheConfigOAuthSmtp> Fiche(const TypeParametresSmtp& AParametres,
                                                 bool AAfficherScenario = true) {
        return std::unique_ptr<TFicheConfigOAuthSmtp>(CreerVXForm<TFicheConfigOAuthSmtp>(
            nullptr, Information, FSessions,
            RefPtr<IAttente>(
                Creer<TAttenteBouclePrincipale>(RefPtr<IBouclePrincipale>(Boucle.get()))),
            AParametres, FServeur.UrlU("/relais"), AAfficherScenario, nullptr));
    }

    RefPtr<IInformationApplication> Information{Creer<TInformationApplication>(
        u"ORVANNE", PZX_OV, GAI_AdminServeurHttp, TypeVersion{2024, 1, 0, 5}, TypePlateforme::win64,
        FRANCE, 0)};
    RefPtr<TClavierEssai> Clavier{Creer<TClavierEssai>()};
    TEnvironnementSessionsHttp FEnvHttp;
    // Must stay declared before FServeur, whose initialiser uses its server certificate: members
    // are built in the order of their declaration.
    TPkiHttpsEssai FPki;
    TServeurOAuthEssai FServeur{FPki.Serveur, ControleRelais()};
    // Declared last, so the fixture's own reference is released before the server and the folder
    // that the sessions use.
    RefPtr<ISessionsClientsHttp> FSessions;
};

// The login's domain picks the ministry's application or the maker's, and Shift with Ctrl swaps
// the two. For example prof@ac-essai.fr gives id-ministere, and the same login with both keys down
// gives id-editeur. Server name and domain match whatever their case. On another server nothing is
// offered, and the form opens on the user's own application.
TEST_F(FicheConfigOAuth, LApplicationPredefinieOfferteSelonServeurLoginEtTouches) {
    const String editeur = u"- Application prédéfinie enregistrée par Velmont -";
    const String ministere =
        u"- Application prédéfinie enregistrée par le ministère de l'Éducation nationale -";
    struct Cas {
        const char* Nom;
        String Serveur, Login;
        bool ShiftCtrl;
        bool Predefinie;
        String Legende, IdAttendu, Autorisation;
        // True exactly on the rows that end on the maker's application, the one that has a
        // device-grant set.
        bool DeviceOffert;
    } const cas[] = {
        {"editeur", kServeurNuage, u"jean@exemple.fr", false, true, editeur, u"id-editeur",
         u"https://editeur.example/code/autoriser", true},
        {"autre casse", u"SMTP.Nuage.EXAMPLE", u"jean@exemple.fr", false, true, editeur,
         u"id-editeur", u"https://editeur.example/code/autoriser", true},
        {"ministere", kServeurNuage, u"prof@AC-ESSAI.FR", false, true, ministere, u"id-ministere",
         u"https://ministere.example/autoriser", false},
        {"second domaine", kServeurNuage, u"prof@education.essai.fr", false, true, ministere,
         u"id-ministere", u"https://ministere.example/autoriser", false},
        {"ministere inverse", kServeurNuage, u"prof@ac-essai.fr", true, true, editeur,
         u"id-editeur", u"https://editeur.example/code/autoriser", true},
        {"editeur inverse", kServeurNuage, u"jean@exemple.fr", true, true, ministere,
         u"id-ministere", u"https://ministere.example/autoriser", false},
        {"autre serveur", u"smtp.autre.fr", u"jean@exemple.fr", false, false, u"", u"", u"", false},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Nom);
        // Set before the form is created, so that the keys are already down when it chooses the
        // application.
        Clavier->Shift = Clavier->Controle = c.ShiftCtrl;
        auto fiche = Fiche(Parametres(c.Serveur, c.Login));
        EXPECT_EQ(fiche->AppPredefinieEnUsage(), c.Predefinie);
        EXPECT_EQ(fiche->gbAppVelmont->Visible(), c.Predefinie);
        // The two groups exclude each other: one shows the predefined application, the other the
        // user's own.
        EXPECT_EQ(fiche->gbAppPerso->Visible(), !c.Predefinie);
        // No predefined application: nothing to go back to.
        EXPECT_FALSE(fiche->btnVersAppVelmont->Visible());
        if (c.Predefinie) {
            EXPECT_EQ(fiche->lbAppVelmont->Caption(), c.Legende);
        }
        EXPECT_EQ(fiche->Choix().DeviceGrant.Disponible, c.DeviceOffert);
        // An empty block starts as the code-grant set, PKCE on.
        EXPECT_TRUE(fiche->rbCodeGrant->Checked());
        EXPECT_TRUE(fiche->cbPkce->Checked());
        // Filled from the predefined set even while the group for the user's own application is
        // hidden; empty when nothing is offered.
        EXPECT_EQ(fiche->edPointTermAutorisation->Text(), c.Autorisation);
        // The block must carry the predefined identifier although nobody typed it.
        const TypeConfigOAuthSmtp bloc = fiche->ConfigOAuth();
        EXPECT_EQ(ClairOuVide(bloc.IdClient), c.IdAttendu);
        EXPECT_EQ(bloc.Scenario, soaCodeGrant);
        EXPECT_TRUE(bloc.Pkce);
    }
}

TEST_F(FicheConfigOAuth, UnIdentifiantDUneApplicationNonOfferteEstEfface) {
    struct Cas {
        const char* Nom;
        String Serveur, Login, Id;
        String IdAttendu, SecretAttendu;
    } const cas[] = {
        {"editeur sur un autre serveur", u"smtp.autre.fr", u"jean@exemple.fr", u"id-editeur", u"",
         u""},
        {"ministere sur un autre serveur", u"smtp.autre.fr", u"jean@exemple.fr", u"id-ministere",
         u"", u""},
        {"ministere quand l'editeur est offert", kServeurNuage, u"jean@exemple.fr", u"id-ministere",
         u"", u""},
        {"editeur quand le ministere est offert", kServeurNuage, u"prof@ac-essai.fr", u"id-editeur",
         u"", u""},
        {"le sien reste", u"smtp.autre.fr", u"jean@exemple.fr", u"mon-application",
         u"mon-application", u"mon-secret"},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Nom);
        TypeParametresSmtp p = Parametres(c.Serveur, c.Login);
        // The secret is the same on every row, so the expected column shows whether it went away
        // together with the identifier.
        p.ConfigSmtp.ConfigOAuth = Application(c.Id.c_str(), u"mon-secret", u"https://a.example");
        auto fiche = Fiche(p);
        // Holds on the kServeurNuage rows too: a stored block that does not match the offered
        // application opens on the user's own application, not on the predefined one.
        EXPECT_FALSE(fiche->AppPredefinieEnUsage());
        EXPECT_TRUE(fiche->gbAppPerso->Visible());
        EXPECT_EQ(fiche->edIdClient->Text(), c.IdAttendu);
        EXPECT_EQ(fiche->edSecretClient->Text(), c.SecretAttendu);
        EXPECT_EQ(fiche->edSecretClient->PasswordChar(), u'*');
        // The rest of the block is the user's.
        EXPECT_EQ(fiche->edPointTermJeton->Text(), u"https://a.example/jeton");
        // The erasure reaches the block given back, not just the edit.
        EXPECT_EQ(ClairOuVide(fiche->ConfigOAuth().IdClient), c.IdAttendu);
    }
}

// Follows the switch between scenarios, then between applications, on a login that has both sets
// and on one that has the code grant alone.
TEST_F(FicheConfigOAuth, ChangerDeScenarioEtDApplication) {
    // The maker's application exists for both scenarios: it follows.
    auto fiche = Fiche(Parametres(kServeurNuage, u"jean@exemple.fr"));
    fiche->rbDeviceGrant->SetChecked(true);
    EXPECT_TRUE(fiche->AppPredefinieEnUsage());
    EXPECT_TRUE(fiche->pnlPointTermPeripherique->Visible());
    EXPECT_FALSE(fiche->pnlPointTermAutorisation->Visible());
    EXPECT_FALSE(fiche->pnlPkce->Visible());
    // The segment appears twice because this set's prefix already ends in /appareil and
    // Application adds its own.
    EXPECT_EQ(fiche->edPointTermPeripherique->Text(), u"https://editeur.example/appareil/appareil");
    // Own application, then back.
    fiche->btnVersAppPerso->Click();
    EXPECT_TRUE(fiche->gbAppPerso->Visible());
    EXPECT_FALSE(fiche->gbAppVelmont->Visible());
    EXPECT_TRUE(fiche->btnVersAppVelmont->Visible());
    fiche->edIdClient->SetText(u"Mon-Client");
    fiche->edSecretClient->SetText(u"s3cret");
    TypeConfigOAuthSmtp bloc = fiche->ConfigOAuth();
    // Changing application does not change the scenario chosen before.
    EXPECT_EQ(bloc.Scenario, soaDeviceGrant);
    EXPECT_EQ(ClairOuVide(bloc.IdClient), u"Mon-Client");
    EXPECT_EQ(ClairOuVide(bloc.SecretClient), u"s3cret");
    // A typed identifier is compared exactly, case included.
    EXPECT_TRUE(bloc.IdClient.FModeComparaison == TOptionsComparaison{});
    fiche->btnVersAppVelmont->Click();
    EXPECT_TRUE(fiche->AppPredefinieEnUsage());
    bloc = fiche->ConfigOAuth();
    // Going back replaces the typed Mon-Client and s3cret in the block by the predefined values.
    EXPECT_EQ(ClairOuVide(bloc.IdClient), u"id-editeur");
    EXPECT_EQ(bloc.PointTermPeripherique, u"https://editeur.example/appareil/appareil");

    // The ministry's application has no device grant: the own application shows.
    auto ministere = Fiche(Parametres(kServeurNuage, u"prof@ac-essai.fr"));
    // No ministry set matches this scenario, so the form changes group by itself, without a click
    // on btnVersAppPerso. The way back is hidden too, because there is nothing to return to until
    // the code grant is chosen again.
    ministere->rbDeviceGrant->SetChecked(true);
    EXPECT_FALSE(ministere->AppPredefinieEnUsage());
    EXPECT_TRUE(ministere->gbAppPerso->Visible());
    EXPECT_TRUE(ministere->edIdClient->Visible());
    EXPECT_TRUE(ministere->edSecretClient->Visible());
    EXPECT_FALSE(ministere->btnVersAppVelmont->Visible());
    // The predefined application's secret never reaches the edits.
    EXPECT_EQ(ministere->edSecretClient->Text(), u"");
    ministere->rbCodeGrant->SetChecked(true);
    EXPECT_TRUE(ministere->btnVersAppVelmont->Visible());

    // Without the scenario group the form is shorter.
    auto sansScenario = Fiche(Parametres(kServeurNuage, u"jean@exemple.fr"), false);
    EXPECT_FALSE(sansScenario->gbScenario->Visible());
    EXPECT_LT(sansScenario->ClientHeight(), fiche->ClientHeight());
}

// Three separate rules: refreshing needs tokens, even expired ones; the test mail needs an access
// token that is still valid; and the test button is shown only when there is a login. The last row
// shows that being visible and being enabled are independent, since the button is enabled there
// but hidden.
TEST_F(FicheConfigOAuth, BoutonsDesJetons) {
    struct Cas {
        const char* Nom;
        bool AvecJetons;
        // Offset in milliseconds from the current tick count: -1000 expired a second ago, 3600000
        // has an hour left.
        std::int64_t DansMs;
        String Login;
        bool Actualiser, TestVisible, Test;
    } const cas[] = {
        {"sans jetons", false, 0, u"jean@exemple.fr", false, true, false},
        {"jeton expire", true, -1000, u"jean@exemple.fr", true, true, false},
        {"jeton valable", true, 3600000, u"jean@exemple.fr", true, true, true},
        {"sans login", true, 3600000, u"", true, false, true},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Nom);
        TypeParametresSmtp p = Parametres(u"smtp.autre.fr", c.Login);
        p.ConfigSmtp.ConfigOAuth = Application(u"a", u"", u"https://a.example");
        if (c.AvecJetons) {
            p.ConfigSmtp.ConfigOAuth.AvecJetons = true;
            p.ConfigSmtp.ConfigOAuth.JetonAcces = TypeMotDePasseChiffre::Create(u"acces");
            p.ConfigSmtp.ConfigOAuth.JetonActualisation = TypeMotDePasseChiffre::Create(u"act");
            // The expiry is a value of the tick counter, not a date, so it has to be computed from
            // the counter at the time of the test.
            p.ConfigSmtp.ConfigOAuth.ExpirationJetonAcces = VXTickCount::TickCount64() + c.DansMs;
        }
        auto fiche = Fiche(p);
        EXPECT_EQ(fiche->btnActualiserJetons->Enabled(), c.Actualiser);
        EXPECT_EQ(fiche->btnTestEMail->Visible(), c.TestVisible);
        EXPECT_EQ(fiche->btnTestEMail->Enabled(), c.Test);
        const String info = fiche->lbInfoJetons->Caption();
        if (c.AvecJetons)
            EXPECT_EQ(info.rfind(u"Il y a un jeton d'accès et un jeton d'actualisation OAuth. "
                                 u"Expiration du jeton d'accès : ",
                                 0),
                      0u)
                << Utf16VersUtf8(info);
        else
            EXPECT_EQ(info, u"Il n'y a pas de jeton OAuth pour l'instant");
    }
}

TEST_F(FicheConfigOAuth, DesReglagesIncompletsNeDemandentRien) {
    auto fiche = Fiche(Parametres(u"smtp.autre.fr", u"jean@exemple.fr"));
    fiche->edIdClient->SetText(u"client");
    // No token endpoint nor scope.
    fiche->btnDemanderJetons->Click();
    // Without tokens the button is disabled. It is enabled by hand so that the click reaches the
    // handler and its own check of the settings.
    fiche->btnActualiserJetons->SetEnabled(true);
    fiche->btnActualiserJetons->Click();
    EXPECT_EQ(Messages->Textes,
              (std::vector<std::string>{"La configuration OAuth est incomplète.",
                                        "La configuration OAuth est incomplète."}));
    EXPECT_TRUE(FServeur.Requetes().empty());
}

// Obtains tokens by the device grant, refreshes them, then has a refresh refused. The click on
// btnDemanderJetons returns only once the authorisation dialog is finished, so a timer has to do
// the polling meanwhile.
TEST_F(FicheConfigOAuth, JetonsParLeDeviceGrantPuisActualises) {
    auto fiche = Fiche(Parametres(u"smtp.autre.fr", u"jean@exemple.fr"));
    fiche->rbDeviceGrant->SetChecked(true);
    fiche->edIdClient->SetText(u"client 1");
    fiche->edPointTermPeripherique->SetText(FServeur.UrlU("/appareil"));
    fiche->edPointTermJeton->SetText(FServeur.UrlU("/jeton"));
    fiche->edEtendue->SetText(u"smtp offline_access");
    FServeur.AppareilEnAttente = 1;
    // The authorisation dialog, polled by hand until it closes on the tokens.
    int sondages = 0;
    // Each shot arms the next one 50 ms later. A shot that finds no dialog yet is not counted, so
    // slow opening does not use up the ten polls. The function captures itself and the counter by
    // reference, so both must live as long as a shot may be pending.
    std::function<void()> sonder = [&] {
        if (auto* d = FormeVisible<TFicheLancementAuthNavigateur>()) {
            ++sondages;
            d->Sonder();
        }
        if (sondages < 10 && fiche->Visible()) QTimer::singleShot(50, sonder);
    };
    // The form has to be visible, because the timer stops arming itself once it is hidden.
    fiche->Show();
    // Armed before the click, since nothing after the click runs until the dialog has closed.
    QTimer::singleShot(50, sonder);
    fiche->btnDemanderJetons->Click();
    // Above the limit of ten, so a shot still pending may run once but does not arm another.
    sondages = 100;
    EXPECT_EQ(Messages->Textes,
              (std::vector<std::string>{"Les jetons OAuth ont été obtenus avec succès."}));
    const auto appareil = FServeur.RequetesVers("/appareil");
    // Stops the test here if the request is missing, because its body is read by index just below.
    ASSERT_EQ(appareil.size(), 1u);
    // The body is form-encoded: the space in "client 1" becomes a plus and the @ of the login
    // becomes %40. The login of the SMTP settings goes out as login_hint, and the secret left
    // empty does not appear.
    EXPECT_EQ(appareil[0].Corps,
              "client_id=client+1&scope=smtp+offline_access&login_hint=jean%40exemple.fr");
    TypeConfigOAuthSmtp bloc = fiche->ConfigOAuth();
    ASSERT_TRUE(bloc.AvecJetons);
    EXPECT_EQ(bloc.JetonAcces.EnClair(), u"acces-1");
    EXPECT_EQ(bloc.JetonActualisation.EnClair(), u"actualisation-1");
    EXPECT_TRUE(fiche->btnActualiserJetons->Enabled());
    EXPECT_TRUE(fiche->btnTestEMail->Enabled());
    EXPECT_EQ(fiche->lbInfoJetons->Caption().rfind(u"Il y a un jeton", 0), 0u);

    fiche->btnActualiserJetons->Click();
    EXPECT_EQ(Messages->Textes.back(), "Les jetons OAuth ont été actualisés avec succès.");
    bloc = fiche->ConfigOAuth();
    // The server's answer carries a new refresh token as well, and the block must take both.
    EXPECT_EQ(bloc.JetonAcces.EnClair(), u"acces-actualise");
    EXPECT_EQ(bloc.JetonActualisation.EnClair(), u"actualisation-2");

    // A refused refresh is shown with the server's text; the tokens stay.
    FServeur.ReponseActualisation = {400, "application/json", R"({"error":"invalid_grant"})"};
    fiche->btnActualiserJetons->Click();
    EXPECT_EQ(Messages->Types.back(), tmsErreur);
    EXPECT_NE(Messages->Textes.back().find("invalid_grant"), std::string::npos)
        << Messages->Textes.back();
    EXPECT_EQ(fiche->ConfigOAuth().JetonAcces.EnClair(), u"acces-actualise");
}

// Sends a real mail to two servers with the same token: the first expects it, the second expects
// another one.
TEST_F(FicheConfigOAuth, LeTestEnvoieUnCourrierAvecLesJetons) {
    // The token expected by the server must equal the JetonAcces stored below for the login to
    // succeed.
    TServeurSmtpReel serveur(VX_SERVEUR_SMTP_ESSAI, {.Jeton = "acces-1"});
    TypeParametresSmtp p = Parametres(u"127.0.0.1", u"login");
    p.ConfigSmtp.PortTcpServeur = static_cast<std::uint16_t>(serveur.Port());
    p.ConfigSmtp.SansChiffrement = true;
    p.ConfigSmtp.ConfigOAuth = Application(u"a", u"", u"https://a.example");
    p.ConfigSmtp.ConfigOAuth.AvecJetons = true;
    p.ConfigSmtp.ConfigOAuth.JetonAcces = TypeMotDePasseChiffre::Create(u"acces-1");
    p.ConfigSmtp.ConfigOAuth.JetonActualisation = TypeMotDePasseChiffre::Create(u"act");
    // An hour ahead, since an expired token would leave the test button disabled.
    p.ConfigSmtp.ConfigOAuth.ExpirationJetonAcces = VXTickCount::TickCount64() + 3600000;
    auto fiche = Fiche(p);
    ASSERT_TRUE(fiche->btnTestEMail->Enabled());
    fiche->btnTestEMail->Click();
    EXPECT_EQ(Messages->Textes,
              (std::vector<std::string>{"Envoi d'e-mails : 1\r\n\r\nL'envoi s'est bien déroulé."}));
    const std::vector<std::string> journal = serveur.Journal();
    // The sender is looked for in the second entry, so the size is checked before it is read.
    ASSERT_EQ(journal.size(), 2u);
    EXPECT_NE(journal[1].find("de@exemple.fr"), std::string::npos) << journal[1];

    // A refused token: the failure's text.
    TServeurSmtpReel refus(VX_SERVEUR_SMTP_ESSAI, {.Jeton = "autre"});
    // Only the port changes: the settings still hold acces-1, which this server does not accept.
    // The second form is created after the change in order to pick up the new port.
    p.ConfigSmtp.PortTcpServeur = static_cast<std::uint16_t>(refus.Port());
    auto seconde = Fiche(p);
    seconde->btnTestEMail->Click();
    // The recorded messages add up over the whole test: the success of the first form, then this
    // failure.
    ASSERT_EQ(Messages->Textes.size(), 2u);
    EXPECT_EQ(Messages->Types.back(), tmsErreur);
    // A failure keeps the same opening count as a success, so the message type is what tells them
    // apart.
    EXPECT_NE(Messages->Textes.back().find("Envoi d'e-mails : 1"), std::string::npos)
        << Messages->Textes.back();
}

TEST_F(FicheConfigOAuth, TextesLienEtImages) {
    auto fiche = Fiche(Parametres(kServeurNuage, u"jean@exemple.fr"));
    EXPECT_EQ(fiche->Caption(), u"Configuration OAuth");
    EXPECT_EQ(fiche->gbScenario->Caption(), u"Scénario OAuth");
    EXPECT_EQ(fiche->rbCodeGrant->Caption(),
              u"Application web ou application native (Code Authorization Grant)");
    EXPECT_EQ(fiche->rbDeviceGrant->Caption(),
              u"Périphérique à entrée limitée (Device Authorization Grant)");
    EXPECT_EQ(fiche->gbAppPerso->Caption(), u"Enregistrement de l'application");
    EXPECT_EQ(fiche->btnVersAppPerso->Caption(), u"Utiliser votre application");
    EXPECT_EQ(fiche->btnVersAppVelmont->Caption(), u"Revenir à l'application prédéfinie");
    EXPECT_EQ(fiche->cbPkce->Caption(), u"Utiliser PKCE pour une sécurité renforcée (recommandé)");
    EXPECT_EQ(fiche->lbEnSavoirPlus->Caption(), u"En savoir plus sur la configuration OAuth");
    EXPECT_EQ(fiche->btnDemanderJetons->Caption(), u"Demander des jetons OAuth");
    EXPECT_EQ(fiche->btnActualiserJetons->Caption(), u"Actualiser les jetons OAuth");
    EXPECT_EQ(fiche->btnTestEMail->Caption(), u"Tester l'envoi d'e-mails");
    EXPECT_EQ(fiche->btnAnnuler->Caption(), u"Annuler");
    EXPECT_EQ(fiche->btnValider->Caption(), u"Valider");
    // The link carries the help page, the language and the class name of the form; each part is
    // searched for alone, so their order does not matter.
    const std::string url = Utf16VersUtf8(fiche->UrlEnSavoirPlus());
    EXPECT_NE(url.find("page=configuration_oauth"), std::string::npos) << url;
    EXPECT_NE(url.find("lg=fr"), std::string::npos) << url;
    EXPECT_NE(url.find("flag=TFicheConfigOAuthSmtp"), std::string::npos) << url;

    fiche->Show();
    // Lets the pending events run, so that the window is laid out and painted before the picture
    // is taken.
    Pomper();
    Capturer(*fiche, "FicheConfigOAuthSmtp-96");
    // Another server offers no predefined application, so this second picture shows the group for
    // the user's own.
    auto perso = Fiche(Parametres(u"smtp.autre.fr", u"jean@exemple.fr"));
    perso->Show();
    Pomper();
    Capturer(*perso, "FicheConfigOAuthSmtp-perso");
}

}  // namespace
}  // namespace vx::tests
