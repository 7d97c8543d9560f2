// The cell drawing dispatcher: for each cell the paint loop reaches, it
// decides whether the cell is a creation-row cell, a title, a cell of a
// grouping row or an ordinary data cell, and hands it to the painter that
// draws it. A column whose own painting fails gets a red plate, and the
// paint spy counts the painters each cell needed.

#include <algorithm>
#include <exception>
#include <utility>

#include "foundation/objects/ErreurAbandonnee.h"
#include "foundation/objects/GardeSortie.h"
#include "foundation/text/Format.h"
#include "foundation/values/Numerotations.h"
#include "ui/drawing/couleurs/JeuxCouleurs.h"
#include "ui/drawing/dpi/ValeursDpi.h"
#include "ui/drawing/etats/GdiPlus.h"
#include "ui/drawing/texte/DessinTexte.h"
#include "ui/grid/colonnes/InfoColonne.h"
#include "ui/grid/colonnes/TablesInfoColonne.h"
#include "ui/grid/moteur/PanneauGrille.h"
#include "ui/grid/moteur/VelmontListe.h"

namespace vx {

namespace {

// The hatch of the error plate: crossed diagonals, over the background let
// through at this alpha.
constexpr int kHachureCroiseeDiagonale = 5;
constexpr std::uint8_t kAlphaFondErreur = 150;

// Rows below a grouping row start again on the first parity.
constexpr std::uint8_t kPariteApresCumul = 2;

}  // namespace

// --- The dispatcher ---------------------------------------------------------

void TVelmontListe::DessinerCellule(const TypeInfosDessin& AInfo, std::int32_t ACol,
                                    std::int32_t ARow, const TRect& ARect, TListKlxDrawState AState,
                                    TypeInfosCell& AInfos) {
    // The count restarts for each cell, so the number shown on it covers its own painters only.
    if (EspionPeinturesActif) {
        FProceduresPeinture.Clear();
        FCompteurPeintures = 0;
    }
    // Titles and ordinary cells already catch standard exceptions from their columns and show a
    // plate. What arrives here comes from elsewhere, such as the creation row, a grouping row or
    // the panel's own drawing, or is not a standard exception.
    try {
        // A column index outside the visible columns paints nothing here, yet the panel is still
        // called for the cell below.
        if (ACol >= 0 && ACol < FColonnesVisibles->Count()) {
            TAbstractInfoColonne& colonne = *FColonnesVisibles->Items(ACol);
            // Painters may narrow the rectangle they receive. They work on this copy, so that the
            // resizing line, the panel, the spy and the red fill keep the whole cell.
            TRect w = ARect;
            // The creation row is also a fixed row, so it must be tested before the titles. With
            // two fixed rows and creation on, row 0 is a title, row 1 the creation row, and data
            // starts at row 2.
            if (ARow == FFixedRows - 1 && FKlxOptions.Contient(AvecCreation)) {
                PreparerCanvasDonnees();
                colonne.DessinerCelluleCreation(ACol, ARow, w, AState);
            } else if (ARow < FFixedRows) {
                PreparerCanvasTitre();
                DessinerCelluleTitreProtegee(colonne, ACol, ARow, w, AState);
                DessinerTraitRedimensionnement(AInfo, ACol, ARect);
            } else {
                PreparerCanvasDonnees();
                DessinerCelluleDonnees(AInfo, ACol, ARow, colonne, w, AState, AInfos);
            }
        }
        // The panel draws last, over the finished cell. For a data cell it receives the state as
        // the painters left it, with changes such as gdNotEditable.
        if (FListe) FListe->DoDrawCell(ACol, ARow, ARect, AState);
        // The count is for the screen: an export or a measure gets no
        // numbers among the cells' texts.
        if (EspionPeinturesActif && !EstCanvasExport()) NoterEspionPeintures(ACol, ARow, ARect);
    } catch (...) {
        // The cell shows where painting stopped; the paint loop decides what
        // becomes of the failure.
        TCanvas& canvas = *GetCanvasDessin();
        canvas.Brush.Style = bsSolid;
        canvas.Brush.Color = clRed;
        canvas.FillRect(ARect);
        throw;
    }
}

void TVelmontListe::PreparerCanvasDonnees() {
    // The paint loop chose the cell's colours; the font goes back to the
    // grid's, in the colour chosen.
    TCanvas& canvas = *GetCanvasDessin();
    // The colour must be read before the reset, which would replace it. The brush colour is left
    // as it was found.
    const TColor police = canvas.Font.Color();
    ReinitialiserPoliceCanvas();
    canvas.Font.SetColor(police);
    canvas.Brush.Style = bsSolid;
}

// Unlike for data cells, both colours are set here, so whatever was on the canvas before has no
// effect on titles.
void TVelmontListe::PreparerCanvasTitre() {
    TCanvas& canvas = *GetCanvasDessin();
    ReinitialiserPoliceCanvas();
    canvas.Font.SetColor(CouleurPoliceTitre());
    canvas.Brush.Style = bsSolid;
    canvas.Brush.Color = CouleurFondTitre();
}

void TVelmontListe::DessinerTraitRedimensionnement(const TypeInfosDessin& AInfo, std::int32_t ACol,
                                                   const TRect& ARect) {
    // The last column's right border has no next column to draw it: the line
    // shows where it can be grabbed.
    if (ACol != AInfo.DerniereColVisible || !FOptions.Contient(goColSizing)) return;
    // This is only the default answer, no for fixed columns and yes for the others. The panel
    // receives it by reference and can reverse it either way.
    bool autorise = ACol >= FFixedCols;
    if (FListe) FListe->DoAutoriserChangerTailleColonne(ACol, autorise);
    if (!autorise) return;
    TCanvas& canvas = *GetCanvasDessin();
    // The line takes the last pixel inside both the cell and the grid: a cell ending at 300 in a
    // grid ending at 280 gets it at 279.
    const std::int32_t x = std::min(AInfo.GrilleX, ARect.Right) - 1;
    canvas.Pen.Color = FCouleurLignes;
    canvas.Pen.Style = psSolid;
    canvas.Pen.Width = 1;
    canvas.MoveTo(x, ARect.Top);
    canvas.LineTo(x, ARect.Bottom);
}

void TVelmontListe::DessinerCelluleDonnees(const TypeInfosDessin& AInfo, std::int32_t ACol,
                                           std::int32_t ARow, TAbstractInfoColonne& AColonne,
                                           TRect AW, TListKlxDrawState& AState,
                                           TypeInfosCell& AInfos) {
    TypeInfoCumul cumul;
    if (!GetInfosCumulCellule(ACol, ARow, cumul, AInfos)) {
        // Only ordinary cells are held back under an open editor. A cell of a grouping row is
        // painted in any case.
        if (!SousEditeurOuvert(ACol, ARow))
            DessinerCelluleOrdinaire(ACol, ARow, AColonne, AW, AState, AInfos);
        return;
    }
    std::uint32_t cle = 0;
    GetCleLigne(ARow, cle);
    TCelluleCumul cellule{AInfo, ACol, ARow, AColonne, cle, AState, AInfos, cumul};
    TypeInfoCumul& k = cellule.Cumul;
    // Levels count down from the top: with FLevelMax at 3, rows of levels 1 and 2 group others,
    // and level 3 holds the leaves.
    const bool auDessusDesFeuilles = k.FLevel < k.FLevelMax;
    if (k.FLevel != k.FLevelMax) FPariteLigne = kPariteApresCumul;
    // For a grouping row, ocEditable alone decides and overrides the flag already present. A leaf
    // can only gain gdNotEditable here, never lose it.
    if (auDessusDesFeuilles) {
        if (k.OptionsCumul.Contient(ocEditable))
            AState.Exclure(gdNotEditable);
        else
            AState.Inclure(gdNotEditable);
    } else if (AInfos.NonEditable) {
        AState.Inclure(gdNotEditable);
    }

    // The check cell comes first because it is not part of the grouping line: it gets its contents
    // without triangle, buttons or indentation. The other two painters receive the rectangle
    // twice, once to narrow and once as a reference to the full cell.
    if (ACol == 0 && FColonneCoche && AInfos.FDrawCell == dwCoche)
        DessinerContenuCumul(cellule, AW);
    else if (k.EstDessineEnLigne())
        DessinerCumulLigne(cellule, AW, AW);
    else
        DessinerCumulCellule(cellule, AW, AW);
}

bool TVelmontListe::SousEditeurOuvert(std::int32_t ACol, std::int32_t ARow) {
    // The open editor covers its cell once it has asked for the text
    // rectangle under it: painting the cell would draw over the editor.
    if (!FEnEdition || !FEffacerAvantCadre || ARow != FCelluleEditee.Y) return false;
    // Comparing merge origins covers every cell of a merged group: with columns 2 to 4 merged and
    // the editor on 2, all three are skipped. The row was compared directly above.
    return GetCelluleOrigineFusion({ACol, ARow}).X == FCelluleEditee.X;
}

bool TVelmontListe::DemanderInfosCell(TAbstractInfoColonne& AColonne, std::uint32_t ACle,
                                      TListKlxDrawState& AEtat, TypeInfosCell& AInfos) {
    // Painters consult the flag to know they are asked for a description;
    // it is set back however the column answers, a failure included.
    const bool avant = std::exchange(FDansGetInfosCell, true);
    // The former value comes back rather than a plain false, so a description asked for inside
    // another leaves the flag up for the outer one.
    TGardeSortie retour([this, avant] { FDansGetInfosCell = avant; });
    return AColonne.GetInfosCell(ACle, AEtat, AInfos);
}

// The cell is drawn in one of three ways. Contents already described, or described by the column
// now, go to DessinerContenuCellule; an answer without contents gives a bare background; no answer
// leaves the drawing to the column's own painter.
void TVelmontListe::DessinerCelluleOrdinaire(std::int32_t ACol, std::int32_t ARow,
                                             TAbstractInfoColonne& AColonne, const TRect& AW,
                                             TListKlxDrawState& AState, TypeInfosCell& AInfos) {
    const TPoint position{ACol, ARow};
    // The defaults go in before the column is asked, so that its answer is written over them and
    // not the reverse.
    AInfos.DefaultsProps(AW, position);
    bool repondu = false;
    std::uint32_t cle = 0;
    // A description that is already filled is not asked for again, and a row without a key has
    // nothing to be asked about.
    if (!AInfos.Initialized() && GetCleLigne(ARow, cle))
        repondu = DemanderInfosCell(AColonne, cle, AState, AInfos);
    if (repondu && !AInfos.Initialized()) {
        AppliquerEtatsInfos(AInfos, AState);
        FillStdCell(AW, AState);
    } else if (AInfos.Initialized()) {
        AInfos.DefaultsProps(AW, position);
        DessinerContenuCellule(AW, AInfos, AState, false);
    } else {
        // The painter works on a copy, so the error plate covers the whole cell even if the
        // rectangle was changed before the failure.
        TRect rect = AW;
        try {
            AColonne.DessinerCellule(ACol, ARow, rect, AState);
        } catch (const std::exception&) {
            // The failure stops here and the following cells are still painted. An exception of
            // another kind goes on up to DessinerCellule.
            AbandonnerErreur(u"TVelmontListe.DessinerCellule");
            DessinerCelluleErreur(AW);
        }
    }
}

// --- Grouping rows ----------------------------------------------------------

void TVelmontListe::DessinerCumulLigne(TCelluleCumul& ACellule, TRect AW, const TRect& ARect) {
    TypeInfoCumul& k = ACellule.Cumul;
    // Leaves are drawn as ordinary cells, even when their grouping rows take a whole line.
    if (k.FLevel >= k.FLevelMax) {
        // The text starts after the indentation without pulling columns back to it: with a width
        // of 40, a cell at 0 starts at 40 and a cell at 100 stays at 100.
        if (k.DessinCumul == dcLigneCustom && k.CustomColIndex == -1)
            AW.Left = std::max(AW.Left, GetLargeurCumul(k));
        DessinerCelluleOrdinaire(ACellule.Col, ACellule.Row, ACellule.Colonne, AW, ACellule.Etat,
                                 ACellule.Infos);
        return;
    }
    // One line over the columns, after the check column when there is one.
    const std::int32_t gauche = FColonneCoche ? GetColWidths(0) + ACellule.Info.LargeurLigneCol : 0;
    // The line ends at the grid's edge and not at the last column's, so it can be painted as a
    // single rectangle.
    TRect ligne{gauche, ARect.Top, ACellule.Info.GrilleX, ARect.Bottom};
    if (k.DessinCumul == dcLigne || k.DessinCumul == dcTitre) {
        if (EstCanvasExport()) {
            // Exported once, as the row's first cell.
            if (ACellule.Col != 0) return;
            // The exported line starts at the very left, check column included, and carries only
            // its contents: no background, triangle or buttons.
            ligne.Left = 0;
            DessinerContenuCumul(ACellule, ligne);
            return;
        }
        // Painted once, over the cells of the row already drawn.
        if (ACellule.Col != ACellule.Info.DerniereColVisible) return;
        // The line is painted as a whole, so one selected cell anywhere in the row makes all of it
        // look selected.
        if (FListe && FListe->ModeTableurStatistiques() &&
            FCellulesSelectionnees.ContainsY(ACellule.Row))
            ACellule.Etat.Inclure(gdSelected);
        // The order matters: the background would erase the triangle and buttons, and the text can
        // only be placed once their right end is known.
        DessinerFondCumul(ACellule, ligne);
        ligne.Left = DessinerTriangleEtBoutons(ACellule, ligne);
        // Centring is done in what remains to the right of the triangle and buttons, not over the
        // full line.
        if (k.DessinCumul == dcTitre) ACellule.Infos.FTxtHAlign = taCenter;
        DessinerContenuCumul(ACellule, ligne);
        return;
    }
    // dcLigneCustom: each cell, the column completing the line.
    if (!(ACellule.Col == 0 && FColonneCoche)) DessinerFondCumul(ACellule, AW);
    // A CustomColIndex of zero or more names the column that carries the triangle, and -1 means
    // the first one.
    const bool colonneTriangle = (k.CustomColIndex >= 0 && ACellule.Col == k.CustomColIndex) ||
                                 (ACellule.Col == 0 && k.CustomColIndex == -1);
    // The other columns draw no triangle, so they have to compute where the buttons end.
    ligne.Left = colonneTriangle ? DessinerTriangleEtBoutons(ACellule, AW) : GetFinBoutonsCumul(k);
    // With buttons ending at 60, a cell 0..50 lies wholly under them and is left as it is, a cell
    // 50..150 starts at 60, and a cell 150..250 does not move.
    if (ligne.Left < AW.Right) AW.Left = std::max(AW.Left, ligne.Left);
    DessinerContenuCumul(ACellule, AW);
    // The column receives both its own cell and the rest of the line, so it can draw beyond its
    // borders.
    ACellule.Colonne.DessinerCumulPersonnalise(ACellule.Cle, AW, ligne, ACellule.Etat, k);
}

void TVelmontListe::DessinerCumulCellule(TCelluleCumul& ACellule, TRect AW, const TRect& ARect) {
    TypeInfoCumul& k = ACellule.Cumul;
    TypeInfosCell& infos = ACellule.Infos;
    const TRect finBoutons{GetFinBoutonsCumul(k), ARect.Top, ACellule.Info.GrilleX, ARect.Bottom};
    if (k.FLevel >= k.FLevelMax) {
        // EstRepetition does more than answer: when true, it has already moved AW to the
        // indentation and shaded a cell that cannot be edited. When false, AW is untouched and the
        // cell is an ordinary one.
        if (!EstRepetition(ACellule, AW)) {
            DessinerCelluleOrdinaire(ACellule.Col, ACellule.Row, ACellule.Colonne, AW,
                                     ACellule.Etat, infos);
            return;
        }
        if (infos.Initialized()) {
            // The selection is painted once over the cell, then removed from the state so that the
            // contents are not drawn as selected again. A custom painter called below also sees
            // the state without it.
            if (FOptions.Contient(goCellSelect) && ACellule.Etat.Contient(gdSelected)) {
                FillStdCell(AW, ACellule.Etat);
                ACellule.Etat.Exclure(gdSelected);
            }
            DessinerContenuCumul(ACellule, AW);
        } else if (k.OptionsCumul.Contient(ocEditable)) {
            DrawStdCell(AW, k.Texte, ACellule.Etat);
        } else {
            DrawShadeCell(AW, k.Texte, ACellule.Etat);
        }
        if (k.DessinCumul == dcCustom)
            ACellule.Colonne.DessinerCumulPersonnalise(ACellule.Cle, ARect, finBoutons,
                                                       ACellule.Etat, k);
        return;
    }
    // A repeated cell keeps the shading it was given by EstRepetition. Any other needs the row's
    // background before its triangle and text.
    if (!EstRepetition(ACellule, AW)) DessinerFondCumul(ACellule, AW);
    std::int32_t colonneTriangle = k.CustomColIndex;
    if (colonneTriangle < 0) {
        // Each level has its own column, level 1 being column 0.
        const std::int32_t colonneNiveau = k.FLevel - 1;
        const bool montree =
            colonneNiveau < FFixedCols ||
            (colonneNiveau >= FTopLeft.X && colonneNiveau <= ACellule.Info.DerniereColVisible);
        // When that column is scrolled away, the triangle moves to the one of the same rank among
        // those showing: level 2 without fixed columns, scrolled to column 3, gives 1 + 3 - 0 = 4.
        colonneTriangle = montree ? colonneNiveau : colonneNiveau + FTopLeft.X - FFixedCols;
    }
    // Only the triangle's column has its text pushed right. The others keep their full width.
    if (ACellule.Col == colonneTriangle) AW.Left = DessinerTriangleEtBoutons(ACellule, AW);
    DessinerContenuCumul(ACellule, AW);
    if (k.DessinCumul == dcCustom)
        ACellule.Colonne.DessinerCumulPersonnalise(ACellule.Cle, ARect, finBoutons, ACellule.Etat,
                                                   k);
}

void TVelmontListe::DessinerFondCumul(TCelluleCumul& ACellule, const TRect& ARect) {
    const TypeInfoCumul& k = ACellule.Cumul;
    TCanvas& canvas = *GetCanvasDessin();
    // The row's text is written next on this background, in its colours.
    if (k.AvecCouleurs) {
        DrawStdCumul(ARect, {}, ACellule.Etat, k.FLevel, k.FLevelMax, taLeftJustify, {}, clBlack);
        // The colours are set after the fill because DessinerContenuCumul reads them back from the
        // canvas when it hands a text to an export.
        canvas.Brush.Color = CouleurFondCumul(ACellule.Etat, k.FLevel, k.FLevelMax);
        canvas.Font.SetColor(CouleurPoliceCumul(ACellule.Etat, k.FLevel, k.FLevelMax));
    } else {
        FillStdCell(ARect, ACellule.Etat);
        canvas.Brush.Color = CouleurFondEtat(ACellule.Etat);
        canvas.Font.SetColor(CouleurPoliceEtat(ACellule.Etat, clDefault));
    }
    canvas.Brush.Style = bsSolid;
}

// The returned value is where the text may start: the right edge of the triangle, or that of the
// buttons when there are some. Callers use it as the new left of their rectangle.
std::int32_t TVelmontListe::DessinerTriangleEtBoutons(TCelluleCumul& ACellule, const TRect& ARect) {
    const TypeInfoCumul& k = ACellule.Cumul;
    const TRect triangle = DessinerTriangleDeploiement(*GetCanvasDessin(), ACellule.Cle, ARect, k,
                                                       ACellule.Etat, false);
    std::int32_t x = triangle.Right;
    if (!k.BoutonsCumul.empty()) {
        const TRect boutons =
            DessinerBoutonsCumul({x, ARect.Top, ARect.Right, ARect.Bottom}, k, ACellule.Etat);
        x = boutons.Right;
    }
    // The cell's own painter adds its margin again.
    if (ACellule.Infos.Initialized()) x -= GetMargeCellule();
    return x;
}

void TVelmontListe::DessinerContenuCumul(TCelluleCumul& ACellule, const TRect& ARect) {
    const TypeInfoCumul& k = ACellule.Cumul;
    TypeInfosCell& infos = ACellule.Infos;
    // An editable cell in grouping colours has its own painter. A repeated cell is excluded and
    // goes on to the general cases below.
    if (k.OptionsCumul.Contient(ocEditable) && k.AvecCouleurs && k.FCelluleCumul != ccRepetition) {
        DrawEditableCumul(ARect, infos.Initialized() ? String() : k.Texte, ACellule.Etat,
                          infos.FTxtHAlign, k.FLevel, k.FLevelMax);
        return;
    }
    if (infos.Initialized()) {
        DessinerContenuCellule(ARect, infos, ACellule.Etat, true);
        return;
    }
    TCanvas& canvas = *GetCanvasDessin();
    // An export receives the text with its position, style and colours instead of having it drawn.
    if (EstCanvasExport()) {
        OffrirTexteExportPoint(ARect.Left, ARect.Top, k.Texte, canvas.Font.Style(),
                               canvas.Font.Color(), canvas.Brush.Color);
        return;
    }
    DessinerTexteCellule(ARect, k.Texte, ACellule.Etat, -1, infos.FTxtHAlign, vaCenter,
                         canvas.Font.Style(), {});
}

// Tells whether the cell lies in an indentation column of its row, and prepares it if so. The
// answer is given before anything changes, so a false leaves the cell, the rectangle and the
// options as they were.
bool TVelmontListe::EstRepetition(TCelluleCumul& ACellule, TRect& ARect) {
    TypeInfoCumul& k = ACellule.Cumul;
    if (!ACellule.Colonne.EstColonneRetraitCumul(ACellule.Col, k)) return false;
    if (!k.OptionsCumul.Contient(ocEditable)) {
        // The option is removed from the caller's own description, so the painters that follow
        // also see the cell as not selectable.
        k.OptionsCumul.Exclure(ocSelectionnable);
        DrawShadeCell(ARect, {}, ACellule.Etat);
    }
    TypeInfosCell& infos = ACellule.Infos;
    if (infos.Initialized()) {
        // A font colour of 0 counts as not chosen and becomes the grouping text colour. Any other
        // value is kept.
        if (infos.FFontColor == TColor(0)) infos.FFontColor = CouleurTexteCumul();
        TColor& glyphe = infos.FSingleElementInfo.FInfoChar.FontColor;
        if (infos.FDrawCell == dwOrnafont && (glyphe == clNone || glyphe == clDefault))
            glyphe = CouleurTexteCumul();
    }
    // The indentation of the level this column stands for.
    const std::int32_t rang = FColonnesVisibles->IndexOf(&ACellule.Colonne) + 1;
    // The indentation is that of the column's rank and not of the row's level: the third visible
    // column is measured as level 3.
    const TypeInfoCumul niveau =
        TypeInfoCumul::CreateLevel(k.FEstDeploye, rang, k.FLevelMax, dcCellule);
    ARect.Left = GetLargeurCumul(niveau);
    // The offset counts in squares plus one margin: with a square of 9 and a margin of 3, an
    // offset of 2 adds 21 pixels.
    if (k.CustomRepetitionOffset > 0)
        ARect.Left +=
            GetTailleCarreDeploiement(true) * k.CustomRepetitionOffset + GetMargeCellule();
    // Contents drawn from a description get their margin from their painter, so it is taken off
    // here to avoid counting it twice.
    if (infos.Initialized()) ARect.Left -= GetMargeCellule();
    return true;
}

// --- Titles, the error plate and the paint spy ------------------------------

void TVelmontListe::DessinerCelluleTitreProtegee(TAbstractInfoColonne& AColonne, std::int32_t ACol,
                                                 std::int32_t ARow, TRect& ARect,
                                                 TListKlxDrawState AState) {
    // The column may change ARect before failing, so the plate uses the rectangle as it was on
    // entry.
    const TRect rect = ARect;
    try {
        AColonne.DessinerCelluleTitre(ACol, ARow, ARect, AState);
    } catch (const std::exception&) {
        AbandonnerErreur(u"TVelmontListe.DessinerCelluleTitre");
        DessinerCelluleErreur(rect);
    }
}

void TVelmontListe::DessinerCelluleErreur(const TRect& ARect) {
    // The failure's message goes to the trace of dropped failures, not to
    // the cell: the plate only says that something went wrong here.
    TCanvas& canvas = *GetCanvasDessin();
    const TColor rouge = VXJeuxCouleurs::CouleurRouge(false);
    canvas.Pen.Color = rouge;
    canvas.Pen.Style = psSolid;
    canvas.Pen.Width = 1;
    canvas.Brush.Color = FCouleurFond;
    canvas.Brush.Style = bsSolid;
    TGPGraphics graphics = CreerGraphicsLisse(canvas);
    GPRectangle(graphics, canvas, ARect, kAlphaFondErreur, kHachureCroiseeDiagonale);
    canvas.Font.SetColor(rouge);
    // The clear brush lets the hatching show around the letters.
    canvas.Brush.Style = bsClear;
    const String longue = ChargerChaineRessource(VXSkinListe_RS_ErrorLong);
    // The short message replaces the long one as soon as the latter is wider than the cell.
    const String texte = canvas.TextWidth(longue) > ARect.Largeur()
                             ? ChargerChaineRessource(VXSkinListe_RS_ErrorShort)
                             : longue;
    VXDrawText::DessinerTexteAligneDansRect(canvas, ARect, u" " + texte + u" ", taCenter, {},
                                            clNone);
}

void TVelmontListe::NoterEspionPeintures(std::int32_t ACol, std::int32_t ARow, const TRect& ARect) {
    const std::int32_t n = FProceduresPeinture.Count();
    TCanvas& canvas = *GetCanvasDessin();
    canvas.Brush.Style = bsSolid;
    // Up to one painter gives green, two or three give orange, and four or more give red.
    canvas.Brush.Color = n <= 1   ? VXJeuxCouleurs::CouleurVerte(false)
                         : n <= 3 ? VXJeuxCouleurs::CouleurOrange(false)
                                  : VXJeuxCouleurs::CouleurRouge(false);
    canvas.Font.SetColor(clWhite);
    const String texte = Format(u" %d ", {n});
    const std::int32_t x = ARect.Right - canvas.TextWidth(texte);
    // The number sits against the right edge and is centred in height: a text 14 high in a cell of
    // 20 starts 3 pixels down.
    const std::int32_t y = ARect.Top + (ARect.Hauteur() - canvas.TextHeight(texte)) / 2;
    canvas.TextRect(ARect, x, y, texte);
    // The strict comparison keeps the first cell that reached the highest count. The record is not
    // reset here, so it runs on from cell to cell.
    if (n > FMaxPeintures) {
        FMaxPeintures = n;
        FPireCellule = {ACol, ARow};
    }
}

// --- Check-box metrics and spreadsheet names -------------------------------

std::int32_t TVelmontListe::GetTailleCase() const {
    // 22 caps the box, whatever the row height.
    return ValeurZoomDPI(std::min<std::int32_t>(22, FDefaultRowHeight) - 2);
}

// A style outside 1 to 3 gets the smallest margin. The result is scaled to the current resolution.
std::int32_t TVelmontListe::GetMargeCase(std::int32_t AStyle) const {
    std::int32_t marge = 1;
    switch (AStyle) {
        case 1:
            marge = 3;
            break;
        case 2:
            marge = 4;
            break;
        case 3:
            marge = 5;
            break;
        default:
            break;
    }
    return VXDPI::ValeurSelonDPIDonne(marge, CurrentPPI());
}

// The margin is taken twice from the side but moves only the top: a box size of 20 in style 1,
// unscaled, gives a square of 14 placed 3 pixels down, flush with the left edge.
TRect TVelmontListe::GetCarreCase(std::int32_t AStyle, const TRect& ARect) const {
    const std::int32_t marge = GetMargeCase(AStyle);
    const std::int32_t cote = GetTailleCase() - 2 * marge;
    const std::int32_t haut = ARect.Top + marge;
    return {ARect.Left, haut, ARect.Left + cote, haut + cote};
}

// Column 2 on the fifth data row gives C5.
String TVelmontListe::NomCellule(std::int32_t ACol, std::int32_t ARow) const {
    return NomColonneTableur(ACol) + NumeroLigneTableur(ARow);
}

// Grid columns count from 0 and the numbering from 1, so 0 gives A, 25 gives Z and 26 gives AA. A
// negative column gives an empty name.
String TVelmontListe::NomColonneTableur(std::int32_t ACol) {
    // Spreadsheets name their columns A to Z, then AA to ZZ, then on with
    // three letters: a grid wider than 702 columns keeps letters.
    return ACol < 0 ? String() : TNumerotation::IntToTypeNumerotation(ACol + 1, nABC);
}

// The first data row is number 1 whatever the number of fixed rows. The fixed rows themselves fall
// at 0 and below.
String TVelmontListe::NumeroLigneTableur(std::int32_t ARow) const {
    return Format(u"%d", {ARow - FFixedRows + 1});
}

}  // namespace vx
