// Hover tracking: what stands under the mouse (a drawn control, a link of
// an HTML cell, a grouping row's deploy zone or button, a cell, its row or
// column with its column's own overlay, a title) is shown hot on the window
// over the copy of the bitmap, and wiped by the next copy. Also the hovered
// cell's cross-hair, the suspension while in-place editors are children of
// the grid, and the grid's part in key releases.

#include <algorithm>
#include <exception>

#include "foundation/objects/ErreurAbandonnee.h"
#include "ui/controls/listes/VXListBox.h"
#include "ui/drawing/etats/FonctionsDessin.h"
#include "ui/grid/colonnes/InfoColonne.h"
#include "ui/grid/moteur/VelmontListe.h"
#include "ui/html/DrawHTML.h"
#include "ui/window/Souris.h"
#include "ui/window/curseurs/Curseurs.h"

namespace vx {

namespace {

// One translucent layer. Paths that tint normally wipe the window first, since a second layer over
// the same pixels would build up. A title that is both clickable and sortable gets two layers and
// so looks stronger.
constexpr std::uint8_t kAlphaSurvol = 30;
// Stands for the accent colour when the grid selects nothing.
constexpr TColor kGrisSansSelection = static_cast<TColor>(0x776E6B);

}  // namespace

// --- Shapes ---------------------------------------------------------------------

void TVelmontListe::DessinerSurvol(const TRect& ARect) {
    const TColor couleur =
        FKlxOptions.Contient(SansSelection) ? kGrisSansSelection : CouleurAccent();
    RemplirRectAlpha(*GetCanvasControle(), kAlphaSurvol, ARect, clNone, couleur);
}

// Gives the strip at the left of a row that is tinted with a hovered cell. With FFixedCols = 2 it
// measures column 1, and the left edge is then forced to 0, so both fixed columns are covered. The
// caller replaces Top and Bottom with those of its own hover rectangle.
TRect TVelmontListe::RectEnteteLigne(std::int32_t ARow) {
    // Without fixed columns the header is the first column shown: column 0
    // may be scrolled out of view.
    const std::int32_t col = FFixedCols > 0 ? FFixedCols - 1 : LeftCol();
    TRect r = CellRect(col, ARow, false);
    TypeFusionCellule fusion;
    // A merged header is widened to the whole span of its merge, or the tint would stop at the
    // edge of one of the merged columns.
    if (GetFusionCellule({col, ARow}, fusion)) {
        r.Left = CellRect(fusion.PremiereColonne, ARow, false).Left;
        r.Right = CellRect(fusion.DerniereColonne, ARow, false).Right;
    }
    r.Left = 0;
    return r;
}

// --- Drawn controls under the mouse -------------------------------------------

bool TVelmontListe::SurvolControlesCellules(TShiftState AShift, std::int32_t X, std::int32_t Y) {
    // Brings the hot flag of each control of these two kinds into line with the single one under
    // the point. The result says whether a flag changed, which SurvolSouris uses to decide if the
    // same cell must be drawn again.
    TypeDrawCtrlKinds genres;
    genres.Inclure(dckInnerCells);
    genres.Inclure(dckInnerCellsOverlay);
    TDrawControl* sous = ControleSousPoint(X, Y, genres, false);
    const TSize car{FLargeurCaractere, FHauteurCaractere};
    bool change = false;
    for (Possede<TDrawControl>& controle : FDrawControls) {
        if (!controle || !genres.Contient(static_cast<TypeDrawCtrlKind>(controle->GetKind())))
            continue;
        const bool chaud = controle.get() == sous;
        // Enter and leave are sent on a change of state only, whereas MouseMove further down goes
        // to the control on every call.
        if (controle->Hot() == chaud) continue;
        change = true;
        if (chaud) {
            controle->MouseEnter();
            controle->SetEtatSurvol(true, car);
        } else {
            controle->MouseLeave();
            controle->SetEtatSurvol(false, car);
        }
    }
    if (sous) {
        sous->MouseMove(AShift, X, Y);
        Cursor = sous->GetCursorAt(X, Y);
    }
    // The controls shown only under the mouse follow it too.
    TransmettreSurvolControles({X, Y});
    return change;
}

// Takes the move for itself when an inner control is under the mouse: true tells SurvolSouris to
// stop there, before links, grouping rows and cells. The window is repainted only when the control
// differs from the last one; the move and the cursor are passed on each time.
bool TVelmontListe::SurvolerControleDessine(TShiftState AShift, std::int32_t X, std::int32_t Y) {
    TypeDrawCtrlKinds genres;
    genres.Inclure(dckInnerCells);
    TDrawControl* sous = ControleSousPoint(X, Y, genres, false);
    if (sous == nullptr) return false;
    const TSize car{FLargeurCaractere, FHauteurCaractere};
    if (sous != FDrawControlSurvole) {
        // The previous control must be told before the wipe, because the wipe makes the grid
        // forget which one it was.
        if (FDrawControlSurvole) {
            FDrawControlSurvole->MouseLeave();
            FDrawControlSurvole->SetEtatSurvol(false, car);
        }
        EffacerRetourVisuel();
        sous->MouseEnter();
        sous->SetEtatSurvol(true, car);
        // The presentation forgets the hovered control: it is noted after.
        FDrawControlSurvole = sous;
        FEtatsSurvol |= kSurvolControle;
        MarquerSuperpositions();
        // With the cell forgotten, moving from the control back onto that cell counts as a new
        // entry and draws its hover again, instead of being cut short as a move inside the same
        // cell.
        OublierCelluleSurvolee();
    }
    sous->MouseMove(AShift, X, Y);
    Cursor = sous->GetCursorAt(X, Y);
    return true;
}

// --- Links of HTML cells --------------------------------------------------------

bool TVelmontListe::SurvolerLienHtml(TShiftState AShift, std::int32_t X, std::int32_t Y) {
    THtmlContent* lien = LienHtmlSous(X, Y, nullptr);
    if (lien == nullptr) {
        // Just off a link: the tint is wiped and the normal cursor restored once, then the move
        // goes on to the other targets.
        if (FZoneHtmlSurvolee) {
            EffacerRetourVisuel();
            FZoneHtmlSurvolee = nullptr;
            Cursor = FNormalCursor;
        }
        return false;
    }
    // Moving along the same link paints nothing, so the translucent layer is laid only once.
    if (lien != FZoneHtmlSurvolee) {
        EffacerRetourVisuel();
        const TColor accent = CouleurAccent();
        RemplirRectAlpha(*GetCanvasControle(), kAlphaSurvol, lien->GetZoneRect(), accent, accent);
        FZoneHtmlSurvolee = lien;
        MarquerSuperpositions();
        OublierCelluleSurvolee();
    }
    // Ctrl may come and go over the same link: with it the hand (a click
    // now follows the link), without it the click cursor.
    Cursor = (AShift & ssCtrl) != 0 ? crHandPoint : crCurseurClic;
    return true;
}

// --- Grouping rows ----------------------------------------------------------------

bool TVelmontListe::SurvolerCumul(const TListCoord& ACellule, std::int32_t X) {
    TypeInfoCumul cumul;
    TypeInfosCell infos;
    if (!GetInfosCumulCellule(ACellule.X, ACellule.Y, cumul, infos)) return false;
    // Only levels above the deepest carry a zone or buttons. With FLevelMax = 2, levels 0 and 1 go
    // on and level 2 is left to the ordinary cell hover.
    if (cumul.FLevel >= cumul.FLevelMax) return false;
    const TRect cellule = CellRect(ACellule.X, ACellule.Y);
    TListKlxDrawState etat;
    TRect chaud;
    TypeBoutonCumul bouton{};
    bool surBouton = false;
    if (EstSurZoneDeploiement(cumul, X) && cumul.EstDeployable()) {
        // When this test fails the rectangle stays empty: nothing is drawn and the cursor is left
        // alone, yet the method still returns true and so keeps the cell hover from being drawn.
        if (ALigneDesFils(cumul.NumeroArticle) || cumul.GestionFlecheSansFils == gfssACalculer)
            chaud = {GetLargeurIndentation(cumul, true), cellule.Top, GetLargeurCumul(cumul),
                     cellule.Bottom};
    } else if (GetBoutonCumulSous(cumul, X, bouton) >= 0) {
        const std::int32_t gauche = GetPositionBoutonCumul(cumul, bouton);
        chaud = {gauche, cellule.Top, gauche + GetLargeurBoutonCumul(), cellule.Bottom};
        surBouton = true;
    } else {
        return false;
    }
    // The last hot rectangle serves as the identity of the zone or button, so moving within it
    // does not repaint. On a change the window is copied first, which removes the previous hot
    // shape, and the new rectangle is noted after that copy.
    if (!chaud.EstVide() && chaud != FRectBoutonCumulSurvole) {
        PresenterFenetre();
        TCanvas& canvas = *GetCanvasControle();
        if (surBouton)
            DessinerBoutonCumul(canvas, chaud, cumul, etat, bouton, true);
        else
            DessinerTriangleDeploiement(canvas, cumul.NumeroArticle, cellule, cumul, etat, true);
        FRectBoutonCumulSurvole = chaud;
        FEtatsSurvol |= kSurvolBoutonCumul;
        MarquerSuperpositions();
    }
    if (!chaud.EstVide()) Cursor = crCurseurClic;
    return true;
}

// --- The tracking ---------------------------------------------------------------

void TVelmontListe::SurvolSouris(TShiftState AShift, std::int32_t X, std::int32_t Y) {
    // FSurvolSuspendu is kept by ControleChange while child controls stand in the grid.
    if (FEnEdition || FSurvolSuspendu || !HandleAllocated()) return;
    const bool taille = EstTaille(FGridState), deplacement = EstDeplacement(FGridState);
    // No hover is drawn while a button is held. What is shown is wiped, except during a resize or
    // a move.
    if ((AShift & (ssLeft | ssRight | ssMiddle)) != 0) {
        if (!taille && !deplacement) EffacerRetourVisuel();
        return;
    }
    // The cursor stands on a sizing border but no resize has begun, so the cell beneath is not
    // shown hot.
    if ((FEtatCurseur == kGridRowSizing || FEtatCurseur == kGridColSizing) && !taille) {
        EffacerRetourVisuel();
        return;
    }
    // Targets are tried from the most specific to the most general: drawn control, link, grouping
    // zone, then cell or title. The first to return true ends the move, so changing the order
    // changes which one wins where they overlap.
    if (SurvolerControleDessine(AShift, X, Y)) return;
    // No inner control is under the mouse any more. The old one is notified through the pointer
    // before the wipe, which is also what clears that pointer.
    if (FDrawControlSurvole) {
        FDrawControlSurvole->MouseLeave();
        FDrawControlSurvole->SetEtatSurvol(false, {FLargeurCaractere, FHauteurCaractere});
        EffacerRetourVisuel();
    }
    if (SurvolerLienHtml(AShift, X, Y)) return;

    TListCoord p = CalcCoordFromPoint(X, Y);
    const bool surCellule = p.X >= 0 && p.Y >= 0;
    if (surCellule && p.Y >= FFixedRows && SurvolerCumul(p, X)) return;
    // The mouse has left a hot zone or button of a grouping row; its state, cursor and drawing are
    // undone before the cell under the mouse is considered.
    if ((FEtatsSurvol & kSurvolBoutonCumul) != 0) {
        ReinitialiserSurvol();
        Cursor = FNormalCursor;
        PresenterFenetre();
    }
    if (!surCellule) {
        if (FEtatsSurvol != 0) EffacerRetourVisuel();
        ReinitialiserSurvol();
        return;
    }

    // Every cell of a merge is brought back to its origin, so crossing the inner borders of a
    // merged cell is not seen as a change of cell.
    p = GetCelluleOrigineFusion(p);
    if (p == FCelluleSurvolee) {
        // Within the same cell only a drawn control changing state is
        // worth drawing again.
        if (!SurvolControlesCellules(AShift, X, Y)) return;
    } else {
        FCelluleSurvolee = p;
    }

    // With Ctrl held the cross-hair replaces the usual hover; TerminerToucheSurvol takes it away.
    if ((AShift & ssCtrl) != 0) {
        if (!taille && !deplacement) RedessinerCelluleSurvolee();
        return;
    }
    if (taille || (deplacement && FLigneDeplacementDessinee)) {
        ReinitialiserSurvol();
        return;
    }
    // The creation row is the last fixed row: with FFixedRows = 2 it is row 1. It is hovered as a
    // cell, while the other fixed rows are titles.
    const bool ligneCreation = FKlxOptions.Contient(AvecCreation) && p.Y == FFixedRows - 1;
    if (p.Y >= FFixedRows || ligneCreation)
        SurvolerCellule(p, X, Y);
    else
        SurvolerTitre(p, X, Y);
}

void TVelmontListe::SurvolerCellule(const TListCoord& ACellule, std::int32_t X, std::int32_t Y) {
    // Controls shown only under the mouse go once it left them.
    for (Possede<TDrawControl>& controle : FDrawControls)
        if (controle && controle->VisibleAuSurvolSeul() && controle->GetVisible() &&
            !controle->ContientPoint({X, Y}))
            controle->SetVisible(false);

    const TypeCellSelectKind genre = FListe ? FListe->DoSelectKind(ACellule.X, ACellule.Y)
                                            : (FOptions.Contient(goCellSelect) ? ctkCell : ctkRow);
    const bool ligneCreation = FKlxOptions.Contient(AvecCreation) && ACellule.Y == FFixedRows - 1;
    TypeDrawCtrlKinds genresChauds;
    genresChauds.Inclure(dckInnerCellsOverlay);
    // voulus holds what could be shown here and etats, further down, what really was drawn. Only
    // etats ends up in FEtatsSurvol, because a frame may still be dropped by a resize, a folded
    // grouping row or the panel.
    std::uint8_t voulus = 0;
    if (genre != ctkNoSelection) voulus |= kSurvolCadre;
    if (ControleSousPoint(X, Y, genresChauds, false)) voulus |= kSurvolControle;

    // The column draws its overlay on a window wiped of the previous cell's,
    // under the frame.
    EffacerRetourVisuel();
    TRect cellule = CellRect(ACellule.X, ACellule.Y);
    TypeFusionCellule fusion;
    if (GetFusionCellule(ACellule, fusion))
        cellule.Right = CellRect(fusion.DerniereColonne, ACellule.Y).Right;
    if (DessinerOverlayColonne(ACellule, cellule, ligneCreation)) voulus |= kSurvolOverlay;
    if (voulus == 0) {
        FEtatsSurvol = 0;
        return;
    }

    std::uint8_t etats = voulus & kSurvolOverlay;
    const bool taille = EstTaille(FGridState), deplacement = EstDeplacement(FGridState);
    if ((voulus & kSurvolCadre) != 0 && !taille && !deplacement) {
        TypeInfosDessin info;
        CalcDrawInfo(info);
        TRect r = cellule;
        r = {r.Left - info.LargeurLigneCol, r.Top - info.LargeurLigneLig,
             r.Right + info.LargeurLigneCol, r.Bottom + info.LargeurLigneLig};
        if (genre == ctkRow || ligneCreation) {
            r.Left = 0;
            r.Right = info.GrilleX;
        } else if (genre == ctkCol) {
            r.Top = 0;
            r.Bottom = info.GrilleY;
        }
        // Clipping also brings a left edge of -1 back to 0, on which the r.Left != 0 test for the
        // row header relies.
        r = r.Intersection({0, 0, info.GrilleX, info.GrilleY});
        // The creation row's own frame follows the row, whatever the panel
        // makes of the hover rectangle.
        const TRect rangee = r;
        if (FListe) FListe->DoSelectCustomRect(ACellule.X, ACellule.Y, genre, srdCellOverlay, r);

        TypeInfoCumul cumul;
        TypeInfosCell infos;
        const bool estCumul = !ligneCreation &&
                              GetInfosCumulCellule(ACellule.X, ACellule.Y, cumul, infos) &&
                              cumul.FLevelMax > 0;
        if (estCumul) {
            // A folded grouping row stands for rows not shown: no frame.
            if (cumul.FLevel < cumul.FLevelMax && !cumul.FEstDeploye)
                r = {};
            else if (cumul.DessinCumul == dcCellule || cumul.DessinCumul == dcCustom)
                r.Left = std::max(r.Left, GetLargeurIndentation(cumul, true));
        }
        if (!r.EstVide()) {
            DessinerSurvol(r);
            etats |= kSurvolCadre;
            // A rectangle starting at 0 already covers the header, which would otherwise be tinted
            // twice. Column hovers and grouping rows get no header tint.
            if (r.Left != 0 && genre != ctkCol && !estCumul) {
                TRect entete = RectEnteteLigne(ACellule.Y);
                entete.Top = r.Top;
                entete.Bottom = r.Bottom;
                if (FListe)
                    FListe->DoSelectCustomRect(ACellule.X, ACellule.Y, genre, srdLeftColOverlay,
                                               entete);
                if (!entete.EstVide()) DessinerSurvol(entete);
            }
        }
        if (ligneCreation && FKlxOptions.Contient(AvecModification)) {
            TCanvas& canvas = *GetCanvasControle();
            canvas.Brush.Style = bsSolid;
            canvas.Brush.Color = FCouleurSurvolCreation;
            canvas.FrameRect({0, rangee.Top, info.GrilleX, rangee.Bottom});
            etats |= kSurvolCadre;
        }
    }
    // Comes after the wipe and the frame, so that controls turning hot are not covered by the
    // tint.
    SurvolControlesCellules(0, X, Y);
    if ((voulus & kSurvolControle) != 0) etats |= kSurvolControle;
    FEtatsSurvol = etats;
    if (etats != 0) MarquerSuperpositions();
}

// Returns whether the column drew something, which decides if the overlay bit is set. A failure
// deriving from std::exception counts as nothing drawn, even if the column had already set the
// flag.
bool TVelmontListe::DessinerOverlayColonne(const TListCoord& ACellule, const TRect& ARect,
                                           bool ASurLigneCreation) {
    TAbstractInfoColonne* colonne = GetColonneGrille(ACellule.X);
    if (colonne == nullptr) return false;
    bool dessine = false;
    try {
        colonne->DessinerCelluleOverlay(ACellule.X, ACellule.Y, ARect, GetCanvasControle(),
                                        ASurLigneCreation, dessine);
    } catch (const std::exception&) {
        // Hover tracking goes on without the overlay; whatever the column
        // drew before failing is wiped by the next copy.
        AbandonnerErreur(u"TVelmontListe.DessinerCelluleOverlay");
        dessine = false;
        MarquerSuperpositions();
    }
    return dessine;
}

void TVelmontListe::SurvolerTitre(const TListCoord& ACellule, std::int32_t X, std::int32_t Y) {
    bool triable = FListe && FListe->NombreTris() > 0 && !(ACellule.X == 0 && FColonneCoche);
    bool cliquable = FListe && FListe->TitreCliquable(ACellule.X);
    const String nom = ColonneEnX(X);
    if (nom.empty() || (FListe && !FListe->DoSurvolTitre(nom, X, Y))) triable = cliquable = false;
    // Rank of this column among the first two sort keys, or 0 when it is neither. Sorted by A then
    // B, a mouse over B gives 2, and the direction is read below at index 1.
    std::int32_t cle = 0;
    if (triable) {
        for (std::int32_t k = 1; k <= std::min(FListe->NombreTris(), 2); ++k)
            if (FListe->NomColonneTri(k) == nom) cle = k;
        // Without a source a single key cannot reverse: clicking the column
        // already sorted changes nothing.
        if (!FInterfaceur && FListe->NombreTris() == 1 && cle == 1) triable = false;
    }
    if (!triable && !cliquable) {
        if (FEtatsSurvol != 0) EffacerRetourVisuel();
        FEtatsSurvol = 0;
        OublierCelluleSurvolee();
        return;
    }
    EffacerRetourVisuel();
    TCanvas& canvas = *GetCanvasControle();
    const TColor accent = CouleurAccent();
    const TRect r = CellRect(ACellule.X, ACellule.Y);
    if (cliquable) RemplirRectAlpha(canvas, kAlphaSurvol, r, accent, accent);
    if (triable) {
        DessinerSurvol(r);
        const bool descendant = cle > 0 && FInterfaceur && FInterfaceur->GetSensTri()[cle - 1] < 0;
        std::int32_t haut = 0;
        const std::int32_t t = TailleFlecheTri(r, haut);
        canvas.Pen.Width = 1;
        // Centred in the title: from 100 to 180 with a size of 10, the triangle starts at (280 -
        // 10) / 2 = 135.
        DessinerTriangle(canvas, (r.Left + r.Right - t) / 2, haut, t, descendant ? 3 : 2, clWhite,
                         accent);
        FEtatsSurvol = kSurvolTitre;
    } else {
        FEtatsSurvol = 0;
    }
    MarquerSuperpositions();
}

// --- The cross-hair of the hovered cell ------------------------------------------

std::int32_t TVelmontListe::RedessinerCelluleSurvolee() {
    // Returns the hovered row, or -1 when there is no cell or it lies in column 0. A fixed row is
    // returned without a cross-hair being drawn.
    if (FCelluleSurvolee.X <= 0) return -1;
    if (FCelluleSurvolee.Y < FFixedRows) return FCelluleSurvolee.Y;
    EffacerRetourVisuel();
    DessinerCadreCroix(*GetCanvasControle(), CellRect(FCelluleSurvolee.X, FCelluleSurvolee.Y));
    FEtatsSurvol |= kSurvolRepeinture;
    MarquerSuperpositions();
    return FCelluleSurvolee.Y;
}

// Shows the cross-hair from the current mouse position, without waiting for a move. While one is
// already shown it does nothing and returns false.
bool TVelmontListe::SurvolSousCurseur() {
    if (!HandleAllocated() || (FEtatsSurvol & kSurvolRepeinture) != 0) return false;
    const TPoint p = ScreenToClient(GetCursorPos());
    const TListCoord c = CalcCoordFromPoint(p.X, p.Y);
    if (c.X < 0 || c.Y < 0) return false;
    FCelluleSurvolee = GetCelluleOrigineFusion(c);
    RedessinerCelluleSurvolee();
    return true;
}

// --- Suspension and key releases ---------------------------------------------------

void TVelmontListe::ControleChange(TControl* AControl, bool AInsertion) {
    // During destruction of the grid or its panel, children are being removed and the hover state
    // no longer matters.
    if (EtatContient(csDestroying)) return;
    if (FListe && FListe->ControlePanneau()->EtatContient(csDestroying)) return;
    if (AInsertion) {
        // The grid's own drop-down list leaves the hover alone; an in-place
        // editor stands where the hover would be drawn.
        const TControl* liste = FListeDeroulante ? FListeDeroulante->ListBox() : nullptr;
        if (AControl != liste) FSurvolSuspendu = true;
    } else if (ControlCount() == 1) {
        FSurvolSuspendu = false;
    } else if (ControlCount() > 1) {
        FSurvolSuspendu = true;
    }
}

void TVelmontListe::TerminerToucheSurvol() {
    if ((FEtatsSurvol & kSurvolRepeinture) != 0) {
        // The complement is computed as an int, hence the cast back to the width of the flags; the
        // other hover bits are kept. The copy that follows removes the cross-hair.
        FEtatsSurvol &= static_cast<std::uint8_t>(~kSurvolRepeinture);
        PresenterFenetre();
    }
    if (FListe && FListe->ModeTableurStatistiques()) {
        // The notice depends on the state before it is reset, so the test must come ahead of the
        // assignment.
        if (FGridState != kGridSelecting) NotifierSelectionTableur();
        FGridState = kGridNormal;
    }
}

}  // namespace vx
