#include <gtest/gtest.h>

#include <QImage>

#include "foundation/objects/Possede.h"
#include "ui/controls/dessines/DrawInterrupteur.h"
#include "ui/controls/tests/CanvasGrasEssai.h"
#include "ui/controls/tests/PlancheEssai.h"
#include "ui/window/Bitmap.h"
#include "ui/window/FacesPolice.h"
#include "ui/window/tests/OutilsPixels.h"

namespace vx {
namespace {

using tests::TCanvasGrasEssai;

constexpr TCursor kCurseurClic = 25;

// The switch is 14 high; "Non" and "Oui" are 24 pixels wide in regular,
// 30 in bold.
class Interrupteur : public ::testing::Test {
protected:
    // Shown at (10, 20), AWidth wide (0: its natural width), painted.
    void Placer(int AWidth = 0) {
        I->SetVisible(true);
        I->SetWidth(AWidth);
        I->SetPosition({10, 20});
        Tampon.Oublier();
        I->SetEtatSurvol(false, {8, 16});
    }
    bool InterrupteurDessine() const {
        for (const TAppelCanvas& a : Tampon.Appels())
            if (a.Nom.starts_with("CheminLisse")) return true;
        return false;
    }

    TCanvasGrasEssai Tampon;
    TCanvasGrasEssai Ecran;
    Possede<TDrawToggleSwitch> I =
        CreerPossede<TDrawToggleSwitch>(nullptr, &Tampon, &Ecran, false, kCurseurClic);
};

TEST_F(Interrupteur, LargeurNaturelleSelonLesTextesEtLEtat) {
    struct Cas {
        const char16_t* Gauche;
        const char16_t* Droite;
        bool Actif;
        int Largeur;
    };
    const Cas cas[] = {
        {u"", u"", false, 28},
        {u"", u"", true, 28},
        // Each text in its bold width, 14 / 3 pixels from the switch,
        // whichever state: the bold one never needs more room.
        {u"Non", u"", false, 30 + 4 + 28},
        {u"Non", u"", true, 30 + 4 + 28},
        {u"", u"Oui", false, 28 + 4 + 30},
        {u"", u"Oui", true, 28 + 4 + 30},
        {u"Non", u"Oui", false, 30 + 4 + 28 + 4 + 30},
        {u"Non", u"Oui", true, 30 + 4 + 28 + 4 + 30},
    };
    for (const Cas& c : cas) {
        I->SetTextes(c.Gauche, c.Droite);
        I->SetActif(c.Actif);
        EXPECT_EQ(I->GetHeight(), 14);
        EXPECT_EQ(I->GetLargeurNaturelle(), c.Largeur)
            << "gauche " << !String(c.Gauche).empty() << " droite " << !String(c.Droite).empty()
            << " actif " << c.Actif;
    }
    EXPECT_FALSE(Tampon.Font.Style().Contient(fsBold)) << "the style given back after measuring";
}

TEST_F(Interrupteur, LesTextesEncadrentLInterrupteurQuiNeBougePas) {
    I->SetTextes(u"Non", u"Oui");
    Placer();
    // The left text in its bold room; the switch from 10 + 30 + 14 / 3 = 44,
    // 28 wide; the right text 4 past it, to the right edge.
    EXPECT_EQ(I->RectTexteGauche(), (TRect{10, 20, 40, 34}));
    EXPECT_TRUE(InterrupteurDessine());
    EXPECT_EQ(I->RectTexteDroite(), (TRect{76, 20, 106, 34}));
    ASSERT_EQ(Tampon.Textes.size(), 2u);
    EXPECT_EQ(Tampon.Textes[0].Texte, u"Non");
    EXPECT_TRUE(Tampon.Textes[0].Gras);
    EXPECT_EQ(Tampon.Textes[1].Texte, u"Oui");
    EXPECT_FALSE(Tampon.Textes[1].Gras);
    EXPECT_EQ(I->GetHintAt(90, 25), u"") << "a text that fits has no hint";
    EXPECT_EQ(I->GetHintAt(20, 25), u"");

    // On: the styles swap, the places stay.
    I->SetActif(true);
    Placer();
    EXPECT_EQ(I->RectTexteGauche(), (TRect{10, 20, 40, 34}));
    EXPECT_EQ(I->RectTexteDroite(), (TRect{76, 20, 106, 34}));
    EXPECT_EQ(I->GetHintAt(90, 25), u"") << "the bold right text fits too";
    ASSERT_EQ(Tampon.Textes.size(), 2u);
    EXPECT_FALSE(Tampon.Textes[0].Gras);
    EXPECT_TRUE(Tampon.Textes[1].Gras);
    EXPECT_EQ(I->TexteAffiche(), u"Oui");
}

TEST_F(Interrupteur, SansTexteDeuxFoisLaHauteur) {
    Placer();
    EXPECT_EQ(I->GetBoundsRect(), (TRect{10, 20, 38, 34}));
    EXPECT_TRUE(InterrupteurDessine());
    EXPECT_TRUE(Tampon.Textes.empty());
    EXPECT_EQ(I->RectTexteGauche(), (TRect{10, 20, 10, 20}));
    EXPECT_EQ(I->RectTexteDroite(), (TRect{38, 20, 38, 20}));
}

TEST_F(Interrupteur, TropEtroitLesTextesCoupesEtPasDInterrupteur) {
    I->SetTextes(u"Non", u"Oui");
    Placer(24);
    // The left text gets the 24 pixels there are; the switch does not fit.
    EXPECT_EQ(I->RectTexteGauche(), (TRect{10, 20, 34, 34}));
    ASSERT_EQ(Tampon.Textes.size(), 1u);
    EXPECT_EQ(Tampon.Textes[0].Texte, u"Non");
    EXPECT_FALSE(InterrupteurDessine());
    EXPECT_EQ(I->GetHintAt(20, 25), u"Non") << "the cut text";
    I->SetHint(u"Présence");
    EXPECT_EQ(I->GetHintAt(20, 25), u"Présence");

    // A right text alone, too narrow: the switch is dropped, nothing else drawn.
    I->SetHint(u"");
    I->SetTextes(u"", u"Oui");
    Placer(20);
    EXPECT_FALSE(InterrupteurDessine());
    EXPECT_TRUE(Tampon.Textes.empty());
}

TEST_F(Interrupteur, SurvoleSeulLInterrupteurEstRedessine) {
    I->SetTextes(u"Non", u"Oui");
    Placer();
    Ecran.Oublier();
    I->SetEtatSurvol(true, {8, 16});
    EXPECT_TRUE(Ecran.Textes.empty());
    bool chemin = false;
    for (const TAppelCanvas& a : Ecran.Appels()) chemin |= a.Nom.starts_with("CheminLisse");
    EXPECT_TRUE(chemin);
}

TEST_F(Interrupteur, LeClicBasculeAvantLeGestionnaire) {
    Placer();
    std::vector<bool> vus;
    I->FOnClick = [&](TObject*) { vus.push_back(I->GetActif()); };
    for (int i = 0; i < 2; ++i) {
        I->MouseDown(ssLeft, 12, 22);
        I->Click();
        EXPECT_FALSE(I->Pressed());
    }
    I->Click();  // not pressed
    EXPECT_EQ(vus, (std::vector<bool>{true, false}));
    RefPtr<IEtatControleDessine> etat = Supports<IEtatControleDessine>(I.get());
    ASSERT_TRUE(etat);
    EXPECT_EQ(etat->Genre(), IEtatControleDessine::gcdInterrupteur);
}

// The columns holding ink (not near white) between AGauche and ADroite.
int ColonnesEncrees(const QImage& AImage, int AGauche, int ADroite, int AHaut, int ABas) {
    int colonnes = 0;
    for (int x = AGauche; x < ADroite; ++x)
        for (int y = AHaut; y < ABas; ++y)
            if (qGray(AImage.pixel(x, y)) < 160) {
                ++colonnes;
                break;
            }
    return colonnes;
}

// The same word on both sides, in a real font: the holding side's is bold,
// so its ink is wider.
TEST(InterrupteurPixels, LeCoteQuiTientEstEnGras) {
    ASSERT_TRUE(InscrirePolicesSubstitution());
    TBitmap planche;
    tests::PreparerBlanc(planche, 240, 60);
    TCanvas& c = planche.Canvas();
    struct Ligne {
        Possede<TDrawToggleSwitch> I;
        int Y;
    };
    Ligne lignes[] = {
        {CreerPossede<TDrawToggleSwitch>(nullptr, &c, nullptr, false, kCurseurClic), 6},
        {CreerPossede<TDrawToggleSwitch>(nullptr, &c, nullptr, false, kCurseurClic), 34}};
    for (Ligne& l : lignes) {
        l.I->SetTextes(u"Actif", u"Actif");
        l.I->SetActif(l.Y > 20);
        l.I->SetVisible(true);
        l.I->SetPosition({6, l.Y});
        l.I->SetEtatSurvol(false, {7, 14});
    }
    const QImage image = planche.Image();
    EXPECT_TRUE(tests::SauverPlanche(image, "InterrupteurTextes.png"));
    for (Ligne& l : lignes) {
        const TRect g = l.I->RectTexteGauche(), d = l.I->RectTexteDroite();
        const int encreGauche = ColonnesEncrees(image, g.Left, g.Right, g.Top, g.Bottom);
        const int encreDroite = ColonnesEncrees(image, d.Left, d.Right, d.Top, d.Bottom);
        ASSERT_GT(encreGauche, 0);
        ASSERT_GT(encreDroite, 0);
        if (l.I->GetActif())
            EXPECT_LT(encreGauche, encreDroite) << "on: the right text bold";
        else
            EXPECT_GT(encreGauche, encreDroite) << "off: the left text bold";
        // The switch between them has ink of its own.
        EXPECT_GT(ColonnesEncrees(image, g.Right + 1, d.Left - 1, g.Top, g.Bottom), 10);
    }
}

}  // namespace
}  // namespace vx
