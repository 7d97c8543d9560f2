// What the paint pass draws once the cells are down: the fills round the
// grid, the frozen position, the HTML debug buttons, the title underlines
// and sort arrows, the highlighted columns, the current-cell frame; and
// what the pass reads of the selection and the current-cell mode, and the
// scrolling back to the last cell.

#include <algorithm>
#include <vector>

#include "serialisation/options/jeux/OptionsLibrairies.h"
#include "ui/drawing/dpi/ValeursDpi.h"
#include "ui/drawing/etats/FonctionsDessin.h"
#include "ui/drawing/texte/TypesDessin.h"
#include "ui/grid/colonnes/InfoColonne.h"
#include "ui/grid/colonnes/TablesInfoColonne.h"
#include "ui/grid/moteur/BoutonsCellule.h"
#include "ui/grid/moteur/VelmontListe.h"
#include "ui/html/DrawHTML.h"

namespace vx {

namespace {

// The three channels are equal, so the order in which TColor packs them makes no difference.
constexpr TColor kCouleurSoulignementTitre{0xC5C5C5};
constexpr std::uint8_t kAlphaSurlignage = 30;

}  // namespace

// --- After the cells --------------------------------------------------------------

void TVelmontListe::DessinerFondsHorsGrille(TCanvas& ACanvas, const TypeInfosDessin& AInfo,
                                            std::int32_t AXFin, std::int32_t AYFin) {
    // The limits are the bitmap's own, so the fills reach its edges even where it is larger than
    // the grid. For an 800 by 600 bitmap with cells ending at 500 and 400, they cover 500..800
    // over the full height, then 0..500 from 400 down.
    const TRect bitmap{0, 0, FBitmap.Width(), FBitmap.Height()};
    // Right of the last column and below the last row.
    if (AXFin < bitmap.Right)
        RemplirRect(ACanvas, {AXFin, 0, bitmap.Right, bitmap.Bottom}, FCouleurFond);
    if (AYFin < bitmap.Bottom) RemplirRect(ACanvas, {0, AYFin, AXFin, bitmap.Bottom}, FCouleurFond);
    // The creation row left of its entry cell.
    if (FKlxOptions.Contient(AvecCreation) && FFixedRows > 0 && FColCount > 0 &&
        (FPremiereColonneCreation > 0 || FColonneCoche)) {
        // The creation row is the last of the fixed rows, directly above the data.
        const std::int32_t ligne = FFixedRows - 1;
        const TRect premiere = CellRect(0, ligne, false);
        // The check column takes no entry, so with FPremiereColonneCreation at 0 and a check
        // column the entry starts at column 1.
        const std::int32_t colonne =
            std::max<std::int32_t>(FPremiereColonneCreation, FColonneCoche ? 1 : 0);
        // In a grid with a single column, the clamp keeps the index inside the grid.
        const TRect entree = CellRect(std::min(colonne, FColCount - 1), ligne, false);
        // The fill takes in the line under the row as well, so no piece of it is left beside the
        // entry cell.
        RemplirRect(ACanvas,
                    {0, premiere.Top, entree.Left, premiere.Bottom + AInfo.LargeurLigneLig},
                    FCouleurFond);
    }
}

void TVelmontListe::DessinerPositionFigee(TCanvas& ACanvas) {
    if (FListe == nullptr) return;
    const std::int32_t position = FListe->PositionFigee();
    if (position <= 0) return;
    // A shifted position of 120 gives x = 119. The line is one pixel wide and runs down the whole
    // bitmap, titles included.
    const std::int32_t x = FListe->PositionFigeeDecalee() ? position - 1 : position;
    RemplirRect(ACanvas, {x, 0, x + 1, FBitmap.Height()}, FCouleurLignes);
}

// The underline is drawn column by column because each column can refuse it through DrawTitleLine.
// The display rectangles must already be up to date for this pass.
void TVelmontListe::DessinerSoulignementTitres(TCanvas& ACanvas, const TypeInfosDessin& AInfo) {
    const std::int32_t derniere = DerniereLigneTitre();
    if (derniere < 0) return;
    const TRect titre = CellRect(0, derniere, false);
    // The line starts at the title's bottom edge and grows downwards, so a thicker one takes
    // nothing from the title cell.
    const std::int32_t y = titre.Bottom;
    const std::int32_t epaisseur = VXDPI::ValeurSelonDPIDonne(1, CurrentPPI());
    // With no visible column to ask, a single unbroken line runs up to the end of the columns.
    if (FColonnesVisibles->Count() == 0) {
        RemplirRect(ACanvas, {0, y, XFinColonnes(AInfo), y + epaisseur}, kCouleurSoulignementTitre);
        return;
    }
    // Each piece is widened by one column line on both sides, so that neighbours join across the
    // separator: a column at 100..180 with a line of 1 is underlined from 99 to 181.
    const int lv = AInfo.LargeurLigneCol;
    for (TAbstractInfoColonne* colonne : *FColonnesVisibles) {
        if (!colonne->DrawTitleLine) continue;
        const TRect& r = colonne->DisplayRect();
        // Without this test the widening would turn an empty rectangle into a small stray mark.
        if (r.Right <= r.Left) continue;
        RemplirRect(ACanvas, {r.Left - lv, y, r.Right + lv, y + epaisseur},
                    kCouleurSoulignementTitre);
    }
}

// The size follows the text height of the font now on the canvas: a height of 16 gives (48 + 2) /
// 4 = 12 before TailleImpaire. The top is counted from the bottom of the cell: a size of 13 puts
// it 9 pixels above ARect.Bottom.
std::int32_t TVelmontListe::TailleFlecheTri(const TRect& ARect, std::int32_t& ATop) {
    const std::int32_t hauteur = GetCanvasDessin()->TextHeight(u"0");
    const std::int32_t taille = TailleImpaire((hauteur * 3 + 2) / 4, true);
    ATop = ARect.Bottom - (taille * 3 + 2) / 4 + 1;
    return taille;
}

void TVelmontListe::DessinerFlecheTri(const TRect& ARect, std::int32_t ANumeroCle) {
    TCanvas& canvas = *GetCanvasDessin();
    std::int32_t haut = 0;
    const std::int32_t pleine = TailleFlecheTri(ARect, haut);
    std::int32_t taille = pleine;
    bool croissant = true;
    // A negative sign means descending. Zero counts as ascending, and so does having no interface
    // to ask.
    if (FInterfaceur) croissant = FInterfaceur->GetSensTri()[ANumeroCle == 2 ? 1 : 0] >= 0;
    TColor plume = clWhite, pinceau = CouleurCadre();
    std::int32_t decalage = 0;
    if (ANumeroCle == 2) {
        // The second key's arrow is smaller and inverted; a pixel to the
        // right of the first's place, it stays centred.
        taille -= 2;
        decalage = 1;
        std::swap(plume, pinceau);
    }
    if (taille <= 0) return;
    // Centring uses the full size for both keys. In a cell 100 wide with a full size of 13, the
    // first arrow starts at 43 and the second, 11 wide, at 44, leaving a pixel free on each side.
    const std::int32_t x = (ARect.Left + ARect.Right - pleine) / 2 + decalage;
    canvas.Pen.Width = 1;
    DessinerTriangle(canvas, x, haut, taille, croissant ? 2 : 3, plume, pinceau);
}

void TVelmontListe::DessinerFlechesTri(const TypeInfosDessin& AInfo) {
    if (FListe == nullptr) return;
    const std::int32_t ligne = DerniereLigneTitre();
    if (ligne < 0) return;
    // Keys are numbered from 1, and a third sort key or beyond gets no arrow.
    for (std::int32_t cle = 1; cle <= std::min(FListe->NombreTris(), 2); ++cle) {
        const String nom = FListe->NomColonneTri(cle);
        if (nom.empty()) continue;
        for (std::int32_t c = 0; c < FColCount; ++c) {
            const TAbstractInfoColonne* colonne = GetColonneGrille(c);
            if (colonne == nullptr || colonne->Nom != nom) continue;
            // Fixed columns stay in place whatever the scrolling. A scrolling column must lie at
            // or after the top-left one and have a width on screen, otherwise the search for this
            // key ends without an arrow.
            const bool montree =
                c < FFixedCols ||
                (c >= FTopLeft.X && colonne->DisplayRect().Right > colonne->DisplayRect().Left);
            if (!montree) break;
            TRect r = CellRect(c, ligne, false);
            // A column cut by the grid's edge has its arrow centred in the part that shows:
            // 400..520 cut at 480 is centred on 440.
            r.Right = std::min(r.Right, AInfo.GrilleX);
            DessinerFlecheTri(r, cle);
            break;
        }
    }
}

// The veil is translucent and covers titles and cells alike, so it must come after them: drawn
// earlier, it would be hidden by their backgrounds.
void TVelmontListe::DessinerColonnesSurlignees(TCanvas& ACanvas) {
    for (TAbstractInfoColonne* colonne : *FColonnesVisibles) {
        if (!colonne->Highlighted) continue;
        const TRect& r = colonne->DisplayRect();
        if (r.Right <= r.Left) continue;
        RemplirRectAlpha(ACanvas, kAlphaSurlignage, {r.Left, 0, r.Right, ClientHeight()},
                         CouleurCadre(), CouleurCadre());
    }
}

void TVelmontListe::PeindreControlesDessinesGrille() {
    for (Possede<TDrawControl>& controle : FDrawControls) {
        if (!controle->GetVisible()) continue;
        controle->Dessiner();
    }
}

void TVelmontListe::SupprimerBoutonsDebugHtml() {
    // Always: the documents they carry may be gone since the last pass.
    for (TDrawControl* bouton : FBoutonsDebugHtml) RetirerControleDessine(bouton);
    // The list holds plain pointers. Emptying it keeps the next pass from withdrawing the same
    // buttons twice.
    FBoutonsDebugHtml.clear();
}

// This only adds buttons, so SupprimerBoutonsDebugHtml must run first or those of the previous
// pass would stay beside the new ones.
void TVelmontListe::CreerBoutonsDebugHtml() {
    if (!OptionsLibrairies().debug) return;
    const std::int32_t taille =
        std::max(1, ValeurZoomDPI(std::min(22, FDefaultRowHeight)) - 2 * GetEcartElements());
    for (THtmlDocument* document : FDocumentsHtml) {
        const TRect zone = document->GetZoneRect();
        if (zone.EstVide()) continue;
        auto bouton = CreerPossede<THtmlDebugButton>(*this, document);
        // The plain pointer is taken before the move empties the owner. The button stays at the
        // same address, so the click handler and the list can keep it.
        THtmlDebugButton* b = bouton.get();
        b->SetOnClick([this, b](TObject*) { OnShowSourceButtonClick(b); });
        b->SetBounds(zone.Right - taille, zone.Bottom - taille, taille, taille);
        AjouterControleDessine(std::move(bouton));
        b->SetVisible(true);
        FBoutonsDebugHtml.push_back(b);
    }
}

void TVelmontListe::DessinerCadreCelluleCourante() {
    if (!FEnEdition || FCelluleEditee.X < 0 || FCelluleEditee.Y < 0) return;
    TCanvas& canvas = *GetCanvasDessin();
    const std::int32_t d = VXDPI::ValeurSelonDPIDonne(2, CurrentPPI());
    TRect r = FRectEdition;
    r.Left -= d;
    r.Right += d;
    r.Bottom += d;
    // On the first data row, and on a row being created, the frame keeps
    // off the line under the titles.
    if (FCelluleEditee.Y > FFixedRows && !FEnSaisie) r.Top -= d;
    // The cut comes after the widening, so the right side of the frame stays visible when the cell
    // reaches the client's edge.
    r.Right = std::min(r.Right, ClientWidth());
    if (FEffacerAvantCadre) FillStdCell(r, {});
    canvas.Brush.Style = bsSolid;
    canvas.Brush.Color = CouleurCadre();
    // Frames one pixel thick are nested inwards: with d = 2 and a cell starting at 100, they fall
    // on 98 and 99. Where the top was not moved up, they take the first d pixels of the cell
    // instead.
    for (std::int32_t i = 0; i < d && !r.EstVide(); ++i) {
        canvas.FrameRect(r);
        r = {r.Left + 1, r.Top + 1, r.Right - 1, r.Bottom - 1};
    }
}

// --- Selection, current cell, veil -------------------------------------------

void TVelmontListe::SetLignesSelectionnees(const TypeEnsemble<std::uint32_t>& ALignes) {
    // The rows are taken as given, without the filter that RemplacerLignesSelectionnees applies.
    FLignesSelectionnees = ALignes;
    Invalidate();
}

// Setting cells leaves the selected rows alone. While there are selected cells,
// ReselectionnerParCles follows them and not the rows.
void TVelmontListe::SetCellulesSelectionnees(const TGridCellsSelection& ACellules) {
    FCellulesSelectionnees = ACellules;
    Invalidate();
}

void TVelmontListe::SetModeCelluleCourante(bool AEnEdition, const TListCoord& ACellule,
                                           const TRect& ARect) {
    FEnEdition = AEnEdition;
    // Leaving the mode resets the cell and the rectangle, so no later pass can frame an old place.
    FCelluleEditee = AEnEdition ? ACellule : TListCoord{-1, -1};
    FRectEdition = AEnEdition ? ARect : TRect{};
    Invalidate();
}

void TVelmontListe::SetVoileSiDesactive(bool AValue) {
    if (FVoileSiDesactive == AValue) return;
    FVoileSiDesactive = AValue;
    Invalidate();
}

// --- Scrolling back ---------------------------------------------------------------

void TVelmontListe::RecadrerSurDerniereCellule() {
    if (FColCount <= FFixedCols || FRowCount <= FFixedRows) return;
    TypeInfosDessin info;
    CalcDrawInfo(info);
    // This is the smallest top-left cell that still shows the last cell whole.
    const TListCoord minimum = CalcMaxTopLeft({FColCount - 1, FRowCount - 1}, info);
    TListCoord cible = FTopLeft;
    // The grid only moves back, never forward: from 12 with a minimum of 9 it goes to 9, and with
    // a minimum of 15 it stays at 12.
    if (minimum.X < FTopLeft.X) cible.X = std::max(minimum.X, FFixedCols);
    if (minimum.Y < FTopLeft.Y) cible.Y = std::max(minimum.Y, FFixedRows);
    MoveTopLeft(cible.X, cible.Y);
}

}  // namespace vx
