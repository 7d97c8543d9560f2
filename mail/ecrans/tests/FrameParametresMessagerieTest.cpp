// The SMTP frame and its form driven through their controls: the
// time-out's range, the login proposed, what an empty server name turns
// off, the entries checked, the query of the real SMTP server (its
// findings loaded back, the trace file for the user alone), the messaging
// profiles offered, chosen or absent, and the form's picture.

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "application/identite/InformationApplication.h"
#include "database/netbase/EtatClavier.h"
#include "foundation/core/Exception.h"
#include "foundation/paths/DossierBin.h"
#include "mail/ecrans/FicheConfigOAuthSmtp.h"
#include "mail/ecrans/FicheConfigurationSmtp.h"
#include "mail/ecrans/FrameParametresMessagerie.h"
#include "mail/ecrans/tests/EcransCourrielEssai.h"
#include "testing/OuvreurEnregistreur.h"
#include "testing/ServeurHttpsEssai.h"
#include "testing/ServeurSmtpReel.h"
#include "ui/controls/barres/VXTrackBar.h"
#include "ui/controls/boutons/VXButton.h"
#include "ui/controls/cases/VXRadioCheck.h"
#include "ui/controls/conteneurs/PanneauSkin.h"
#include "ui/controls/libelles/VXLabel.h"
#include "ui/controls/menus/VXPopupMenu.h"
#include "ui/controls/saisies/EditionSkin.h"
#include "ui/controls/saisies/SpinEdit.h"
#include "ui/forms/conteneurs/GroupBox.h"
#include "ui/window/menus/Menus.h"

namespace vx::tests {
namespace {

// Profiles in memory; RecupererListe fails when told.
class TProfilsEssai : public Implements<TObjetInterfacable, IServiceProfilsMessagerie> {
public:
    TArrayProfilMessagerie RecupererListe() override {
        // The failure flag is tested before the list is read, so a double that holds profiles can
        // still fail. This lets a test tell a failing service from an empty one.
        if (Echec) throw Exception(u"Service indisponible");
        return Profils;
    }
    // The three writing calls do nothing, so the list a test assigned to Profils is still the same
    // when the results are compared with it.
    void AjouterProfil(const TypeProfilMessagerie&) override {}
    void ModifierProfil(const String&, const TypeProfilMessagerie&) override {}
    void SupprimerProfil(const String&) override {}
    TArrayProfilMessagerie Profils;
    bool Echec = false;
};

// The least a form needs: one confirmed sender and a server name. Port, login, encryption and
// time-out are left unset on purpose, since the tests check what the frame shows for them. The
// encrypted values are initialised last, once the other fields are in place.
TypeParametresSmtp Parametres() {
    TypeParametresSmtp p;
    TypeInfoExpediteurSmtp info;
    info.NomEtAdresse = {u"Moi", u"de@exemple.fr"};
    info.Confirmes = true;
    p.ComptesExpediteur.AjouterInfoExpediteur(info);
    p.ConfigSmtp.NomServeur = u"smtp.exemple.fr";
    p.InitialiserValeursChiffrees();
    return p;
}

class FrameMessagerie : public TestEcransCourriel {
protected:
    // The keyboard double is installed for the whole process. Clavier has its initialiser in the
    // class, so it already exists when this body runs.
    FrameMessagerie() { EtatClavier::Installer(Clavier); }
    ~FrameMessagerie() override {
        // The destructor body runs before the members are released, so the keyboard is withdrawn
        // while the double still exists. The list of known servers also outlives a test and is
        // emptied here, otherwise the next test would see its examples.
        EtatClavier::Installer(nullptr);
        DefinirServeursSmtpConnus({});
    }

    // Builds the form without showing it; the HTTP sessions and the wait object are empty
    // references. A null AProfils means no profile service, and AAnciennesTLS says whether the old
    // TLS versions are offered. The caller owns the form, so one used as a temporary lives only to
    // the end of its statement.
    std::unique_ptr<TFicheConfigurationSmtp> Fiche(
        const TypeParametresSmtp& AParametres, RefPtr<IServiceProfilsMessagerie> AProfils = nullptr,
        bool AAnciennesTLS = true) {
        return std::unique_ptr<TFicheConfigurationSmtp>(CreerVXForm<TFicheConfigurationSmtp>(
            nullptr, Information, RefPtr<ISessionsClientsHttp>(), RefPtr<IAttente>(),
            std::move(AProfils), AParametres, AAnciennesTLS));
    }

    RefPtr<IInformationApplication> Information{Creer<TInformationApplication>(
        u"ORVANNE", PZX_OV, GAI_AdminServeurHttp, TypeVersion{2024, 1, 0, 5}, TypePlateforme::win64,
        FRANCE, 0)};
    RefPtr<TClavierEssai> Clavier{Creer<TClavierEssai>()};
};

// The configuration holds milliseconds while the frame works in whole seconds between 10 and 60.
// Loading clamps and cuts down: 0 gives 10 s, 120000 gives 60 s, and 25999 gives 25 s. Reading
// back multiplies the seconds again, so 25999 returns as 25000 and the odd 999 ms are lost.
TEST_F(FrameMessagerie, LeDelaiDAttenteReste_EntreDixEtSoixanteSecondes) {
    struct Cas {
        std::int64_t TimeOut;
        String Texte;
        std::int64_t Relu;
    } const cas[] = {
        {0, u"10 secondes", 10000},
        {25000, u"25 secondes", 25000},
        {25999, u"25 secondes", 25000},
        {120000, u"60 secondes", 60000},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.TimeOut);
        TypeParametresSmtp p = Parametres();
        // The value is set before the form is built, because the frame takes its contents from the
        // parameters it is created with.
        p.ConfigSmtp.TimeOut = c.TimeOut;
        auto fiche = Fiche(p);
        EXPECT_EQ(fiche->Frame()->LabelValeurTimeout->Caption(), c.Texte);
        EXPECT_EQ(fiche->Frame()->LireConfig().TimeOut, c.Relu);
    }
    auto fiche = Fiche(Parametres());
    // The slider's position is in seconds, and the caption must follow a move at once, without the
    // configuration being loaded again.
    fiche->Frame()->RegletteTimeout->SetPosition(42);
    EXPECT_EQ(fiche->Frame()->LabelValeurTimeout->Caption(), u"42 secondes");
}

TEST_F(FrameMessagerie, ChargementEtRelectureDesChamps) {
    TypeParametresSmtp p = Parametres();
    auto fiche = Fiche(p);
    TFrameParametresMessagerie* f = fiche->Frame();
    // No login: the sender's address is proposed, and read back.
    EXPECT_EQ(f->EditNomCompteSMTP->Text(), u"de@exemple.fr");
    // The parameters set neither port nor encryption, so these three checks pin what a new
    // configuration shows: port 587, encryption on, explicit TLS.
    EXPECT_EQ(f->EditPortSmtp->Value(), 587);
    EXPECT_TRUE(f->cbChiffrement->Checked());
    EXPECT_TRUE(f->rbTLSExplicite->Checked());
    // The blanks around the name are there to be removed: the name read back below has none.
    f->EditSmtp->SetText(u"  smtp.ailleurs.fr ");
    f->EditPortSmtp->SetValue(465);
    f->rbTLSImplicite->SetChecked(true);
    f->CheckBoxRequiertAuthentification->SetChecked(true);
    f->rbOAuth->SetChecked(true);
    f->EditMotDePasseSMTP->SetText(u"pwd");
    f->cbAccepterAnciennesVersionsTLS->SetChecked(true);
    // LireConfig builds the configuration from the controls, so it must be called after all the
    // changes above. The login box was never touched: the proposed sender's address therefore
    // comes back as a real login.
    TypeConfigSmtp c = f->LireConfig();
    EXPECT_EQ(c.NomServeur, u"smtp.ailleurs.fr");
    EXPECT_EQ(c.PortTcpServeur, 465);
    EXPECT_TRUE(c.TLSImplicite);
    EXPECT_FALSE(c.SansChiffrement);
    EXPECT_TRUE(c.AccepterAnciennesVersionsTLS);
    EXPECT_TRUE(c.AvecAuthentification);
    EXPECT_EQ(c.GenreAuthentification, gasOAuth);
    EXPECT_EQ(ClairOuVide(c.Identifiant), u"de@exemple.fr");
    EXPECT_EQ(ClairOuVide(c.MotDePasse), u"pwd");
    // Only the sender was marked as confirmed in the parameters; reading the frame marks the
    // server's configuration too.
    EXPECT_TRUE(c.Confirmes);
    // An own login is kept.
    p.ConfigSmtp.Identifiant = TypeLoginChiffre::Create(u"jean");
    EXPECT_EQ(Fiche(p)->Frame()->EditNomCompteSMTP->Text(), u"jean");
    // Without the offer the old versions are neither shown nor kept.
    p.ConfigSmtp.AccepterAnciennesVersionsTLS = true;
    // The stored configuration accepts the old versions, yet the reading gives false: withholding
    // the offer overrides what was saved, not just what is displayed.
    auto sansOffre = Fiche(p, nullptr, false);
    EXPECT_FALSE(sansOffre->Frame()->cbAccepterAnciennesVersionsTLS->Visible());
    EXPECT_FALSE(sansOffre->Frame()->LireConfig().AccepterAnciennesVersionsTLS);
}

TEST_F(FrameMessagerie, CeQueLeNomDuServeurEtLesCasesActivent) {
    // The examples are set before the form exists because the caption is expected to list them as
    // soon as it is created. The last name is the public server, which the caption does not quote.
    DefinirServeursSmtpConnus({{u"smtp.a.fr", u"smtp.b.fr", u"smtp.c.fr"}, u"smtp.public.fr"});
    auto fiche = Fiche(Parametres());
    TFrameParametresMessagerie* f = fiche->Frame();
    EXPECT_EQ(f->lbServeurSmtp->Caption(),
              u"Spécifiez le nom de votre serveur SMTP, par exemple smtp.a.fr, smtp.b.fr ou "
              u"smtp.c.fr :");
    EXPECT_TRUE(f->btnInterroger->Enabled());
    EXPECT_TRUE(f->gbConfig->Enabled());
    // A name made of blanks counts as no name: the query button and the whole configuration group
    // go off together.
    f->EditSmtp->SetText(u"  ");
    EXPECT_FALSE(f->btnInterroger->Enabled());
    EXPECT_FALSE(f->gbConfig->Enabled());
    // The known public server was given in lower case, so the password hint checked further down
    // also proves that the comparison ignores case.
    f->EditSmtp->SetText(u"SMTP.Public.FR");
    EXPECT_TRUE(f->gbConfig->Enabled());
    f->CheckBoxRequiertAuthentification->SetChecked(true);
    f->rbIdMdp->SetChecked(true);
    // Two levels are tested apart: the authentication box enables or disables the whole panel,
    // while the radio buttons choose which of the two inner panels is visible.
    EXPECT_TRUE(f->pnlAuthentification->Enabled());
    EXPECT_TRUE(f->pnlMotDePasse->Visible());
    EXPECT_FALSE(f->pnlOAuth->Visible());
    EXPECT_TRUE(f->lbMdpGMail->Visible());
    f->rbOAuth->SetChecked(true);
    EXPECT_FALSE(f->pnlMotDePasse->Visible());
    EXPECT_TRUE(f->pnlOAuth->Visible());
    EXPECT_EQ(f->lbOAuth->Caption(), u"Il n'y a pas de jeton OAuth pour l'instant");
    f->CheckBoxRequiertAuthentification->SetChecked(false);
    EXPECT_FALSE(f->pnlAuthentification->Enabled());
    f->cbChiffrement->SetChecked(false);
    EXPECT_FALSE(f->pnlTLS->Enabled());
    // The name no longer matches the public server, so the hint about its password must go as soon
    // as the text changes.
    f->EditSmtp->SetText(u"smtp.prive.fr");
    EXPECT_FALSE(f->lbMdpGMail->Visible());
    // No example set: the caption stands without.
    DefinirServeursSmtpConnus({});
    EXPECT_EQ(Fiche(Parametres())->Frame()->lbServeurSmtp->Caption(),
              u"Spécifiez le nom de votre serveur SMTP :");
}

TEST_F(FrameMessagerie, LesEntreesManquantesRetiennentLaFiche) {
    auto fiche = Fiche(Parametres());
    TFrameParametresMessagerie* f = fiche->Frame();
    f->EditSmtp->SetText(u"");
    // A refused validation leaves the modal result other than mrOk, so the same form can be
    // corrected and validated again below.
    fiche->Valider();
    EXPECT_NE(fiche->ModalResult(), mrOk);
    f->EditSmtp->SetText(u"smtp.exemple.fr");
    f->CheckBoxRequiertAuthentification->SetChecked(true);
    // A login is required only once authentication is ticked, and a single blank does not count as
    // one.
    f->EditNomCompteSMTP->SetText(u" ");
    fiche->Valider();
    EXPECT_NE(fiche->ModalResult(), mrOk);
    // Each refusal adds exactly one message, in the order of the attempts. The third, accepted
    // validation must add none, hence the size of 2 checked at the end.
    EXPECT_EQ(Messages->Textes,
              (std::vector<std::string>{
                  "Vous devez spécifier le nom ou l'adresse IP du serveur SMTP dans la rubrique "
                  "\"Courrier sortant (SMTP)\".",
                  "Vous devez spécifier un identifiant pour la connexion au serveur SMTP."}));
    f->EditNomCompteSMTP->SetText(u"jean");
    fiche->Valider();
    EXPECT_EQ(fiche->ModalResult(), mrOk);
    EXPECT_EQ(Messages->Textes.size(), 2u);
}

// Reads the whole file in binary, so line ends stay as written. A file that cannot be opened gives
// an empty string rather than an error, which makes the searches for EHLO and STARTTLS fail
// visibly.
std::string Lire(const std::string& AChemin) {
    std::ifstream f(AChemin, std::ios::binary);
    std::ostringstream s;
    s << f.rdbuf();
    return s.str();
}

TEST_F(FrameMessagerie, LInterrogationDuServeurRapporteCeQuIlOffre) {
    TPkiHttpsEssai pki;
    TServeurSmtpReel::Options options;
    options.Mode = "starttls";
    options.Certificat = pki.Serveur;
    // The server must be running before the parameters are filled, since its port is known only
    // then.
    TServeurSmtpReel serveur(VX_SERVEUR_SMTP_ESSAI, options);
    TypeParametresSmtp p = Parametres();
    p.ConfigSmtp.NomServeur = u"127.0.0.1";
    p.ConfigSmtp.PortTcpServeur = static_cast<std::uint16_t>(serveur.Port());
    // Authentication starts off so that the box found ticked after the query can only come from
    // the server's answer.
    p.ConfigSmtp.AvecAuthentification = false;
    auto fiche = Fiche(p);
    TFrameParametresMessagerie* f = fiche->Frame();
    ASSERT_FALSE(f->CheckBoxRequiertAuthentification->Checked());

    // With Shift and Ctrl, the trace file for the user alone, opened at the end.
    const std::string chemin =
        Utf16VersUtf8(VXPath::RepertoireTemporaire()) + "InterrogateurServeur.log";
    // Clears what an interrupted run may have left, since the removal at the end is skipped when
    // an ASSERT stops the test. The old content is then written inside its own block, so the
    // stream is closed before the rights are changed.
    std::filesystem::remove(chemin);
    { std::ofstream(chemin) << "ancienne trace\n"; }
    // The old file is opened to everybody on purpose: finding 0600 afterwards shows that the query
    // does not keep the rights of a file already there.
    std::filesystem::permissions(chemin, std::filesystem::perms::all);
    // The keys must be down before the click, as that is when the query decides whether to trace.
    // The recorder is also created first, so that the opening is noted.
    Clavier->Enfoncer(true);
    TOuvreurEnregistreur ouvreur;
    f->btnInterroger->Click();
    EXPECT_EQ(Messages->Textes,
              (std::vector<std::string>{"La communication a été établie avec succès."}));
    // The server asks for authentication: the frame now says so.
    EXPECT_TRUE(f->CheckBoxRequiertAuthentification->Checked());
    EXPECT_TRUE(f->LireConfig().AvecAuthentification);
    // The recorder writes one line for each thing opened, so this equality also rules out a second
    // opening.
    EXPECT_EQ(ouvreur.Ouverts(), chemin + "\n");
    struct stat etat {};
    ASSERT_EQ(::stat(chemin.c_str(), &etat), 0);
    // The mask drops the file type bits that st_mode also carries and leaves the nine permission
    // bits.
    EXPECT_EQ(etat.st_mode & 0777, 0600u);
    const std::string trace = Lire(chemin);
    EXPECT_EQ(trace.find("ancienne trace"), std::string::npos);
    EXPECT_NE(trace.find("EHLO"), std::string::npos) << trace;
    EXPECT_NE(trace.find("STARTTLS"), std::string::npos) << trace;
    std::filesystem::remove(chemin);
}

TEST_F(FrameMessagerie, UneInterrogationImpossibleDitPourquoi) {
    TypeParametresSmtp p = Parametres();
    p.ConfigSmtp.NomServeur = u"127.0.0.1";
    p.ConfigSmtp.PortTcpServeur = 9;  // discard: nobody answers there
    p.ConfigSmtp.TimeOut = 10000;
    auto fiche = Fiche(p);
    TOuvreurEnregistreur ouvreur;
    fiche->Frame()->btnInterroger->Click();
    // An ASSERT, because the checks below index the first message and type.
    ASSERT_EQ(Messages->Textes.size(), 1u);
    EXPECT_EQ(Messages->Types[0], tmsErreur);
    // The wording of a failed connection can vary with the system, so the test only requires a
    // text that is neither empty nor the success message.
    EXPECT_NE(Messages->Textes[0], "La communication a été établie avec succès.");
    EXPECT_FALSE(Messages->Textes[0].empty());
    // No trace asked, nothing opened.
    EXPECT_EQ(ouvreur.Ouverts(), "");
}

// The scenario group of the OAuth form is hidden for the code grant, unless Shift and Ctrl are
// held, and shown for the device grant. A validated form hands its scope back to the frame; a
// cancelled one leaves the old scope.
TEST_F(FrameMessagerie, LaConfigurationOAuthRevientDansLeCadre) {
    struct Cas {
        const char* Nom;
        TypeScenarioOAuth Scenario;
        bool ShiftCtrl, Valider;
        bool ScenarioVisible;
        String EtendueRelue;
    } const cas[] = {
        {"code, validee", soaCodeGrant, false, true, false, u"nouvelle"},
        {"appareil", soaDeviceGrant, false, true, true, u"nouvelle"},
        {"code avec Shift et Ctrl", soaCodeGrant, true, true, true, u"nouvelle"},
        {"annulee", soaCodeGrant, false, false, false, u"ancienne"},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Nom);
        TypeParametresSmtp p = Parametres();
        p.ConfigSmtp.AvecAuthentification = true;
        p.ConfigSmtp.GenreAuthentification = gasOAuth;
        p.ConfigSmtp.ConfigOAuth.Scenario = c.Scenario;
        p.ConfigSmtp.ConfigOAuth.Etendue = u"ancienne";
        auto fiche = Fiche(p);
        Clavier->Enfoncer(c.ShiftCtrl);
        // Starts as the opposite of what is expected, so a step that never ran cannot pass for a
        // success.
        bool scenarioVisible = !c.ScenarioVisible;
        // The click opens the OAuth form, the second function finds it once visible, and the step
        // then acts on it and must close it by one of its two buttons.
        PasAPas(
            [&] {
                fiche->Frame()->btnOAuth->Click();
                return 0;
            },
            [] { return FormeVisible<TFicheConfigOAuthSmtp>(); }, {[&] {
                TFicheConfigOAuthSmtp* oauth = FormeVisible<TFicheConfigOAuthSmtp>();
                ASSERT_NE(oauth, nullptr);
                scenarioVisible = oauth->gbScenario->Visible();
                // The scope is changed in the cancelled case as well; without that, finding
                // "ancienne" afterwards would prove nothing.
                oauth->edEtendue->SetText(u"nouvelle");
                (c.Valider ? oauth->btnValider : oauth->btnAnnuler)->Click();
            }});
        Clavier->Enfoncer(false);
        EXPECT_FALSE(ResteeOuverte);
        EXPECT_EQ(scenarioVisible, c.ScenarioVisible);
        EXPECT_EQ(fiche->Frame()->LireConfig().ConfigOAuth.Etendue, c.EtendueRelue);
    }
}

// Fills fields with values unlike those of Parametres(), so one that is not copied into the frame
// shows up. The time-out must stay a whole number of seconds between 10 and 60: 30000 survives the
// trip through the slider, whereas 30500 would come back as 30000 and break the comparison.
TypeProfilMessagerie Profil(const char16_t* AId, const char16_t* ANom, const char16_t* AServeur) {
    TypeProfilMessagerie p;
    p.Identifiant = AId;
    p.Nom = ANom;
    p.ConfigSmtp.NomServeur = AServeur;
    p.ConfigSmtp.PortTcpServeur = 2525;
    p.ConfigSmtp.TimeOut = 30000;
    p.ConfigSmtp.TLSImplicite = true;
    p.ConfigSmtp.AvecAuthentification = true;
    p.ConfigSmtp.GenreAuthentification = gasOAuth;
    p.ConfigSmtp.Identifiant = TypeLoginChiffre::Create(u"compte@lycee.fr");
    p.ConfigSmtp.Identifiant.FModeComparaison = {};
    p.ConfigSmtp.ConfigOAuth.IdClient = TypeLoginChiffre::Create(u"client");
    p.ConfigSmtp.ConfigOAuth.PointTermJeton = u"https://j.example/jeton";
    p.ConfigSmtp.ConfigOAuth.AvecJetons = true;
    p.ConfigSmtp.ConfigOAuth.JetonAcces = TypeMotDePasseChiffre::Create(u"acces");
    p.ConfigSmtp.ConfigOAuth.JetonActualisation = TypeMotDePasseChiffre::Create(u"act");
    p.ConfigSmtp.ConfigOAuth.ExpirationJetonAcces = 123456;
    p.ConfigSmtp.InitialiserValeursChiffrees();
    return p;
}

TEST_F(FrameMessagerie, UnProfilChoisiRemplaceToutLeServeur) {
    RefPtr<TProfilsEssai> source(Creer<TProfilsEssai>());
    // The source is deliberately out of order. The menu must sort by name ignoring case: by plain
    // character codes "Z" would come before "a".
    source->Profils = {Profil(u"2", u"Zénith", u"smtp.zenith.fr"),
                       Profil(u"1", u"académie", u"smtp.academie.fr")};
    auto fiche = Fiche(Parametres(), source);
    EXPECT_TRUE(fiche->pnlProfilsMessagerie->Visible());
    EXPECT_EQ(fiche->btnRecuperationProfils->Caption(), u"Récupérer un profil d'envoi d'e-mails");
    TMenuItem& entrees = fiche->popupChoixProfil()->Items();
    ASSERT_EQ(entrees.Count(), 2);
    EXPECT_EQ(entrees.Items(0)->Caption, u"académie");
    EXPECT_EQ(entrees.Items(1)->Caption, u"Zénith");
    // The second entry is the first profile of the source. Taking the menu's position for an index
    // in the source would load the wrong server.
    entrees.Items(1)->Click();
    TFrameParametresMessagerie* f = fiche->Frame();
    EXPECT_EQ(f->EditSmtp->Text(), u"smtp.zenith.fr");
    EXPECT_TRUE(f->rbOAuth->Checked());
    EXPECT_EQ(f->lbOAuth->Caption(), u"Il y a un jeton d'accès et un jeton d'actualisation OAuth.");
    const TypeConfigSmtp lue = f->LireConfig();
    // Every field, the OAuth block and its tokens included.
    EXPECT_TRUE(lue.Equals(source->Profils[0].ConfigSmtp));
    // The token and its expiry are checked by value as well, so the result does not rest on Equals
    // alone.
    EXPECT_EQ(lue.ConfigOAuth.JetonAcces.EnClair(), u"acces");
    EXPECT_EQ(lue.ConfigOAuth.ExpirationJetonAcces, 123456);
    // The form is shown and its events are processed before the capture, so that there is a
    // painted window to take.
    fiche->Show();
    Pomper();
    Capturer(*fiche, "FicheConfigurationSmtp");
}

TEST_F(FrameMessagerie, SansProfilLePanneauResteCache) {
    RefPtr<TProfilsEssai> vide(Creer<TProfilsEssai>());
    EXPECT_FALSE(Fiche(Parametres(), vide)->pnlProfilsMessagerie->Visible());
    RefPtr<TProfilsEssai> enEchec(Creer<TProfilsEssai>());
    // The failing service does hold a profile, so the hidden panel can only be due to the failure.
    enEchec->Profils = {Profil(u"1", u"a", u"smtp.a.fr")};
    enEchec->Echec = true;
    auto fiche = Fiche(Parametres(), enEchec);
    EXPECT_FALSE(fiche->pnlProfilsMessagerie->Visible());
    EXPECT_TRUE(fiche->Profils().empty());
    // The failure stays silent: the form opens without profiles and the user gets no message box.
    EXPECT_TRUE(Messages->Textes.empty());
    EXPECT_FALSE(Fiche(Parametres())->pnlProfilsMessagerie->Visible());
    // The form is shorter without the panel.
    RefPtr<TProfilsEssai> avec(Creer<TProfilsEssai>());
    avec->Profils = {Profil(u"1", u"a", u"smtp.a.fr")};
    // Compared with the form whose service failed. Both use the same parameters, so the extra
    // height can only come from the visible panel.
    EXPECT_GT(Fiche(Parametres(), avec)->ClientHeight(), fiche->ClientHeight());
}

}  // namespace
}  // namespace vx::tests
