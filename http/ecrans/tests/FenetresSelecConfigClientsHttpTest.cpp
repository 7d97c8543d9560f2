// The results and proposals windows and the testers, shown modally and
// driven through their controls: the results' rows, columns, pictures and
// refusals, the search button, a proposal applied or not, the proxies
// window's "Tester" against the loopback built-in page.

#include <gtest/gtest.h>

#include <QTimer>

#include "console/tests/DialoguesEssai.h"
#include "foundation/text/Utf.h"
#include "http/ecrans/FenetresSelecConfigClientsHttp.h"
#include "http/tests/TestConfigClientsHttpEssai.h"
#include "ui/controls/boutons/VXButton.h"
#include "ui/drawing/images/CacheImages.h"
#include "ui/forms/utilitaires/ControlsUtils.h"
#include "ui/listviews/listeselec/OptionsAffichageCellule.h"
#include "ui/listviews/listeselec/VXListeSelec.h"

namespace vx::tests {
namespace {

// Drives the results, proposals and proxies windows on sessions built by a fixture with its own
// image cache, local page and treatment factory. One test reads the results' contents object
// directly; the others open real modal windows through SurFenetre, which queues an action, makes
// the blocking call that opens the window, and lets the action run inside that window's event
// loop. The actions copy captions, visibility and column counts into locals, because the window is
// gone once the call returns. The effect of a choice is then read back from the sessions, the same
// object the windows were given.
std::string U8(const String& A) {
    return Utf16VersUtf8(A);
}

class FenetresSelecConfigHttp : public TestDialogues {
protected:
    // Member initialisers have run by now, so FCache exists. The dictionary is a singleton that
    // outlives the fixture, hence the matching removal in the destructor.
    FenetresSelecConfigHttp() {
        TSingletonDictionnaireExtensions::AjouterExtensions(
            {IGestionCacheImages::IID}, static_cast<IGestionCacheImages*>(FCache.get()));
    }
    // The body runs before the members are destroyed, so the entry goes while FCache still holds
    // the cache.
    ~FenetresSelecConfigHttp() override {
        TSingletonDictionnaireExtensions::SupprimerExtension(IGestionCacheImages::IID);
    }
    ISessionsClientsHttp& S() { return FEnv.Sessions(); }
    // A new reference to the object FEnv gives out, not a copy: what a window changes through it
    // is seen through S().
    RefPtr<IConfigClientsHttp> Config() { return RefPtr<IConfigClientsHttp>(&FEnv.Sessions()); }

    // Runs AAction on the top-most selection window once shown, AAvant
    // returning; what AAction left open is closed after a while.
    template <class F, class G>
    auto SurFenetre(F&& AAvant, G AAction) {
        // Shared with the timer's lambda, so that a callback firing after AAvant has returned
        // finds false and leaves the test's locals alone.
        auto actif = std::make_shared<bool>(true);
        // A zero delay still waits for an event loop: the action runs in the loop of the modal
        // window AAvant opens, not here.
        QTimer::singleShot(0, [AAction, actif] {
            if (!*actif) return;
            // Null when the front form is of another type or there is none. The action is then
            // skipped and the caller's captured values keep their initial state.
            auto* d = dynamic_cast<TVXSelec*>(VXControlsUtils::GetFormePremierPlan());
            if (d) AAction(*d);
        });
        // Blocks until the window closes. The result is stored so that the flag drops before
        // returning, which is why an AAvant with nothing to report must still return a value.
        auto r = AAvant();
        *actif = false;
        return r;
    }

    RefPtr<TGestionCacheImages> FCache{Creer<TGestionCacheImages>(0, false)};
    TPageIntegreeEssai FPage;
    TFabriqueTraitementsEssai FFabrique;
    // Declared after the page and the factory, so it is built once they exist and destroyed before
    // them.
    TSessionsTestConfigEssai<> FEnv;
};

TEST_F(FenetresSelecConfigHttp, ResultatsLignesDeLaConfigEtImagesParEtat) {
    ASSERT_TRUE(S().AjouterUrlTest(u"http://a/"));
    ASSERT_TRUE(S().AjouterUrlTest(u"http://b/"));
    // Three rows are expected but only two have a result: the built-in page, and "a" under a URL
    // in capitals.
    TypeTabResultatsTestsConfigClientsHttp r = {
        {FPage.Url(), etcSucces, u"Code HTTP 200 (OK)", u"", u""},
        {u"HTTP://A/", etcAuthProxyNecessaire, u"Code HTTP 407 (Auth)", u"p:1", u""},
    };
    RefPtr<TContenuSelecResultat> c(Creer<TContenuSelecResultat>(Config(), r));
    TLignesSelec choix, autres;
    std::int32_t n = 0;
    // The false return is the expected one: the row count comes back in n, choix stays empty, and
    // the cells are asked for one by one below.
    ASSERT_FALSE(c->Remplir(nullptr, choix, autres, n, false));
    ASSERT_EQ(n, 3);
    EXPECT_TRUE(choix.empty());
    // The numbers are column, then row: (0, 0) is the built-in page's URL and (3, 1) the proxy
    // used for "a".
    EXPECT_EQ(c->GetTexteCellule(nullptr, 0, 0), FPage.Url());
    // The result is found whatever the URL's case; none for "b".
    EXPECT_EQ(U8(c->GetTexteCellule(nullptr, 1, 1)), "Authentification nécessaire");
    EXPECT_EQ(c->GetTexteCellule(nullptr, 2, 1), u"Code HTTP 407 (Auth)");
    EXPECT_EQ(c->GetTexteCellule(nullptr, 3, 1), u"p:1");
    for (int col = 1; col < 4; ++col) EXPECT_EQ(c->GetTexteCellule(nullptr, col, 2), u"");
    auto options = TypeOptionsAffichageImageCellule::Create();
    // Only the state column has a picture, and only on a row with a result: row 2 has none, nor
    // has column 0 of row 1.
    EXPECT_NE(c->GetImageCellule(nullptr, 1, 1, options), nullptr);
    EXPECT_EQ(c->GetImageCellule(nullptr, 1, 2, options), nullptr);
    EXPECT_EQ(c->GetImageCellule(nullptr, 0, 1, options), nullptr);
    const struct {
        TypeEtatTestConfigClientsHttp Etat;
        const char* Nom;
    } images[] = {{etcErreurComm, "CocheCroixRouge"},
                  {etcAuthProxyNecessaire, "VerrouJaune"},
                  {etcErreurServeur, "CocheGrise"},
                  {etcSucces, "CocheVerte"}};
    // The name alone is not enough: it must also lead to a picture in the cache.
    for (const auto& i : images) {
        EXPECT_EQ(U8(TContenuSelecResultat::NomImageEtat(i.Etat)), i.Nom);
        EXPECT_NE(FCache->GetImageRessource(TContenuSelecResultat::NomImageEtat(i.Etat)), nullptr)
            << i.Nom;
    }
    // The built-in page is greyed and kept; two rows are never deleted.
    EXPECT_TRUE(c->EstEnLectureSeule(nullptr, 0, 0));
    EXPECT_FALSE(c->EstEnLectureSeule(nullptr, 0, 1));
    String libelle;
    // Row 0 alone is refused as built-in, {1, 2} as a pair although both rows are ordinary, and
    // {2} alone is accepted.
    EXPECT_FALSE(c->AutoriserSuppression(nullptr, {0}, libelle));
    EXPECT_FALSE(c->AutoriserSuppression(nullptr, {1, 2}, libelle));
    EXPECT_TRUE(c->AutoriserSuppression(nullptr, {2}, libelle));
    // The deletion reaches the sessions at once: "b" was row 2, so the built-in page and "a"
    // remain.
    EXPECT_TRUE(c->Supprimer(nullptr, {2}));
    EXPECT_EQ(S().GetTabUrlTestPlusBuiltIn(), (TypeListeNoms{FPage.Url(), u"http://a/"}));
    std::int32_t ligne = 0;
    EXPECT_FALSE(c->Editer(nullptr, cEditSelecLigne, 0, ligne));
}

TEST_F(FenetresSelecConfigHttp, BoutonChercherSeulementSurDemande) {
    const TypeTabResultatsTestsConfigClientsHttp r = {
        {FPage.Url(), etcErreurComm, u"Délai dépassé", u"", u""}};
    // Holds what is read from the open window, for checks made after it has closed. The braces
    // that fill it follow this field order.
    struct Vu {
        bool Visible = false;
        String Caption, Titre;
        std::int32_t Colonnes = 0;
    };
    Vu avec, sans;
    const bool cherche = SurFenetre(
        [&] {
            return TContenuSelecResultat::AfficherResultats(
                Config(), u"Test de la configuration courante", r,
                kResultatsAvecProxyUtilise | kResultatsAvecChercherMeilleure);
        },
        [&](TVXSelec& d) {
            avec = {d.BoutonCustom->Visible(), d.BoutonCustom->Caption(), d.Caption(),
                    d.FListe->GetNbColonnesAffichees()};
            Capturer(d, "ResultatsTestConfigHttp");
            // The click both closes the window and makes AfficherResultats return true, the sign
            // that a search is wanted.
            d.BoutonCustom->Click();
        });
    EXPECT_TRUE(cherche);
    EXPECT_TRUE(avec.Visible);
    EXPECT_EQ(U8(avec.Caption), "Chercher une meilleure configuration");
    EXPECT_EQ(U8(avec.Titre), "Test de la configuration courante");
    EXPECT_EQ(avec.Colonnes, 4);
    // With no flag set the proxy column goes, leaving three columns out of four, the button is
    // hidden, and a plain close returns false.
    const bool chercheSans = SurFenetre(
        [&] { return TContenuSelecResultat::AfficherResultats(Config(), u"Test", r, 0); },
        [&](TVXSelec& d) {
            sans = {d.BoutonCustom->Visible(), d.BoutonCustom->Caption(), d.Caption(),
                    d.FListe->GetNbColonnesAffichees()};
            d.Close();
        });
    EXPECT_FALSE(chercheSans);
    EXPECT_FALSE(sans.Visible);
    EXPECT_EQ(sans.Colonnes, 3);
}

TEST_F(FenetresSelecConfigHttp, UnePropositionValideeSAppliqueUneFermetureRien) {
    TypePropositionModifConfigClientsHttp wpad;
    wpad.GenreConfigProxy = gcpWpad;
    // The starting kind must differ from the proposed one, or neither the refusal nor the
    // application below would prove anything.
    ASSERT_EQ(S().GetGenreConfigProxy(), gcpConfigSysteme);
    bool fermee = SurFenetre(
        [&] {
            TContenuSelecProposition::Afficher(Config(), {wpad});
            return true;
        },
        [](TVXSelec& d) { d.Close(); });
    ASSERT_TRUE(fermee);
    EXPECT_EQ(S().GetGenreConfigProxy(), gcpConfigSysteme);
    String titre;
    SurFenetre(
        [&] {
            TContenuSelecProposition::Afficher(Config(), {wpad});
            return true;
        },
        [&](TVXSelec& d) {
            titre = d.Caption();
            Capturer(d, "PropositionsConfigHttp");
            // No row is selected first: validating is enough to apply the only proposal.
            d.BoutonValider->Click();
        });
    EXPECT_EQ(U8(titre), "Modifications suggérées");
    EXPECT_EQ(S().GetGenreConfigProxy(), gcpWpad);
}

// "Tester" on the first row tests direct access; the results window
// names it and leaves the proxies window open.
TEST_F(FenetresSelecConfigHttp, TesterLaLigneSansProxy) {
    std::vector<String> titresResultats;
    bool resteOuverte = false;
    SurFenetre(
        [&] {
            ChoisirProxyConfigClientsHttp(Config(), RefPtr<IAttente>(Creer<TAttenteBloquante>()),
                                          false, nullptr);
            return true;
        },
        [&](TVXSelec& d) {
            EXPECT_EQ(U8(d.BoutonCustom->Caption()), "Tester");
            // Every results window is noted and closed while the watch runs.
            auto actif = std::make_shared<bool>(true);
            // The function reschedules itself, so it holds itself only weakly: a strong capture
            // would form a cycle that never frees it.
            auto guetter = std::make_shared<std::function<void()>>();
            std::weak_ptr<std::function<void()>> faible = guetter;
            *guetter = [&, actif, faible] {
                if (!*actif) return;
                auto* r = dynamic_cast<TVXSelec*>(VXControlsUtils::GetFormePremierPlan());
                // The proxies window is also a TVXSelec, so it is excluded by address. Without
                // that the watch would note and close it too.
                if (r && r != &d && r->Visible()) {
                    titresResultats.push_back(r->Caption());
                    r->Close();
                }
                // Looks again 20 ms later with a copy of the function. Once guetter is gone the
                // lock fails and the chain stops.
                if (auto g = faible.lock()) QTimer::singleShot(20, *g);
            };
            // Must be queued before the click, which opens the results window and does not return
            // until the watch has closed it.
            QTimer::singleShot(0, *guetter);
            d.FListe->SelectionnerLignes({0});
            d.BoutonCustom->Click();
            // Read before the Close below, which would otherwise hide whether the test itself had
            // closed the window.
            resteOuverte = d.Visible();
            *actif = false;
            d.Close();
        });
    EXPECT_EQ(titresResultats, (std::vector<String>{u"Test sans passer par un serveur proxy"}));
    EXPECT_TRUE(resteOuverte);
}

}  // namespace
}  // namespace vx::tests
