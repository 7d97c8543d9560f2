// The scroll bands of a list panel: what they are made of, their bar's
// events, the layout of their buttons, labels and bar, their visibility
// and their painting.

#include <gtest/gtest.h>

#include <QDir>
#include <QImage>
#include <string>
#include <vector>

#include "ui/controls/barres/VXScrollBar.h"
#include "ui/controls/boutons/VXFlatBoutonImage.h"
#include "ui/controls/conteneurs/PanneauSkin.h"
#include "ui/controls/libelles/VXLabel.h"
#include "ui/drawing/couleurs/JeuxCouleurs.h"
#include "ui/drawing/tests/ModeSombre.h"
#include "ui/grid/panneau/VXAscenseurHListe.h"
#include "ui/grid/panneau/VXAscenseurVListe.h"
#include "ui/grid/panneau/VXSkinListeBoutonImage.h"
#include "ui/grid/tests/GrilleEssai.h"
#include "ui/grid/tests/GrilleFenetreEssai.h"
#include "ui/grid/tests/SourceLignesEssai.h"
#include "ui/window/Bitmap.h"
#include "ui/window/MetriquesSysteme.h"

namespace vx {
namespace {

// Both bands go through one table, so they must agree on everything but name, bar name and bar
// kind. The panel here is never shown, so these facts have to hold from construction, without a
// window.
TEST(AscenseurListe, LesBandesSontFaitesDeLeurBarreEtDeLeursLibelles) {
    tests::ListeEssai essai;
    TVXCustomSkinListe& liste = *essai.Liste;
    TVXAscenseurVListe& v = *liste.AscenseurVertical();
    TVXAscenseurHListe& h = *liste.AscenseurHorizontal();
    struct TCas {
        TVXAscenseurListe* Bande;
        const char16_t* Nom;
        const char16_t* NomBarre;
        TScrollBarKind Genre;
    };
    for (const TCas& c : {TCas{&v, u"AscenseurV", u"ScrollV", sbVertical},
                          TCas{&h, u"AscenseurH", u"ScrollH", sbHorizontal}}) {
        SCOPED_TRACE(std::to_string(c.Genre));
        EXPECT_EQ(c.Bande->Name(), c.Nom);
        EXPECT_EQ(c.Bande->Caption(), u"");
        EXPECT_EQ(c.Bande->Owner(), &liste);
        EXPECT_EQ(c.Bande->Parent(), &liste);
        EXPECT_EQ(c.Bande->Liste(), &liste);
        EXPECT_EQ(c.Bande->Grille(), essai.Grille);
        ASSERT_NE(c.Bande->ScrollBar(), nullptr);
        EXPECT_EQ(c.Bande->ScrollBar()->Name(), c.NomBarre);
        EXPECT_EQ(c.Bande->ScrollBar()->Kind(), c.Genre);
        EXPECT_EQ(c.Bande->ScrollBar()->Parent(), c.Bande);
        // The list is empty at this stage even though the band can have internal buttons, reached
        // through BoutonInterne: it holds the buttons that callers add.
        EXPECT_TRUE(c.Bande->Boutons().empty());
    }
    // A band takes the panel's reserved size when made.
    const TVXAscenseurVListe nouvelleV(&essai.Forme, &liste);
    // The form is the owner and the panel is passed separately, so these two are extra bands
    // beside the panel's own. As locals they are destroyed before the form.
    const TVXAscenseurHListe nouvelleH(&essai.Forme, &liste);
    EXPECT_EQ(nouvelleV.Width(), liste.GetLargeurAscenseurV());
    EXPECT_EQ(nouvelleH.Height(), liste.GetHauteurAscenseurH());

    struct TLibelle {
        TVXLabel* Libelle;
        const char16_t* Nom;
        TColor Fond, Texte;
    };
    for (const TLibelle& l :
         {TLibelle{h.LabelExtraction(), u"Extraction", TColor(0xC5C5C5), clBlack},
          TLibelle{h.LabelSelection(), u"Selection", clGray, clWhite}}) {
        ASSERT_NE(l.Libelle, nullptr);
        // The background colour tells the two rows apart in a failure message, as clGray appears
        // in the selection row alone.
        SCOPED_TRACE(l.Fond == clGray ? "Selection" : "Extraction");
        EXPECT_EQ(l.Libelle->Name(), l.Nom);
        EXPECT_EQ(l.Libelle->Parent(), &h);
        EXPECT_EQ(l.Libelle->Caption(), u"");
        EXPECT_FALSE(l.Libelle->AutoSize());
        EXPECT_FALSE(l.Libelle->Transparent());
        EXPECT_EQ(l.Libelle->Alignment(), taCenter);
        EXPECT_EQ(l.Libelle->Layout(), tlCenter);
        EXPECT_EQ(l.Libelle->Color(), l.Fond);
        EXPECT_EQ(l.Libelle->Font().Color(), l.Texte);
    }
}

TEST(AscenseurListe, LaBandeEstDuGrisMoyenDuMode) {
    struct TCas {
        bool Sombre;
        TColor Couleur;
    };
    tests::ListeEssai essai;
    for (const TCas& c : {TCas{false, TColor(0xE2E2E2)}, TCas{true, TColor(0x4B4B4B)}}) {
        SCOPED_TRACE(c.Sombre ? "dark" : "light");
        // The mode has to be set before the bands are made, since the test reads the colour a new
        // band starts with. Declared first, it is also destroyed last, after both bands of the
        // turn.
        const tests::TModeSombre mode(c.Sombre);
        TVXAscenseurVListe v(&essai.Forme, essai.Liste);
        TVXAscenseurHListe h(&essai.Forme, essai.Liste);
        EXPECT_EQ(v.Color(), c.Couleur);
        EXPECT_EQ(h.Color(), c.Couleur);
    }
}

// A button that reports its own destruction by setting the caller's flag. It keeps a reference, so
// the flag must outlive the button.
class TBoutonEssai : public TVXFlatBoutonImage {
public:
    TBoutonEssai(TComponent* AOwner, bool& ALibere)
        : TVXFlatBoutonImage(AOwner), FLibere(ALibere) {}
    ~TBoutonEssai() override { FLibere = true; }

private:
    bool& FLibere;
};

// Ownership test: the buttons are made with no owner component, so the band's own list is what
// must destroy them.
TEST(AscenseurListe, LaBandeLibereSesBoutons) {
    tests::ListeEssai essai;
    // Made with new so that the test can pick the moment of destruction, while the form and the
    // two flags are still alive.
    auto* bande = new TVXAscenseurVListe(&essai.Forme, essai.Liste);
    bande->SetParent(&essai.Forme);
    bool premier = false, second = false;
    for (bool* libere : {&premier, &second}) {
        auto bouton = std::make_unique<TBoutonEssai>(nullptr, *libere);
        bouton->SetParent(bande);
        // The move leaves the local pointer empty, so the end of the loop turn destroys nothing
        // and both flags are still false just before the delete.
        bande->Boutons().push_back(std::move(bouton));
    }
    delete bande;
    EXPECT_TRUE(premier);
    EXPECT_TRUE(second);
}

// A panel that counts its relayouts and leaves its bands where the test
// puts them.
class TListeActualisee : public TVXCustomSkinListe {
public:
    using TVXCustomSkinListe::TVXCustomSkinListe;
    // Runs up until a test sets it back to 0, so an expected count covers the calls made since the
    // last reset.
    int Actualisations = 0;
    // The base version is deliberately not called: a real relayout could move the bands away from
    // the bounds the tests compute from.
    void Actualiser() override { ++Actualisations; }
};

// The bands of a shown panel, placed by hand at the sizes the system's
// scroll-bar metrics give at 96 DPI.
class Bandes : public tests::GrilleEnFenetre<TListeActualisee> {
protected:
    // The base class has already built Liste, so the band references can be bound here. W and HH
    // are declared before V and H, and the body relies on both.
    Bandes()
        : W(GetSystemMetricsForDpi(SM_CXVSCROLL, 96)),
          HH(GetSystemMetricsForDpi(SM_CYHSCROLL, 96) + 2),
          V(*Liste->AscenseurVertical()),
          H(*Liste->AscenseurHorizontal()) {
        // The one tool button a panel shows at first: the tests choose
        // theirs.
        Liste->SetAvecBoutonExportCSV(false);
        Liste->SetScrollBars(ssBoth);
        Montrer();
        // The two bands share a 400 by 200 area without overlapping. With both metrics at 17, W is
        // 17 and HH is 19, so V covers x 381 to 400 and y 0 to 181, and H covers x 0 to 381 and y
        // 181 to 200. The extra 2 pixels of width leave one pixel on either side of the buttons.
        V.SetBounds(400 - (W + 2), 0, W + 2, 200 - HH);
        H.SetBounds(0, 200 - HH, 400 - (W + 2), HH);
    }

    // A caller's button on ABande, in display order.
    TVXFlatBoutonImage* AjouterBouton(TVXAscenseurListe& ABande) {
        auto bouton = std::make_unique<TVXFlatBoutonImage>(nullptr);
        bouton->SetParent(&ABande);
        // The raw pointer is taken before the move empties the local one. It stays valid as long
        // as the band keeps the button in its list.
        TVXFlatBoutonImage* pointeur = bouton.get();
        ABande.Boutons().push_back(std::move(bouton));
        return pointeur;
    }
    static TRect Bornes(const TControl* AControle) { return AControle->BoundsRect(); }
    // TRect holds edges, not sizes, and its right and bottom lie just outside the area: Rect(5,
    // 150, 3, 3) is {5, 150, 8, 153}.
    static TRect Rect(int X, int Y, int ALargeur, int AHauteur) {
        return {X, Y, X + ALargeur, Y + AHauteur};
    }

    const int W;   // the vertical scroll-bar metric
    const int HH;  // the horizontal band's height
    TVXAscenseurVListe& V;
    TVXAscenseurHListe& H;
};

TEST_F(Bandes, LaBandeVerticaleEmpileSesBoutonsCarresPuisLaBarre) {
    TVXFlatBoutonImage* premier = AjouterBouton(V);
    TVXFlatBoutonImage* cache = AjouterBouton(V);
    TVXFlatBoutonImage* troisieme = AjouterBouton(V);
    cache->SetVisible(false);
    // Bounds that no layout would produce, so that any attempt to place the hidden button shows up
    // in the check below.
    cache->SetBounds(5, 150, 3, 3);
    V.Arranger();

    EXPECT_EQ(Bornes(premier), Rect(1, 1, W, W));
    EXPECT_EQ(Bornes(troisieme), Rect(1, 1 + W + 1, W, W)) << "the hidden button takes no room";
    EXPECT_EQ(Bornes(cache), Rect(5, 150, 3, 3));
    // One pixel of margin, then a square and a one-pixel line for each of the two shown buttons.
    // With W at 17 this is 1 + 2 * 18 = 37. In a band 181 high the bar then gets 181 - 37 - 1 =
    // 143, the last pixel being the bottom margin.
    const int suivant = 1 + 2 * (W + 1);
    EXPECT_EQ(V.HautSuivant(), suivant);
    EXPECT_EQ(Bornes(V.ScrollBar()), Rect(1, suivant, W, V.Height() - suivant - 1));
    // Tab order follows the shown controls from top to bottom: the hidden button takes no number
    // and the bar comes last.
    EXPECT_EQ(premier->TabOrder(), 0);
    EXPECT_EQ(troisieme->TabOrder(), 1);
    EXPECT_EQ(V.ScrollBar()->TabOrder(), 2);
    // With W at 17 the minimum is 37 + 34 + 1 = 72. It does not depend on the band's present
    // height.
    EXPECT_EQ(V.HauteurMinimale(), suivant + 2 * W + 1)
        << "the buttons and a bar as tall as its two arrows";

    // A hidden bar is left where it was.
    const TRect barre = Bornes(V.ScrollBar());
    V.ScrollBar()->SetVisible(false);
    // The third shown button would push the bar down if the bar were still laid out. HautSuivant
    // does move, from 37 to 55 with W at 17, while the bar's bounds stay as they were.
    AjouterBouton(V);
    V.Arranger();
    EXPECT_EQ(Bornes(V.ScrollBar()), barre);
    EXPECT_EQ(V.HautSuivant(), 1 + 3 * (W + 1));
}

TEST_F(Bandes, LesBoutonsDeLaBandeVerticaleSuiventLOrdreDeLaBarreDOutils) {
    Liste->SetNombreNiveaux(3);
    Liste->SetAvecBoutonSansCumul(true);
    TVXFlatBoutonImage* appelant1 = Liste->AjouterBouton(true, -1);
    TVXFlatBoutonImage* appelant2 = Liste->AjouterBouton(true, -1);
    // The expected controls from top to bottom: the upper internal buttons, the level buttons, the
    // callers' buttons, then the lower internal ones. The positions and the painting are both
    // checked against this one list.
    std::vector<std::pair<std::string, TControl*>> attendus;
    const std::pair<TypeBoutonInterne, const char*> haut[] = {
        {bRecherche, "bRecherche"}, {bCle, "bCle"},
        {bCrayon, "bCrayon"},       {bPlus, "bPlus"},
        {bPoubelle, "bPoubelle"},   {bDeploiement, "bDeploiement"},
        {bStat, "bStat"},           {bCumulEnListe, "bCumulEnListe"}};
    const std::pair<TypeBoutonInterne, const char*> bas[] = {{bExport, "bExport"},
                                                             {bImport, "bImport"},
                                                             {bFlecheHaut, "bFlecheHaut"},
                                                             {bFlecheBas, "bFlecheBas"},
                                                             {bVisuTableAff, "bVisuTableAff"}};
    // Shown in an order of their own: the layout's order is the band's.
    for (auto it = std::rbegin(bas); it != std::rend(bas); ++it)
        V.GetBouton(it->first)->SetVisible(true);
    for (const auto& [genre, nom] : haut) V.GetBouton(genre)->SetVisible(true);
    for (const auto& [genre, nom] : haut) attendus.emplace_back(nom, V.BoutonInterne(genre));
    // Levels go down the band from the highest index to the lowest. The test on i comes before the
    // decrement, so the unsigned index does not wrap inside the body, and indexes without a button
    // are passed over.
    for (std::size_t i = TVXAscenseurVListe::kNombreBoutonsNiveaux; i-- > 0;)
        if (TControl* niveau = V.BoutonNiveau(i))
            attendus.emplace_back("level " + std::to_string(i), niveau);
    attendus.emplace_back("caller 1", appelant1);
    attendus.emplace_back("caller 2", appelant2);
    for (const auto& [genre, nom] : bas) attendus.emplace_back(nom, V.BoutonInterne(genre));
    // The band height set next counts on exactly 19 buttons, so a different number has to stop the
    // test here.
    ASSERT_EQ(attendus.size(), 8u + 4u + 2u + 5u) << "no-totals and three levels";

    // Tall enough for all 19 buttons and a bar. With W at 17 the height is 1 + 342 + 51 = 394, the
    // buttons end at y = 343 and the bar gets 394 - 343 - 1 = 50, more than the 34 its two arrows
    // need.
    V.SetBounds(400 - (W + 2), 0, W + 2, 1 + 19 * (W + 1) + 3 * W);
    V.Arranger();
    // Pending events are delivered before the positions are read and the band is grabbed as an
    // image.
    tests::Pomper();
    int y = 1;
    for (const auto& [nom, bouton] : attendus) {
        SCOPED_TRACE(nom);
        ASSERT_NE(bouton, nullptr);
        EXPECT_EQ(Bornes(bouton), Rect(1, y, W, W));
        y += W + 1;
    }
    EXPECT_EQ(Bornes(V.ScrollBar()), Rect(1, y, W, V.Height() - y - 1));

    const QImage image = V.Widget()->grab().toImage();
    const QString dossier = QStringLiteral(VX_DOSSIER_SORTIES);
    QDir().mkpath(dossier);
    EXPECT_TRUE(image.save(dossier + QStringLiteral("/bande-verticale-ordre.png")));
    // The theme's colour is reduced to plain RGB, or it could not be compared with a pixel read
    // from the image.
    const TColor bordure = ColorToRGB(VXJeuxCouleurs::CouleurBordure());
    for (const auto& [nom, bouton] : attendus) {
        SCOPED_TRACE(nom);
        const TRect r = Bornes(bouton);
        // The border line under each button, and the button's own face.
        EXPECT_EQ(CouleurDepuisQRgb(image.pixel(r.Left + W / 2, r.Bottom)), bordure);
        // Column 0 is the one-pixel margin left of the buttons, painted in the border colour at
        // the middle height of every button.
        EXPECT_EQ(CouleurDepuisQRgb(image.pixel(0, r.Top + W / 2)), bordure);
        EXPECT_NE(CouleurDepuisQRgb(image.pixel(r.Left + 1, r.Top + 1)), bordure);
    }
}

TEST_F(Bandes, UnRedimensionnementDisposeLaBandeAnouveau) {
    TVXFlatBoutonImage* bouton = AjouterBouton(V);
    V.Arranger();
    ASSERT_EQ(bouton->Width(), W);
    // The new width is unrelated to the metric, which shows that the squares follow the band: 30 -
    // 2 = 28. The bar then starts at 1 + 28 + 1 = 30 and is 150 - 30 - 1 = 119 high.
    V.SetBounds(V.Left(), 0, 30, 150);
    // The post-resize timer's tick, as the loop would deliver it.
    V.Perform(WM_TIMER, TRedimensionDifferee::kIdMinuterie, 0);
    EXPECT_EQ(Bornes(bouton), Rect(1, 1, 28, 28));
    EXPECT_EQ(Bornes(V.ScrollBar()), Rect(1, 30, 28, 150 - 30 - 1));
}

TEST_F(Bandes, LaBandeHorizontalePlaceLibellesBoutonsEtBarre) {
    H.LabelSelection()->SetCaption(u"3");
    H.LabelExtraction()->SetCaption(u"120 lignes");
    // Expected label width: the caption measured in the label's own font, plus 10 pixels. The font
    // is set on every call because the measuring canvas is shared, and the captions must be set
    // beforehand.
    auto largeur = [](TVXLabel* ALibelle) {
        TCanvas& canvas = CanvasMesure();
        canvas.Font = ALibelle->Font();
        return canvas.TextWidth(ALibelle->Caption()) + 10;
    };
    const int ls = largeur(H.LabelSelection());
    const int le = largeur(H.LabelExtraction());
    const int cote = HH - 2;
    TVXFlatBoutonImage* bouton = AjouterBouton(H);
    bouton->SetBounds(0, 0, cote, cote);
    H.Arranger();  // the bar takes the band's height once

    struct TCas {
        const char* Nom;
        int Largeur;
        bool Active;
        bool Libelles;
        int GaucheMin;
        bool Raccourci;
    };
    // First free column after the labels: the left margin of 1 plus both label widths, with no gap
    // between the labels.
    const int finLibelles = 1 + ls + le;
    // Room kept at the right for the button with its one-pixel gap and, for an enabled bar, four
    // squares. With squares of 17 that is 18 + 68 = 86.
    const int reserve = (cote + 1) + 4 * cote;
    // The second and third cases use the same width, 7 pixels short of the full reserve. With
    // squares of 17, 79 pixels remain after the labels: an enabled bar needs 86, so the button
    // moves 7 pixels over the labels, while a disabled bar needs 69 and nothing moves.
    const TCas cas[] = {
        {"room to spare", 380, true, true, 0, false},
        {"the reserve covers the labels", finLibelles + reserve - 7, true, true, 0, false},
        {"a disabled bar reserves less", finLibelles + reserve - 7, false, true, 0, false},
        {"never left of the fixed columns", 380, true, true, 250, false},
        {"shortened by one pixel", 380, true, true, 0, true},
        {"no labels shown", 380, true, false, 0, false},
    };
    for (const TCas& c : cas) {
        SCOPED_TRACE(c.Nom);
        // Every setting is written again on each turn, so no case inherits anything from the one
        // before.
        H.SetBounds(0, 200 - HH, c.Largeur, HH);
        H.ScrollBar()->SetEnabled(c.Active);
        H.LabelSelection()->SetVisible(c.Libelles);
        H.LabelExtraction()->SetVisible(c.Libelles);
        H.SetGaucheMinAscenseur(c.GaucheMin);
        H.SetAscenseurRaccourci(c.Raccourci);
        H.Arranger();

        int x = 1;
        if (c.Libelles) {
            EXPECT_EQ(Bornes(H.LabelSelection()), Rect(1, 1, ls, cote));
            EXPECT_EQ(Bornes(H.LabelExtraction()), Rect(1 + ls, 1, le, cote));
            x = finLibelles;
        }
        const int besoin = (cote + 1) + (c.Active ? 4 : 3) * cote;
        // When the room after the labels is too small, the button is placed from the right edge
        // instead. The labels themselves neither move nor shrink.
        if (besoin > c.Largeur - x) x = c.Largeur - besoin;
        EXPECT_EQ(Bornes(bouton), Rect(x, 1, cote, cote));
        // The minimum left applies to the bar alone: the button keeps its place next to the labels
        // and an empty stretch may open between them.
        const int gauche = std::max(c.GaucheMin, x + cote + 1);
        // Unlike the vertical bar, this one runs to the very edge of the band with no margin,
        // except when shortened, where it gives up one pixel.
        EXPECT_EQ(Bornes(H.ScrollBar()),
                  Rect(gauche, 1, c.Largeur - gauche - (c.Raccourci ? 1 : 0), cote));
    }
    // The covering case indeed covers: the button stands over the last
    // label.
    H.SetBounds(0, 200 - HH, finLibelles + reserve - 7, HH);
    // The last case of the table hid the labels, so everything the layout depends on is set again.
    H.ScrollBar()->SetEnabled(true);
    H.LabelSelection()->SetVisible(true);
    H.LabelExtraction()->SetVisible(true);
    H.SetGaucheMinAscenseur(0);
    H.Arranger();
    EXPECT_LT(bouton->Left(), H.LabelExtraction()->BoundsRect().Right);
}

TEST(AscenseurListe, SansFenetreLaBandeHorizontaleNeDisposeRien) {
    tests::ListeEssai essai;
    TVXAscenseurHListe bande(&essai.Forme, essai.Liste);
    // This is the precondition of the test: with a window already there, the layout would be
    // allowed to run.
    ASSERT_FALSE(bande.HandleAllocated());
    bande.SetBounds(0, 0, 300, 19);
    // Bounds no layout would choose, so their survival shows that Arranger returned without
    // placing anything.
    bande.LabelSelection()->SetBounds(40, 2, 5, 5);
    bande.Arranger();
    EXPECT_EQ(bande.LabelSelection()->BoundsRect(), (TRect{40, 2, 45, 7}));
    // Arranger must not create the window as a side effect of measuring or placing.
    EXPECT_FALSE(bande.HandleAllocated());
}

TEST_F(Bandes, UneBandeSansRienAMontrerSeCacheEtLePanneauSeRedispose) {
    Liste->SetScrollBars(ssVertical);
    EXPECT_TRUE(H.Visible()) << "its labels are still shown";
    struct TEtape {
        const char* Nom;
        bool Selection, Extraction, Barre;
        bool Visible;
        int Actualisations;
    };
    // The steps build on one another, the band being visible at the start. A relayout is expected
    // only when the band itself appears or disappears: "the bar alone" expects 0 because the label
    // of the step before had already made the band visible.
    const TEtape etapes[] = {
        {"both labels hidden, bar hidden", false, false, false, false, 1},
        {"nothing changed", false, false, false, false, 0},
        {"a label shown again", true, false, false, true, 1},
        {"the bar alone", false, false, true, true, 0},
        {"hidden again", false, false, false, false, 1},
    };
    for (const TEtape& e : etapes) {
        SCOPED_TRACE(e.Nom);
        H.LabelSelection()->SetVisible(e.Selection);
        H.LabelExtraction()->SetVisible(e.Extraction);
        H.ScrollBar()->SetVisible(e.Barre);
        // Reset after the children have changed, so that the count covers ActualiserVisibilite
        // alone.
        Liste->Actualisations = 0;
        H.ActualiserVisibilite();
        EXPECT_EQ(H.Visible(), e.Visible);
        EXPECT_EQ(Liste->Actualisations, e.Actualisations);
    }
}

TEST_F(Bandes, LaBandeVerticaleSeMontreTantQuUnEnfantEstMontre) {
    // All children are hidden, not just the bar, since a single one left visible would keep the
    // band shown.
    for (int i = 0; i < V.ControlCount(); ++i) V.Controls(i)->SetVisible(false);
    V.ActualiserVisibilite();
    EXPECT_FALSE(V.Visible());
    TVXFlatBoutonImage* bouton = AjouterBouton(V);
    Liste->Actualisations = 0;
    V.ActualiserVisibilite();
    EXPECT_TRUE(V.Visible()) << "a caller's button without the bar";
    EXPECT_EQ(Liste->Actualisations, 1);
    // The test does not call Arranger itself: a band that reappears must already have its new
    // button in place.
    EXPECT_EQ(Bornes(bouton), Rect(1, 1, W, W));
    bouton->SetVisible(false);
    V.ActualiserVisibilite();
    EXPECT_FALSE(V.Visible());
    // The count was not reset in between: one relayout for showing the band and one for hiding it.
    EXPECT_EQ(Liste->Actualisations, 2);
}

TEST_F(Bandes, LaBarreResteImmobilePendantQueLaGrilleSuitLaSouris) {
    AjouterColonnes({u"Fixe", u"A", u"B"});
    auto source = RefPtr<tests::TSourceLignesEssai>(Creer<tests::TSourceLignesEssai>());
    Grille->SetInterfaceur(source);
    Grille->SetRowCount(Grille->FixedRows() + 30);
    TListOptions options = Grille->Options();
    options.Inclure(goRangeSelect);
    Grille->SetOptions(options);
    Grille->SetKlxOptions({AvecMultiSelec});
    TVXScrollBar& barre = *V.ScrollBar();
    // The bar needs a range that admits 40, or the refusal during the drag would prove nothing. It
    // starts at position 0.
    barre.DefinirParametres(0, 600, 0, 100);

    const auto centre = [&](std::int32_t ARow) {
        const TRect r = Grille->CellRect(1, ARow);
        return TPoint{(r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2};
    };
    // Both points are computed before the press, so the drag uses coordinates taken from the grid
    // at rest.
    const TPoint de = centre(2), vers = centre(4);
    Grille->Perform(WM_LBUTTONDOWN, ssLeft, MakeLParam(de.X, de.Y));
    Grille->Perform(WM_MOUSEMOVE, ssLeft, MakeLParam(vers.X, vers.Y));
    // The rest depends on a selection really being in progress, so the test stops here if the
    // simulated drag did not start one.
    ASSERT_EQ(Grille->GridState(), kGridSelecting);
    EXPECT_TRUE(V.GrilleSuitLaSouris());
    barre.SetPosition(40);
    EXPECT_EQ(barre.Position(), 0) << "refused while the selection follows the mouse";

    Grille->Perform(WM_LBUTTONUP, 0, MakeLParam(vers.X, vers.Y));
    EXPECT_FALSE(V.GrilleSuitLaSouris());
    // The same request as during the drag, now accepted: the release of the mouse is the only
    // thing that changed in between.
    barre.SetPosition(40);
    EXPECT_EQ(barre.Position(), 40);
}

// A pixel of a control's window with its children, as shown.
TColor PixelAffiche(const QImage& AImage, int X, int Y) {
    return CouleurDepuisQRgb(AImage.pixel(X, Y));
}

TEST_F(Bandes, LesBandesPeignentLeursInterstices) {
    H.LabelSelection()->SetCaption(u"3");
    H.LabelExtraction()->SetCaption(u"120 lignes");
    // The band has no caller's button here, so pushing the bar to 250 opens a bare gap after the
    // labels, which is what the test wants to see painted.
    H.SetGaucheMinAscenseur(250);
    H.Arranger();
    TVXFlatBoutonImage* haut = AjouterBouton(V);
    AjouterBouton(V);
    V.Arranger();
    tests::Pomper();

    const QImage imageH = H.Widget()->grab().toImage();
    const QImage imageV = V.Widget()->grab().toImage();
    const QString dossier = QStringLiteral(VX_DOSSIER_SORTIES);
    QDir().mkpath(dossier);
    EXPECT_TRUE(imageH.save(dossier + QStringLiteral("/bande-horizontale.png")));
    EXPECT_TRUE(imageV.save(dossier + QStringLiteral("/bande-verticale.png")));

    const TColor bordure = ColorToRGB(VXJeuxCouleurs::CouleurBordure());
    // The right edge lies just outside the label, so this is the first column of the gap and
    // carries the border line.
    const int droite = H.LabelExtraction()->BoundsRect().Right;
    const int gaucheBarre = H.ScrollBar()->Left();
    // The columns sampled below are derived from the bar's left edge, so it must be where it was
    // asked to be.
    ASSERT_EQ(gaucheBarre, 250);
    EXPECT_EQ(PixelAffiche(imageH, 0, HH / 2), bordure);
    EXPECT_EQ(PixelAffiche(imageH, droite + 10, 0), bordure) << "the top border line";
    EXPECT_EQ(PixelAffiche(imageH, droite, HH / 2), bordure) << "the gap after the labels";
    // Both ends and the middle of the gap are sampled, from just after the border line to the last
    // column before the bar.
    for (int x : {droite + 1, (droite + gaucheBarre) / 2, gaucheBarre - 1})
        EXPECT_EQ(PixelAffiche(imageH, x, HH / 2), CouleursNeutres[3]) << x;
    // A pixel one step inside the label's corner at (1, 1), away from the centred text, so that it
    // shows the background.
    EXPECT_EQ(PixelAffiche(imageH, 1 + 1, 1 + 1), TColor(0x808080)) << "the selection label";

    EXPECT_EQ(PixelAffiche(imageV, 0, W / 2), bordure);
    EXPECT_EQ(PixelAffiche(imageV, W / 2, haut->BoundsRect().Bottom), bordure)
        << "the line between two buttons";
}

}  // namespace
}  // namespace vx
