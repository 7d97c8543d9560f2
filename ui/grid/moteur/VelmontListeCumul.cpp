// Grouping rows and merged cells.
//
// The data source says which rows head a group (GetInfosCumul) and the
// columns complete that per cell; from it come the indentation of a row's
// cumul part, the deploy triangle and the cumul buttons after it, and the
// spans of merged cells. Deploying and folding are in
// VelmontListeDeploiement.cpp.
//
// Horizontal positions (indentation, zone, buttons) are x in the grid's
// client area: a row's indentation counts the columns from the grid's left
// edge, whichever cell the cumul part is drawn in; the rectangles given to
// the painters place them vertically.

#include <algorithm>
#include <utility>

#include "foundation/objects/GardeSortie.h"
#include "foundation/traces/TracePngEcran.h"
#include "ui/drawing/etats/FonctionsDessin.h"
#include "ui/grid/colonnes/InfoColonne.h"
#include "ui/grid/colonnes/TablesInfoColonne.h"
#include "ui/grid/moteur/VelmontListe.h"
#include "ui/icones/PoliceOrnafont.h"
#include "ui/lists/CanvasExportCSV.h"
#include "ui/window/TexteGdi.h"

namespace vx {

namespace {

// The glyph of each cumul button in the icon font.
constexpr char16_t kGlypheBoutonPlus = u'\uF067';

// The only case breaks out to the shared return, so a button type added to the enumeration without
// its own case is drawn with the plus glyph.
String GlypheBouton(TypeBoutonCumul ABouton) {
    switch (ABouton) {
        case bcPlus:
            break;
    }
    return String(1, kGlypheBoutonPlus);
}

}  // namespace

// --- Row keys and cell information ------------------------------------------

bool TVelmontListe::GetCleLigne(std::int32_t ARow, std::uint32_t& ACle, bool ASuiviFils) {
    // Key 0 means "no row": it is set first so that the early exits leave it, and a 0 from the
    // source is also reported as failure. Callers can test either the result or the key.
    ACle = 0;
    if (ARow < FFixedRows || ARow >= FRowCount || !FInterfaceur) return false;
    // With ASuiviFils the key is given only when the source is in tree mode.
    if (ASuiviFils && !FInterfaceur->EstModeArborescent()) return false;
    // The source numbers its rows from 1, after the fixed rows. With 2 fixed rows, grid row 2 asks
    // for 2 - 2 + 1 = 1 and grid row 6 for 5.
    ACle = FInterfaceur->GetCleDeLigne(ARow - FFixedRows + 1);
    return ACle != 0;
}

// AInfos starts as the default record for the cell, so an early exit for a row without key or a
// missing column still leaves it initialised. The column's own answer decides the result.
bool TVelmontListe::GetInfosCellule(std::int32_t ACol, std::int32_t ARow, const TRect& ARect,
                                    TypeInfosCell& AInfos) {
    AInfos = TypeInfosCell::DefaultInfoCell(ARect, TPoint{ACol, ARow});
    std::uint32_t cle = 0;
    if (!GetCleLigne(ARow, cle)) return false;
    TAbstractInfoColonne* colonne = GetColonneGrille(ACol);
    if (!colonne) return false;
    TListKlxDrawState etat;
    const bool reponse = DemanderInfosCell(*colonne, cle, etat, AInfos);
    if (reponse) {
        AInfos.DefaultsProps(ARect, TPoint{ACol, ARow});
        // A column can refuse editing in the record or through the draw state. Either is enough:
        // the state can add the refusal but never lift one already in the record.
        if (!AInfos.NonEditable) AInfos.NonEditable = etat.Contient(gdNotEditable);
    }
    return reponse;
}

// Row-wide reading: the source fills the record, then the columns are offered it from left to
// right. The result is the source's answer alone, whether or not a column completed the record.
bool TVelmontListe::GetInfosCumulLigne(std::int32_t ARow, TypeInfoCumul& AInfosCumul) {
    AInfosCumul = TypeInfoCumul();
    std::uint32_t cle = 0;
    if (!GetCleLigne(ARow, cle)) return false;
    AInfosCumul.NumeroArticle = cle;
    const bool reponse = FInterfaceur->GetInfosCumul(cle, AInfosCumul);
    if (reponse) {
        for (std::int32_t c = 0; c < FColCount; ++c) {
            TAbstractInfoColonne* colonne = GetColonneGrille(c);
            if (!colonne) continue;
            // Each column gets a fresh scratch cell record that is thrown away, since only the
            // cumul record matters here.
            TypeInfosCell brouillon;
            // The first column to answer true ends the search, so column order decides which one
            // completes the record.
            if (colonne->CompleterInfosCumul(cle, AInfosCumul, brouillon)) break;
        }
    }
    // The source and the columns may have cleared the record.
    AInfosCumul.NumeroArticle = cle;
    return reponse;
}

// Reading for one cell: only the column of ACol completes the record. When that column declines,
// AInfosCumul still holds what the source wrote although the result is false, so test the result
// before using it.
bool TVelmontListe::GetInfosCumulCellule(std::int32_t ACol, std::int32_t ARow,
                                         TypeInfoCumul& AInfosCumul, TypeInfosCell& AInfos) {
    AInfosCumul = TypeInfoCumul();
    AInfos = TypeInfosCell();
    std::uint32_t cle = 0;
    if (!GetCleLigne(ARow, cle)) return false;
    TAbstractInfoColonne* colonne = GetColonneGrille(ACol);
    if (!colonne) return false;
    AInfosCumul.NumeroArticle = cle;
    if (!FInterfaceur->GetInfosCumul(cle, AInfosCumul)) return false;
    // The source may have reset the record, and the column called below receives it, so the key is
    // put back before going on.
    AInfosCumul.NumeroArticle = cle;
    if (AInfosCumul.DessinCumul == dcCellule || AInfosCumul.DessinCumul == dcCustom) {
        // The cell's kind is declared before CompleterInfosCumul so that the column sees it. The
        // tests are ordered: a column matching both is the first cell of its level, not a
        // repetition.
        if (colonne->EstColonneCelluleCumul(ACol, AInfosCumul))
            AInfosCumul.DeclarerTypeCellule(ccPremiereCelluleDeNiveau);
        else if (colonne->EstColonneRetraitCumul(ACol, AInfosCumul))
            AInfosCumul.DeclarerTypeCellule(ccRepetition);
    }
    if (!colonne->CompleterInfosCumul(cle, AInfosCumul, AInfos)) {
        // The column may have written part of AInfos before declining; the caller gets an empty
        // record rather than a half-filled one.
        AInfos = TypeInfosCell();
        return false;
    }
    if (FColonneCoche) {
        // The check column stays the check column: a row drawn as a line
        // starts after it, and a row of cells is indented by its level.
        if (AInfosCumul.EstDessineEnLigne()) {
            // An unset index of -1 becomes 1, and an index of 3 stays 3.
            AInfosCumul.CustomColIndex = std::max(1, AInfosCumul.CustomColIndex);
        } else if (AInfosCumul.CustomColIndex < 0) {
            // At level 2 both fields become 2, so GetLargeurIndentation adds the widths of columns
            // 0 and 1 and no level step. Without a check column the same level is indented by
            // column 0 only. An index already chosen by the source or the column is kept.
            AInfosCumul.CustomColIndex = AInfosCumul.FLevel;
            AInfosCumul.CustomIndentNegatif = AInfosCumul.FLevel;
        }
    }
    // Added last, so in this mode the row gets the option whatever the source and the column put
    // in the record.
    if (FListe && FListe->ModeTableurStatistiques())
        AInfosCumul.OptionsCumul.Inclure(ocSelectionnable);
    return true;
}

// Only a source in tree mode is asked about children. Otherwise the answer is true, and
// DessinerTriangleDeploiement then relies on the record's own deployed and deployable state.
bool TVelmontListe::ALigneDesFils(std::uint32_t ACle) {
    if (FInterfaceur && FInterfaceur->EstModeArborescent()) return FInterfaceur->APourFils(ACle);
    return true;
}

// --- Indentation, deploy zone and buttons -----------------------------------

std::int32_t TVelmontListe::LargeurColonnesAvant(std::int32_t AFin) {
    // Adds the columns from 0 up to but not including AFin, without regard to scrolling. A column
    // of zero width brings no separator line either: widths 20, 0 and 50 with a 1-pixel line give
    // 21 + 51 = 72 for AFin = 3. An AFin of 0 or less gives 0, and one past the last column is
    // capped.
    TypeInfosDessin info;
    CalcLargeursLignes(info);
    std::int32_t largeur = 0;
    for (std::int32_t c = 0; c < std::min(AFin, FColCount); ++c) {
        const std::int32_t w = GetColWidths(c);
        if (w > 0) largeur += w + info.LargeurLigneCol;
    }
    return largeur;
}

// Left edge of the cumul part. AAvecMarge governs both the cell margin and the level steps;
// without it only whole columns count. A row drawn as a line at level 3, with a margin of 4 and
// characters 7 wide, starts at 4 + 14 * 2 = 32.
std::int32_t TVelmontListe::GetLargeurIndentation(const TypeInfoCumul& AInfosCumul,
                                                  bool AAvecMarge) {
    std::int32_t largeur = AAvecMarge ? GetMargeCellule() : 0;
    const std::int32_t pas = 2 * FLargeurCaractere;
    // An explicit column index wins over the drawing mode, and 0 counts as explicit.
    // CustomIndentNegatif takes levels off the step: level 4 with 1 taken off leaves 4 - 1 - 1 = 2
    // steps, never fewer than 0.
    if (AInfosCumul.CustomColIndex >= 0) {
        if (AAvecMarge)
            largeur += pas * std::max(AInfosCumul.FLevel - AInfosCumul.CustomIndentNegatif - 1, 0);
        largeur += LargeurColonnesAvant(AInfosCumul.CustomColIndex);
    } else if (AInfosCumul.EstDessineEnLigne()) {
        if (AAvecMarge) largeur += pas * std::max(AInfosCumul.FLevel - 1, 0);
    } else {
        // A row of cells is indented by the columns of the levels above.
        largeur += LargeurColonnesAvant(AInfosCumul.FLevel - 1);
    }
    return largeur;
}

// Right end of the deploy zone and the x where the first button starts; drawing and hit tests both
// depend on it. A dcTitre row has no triangle, so its zone has no width.
std::int32_t TVelmontListe::GetLargeurCumul(const TypeInfoCumul& AInfosCumul) {
    const std::int32_t indentation = GetLargeurIndentation(AInfosCumul, true);
    if (AInfosCumul.DessinCumul == dcTitre) return indentation;
    // The zone is as wide whether the row is deployed or not, so that the
    // buttons after it do not move when it is.
    return indentation + GetTailleCarreDeploiement(false) + GetMargeCellule();
}

// Two thirds of the character height, rounded down, and one pixel less when deployed: a height of
// 16 gives 10 folded and 9 deployed.
std::int32_t TVelmontListe::GetTailleCarreDeploiement(bool ADeploye) const {
    return FHauteurCaractere * 2 / 3 - (ADeploye ? 1 : 0);
}

// Both ends are inclusive and only X is tested, so the caller must already have found the row that
// AInfosCumul describes.
bool TVelmontListe::EstSurZoneDeploiement(const TypeInfoCumul& AInfosCumul, std::int32_t X) {
    return X >= GetLargeurIndentation(AInfosCumul, true) && X <= GetLargeurCumul(AInfosCumul);
}

std::int32_t TVelmontListe::GetLargeurBoutonCumul() {
    // The glyph square of the second check-box style, whatever its place.
    return GetCarreCase(2, TRect{0, 0, 0, 0}).Largeur();
}

// Left edge of the button, or -1 when the row does not have it; a button listed twice is found at
// its first place. With the zone ending at 60, buttons 16 wide and gaps of 4, the third one is at
// 60 + 2 * 20 = 100.
std::int32_t TVelmontListe::GetPositionBoutonCumul(const TypeInfoCumul& AInfosCumul,
                                                   TypeBoutonCumul ABouton) {
    const auto& boutons = AInfosCumul.BoutonsCumul;
    const auto it = std::find(boutons.begin(), boutons.end(), ABouton);
    if (it == boutons.end()) return -1;
    const auto rang = static_cast<std::int32_t>(it - boutons.begin());
    return GetLargeurCumul(AInfosCumul) +
           rang * (GetLargeurBoutonCumul() + GetEspaceBoutonsCumul());
}

// Returns the button's rank, or -1 with ABouton untouched. The spacing must stay the same as in
// DessinerBoutonsCumul, or clicks miss what is drawn. With a zone ending at 60, a width of 16 and
// a gap of 4, the buttons answer on 60 to 76 and 80 to 96, and 78 falls in the gap.
std::int32_t TVelmontListe::GetBoutonCumulSous(const TypeInfoCumul& AInfosCumul, std::int32_t X,
                                               TypeBoutonCumul& ABouton) {
    const std::int32_t largeur = GetLargeurBoutonCumul();
    const std::int32_t pas = largeur + GetEspaceBoutonsCumul();
    std::int32_t gauche = GetLargeurCumul(AInfosCumul);
    const auto& boutons = AInfosCumul.BoutonsCumul;
    for (std::size_t i = 0; i < boutons.size(); ++i, gauche += pas) {
        if (X >= gauche && X <= gauche + largeur) {
            ABouton = boutons[i];
            return static_cast<std::int32_t>(i);
        }
    }
    return -1;
}

// Ends at the last button's right edge, with no gap after it: three buttons 16 wide with gaps of 4
// after a zone ending at 60 give 60 + 40 + 16 = 116. The rectangle returned by
// DessinerBoutonsCumul does include the final gap.
std::int32_t TVelmontListe::GetFinBoutonsCumul(const TypeInfoCumul& AInfosCumul) {
    const auto n = static_cast<std::int32_t>(AInfosCumul.BoutonsCumul.size());
    const std::int32_t cumul = GetLargeurCumul(AInfosCumul);
    if (n == 0) return cumul;
    const std::int32_t largeur = GetLargeurBoutonCumul();
    return cumul + (n - 1) * (largeur + GetEspaceBoutonsCumul()) + largeur;
}

// --- Drawing the triangle and the buttons -----------------------------------

void TVelmontListe::DessinerBoutonCumul(TCanvas& ACanvas, const TRect& ARect, const TypeInfoCumul&,
                                        const TListKlxDrawState& AState, TypeBoutonCumul ABouton,
                                        bool ASurligne) {
    TTracePeinture trace(*this, u"DessinerBoutonCumul");
    // A button says nothing in words: a capture gets nothing from it.
    if (EstCanvasExport()) return;
    const String glyphe = GlypheBouton(ABouton);
    TDebuggerListeImage::TraceOrnafontChar(glyphe);
    const TColor couleur = ACanvas.Font.Color();
    const int taille = ACanvas.Font.Size();
    const TFontStyles style = ACanvas.Font.Style();
    const TBrushStyle pinceau = ACanvas.Brush.Style;
    // Runs on leaving the method, after the text is drawn. The size is saved because SetHeight
    // below changes it. The font name is not saved: it is set to Arial.
    TGardeSortie retour([&] {
        ACanvas.Font.SetName(u"Arial");
        ACanvas.Font.SetColor(couleur);
        ACanvas.Font.SetSize(taille);
        ACanvas.Font.SetStyle(style);
        ACanvas.Brush.Style = pinceau;
    });
    ACanvas.Font.SetColor(CouleurBoutonGroupement(ASurligne ? 7 : 3));
    ACanvas.Font.SetName(NomPoliceOrnafont);
    // The glyph is scaled to the button's square rather than to the row's font, and the style is
    // cleared so that a bold or italic cell does not alter it.
    ACanvas.Font.SetHeight(ARect.Largeur());
    ACanvas.Font.SetStyle({});
    // A clear brush keeps the text output from filling a box behind the glyph.
    ACanvas.Brush.Style = bsClear;
    std::uint32_t drapeaux = DT_CENTER | DT_SINGLELINE | DT_NOPREFIX;
    // DT_VCENTER works only together with DT_SINGLELINE, set above. Without it the glyph is laid
    // out from the top of its square.
    if (ASurligne || AState.Contient(gdSelected)) drapeaux |= DT_VCENTER;
    TRect rect = ARect;
    ACanvas.DrawText(glyphe, rect, drapeaux);
}

// The result starts at ARect.Left, not at the first button, and ends one gap after the last. It
// has no width when the row has no button.
TRect TVelmontListe::DessinerBoutonsCumul(const TRect& ARect, const TypeInfoCumul& AInfosCumul,
                                          const TListKlxDrawState& AState) {
    TTracePeinture trace(*this, u"DessinerBoutonsCumul");
    TRect resultat{ARect.Left, ARect.Top, ARect.Left, ARect.Bottom};
    if (AInfosCumul.BoutonsCumul.empty()) return resultat;
    TCanvas* canvas = GetCanvasDessin();
    const std::int32_t largeur = GetLargeurBoutonCumul();
    const std::int32_t ecart = GetEspaceBoutonsCumul();
    std::int32_t x = GetLargeurCumul(AInfosCumul);
    // The glyph's square, centred in the row.
    const std::int32_t y = ARect.Top + (ARect.Hauteur() - largeur) / 2;
    for (TypeBoutonCumul bouton : AInfosCumul.BoutonsCumul) {
        const TRect rect{x, y, x + largeur, y + largeur};
        // Hover is recognised by exact equality of rectangles, so the code that sets
        // FRectBoutonCumulSurvole must compute the same square, y included. An empty rectangle
        // means that no button is hovered.
        const bool surligne = !FRectBoutonCumulSurvole.EstVide() && FRectBoutonCumulSurvole == rect;
        // Without a canvas nothing is painted, but the loop still measures the space the buttons
        // take.
        if (canvas) DessinerBoutonCumul(*canvas, rect, AInfosCumul, AState, bouton, surligne);
        resultat.Right = rect.Right + ecart;
        x += largeur + ecart;
    }
    return resultat;
}

// Returns the deploy zone even when no triangle is painted, so a row without one, or a capture,
// keeps the same layout.
TRect TVelmontListe::DessinerTriangleDeploiement(TCanvas& ACanvas, std::uint32_t ACle,
                                                 const TRect& ARect,
                                                 const TypeInfoCumul& AInfosCumul,
                                                 const TListKlxDrawState& AState, bool ASurligne) {
    TTracePeinture trace(*this, u"DessinerTriangleDeploiement");
    const std::int32_t gauche = GetLargeurIndentation(AInfosCumul, true);
    if (AInfosCumul.DessinCumul == dcTitre) return {gauche, ARect.Top, gauche, ARect.Bottom};
    const TRect zone{gauche, ARect.Top, GetLargeurCumul(AInfosCumul), ARect.Bottom};

    bool deploye = false, deployable = false, visible = false;
    if (ALigneDesFils(ACle)) {
        deploye = AInfosCumul.FEstDeploye;
        deployable = AInfosCumul.EstDeployable();
        visible = true;
    } else {
        // The source cannot tell this row's children.
        const bool auDessusDesFeuilles = AInfosCumul.FLevel < AInfosCumul.FLevelMax;
        // A row at the last level gets no triangle here: level 2 of 3 may show one, level 3 of 3
        // does not. gfssGrisee shows it as not deployable, while gfssACalculer shows it as
        // deployable before the children are known.
        switch (AInfosCumul.GestionFlecheSansFils) {
            case gfssInvisible:
                break;
            case gfssGrisee:
                visible = auDessusDesFeuilles;
                break;
            case gfssACalculer:
                visible = auDessusDesFeuilles;
                deployable = true;
                break;
        }
    }
    if (!visible || EstCanvasExport()) return zone;

    const bool selectionne = AState.Contient(gdSelected);
    // Indices for CouleurBoutonGroupement. The order of the tests sets the priority: hover first,
    // then deployed, then not deployable, then selected. Selection therefore changes only the pen
    // of a deployed row and nothing on a row that cannot be deployed.
    std::int32_t plume = 2, fond = 1;
    if (ASurligne) {
        plume = 8;
        fond = 7;
    } else if (deploye) {
        plume = selectionne ? 6 : 4;
        fond = 3;
    } else if (!deployable) {
        plume = 10;
        fond = 9;
    } else if (selectionne) {
        plume = 6;
        fond = 5;
    }

    // The size follows the drawn state and the triangle is centred with it: a size of 10 in a
    // height of 24 starts 7 pixels down.
    const std::int32_t taille = GetTailleCarreDeploiement(deploye);
    // A row of several lines keeps its triangle beside its first line.
    const std::int32_t hauteurCase = GetTailleCase();
    const bool hautePlusieursLignes =
        hauteurCase > 0 && TientAvecMarges(ARect, GetMargeCellule(), FHauteurCaractere);
    const std::int32_t hauteur = hautePlusieursLignes ? hauteurCase : ARect.Hauteur();
    const std::int32_t y = ARect.Top + (hauteur - taille) / 2;

    TypeEtatCanvas etat;
    SauverEtatCanvas(ACanvas, etat);
    const int epaisseur = ACanvas.Pen.Width;
    ACanvas.Pen.Width = 1;
    DessinerTriangle(ACanvas, gauche, y, taille, deploye ? 4 : 1, CouleurBoutonGroupement(plume),
                     CouleurBoutonGroupement(fond));
    ACanvas.Pen.Width = epaisseur;
    RestaurerEtatCanvas(ACanvas, etat);
    return zone;
}

// --- Merged cells ---------------------------------------------------------------

std::int32_t TVelmontListe::GetNombreColonnesFusion(const TListCoord& ACellule) {
    TypeInfoCumul cumul;
    TypeInfosCell infos;
    if (GetInfosCumulCellule(ACellule.X, ACellule.Y, cumul, infos) &&
        (cumul.FLevel < cumul.FLevelMax || cumul.FCelluleCumul == ccRepetition))
        return infos.ColSpan;
    if (GetInfosCellule(ACellule.X, ACellule.Y, TRect{}, infos)) return infos.ColSpan;
    return 0;
}

// Looks for the span covering the cell by walking from the left. True does not mean merged: a cell
// with a span of 1 is found too. On false, AFusion holds the cell alone with an empty rectangle.
bool TVelmontListe::GetFusionCellule(const TListCoord& ACellule, TypeFusionCellule& AFusion,
                                     bool ADepuisDebut) {
    AFusion = TypeFusionCellule{ACellule.X, ACellule.X, {}, 1, false};
    if (EnCalculTaille() || !FInterfaceur) return false;
    const std::int32_t x = ACellule.X;
    const bool dansFixes = x < FFixedCols;
    std::int32_t debut = x, fin = x;
    if (dansFixes) {
        fin = std::min(x, FFixedCols - 1);
        if (ADepuisDebut) debut = 0;
    } else if (ADepuisDebut) {
        // The walk for a scrolling cell starts after the fixed columns, since their spans stop at
        // the last of them. Without ADepuisDebut only the cell itself is asked, so a span starting
        // further left is not found.
        debut = FFixedCols;
    }
    for (std::int32_t c = debut; c <= fin;) {
        const std::int32_t n = GetNombreColonnesFusion(TListCoord{c, ACellule.Y});
        // For x = 4, a cell at column 2 spanning 3 covers 2 to 4 and is the answer; spanning 2 it
        // stops at 3, and the walk goes on at 4.
        if (n > 0 && c + n - 1 >= x) {
            // A span never leaves the grid, nor the fixed columns for the
            // scrolling ones.
            std::int32_t derniere = c + n - 1;
            bool tronquee = false;
            if (derniere > FColCount - 1) {
                derniere = FColCount - 1;
                tronquee = true;
            }
            if (dansFixes && derniere > FFixedCols - 1) {
                derniere = FFixedCols - 1;
                tronquee = true;
            }
            // The span count is kept as asked even when the last column was cut: in a grid of 6
            // columns, 4 columns from column 4 give a last column of 5, a count of 4 and the
            // truncated mark.
            AFusion =
                TypeFusionCellule{c, derniere, RectFusion(c, x, derniere, ACellule.Y), n, tronquee};
            return true;
        }
        // Steps over the cells a span covers, as they cannot start one. The minimum of 1 keeps the
        // loop moving when a cell has no span.
        c += std::max(1, n);
    }
    return false;
}

// With both ends in view, the rectangle runs from the first cell's left to the last cell's right.
TRect TVelmontListe::RectFusion(std::int32_t APremiere, std::int32_t ACol, std::int32_t ADerniere,
                                std::int32_t ARow) {
    TRect rect = CellRect(APremiere, ARow, false);
    const TRect fin = CellRect(ADerniere, ARow, false);
    if (!rect.EstVide() && !fin.EstVide()) {
        rect.Right = fin.Right;
        return rect;
    }
    // An end of the span is scrolled out of view: the span is measured
    // from the cell asked for, so that what is shown of it stays in place.
    const TRect cellule = CellRect(ACol, ARow, false);
    if (cellule.EstVide()) return rect;
    // With columns 100 wide and 1-pixel lines, a span over columns 1 to 3 asked from column 2 at
    // 50 to 150 runs from 50 - 101 = -51 to 150 + 101 = 251. The left may thus lie outside the
    // client area.
    return TRect{
        cellule.Left - (LargeurColonnesAvant(ACol) - LargeurColonnesAvant(APremiere)), cellule.Top,
        cellule.Right + LargeurColonnesAvant(ADerniere + 1) - LargeurColonnesAvant(ACol + 1),
        cellule.Bottom};
}

// A cell for which no span is found is its own origin.
TListCoord TVelmontListe::GetCelluleOrigineFusion(const TListCoord& ACellule) {
    TypeFusionCellule fusion;
    if (GetFusionCellule(ACellule, fusion)) return TListCoord{fusion.PremiereColonne, ACellule.Y};
    return ACellule;
}

// The text is obtained by painting the cell through DessinerCellule with a capture canvas in place
// of the export one, so it follows what the cell draws. Without a drawing canvas the result is
// empty and the width 0.
String TVelmontListe::GetTexteCellule(const TListCoord& ACellule, std::int32_t& ALargeur) {
    ALargeur = 0;
    TCanvas* reel = GetCanvasDessin();
    if (!reel) return {};
    // The capture measures in the font the canvas has when it is made.
    ReinitialiserPoliceCanvas();
    TCanvasExportCSV capture(*reel, GetMargeCellule(), GetEcartElements(), meCalcInfoCell);
    // The previous export canvas is put back on exit, so this can be called during another
    // capture. The guard is declared after the capture and so runs before the capture is
    // destroyed, leaving no pointer to it.
    TCanvasExportCSV* const precedente = FCanvasExport;
    SetCanvasExport(&capture);
    TGardeSortie fermer([this, precedente] { SetCanvasExport(precedente); });

    // Must come before SurAccederAuPremier below; the guard undoes it on exit, once the text has
    // been read.
    if (FListe) FListe->SurSauverPointeurs();
    TGardeSortie restaurer([this] {
        if (FListe) FListe->SurRestaurerPointeurs();
    });
    TListCoord cellule = ACellule;
    TRect rect = CellRect(cellule.X, cellule.Y, false);
    TypeFusionCellule fusion;
    // Any cell of a span gives the text of the span's first cell, painted in the rectangle of the
    // whole span.
    if (GetFusionCellule(cellule, fusion)) {
        cellule.X = fusion.PremiereColonne;
        rect = fusion.RectFusion;
    }
    if (FListe) FListe->SurAccederAuPremier(cellule.X, cellule.Y);
    capture.PrepareNextCellExportCSV(rect);
    TypeInfosDessin info;
    CalcDrawInfo(info);
    // Only gdFixed is passed, so the text is captured as for a row neither selected nor focused.
    TListKlxDrawState etat;
    if (cellule.X < FFixedCols || cellule.Y < FFixedRows) etat.Inclure(gdFixed);
    TypeInfosCell infos;
    DessinerCellule(info, cellule.X, cellule.Y, rect, etat, infos);
    // Width and text exist only once the cell has been painted, so both are read after
    // DessinerCellule.
    ALargeur = capture.GetWidth();
    return capture.GetTexte();
}

}  // namespace vx
