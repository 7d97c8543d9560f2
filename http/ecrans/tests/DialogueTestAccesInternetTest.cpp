// The internet check against nginx-light (HTTP) and the loopback built-in
// page (HTTPS), driven offscreen: what each requirement answers, the
// success message only when asked, the help box and its link (the dialog
// opened searching, then a stricter second verdict).

#include <gtest/gtest.h>

#include <QTimer>
#include <algorithm>
#include <regex>

#include "console/tests/DialoguesEssai.h"
#include "foundation/services/AttenteBloquante.h"
#include "foundation/text/Utf.h"
#include "http/configuration/ResultatTestConfigClientsHttp.h"
#include "http/configuration/SitesTestConfigClientsHttp.h"
#include "http/ecrans/DialogueTestAccesInternet.h"
#include "http/ecrans/SessionsClientsHttpAppGraphique.h"
#include "http/tests/TestConfigClientsHttpEssai.h"
#include "testing/pairs_http/PairNginx.h"
#include "ui/forms/utilitaires/ControlsUtils.h"
#include "ui/window/fiches/OrdreFenetres.h"

namespace vx::tests {
namespace {

std::string U8(const String& A) {
    return Utf16VersUtf8(A);
}

class TAbonneEssai : public IAbonneAccesInternet {
public:
    void SurAccesInternet() override { ++Appels; }
    int Appels = 0;
};

class AccesInternet : public TestDialogues {
protected:
    static void SetUpTestSuite() {
        FOrigine = new TPairNginx;
        FOrigine->Servir("/page", "<html>page</html>", "text/html");
        FOrigine->Demarrer();
    }
    static void TearDownTestSuite() {
        delete FOrigine;
        FOrigine = nullptr;
    }
    AccesInternet() {
        EXPECT_TRUE(S().AjouterUrlTest(Utf8VersUtf16(FOrigine->Url("/page"))));
        FAncien = DefinirAfficheurFicheConfigClientsHttp({});
    }
    ~AccesInternet() override { DefinirAfficheurFicheConfigClientsHttp(FAncien); }
    TSessionsClientsHttpAppGraphique& S() { return FEnv.Sessions(); }
    // The built-in HTTPS page made unreachable: a port nobody listens on.
    void HttpsInjoignable() { SitesTestConfigClientsHttp::SetHotePageTestIntegree(u"127.0.0.1:1"); }

    bool Liste(const String& AUrl) {
        const TypeListeNoms urls = S().GetTabUrlTestPlusBuiltIn();
        return std::find(urls.begin(), urls.end(), AUrl) != urls.end();
    }
    // Runs the check with AAction done on the help box once shown (none
    // shown: AAction is not called).
    bool Tester(std::uint8_t AProtocoles, std::uint8_t AOptions,
                std::function<void(TVXInformationProblemeInternet&)> AAction) {
        auto actif = std::make_shared<bool>(true);
        auto guetter = std::make_shared<std::function<void()>>();
        std::weak_ptr<std::function<void()>> faible = guetter;
        *guetter = [this, actif, faible, AAction] {
            if (!*actif) return;
            for (TCustomForm* f : FormesVivantes()) {
                auto* b = dynamic_cast<TVXInformationProblemeInternet*>(f);
                if (b && b->Visible()) {
                    ++Boites;
                    Pomper();
                    Capturer(*b, "AideAccesInternet");
                    AAction(*b);
                    return;
                }
            }
            if (auto g = faible.lock()) QTimer::singleShot(20, *g);
        };
        QTimer::singleShot(0, *guetter);
        const bool r = TesterAccesInternet(&S(), FAttente.get(), AProtocoles, AOptions, &Abonne);
        *actif = false;
        return r;
    }

    static TPairNginx* FOrigine;
    TPageIntegreeEssai FPage;
    TFabriqueTraitementsEssai FFabrique;
    TSessionsTestConfigEssai<TSessionsClientsHttpAppGraphique> FEnv;
    RefPtr<IAttente> FAttente{Creer<TAttenteBloquante>()};
    TAfficheurFicheConfigClientsHttp FAncien;
    TAbonneEssai Abonne;
    int Boites = 0;
};
TPairNginx* AccesInternet::FOrigine = nullptr;

TEST_F(AccesInternet, LeMessageDeReussiteSeulementSurDemande) {
    HttpsInjoignable();
    const struct {
        std::uint8_t Protocoles, Options;
        bool MessageAttendu;
    } cas[] = {
        {0, 0, false}, {0, kAccesInternetAvecMessageSucces, true}, {kAccesInternetHttp, 0, false}};
    for (const auto& c : cas) {
        Messages->Textes.clear();
        Abonne.Appels = 0;
        EXPECT_TRUE(Tester(c.Protocoles, c.Options, [](auto& b) { b.Close(); }));
        EXPECT_EQ(Abonne.Appels, 1);
        if (c.MessageAttendu) {
            ASSERT_EQ(Messages->Textes.size(), 1u);
            EXPECT_TRUE(std::regex_match(Messages->Textes[0],
                                         std::regex(".+ parvient à accéder à internet\\.")))
                << Messages->Textes[0];
        } else {
            EXPECT_TRUE(Messages->Textes.empty());
        }
    }
    EXPECT_EQ(Boites, 0);
}

TEST_F(AccesInternet, HttpsExigeSeulHttpJointLaBoiteDAide) {
    HttpsInjoignable();
    EXPECT_FALSE(
        Tester(kAccesInternetHttps, 0, [](TVXInformationProblemeInternet& b) { b.Close(); }));
    EXPECT_EQ(Boites, 1);
    EXPECT_EQ(Abonne.Appels, 0);
}

TEST_F(AccesInternet, LeLienOuvreLaConfigEnRecherchantPuisRetesteSansEchec) {
    HttpsInjoignable();
    int fiches = 0;
    bool rechercher = false;
    DefinirAfficheurFicheConfigClientsHttp(
        [&](TWinControl*, ISessionsClientsHttp*, IAttente*, bool ARechercher) {
            ++fiches;
            rechercher = ARechercher;
            // The user mends the configuration in the dialog.
            SitesTestConfigClientsHttp::SetHotePageTestIntegree(
                Utf8VersUtf16("127.0.0.1:" + std::to_string(FPage.Serveur().Port())));
        });
    EXPECT_TRUE(Tester(kAccesInternetHttps, 0, [](auto& b) { b.CliquerLien(); }));
    EXPECT_EQ(fiches, 1);
    EXPECT_TRUE(rechercher);
    EXPECT_EQ(Abonne.Appels, 1);
}

// After the dialog, any failed URL fails the check, even one of a protocol
// that was not required: HTTPS reached again, an HTTP URL failing.
TEST_F(AccesInternet, LeSecondVerdictNeTolereAucunEchec) {
    HttpsInjoignable();
    DefinirAfficheurFicheConfigClientsHttp(
        [&](TWinControl*, ISessionsClientsHttp*, IAttente*, bool) {
            SitesTestConfigClientsHttp::SetHotePageTestIntegree(
                Utf8VersUtf16("127.0.0.1:" + std::to_string(FPage.Serveur().Port())));
            // The dialog's own searches may change the settings meanwhile:
            // a change made over an older copy is refused and the copy
            // renewed, as the dialog does the user's edit is made again.
            const String url = u"http://127.0.0.1:1/";
            for (int essai = 0; essai < 100 && !Liste(url); ++essai) S().AjouterUrlTest(url);
            ASSERT_TRUE(Liste(url));
        });
    EXPECT_FALSE(Tester(kAccesInternetHttps, 0, [](auto& b) { b.CliquerLien(); }));
    EXPECT_EQ(Abonne.Appels, 0);
    // The same results would have passed the first rule.
    RefPtr<IAttente> attente(Creer<TAttenteBloquante>());
    EXPECT_TRUE(AccesInternetTestConfigClientsHttp(S().TesterConfig(attente.get()), false, true));
}

// An exception (here no treatment maker) is shown and answers False.
TEST_F(AccesInternet, UneExceptionEstMontreeEtRepondFaux) {
    IFabriqueTraitementsSessions* fabrique = GetFabriqueTraitementsSessions();
    SetFabriqueTraitementsSessions(nullptr);
    const bool r = Tester(0, kAccesInternetAvecMessageSucces, [](auto& b) { b.Close(); });
    SetFabriqueTraitementsSessions(fabrique);
    EXPECT_FALSE(r);
    EXPECT_EQ(Messages->Textes, (std::vector<std::string>{Utf16VersUtf8(ChargerChaineRessource(
                                    SessionsClientsHttp_RS_TraitementsIndisponibles))}));
    EXPECT_EQ(Abonne.Appels, 0);
    EXPECT_EQ(Boites, 0);
}

TEST(TexteAideAccesInternet, CinqPointsEtLeLien) {
    const std::string html = U8(HtmlProblemeAccesInternet(u"Velmont", u"console"));
    EXPECT_NE(html.find("<div style=\"font-weight: bold;\">Velmont ne parvient pas à accéder à "
                        "internet.</div><br/>"),
              std::string::npos);
    EXPECT_NE(html.find("<ul style=\"list-style-type: dash; text-align: justify;\">"),
              std::string::npos);
    std::size_t items = 0;
    for (std::size_t p = html.find("<li style=\"margin-bottom: 10px;\">"); p != std::string::npos;
         p = html.find("<li style=\"margin-bottom: 10px;\">", p + 1))
        ++items;
    EXPECT_EQ(items, 5u);
    EXPECT_NE(html.find("<a href=\"ConfHtml\">\"Configuration > Configuration HTTP...\"</a>"),
              std::string::npos);
    EXPECT_NE(html.find("ne bloque pas le processus console."), std::string::npos);
    EXPECT_NE(html.find("autorise le processus console à utiliser"), std::string::npos);
    EXPECT_NE(html.find("\r\n"), std::string::npos);
}

}  // namespace
}  // namespace vx::tests
