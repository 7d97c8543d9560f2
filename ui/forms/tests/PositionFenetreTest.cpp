/*
 * Checks how a form's placement is written to the user's store, parsed and restored on a known
 * monitor. Saving writes one text under the application's key, in the order
 * maximised;top;left;bottom;right, and restoring reads it back, then falls back to a centred or
 * moved rectangle when the text or the place does not suit. The fixture gives each test its own
 * store folder and one fictitious monitor, so expected rectangles can be computed by hand.
 */
#include <gtest/gtest.h>

#include <memory>

#include "EcransFictifsEssai.h"
#include "application/identite/InformationApplication.h"
#include "platform/registre/Registre.h"
#include "testing/DossierTemporaire.h"
#include "testing/PompeQt.h"
#include "ui/forms/fiches/PositionFenetre.h"
#include "ui/forms/fiches/VXForm.h"
#include "ui/window/fiches/OrdreFenetres.h"

namespace vx::tests {
namespace {

namespace pf = plateforme;

// The class name is part of the stored data: values are looked up as TFicheX followed by the
// suffix, so renaming the class breaks the expected names.
class TFicheX : public TVXCustomForm {
public:
    using TVXCustomForm::TVXCustomForm;
};

// Written out in full rather than built from ClefApplication, so a change of the key's layout
// shows up as a failure. Version 2024.1.0.5 is cut to 2024.1.
const String kClef = u"Software\\Velmont\\ORVANNE\\2024.1\\Windows";

// The user's store in a fresh folder, the application's key made, one
// 1920 × 1080 monitor.
class PositionFenetre : public TDossierTemporaire, public ::testing::Test {
protected:
    // The store's folder is redirected before InitialiserRegistre, so that the application's key
    // is made in the temporary folder.
    PositionFenetre() {
        pf::DefinirDossierRegistre(pf::RacineRegistre::UtilisateurCourant,
                                   (Chemin() / "utilisateur").string());
        // The work area is 40 pixels shorter than the monitor; the centred positions below are
        // computed from 1040, not 1080.
        FEcrans.Ajouter({0, 0, 1920, 1080}, {0, 0, 1920, 1040});
        RefPtr<IInformationApplication> info(Creer<TInformationApplication>(
            u"ORVANNE", PZX_OV, GAI_AdminServeurHttp, TypeVersion{2024, 1, 0, 5},
            TypePlateforme::win64, FRANCE, 0));
        InitialiserRegistre(*info);
        FFiche.reset(CreerVXForm<TFicheX>(nullptr));
        FFiche->SetBounds(0, 0, 640, 480);
    }
    // Undoes the constructor in reverse: the form goes while the registry still exists, and the
    // redirection is lifted only once the registry is closed.
    ~PositionFenetre() override {
        FFiche.reset();
        FinaliserRegistre();
        pf::DefinirDossierRegistre(pf::RacineRegistre::UtilisateurCourant, "");
        Pomper();
    }
    // A failed ASSERT leaves only this helper, not the test that called it.
    void Ecrire(const String& AClef, StringView ANom, StringView ATexte) {
        Registre()->EcrireUserClef(AClef, ANom, ATexte);
        ASSERT_FALSE(Registre()->WasError());
    }
    String Lire(const String& AClef, StringView ANom) {
        return Registre()->LireUserClef(AClef, ANom);
    }

    TEcransEssai FEcrans;
    std::unique_ptr<TFicheX> FFiche;
};

TEST_F(PositionFenetre, LaClefPorteLeNomEtLaVersionCourte) {
    EXPECT_EQ(ClefApplication(), u"Software\\Velmont\\ORVANNE\\2024.1\\");
    const String chemin[] = {u"Print"};
    EXPECT_EQ(ClefPositions(chemin), kClef + u"\\Print");
}

TEST_F(PositionFenetre, UneFicheMaximiseeEcritSonRectangleNormal) {
    FFiche->HandleNeeded();
    FFiche->SetBounds(100, 50, 800, 600);
    FFiche->SetWindowState(wsMaximized);
    SauvegarderPosition(*FFiche, {}, u"");
    // The normal rectangle is kept, not the maximised one: left 100 + width 800 gives right 900,
    // top 50 + height 600 gives bottom 650.
    EXPECT_EQ(Lire(kClef, u"TFicheX"), u"1;50;100;650;900");
}

TEST_F(PositionFenetre, UneFicheNormaleEcritSesBornesSousSonSuffixe) {
    FFiche->SetBounds(10, 20, 300, 200);
    const String chemin[] = {u"Print"};
    SauvegarderPosition(*FFiche, chemin, u"poLandscape");
    EXPECT_EQ(Lire(kClef + u"\\Print", u"TFicheXpoLandscape"), u"0;20;10;220;310");
}

TEST_F(PositionFenetre, LesTextesMalFormesNeDonnentAucunePosition) {
    // Too few fields, a letter as a number, too many fields, a word that is no flag, an empty
    // text, and a letter in the last place.
    for (const char16_t* texte : {u"0;50;100;650", u"0;a;100;650;900", u"0;50;100;650;900;1",
                                  u"oui;50;100;650;900", u"", u"0; 50;100;650;x"}) {
        EXPECT_FALSE(AnalyserPosition(texte).has_value()) << String(texte).size();
    }
    // The flag may be the word True or a number; a number other than zero counts as maximised,
    // even -3.
    const auto lue = AnalyserPosition(u"True;50;100;650;900");
    ASSERT_TRUE(lue.has_value());
    EXPECT_TRUE(lue->Maximisee);
    EXPECT_EQ(lue->Rect, (TRect{100, 50, 900, 650}));
    EXPECT_FALSE(AnalyserPosition(u"0;50;100;650;900")->Maximisee);
    EXPECT_TRUE(AnalyserPosition(u"-3;50;100;650;900")->Maximisee);
}

TEST_F(PositionFenetre, UneValeurIllisibleCentreLaFicheASaTailleSurLeMoniteurPrincipal) {
    auto principale = std::unique_ptr<TFicheX>(CreerVXForm<TFicheX>(nullptr));
    DefinirFormePrincipale(principale.get());
    for (const char16_t* texte : {u"0;50;100;650", u"0;a;100;650;900"}) {
        Ecrire(kClef, u"TFicheX", texte);
        // Moved away on each pass, so the second text cannot pass on the position left by the
        // first.
        FFiche->SetBounds(5, 5, 640, 480);
        RestaurerPosition(*FFiche, {}, u"", kModeTailleFiche);
        // Centred in the work area with its size kept: (1920 - 640) / 2 = 640 and (1040 - 480) / 2
        // = 280.
        EXPECT_EQ(FFiche->BoundsRect(), (TRect{640, 280, 1280, 760}));
        EXPECT_NE(FFiche->WindowState(), wsMaximized);
    }
    // The main form is unregistered before its pointer destroys it at the end of the scope.
    DefinirFormePrincipale(nullptr);
}

TEST_F(PositionFenetre, UnePositionRestaureeResteALaPremiereApparition) {
    Ecrire(kClef, u"TFicheX", u"0;50;100;650;900");
    RestaurerPosition(*FFiche, {}, u"", kModeTailleFiche);
    // The first showing could apply a default position of its own; the restored one must win.
    FFiche->Show();
    Pomper();
    EXPECT_EQ(FFiche->BoundsRect(), (TRect{100, 50, 900, 650}));
}

TEST_F(PositionFenetre, UnePositionLueEstRestaureeMaximisee) {
    Ecrire(kClef, u"TFicheX", u"1;50;100;650;900");
    RestaurerPosition(*FFiche, {}, u"", kModeTailleFiche);
    EXPECT_EQ(FFiche->WindowState(), wsMaximized);
    TWindowPlacement placement;
    ASSERT_TRUE(GetWindowPlacement(FFiche->Handle(), placement));
    EXPECT_EQ(placement.rcNormalPosition, (TRect{100, 50, 900, 650}));
}

TEST_F(PositionFenetre, UnCoinHorsDesMoniteursVaALaZoneDuPrincipal) {
    // Top 5000 is far below the monitor. The 300 × 300 size is kept and the corner goes to the
    // work area's origin.
    Ecrire(kClef, u"TFicheX", u"0;100;5000;400;5300");
    RestaurerPosition(*FFiche, {}, u"", kModeTailleFiche);
    EXPECT_EQ(FFiche->BoundsRect(), (TRect{0, 0, 300, 300}));
}

TEST_F(PositionFenetre, UnRectangleQuiDebordeDuBureauEstCentre) {
    // Here the corner (1700, 900) is on the monitor, but right 2100 and bottom 1200 run past it,
    // so the stored size is dropped for the one the mode gives.
    Ecrire(kClef, u"TFicheX", u"0;900;1700;1200;2100");
    RestaurerPosition(*FFiche, {}, u"", kModeQuatreCinquiemes);
    // Four fifths of 1920 × 1040, centred on the monitor.
    EXPECT_EQ(FFiche->Width(), 1536);
    EXPECT_EQ(FFiche->Height(), 832);
    EXPECT_EQ(FFiche->Left(), 960 - 768);
    EXPECT_EQ(FFiche->Top(), 520 - 416);
}

TEST_F(PositionFenetre, DeuxSuffixesGardentDeuxPlacements) {
    const String chemin[] = {u"Print"};
    FFiche->SetBounds(10, 10, 300, 400);
    SauvegarderPosition(*FFiche, chemin, u"poPortrait");
    FFiche->SetBounds(50, 60, 500, 300);
    SauvegarderPosition(*FFiche, chemin, u"poLandscape");
    // Restores the older of the two first: had the suffix been ignored, the second save would have
    // overwritten it.
    RestaurerPosition(*FFiche, chemin, u"poPortrait", kModeTailleFiche);
    EXPECT_EQ(FFiche->BoundsRect(), (TRect{10, 10, 310, 410}));
    RestaurerPosition(*FFiche, chemin, u"poLandscape", kModeTailleFiche);
    EXPECT_EQ(FFiche->BoundsRect(), (TRect{50, 60, 550, 360}));
}

TEST_F(PositionFenetre, SansRegistreRienNEstEcritNiRestaure) {
    // The fixture's destructor calls FinaliserRegistre again, so it has to accept a second call.
    FinaliserRegistre();
    FFiche->SetBounds(10, 20, 300, 200);
    SauvegarderPosition(*FFiche, {}, u"");
    RestaurerPosition(*FFiche, {}, u"", kModeTailleFiche);
    EXPECT_EQ(FFiche->BoundsRect(), (TRect{10, 20, 310, 220}));
    TPositionFenetre lue;
    EXPECT_FALSE(LirePosition(*FFiche, {}, u"", lue));
}

}  // namespace
}  // namespace vx::tests
