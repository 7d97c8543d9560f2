/*
 * Drives the drawn combo box with recording canvases and a list that notes what it is asked, then
 * checks its colours in a real font on a bitmap. A click goes from the host router to the combo
 * box, which passes its items, corner and size to the list; the choice comes back through handlers
 * the combo box put on that list. The list can be shared and outlives the combo boxes, so several
 * tests follow who is told when it hides.
 */
#include <gtest/gtest.h>

#include <QImage>
#include <stdexcept>

#include "foundation/objects/Possede.h"
#include "ui/controls/dessines/DrawCombobox.h"
#include "ui/controls/dessines/HoteDrawControls.h"
#include "ui/controls/tests/CanvasGrasEssai.h"
#include "ui/controls/tests/PlancheEssai.h"
#include "ui/drawing/couleurs/JeuxCouleurs.h"
#include "ui/window/Bitmap.h"
#include "ui/window/Couleurs.h"
#include "ui/window/FacesPolice.h"
#include "ui/window/controles/Panneau.h"
#include "ui/window/tests/OutilsPixels.h"

namespace vx {
namespace {

using tests::TCanvasGrasEssai;

constexpr TCursor kCurseurClic = 25;

// The host's list, recording what the combo box asks of it; Choisir and
// Fermer play the real list's choice and hiding.
class TListeEssai : public TAbstractAutoCloseListBox {
public:
    TNotifyEvent GetOnCloseAccept() const override { return FOnCloseAccept; }
    void SetOnCloseAccept(TNotifyEvent A) override { FOnCloseAccept = std::move(A); }
    TNotifyEvent GetOnHide() const override { return FOnHide; }
    void SetOnHide(TNotifyEvent A) override { FOnHide = std::move(A); }
    TDrawItemEvent GetOnDrawItem() const override { return FOnDrawItem; }
    void SetOnDrawItem(TDrawItemEvent A) override { FOnDrawItem = std::move(A); }
    int GetItemIndex() const override { return FItemIndex; }
    void SetItemIndex(int A) override { FItemIndex = A; }
    TFont& GetFont() override { return Canvas.Font; }
    TCanvas& GetCanvas() override { return Canvas; }
    void SetDropDownCount(int) override {}
    void SetBoundsRect(const TRect&) override {}
    void SetComboRect(const TRect& R) override { ComboRect = R; }
    bool DroppedDown() const override { return Montree; }
    void Hide() override { Fermer(); }
    // Notes the request and does not call FOnHide, even if the list was already showing. A combo
    // box that opens it must therefore hide it first for the previous one to hear of it.
    void DropDown(TPoint APos, const std::vector<TTexteObjet>& AItems, int ARefWidth,
                  int ARefHeight, int AItemIndex) override {
        ++Deroulements;
        Position = APos;
        Items = AItems;
        Reference = {ARefWidth, ARefHeight};
        FItemIndex = AItemIndex;
        Montree = true;
    }

    // The list counts as closed and ComboRect is empty before FOnHide runs, so the handler sees
    // the final state. It fires even if the list was not showing.
    void Fermer() {
        Montree = false;
        ComboRect = {};
        if (FOnHide) FOnHide(nullptr);
    }
    // Hiding comes before the acceptance, so the combo box has already been told of the closing
    // when the choice arrives. The index is set first, because the accept handler is passed no
    // index and has to read it from the list.
    void Choisir(int AIndex) {
        FItemIndex = AIndex;
        Fermer();
        if (FOnCloseAccept) FOnCloseAccept(nullptr);
    }

    TCanvasGrasEssai Canvas;
    TNotifyEvent FOnCloseAccept, FOnHide;
    TDrawItemEvent FOnDrawItem;
    int FItemIndex = -1;
    bool Montree = false;
    int Deroulements = 0;
    TPoint Position;
    std::vector<TTexteObjet> Items;
    TSize Reference;
    TRect ComboRect;
};

// A combo box of three days at (10, 20) in a host, with the host's list.
// "0" is 8 × 16: the box is 2 + 16 + 2 high and 20 + 15 × 8 wide.
class ComboDessine : public ::testing::Test {
protected:
    ComboDessine() {
        // The current item is not set here: the tests count on a new combo box starting at index
        // 0, Lundi.
        auto combo = CreerPossede<TDrawCombobox>(&Hote, &Tampon, &Ecran, false, kCurseurClic);
        combo->Items() = {{u"Lundi"}, {u"Mardi"}, {u"Mercredi"}};
        combo->FListe = &Liste;
        C = static_cast<TDrawCombobox*>(Routeur.Ajouter(Possede<TDrawControl>(combo.release())));
        Peindre();
    }
    void Peindre() {
        Routeur.PreparerPeinture({0, 0});
        Routeur.Placer(C, {10, 20}, TCtrlColors::CreateOne(clNone));
        Tampon.Oublier();
        Ecran.Oublier();
        Routeur.PeindreVisibles({8, 16});
    }
    void Appuyer() {
        Routeur.SourisEnfoncee(mbLeft, ssLeft, 20, 25);
        Routeur.SourisRelachee(mbLeft, {}, 20, 25);
    }

    // The list and the canvases are declared before the router, so they are still alive when it
    // destroys its combo boxes. This matters because a combo box that goes while its list shows
    // hides that list.
    TListeEssai Liste;
    TCanvasGrasEssai Tampon;
    TCanvasGrasEssai Ecran;
    TPanel Hote{nullptr};
    THoteDrawControls Routeur{&Hote};
    TDrawCombobox* C = nullptr;
};

TEST_F(ComboDessine, TailleDUnZeroHautEtDeQuinzeCaracteres) {
    EXPECT_EQ(C->GetNbCaracteres(), 15);
    EXPECT_EQ(C->GetBoundsRect(), (TRect{10, 20, 150, 40}));
    // A count of 1 is raised to 2 for the width: 20 + 16 = 36 pixels, not 28.
    C->SetNbCaracteres(1);
    EXPECT_EQ(C->GetLargeurNaturelle(), 20 + 2 * 8) << "never under two characters";
}

TEST_F(ComboDessine, LeTexteEnGrasPuisLeBoutonEtSaFleche) {
    ASSERT_EQ(Tampon.Textes.size(), 1u);
    EXPECT_EQ(Tampon.Textes[0].Texte, u"Lundi");
    EXPECT_TRUE(Tampon.Textes[0].Gras);
    // Inset by (20 - 16) / 2; the button as wide as "0" is high at the
    // right end, (132, 22, 148, 38); the arrow of 20 / 3 centred in it, one
    // pen width left and down: its left edge ends the text's rectangle.
    EXPECT_EQ(C->TextRect(), (TRect{12, 22, 132 + (16 - 6) / 2 - 1, 38}));
    const std::vector<std::string> r = Tampon.Resume();
    ASSERT_FALSE(r.empty());
    EXPECT_EQ(r.front(), "Rectangle(10,20,150,40)");
    EXPECT_EQ(Tampon.Appels().front().CouleurPlume, VXJeuxCouleurs::CouleurTexteContraste());
    EXPECT_NE(std::find(r.begin(), r.end(), "FillRect(132,22,148,38)"), r.end())
        << "at rest the button is the field's colour";
    // The arrow starts at 136, where the text's rectangle ends: 132 + 5 - 1. It is drawn last, so
    // nothing covers it.
    EXPECT_EQ(r.back(), "Polygon(136,28,140,32,144,28)");
    const TAppelCanvas& fleche = Tampon.Appels().back();
    EXPECT_EQ(fleche.Nom, "Polygon");
    EXPECT_EQ(fleche.CouleurPinceau, CouleursNeutres[8]);

    // Hot: two halves framed.
    Ecran.Oublier();
    // The hover draws at once on Ecran, without Peindre. The button from 22 to 38 is split at 30
    // into two halves of 8 rows.
    C->SetEtatSurvol(true, {8, 16});
    const std::vector<std::string> s = Ecran.Resume();
    EXPECT_EQ(Ecran.Appels().front().CouleurPlume, VXJeuxCouleurs::CouleurSelection());
    EXPECT_NE(std::find(s.begin(), s.end(), "FillRect(132,22,148,30)"), s.end());
    EXPECT_NE(std::find(s.begin(), s.end(), "FillRect(132,30,148,38)"), s.end());
    EXPECT_NE(std::find(s.begin(), s.end(), "FrameRect(132,22,148,38)"), s.end());
}

TEST_F(ComboDessine, UnIndexHorsDesElementsNAffichePasDeTexte) {
    struct Cas {
        int Index;
        const char16_t* Hint;
        const char16_t* Texte;
        const char16_t* Bulle;
    };
    // -1 and 3 both fall outside the three items and give an empty text, and then no text is
    // drawn. A text that fits is not repeated in the hint, so Mardi with the hint Jour gives Jour
    // alone.
    const Cas cas[] = {
        {-1, u"", u"", u""},
        {3, u"Jour", u"", u"Jour"},
        {1, u"", u"Mardi", u""},
        {1, u"Jour", u"Mardi", u"Jour"},
    };
    for (const Cas& c : cas) {
        C->SetHint(c.Hint);
        C->SetItemIndex(c.Index);
        Peindre();
        EXPECT_EQ(C->GetTexte(), c.Texte) << c.Index;
        EXPECT_EQ(C->TexteAffiche(), c.Texte);
        EXPECT_EQ(Tampon.Textes.empty(), String(c.Texte).empty()) << c.Index;
        EXPECT_EQ(C->GetHintAt(20, 25), c.Bulle) << c.Index;
    }
    // Cut: the text follows the hint on a line of its own.
    C->Items()[1].Texte = u"Mardi de la semaine prochaine";
    Peindre();
    // Item 1 is still current from the last case. Its 29 characters at 8 pixels take 232, far more
    // than the 124 between 12 and 136, so the hint has to show it whole.
    EXPECT_EQ(C->GetHintAt(20, 25), u"Jour\r\nMardi de la semaine prochaine");
    C->SetHint(u"");
    EXPECT_EQ(C->GetHintAt(20, 25), u"Mardi de la semaine prochaine");
    RefPtr<IEtatControleDessine> etat = Supports<IEtatControleDessine>(C);
    ASSERT_TRUE(etat);
    EXPECT_EQ(etat->Genre(), IEtatControleDessine::gcdListeDeroulante);
    EXPECT_EQ(etat->TexteAffiche(), u"Mardi de la semaine prochaine");
}

TEST_F(ComboDessine, UnClicDerouleLaListeSousLeCombo) {
    Appuyer();
    ASSERT_EQ(Liste.Deroulements, 1);
    EXPECT_TRUE(C->Ouvert());
    // Opening ends the press, so the combo box does not stay pressed while the list shows.
    EXPECT_FALSE(C->Pressed());
    // The combo box hands over its own corner and size; working out the place underneath is left
    // to the list.
    EXPECT_EQ(Liste.Position, (TPoint{10, 20}));
    EXPECT_EQ(Liste.Reference, (TSize{140, 20}));
    EXPECT_EQ(Liste.ComboRect, (TRect{10, 20, 150, 40}));
    ASSERT_EQ(Liste.Items.size(), 3u);
    EXPECT_EQ(Liste.Items[2].Texte, u"Mercredi");
    EXPECT_EQ(Liste.FItemIndex, 0);
    EXPECT_FALSE(Liste.FOnDrawItem) << "without an owner drawing, the list's own";

    // The choice becomes the current item and is told.
    std::vector<int> changes;
    C->FOnChange = [&](TDrawCombobox* S, int AIndex) {
        EXPECT_EQ(S, C);
        changes.push_back(AIndex);
    };
    Liste.Choisir(2);
    EXPECT_FALSE(C->Ouvert());
    EXPECT_EQ(C->GetItemIndex(), 2);
    EXPECT_EQ(changes, std::vector<int>{2});
    EXPECT_EQ(C->GetTexte(), u"Mercredi");
}

TEST_F(ComboDessine, AppuyerListeOuverteLaFermeSansLaRouvrir) {
    Appuyer();
    ASSERT_TRUE(Liste.Montree);
    // This press closes the list without leaving the combo box pressed, so the release below has
    // no press to turn into a click.
    Routeur.SourisEnfoncee(mbLeft, ssLeft, 20, 25);
    EXPECT_FALSE(Liste.Montree);
    EXPECT_FALSE(C->Ouvert());
    EXPECT_FALSE(C->Pressed());
    Routeur.SourisRelachee(mbLeft, {}, 20, 25);
    EXPECT_EQ(Liste.Deroulements, 1) << "the release does not open it again";
    EXPECT_FALSE(Liste.Montree);

    // The next press opens it again.
    Appuyer();
    EXPECT_EQ(Liste.Deroulements, 2);
}

TEST_F(ComboDessine, LeDessinDuProprietaireEtLaPositionDeLHote) {
    struct Appel {
        bool DansListe;
        TCanvas* Canvas;
        int Index;
        TRect Rect;
    };
    std::vector<Appel> appels;
    C->FOnDrawItem = [&](TDrawCombobox*, bool ADansListe, TCanvas* ACanvas, int AIndex,
                         const TRect& ARect) {
        appels.push_back({ADansListe, ACanvas, AIndex, ARect});
    };
    C->FOnPositionListe = [](TDrawControl*, TPoint& APos) { APos.X += 100; };
    C->SetItemIndex(1);
    appels.clear();
    Peindre();
    ASSERT_EQ(appels.size(), 1u);
    EXPECT_FALSE(appels[0].DansListe);
    EXPECT_EQ(appels[0].Canvas, &Tampon);
    EXPECT_EQ(appels[0].Index, 1);
    // The owner gets the whole inside of the frame, button included: it ends at 148, where the
    // combo box's own text ends at 136.
    EXPECT_EQ(appels[0].Rect, (TRect{12, 22, 148, 38}));
    EXPECT_TRUE(Tampon.Textes.empty()) << "the owner draws the text";

    Appuyer();
    EXPECT_EQ(Liste.Position, (TPoint{110, 20}));
    ASSERT_TRUE(Liste.FOnDrawItem);
    appels.clear();
    // Plays the list drawing its item 2. The combo box passes the request on with the list's
    // canvas in place of Tampon and the rectangle unchanged.
    Liste.FOnDrawItem(nullptr, 2, {0, 0, 50, 20}, 0);
    ASSERT_EQ(appels.size(), 1u);
    EXPECT_TRUE(appels[0].DansListe);
    EXPECT_EQ(appels[0].Canvas, &Liste.Canvas);
    EXPECT_EQ(appels[0].Index, 2);
    EXPECT_EQ(appels[0].Rect, (TRect{0, 0, 50, 20}));
}

TEST_F(ComboDessine, DetruitListeOuverteLaListeSeFermeEtNeLAppellePlus) {
    Appuyer();
    ASSERT_TRUE(Liste.Montree);
    int changes = 0;
    C->FOnChange = [&](TDrawCombobox*, int) { ++changes; };
    Routeur.Retirer(C);
    EXPECT_FALSE(Liste.Montree);
    // The list keeps the handlers until another combo box opens it.
    Liste.Choisir(1);
    // Choisir calls whatever handlers the list still has; they must do nothing now that their
    // combo box is gone.
    EXPECT_EQ(changes, 0);
}

TEST(ComboDessineSansListe, UnClicNeDerouleRien) {
    TCanvasGrasEssai canvas;
    auto combo = CreerPossede<TDrawCombobox>(nullptr, &canvas, nullptr, false, kCurseurClic);
    combo->SetVisible(true);
    combo->MouseDown(ssLeft, 1, 1);
    combo->Click();
    EXPECT_FALSE(combo->Ouvert());
    EXPECT_FALSE(combo->Pressed());
}

// The box in a real font at rest and hot: the button's two halves, its
// frame and the arrow in their colours.
TEST(ComboDessinePixels, LeBoutonEtSaFleche) {
    ASSERT_TRUE(InscrirePolicesSubstitution());
    TBitmap planche;
    tests::PreparerBlanc(planche, 200, 70);
    TCanvas& c = planche.Canvas();
    // Both canvases are the bitmap's, so a drawing lands in the image whichever of the two the
    // combo box uses.
    auto repos = CreerPossede<TDrawCombobox>(nullptr, &c, &c, false, kCurseurClic);
    auto survole = CreerPossede<TDrawCombobox>(nullptr, &c, &c, false, kCurseurClic);
    const TPoint zero = c.TextExtent(u"0");
    for (TDrawCombobox* combo : {repos.get(), survole.get()}) {
        combo->Items() = {{u"Mercredi"}};
        combo->SetVisible(true);
        combo->SetPosition({6, combo == repos.get() ? 6 : 38});
        combo->SetEtatSurvol(combo == survole.get(), {zero.X, zero.Y});
    }
    const QImage image = planche.Image();
    EXPECT_TRUE(tests::SauverPlanche(image, "ComboDessine.png"));
    auto pixel = [&](int X, int Y) {
        const QRgb p = image.pixel(X, Y);
        return RGB(qRed(p), qGreen(p), qBlue(p));
    };
    auto rgb = [](TColor A) { return ColorToRGB(A); };
    for (TDrawCombobox* combo : {repos.get(), survole.get()}) {
        const TRect r = combo->GetBoundsRect();
        const int marge = (r.Hauteur() - zero.Y) / 2;
        // The same geometry as in the recorded test, from the real font's sizes. With a height of
        // 20 and a margin of 2, a right edge of 150 would give 150 - 20 + 2 = 132.
        const TRect bouton{r.Right - r.Hauteur() + marge, r.Top + marge, r.Right - marge,
                           r.Bottom - marge};
        const bool chaud = combo == survole.get();
        EXPECT_EQ(pixel(r.Left, r.Top + 5), rgb(chaud ? VXJeuxCouleurs::CouleurSelection()
                                                      : VXJeuxCouleurs::CouleurTexteContraste()))
            << "the frame";
        if (chaud) {
            // One pixel in from the edges steps past the frame; this point is in the upper half,
            // the next one in the lower.
            EXPECT_EQ(pixel(bouton.Left + 1, bouton.Top + 1), rgb(CouleursNeutres[0]));
            EXPECT_EQ(pixel(bouton.Left + 1, bouton.Bottom - 2), rgb(CouleursNeutres[3]));
            EXPECT_EQ(pixel(bouton.Left, bouton.Top + 3), rgb(CouleursNeutres[7]));
        } else {
            EXPECT_EQ(pixel(bouton.Left + 1, bouton.Top + 1),
                      rgb(VXJeuxCouleurs::CouleurFondSaisie(false)));
        }
        // The arrow's dark grey in the middle of the button.
        int fleche = 0;
        // Counts exact matches, so blended pixels on the slanted edges are left out and the
        // threshold stays low.
        for (int y = bouton.Top; y < bouton.Bottom; ++y)
            for (int x = bouton.Left; x < bouton.Right; ++x)
                fleche += pixel(x, y) == rgb(CouleursNeutres[8]);
        EXPECT_GT(fleche, 4);
        // The bold text stays left of the arrow.
        int encre = 0;
        for (int y = r.Top + marge; y < r.Bottom - marge; ++y)
            for (int x = r.Left + 2; x < combo->TextRect().Right; ++x)
                encre += qGray(image.pixel(x, y)) < 128;
        EXPECT_GT(encre, 20);
    }
}

// Two combo boxes of one host share its list: opening the second while the
// list shows for the first closes it for the first, which is told, rather
// than leaving it open for ever.
TEST_F(ComboDessine, DeuxCombosPourUneListe) {
    auto autre = CreerPossede<TDrawCombobox>(&Hote, &Tampon, &Ecran, false, kCurseurClic);
    autre->Items() = {{u"Matin"}, {u"Soir"}};
    autre->FListe = &Liste;
    auto* B = static_cast<TDrawCombobox*>(Routeur.Ajouter(Possede<TDrawControl>(autre.release())));
    // Peindre places just C, so its steps are repeated here with both combo boxes. At 60 the
    // second one is clear of the first, which ends at 40.
    Routeur.PreparerPeinture({0, 0});
    Routeur.Placer(C, {10, 20}, TCtrlColors::CreateOne(clNone));
    Routeur.Placer(B, {10, 60}, TCtrlColors::CreateOne(clNone));
    Routeur.PeindreVisibles({8, 16});

    Appuyer();
    ASSERT_TRUE(C->Ouvert());
    // (A click on the second one only closes the list: it is opened from
    // the program, as a key would.)
    B->Ouvrir();
    EXPECT_FALSE(C->Ouvert()) << "the first one was told its list went";
    EXPECT_TRUE(B->Ouvert());
    EXPECT_EQ(Liste.Deroulements, 2);
    ASSERT_EQ(Liste.Items.size(), 2u);
    // Fermer empties ComboRect, so the second combo box has to give its rectangle after the list
    // was hidden for the first.
    EXPECT_EQ(Liste.ComboRect, B->GetBoundsRect());

    // The choice is the second one's only.
    Liste.Choisir(1);
    // The handlers on the list are now the second combo box's, so the choice does not reach the
    // first, which stays at 0.
    EXPECT_FALSE(B->Ouvert());
    EXPECT_EQ(B->GetItemIndex(), 1);
    EXPECT_EQ(C->GetItemIndex(), 0);
}

}  // namespace
}  // namespace vx
