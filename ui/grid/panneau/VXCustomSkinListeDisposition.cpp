// The list panel's layout: the reserved band sizes, the row heights of a
// size class, the relayout of the grid, its bands and the free zone, and
// the reactions to a new size, window or scale.
//
// Layout (Actualiser), for a panel of W × H: the grid takes what the bands
// (each its reserved size plus a pixel of frame, or 2 pixels of frame when
// hidden), the fixed bottom rows and the spreadsheet headers leave. With
// the vertical band shown the grid is no wider than its columns; when all
// columns fit, the vertical band stands right after the last one and the
// horizontal band is as wide as the grid. The free zone takes its height
// off the grid, between the grid and the horizontal band.

#include <algorithm>

#include "foundation/objects/GardeSortie.h"
#include "foundation/text/ConversionsTexte.h"
#include "ui/controls/barres/VXScrollBar.h"
#include "ui/drawing/couleurs/JeuxCouleurs.h"
#include "ui/drawing/texte/DessinTexte.h"
#include "ui/grid/moteur/VelmontListe.h"
#include "ui/grid/panneau/HauteursLignesListe.h"
#include "ui/grid/panneau/InfosZoneLibre.h"
#include "ui/grid/panneau/VXAscenseurHListe.h"
#include "ui/grid/panneau/VXAscenseurVListe.h"
#include "ui/grid/panneau/VXCustomSkinListe.h"
#include "ui/window/Dpi.h"
#include "ui/window/MetriquesSysteme.h"
#include "ui/window/TexteGdi.h"

namespace vx {

namespace {

constexpr std::uint32_t kFlagsZoneLibre = DT_WORDBREAK | DT_NOPREFIX | DT_CALCRECT;

}  // namespace

// --- Reserved sizes and row heights -----------------------------------------

void TVXCustomSkinListe::MesurerAscenseurs() {
    FLargeurAscenseurV = GetSystemMetricsForDpi(SM_CXVSCROLL, CurrentPPI()) + 2;
    FHauteurAscenseurH = GetSystemMetricsForDpi(SM_CYHSCROLL, CurrentPPI()) + 2;
}

void TVXCustomSkinListe::InitialiserHauteurs(std::uint8_t ATaille) {
    namespace H = HauteursLignesListe;
    const int ppi = CurrentPPI();
    TFont standard;
    VXJeuxCouleurs::InitialiserPoliceStandard(&standard);
    const std::int32_t hauteurStandard = VXDrawText::TaillePoliceSelonDPI(&standard, u"0", ppi).cy;
    // The grid's sizes are those of the panel's resolution.
    const std::int32_t hauteurClasse = MulDiv(H::HauteurDeClasse(ATaille), ppi, 96);
    FGrille->SetDefaultRowHeight(hauteurClasse);
    FGrille->SetHauteursTitres(MulDiv(H::kHauteurTitre, ppi, 96),
                               MulDiv(H::kHauteurTitreSecondaire, ppi, 96));
    // The panel and the grid's canvas write at the size the user chose.
    VXJeuxCouleurs::InitialiserPoliceTailleCourante(&Font());
    FontChanged();
    TCanvas& canvas = *FGrille->GetCanvasDessin();
    VXJeuxCouleurs::InitialiserPoliceTailleCourante(&canvas.Font);
    const std::int32_t hauteurChoisie =
        VXDrawText::TaillePoliceSelonDPI(&canvas.Font, u"0", ppi).cy;
    FFacteurPolice = H::Facteur(VXJeuxCouleurs::IndexTailleCourante(), EtatContient(csDesigning),
                                hauteurStandard, hauteurChoisie);
    if (FFacteurPolice != 1.0)
        FGrille->SetDefaultRowHeight(H::HauteurLigne(hauteurClasse, FFacteurPolice));
}

void TVXCustomSkinListe::AppliquerMetriques(std::int32_t AMode) {
    // The size classes take any byte (past 1 the tallest); a caller naming
    // a mode means one of the three.
    if (AMode < 0 || AMode > 2)
        throw EArgumentException(VXSkinListe_RS_ModeMetriquesInconnu_D, {AMode});
    InitialiserHauteurs(static_cast<std::uint8_t>(AMode));
}

// --- Relayout -----------------------------------------------------------------

std::int32_t TVXCustomSkinListe::CalculerHauteurZoneLibre(std::int32_t ALargeur) {
    if (!FZoneLibre || !FZoneLibre->Occupee()) return 0;
    TCanvas& canvas = *FGrille->GetCanvasDessin();
    const TFont police = canvas.Font;
    FGrille->ReinitialiserPoliceCanvas();
    // Measured in the width it is painted in (inside the cell margins):
    // measured wider, a caption that wraps once more would be cut.
    TRect mesure{0, 0, std::max(ALargeur - 2 * FGrille->GetMargeCellule(), 1), 0};
    canvas.DrawText(FZoneLibre->Caption(), mesure, kFlagsZoneLibre);
    canvas.Font = police;
    return std::max(static_cast<std::int32_t>(mesure.Hauteur() * 1.2),
                    static_cast<std::int32_t>(FGrille->DefaultRowHeight() * 1.5));
}

void TVXCustomSkinListe::Actualiser() {
    if (FMajEnCours) {
        FMajDifferee |= kMajActualiser;
        return;
    }
    if (!FGrille || EtatContient(csDestroying)) return;
    // A band placed here may ask for a layout in turn: that one runs after
    // this one, once, instead of inside it.
    if (FEnDisposition) {
        FDispositionRedemandee = true;
        return;
    }
    TGardeSortie fin([this] { FEnDisposition = false; });
    FEnDisposition = true;
    FDispositionRedemandee = false;
    Disposer();
    if (FDispositionRedemandee) {
        FDispositionRedemandee = false;
        Disposer();
    }
}

void TVXCustomSkinListe::Disposer() {
    // What stands over the grid belongs to the old layout.
    MasquerMessageCopie();
    FGrille->MasquerListeDeroulante();
    TVelmontListe& g = *FGrille;
    const std::int32_t W = Width();
    const std::int32_t H = Height();
    const bool avecV = FAscenseurV->Visible();
    const bool avecH = FAscenseurH->Visible();

    // The spreadsheet mode's row numbers and column letters.
    std::int32_t RH = 0, CH = 0;
    if (ModeTableurStatistiques()) {
        TCanvas& canvas = *g.GetCanvasDessin();
        RH = canvas.TextExtent(u"  " + IntToStr(g.RowCount())).X;
        CH = static_cast<std::int32_t>(1.2 * g.HauteurCaractere());
    }
    const std::int32_t BR = HauteurFixedBottomRows();
    std::int32_t GW = W - RH - (avecV ? FLargeurAscenseurV + 1 : 2);
    std::int32_t GH = H - BR - CH - (avecH ? FHauteurAscenseurH + 1 : 2);
    TypeInfosDessin info;
    g.CalcDrawInfo(info, GW, GH);

    // Without bottom rows the bands hug the columns only when all of them
    // fit (the horizontal bar has nothing to scroll). The bar's range is
    // taken from the new sizes first: its state from the last pass belongs
    // to the old ones.
    bool raccourci = true;
    if (BR <= 0 && avecH) {
        FAscenseurH->ActualiserPlage();
        raccourci = !FAscenseurH->ScrollBar()->Enabled();
    }

    if (avecV) {
        // The columns scrolled out to the left come back while they fit.
        std::int32_t etendue = info.GrilleX;
        bool repris = false;
        for (std::int32_t c = g.LeftCol() - 1; c >= g.FixedCols(); --c) {
            const std::int32_t ajout =
                g.GetColWidths(c) + (c == g.LeftCol() - 1 ? 0 : info.LargeurLigneCol);
            if (etendue + ajout > GW) break;
            etendue += ajout;
            repris = true;
        }
        // The line after the last column is the frame's.
        if (raccourci && !repris && info.DerniereColVisible == g.ColCount() - 1)
            etendue -= info.LargeurLigneCol;
        GW = etendue;
    }

    FHauteurZoneLibre = CalculerHauteurZoneLibre(GW);
    GH -= FHauteurZoneLibre;
    g.CalcDrawInfo(info, GW, GH);

    std::int32_t VH = 0, HT = 0;
    if (BR <= 0) {
        VH = GH + 2;
        HT = H - FHauteurAscenseurH;
    } else {
        // The bottom rows sit right under the last row: the grid is no
        // taller than its rows, the rows scrolled out on top coming back
        // while they fit.
        std::int32_t etendue = info.GrilleY;
        for (std::int32_t r = g.TopRow() - 1; r >= g.FixedRows(); --r) {
            const std::int32_t h = g.GetRowHeights(r);
            if (h <= 0) continue;
            if (etendue + h + info.LargeurLigneLig > GH) break;
            etendue += h + info.LargeurLigneLig;
        }
        GH = etendue;
        if (info.DerniereLigComplete == g.RowCount() - 1) GH -= info.LargeurLigneLig;
        if (GH < FAscenseurV->ScrollBar()->Top()) GH = FAscenseurV->HauteurMinimale() - BR;
        VH = std::max(FAscenseurV->HauteurMinimale(), GH + 2);
        HT = CH + GH + BR + 1;
    }

    const std::int32_t VL = raccourci ? RH + GW + 1 : W - FLargeurAscenseurV;
    FAscenseurV->SetBounds(VL, 0, FLargeurAscenseurV, VH);

    if (avecH) {
        std::int32_t fixe = 0;
        if (g.FixedCols() > 0)
            fixe = g.CellRect(std::max(0, g.FixedCols() - 1), 0, false).Right +
                   info.LargeurLigneCol + 1;
        FAscenseurH->SetGaucheMinAscenseur(fixe);
        FAscenseurH->SetAscenseurRaccourci(raccourci);
        FAscenseurH->SetBounds(RH, HT, raccourci ? GW + 2 : VL, FHauteurAscenseurH);
        FAscenseurH->Arranger();
    }

    if (ModeTableurStatistiques())
        g.SetBounds(RH, CH, GW, GH);
    else
        g.SetBounds(1, 1, GW, GH);

    FZonesFixesARepeindre = true;
    RedimensionnerZonesFixes();
    ArrangerAscenseurs();
    ActualiserAscenseurs();
    PlacerRecherche();
    Invalidate();
}

void TVXCustomSkinListe::ArrangerAscenseurs() {
    // Inside the bracket the bands wait for its end, once.
    if (DifererRafraichissementAscenseurs()) return;
    if (FAscenseurV->Visible()) FAscenseurV->Arranger();
    if (FAscenseurH->Visible()) FAscenseurH->Arranger();
}

// --- Window, size and scale ---------------------------------------------------

void TVXCustomSkinListe::CreateWnd() {
    TVXCustomSkinPanel::CreateWnd();
    InscrireCibleGlisser();
    Actualiser();
}

void TVXCustomSkinListe::Resize() {
    TVXCustomSkinPanel::Resize();
    if (!FGrille) return;
    ArrangerAscenseurs();
    Actualiser();
}

void TVXCustomSkinListe::ChangeScale(int AM, int AD) {
    TVXCustomSkinPanel::ChangeScale(AM, AD);
    // The reserved sizes are the scroll-bar metric of the new resolution;
    // the resize inside the inherited step laid out with the old ones.
    MesurerAscenseurs();
    ArrangerAscenseurs();
    Actualiser();
}

void TVXCustomSkinListe::Invalidate() {
    if (EtatContient(csDestroying)) return;
    TVXCustomSkinPanel::Invalidate();
    if (FGrille) FGrille->Invalidate();
    FZonesFixesARepeindre = true;
}

}  // namespace vx
