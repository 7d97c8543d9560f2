// The creation row (its band, glyph and caption, and the creation
// sequence), the cell being edited, and the requests to the owner before
// creating, modifying, deleting or dragging.

#include <algorithm>

#include "foundation/objects/GardeSortie.h"
#include "ui/drawing/couleurs/JeuxCouleurs.h"
#include "ui/drawing/etats/GdiPlus.h"
#include "ui/grid/colonnes/InfoColonne.h"
#include "ui/grid/moteur/VelmontListe.h"
#include "ui/window/menus/Menus.h"

namespace vx {

namespace {

// The creation caption's face: the band keeps one look whatever the grid's
// own font is.
constexpr const char16_t* kPoliceLibelleCreation = u"Arial";

}  // namespace

// --- Requests to the owner ---------------------------------------------------

bool TVelmontListe::DemanderCreation(const TListCoord& ACell) {
    if (!FKlxOptions.Contient(AvecCreation) || ACell.Y != FFixedRows - 1) return false;
    return FListe->DoRequeteCreation(ACell);
}

bool TVelmontListe::DemanderModification(const TListCoord& ACell) {
    if (!FKlxOptions.Contient(AvecModification)) return false;
    return FListe->DoRequeteModification(ACell);
}

bool TVelmontListe::DemanderSuppression(const TListCoord& ACell) {
    if (!FKlxOptions.Contient(AvecSuppression) || ACell.Y < FFixedRows) return false;
    if (ACell.X < FFixedCols && !FKlxOptions.Contient(AvecSelectionFixedCol)) return false;
    return FListe->DoRequeteSuppression(ACell);
}

bool TVelmontListe::DemanderDeplacement(const TListCoord& ACell) {
    if (!FKlxOptions.Contient(AvecDragDrop) || ACell.Y < FFixedRows || ACell.X < FFixedCols)
        return false;
    return FListe->DoRequeteDeplacement(ACell);
}

// --- The creation band -------------------------------------------------------

std::int32_t TVelmontListe::DebutZoneCreation() {
    if (FColonneCoche && FPremiereColonneCreation < 2) return LargeurColonneCoche();
    if (FPremiereColonneCreation < 1 || FPremiereColonneCreation > FColCount - 1) return 0;
    std::int32_t colonne = FPremiereColonneCreation;
    // A scrolling column scrolled out of view: the band starts at the first
    // column shown.
    if (colonne >= FFixedCols) colonne = std::max(colonne, FTopLeft.X);
    return CellRect(colonne, 0, false).Left - FGridLineWidth;
}

TRect TVelmontListe::RectLibelleCreation(const TypeInfosDessin& AInfo) {
    if (!FKlxOptions.Contient(AvecCreation) || FFixedRows < 1 || FColCount < 1) return {};
    const std::int32_t colonne = std::clamp(AInfo.DerniereColComplete, 0, FColCount - 1);
    const TRect cellule = CellRect(colonne, FFixedRows - 1, false);
    return {DebutZoneCreation(), cellule.Top, AInfo.GrilleX - 1, cellule.Bottom};
}

void TVelmontListe::DessinerLibelleCreation(const TypeInfosDessin& AInfo) {
    if (FLibelleCreationCourt.empty() && FLibelleCreationLong.empty()) return;
    const TRect r = RectLibelleCreation(AInfo);
    if (r.Hauteur() <= 0 || r.Largeur() <= 0) return;
    TCanvas& canvas = *GetCanvasDessin();
    RemplirRect(canvas, r, FCouleurLigneCreation);
    canvas.Brush.Style = bsClear;
    const bool aGauche =
        FColonneCoche ? FPremiereColonneCreation > 1 : FPremiereColonneCreation > 0;
    if (aGauche) RemplirRect(canvas, {r.Left, r.Top, r.Left + 1, r.Bottom}, FCouleurLignes);

    ReinitialiserPoliceCanvas();
    canvas.Font.SetName(kPoliceLibelleCreation);
    canvas.Font.SetColor(VXJeuxCouleurs::CouleurTexte(Enabled()));
    const std::int32_t marge = GetMargeCellule();
    const std::int32_t cote = r.Hauteur();
    {
        TGPGraphics graphics = CreerGraphicsLisse(canvas);
        DessinerPlusDansCercle(graphics, canvas, CouleurGlypheCreation(),
                               {r.Left + marge, r.Top, r.Left + marge + cote, r.Bottom});
    }
    canvas.Brush.Style = bsClear;
    const std::int32_t x = r.Left + marge + static_cast<std::int32_t>(1.4 * cote);
    const std::int32_t y = r.Top + (r.Hauteur() - canvas.TextHeight(u"0")) / 2;
    // The long caption only where it fits beside the glyph; the text never
    // runs past the band.
    const bool avecLong =
        !FLibelleCreationLong.empty() && canvas.TextWidth(FLibelleCreationLong) < r.Right - x;
    canvas.TextRect({x, r.Top, r.Right, r.Bottom}, x, y,
                    avecLong ? FLibelleCreationLong : FLibelleCreationCourt);
    // What the pass draws next (the sort arrows measure the canvas font)
    // finds the grid's font again.
    ReinitialiserPoliceCanvas();
}

void TVelmontListe::SetLibellesCreation(const String& ACourt, const String& ALong) {
    FLibelleCreationCourt = ACourt;
    FLibelleCreationLong = ALong;
    Invalidate();
}

// --- The creation sequence ---------------------------------------------------

void TVelmontListe::EntrerLigneCreation(std::int32_t ACol) {
    const std::int32_t ligne = FFixedRows - 1;
    if (!DemanderCreation({ACol, ligne})) {
        Click();
        return;
    }
    if (FSequenceCreation.IsEmpty()) {
        AnnulerSelection();
        FActionsEnAttente = kActionCreation;
        FocusCell(ACol, ligne, true);
        Click();
        return;
    }
    TListCoord memo = FCurrent;
    LimiterCoord(memo, 0, 0, FColCount - 1, FRowCount - 1);
    FActionsEnAttente = kActionCreation;
    FEnSaisie = true;
    // Whatever a column's editor does, the grid leaves the creation state
    // and is painted again.
    TGardeSortie fin([this] {
        FActionsEnAttente = 0;
        FEnSaisie = false;
        Invalidate();
    });
    for (bool encore = true; encore;) {
        bool colonneEditee = false;
        const bool valide = PasseCreation(colonneEditee);
        encore = colonneEditee && valide && FListe->DoTerminerCreation();
        LimiterCoord(memo, 0, 0, FColCount - 1, FRowCount - 1);
        FocusCell(memo.X, memo.Y, true);
        ClampInView(memo);
    }
    FListe->DoTerminerEdition();
}

bool TVelmontListe::PasseCreation(bool& AColonneEditee) {
    const std::int32_t ligne = FFixedRows - 1;
    AnnulerSelection();
    bool valide = false;
    std::int32_t i = 0;
    while (i >= 0 && i < FSequenceCreation.Count()) {
        const std::int32_t numero = FSequenceCreation[i];
        if (numero <= 0 || numero > NombreColonnes()) break;
        TAbstractInfoColonne* colonne = GetColonne(numero);
        if (colonne == nullptr || !ColonneVisible(numero) ||
            !colonne->EditableAvecProcedureEdition()) {
            ++i;
            continue;
        }
        const TListCoord cellule{GetPositionVisible(numero) - 1, ligne};
        FocusCell(cellule.X, cellule.Y, true);
        FaireDefilerPourEdition(cellule);
        ActiverCellule(cellule);
        TypeToucheDeValidation touche = tvAucune;
        valide = false;
        {
            TGardeSortie marque([this] { DesactiverCellule(); });
            AppliquerProcedureEdition(*colonne, cellule.X, cellule.Y, touche, valide);
        }
        AColonneEditee = true;
        if (!valide) break;
        // Without the owner's step a created row only goes on to the next
        // column of the sequence, on Enter or Tab; any other key gives no
        // step and the same column is edited again.
        TListCoord pas{0, 0};
        if (!FListe->DoContinuerEdition(cellule, touche, pas))
            pas.X = DeplacementApresSaisie(touche).X;
        i += pas.X;
    }
    return valide;
}

// --- The cell being edited ---------------------------------------------------

void TVelmontListe::ActiverCellule(const TListCoord& ACell) {
    FEffacerAvantCadre = false;
    TRect rect = RectTexteCellule(ACell.X, ACell.Y, 0, false);
    FListe->DoEditCustomRect(ACell.X, ACell.Y, rect);
    // The paint pass frames the active cell from these.
    SetModeCelluleCourante(true, ACell, rect);
    const TPoint origine = ClientOrigin();
    FRectEditionEcran = {rect.Left + origine.X, rect.Top + origine.Y, rect.Right + origine.X,
                         rect.Bottom + origine.Y};
}

void TVelmontListe::DesactiverCellule() {
    if (!FEnEdition && !FEffacerAvantCadre && !FEnSaisie) return;
    FEffacerAvantCadre = false;
    FEnSaisie = false;
    SetModeCelluleCourante(false, {-1, -1}, {});
    FRectEditionEcran = {};
}

}  // namespace vx
