// The wheel (scrolling, Ctrl: zoom) and the zoom levels of rows and text.
//
// Level 1 is the grid as laid out; each level above it makes the text one
// point larger. The heights of level 1 are captured when the first step
// leaves it, and every level scales those captured heights (never the
// heights of the level before), so that going back gives exactly what was
// there. Rows lower than the threshold hold one line of text and grow with
// its height; taller rows hold more and grow with its area.

#include <algorithm>
#include <cmath>

#include "ui/controls/listes/VXListBox.h"
#include "ui/drawing/couleurs/JeuxCouleurs.h"
#include "ui/grid/moteur/VelmontListe.h"

namespace vx {

namespace {

constexpr std::int32_t kNiveauZoomMin = 1;
constexpr std::int32_t kNiveauZoomMax = 6;
constexpr int kCranMolette = 120;

// The application's base font size, in points: the standard skin font at
// the text size the user chose.
int TaillePoliceStandard() {
    return VXJeuxCouleurs::TailleSelonIndex(VXJeuxCouleurs::IndexTailleCourante());
}

std::int32_t Arrondi(double AValeur) {
    return static_cast<std::int32_t>(std::lround(AValeur));
}

}  // namespace

// --- The wheel --------------------------------------------------------------

bool TVelmontListe::DoMouseWheel(TShiftState AShift, int ADelta, TPoint APoint) {
    if (FListeDeroulante && FListeDeroulante->DroppedDown()) {
        FListeDeroulante->Hide();
        return false;
    }
    const bool traite = TCustomControl::DoMouseWheel(AShift, ADelta, APoint);
    if (traite || FEnEdition) return traite;

    // A fine wheel sends parts of a notch: they add up to whole notches.
    FResteMolette += ADelta;
    const std::int32_t crans = FResteMolette / kCranMolette;
    FResteMolette -= crans * kCranMolette;
    for (std::int32_t i = 0; i < std::abs(crans); ++i) {
        const bool haut = crans > 0;
        if (AShift & ssCtrl) {
            Zoom(haut ? 1 : -1);
        } else if (FListe->AscenseurVerticalActif()) {
            TypeInfosDessin info;
            CalcDrawInfo(info);
            const TListCoord maximum =
                CalcMaxTopLeft(TListCoord{FColCount - 1, FRowCount - 1}, info);
            if (!haut && FTopLeft.Y < maximum.Y)
                MoveTopLeft(FTopLeft.X, FTopLeft.Y + 1);
            else if (haut && FTopLeft.Y > FFixedRows)
                MoveTopLeft(FTopLeft.X, FTopLeft.Y - 1);
        }
    }
    return true;
}

// --- Zoom -------------------------------------------------------------------

void TVelmontListe::Zoom(std::int32_t ADelta) {
    const bool autorise = FZoomAutorise && !FListe->AvecExportMultiListes();
    // Level 0 is the grid before its panel first set the zoom: level 1.
    const std::int32_t courant = std::max(FNiveauZoom, kNiveauZoomMin);
    if (autorise && courant == kNiveauZoomMin) CapturerHauteursZoom();
    const std::int32_t niveau = std::clamp(courant + ADelta, kNiveauZoomMin, kNiveauZoomMax);
    if (niveau == courant) return;
    if (autorise) {
        FZoomEnCours = true;
        struct TFinZoom {
            bool& FDrapeau;
            ~TFinZoom() { FDrapeau = false; }
        } finZoom{FZoomEnCours};
        FNiveauZoom = niveau;
        const int base = TaillePoliceStandard();
        const TPoint a = EtendueZero(base);
        const TPoint b = EtendueZero(base + niveau - 1);
        FRapportZoomTexte = a.Y > 0 ? static_cast<double>(b.Y) / a.Y : 1.0;
        FRapportZoomCellule = FRapportZoomTexte * (a.X > 0 ? static_cast<double>(b.X) / a.X : 1.0);
        AppliquerHauteursZoom();
    }
    if (FListeDeroulante && FListeDeroulante->DroppedDown()) FListeDeroulante->Hide();
}

void TVelmontListe::CapturerHauteursZoom() {
    FNiveauZoom = kNiveauZoomMin;
    FRapportZoomTexte = 1.0;
    FRapportZoomCellule = 1.0;
    AppliquerPoliceZoom();
    FSeuilHauteurZoom = 2 * (GetMargeCellule() + FHauteurCaractere);
    FHauteursZoomParLigne = !FRowHeights.empty();
    FHauteursAvantZoom.clear();
    if (FHauteursZoomParLigne) {
        // What the block holds: a title row whose height the grid computes
        // keeps computing it (from the zoomed title heights), its entry
        // scaled like any row's.
        for (std::int32_t r = 0; r < FRowCount; ++r)
            FHauteursAvantZoom.push_back(
                TailleEtendue(FRowHeights, r, FRowCount, FDefaultRowHeight));
    } else {
        FHauteursAvantZoom.push_back(FDefaultRowHeight);
    }
}

void TVelmontListe::AppliquerHauteursZoom() {
    if (FHauteursAvantZoom.empty()) return;
    if (FHauteursZoomParLigne && !FRowHeights.empty()) {
        const auto lignes =
            std::min<std::size_t>(FHauteursAvantZoom.size(), static_cast<std::size_t>(FRowCount));
        for (std::size_t r = 0; r < lignes; ++r) {
            const std::int32_t h = FHauteursAvantZoom[r];
            const double rapport = h < FSeuilHauteurZoom ? FRapportZoomTexte : FRapportZoomCellule;
            FRowHeights[r + 1] = Arrondi(h * rapport);
        }
        OublierLignesMontrees();
        RowHeightsChanged();
        Invalidate();
    } else if (!FHauteursZoomParLigne) {
        SetDefaultRowHeight(Arrondi(FHauteursAvantZoom.front() * FRapportZoomTexte));
    }
}

void TVelmontListe::ReinitialiserZoom() {
    if (FNiveauZoom == kNiveauZoomMin) return;
    FNiveauZoom = kNiveauZoomMin;
    FRapportZoomTexte = 1.0;
    FRapportZoomCellule = 1.0;
    if (FHauteursAvantZoom.empty()) return;
    if (FHauteursZoomParLigne) {
        if (!FRowHeights.empty()) {
            const auto lignes = std::min<std::size_t>(FHauteursAvantZoom.size(),
                                                      static_cast<std::size_t>(FRowCount));
            for (std::size_t r = 0; r < lignes; ++r) FRowHeights[r + 1] = FHauteursAvantZoom[r];
            OublierLignesMontrees();
            RowHeightsChanged();
            Invalidate();
        }
    } else {
        // Not through the setter: it resets the zoom, which is what runs.
        // The setter resets before it stores, so the height it is given
        // replaces this one.
        FDefaultRowHeight = FHauteursAvantZoom.front();
        Invalidate();
    }
}

TPoint TVelmontListe::EtendueZero(std::int32_t ATaille) {
    TCanvas& canvas = FBitmap.Canvas();
    const TFont ancienne = canvas.Font;
    TFont police = Font();
    police.SetSize(ATaille);
    police.SetStyle({});
    canvas.Font = police;
    const TPoint taille = canvas.TextExtent(u"0");
    canvas.Font = ancienne;
    return taille;
}

int TVelmontListe::TaillePoliceSaisie() const {
    return TaillePoliceStandard() + std::max(FNiveauZoom, kNiveauZoomMin) - 1;
}

void TVelmontListe::AppliquerPoliceZoom() {
    TFont& police = GetCanvasDessin()->Font;
    const int taille = TaillePoliceSaisie();
    if (police.Size() != taille) police.SetSize(taille);
    police.SetStyle({});
}

void TVelmontListe::AppliquerPoliceZoomGras() {
    TFont& police = GetCanvasDessin()->Font;
    const int taille = TaillePoliceSaisie();
    if (police.Size() != taille) police.SetSize(taille);
    police.SetStyle({fsBold});
}

}  // namespace vx
