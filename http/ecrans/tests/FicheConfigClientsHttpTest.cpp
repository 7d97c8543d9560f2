// The dialog "Configuration HTTP" shown modally and driven through its
// controls on graphical sessions of the test's own: redrawing from the
// configuration (radios set without their click, the own "..." only under
// the own settings, read-only colours, the credentials list), a change made
// behind the sessions' back shown after the idle check, the test button
// (no search offered when every test passes, Shift+Ctrl straight to the
// search).

#include <gtest/gtest.h>

#include <QTimer>

#include "console/menus/BoutonBouclier.h"
#include "console/menus/ConfigAdminWindows.h"
#include "console/serveurhttp/adminwindows/LanceurConfigAdminWindows.h"
#include "console/tests/DialoguesEssai.h"
#include "database/netbase/EtatClavier.h"
#include "foundation/services/AttenteBloquante.h"
#include "foundation/services/ServicesApplication.h"
#include "foundation/systeme/RestrictionsApiWindows.h"
#include "foundation/text/Utf.h"
#include "http/configuration/ThreadConfigClientsHttp.h"
#include "http/ecrans/FicheConfigClientsHttp.h"
#include "http/ecrans/SessionsClientsHttpAppGraphique.h"
#include "http/tests/TestConfigClientsHttpEssai.h"
#include "testing/ReglagesRestaures.h"
#include "ui/controls/boutons/VXButton.h"
#include "ui/controls/boutons/VXFlatBoutonImage.h"
#include "ui/controls/cases/VXRadioCheck.h"
#include "ui/controls/saisies/EditionSkin.h"
#include "ui/drawing/dpi/ValeursDpi.h"
#include "ui/drawing/images/CacheImages.h"
#include "ui/forms/fiches/VXForm.h"
#include "ui/grid/panneau/InfosZoneLibre.h"
#include "ui/grid/panneau/TypeBoutonInterne.h"
#include "ui/grid/panneau/VXSkinListe.h"
#include "ui/listviews/listeselec/VXListeSelec.h"
#include "ui/window/Fenetres.h"
#include "ui/window/fiches/OrdreFenetres.h"

namespace vx::tests {
namespace {

// Builds the dialog on the fixture's sessions, or shows it through them, then acts on either side
// and checks the other: a change in the sessions must reach the controls, a click must reach the
// sessions, the search factory or the administration launcher. Handlers that open modal windows
// block, so GuetterSelections must be started first; its timer chain notes and closes those
// windows until the caller clears the returned flag. The image cache, keyboard state, dialog hook
// and launcher are process-wide settings, which the fixture or the test clears after use.
std::string U8(const String& A) {
    return Utf16VersUtf8(A);
}

// A keyboard whose two answers are fixed at construction, so a test can hold Shift+Ctrl without
// real key events. It takes effect through EtatClavier::Installer and stays until another is
// installed.
class TClavierEssai : public Implements<TObjetInterfacable, IEtatClavier> {
public:
    TClavierEssai(bool AShift, bool AControle) : FShift(AShift), FControle(AControle) {}
    bool ShiftEnfonce() override { return FShift; }
    bool ControleEnfonce() override { return FControle; }

private:
    bool FShift, FControle;
};

// The test's treatments, counting the searches asked.
class TFabriqueComptee : public TFabriqueTraitementsEssai {
public:
    std::unique_ptr<ITraitementRechercheAutresConfigClientsHttp> CreerRecherche(
        RefPtr<IAttente> AAttente, TThreadConfigClientsHttp* AThreadConfig,
        winhttp::HINTERNET ASession, const TypeConfigClientsHttp& AConfig) override {
        // Counted when the treatment is created, so a count of 0 means that no search was even
        // prepared.
        ++Recherches;
        return TFabriqueTraitementsEssai::CreerRecherche(std::move(AAttente), AThreadConfig,
                                                         ASession, AConfig);
    }
    int Recherches = 0;
};

class FicheConfigHttp : public TestDialogues {
protected:
    // FCache is already built here. Its entry goes into a singleton dictionary, so the destructor
    // has to take it out before the next test.
    FicheConfigHttp() {
        TSingletonDictionnaireExtensions::AjouterExtensions(
            {IGestionCacheImages::IID}, static_cast<IGestionCacheImages*>(FCache.get()));
    }
    ~FicheConfigHttp() override {
        // Done after every test, whether or not it installed a keyboard: otherwise a held
        // Shift+Ctrl would carry over and change what the test button does.
        EtatClavier::Installer(nullptr);
        TSingletonDictionnaireExtensions::SupprimerExtension(IGestionCacheImages::IID);
    }
    TSessionsClientsHttpAppGraphique& S() { return FEnv.Sessions(); }
    // A new dialog on the shared sessions, owned by the caller. The final false means no search at
    // opening; the tests that want one build the dialog themselves with true.
    std::unique_ptr<TFicheConfigClientsHttp> Fiche() {
        return std::unique_ptr<TFicheConfigClientsHttp>(CreerVXForm<TFicheConfigClientsHttp>(
            nullptr, RefPtr<ISessionsClientsHttp>(&S()), FAttente, false));
    }
    // Every selection window shown meanwhile: its caption noted, closed.
    std::shared_ptr<bool> GuetterSelections(std::vector<String>& ATitres) {
        // Handed back to the caller, who must set it to false before ATitres goes out of scope,
        // since the watch writes there by reference.
        auto actif = std::make_shared<bool>(true);
        auto guetter = std::make_shared<std::function<void()>>();
        std::weak_ptr<std::function<void()>> faible = guetter;
        *guetter = [&ATitres, actif, faible] {
            if (!*actif) return;
            // Looks through the living forms rather than only the front one, so a selection window
            // under another form is found too.
            for (TCustomForm* f : FormesVivantes())
                if (auto* d = dynamic_cast<TVXSelec*>(f); d && d->Visible()) {
                    // Two entries per window, the caption then the button's caption, or an empty
                    // string when the button is hidden. Readers of the list therefore step by two.
                    ATitres.push_back(d->Caption());
                    ATitres.push_back(d->BoutonCustom->Visible() ? d->BoutonCustom->Caption()
                                                                 : String());
                    d->Close();
                }
            // Runs again in 20 ms while the function still has an owner, so windows opened one
            // after the other are all caught.
            if (auto g = faible.lock()) QTimer::singleShot(20, *g);
        };
        QTimer::singleShot(0, *guetter);
        // Keeps the only lasting strong reference. Without it the function would be freed on
        // return, the weak lock would fail, and the watch would end after its first turn.
        FGuets.push_back(guetter);
        return actif;
    }

    RefPtr<TGestionCacheImages> FCache{vx::Creer<TGestionCacheImages>(0, false)};
    TPageIntegreeEssai FPage;
    TFabriqueComptee FFabrique;
    // Built after the page and the factory and destroyed before them.
    TSessionsTestConfigEssai<TSessionsClientsHttpAppGraphique> FEnv;
    RefPtr<IAttente> FAttente{vx::Creer<TAttenteBloquante>()};
    std::vector<std::shared_ptr<std::function<void()>>> FGuets;
};

TEST_F(FicheConfigHttp, LeGenreCocheSonRadioSansSonClic) {
    auto f = Fiche();
    EXPECT_EQ(U8(f->Caption()), "Configuration HTTP");
    EXPECT_EQ(f->ClientWidth(), 685);
    EXPECT_EQ(f->ClientHeight(), 638);
    ASSERT_EQ(S().GetGenreConfigProxy(), gcpConfigSysteme);
    EXPECT_TRUE(f->rbConfigSysteme->Checked());
    int clics = 0;
    // Counts calls to the click handler, to tell a radio ticked by a redraw from one the user
    // clicked.
    f->rbUrlConfigProxies->OnClick = [&](TControl*) { ++clics; };
    // The change is made on the sessions, yet the checks follow with no call to Actualiser: the
    // dialog redraws itself on it.
    ASSERT_TRUE(S().SetGenreConfigProxy(gcpUrlConfig));
    EXPECT_TRUE(f->rbUrlConfigProxies->Checked());
    EXPECT_FALSE(f->rbConfigSysteme->Checked());
    EXPECT_EQ(clics, 0);
    // The URL's "..." comes alive with its own kind, while the own settings' button stays
    // disabled.
    EXPECT_TRUE(f->btnUrlConfigProxies->Enabled());
    EXPECT_FALSE(f->btnProxyHttpVelmont->Enabled());
}

TEST_F(FicheConfigHttp, LesBoutonsPropresSeulementSousLesParametresPropres) {
    auto f = Fiche();
    const TColor gris = TFicheConfigClientsHttp::kCouleurLectureSeule;
    // Under the system's settings the own fields are grey as well, not just the system's, which
    // stay so throughout.
    for (TVXEdit* e :
         {f->edProxyHttpSysteme, f->edProxyHttpsSysteme, f->edTabExceptionsProxiesSysteme,
          f->edProxyHttpVelmont, f->edProxyHttpsVelmont, f->edTabExceptionsProxiesVelmont})
        EXPECT_EQ(e->Color(), gris) << U8(e->Name());
    for (TVXButton* b :
         {f->btnProxyHttpVelmont, f->btnProxyHttpsVelmont, f->btnTabExceptionsProxiesVelmont})
        EXPECT_FALSE(b->Enabled());
    // A double click on an own edit opens nothing while they are not used.
    std::vector<String> titres;
    auto actif = GuetterSelections(titres);
    // The handlers are called directly, since a click on a disabled button would not show that
    // they refuse by themselves.
    f->btnProxyHttpVelmontClick();
    f->btnTabExceptionsProxiesVelmontClick();
    // Gives the watch its turn in the event loop, so that a window opened by mistake would be
    // noted before the list is checked.
    Pomper();
    *actif = false;
    EXPECT_TRUE(titres.empty());
    ASSERT_TRUE(S().SetProxyHttpVelmont(u"p:1"));
    ASSERT_TRUE(S().SetGenreConfigProxy(gcpConfigVelmont));
    EXPECT_EQ(f->edProxyHttpVelmont->Text(), u"p:1");
    // Only the own fields turn to the window colour; the system's remain read-only under either
    // kind.
    EXPECT_EQ(f->edProxyHttpVelmont->Color(), clWindow);
    EXPECT_EQ(f->edProxyHttpSysteme->Color(), gris);
    for (TVXButton* b :
         {f->btnProxyHttpVelmont, f->btnProxyHttpsVelmont, f->btnTabExceptionsProxiesVelmont})
        EXPECT_TRUE(b->Enabled());
    // A second watch is needed because clearing the first flag ended the first chain for good. The
    // list was just found empty, so entry 0 below comes from this one.
    auto actif2 = GuetterSelections(titres);
    // Returns only when the watch has closed the proxy window, so its caption is already in the
    // list afterwards.
    f->btnProxyHttpVelmontClick();
    *actif2 = false;
    ASSERT_FALSE(titres.empty());
    EXPECT_EQ(U8(titres[0]), "Serveurs proxy");
}

TEST_F(FicheConfigHttp, SansAuthentifiantLaListeLeDitEtSaPoubelleEstInactive) {
    auto f = Fiche();
    auto* liste = f->lstProxiesAvecInfoAuth->ListeChoix;
    EXPECT_TRUE(liste->GetZoneLibre()->Visible());
    EXPECT_EQ(U8(liste->GetZoneLibre()->Caption()),
              "Aucun authentifiant n'est enregistré pour l'instant");
    ASSERT_NE(liste->GetBouton(bPoubelle), nullptr);
    EXPECT_FALSE(liste->GetBouton(bPoubelle)->Enabled());
    TypeInfoAuthHttp a;
    a.Identifiant.AffecterEnClair(u"alice");
    a.MotDePasse.AffecterEnClair(u"secret");
    // Stored straight on the configuration thread, past the sessions' setters, hence the explicit
    // redraw that follows.
    S().ThreadConfig()->SetInfoAuthProxy(u"p:1", a);
    f->Actualiser();
    EXPECT_FALSE(liste->GetZoneLibre()->Visible());
    EXPECT_TRUE(liste->GetBouton(bPoubelle)->Enabled());
    EXPECT_EQ(S().GetTabProxiesAvecInfoAuth(), TypeListeNoms{u"p:1"});
}

TEST_F(FicheConfigHttp, LesAnciennesVersionsTlsSuiventLaConfig) {
    auto f = Fiche();
    ASSERT_FALSE(S().GetUtiliserVersionsTLSDuSysteme());
    EXPECT_TRUE(f->cbAnciennesVersionsTLS->Enabled());
    EXPECT_FALSE(f->cbAnciennesVersionsTLS->Checked());
    // Ticking from code reaches the sessions here, as a user's click would; compare the radios,
    // whose redraw must not fire their click.
    f->cbAnciennesVersionsTLS->SetChecked(true);
    EXPECT_TRUE(S().GetAnciennesVersionsTLS());
}

// Under the system's TLS versions the box cannot be changed and shows no
// tick, whatever the file holds; otherwise it shows the file's choice. The
// configuration thread reads the platform's restrictions when it is made:
// the test's sessions are made under the record it sets.
TEST_F(FicheConfigHttp, LaCaseDesAnciennesVersionsTlsSelonLesVersionsDuSysteme) {
    for (const bool systeme : {false, true}) {
        SCOPED_TRACE(systeme ? "system's versions" : "own choice");
        // A copy of the current record with a single field changed, so the other restrictions stay
        // as they were.
        TypeRestrictionsApiWindows restrictions = RestrictionsApiWindows();
        restrictions.UtiliserVersionsTLSDuSysteme = systeme;
        // Lives for one turn of the loop and puts the former record back at its end. It must come
        // before env, whose configuration thread reads the record when made.
        const auto reglage = ReglageTemporaire(
            [](TypeRestrictionsApiWindows A) { DefinirRestrictionsApiWindows(A); },
            [] { return RestrictionsApiWindows(); }, restrictions);
        TSessionsTestConfigEssai<TSessionsClientsHttpAppGraphique> env;
        ASSERT_EQ(env.Sessions().GetUtiliserVersionsTLSDuSysteme(), systeme);
        // The file holds true in both passes. A box without a tick under the system's versions
        // therefore comes from the rule and not from the stored choice.
        env.Sessions().SetAnciennesVersionsTLS(true);
        ASSERT_TRUE(env.Sessions().GetAnciennesVersionsTLS());
        // Built on this turn's sessions, not the fixture's, which were made under the former
        // record. Declared after env, it is destroyed before it.
        std::unique_ptr<TFicheConfigClientsHttp> f(CreerVXForm<TFicheConfigClientsHttp>(
            nullptr, RefPtr<ISessionsClientsHttp>(&env.Sessions()), FAttente, false));
        EXPECT_EQ(f->cbAnciennesVersionsTLS->Enabled(), !systeme);
        EXPECT_EQ(f->cbAnciennesVersionsTLS->Checked(), !systeme);
        // A redraw after a change keeps it so.
        env.Sessions().SetAnciennesVersionsTLS(false);
        // Going to false and back to true makes a real change while ending on the same value, so
        // the expected state is the one checked before.
        env.Sessions().SetAnciennesVersionsTLS(true);
        f->Actualiser();
        EXPECT_EQ(f->cbAnciennesVersionsTLS->Enabled(), !systeme);
        EXPECT_EQ(f->cbAnciennesVersionsTLS->Checked(), !systeme);
    }
    // Read after the loop, when the second pass, which had set the field to true, has ended.
    EXPECT_FALSE(RestrictionsApiWindows().UtiliserVersionsTLSDuSysteme) << "the record put back";
}

// The copy to the system's settings needs administrator rights: for
// someone who has none the button shows the shield just before its caption,
// at its own width (that of the fields above it); for an administrator it
// shows none.
TEST_F(FicheConfigHttp, LeBouclierDeLaCopieSelonLesDroits) {
    for (const bool administrateur : {true, false}) {
        SCOPED_TRACE(administrateur ? "administrator" : "not an administrator");
        const auto test = DefinirTestAdministrateurConfigAdminWindows(
            [administrateur] { return administrateur; });
        auto f = Fiche();
        // The former test comes back as soon as the dialog is built: the button settles its shield
        // during construction, and the checks below do not depend on the replaced test.
        DefinirTestAdministrateurConfigAdminWindows(test);
        TBoutonBouclier* b = f->btnCopierConfigVelmontVersConfigSysteme;
        EXPECT_EQ(b->Bouclier(), !administrateur);
        EXPECT_EQ(b->Width(), f->edProxyHttpVelmont->Width());
        EXPECT_EQ(b->Left(), f->edProxyHttpVelmont->Left());
        // The dialog and the button need their handles before there is a widget to grab; the
        // picture below is taken without showing the dialog.
        f->HandleNeeded();
        b->HandleNeeded();
        ASSERT_NE(b->Widget(), nullptr);
        const QImage image = b->Widget()->grab().toImage();
        ASSERT_FALSE(image.isNull());
        // Tells the shield's blue from greys and dark text by margins. For example (40, 90, 200)
        // passes, as 200 > 100 and 200 > 120, while (128, 128, 128) fails both.
        const auto bleu = [&](int X, int Y) {
            const QColor c = image.pixelColor(X, Y);
            return c.blue() > c.red() + 60 && c.blue() > c.green() + 30;
        };
        const TRect zone = b->ZoneBouclier();
        const int milieu = b->Height() / 2;
        // Without a shield the zone is empty and no pixel of the button may be blue. The rest of
        // the loop measures the shield, so it is skipped.
        if (administrateur) {
            EXPECT_EQ(zone.Largeur(), 0);
            for (int y = 0; y < image.height(); ++y)
                for (int x = 0; x < image.width(); ++x) ASSERT_FALSE(bleu(x, y)) << x << "," << y;
            continue;
        }
        ASSERT_EQ(zone.Largeur(),
                  VXDPI::ValeurSelonDPIDonne(TBoutonBouclier::kCoteBouclier, b->CurrentPPI()));
        // The shield's two halves: the left one darker.
        const QColor gauche = image.pixelColor(zone.Left + zone.Largeur() / 4, milieu);
        const QColor droite = image.pixelColor(zone.Left + 3 * zone.Largeur() / 4, milieu);
        EXPECT_TRUE(bleu(zone.Left + zone.Largeur() / 4, milieu)) << gauche.name().toStdString();
        EXPECT_TRUE(bleu(zone.Left + 3 * zone.Largeur() / 4, milieu))
            << droite.name().toStdString();
        EXPECT_LT(gauche.lightness(), droite.lightness());
        // Nothing blue outside it.
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (x < zone.Left || x >= zone.Right || y < zone.Top || y >= zone.Bottom) {
                    ASSERT_FALSE(bleu(x, y)) << x << "," << y;
                }
        // The caption starts a few pixels after it.
        int texte = -1;
        // Goes column by column from the shield's edge to the first dark pixel, a value under 128
        // out of 255. Two rows are left out at the top and bottom so that a border there is not
        // taken for text.
        for (int x = zone.Right; x < image.width() && texte < 0; ++x)
            for (int y = 2; y < image.height() - 2 && texte < 0; ++y)
                if (image.pixelColor(x, y).value() < 128) texte = x;
        // Strictly greater, so at least the column at zone.Right is clear. It also fails when no
        // dark pixel was found, texte then being -1.
        ASSERT_GT(texte, zone.Right);
        // Allows twice the scaled gap plus two pixels, as a letter may start a little inside its
        // cell. A scaled gap of 4 gives a limit of 10.
        EXPECT_LE(
            texte - zone.Right,
            2 * VXDPI::ValeurSelonDPIDonne(TBoutonBouclier::kEcartBouclier, b->CurrentPPI()) + 2);
        Capturer(*f, "FicheConfigClientsHttp-bouclier");
    }
}

TEST_F(FicheConfigHttp, UnChangementDAilleursParaitApresLaVerificationAuRepos) {
    String vu;
    // The hook that shows the dialog is process-wide: it is emptied, set by the registration
    // below, and emptied again at the end for the tests that follow.
    DefinirAfficheurFicheConfigClientsHttp({});
    InscrireFicheConfigClientsHttp();
    // Queued before the blocking call further down, so it runs in the dialog's own modal loop.
    QTimer::singleShot(0, [&] {
        for (TCustomForm* c : FormesVivantes())
            if (auto* f = dynamic_cast<TFicheConfigClientsHttp*>(c)) {
                TypeConfigClientsHttp copie = S().ThreadConfig()->GetCopieConfig();
                // Goes through the thread with a copy of the configuration, so the sessions are
                // not told and the dialog still shows the old value.
                S().ThreadConfig()->SetProxyHttpVelmont(u"ailleurs:8080", copie);
                // Runs the idle services by hand instead of waiting for the loop to be idle. The
                // check among them brings the change into the sessions and then the field.
                TServicesApplication::Invoquer(dsiIdle);
                vu = f->edProxyHttpVelmont->Text();
                Capturer(*f, "FicheConfigClientsHttp");
                // Without this the call that shows the dialog would not return.
                f->Close();
            }
    });
    S().AfficherConfigClientsHttp(nullptr, FAttente.get(), false);
    DefinirAfficheurFicheConfigClientsHttp({});
    EXPECT_EQ(U8(vu), "ailleurs:8080");
}

TEST_F(FicheConfigHttp, ToutReussitPasDeRechercheProposee) {
    auto f = Fiche();
    std::vector<String> titres;
    auto actif = GuetterSelections(titres);
    f->btnTesterClick();
    *actif = false;
    // One window and its pair of entries: the caption, then an empty string because the search
    // button is hidden when nothing failed.
    EXPECT_EQ(titres, (std::vector<String>{u"Test de la configuration courante", u""}));
    EXPECT_EQ(FFabrique.Recherches, 0);
}

TEST_F(FicheConfigHttp, ShiftCtrlVaDroitALaRecherche) {
    // Installed before the dialog is made and the button clicked. The fixture's destructor takes
    // it away.
    EtatClavier::Installer(RefPtr<IEtatClavier>(Creer<TClavierEssai>(true, true)));
    auto f = Fiche();
    std::vector<String> titres;
    auto actif = GuetterSelections(titres);
    f->btnTesterClick();
    *actif = false;
    // No results window: the proposals, or the message that there is none.
    EXPECT_EQ(FFabrique.Recherches, 1);
    // Steps by two to compare window captions only, leaving out the button captions stored between
    // them.
    for (std::size_t i = 0; i < titres.size(); i += 2)
        EXPECT_NE(U8(titres[i]), "Test de la configuration courante");
    // Either outcome is accepted, since this test does not fix what the search finds: with no
    // proposal a message must say so, otherwise the first window must be the proposals.
    if (titres.empty())
        EXPECT_EQ(Messages->Textes,
                  (std::vector<std::string>{"Aucune meilleure configuration n'a été trouvée."}));
    else
        EXPECT_EQ(U8(titres[0]), "Modifications suggérées");
}

// The Windows administration is asked to make the own settings the
// system's, over the dialog.
class TLanceurEssai : public Implements<TObjetInterfacable, ILanceurConfigAdminWindows> {
public:
    // Launches nothing and only notes what it was asked. The owner and sessions are kept as plain
    // pointers, meant for comparison and not for use.
    void LancerConfigAdminWindows(TComponent* AProprietaire,
                                  const TypeParamConfigAdminWindows& AParam,
                                  IInterface* ASessions) override {
        ++Appels;
        Proprietaire = AProprietaire;
        Param = AParam;
        Sessions = ASessions;
    }
    int Appels = 0;
    TComponent* Proprietaire = nullptr;
    TypeParamConfigAdminWindows Param;
    IInterface* Sessions = nullptr;
};

TEST_F(FicheConfigHttp, CopierVersLeSystemeParLAdministrationWindows) {
    auto f = Fiche();
    RefPtr<TLanceurEssai> lanceur(vx::Creer<TLanceurEssai>());
    TSingletonDictionnaireExtensions::AjouterExtensions(
        {ILanceurConfigAdminWindows::IID}, static_cast<ILanceurConfigAdminWindows*>(lanceur.get()));
    f->btnCopierConfigVelmontVersConfigSysteme->Click();
    // Removed before the first ASSERT, which would leave the function on failure with the test's
    // launcher still registered.
    TSingletonDictionnaireExtensions::SupprimerExtension(ILanceurConfigAdminWindows::IID);
    ASSERT_EQ(lanceur->Appels, 1);
    // The administration must open over this dialog, with the HTTP change requested, not silently,
    // and with sessions supplied.
    EXPECT_EQ(lanceur->Proprietaire, f.get());
    EXPECT_TRUE(lanceur->Param.ChangerConfigHttpSysteme);
    EXPECT_FALSE(lanceur->Param.ModeSilencieux);
    EXPECT_TRUE(lanceur->Param.Affichages.EstVide());
    EXPECT_NE(lanceur->Sessions, nullptr);
    // Without the tools the user is told so.
    f->btnCopierConfigVelmontVersConfigSystemeClick();
    EXPECT_EQ(lanceur->Appels, 1);
    ASSERT_EQ(Messages->Textes.size(), 1u);
}

// Asked to search at opening, the dialog does so once shown, and says
// nothing when there is no better configuration.
TEST_F(FicheConfigHttp, RechercheALOuverture) {
    // The final true asks for the search at opening; nothing below clicks the test button, so the
    // one search counted comes from the opening.
    std::unique_ptr<TFicheConfigClientsHttp> f(CreerVXForm<TFicheConfigClientsHttp>(
        nullptr, RefPtr<ISessionsClientsHttp>(&S()), FAttente, true));
    std::vector<String> titres;
    auto actif = GuetterSelections(titres);
    // Left open: the search runs once the dialog is up, then it is closed.
    Modal(*f, [] {});
    *actif = false;
    EXPECT_EQ(FFabrique.Recherches, 1);
    for (std::size_t i = 0; i < titres.size(); i += 2)
        EXPECT_EQ(U8(titres[i]), "Modifications suggérées");
    // Differs from the Shift+Ctrl search, which reports that nothing was found: here silence is
    // required whatever the outcome.
    EXPECT_TRUE(Messages->Textes.empty());
}

// A dialog closed before its search starts does not search.
TEST_F(FicheConfigHttp, FermeeAvantLaRechercheNeCherchePas) {
    std::unique_ptr<TFicheConfigClientsHttp> f(CreerVXForm<TFicheConfigClientsHttp>(
        nullptr, RefPtr<ISessionsClientsHttp>(&S()), FAttente, true));
    // Posts the search message and sets the closing result in the same handler, so the request is
    // waiting in the queue when the dialog is already on its way out.
    f->OnShow = [&](TControl*) {
        PostMessage(f->Handle(), TFicheConfigClientsHttp::kMessageRechercherAutresConfig, 0, 0);
        f->SetModalResult(mrCancel);
    };
    f->ShowModal();
    // Delivers what the closed dialog left in the queue. A late search would be counted here,
    // before the check.
    Pomper();
    EXPECT_EQ(FFabrique.Recherches, 0);
}

}  // namespace
}  // namespace vx::tests
