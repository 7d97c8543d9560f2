/*
 * Checks the pie chart and its legend from the outside: values go into the series, messages are
 * sent to the controls, and the results are read from the drawing buffers, the hit tests and the
 * rectangles stored with the values. Graphique puts both controls on a shown form at a fixed 96
 * DPI and waits until they are ready, so that positions can be computed from the centre and
 * radius. Many cases repaint before reading, because the buffers and label rectangles show the
 * last drawing. A few also save a picture for a person to look at.
 */
#include <gtest/gtest.h>

#include <QPainter>
#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>
#include <vector>

#include "foundation/text/Utf.h"
#include "testing/PompeQt.h"
#include "testing/TickCountManuel.h"
#include "ui/drawing/graphiques/Camembert.h"
#include "ui/drawing/graphiques/LegendeCamembert.h"
#include "ui/drawing/tests/OutilsDessin.h"
#include "ui/window/Dpi.h"
#include "ui/window/MetriquesSysteme.h"
#include "ui/window/bulles/Bulles.h"
#include "ui/window/controles/Fiche.h"

namespace vx {
namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
// Colours hold red in the low byte and blue in the high one, so 0x0000FF is red. kFond is the
// background expected of both controls.
constexpr TColor kFond{0xF8F8F8};
constexpr TColor kRouge{0x0000FF}, kBleu{0xFF0000}, kVert{0x00A000}, kJaune{0x00C0FF};

// A chart and its legend on a shown form, at 96 DPI.
struct Graphique {
    // The form is declared first and so destroyed last, after the chart and the legend placed on
    // it.
    TForm Forme{nullptr};
    TVXPieGraph Pie{nullptr};
    TVXPieLegend Leg{nullptr};
    explicit Graphique(bool ALegende = true) {
        tests::PreparerPolices();
        // Fixed before anything is sized, so that pixel distances do not depend on the machine's
        // screen.
        DefinirDpi(96);
        Forme.SetBounds(0, 0, 640, 400);
        Pie.SetBounds(0, 0, 300, 300);
        Pie.SetParent(&Forme);
        if (ALegende) {
            Leg.SetBounds(320, 0, 200, 200);
            Leg.SetParent(&Forme);
            Pie.SetLegend(&Leg);
        }
        Forme.Show();
        // Drawing needs ready controls. Without a legend only the chart is waited for, as Leg has
        // no parent and is not shown.
        EXPECT_TRUE(tests::PomperJusqua([&] { return Pie.Ready() && (!ALegende || Leg.Ready()); }));
        tests::Pomper();
    }
    ~Graphique() { DefinirDpi(0); }
    // The series keeps the value; the pointer returned stays usable as further values are added,
    // which the cases rely on.
    TGraphValue* Ajouter(const char16_t* ANom, double AValeur, TColor ACouleur) {
        return Pie.Serie().AddValue(ANom, AValeur, ACouleur);
    }
    // Reads the off-screen buffer, not the screen. The point must lie inside it.
    TColor Pixel(TPoint P) const { return CouleurDepuisQRgb(Pie.Buffer().Image().pixel(P.X, P.Y)); }
    TColor PixelLegende(int X, int Y) const {
        return CouleurDepuisQRgb(Leg.Buffer().Image().pixel(X, Y));
    }
    // The point at AFacteur times the radius from the centre, in direction
    // ADegres (0: three o'clock, y downwards).
    TPoint Point(double ADegres, double AFacteur) const {
        // As y grows downwards, positive angles run clockwise on the screen: 90 is six o'clock and
        // -90 twelve o'clock. Counter-clockwise slices therefore lie at negative angles.
        const double a = ADegres * std::numbers::pi / 180.0;
        const double r = Pie.Radius() * AFacteur;
        return {Pie.Center().X + static_cast<int>(std::lround(r * std::cos(a))),
                Pie.Center().Y + static_cast<int>(std::lround(r * std::sin(a)))};
    }
    void Souris(std::uint32_t AMessage, TPoint P) {
        // Perform handles the message before it returns, so the effect can be checked on the next
        // line.
        Pie.Perform(AMessage, 0, MakeLParam(P.X, P.Y));
    }
};

TEST(Serie, LesValeursAjouteesConnaissentLeurPlaceEtLaCopieEstASoi) {
    TSerie s;
    TGraphValue* a = s.AddValue(u"a", 1, kRouge);
    TGraphValue* b = s.AddValue(u"b", kNaN, kBleu, bsCross);
    EXPECT_EQ(a->Id(), 0);
    EXPECT_EQ(b->Id(), 1);
    EXPECT_EQ(b->Serie(), &s);
    EXPECT_EQ(b->ValBrushStyle, bsCross);
    // The NaN counts as 0 through this accessor, while the stored number stays NaN and can still
    // be told from a true zero.
    EXPECT_EQ(b->ValDoubleNoNan(), 0.0);
    EXPECT_TRUE(std::isnan(b->ValDouble));

    TSerie copie;
    // A value already present must disappear: after Assign the count is 2, not 3.
    copie.AddValue(u"ancienne", 5, kVert);
    s.SerieName = u"série";
    copie.Assign(s);
    ASSERT_EQ(copie.Count(), 2);
    EXPECT_EQ(copie.SerieName, u"série");
    EXPECT_EQ(copie[1]->ValName, u"b");
    EXPECT_EQ(copie[1]->ValColor, kBleu);
    // The copies belong to the new series, not to the one they came from.
    EXPECT_EQ(copie[1]->Serie(), &copie);
    EXPECT_EQ(copie[1]->Id(), 1);
}

TEST(Camembert, LesPourcentagesComptentNaNPourZero) {
    Graphique g(false);
    TGraphValue* a = g.Ajouter(u"a", 10, kRouge);
    TGraphValue* n = g.Ajouter(u"n", kNaN, kBleu);
    TGraphValue* c = g.Ajouter(u"c", 30, kVert);
    // The NaN adds nothing to the total: 10 + 30 = 40, hence 25 % and 75 %.
    EXPECT_DOUBLE_EQ(g.Pie.Total(), 40);
    EXPECT_DOUBLE_EQ(a->ValPerCent, 25);
    EXPECT_DOUBLE_EQ(n->ValPerCent, 0);
    EXPECT_DOUBLE_EQ(c->ValPerCent, 75);
}

TEST(Camembert, AngleDeDepartRamene) {
    Graphique g(false);
    // A negative angle gains one turn, then the result is held between 0 and 360: -90 gives 270,
    // -400 gives -40 and so 0. 400 stops at 360 instead of wrapping to 40, and 360 itself is kept.
    const struct {
        double Donne, Garde;
    } cas[] = {{-90, 270}, {400, 360}, {45, 45}, {-400, 0}, {0, 0}, {360, 360}};
    for (const auto& c : cas) {
        g.Pie.SetStartAtAngle(c.Donne);
        EXPECT_DOUBLE_EQ(g.Pie.StartAtAngle(), c.Garde) << c.Donne;
    }
}

TEST(Camembert, SansLibellesNiValeursCEstUnBeignet) {
    Graphique g(false);
    EXPECT_FALSE(g.Pie.DonutMode());
    g.Pie.SetDrawLabels(false);
    // Hiding the labels alone is not enough; the mode is tested again once values and lines are
    // hidden too.
    EXPECT_FALSE(g.Pie.DonutMode());
    g.Pie.SetDrawValues(false);
    g.Pie.SetDrawLines(false);
    EXPECT_TRUE(g.Pie.DonutMode());
    // Leaving the doughnut turns labels, lines and values back on together, though they were
    // switched off one at a time.
    g.Pie.SetDonutMode(false);
    EXPECT_FALSE(g.Pie.DonutMode());
    EXPECT_TRUE(g.Pie.DrawLabels());
    EXPECT_TRUE(g.Pie.DrawLines());
    EXPECT_TRUE(g.Pie.DrawValues());
}

TEST(Camembert, VideOuToutAZeroDonneUnCercleNu) {
    // First no value at all, then two values whose total is 0: neither gives a slice, a hit or a
    // label rectangle.
    for (bool zeros : {false, true}) {
        Graphique g(false);
        if (zeros) {
            g.Ajouter(u"a", 0, kRouge);
            g.Ajouter(u"b", 0, kBleu);
        }
        g.Pie.Repaint();
        // Inside: the background; on the outline: something else.
        EXPECT_EQ(g.Pixel(g.Point(30, 0.5)), kFond) << zeros;
        EXPECT_NE(g.Pixel({g.Pie.PieRect().Left, g.Pie.Center().Y}), kFond) << zeros;
        EXPECT_EQ(g.Pie.ValueAt(g.Point(30, 0.5).X, g.Point(30, 0.5).Y), nullptr);
        for (const auto& v : g.Pie.Serie()) EXPECT_TRUE(v->ValRect.EstVide()) << zeros;
    }
}

TEST(Camembert, UneSeuleValeurFaitUnDisquePlein) {
    Graphique g(false);
    TGraphValue* v = g.Ajouter(u"Seule", 7, kRouge);
    g.Pie.Repaint();
    // The four axes and one diagonal: a seam where the full turn closes would show at one of the
    // axes.
    for (double angle : {0.0, 90.0, 180.0, 270.0, 45.0})
        EXPECT_EQ(g.Pixel(g.Point(angle, 0.6)), kRouge) << angle;
    // Its label sits at the slice's middle: half a turn, nine o'clock.
    EXPECT_EQ(v->ValPieInfo.ValM1, (TPoint{g.Pie.Center().X - g.Pie.Radius(), g.Pie.Center().Y}));
    EXPECT_FALSE(v->ValRect.EstVide());
    // The label lies wholly to the left of the pie, on the side of its anchor.
    EXPECT_LT(v->ValRect.Right, g.Pie.PieRect().Left);
}

// Two equal values: which half each takes, by orientation and start, seen
// both on the pixels and through the hit test.
TEST(Camembert, LesMoitiesSelonOrientationEtDepart) {
    // The start angle is measured in the turning direction. 90 is twelve o'clock counter-clockwise
    // but six o'clock clockwise, and from either the first half covers the left side. Clockwise
    // from 270 starts at twelve o'clock and covers the right.
    const struct {
        TVXPieGraph::TOrientation Sens;
        double Depart;
        double AnglePremier;  // a direction inside the first value's half
    } cas[] = {
        {TVXPieGraph::CounterClockWise, 0, -90},                                     // upper half
        {TVXPieGraph::ClockWise, 0, 90},                                             // lower half
        {TVXPieGraph::CounterClockWise, 90, 180},                                    // left half
        {TVXPieGraph::ClockWise, 90, 180},        {TVXPieGraph::ClockWise, 270, 0},  // right half
    };
    for (const auto& c : cas) {
        Graphique g(false);
        TGraphValue* a = g.Ajouter(u"a", 1, kRouge);
        TGraphValue* b = g.Ajouter(u"b", 1, kBleu);
        g.Pie.SetOrientation(c.Sens);
        g.Pie.SetStartAtAngle(c.Depart);
        g.Pie.Repaint();
        const TPoint dansA = g.Point(c.AnglePremier, 0.6);
        // Both halves sweep 180 degrees, so the opposite direction lies in the middle of the other
        // value.
        const TPoint dansB = g.Point(c.AnglePremier + 180, 0.6);
        EXPECT_EQ(g.Pixel(dansA), kRouge) << int(c.Sens) << " " << c.Depart;
        EXPECT_EQ(g.Pixel(dansB), kBleu) << int(c.Sens) << " " << c.Depart;
        EXPECT_EQ(g.Pie.ValueAt(dansA.X, dansA.Y), a) << int(c.Sens) << " " << c.Depart;
        EXPECT_EQ(g.Pie.ValueAt(dansB.X, dansB.Y), b) << int(c.Sens) << " " << c.Depart;
        // The centre and far outside hit nothing.
        EXPECT_EQ(g.Pie.ValueAt(g.Pie.Center().X, g.Pie.Center().Y), nullptr);
        // The bottom left corner of the 300 x 300 control, well outside the circle.
        EXPECT_EQ(g.Pie.ValueAt(1, 299), nullptr);
    }
}

TEST(Camembert, LesPetitesValeursFormentAutres) {
    Graphique g(false);
    TGraphValue* un = g.Ajouter(u"un", 1, kRouge);
    TGraphValue* deux = g.Ajouter(u"deux", 2, kBleu);
    TGraphValue* gros = g.Ajouter(u"gros", 97, kVert);
    // The limit compares with the share here, not with degrees: 2 % sweeps 7.2 degrees, more than
    // 5, and is still grouped.
    g.Pie.RegroupAngleLessThan = 5;
    g.Pie.Repaint();
    EXPECT_TRUE(un->ValPieInfo.ValGrouped);
    EXPECT_TRUE(deux->ValPieInfo.ValGrouped);
    EXPECT_FALSE(gros->ValPieInfo.ValGrouped);
    const TGraphValue& autres = g.Pie.Others();
    EXPECT_EQ(autres.ValName, u"Autres");
    // The sum of the grouped values, 1 + 2; with a total of 100 it is also the percentage.
    EXPECT_DOUBLE_EQ(autres.ValDouble, 3);
    EXPECT_DOUBLE_EQ(autres.ValPerCent, 3);
    // After the last value: counter-clockwise from three o'clock, the last
    // 3 % of the turn lies just below three o'clock.
    const TPoint dansAutres = g.Point(360 * 0.015, 0.7);
    // The point is at 5.4 degrees, halfway through the 10.8 degrees that 3 % takes up.
    EXPECT_EQ(g.Pixel(dansAutres), TColor{0x808080});
    EXPECT_EQ(g.Pixel(g.Point(180, 0.7)), kVert);
    // Grouped values have no label and no slice to hit.
    EXPECT_TRUE(un->ValRect.EstVide());
    EXPECT_TRUE(deux->ValRect.EstVide());
    EXPECT_FALSE(autres.ValRect.EstVide());
    EXPECT_EQ(g.Pie.ValueAt(dansAutres.X, dansAutres.Y), nullptr);
    // A walk round the pie in 120 steps: wherever it lands, a grouped value must not be returned.
    for (int angle = 0; angle < 360; angle += 3) {
        const TPoint p = g.Point(angle, 0.7);
        TGraphValue* v = g.Pie.ValueAt(p.X, p.Y);
        EXPECT_TRUE(v == nullptr || v == gros) << angle;
    }
}

// A narrow chart whose labels are longer than the room beside the pie:
// each label is drawn whole inside the control, none cut at its edges.
TEST(Camembert, LesLibellesTropLongsRestentDansLeControle) {
    Graphique g(false);
    g.Pie.SetBounds(0, 0, 180, 300);
    g.Pie.SetDrawValues(true);
    std::vector<TGraphValue*> valeurs;
    const char16_t* noms[] = {u"Lyon", u"Paris", u"Nantes", u"Montpellier", u"Strasbourg"};
    const double nombres[] = {3, 2, 1, 1, 1};
    const TColor couleurs[] = {kRouge, kBleu, kVert, kJaune, TColor{0x808000}};
    for (int i = 0; i < 5; ++i) valeurs.push_back(g.Ajouter(noms[i], nombres[i], couleurs[i]));
    // Handles the messages left by the change of size before the chart is drawn in its new bounds.
    tests::Pomper();
    g.Pie.Repaint();
    const TRect zone = g.Pie.ClientRect();
    for (const TGraphValue* v : valeurs) {
        SCOPED_TRACE(Utf16VersUtf8(v->ValName));
        // Checked first, because an empty rectangle could satisfy the four bounds without any
        // label being drawn.
        ASSERT_FALSE(v->ValRect.EstVide());
        EXPECT_GE(v->ValRect.Left, zone.Left);
        EXPECT_LE(v->ValRect.Right, zone.Right);
        EXPECT_GE(v->ValRect.Top, zone.Top);
        EXPECT_LE(v->ValRect.Bottom, zone.Bottom);
    }
}

TEST(Camembert, SurvolerUnLibelleRendSaValeurChaude) {
    Graphique g(false);
    TGraphValue* a = g.Ajouter(u"Alpha", 3, kRouge);
    TGraphValue* b = g.Ajouter(u"Bêta", 1, kBleu);
    g.Pie.Repaint();
    ASSERT_FALSE(b->ValRect.EstVide());
    // A copy, since hovering redraws the chart and may move the label.
    const TRect r = b->ValRect;
    g.Souris(WM_MOUSEMOVE, {(r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2});
    EXPECT_EQ(g.Pie.HotValue(), b);
    // Alpha holds three quarters, from 0 to -270 degrees, so -120 is well inside it. The hot value
    // passes straight from one to the other, with no leave message between.
    const TPoint dansA = g.Point(-120, 0.5);
    g.Souris(WM_MOUSEMOVE, dansA);
    EXPECT_EQ(g.Pie.HotValue(), a);
    // The hot slice sticks out beyond the circle.
    const TPoint dehors = g.Point(-120, 1.06);
    // Read with no Repaint call: the change of hot value must have redrawn the buffer by itself.
    EXPECT_EQ(g.Pixel(dehors), kRouge);
    g.Pie.Perform(CM_MOUSELEAVE, 0, 0);
    EXPECT_EQ(g.Pie.HotValue(), nullptr);
    EXPECT_NE(g.Pixel(dehors), kRouge);
}

// The box of the pixels that differ from the background in ARect.
TRect Encre(const Graphique& G, const TRect& ARect) {
    // Starts as an inside-out box that the first differing pixel turns right. If none is found,
    // Right stays left of Left, which the caller detects with EstVide.
    TRect r{ARect.Right, ARect.Bottom, ARect.Left, ARect.Top};
    for (int y = ARect.Top; y < ARect.Bottom; ++y)
        for (int x = ARect.Left; x < ARect.Right; ++x)
            if (G.Pixel({x, y}) != kFond) {
                r.Left = std::min(r.Left, x);
                r.Top = std::min(r.Top, y);
                // Right and Bottom are exclusive, hence the + 1: a single pixel gives a box of 1 x
                // 1.
                r.Right = std::max(r.Right, x + 1);
                r.Bottom = std::max(r.Bottom, y + 1);
            }
    return r;
}

TEST(Camembert, LesLibellesAngulairesSuiventLeRayon) {
    // Two halves: the first label stands at twelve o'clock, above the pie.
    for (auto style : {TVXPieGraph::tsNormal, TVXPieGraph::tsAngular}) {
        Graphique g(false);
        g.Ajouter(u"Premier", 1, kRouge);
        g.Ajouter(u"Second", 1, kBleu);
        g.Pie.TextStyle = style;
        // The leader lines would count as ink and spoil the proportions measured below.
        g.Pie.SetDrawLines(false);
        g.Pie.Repaint();
        // A band centred on the chart's middle, x = 150, ending 2 px above the pie so that its
        // outline stays out.
        const TRect zone{60, 0, 240, g.Pie.PieRect().Top - 2};
        const TRect encre = Encre(g, zone);
        ASSERT_FALSE(encre.EstVide()) << int(style);
        if (style == TVXPieGraph::tsAngular) {
            // Turned a quarter: read upwards, along the radius.
            EXPECT_GT(encre.Hauteur(), 2 * encre.Largeur());
        } else {
            EXPECT_GT(encre.Largeur(), 2 * encre.Hauteur());
        }
    }
    // Labels all around, for review.
    Graphique g(false);
    const TColor couleurs[] = {kRouge, kBleu, kVert, kJaune, TColor{0x808000}};
    const char16_t* noms[] = {u"Un", u"Deux", u"Trois", u"Quatre", u"Cinq"};
    // The values are 10, 15, 20, 25 and 30, so the five slices differ in size. This part saves a
    // picture and checks nothing.
    for (int i = 0; i < 5; ++i) g.Ajouter(noms[i], 10 + 5 * i, couleurs[i]);
    g.Pie.TextStyle = TVXPieGraph::tsAngular;
    g.Pie.SetStartAtAngle(20);
    tests::SauverPourRevue(g.Pie.Buffer().Image(), "camembert-angulaire");
}

TEST(Camembert, LaMoletteTourneDeSixDegres) {
    Graphique g(false);
    g.Ajouter(u"a", 1, kRouge);
    // A notch of 120 adds 6 degrees and one of -120 takes 6 away. Reaching or passing the end
    // restarts one step inside: 354 + 6 gives 6, not 360 or 0, and both 6 - 6 and 3 - 6 give 354.
    const struct {
        double Avant;
        int Delta;
        double Apres;
    } cas[] = {{0, 120, 6},    {354, 120, 6},   {350, 120, 356}, {6, -120, 354},
               {3, -120, 354}, {100, -120, 94}, {0, -120, 354}};
    for (const auto& c : cas) {
        g.Pie.SetStartAtAngle(c.Avant);
        // The wheel message carries screen coordinates, unlike the other mouse messages here, so
        // the point is converted first.
        const TPoint ecran = g.Pie.ClientToScreen({10, 10});
        g.Pie.Perform(WM_MOUSEWHEEL, MakeWParam(0, c.Delta), MakeLParam(ecran.X, ecran.Y));
        EXPECT_DOUBLE_EQ(g.Pie.StartAtAngle(), c.Apres) << c.Avant << " " << c.Delta;
    }
}

TEST(Camembert, TexteDeBulleEnFrancais) {
    Graphique g(false);
    TGraphValue* a = g.Ajouter(u"Serveurs", 1.5, kRouge);
    TGraphValue* b = g.Ajouter(u"Postes", 2.5, kBleu);
    // The text gives the value, the total and the share: 1.5 of 4 is 37.5 %. Adding a value of 1
    // later raises the total to 5 and brings 2.5 down to half.
    EXPECT_EQ(g.Pie.HintText(a), u"Serveurs\r\n1,5/4 (37,5%)");
    EXPECT_EQ(g.Pie.HintText(b), u"Postes\r\n2,5/4 (62,5%)");
    g.Ajouter(u"Autres postes", 1, kVert);
    EXPECT_EQ(g.Pie.HintText(b), u"Postes\r\n2,5/5 (50,0%)");
    // The handler may refuse the hint, which gives an empty text, or change the proposed one,
    // which is kept as changed.
    g.Pie.OnValueHint = [&](TVXPieGraph*, TGraphValue* AValue, bool& AShow, String& AHint) {
        if (AValue == a)
            AShow = false;
        else
            AHint += u" !";
    };
    EXPECT_EQ(g.Pie.HintText(a), u"");
    EXPECT_EQ(g.Pie.HintText(b), u"Postes\r\n2,5/5 (50,0%) !");

    // Over the chart the hint is the value's, over the mode buttons the mode.
    g.Pie.OnValueHint = nullptr;
    g.Pie.Repaint();
    auto bulle = [&](TPoint P) {
        // The structure lives on the stack, which is enough because Perform fills it before
        // returning.
        THintInfo info;
        info.CursorPos = P;
        g.Pie.Perform(CM_HINTSHOW, 0, reinterpret_cast<LPARAM>(&info));
        return info.HintStr;
    };
    const TRect beignet = g.Pie.DonutModeButtonRect();
    const TRect camembert = g.Pie.PieModeButtonRect();
    EXPECT_EQ(bulle({beignet.Left + 2, beignet.Top + 2}), u"Mode beignet");
    EXPECT_EQ(bulle({camembert.Left + 2, camembert.Top + 2}), u"Mode camembert");
    // The first slice now holds 1.5 of 5, which is 108 degrees counter-clockwise from three
    // o'clock, so -10 falls inside it.
    const TPoint p = g.Point(-10, 0.5);  // in the first slice
    EXPECT_EQ(bulle(p), g.Pie.HintText(a));
    EXPECT_EQ(bulle({1, 299}), u"");
}

TEST(Camembert, LesFlechesSelectionnentEnBoucle) {
    Graphique g(false);
    TGraphValue* a = g.Ajouter(u"a", 1, kRouge);
    TGraphValue* b = g.Ajouter(u"b", 1, kBleu);
    TGraphValue* c = g.Ajouter(u"c", 1, kVert);
    std::vector<TGraphValue*> clics;
    g.Pie.OnValueClick = [&](TVXPieGraph*, TGraphValue* V, int, int) { clics.push_back(V); };
    auto touche = [&](WORD AKey) { return g.Pie.Perform(CN_KEYDOWN, AKey, 0); };
    // With nothing selected, the left arrow takes the first value.
    EXPECT_NE(touche(VK_LEFT), 0);  // consumed
    EXPECT_EQ(g.Pie.SelectedValue(), a);
    touche(VK_LEFT);
    EXPECT_EQ(g.Pie.SelectedValue(), b);
    EXPECT_FALSE(a->ValSelected);
    // The left arrow moves forward and the right one back: from b to a, then past the start to c.
    touche(VK_RIGHT);
    touche(VK_RIGHT);
    EXPECT_EQ(g.Pie.SelectedValue(), c);
    // Each selection by key also raises the click event, in the order the values were reached.
    EXPECT_EQ(clics, (std::vector<TGraphValue*>{a, b, a, c}));
    // A value of another series is not selected.
    TSerie autre;
    // The foreign value clears the selection that was on c and raises no click, so the count stays
    // at 4.
    g.Pie.SelectValue(autre.AddValue(u"x", 1, kJaune), true);
    EXPECT_EQ(g.Pie.SelectedValue(), nullptr);
    EXPECT_EQ(clics.size(), 4u);
}

TEST(Camembert, LesBoutonsDeModeBasculent) {
    Graphique g(false);
    g.Ajouter(u"a", 1, kRouge);
    g.Pie.Repaint();
    const TRect beignet = g.Pie.DonutModeButtonRect();
    g.Souris(WM_LBUTTONDOWN, {beignet.Left + 3, beignet.Top + 3});
    g.Souris(WM_LBUTTONUP, {beignet.Left + 3, beignet.Top + 3});
    EXPECT_TRUE(g.Pie.DonutMode());
    EXPECT_FALSE(g.Pie.HoleRect().EstVide());
    const TRect camembert = g.Pie.PieModeButtonRect();
    g.Souris(WM_LBUTTONDOWN, {camembert.Left + 3, camembert.Top + 3});
    // No button release is sent this time: the press alone must switch the mode back.
    EXPECT_FALSE(g.Pie.DonutMode());
    EXPECT_TRUE(g.Pie.HoleRect().EstVide());
}

TEST(Camembert, UnClicSurUnePartLaSignale) {
    Graphique g(false);
    TGraphValue* a = g.Ajouter(u"a", 1, kRouge);
    g.Ajouter(u"b", 1, kBleu);
    g.Pie.Repaint();
    std::vector<TGraphValue*> clics;
    g.Pie.OnValueClick = [&](TVXPieGraph*, TGraphValue* V, int, int) { clics.push_back(V); };
    const TPoint p = g.Point(-90, 0.5);
    g.Souris(WM_LBUTTONDOWN, p);
    g.Souris(WM_LBUTTONUP, p);
    // A press and a release on the same slice make one click, not two.
    EXPECT_EQ(clics, (std::vector<TGraphValue*>{a}));
}

TEST(Camembert, DoubleClicSelonLeDelaiEtLaDistance) {
    // Declared before the chart and so destroyed after it; time moves only when the case advances
    // it, so the delays below are exact.
    tests::TTickCountManuel horloge;
    Graphique g(false);
    TGraphValue* a = g.Ajouter(u"a", 1, kRouge);
    g.Ajouter(u"b", 1, kBleu);
    g.Pie.Repaint();
    std::vector<String> journal;
    g.Pie.OnValueClick = [&](TVXPieGraph*, TGraphValue* V, int, int) {
        journal.push_back(u"clic " + V->ValName);
    };
    g.Pie.OnValueDblClick = [&](TVXPieGraph*, TGraphValue* V, int, int) {
        journal.push_back(u"double " + V->ValName);
    };
    auto clic = [&](TPoint P) {
        g.Souris(WM_LBUTTONDOWN, P);
        g.Souris(WM_LBUTTONUP, P);
    };
    const TPoint p = g.Point(-90, 0.5);
    const std::int64_t delai = GetDoubleClickTime();
    clic(p);
    // One millisecond inside the limit, and the next click lands 1 px away: both are tolerated,
    // and the pair counts as a double click.
    horloge.Avancer(delai - 1);
    clic({p.X + 1, p.Y});
    // The double click used the stored click up: a third one starts again.
    horloge.Avancer(10);
    clic(p);
    horloge.Avancer(delai + 1);
    clic(p);  // too late: a plain click
    horloge.Avancer(10);
    // Five pixels beyond the system's double-click width at 96 DPI, so the distance alone breaks
    // the pair.
    const int loin = GetSystemMetricsForDpi(SM_CXDOUBLECLK, 96) + 5;
    clic({p.X + loin, p.Y});  // too far from the press before: a plain click
    // The second click appears only as "double a", with no plain click beside it.
    EXPECT_EQ(journal,
              (std::vector<String>{u"clic a", u"double a", u"clic a", u"clic a", u"clic a"}));
    // Makes sure the far point is still on the first slice: the plain click came from the
    // distance, not from a missed value.
    EXPECT_EQ(g.Pie.ValueAt(p.X + loin, p.Y), a);
}

TEST(Camembert, AssignCopieReglagesEtSerie) {
    Graphique g(false);
    g.Ajouter(u"a", 2, kRouge);
    g.Ajouter(u"b", 3, kBleu);
    g.Pie.SetCaption(u"Titre");
    g.Pie.SetOrientation(TVXPieGraph::ClockWise);
    g.Pie.SetStartAtAngle(30);
    g.Pie.RegroupAngleLessThan = 7;
    g.Pie.SetSliceBorderColor(clNone);
    g.Pie.SetDrawLines(false);
    // The copy has no owner, parent or window, so Assign must work on a chart that was never
    // shown.
    TVXPieGraph copie(nullptr);
    copie.Assign(g.Pie);
    EXPECT_EQ(copie.Caption(), u"Titre");
    EXPECT_EQ(copie.Orientation(), TVXPieGraph::ClockWise);
    EXPECT_DOUBLE_EQ(copie.StartAtAngle(), 30);
    EXPECT_DOUBLE_EQ(copie.RegroupAngleLessThan, 7);
    // The border colour is copied resolved: the source's control colour.
    EXPECT_EQ(copie.SliceBorderColor(), g.Pie.Color());
    EXPECT_FALSE(copie.DrawLines());
    ASSERT_EQ(copie.Serie().Count(), 2);
    EXPECT_EQ(copie.Serie()[1]->ValName, u"b");
    // The copied values must point to the copy's series, or they would refer to the source after
    // it is gone.
    EXPECT_EQ(copie.Serie()[1]->Serie(), &copie.Serie());
    EXPECT_DOUBLE_EQ(copie.Total(), 5);
}

TEST(Camembert, LaLegendePeutPartirAvantLeGraphique) {
    Graphique g(false);
    g.Ajouter(u"a", 2, kRouge);
    {
        // The legend is destroyed at the end of the block while the chart lives on, so the chart
        // must drop its pointer by then.
        TVXPieLegend leg(nullptr);
        leg.SetParent(&g.Forme);
        g.Pie.SetLegend(&leg);
        EXPECT_EQ(leg.PieGraph(), &g.Pie);
        g.Pie.Repaint();
    }
    EXPECT_EQ(g.Pie.Legend(), nullptr);
    g.Pie.Repaint();  // no legend left to repaint
    // A legend moved to another chart leaves the first one.
    TVXPieGraph autre(nullptr);
    TVXPieLegend leg(nullptr);
    g.Pie.SetLegend(&leg);
    // The link has two ends: the legend now names the new chart, and the old one must forget the
    // legend.
    autre.SetLegend(&leg);
    EXPECT_EQ(g.Pie.Legend(), nullptr);
    EXPECT_EQ(leg.PieGraph(), &autre);
}

// The legend: rows, null values, total, sizing.
struct Legende : Graphique {
    // The row height expected by the cases: the height of a digit in the legend's own font,
    // measured on a scratch bitmap so that the legend is left alone.
    int Ch() {
        TBitmap b(10, 10, pf32bit);
        b.Canvas().Font = Leg.Font();
        return b.Canvas().TextHeight(u"0");
    }
};

TEST(Legende, ValeursNullesSousLeurTitre) {
    Legende g;
    TGraphValue* dix = g.Ajouter(u"Dix", 10, kRouge);
    TGraphValue* zero = g.Ajouter(u"Zéro", 0, kBleu);
    TGraphValue* nan = g.Ajouter(u"Inconnue", kNaN, kVert);
    g.Pie.Repaint();
    const int ch = g.Ch();
    // One hittable row, then the null heading and two rows without columns.
    EXPECT_EQ(dix->ValPieInfo.ValLgdRect.Top, 2);
    EXPECT_EQ(dix->ValPieInfo.ValLgdRect.Hauteur(), ch);
    // The terms are the top margin, the row of "Dix", the gap and the heading's row. With ch = 15
    // that is 2 + 17 + 7 + 17 = 43, and the next null value stands at 60.
    EXPECT_EQ(zero->ValPieInfo.ValLgdRect.Top, 2 + (ch + 2) + 7 + (ch + 2));
    EXPECT_EQ(nan->ValPieInfo.ValLgdRect.Top, zero->ValPieInfo.ValLgdRect.Top + ch + 2);
    // A height of 0 keeps the row's position for drawing but leaves nothing to hit.
    EXPECT_EQ(zero->ValPieInfo.ValLgdRect.Hauteur(), 0);
    EXPECT_EQ(nan->ValPieInfo.ValLgdRect.Hauteur(), 0);
    const TRect r = dix->ValPieInfo.ValLgdRect;
    EXPECT_EQ(g.Leg.ValueAtLegend(r.Right - 1, r.Top + 1), dix);
    EXPECT_EQ(g.Leg.ValueAtLegend(3, zero->ValPieInfo.ValLgdRect.Top), nullptr);
    // Four rows, two gaps, the total line.
    EXPECT_EQ(g.Leg.Sizes().cy, 2 + 4 * (ch + 2) + 7 + 7 + ch + 2);
    EXPECT_EQ(g.Leg.Height(), ch + g.Leg.Sizes().cy);
    EXPECT_EQ(g.Leg.Width(), ch + g.Leg.Sizes().cx);
    // The null values' boxes keep their colours; the heading's is empty.
    const int yNul = zero->ValPieInfo.ValLgdRect.Top;
    EXPECT_EQ(g.PixelLegende(2 + ch / 2, yNul + ch / 2 - 2), kBleu);

    g.Leg.DrawNullValues = false;
    g.Leg.Repaint();
    // Without null values their heading and gap go too, leaving one row, one gap and the total
    // line: 2 + 17 + 7 + 17 = 43 for ch = 15.
    EXPECT_EQ(g.Leg.Sizes().cy, 2 + (ch + 2) + 7 + ch + 2);
}

TEST(Legende, ColonnesEtHauteurMesureePartout) {
    Legende g;
    TGraphValue* a = g.Ajouter(u"Alpha", 10, kRouge);
    g.Ajouter(u"Bêta", 20, kBleu);
    g.Ajouter(u"Gamma", 30, kVert);
    TGraphValue* nul = g.Ajouter(u"Delta", 0, kJaune);
    g.Pie.Repaint();
    const int ch = g.Ch();
    // Copied by value, because the rectangles are computed again when the columns change.
    const TRect avecColonnes = a->ValPieInfo.ValLgdRect;
    const int largeurAvec = g.Leg.Sizes().cx;

    // Neither change of columns is followed by a Repaint call: setting them must measure the
    // legend again at once.
    g.Leg.SetColumns({});
    const TRect sansColonnes = a->ValPieInfo.ValLgdRect;
    EXPECT_LT(sansColonnes.Right, avecColonnes.Right);
    EXPECT_EQ(sansColonnes.Hauteur(), 0);  // names only: nothing to hit
    EXPECT_LT(g.Leg.Sizes().cx, largeurAvec);
    // No total line, yet the height follows the rows down to the last one.
    const int finLignes = nul->ValPieInfo.ValLgdRect.Top + ch + 2;
    EXPECT_EQ(g.Leg.Sizes().cy, finLignes);
    EXPECT_GE(g.Leg.Height(), finLignes);

    // Percentages only: the height still follows the rows.
    g.Leg.SetColumns({TVXPieLegend::colPercent});
    EXPECT_EQ(g.Leg.Sizes().cy, nul->ValPieInfo.ValLgdRect.Top + ch + 2);
    EXPECT_FALSE(a->ValPieInfo.ValLgdRect.EstVide());
}

TEST(Legende, LAlignementFixeUnCote) {
    Legende g;
    g.Ajouter(u"Alpha", 10, kRouge);
    g.Ajouter(u"Bêta", 20, kBleu);
    g.Pie.Repaint();
    const int ch = g.Ch();
    // Taken before any alignment, to show that docking at the top widens the legend without
    // changing its height.
    const int hauteur = ch + g.Leg.Sizes().cy;

    g.Leg.SetAlign(alTop);
    g.Leg.Repaint();
    EXPECT_EQ(g.Leg.Width(), g.Forme.ClientRect().Largeur());
    EXPECT_EQ(g.Leg.Height(), hauteur);

    g.Leg.SetAlign(alLeft);
    g.Leg.Repaint();
    EXPECT_EQ(g.Leg.Width(), ch + g.Leg.Sizes().cx);

    g.Leg.SetAlign(alClient);
    // Here a TRect only groups four numbers for one comparison: its last two fields hold the width
    // and height, not the right and bottom edges.
    const TRect avant{g.Leg.Left(), g.Leg.Top(), g.Leg.Width(), g.Leg.Height()};
    // The long name would widen a legend sized by its content; one that fills its parent must not
    // move.
    g.Ajouter(u"Gamma, un nom bien plus long que les autres", 30, kVert);
    g.Pie.Repaint();
    EXPECT_EQ((TRect{g.Leg.Left(), g.Leg.Top(), g.Leg.Width(), g.Leg.Height()}), avant);
}

TEST(Legende, MesureeDansSaPoliceAvantToutDessin) {
    tests::PreparerPolices();
    TVXPieGraph pie(nullptr);
    pie.Serie().AddValue(u"Alpha", 10, kRouge);
    pie.Serie().AddValue(u"Bêta", 20, kBleu);
    TVXPieLegend petite(nullptr);
    TVXPieLegend grande(nullptr);
    grande.Font().SetSize(16);
    // There is no form and no drawing here: attaching the legend is what measures it, in its own
    // font.
    pie.SetLegend(&petite);
    const TSize taillePetite = petite.Sizes();
    pie.SetLegend(&grande);
    const TSize tailleGrande = grande.Sizes();
    EXPECT_GT(taillePetite.cx, 0);
    // Half as large again at least: measuring with a default font would give both legends the same
    // size.
    EXPECT_GT(tailleGrande.cx, taillePetite.cx * 3 / 2);
    EXPECT_GT(tailleGrande.cy, taillePetite.cy * 3 / 2);
    EXPECT_EQ(petite.PieGraph(), nullptr);
}

TEST(Legende, SansGraphiqueSeulLeFond) {
    tests::PreparerPolices();
    DefinirDpi(96);
    {
        TForm forme(nullptr);
        forme.SetBounds(0, 0, 300, 300);
        TVXPieLegend leg(nullptr);
        leg.SetBounds(0, 0, 120, 80);
        // Four edges are asked for, yet without a chart even the border pixels must show the
        // background.
        leg.SetEdges({beLeft, beTop, beRight, beBottom});
        leg.SetParent(&forme);
        forme.Show();
        ASSERT_TRUE(tests::PomperJusqua([&] { return leg.Ready(); }));
        leg.Repaint();
        EXPECT_EQ(leg.Sizes(), (TSize{0, 0}));
        const QImage& image = leg.Buffer().Image();
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                ASSERT_EQ(CouleurDepuisQRgb(image.pixel(x, y)), kFond) << x << "," << y;
    }
    DefinirDpi(0);
}

TEST(Legende, SurvolerUneLigneChauffeLaPart) {
    Legende g;
    g.Ajouter(u"Alpha", 10, kRouge);
    TGraphValue* b = g.Ajouter(u"Bêta", 20, kBleu);
    g.Pie.Repaint();
    const TRect r = b->ValPieInfo.ValLgdRect;
    g.Leg.Perform(WM_MOUSEMOVE, 0, MakeLParam(r.Left + 5, r.Top + 2));
    // The hot value belongs to the chart, so hovering a legend row and hovering its slice lead to
    // the same state.
    EXPECT_EQ(g.Pie.HotValue(), b);
    THintInfo info;
    info.CursorPos = {r.Left + 5, r.Top + 2};
    g.Leg.Perform(CM_HINTSHOW, 0, reinterpret_cast<LPARAM>(&info));
    // The same text as over the slice: 20 of 30, rounded to one decimal, while the percent column
    // uses two.
    EXPECT_EQ(info.HintStr, u"Bêta\r\n20/30 (66,7%)");
    EXPECT_EQ(info.ReshowTimeout, 1500);
    g.Leg.Perform(CM_MOUSELEAVE, 0, 0);
    EXPECT_EQ(g.Pie.HotValue(), nullptr);
}

TEST(Legende, TextesDesColonnes) {
    EXPECT_EQ(TVXPieLegend::PercentText(25), u"25%");
    // Decimals appear only when the number has some: 25 stays whole, 33.333 is cut to two places,
    // and the value 2.5 below is padded to "2,50".
    EXPECT_EQ(TVXPieLegend::PercentText(33.333), u"33,33%");
    Legende g;
    TGraphValue* a = g.Ajouter(u"a", 12, kRouge);
    TGraphValue* b = g.Ajouter(u"b", 2.5, kBleu);
    EXPECT_EQ(g.Leg.ValueText(a), u"12");
    EXPECT_EQ(g.Leg.ValueText(b), u"2,50");
    // The hook receives the text already formatted and edits it in place.
    g.Pie.OnFormatColValEvent = [](TVXPieGraph*, TGraphValue*, String& T) { T += u" Go"; };
    EXPECT_EQ(g.Leg.ValueText(a), u"12 Go");
}

TEST(Legende, BeignetEtSaLegendeEnImage) {
    Legende g;
    g.Pie.SetCaption(u"Postes par système");
    g.Ajouter(u"Serveurs", 12, kRouge);
    TGraphValue* postes = g.Ajouter(u"Postes", 30, kBleu);
    g.Ajouter(u"Portables", 18, kVert);
    g.Ajouter(u"Inconnus", 0, kJaune);
    g.Leg.SetCaption(u"Légende");
    g.Pie.SetDonutMode(true);
    g.Pie.Repaint();
    // The middle of a slice, between the hole and the rim, has its colour.
    const auto& info = postes->ValPieInfo;
    // Half of the 30 is 15, after the 12 before it: 360 * 27 / 60 = 162 degrees. The value of 0
    // adds nothing to the total.
    const double milieu = 360.0 * (12 + 15) / 60.0;  // counter-clockwise: negative angles
    const TPoint p = g.Point(-milieu, 0.72);
    EXPECT_EQ(g.Pixel(p), kBleu);
    // A counter-clockwise sweep is stored as a negative angle.
    EXPECT_LT(info.ValSweepAngle, 0.0f);
    EXPECT_FALSE(g.Pie.HoleRect().EstVide());
    // Hovered, it stays in its colour and the hole shows its value.
    g.Souris(WM_MOUSEMOVE, p);
    EXPECT_EQ(g.Pie.HotValue(), postes);
    EXPECT_EQ(g.Pixel(p), kBleu);

    // Puts the two buffers at their places on the form, so the saved picture shows them side by
    // side.
    QImage image(g.Forme.Width(), g.Forme.Height(), QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter peintre(&image);
    peintre.drawImage(g.Pie.Left(), g.Pie.Top(), g.Pie.Buffer().Image());
    peintre.drawImage(g.Leg.Left(), g.Leg.Top(), g.Leg.Buffer().Image());
    // The painter is closed before the image is handed on.
    peintre.end();
    tests::SauverPourRevue(image, "beignet-legende");
}

}  // namespace
}  // namespace vx
