// The wheel and the zoom: Ctrl and the wheel step through levels 1 to 6,
// row heights scale from those of level 1 (short rows with the text,
// tall rows with the cell ratio) and come back exactly; a plain wheel
// scrolls one row per notch within the grid.

#include <gtest/gtest.h>

#include <cmath>

#include "ui/drawing/couleurs/JeuxCouleurs.h"
#include "ui/grid/tests/ClavierEssai.h"

namespace vx {
namespace {

using tests::Molette;

// A panel whose shared export and scroll bar the test sets.
class TListeReglableEssai : public TVXCustomSkinListe {
public:
    using TVXCustomSkinListe::TVXCustomSkinListe;
    // The overrides below read these fields at each call, so a test can change them between two
    // messages.
    bool ExportPartage = false;
    bool Ascenseur = true;
    bool AvecExportMultiListes() const override { return ExportPartage; }
    bool AscenseurVerticalActif() const override { return Ascenseur; }
};

// The order of the members matters: the form is built first and destroyed last, and the grid is
// taken from the panel, which must exist before it.
struct ZoomEssai {
    TForm Forme{nullptr};
    TListeReglableEssai* Liste;
    TVelmontListe* Grille;

    explicit ZoomEssai(std::int32_t ALignes = 10)
        : Liste(new TListeReglableEssai(&Forme)), Grille(Liste->Grille()) {
        Forme.SetBounds(0, 0, 420, 220);
        Liste->SetParent(&Forme);
        Liste->SetBounds(0, 0, 400, 200);
        Grille->SetBounds(0, 0, 400, 200);
        // One more row than asked for, the title row: ZoomEssai(30) has 31 rows and its data
        // starts at row 1.
        Grille->ChangeSize(3, ALignes + 1);
        Grille->ReinitialiserZoom();
    }
    std::vector<std::int32_t> Hauteurs() const {
        std::vector<std::int32_t> h;
        for (std::int32_t r = 0; r < Grille->RowCount(); ++r) h.push_back(Grille->GetRowHeights(r));
        return h;
    }
};

// Halves round away from zero, so 27.5 gives 28. The expected heights are worked out with this
// same rounding.
std::int32_t Arrondi(double AValeur) {
    return static_cast<std::int32_t>(std::lround(AValeur));
}

TEST(Zoom, CtrlMoletteMonteDeNiveauEnNiveauEtSArreteA6) {
    ZoomEssai essai;
    TVelmontListe& g = *essai.Grille;
    ASSERT_EQ(g.NiveauZoom(), 1);
    double rapport = g.RapportZoomTexte();
    // The second 6 is one notch past the top: the wheel still reports the message as handled, but
    // the level stays.
    for (const std::int32_t attendu : {2, 3, 4, 5, 6, 6}) {
        EXPECT_TRUE(Molette(g, 1, ssCtrl));
        EXPECT_EQ(g.NiveauZoom(), attendu);
        if (attendu < 6) {
            EXPECT_GE(g.RapportZoomTexte(), rapport) << "level " << attendu;
            rapport = g.RapportZoomTexte();
        }
    }
    EXPECT_GT(g.RapportZoomTexte(), 1.2) << "five points larger";
    // Eight notches for five levels: the three left over check that the zoom stops at level 1.
    for (int i = 0; i < 8; ++i) Molette(g, -1, ssCtrl);
    EXPECT_EQ(g.NiveauZoom(), 1);
    EXPECT_DOUBLE_EQ(g.RapportZoomTexte(), 1.0);
    EXPECT_EQ(g.DefaultRowHeight(), 22) << "back to the height of level 1";
}

TEST(Zoom, LesLignesHautesSuiventLeRapportDesCellulesEtLesBassesCeluiDuTexte) {
    ZoomEssai essai;
    TVelmontListe& g = *essai.Grille;
    // Giving one row its own height makes the zoom work row by row. Row 2 keeps 22 and stands for
    // the short rows.
    g.SetRowHeight(3, 60);
    const std::vector<std::int32_t> avant = essai.Hauteurs();
    ASSERT_EQ(avant[2], 22);
    ASSERT_EQ(avant[3], 60);

    // Zoom takes a number of steps, not a level: 1 + 2 gives level 3.
    g.Zoom(2);
    ASSERT_EQ(g.NiveauZoom(), 3);
    EXPECT_EQ(g.SeuilHauteurZoom(), 2 * (4 + g.HauteurCaractere()));
    // The two heights must lie on either side of the threshold, or the expectations below would
    // not tell the two ratios apart.
    ASSERT_LT(22, g.SeuilHauteurZoom());
    ASSERT_GT(60, g.SeuilHauteurZoom());
    EXPECT_GT(g.RapportZoomCellule(), g.RapportZoomTexte());
    const std::vector<std::int32_t> apres = essai.Hauteurs();
    EXPECT_EQ(apres[2], Arrondi(22 * g.RapportZoomTexte()));
    EXPECT_EQ(apres[3], Arrondi(60 * g.RapportZoomCellule()));
    EXPECT_GT(apres[3], Arrondi(60 * g.RapportZoomTexte()));

    // Each level scales the heights of level 1, not those of the level
    // before: going down gives back exactly what was there.
    g.Zoom(1);
    // From level 3, one step up gives 4, then three down give 1.
    g.Zoom(-3);
    EXPECT_EQ(g.NiveauZoom(), 1);
    EXPECT_EQ(essai.Hauteurs(), avant);
}

TEST(Zoom, SansBlocDeHauteursLaHauteurParDefautSuitLeTexte) {
    ZoomEssai essai;
    TVelmontListe& g = *essai.Grille;
    // No row has its own height here, so the zoom has a single height to capture, which is why
    // HauteursAvantZoom holds just one value.
    ASSERT_TRUE(g.RowHeightsBloc().empty());
    g.Zoom(3);
    EXPECT_EQ(g.DefaultRowHeight(), Arrondi(22 * g.RapportZoomTexte()));
    EXPECT_GT(g.DefaultRowHeight(), 22);
    EXPECT_EQ(g.HauteursAvantZoom(), std::vector<std::int32_t>{22});
    g.ReinitialiserZoom();
    EXPECT_EQ(g.NiveauZoom(), 1);
    EXPECT_EQ(g.DefaultRowHeight(), 22);
}

TEST(Zoom, ChangerLeNombreDeLignesAuNiveau3RendDAbordLesHauteursDuNiveau1) {
    ZoomEssai essai(4);
    TVelmontListe& g = *essai.Grille;
    g.SetRowHeight(2, 50);
    const std::vector<std::int32_t> avant = essai.Hauteurs();
    g.Zoom(2);
    ASSERT_NE(essai.Hauteurs(), avant);

    // The zoom ends before the rows are added: the old rows get back their level-1 heights, 50
    // included, and the two new ones take 22.
    g.SetRowCount(g.RowCount() + 2);
    EXPECT_EQ(g.NiveauZoom(), 1);
    EXPECT_DOUBLE_EQ(g.RapportZoomTexte(), 1.0);
    std::vector<std::int32_t> attendu = avant;
    attendu.push_back(22);
    attendu.push_back(22);
    EXPECT_EQ(essai.Hauteurs(), attendu) << "the new rows take the plain height";
}

TEST(Zoom, UneHauteurParDefautDonneePendantLeZoomLeTermineEtResteEnPlace) {
    // The height given may be any other one, or the very height the zoom
    // gave: it is the one kept, never the captured height of level 1.
    enum class Choix { Autre, CelleDuZoom };
    for (const Choix choix : {Choix::Autre, Choix::CelleDuZoom}) {
        ZoomEssai essai;
        TVelmontListe& g = *essai.Grille;
        g.Zoom(2);
        const std::int32_t zoomee = g.DefaultRowHeight();
        // The zoomed height must differ from 22, or the second case could not tell a kept height
        // from a restored one.
        ASSERT_GT(zoomee, 22);
        const std::int32_t donnee = choix == Choix::Autre ? zoomee + 4 : zoomee;
        g.SetDefaultRowHeight(donnee);
        EXPECT_EQ(g.NiveauZoom(), 1) << donnee;
        EXPECT_EQ(g.DefaultRowHeight(), donnee);
        EXPECT_DOUBLE_EQ(g.RapportZoomTexte(), 1.0);
        // The zoom is over: a later reset leaves the height alone.
        g.ReinitialiserZoom();
        EXPECT_EQ(g.DefaultRowHeight(), donnee);
    }
}

TEST(Zoom, UnChangementDeResolutionRepartDesHauteursDuNiveau1) {
    ZoomEssai essai;
    TVelmontListe& g = *essai.Grille;
    g.Zoom(2);
    ASSERT_GT(g.DefaultRowHeight(), 22);
    // 22 * 2 / 1 = 44. Scaling the zoomed height instead would give more than 44.
    g.ChangeScale(2, 1);
    EXPECT_EQ(g.NiveauZoom(), 1);
    EXPECT_EQ(g.DefaultRowHeight(), 44) << "the level-1 height, scaled";
}

TEST(Zoom, RefuseSansAutorisationOuAvecUnExportPartage) {
    // One reason to refuse at a time: first the zoom is not allowed and the export is not shared,
    // then it is allowed but the export is shared.
    for (const bool exportPartage : {false, true}) {
        ZoomEssai essai;
        TVelmontListe& g = *essai.Grille;
        essai.Liste->ExportPartage = exportPartage;
        g.SetZoomAutorise(exportPartage);
        // The wheel with Ctrl is still reported as handled, although the level does not move.
        EXPECT_TRUE(Molette(g, 2, ssCtrl));
        EXPECT_EQ(g.NiveauZoom(), 1) << "shared export " << exportPartage;
        EXPECT_EQ(g.DefaultRowHeight(), 22);
        EXPECT_DOUBLE_EQ(g.RapportZoomTexte(), 1.0);
    }
}

TEST(Zoom, LaPoliceDuCanevasPrendLaTailleDuNiveau) {
    ZoomEssai essai;
    TVelmontListe& g = *essai.Grille;
    // Taken from the current size setting rather than written as a number. Level 3 is two points
    // above it.
    const int base = VXJeuxCouleurs::TailleSelonIndex(VXJeuxCouleurs::IndexTailleCourante());
    g.Zoom(2);
    g.AppliquerPoliceZoomGras();
    EXPECT_EQ(g.GetCanvasDessin()->Font.Size(), base + 2);
    EXPECT_TRUE(g.GetCanvasDessin()->Font.Style().Contient(fsBold));
    // The same size again, but this call must also take off the bold left by the one before.
    g.AppliquerPoliceZoom();
    EXPECT_EQ(g.GetCanvasDessin()->Font.Size(), base + 2);
    EXPECT_TRUE(g.GetCanvasDessin()->Font.Style().EstVide());
}

TEST(Molette, UnCranFaitDefilerDUneLigneSansSortirDeLaGrille) {
    ZoomEssai essai(30);
    TVelmontListe& g = *essai.Grille;
    EXPECT_TRUE(Molette(g, -1));
    EXPECT_EQ(g.TopRow(), 2);
    // Three notches up from row 2 would go past the start; the view stops at row 1, the first row
    // under the title.
    EXPECT_TRUE(Molette(g, 3));
    EXPECT_EQ(g.TopRow(), 1) << "never onto the title row";

    TypeInfosDessin info;
    g.CalcDrawInfo(info);
    // The highest top row that still shows the last cell whole. Forty notches exceed the 31 rows,
    // so the loop is certain to run into this limit.
    const std::int32_t maximum = g.CalcMaxTopLeft({g.ColCount() - 1, g.RowCount() - 1}, info).Y;
    ASSERT_GT(maximum, 5);
    for (int i = 0; i < 40; ++i) Molette(g, -1);
    EXPECT_EQ(g.TopRow(), maximum) << "the last row stays at the bottom";
    EXPECT_EQ(g.Current().Y, 1) << "the wheel moves the view, not the current row";
}

TEST(Molette, LesDemiCransSAdditionnent) {
    ZoomEssai essai(30);
    TVelmontListe& g = *essai.Grille;
    // A full notch is 120, so -60 is half of one: the first message moves nothing, but its half is
    // kept and completes the notch with the second.
    g.Perform(WM_MOUSEWHEEL, MakeWParam(0, -60), 0);
    EXPECT_EQ(g.TopRow(), 1);
    g.Perform(WM_MOUSEWHEEL, MakeWParam(0, -60), 0);
    EXPECT_EQ(g.TopRow(), 2);
}

TEST(Molette, SansAscenseurOuQuandUnGestionnaireLaPrendLaGrilleNeBougePas) {
    ZoomEssai essai(30);
    TVelmontListe& g = *essai.Grille;
    essai.Liste->Ascenseur = false;
    Molette(g, -1);
    EXPECT_EQ(g.TopRow(), 1);

    // The scroll bar is active again, so only the handler can explain that the view stays still.
    essai.Liste->Ascenseur = true;
    g.OnMouseWheel = [](TControl*, TShiftState, int, TPoint, bool& ATraite) { ATraite = true; };
    EXPECT_TRUE(Molette(g, -1));
    EXPECT_EQ(g.TopRow(), 1);
    // The handler also comes before the zoom: having taken the message, it leaves the level at 1
    // even with Ctrl.
    Molette(g, 1, ssCtrl);
    EXPECT_EQ(g.NiveauZoom(), 1);
}

}  // namespace
}  // namespace vx
