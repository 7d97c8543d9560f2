/*
 * Checks the layout, drawing, hints and mouse selection of TDrawZoneRects by painting it on
 * recording canvases and comparing the recorded calls with values worked out by hand. A test puts
 * zones straight into the control through Creer, sets its public fields, then calls Peindre;
 * FRect, hit tests and hints are read after that, since they depend on the last layout. The mouse
 * tests start from six painted zones and send presses and moves to their middles, while two
 * handlers collect the selections and clicks announced. Numbers are compared in their French form,
 * so the format settings are swapped while a test runs and put back after it.
 */
#include <gtest/gtest.h>

#include <limits>
#include <stdexcept>
#include <string>
#include <tuple>
#include <vector>

#include "foundation/objects/Possede.h"
#include "foundation/text/ParametresFormat.h"
#include "ui/controls/dessines/DrawZoneRects.h"
#include "ui/controls/tests/ControleEnregistreEssai.h"
#include "ui/controls/tests/DrawControlsFaux.h"
#include "ui/drawing/couleurs/Couleur.h"
#include "ui/drawing/couleurs/JeuxCouleurs.h"
#include "ui/window/CanvasEnregistreur.h"

namespace vx {
namespace {

using Zones = TDrawZoneRects;

// The French settings the console runs with, whatever a test before set.
class ParametresFrancais {
public:
    // The settings in force are copied by the member initialiser, before the body installs the
    // French ones. Copied afterwards, they would already be French and the destructor would put
    // back nothing of the former state.
    ParametresFrancais() : FAvant(ParametresFormat()) {
        DefinirParametresFormat(TFormatSettings::Francais());
    }
    ~ParametresFrancais() { DefinirParametresFormat(FAvant); }

private:
    TFormatSettings FAvant;
};

// Fixture around one recorded control. Its helpers read the state left by the last painting, so
// Rects, Milieu and Textes mean something once Peindre has run after the latest change of width,
// mode or zones.
class DrawZoneRects : public tests::ControleEnregistre<Zones> {
protected:
    // Zones of these values, the control at (0, 0), AWidth wide, shown.
    void Creer(const std::vector<double>& AValeurs, int AWidth, int AMode) {
        // Zones are added to those already held, so a test that comes here several times has to
        // empty FZones first. The yellow makes a zone's own colour easy to tell from the neutral,
        // holiday and alternating colours.
        for (double v : AValeurs) {
            Zones::TZoneRect z;
            z.FValue = v;
            z.FColor = clYellow;
            Controle->FZones.push_back(z);
        }
        // The mode is set before the control is shown, so the first layout already follows it.
        Controle->FModeAffichage = AMode;
        Montrer(AWidth);
    }
    // Copies of the rectangles, in zone order, so that a whole layout is compared in one
    // expectation and a failure prints all of it.
    std::vector<TRect> Rects() const {
        std::vector<TRect> r;
        for (const Zones::TZoneRect& z : Controle->FZones) r.push_back(z.FRect);
        return r;
    }
    // The calls of a kind on the normal canvas.
    std::vector<TAppelCanvas> Appels(const std::string& ANom) const { return Normal.Appels(ANom); }
    std::vector<String> Textes() const {
        std::vector<String> t;
        // (The embedded control of a test draws an empty caption.)
        for (const TAppelCanvas& c : Appels("TextOut"))
            if (!c.Texte.empty()) t.push_back(c.Texte);
        return t;
    }
    // Bottom edge expected for the zones: they start at 1 and stop one pixel short of the height.
    // With the unzoomed height of 20 this gives 19, hence zones 18 high.
    int Bas() { return Controle->GetHeight() - 1; }
    // One flag per zone in index order, taken from the zones themselves and not from the events,
    // so a test can check that both agree.
    std::vector<bool> Selection() const {
        std::vector<bool> s;
        for (const Zones::TZoneRect& z : Controle->FZones)
            s.push_back(z.FStates.Contient(Zones::zsSelected));
        return s;
    }
    // A horizontal position well inside the zone, used with y = 5, which lies between the top at 1
    // and the bottom at 19. It reads FRect, so the zones must have been laid out by a painting.
    int Milieu(int AIndex) const {
        const TRect& r = Controle->FZones[AIndex].FRect;
        return (r.Left + r.Right) / 2;
    }

    // A member of the derived fixture: it is built after the control's base and destroyed before
    // it, so the French settings cover the whole test body.
    ParametresFrancais Francais;
};

TEST(DrawZoneRectsTexte, TexteNombre) {
    ParametresFrancais francais;
    // A whole value shows no decimals whatever the count asked, as 3 with 1 gives "3". Others are
    // rounded: -2.75 with 0 gives "-3", and 1234.5678 with 1 gives "1234,6", without a thousands
    // separator. The count is no strict limit for small values: 0.05 with 1 keeps both decimals
    // instead of becoming 0,1 or 0.
    const std::tuple<double, int, const char16_t*> cas[] = {
        {3, 1, u"3"},
        {-4, 3, u"-4"},
        {100.0 / 3, 1, u"33,3"},
        {0.5, 1, u"0,5"},
        {-2.75, 0, u"-3"},
        {200.0 / 3, 3, u"66,667"},
        {1234.5678, 1, u"1234,6"},
        {-100 / 4.1, 1, u"-24,4"},
        {0.05, 1, u"0,05"},
    };
    for (const auto& [valeur, decimales, attendu] : cas)
        EXPECT_EQ(Zones::TexteNombre(valeur, decimales), String(attendu))
            << valeur << " with " << decimales;
}

TEST_F(DrawZoneRects, InitialisationEtHauteur) {
    // No zone has been added here: these are the values of a fresh control, where -1 stands for no
    // zone in both Ancre and IndexAppui.
    EXPECT_TRUE(Controle->FillWidth());
    EXPECT_TRUE(Controle->AutoWidth());
    EXPECT_EQ(Controle->Ancre(), -1);
    EXPECT_EQ(Controle->IndexAppui(), -1);
    EXPECT_EQ(Controle->GetCouleurs(),
              TCtrlColors::CreateMulti(clNone, VXJeuxCouleurs::CouleurFond(), CouleursNeutres[8]));
    // "0" is 16 high in the fixed metrics; a margin of 2 above and below,
    // which follows the host's zoom.
    EXPECT_EQ(Controle->GetHeight(), 20);
    // The zoom is asked of the host when the height is read, with no painting in between. The
    // margin goes from 2 to 4 while the text stays 16 high: 16 + 2 × 4 = 24.
    Controle->FOnGetZoom = [](TDrawControl*) { return 2.0; };
    EXPECT_EQ(Controle->GetHeight(), 24);
}

TEST_F(DrawZoneRects, LargeurNaturelleSelonLeMode) {
    // Two zones count as three: 3 × 5 × 16 = 240 in the proportional mode, 3 × 2 × 16 = 96 with
    // equal cells. The width of 0 leaves the natural width to be computed.
    Creer({1, 1}, 0, Zones::kModeProportionnel);
    EXPECT_EQ(Controle->GetLargeurNaturelle(), 3 * 5 * 16) << "at least three zones";
    Controle->FModeAffichage = Zones::kModeCellulesEgales;
    EXPECT_EQ(Controle->GetLargeurNaturelle(), 3 * 2 * 16);
    // Two zones and three more make five, above the minimum of three, so the real count is used: 5
    // × 2 × 16 = 160.
    for (int i = 0; i < 3; ++i) Controle->FZones.push_back({});
    EXPECT_EQ(Controle->GetLargeurNaturelle(), 5 * 2 * 16);
    Controle->FModeAffichage = Zones::kModeLargeurTexte;
    Controle->FTexteReference = u"Lun.";
    EXPECT_EQ(Controle->GetLargeurNaturelle(), 5 * 32 + 4)
        << "the width of the reference text, and a pixel between two cells";
    // Once a width has been set, it wins over the computed 164, even in the mode that follows the
    // reference text.
    Controle->SetWidth(77);
    EXPECT_EQ(Controle->GetLargeurNaturelle(), 77);
}

// A proportional bar: shares of the absolute values, neighbours sharing
// their border, percentages in the zones wide enough for four digits.
TEST_F(DrawZoneRects, ProportionnelleValeursAbsolues) {
    Creer({1, -1, 2, 0.1}, 201, Zones::kModeProportionnel);
    Controle->FAfficherNumeros = true;
    // A style and a font are put on the canvas before painting, so the checks after it can tell
    // whether the control gave them back.
    Normal.Brush.Style = bsSolid;
    Normal.Font.SetStyle({fsItalic});
    Peindre();
    EXPECT_EQ(Normal.Brush.Style, bsSolid) << "the host's canvas given back";
    EXPECT_EQ(Normal.Font.Style(), TFontStyles{fsItalic});
    EXPECT_DOUBLE_EQ(Controle->Total(), 4.1);
    const int b = Bas();
    // 201 × 1 / 4.1 = 49.02, 201 × 2 / 4.1 = 98.05, 201 × 0.1 / 4.1 = 4.9.
    const std::vector<TRect> attendus{
        {0, 1, 50, b}, {49, 1, 99, b}, {98, 1, 197, b}, {196, 1, 200, b}};
    EXPECT_EQ(Rects(), attendus);
    // The share is taken of the absolute total but keeps the sign of the value: -1 / 4.1 is -24.39
    // %, written with one decimal. Four digits of 8 pixels need 32, which the last zone, 4 wide,
    // does not have.
    EXPECT_EQ(Controle->FZones[1].FNumCaption, u"-24,4%");
    EXPECT_EQ(Controle->FZones[2].FNumCaption, u"48,8%");
    const std::vector<String> textes{u"24,4%", u"-24,4%", u"48,8%"};
    EXPECT_EQ(Textes(), textes) << "not in the zone narrower than four digits";
    const auto rectangles = Appels("Rectangle");
    ASSERT_EQ(rectangles.size(), 4u);
    EXPECT_EQ(rectangles[0].CouleurPinceau, clYellow);
    EXPECT_EQ(rectangles[0].CouleurPlume, CouleursNeutres[8]);
    // The background stops at the last zone.
    const auto fonds = Appels("FillRect");
    ASSERT_FALSE(fonds.empty());
    EXPECT_EQ(fonds.back().Valeurs, (std::vector<int>{0, 1, 200, b}));
}

// A zone taking the whole width, or tiny zones at their two-pixel minimum,
// would end past the bounds: the bar stops at its right edge and is drawn
// whole, the zones left without room empty and out of the hit tests.
TEST_F(DrawZoneRects, ProportionnelleBorneeALaLargeur) {
    struct Cas {
        const char* Nom;
        std::vector<double> Valeurs;
        std::vector<std::pair<int, int>> Attendus;  // left and right of each zone
        // Count of zones really drawn. In these cases the empty zones come last, so it also gives
        // the index of the last visible zone.
        std::size_t Rectangles;
    };
    // With {4, 1, 0} over 100 pixels the shares are 80 and 20. The first zone ends at 80 + 1 = 81;
    // the second would end at 101 and is held at 100; the third starts at 100 with nothing left.
    // With {0, 0, 10} two minimums of 2 push the full-width zone to start at 4, and it too is cut
    // at 100.
    const Cas cas[] = {
        {"une zone pleine et une vide", {6, 0}, {{0, 100}, {100, 100}}, 1},
        {"la dernière au minimum", {4, 1, 0}, {{0, 81}, {80, 100}, {100, 100}}, 2},
        {"des minimums avant la fin", {0, 0, 10}, {{0, 3}, {2, 5}, {4, 100}}, 3},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Nom);
        // Creer adds to the list, so the zones of the case before have to go.
        Controle->FZones.clear();
        Creer(c.Valeurs, 100, Zones::kModeProportionnel);
        Peindre();
        const int b = Bas();
        std::vector<TRect> attendus;
        for (const auto& [gauche, droite] : c.Attendus) attendus.push_back({gauche, 1, droite, b});
        EXPECT_EQ(Rects(), attendus);
        const auto rectangles = Appels("Rectangle");
        ASSERT_EQ(rectangles.size(), c.Rectangles);
        EXPECT_EQ(rectangles[0].CouleurPinceau, clYellow);
        // The rightmost pixel must belong to the last drawn zone. An empty zone placed at 100 must
        // not take it.
        EXPECT_EQ(Controle->ZoneAt(99, 5), static_cast<int>(c.Rectangles) - 1);
    }
}

TEST_F(DrawZoneRects, ProportionnelleSansTotalNiDisposeeNiEcrite) {
    Creer({0, 0, 0}, 200, Zones::kModeProportionnel);
    Controle->FAfficherNumeros = true;
    // Numbers, captions and an old rectangle are planted so that a total of zero has something to
    // remove. The point (10, 5) tested below lies inside that old rectangle and would be hit if it
    // stayed.
    for (auto& z : Controle->FZones) {
        z.FNumeroAffiche = 7;
        z.FCaption = u"x";
        z.FRect = {0, 0, 50, 20};  // left from an earlier picture
    }
    Controle->FTextesARecalculer = true;
    Peindre();
    for (const TRect& r : Rects()) EXPECT_TRUE(r.EstVide());
    EXPECT_TRUE(Appels("Rectangle").empty());
    EXPECT_TRUE(Textes().empty());
    EXPECT_EQ(Controle->ZoneAt(10, 5), -1);
    EXPECT_EQ(Controle->GetCursorAt(10, 5), crDefault);
    EXPECT_EQ(Controle->GetHintAt(10, 5), u"");
}

TEST_F(DrawZoneRects, CellulesDeLaLargeurDuTexteSansNumeros) {
    Creer({1, 2, 3}, 300, Zones::kModeLargeurTexte);
    Controle->FTexteReference = u"Mar.";
    Controle->FAfficherNumeros = true;
    Controle->FZones[1].FCaption = u"Mi";
    Peindre();
    EXPECT_EQ(Controle->LargeurCellule(), 32);
    const int b = Bas();
    // "Mar." is 4 × 8 = 32 wide and one pixel separates two cells, so the starts are 0, 33 and 66.
    // The values 1, 2 and 3 play no part in this mode.
    EXPECT_EQ(Rects(), (std::vector<TRect>{{0, 1, 32, b}, {33, 1, 65, b}, {66, 1, 98, b}}));
    EXPECT_EQ(Textes(), std::vector<String>{u"Mi"}) << "captions only, never numbers";
    // Without a reference text, a cell is as wide as "0".
    Controle->FTexteReference.clear();
    Peindre();
    // A single "0" is 8 wide, so the third cell starts at 2 × (8 + 1) = 18.
    EXPECT_EQ(Controle->FZones[2].FRect.Left, 18);
}

// Equal cells: the colour rules, the holiday's "F", the last digit of a
// number that does not fit, and the square control after the last cell.
TEST_F(DrawZoneRects, CellulesEgalesCouleursEtTextes) {
    Creer({0, 0, 0, 0, 0}, 0, Zones::kModeCellulesEgales);
    Controle->FAfficherNumeros = true;
    Controle->FCouleurFerie = clRed;
    for (int i = 0; i < 5; ++i) Controle->FZones[i].FNumeroAffiche = 10 + i;
    Controle->FTextesARecalculer = true;
    auto& z = Controle->FZones;
    z[1].FStates.Inclure(Zones::zsSelected);
    z[2].FStates.Inclure(Zones::zsFerie);
    z[3].FStates.Inclure(Zones::zsDisabled);
    z[4].FStates.Inclure(Zones::zsSelected);
    z[4].FColor = TColor(0);
    // Equal colours for even and odd zones mean no alternation: the shared colour then serves a
    // selected zone that has none of its own, such as zone 4 with its colour 0.
    Controle->FCouleurPaire = Controle->FCouleurImpaire = clBlue;
    auto bouton =
        CreerPossede<tests::TControleFaux>(nullptr, &Normal, &Alterne, false, kCurseurClic);
    // The raw pointer is taken before ownership moves to the control, since the smart pointer is
    // empty afterwards. It stays usable while FBouton holds this object.
    tests::TControleFaux* faux = bouton.get();
    Controle->FBouton = std::move(bouton);
    // The embedded control is a square as high as the zones, 20 - 2 = 18. Adding that to 5 × 20
    // leaves exactly 20 pixels per cell.
    const int h = Controle->GetHeight() - 2;
    Controle->SetWidth(5 * 20 + h);
    Peindre();

    EXPECT_EQ(Controle->FZones[4].FRect, (TRect{80, 1, 100, h + 1}));
    EXPECT_EQ(faux->GetBoundsRect(), (TRect{101, 1, 101 + h, 1 + h}));
    EXPECT_TRUE(faux->GetVisible());
    EXPECT_FALSE(faux->Peintures.empty()) << "the control is painted with the zones";

    const auto rectangles = Appels("Rectangle");
    ASSERT_EQ(rectangles.size(), 5u);
    // In order: an unselected zone is neutral, a selected one shows its own yellow, the holiday
    // and the disabled zone both take FCouleurFerie, and the selected zone without a colour takes
    // the shared blue.
    const TColor attendues[] = {CouleursNeutres[7], clYellow, clRed, clRed, clBlue};
    for (int i = 0; i < 5; ++i) EXPECT_EQ(rectangles[i].CouleurPinceau, attendues[i]) << i;

    // Two colours: alternate, dulled when not selected.
    Controle->FCouleurImpaire = clLime;
    Peindre();
    const auto alternees = Appels("Rectangle");
    ASSERT_EQ(alternees.size(), 5u);
    EXPECT_EQ(alternees[0].CouleurPinceau, ModulerCouleur(true, clBlue, 41, 83));
    EXPECT_EQ(alternees[1].CouleurPinceau, clLime);
    EXPECT_EQ(alternees[4].CouleurPinceau, clBlue);

    // Cells of 20 (2.5 digits of 8): whole numbers, the holiday's bold "F".
    EXPECT_EQ(Textes(), (std::vector<String>{u"10", u"11", u"F", u"13", u"14"}));
    for (const TAppelCanvas& t : Appels("TextOut"))
        if (t.Texte == u"F") {
            EXPECT_EQ(t.CouleurPolice, clMaroon);
        }
    // Narrower than two digits: the last one.
    Controle->SetWidth(5 * 12 + h);
    Peindre();
    EXPECT_EQ(Textes(), (std::vector<String>{u"0", u"1", u"F", u"3", u"4"}));
}

TEST_F(DrawZoneRects, ZonesInvisiblesEtDebordantes) {
    Creer({0, 0, 0, 0}, 80, Zones::kModeLargeurTexte);
    Controle->FTexteReference = u"MM";
    // An invisible zone is not drawn but keeps its place: the next cell still starts at 2 × 17 =
    // 34, and the middle of the hidden one answers -1.
    Controle->FZones[1].FStates.Inclure(Zones::zsInvisible);
    Controle->FZones[1].FCaption = u"cache";
    Peindre();
    // 16 + 1 per cell: the fourth ends at 67, the fifth would pass 80.
    EXPECT_EQ(Appels("Rectangle").size(), 3u) << "the invisible one skipped";
    // Two copies bring the count to six. The fifth cell would run from 68 to 84, past the width of
    // 80, so neither it nor the sixth is drawn.
    Controle->FZones.push_back(Controle->FZones[0]);
    Controle->FZones.push_back(Controle->FZones[0]);
    Peindre();
    EXPECT_EQ(Appels("Rectangle").size(), 3u) << "painting stops at the first one past the bounds";
    const auto fonds = Appels("FillRect");
    ASSERT_FALSE(fonds.empty());
    EXPECT_EQ(fonds.back().Valeurs[2], 80) << "the background stays inside the bounds";
    EXPECT_EQ(Controle->ZoneAt(Milieu(1), 5), -1);
    EXPECT_EQ(Controle->ZoneAt(Milieu(2), 5), 2);
}

TEST_F(DrawZoneRects, BulleAvecPourcentageValeurEtTotal) {
    Creer({1, 2}, 200, Zones::kModeProportionnel);
    Controle->FZones[0].FHint = u"Lundi";
    Peindre();
    // The zone's own hint comes first, then the share with three decimals and the value over the
    // total: 1 / 3 gives 33,333. The line break belongs to the hint and goes when there is none.
    EXPECT_EQ(Controle->GetHintAt(Milieu(0), 5), u"Lundi\n 33,333 (1/3)");
    EXPECT_EQ(Controle->GetHintAt(Milieu(1), 5), u" 66,667 (2/3)") << "no line break alone";
    // Without a total, the zone's own hint.
    Controle->FModeAffichage = Zones::kModeLargeurTexte;
    for (auto& z : Controle->FZones) z.FValue = 0;
    Peindre();
    EXPECT_EQ(Controle->GetHintAt(Milieu(0), 5), u"Lundi");
}

TEST_F(DrawZoneRects, AccepterPointDansLesZones) {
    int x = 5, y = 5;
    // The two arguments are passed by reference and may be moved. With no zones there is nothing
    // to bring them to, so the answer is false.
    EXPECT_FALSE(Controle->AccepterPoint(x, y)) << "no zones";
    Creer({1, 1, 1}, 0, Zones::kModeLargeurTexte);
    Controle->FTexteReference = u"MM";
    Peindre();
    const TRect& premiere = Controle->FZones.front().FRect;
    const TRect& derniere = Controle->FZones.back().FRect;
    // A point outside is pulled one pixel inside the nearest edge. The cells are 16 wide and a
    // pixel apart, so the last one ends at 50 and (500, 500) becomes (49, 18), while (-40, -40)
    // becomes (1, 2). A point already inside is left as it is.
    const std::tuple<int, int, int, int> cas[] = {
        {-40, -40, premiere.Left + 1, premiere.Top + 1},
        {500, 500, derniere.Right - 1, premiere.Bottom - 1},
        {20, 6, 20, 6},
    };
    for (const auto& [px, py, ax, ay] : cas) {
        x = px;
        y = py;
        EXPECT_TRUE(Controle->AccepterPoint(x, y));
        EXPECT_EQ(x, ax) << px;
        EXPECT_EQ(y, ay) << py;
    }
}

// One announcement of FOnSelection: first and last index of the span, the lower one first whatever
// the direction of the drag, and the state given to it. The defaulted comparison lets whole lists
// be compared.
struct TSelectionVue {
    int De, A;
    bool Etat;
    friend bool operator==(const TSelectionVue&, const TSelectionVue&) = default;
};

class DrawZoneRectsSouris : public DrawZoneRects {
protected:
    // Six cells over 120 pixels are 20 wide each. The painting at the end is needed before Appuyer
    // or Glisser, which aim at FRect.
    void SetUp() override {
        Creer({1, 1, 1, 1, 1, 1}, 6 * 20, Zones::kModeCellulesEgales);
        Controle->FOnSelection = [this](TObject*, int ADe, int AA, bool AEtat) {
            Vues.push_back({ADe, AA, AEtat});
        };
        Controle->FOnZoneClick = [this](TObject*, int AIndex) { Cliques.push_back(AIndex); };
        Peindre();
    }
    // The press and the drag differ by the call alone: both report the left button as held, and a
    // move without it is sent by hand where a test needs one.
    void Appuyer(int AIndex) { Controle->MouseDown(ssLeft, Milieu(AIndex), 5); }
    void Glisser(int AIndex) { Controle->MouseMove(ssLeft, Milieu(AIndex), 5); }

    std::vector<TSelectionVue> Vues;
    std::vector<int> Cliques;
};

TEST_F(DrawZoneRectsSouris, SansModeDeSelectionRienNeChange) {
    // FModeSelection is left at its initial value, so the press is not even remembered, and the
    // release has no click to report.
    Appuyer(2);
    EXPECT_EQ(Controle->IndexAppui(), -1);
    EXPECT_TRUE(Vues.empty());
    EXPECT_EQ(Controle->GetCursorAt(Milieu(2), 5), crDefault);
    EXPECT_FALSE(Controle->MouseUp(ssLeft, Milieu(2), 5));
    EXPECT_TRUE(Cliques.empty());
}

TEST_F(DrawZoneRectsSouris, SimpleUneSeuleZone) {
    Controle->FModeSelection = Zones::kSelectionSimple;
    // Selected beforehand to show that the press on another zone takes the selection away from it.
    Controle->FZones[0].FStates.Inclure(Zones::zsSelected);
    EXPECT_EQ(Controle->GetCursorAt(Milieu(2), 5), crHandPoint);
    Appuyer(2);
    EXPECT_EQ(Selection(), (std::vector<bool>{false, false, true, false, false, false}));
    Glisser(4);
    EXPECT_EQ(Selection(), (std::vector<bool>{false, false, false, false, true, false}));
    EXPECT_EQ(Vues, (std::vector<TSelectionVue>{{2, 2, true}, {4, 4, true}}));
    EXPECT_TRUE(Controle->MouseUp(ssLeft, Milieu(4), 5));
    EXPECT_EQ(Cliques, std::vector<int>{2}) << "the zone pressed";
    EXPECT_EQ(Controle->IndexAppui(), -1);
    EXPECT_EQ(Controle->Ancre(), -1);
}

// A range drag starts again from the press at each move: coming back over
// the pressed zone gives back the states held at the press.
TEST_F(DrawZoneRectsSouris, PlageRevenueSurLaZoneAppuyee) {
    Controle->FModeSelection = Zones::kSelectionBascule;
    Controle->FZones[3].FStates.Inclure(Zones::zsSelected);
    Controle->FZones[5].FStates.Inclure(Zones::zsSelected);
    Appuyer(1);
    const std::vector<bool> auDepart{false, true, false, true, false, true};
    EXPECT_EQ(Selection(), auDepart);
    Glisser(4);
    // The zones of the span take the state the press gave to zone 1; they are not toggled one by
    // one. Zone 3, already selected, therefore stays selected.
    EXPECT_EQ(Selection(), (std::vector<bool>{false, true, true, true, true, true}));
    Glisser(2);
    EXPECT_EQ(Selection(), (std::vector<bool>{false, true, true, true, false, true}))
        << "shrinking gives zone 4 back";
    Glisser(1);
    EXPECT_EQ(Selection(), auDepart);
    Glisser(0);
    EXPECT_EQ(Selection(), (std::vector<bool>{true, true, false, true, false, true}));
    EXPECT_EQ(Vues, (std::vector<TSelectionVue>{
                        {1, 1, true}, {1, 4, true}, {1, 2, true}, {1, 1, true}, {0, 1, true}}));
    // The span is framed after the repaint, on the hover canvas.
    const auto cadres = Alterne.Appels("FrameRect");
    // Needed before the index below: with fewer than two frames, size() - 2 would wrap round to a
    // huge unsigned value.
    ASSERT_GE(cadres.size(), 2u);
    const TRect& z0 = Controle->FZones[0].FRect;
    const TRect& z1 = Controle->FZones[1].FRect;
    EXPECT_EQ(cadres[cadres.size() - 2].Valeurs,
              (std::vector<int>{z0.Left, z0.Top, z1.Right, z1.Bottom}));
    EXPECT_EQ(cadres.back().CouleurPinceau, clWhite);
}

TEST_F(DrawZoneRectsSouris, BasculeQuiDeselectionne) {
    Controle->FModeSelection = Zones::kSelectionBascule;
    for (auto& z : Controle->FZones) z.FStates.Inclure(Zones::zsSelected);
    // Zone 4 was selected, so the press clears it, and the drag then spreads that cleared state
    // over 2 to 4.
    Appuyer(4);
    Glisser(2);
    EXPECT_EQ(Selection(), (std::vector<bool>{true, true, false, false, false, true}));
    // The event tells what the zones became.
    EXPECT_EQ(Vues, (std::vector<TSelectionVue>{{4, 4, false}, {2, 4, false}}));
}

TEST_F(DrawZoneRectsSouris, PlageSansBoutonNiZoneDesactivee) {
    Controle->FModeSelection = Zones::kSelectionPlage;
    Controle->FZones[3].FStates.Inclure(Zones::zsDisabled);
    Appuyer(3);
    EXPECT_EQ(Controle->IndexAppui(), -1) << "a disabled zone cannot be pressed";
    EXPECT_TRUE(Vues.empty());
    Appuyer(1);
    // A state of 0 means no button held. Ancre still follows the zone under the mouse, though the
    // selection stays where the press left it.
    Controle->MouseMove(0, Milieu(4), 5);
    EXPECT_EQ(Selection(), (std::vector<bool>{false, true, false, false, false, false}))
        << "moving without the button only frames";
    EXPECT_EQ(Controle->Ancre(), 4);
    const auto cadres = Alterne.Appels("FrameRect");
    ASSERT_FALSE(cadres.empty());
    EXPECT_EQ(cadres.back().CouleurPinceau, CouleurTexteContrastee(CouleursNeutres[8]));
}

TEST_F(DrawZoneRectsSouris, ControleIncorporeRecoitSonClic) {
    Controle->FModeSelection = Zones::kSelectionSimple;
    auto bouton =
        CreerPossede<tests::TControleFaux>(nullptr, &Normal, &Alterne, false, kCurseurClic);
    tests::TControleFaux* faux = bouton.get();
    faux->SetHint(u"Autres jours");
    int clics = 0;
    faux->FOnClick = [&](TObject*) { ++clics; };
    Controle->FBouton = std::move(bouton);
    // The 40 extra pixels leave room for the embedded control beside the six cells. Painting again
    // then places it and renews the rectangles that the next presses aim at.
    Controle->SetWidth(6 * 20 + 40);
    Peindre();
    const TRect r = faux->GetBoundsRect();
    const int x = r.Left + 2, y = r.Top + 2;
    EXPECT_EQ(Controle->GetHintAt(x, y), u"Autres jours");
    Controle->MouseMove(0, x, y);
    ASSERT_FALSE(faux->Peintures.empty());
    EXPECT_TRUE(faux->Peintures.back().Hot) << "its hover look";
    Controle->MouseDown(ssLeft, x, y);
    EXPECT_TRUE(faux->Pressed());
    // Click finishes a press begun by MouseDown: it passes the click to the embedded control if
    // that is where the press fell, and otherwise to the pressed zone, as the second half of the
    // test shows.
    Controle->Click();
    EXPECT_EQ(clics, 1);
    EXPECT_FALSE(faux->Pressed());
    EXPECT_FALSE(Controle->Pressed()) << "the press of the zones ended too";
    EXPECT_TRUE(Cliques.empty()) << "no zone was pressed";

    // A click on a zone reaches the zone's event through the end of the press.
    Appuyer(2);
    Controle->Click();
    EXPECT_EQ(Cliques, std::vector<int>{2});
    EXPECT_EQ(clics, 1);
}

// A range starts from the press alone: a selection outside it goes at the
// press, and coming back over the pressed zone leaves that zone alone.
TEST_F(DrawZoneRectsSouris, PlageGlisseeRevenueSurLaZoneAppuyee) {
    Controle->FModeSelection = Zones::kSelectionPlage;
    Controle->FZones[0].FStates.Inclure(Zones::zsSelected);
    Controle->FZones[5].FStates.Inclure(Zones::zsSelected);
    Appuyer(2);
    const std::vector<bool> seule{false, false, true, false, false, false};
    EXPECT_EQ(Selection(), seule);
    Glisser(4);
    // Unlike the toggling mode, zone 5 does not come back here: its earlier selection was dropped
    // at the press and is not part of the state a move starts from.
    EXPECT_EQ(Selection(), (std::vector<bool>{false, false, true, true, true, false}));
    Glisser(1);
    EXPECT_EQ(Selection(), (std::vector<bool>{false, true, true, false, false, false}))
        << "the other side: 3 and 4 given back";
    Glisser(2);
    EXPECT_EQ(Selection(), seule);
    EXPECT_EQ(Vues,
              (std::vector<TSelectionVue>{{2, 2, true}, {2, 4, true}, {1, 2, true}, {2, 2, true}}));
    EXPECT_TRUE(Controle->MouseUp(ssLeft, Milieu(2), 5));
    EXPECT_EQ(Cliques, std::vector<int>{2});
}

// The embedded control's handler may raise: the press of the zones ends
// all the same, and the failure reaches the caller.
TEST_F(DrawZoneRectsSouris, ClicDuControleIncorporeQuiLeveFinitLAppui) {
    Controle->FModeSelection = Zones::kSelectionSimple;
    auto bouton =
        CreerPossede<tests::TControleFaux>(nullptr, &Normal, &Alterne, false, kCurseurClic);
    tests::TControleFaux* faux = bouton.get();
    faux->FOnClick = [](TObject*) { throw std::runtime_error("clic"); };
    Controle->FBouton = std::move(bouton);
    Controle->SetWidth(6 * 20 + 40);
    Peindre();
    // The mouse first passes over a zone so that Ancre is 2. Without this, finding -1 after the
    // failed click would prove nothing.
    Controle->MouseMove(0, Milieu(2), 5);
    ASSERT_EQ(Controle->Ancre(), 2);
    const TRect r = faux->GetBoundsRect();
    Controle->MouseDown(ssLeft, r.Left + 2, r.Top + 2);
    ASSERT_TRUE(Controle->Pressed());
    EXPECT_THROW(Controle->Click(), std::runtime_error);
    EXPECT_FALSE(faux->Pressed());
    EXPECT_FALSE(Controle->Pressed());
    EXPECT_EQ(Controle->Ancre(), -1);
    EXPECT_EQ(Controle->IndexAppui(), -1);
}

// The embedded control is public: it may be replaced or cleared while the
// mouse is over it. The one gone is not called; a new one gets the hover.
TEST_F(DrawZoneRectsSouris, ControleIncorporeRemplaceOuRetireSousLaSouris) {
    Controle->FModeSelection = Zones::kSelectionSimple;
    auto creer = [this] {
        return CreerPossede<tests::TControleFaux>(nullptr, &Normal, &Alterne, false, kCurseurClic);
    };
    Controle->FBouton = creer();
    Controle->SetWidth(6 * 20 + 40);
    Peindre();
    // The bounds are copied, as the control they come from is destroyed by the replacement below.
    const TRect r = Controle->FBouton->GetBoundsRect();
    const int x = r.Left + 2, y = r.Top + 2;
    Controle->MouseMove(0, x, y);

    // Replaced under the mouse.
    Controle->FBouton = creer();
    Peindre();
    auto* nouveau = static_cast<tests::TControleFaux*>(Controle->FBouton.get());
    // Emptied so that the paintings checked next can come from the move alone, not from the
    // Peindre just done.
    nouveau->Peintures.clear();
    Controle->MouseMove(0, x + 1, y);
    ASSERT_FALSE(nouveau->Peintures.empty()) << "the new control gets the hover look";
    EXPECT_TRUE(nouveau->Peintures.back().Hot);
    Controle->MouseLeave();
    EXPECT_FALSE(nouveau->Peintures.back().Hot);

    // Cleared under the mouse, then moved over and left.
    Controle->MouseMove(0, x, y);
    // No painting follows the removal, so the move and the leave arrive while the last layout
    // still dates from when the control was there.
    Controle->FBouton.reset();
    Controle->MouseMove(0, x + 1, y);
    Controle->MouseLeave();
    EXPECT_EQ(Controle->GetHintAt(x, y), String());
}

// Users' data may hold any double: what no 64-bit integer holds is written
// in the general float form, never through an integer.
TEST(DrawZoneRectsTexte, TexteNombreHorsDesEntiers) {
    // This suite has no fixture, so the French settings are installed by hand; without them the
    // decimal comma would depend on what ran before.
    ParametresFrancais francais;
    const double infini = std::numeric_limits<double>::infinity();
    // Converting a double outside the range of a 64-bit integer is undefined in C++, so the size
    // must be checked first. 2^63 is one more than the largest such integer and takes the float
    // form; the double just below it, 2^63 - 1024, still fits and is written in full. Infinities
    // and NaN have no integer form at all.
    const std::tuple<double, const char16_t*> cas[] = {
        {9223372036854775808.0, u"9,22337203685478E18"},
        {-1e300, u"-1E300"},
        {1e19, u"1E19"},
        {infini, u"INF"},
        {-infini, u"-INF"},
        {std::numeric_limits<double>::quiet_NaN(), u"NAN"},
        // The largest whole doubles below 2^63 stay integers.
        {9223372036854774784.0, u"9223372036854774784"},
        {-9223372036854774784.0, u"-9223372036854774784"},
    };
    for (const auto& [valeur, attendu] : cas)
        EXPECT_EQ(Zones::TexteNombre(valeur, 1), String(attendu)) << valeur;
}

}  // namespace
}  // namespace vx
