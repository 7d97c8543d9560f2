// The OAuth authorisation dialog against the OAuth peer of testing/: its
// texts and QR code (read back by zbarimg), the browser button, polling
// through "pending" answers to the one that closes it, a network failure
// shown in place, and a cancel that tells the relay.

#include <gtest/gtest.h>

#include <cstdio>
#include <memory>

#include "foundation/services/AttenteBouclePrincipale.h"
#include "http/sessions/SessionsClientsHttp.h"
#include "mail/ecrans/FicheLancementAuthNavigateur.h"
#include "mail/ecrans/tests/EcransCourrielEssai.h"
#include "mail/oauth/JetonsOAuth.h"
#include "mail/tests/ControleRelaisEssai.h"
#include "testing/EnvironnementSessionsHttp.h"
#include "testing/OuvreurEnregistreur.h"
#include "testing/ServeurHttpsEssai.h"
#include "testing/ServeurOAuthEssai.h"
#include "transport/url/UrlDecomposee.h"
#include "ui/controls/boutons/VXButton.h"
#include "ui/controls/libelles/VXLabel.h"
#include "ui/window/messages/Timer.h"
#include "ui/window/pressepapiers/PressePapiers.h"

namespace vx::tests {
namespace {

// What zbarimg reads in the image (scaled up without smoothing first).
std::string LireCodeQR(const QImage& AImage, const std::filesystem::path& AFichier) {
    // Each module of the code is one pixel in the dialog's image, so the factor of 8 gives the
    // reader 8 by 8 pixel blocks.
    AImage.scaled(AImage.width() * 8, AImage.height() * 8).save(QString::fromStdString(AFichier));
    std::string sortie;
    // A command that cannot start, or that finds no code, leaves the text empty, so the caller's
    // comparison fails instead of the helper. The single quotes keep a path with spaces in one
    // argument.
    if (FILE* f = ::popen(("zbarimg -q --raw '" + AFichier.string() + "'").c_str(), "r")) {
        // fgets takes at most 511 characters at a time, so a longer line arrives in pieces that
        // are joined again.
        char tampon[512];
        while (std::fgets(tampon, sizeof tampon, f)) sortie += tampon;
        ::pclose(f);
    }
    while (!sortie.empty() && (sortie.back() == '\n' || sortie.back() == '\r')) sortie.pop_back();
    return sortie;
}

// Fixture that pairs the dialog with a local OAuth peer. Demande builds the request and Fiche
// builds a dialog a test can inspect without running it modally; the tests of the final result go
// through LancerDialogueAutorisation instead.
class DialogueAutorisation : public TestEcransCourriel {
protected:
    DialogueAutorisation() {
        FSessions = RefPtr<ISessionsClientsHttp>(
            Creer<TSessionsClientsHttp>(FEnvHttp.DossierCommun(), String(u"Essai/1.0")));
    }

    // A poll of the relay's "/pull" (APort: another server) every AIntervalle ms.
    TypeDemandeAutorisation Demande(const String& AUrlAOuvrir, std::uint32_t AIntervalle = 30,
                                    int APort = 0) {
        // Port 0 stands for the fixture's own server, so a test passes a port just to aim the
        // polls elsewhere.
        FClient = std::make_unique<TClientHttp>(*FSessions->GetSessionClientsHttp(), u"127.0.0.1",
                                                APort ? APort : FServeur.Port());
        TypeDemandeAutorisation d;
        d.Code = u"CODE-RELAIS";
        d.UrlAOuvrir = AUrlAOuvrir;
        // The request carries a raw pointer; the fixture keeps ownership of the client.
        d.Client = FClient.get();
        d.Attente = RefPtr<IAttente>(
            Creer<TAttenteBouclePrincipale>(RefPtr<IBouclePrincipale>(Boucle.get())));
        d.CheminPull = u"/relais/pull";
        d.Entetes = kEnteteJson;
        // The body is sent as UTF-8 bytes and repeats the code given in Code.
        d.Corps = RequeteOAuth::Utf8(u"{\"code\":\"CODE-RELAIS\"}");
        d.IntervalleMs = AIntervalle;
        d.HtmlExplications =
            u"<p>Connectez-vous à votre messagerie pour autoriser l'envoi des e-mails.</p>";
        return d;
    }
    std::unique_ptr<TFicheLancementAuthNavigateur> Fiche(const TypeDemandeAutorisation& A) {
        return std::unique_ptr<TFicheLancementAuthNavigateur>(
            CreerVXForm<TFicheLancementAuthNavigateur>(nullptr, A));
    }

    TEnvironnementSessionsHttp FEnvHttp;
    TPkiHttpsEssai FPki;
    // Built from the certificates in FPki, so it has to stay declared after it.
    TServeurOAuthEssai FServeur{FPki.Serveur, ControleRelais()};
    RefPtr<ISessionsClientsHttp> FSessions;
    // Created from FSessions and declared after it, so that it is destroyed first.
    std::unique_ptr<TClientHttp> FClient;
    TDossierTemporaire FDossier;
};

TEST_F(DialogueAutorisation, TextesEtCodeQRDeLAdresse) {
    const String url = u"https://127.0.0.1:9/relais?code=CODE-RELAIS";
    // With 5000 ms between polls, the timer has little chance to fire while the texts are being
    // checked; the same value is read back from tmPull below.
    auto fiche = Fiche(Demande(url, 5000));
    EXPECT_EQ(fiche->Caption(), u"Demande d'autorisation");
    EXPECT_EQ(fiche->btnNavigateur->Caption(), u"Faire la demande depuis mon navigateur");
    EXPECT_EQ(fiche->btnAnnuler->Caption(), u"Annuler ma demande");
    EXPECT_EQ(fiche->LabelDepuisCePoste->Caption(), u"Authentification depuis ce poste");
    EXPECT_EQ(fiche->LabelDepuisAutrePeripherique->Caption(),
              u"Authentification depuis un autre appareil");
    EXPECT_EQ(fiche->LabelQRCode->Caption(), u"... en flashant le code ci-dessous ...");
    EXPECT_EQ(fiche->LabelAdresse->Caption(), u"... en recopiant l'adresse ci-dessous ...");
    EXPECT_EQ(fiche->LabelAttente->Caption(), u"En attente de l'authentification");
    EXPECT_EQ(fiche->btnCopierUrl->Hint, u"Copier dans le presse-paprier");
    EXPECT_EQ(fiche->tmPull->Interval(), 5000u);
    EXPECT_FALSE(fiche->LabelErreur->Visible());

    const QImage& qr = fiche->ImageQR();
    // A null image has no pixels to read, hence an assertion that stops the test here.
    ASSERT_FALSE(qr.isNull());
    // Two white modules around the code, then the finder pattern's corner.
    for (int i = 0; i < qr.width(); ++i) {
        // One loop checks row 0 and column 1, using the width for both because the code is square.
        // Pixel (2, 2), just inside the two white modules, must then be black.
        EXPECT_EQ(qr.pixel(i, 0), qRgb(255, 255, 255));
        EXPECT_EQ(qr.pixel(1, i), qRgb(255, 255, 255));
    }
    EXPECT_EQ(qr.pixel(2, 2), qRgb(0, 0, 0));
    // The form holds UTF-16 text while zbarimg prints bytes, so the address is converted to UTF-8
    // before comparing.
    EXPECT_EQ(LireCodeQR(qr, FDossier / "qr.png"), Utf16VersUtf8(url));

    fiche->CopierUrl();
    EXPECT_EQ(Clipboard().AsText(), url);
    fiche->Show();
    // Lets the pending window messages run before the picture is taken.
    Pomper();
    Capturer(*fiche, "FicheLancementAuthNavigateur");
}

TEST_F(DialogueAutorisation, LeNavigateurNOuvreQueDesAdressesSures) {
    {
        // The inner block ends this recorder's life before the opening program is read and
        // replaced further down.
        TOuvreurEnregistreur ouvreur;
        auto fiche = Fiche(Demande(u"https://127.0.0.1:9/relais?code=X", 5000));
        fiche->OuvrirNavigateur();
        EXPECT_EQ(ouvreur.Ouverts(), "https://127.0.0.1:9/relais?code=X\n");
        EXPECT_FALSE(fiche->LabelErreur->Visible());

        auto http = Fiche(Demande(u"http://exemple.fr/relais?code=X", 5000));
        http->OuvrirNavigateur();
        // The recorder accumulates one line per opened address. Still finding the single https
        // line shows that the http address was refused before reaching the opener.
        EXPECT_EQ(ouvreur.Ouverts(), "https://127.0.0.1:9/relais?code=X\n");
        EXPECT_TRUE(http->LabelErreur->Visible());
        EXPECT_EQ(http->LabelErreur->Caption(),
                  u"Impossible de lancer votre navigateur par défaut");
    }
    // No browser at all: the error in place, and polling goes on.
    const std::string ancien = plateforme::ProgrammeOuverture();
    // Nothing creates this name in the temporary folder, so launching it must fail.
    plateforme::DefinirProgrammeOuverture((FDossier / "absent").string());
    auto fiche = Fiche(Demande(u"https://127.0.0.1:9/relais?code=X", 5000));
    fiche->OuvrirNavigateur();
    // The program is a process-wide setting, so it is put back before the checks and later tests
    // find the earlier value.
    plateforme::DefinirProgrammeOuverture(ancien);
    EXPECT_TRUE(fiche->LabelErreur->Visible());
    EXPECT_EQ(fiche->LabelErreur->Caption(), u"Impossible de lancer votre navigateur par défaut");
    EXPECT_TRUE(fiche->tmPull->Enabled());
}

TEST_F(DialogueAutorisation, SondeJusquALaReponseQuiLeFermeAvecOK) {
    // Three "pending" answers and then the final one make the four requests counted below.
    FServeur.PullsEnAttente = 3;
    TypeReponseHttpOAuth reponse;
    EXPECT_TRUE(LancerDialogueAutorisation(nullptr)(Demande(u"https://127.0.0.1/r"), reponse));
    EXPECT_EQ(FServeur.RequetesVers("/relais/pull").size(), 4u);
    EXPECT_EQ(reponse.Statut, u"200");
    const std::string corps(reponse.Corps.begin(), reponse.Corps.end());
    // Searching backwards from position 0 can match at the start alone, so this tests that the
    // body begins with the code.
    EXPECT_EQ(corps.rfind("code=abc&", 0), 0u) << corps;
}

TEST_F(DialogueAutorisation, UnePanneReseauSAfficheSurPlaceEtLeSondageContinue) {
    // Port 1: nobody listens there.
    auto fiche = Fiche(Demande(u"https://127.0.0.1/r", 5000, 1));
    // Called directly, so the failure has happened by the time the checks run, without waiting
    // 5000 ms for the timer.
    fiche->Sonder();
    EXPECT_TRUE(fiche->LabelErreur->Visible());
    EXPECT_FALSE(fiche->LabelErreur->Caption().empty());
    EXPECT_TRUE(fiche->tmPull->Enabled());
    // The failure must stay in the label: no message box may have been raised.
    EXPECT_TRUE(Messages.Messages->Textes.empty());
}

TEST_F(DialogueAutorisation, AnnulerFermeSansOK) {
    // At 20 ms or more per poll, 1000 pending answers last at least 20 seconds, so the dialog has
    // to be closed by the button and not by an answer.
    FServeur.PullsEnAttente = 1000;
    TypeReponseHttpOAuth reponse;
    // The first callable blocks in the modal dialog, the second finds its form, and the steps act
    // on it. The two empty steps come before the click that cancels.
    const bool valide = PasAPas(
        [&] {
            return LancerDialogueAutorisation(nullptr)(Demande(u"https://127.0.0.1/r", 20),
                                                       reponse);
        },
        [] { return static_cast<TCustomForm*>(FormeVisible<TFicheLancementAuthNavigateur>()); },
        {[] {}, [] {}, [] { FormeVisible<TFicheLancementAuthNavigateur>()->btnAnnuler->Click(); }});
    EXPECT_FALSE(valide);
    EXPECT_FALSE(ResteeOuverte);
    // The number of polls before the click depends on timing, so just a lower bound is checked.
    EXPECT_GE(FServeur.RequetesVers("/relais/pull").size(), 1u);
}

}  // namespace
}  // namespace vx::tests
