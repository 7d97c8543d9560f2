// The text members of the grid's paint procedures: standard, fixed,
// editable, shaded, deactivated, total, grouping-row and title cells, all
// drawn by the shared text painter (VelmontListeTexteCellule.cpp); the
// heights a text or HTML row needs, the text rectangle an in-place editor
// takes, and the hint zones painters record.
//
// Every painter first offers its text to the export canvas: while a
// measurement or an export runs nothing is drawn.

#include <algorithm>

#include "foundation/objects/GardeSortie.h"
#include "foundation/text/ChainesBase.h"
#include "ui/drawing/couleurs/JeuxCouleurs.h"
#include "ui/grid/moteur/VelmontListe.h"
#include "ui/lists/InfoCumul.h"
#include "ui/window/TexteGdi.h"

namespace vx {

namespace {

// Picks colours from the cell's state, offers the text for export, fills the background and lets
// DessinerTexteCellule place the words; the rectangle it returns goes back to the caller.
// DrawStdCell hands fixed cells to DrawFixedCell, the editable variants end in
// DessinerCelluleEditable, and DrawTitle ends in DrawTitleExt. All of them share the canvas from
// GetCanvasDessin, so a font or brush change outlives a painter unless it is put back, as the
// height functions do with a guard. The cell painters that offer state colours for export drop
// gdSelected first, on a copy of the state.
TListKlxDrawState EtatSansSelection(TListKlxDrawState AState) {
    AState.Exclure(gdSelected);
    return AState;
}

// A clear brush leaves the cell as it is; any other style fills it with
// ACouleur in that style.
void PreparerFond(TCanvas& ACanvas, const TRect& ARect, TBrushStyle AStyle, TColor ACouleur) {
    ACanvas.Brush.Style = AStyle;
    // The brush is still clear on this return, and the text drawn next inherits that.
    if (AStyle == bsClear) return;
    ACanvas.Brush.Color = ACouleur;
    ACanvas.FillRect(ARect);
}

}  // namespace

void TVelmontListe::FillStdCell(const TRect& ARect, const TListKlxDrawState& AState) {
    TTracePeinture trace(*this, u"FillStdCell");
    TCanvas& canvas = *GetCanvasDessin();
    // Only the style is kept across the fill and put back, so a caller that draws text afterwards
    // finds the style it had set. The brush colour gets no such care.
    const TBrushStyle style = canvas.Brush.Style;
    RemplirRect(canvas, ARect, CouleurFondEtat(AState));
    canvas.Brush.Style = style;
}

TRect TVelmontListe::DrawStdCell(const TRect& ARect, const String& AText,
                                 const TListKlxDrawState& AState, TAlignment ATxtHAlign,
                                 const TFontStyles& AFontStyle, TColor AFontColor,
                                 TBrushStyle ABrushStyle, TVerticalAlignment AVAlign,
                                 std::int32_t AIndent) {
    TTracePeinture trace(*this, u"DrawStdCell");
    // This test comes before the export offer, so that DrawFixedCell makes the offer for a fixed
    // cell. AVAlign and AIndent are dropped on this path: fixed cells are centred vertically and
    // use the cell margin.
    if (AState.Contient(gdFixed))
        return DrawFixedCell(ARect, AText, AState, ATxtHAlign, AFontStyle, AFontColor, ABrushStyle);
    // -1 asks for the grid's own cell margin. Any other value, 0 included, is a real indent and
    // goes through the zoom scaling.
    const std::int32_t indent = AIndent == -1 ? GetMargeCellule() : ValeurZoomDPI(AIndent);
    TRect dessine;
    // A row that happens to be selected on screen must not carry its selection colours into an
    // export, so both colours are asked for without gdSelected. When the offer is taken, dessine
    // is the result and the canvas stays untouched.
    if (OffrirTexteExport(ARect, indent, AText, AFontStyle,
                          CouleurPoliceEtat(EtatSansSelection(AState), AFontColor),
                          CouleurFondEtat(EtatSansSelection(AState)), dessine))
        return dessine;
    TCanvas& canvas = *GetCanvasDessin();
    PreparerFond(canvas, ARect, ABrushStyle, CouleurFondEtat(AState));
    canvas.Font.SetColor(CouleurPoliceEtat(AState, AFontColor));
    return DessinerTexteCellule(ARect, AText, AState, indent, ATxtHAlign, AVAlign, AFontStyle,
                                {dtoNoEllipsis});
}

TRect TVelmontListe::DrawFixedCell(const TRect& ARect, const String& AText,
                                   const TListKlxDrawState& AState, TAlignment ATxtHAlign,
                                   const TFontStyles& AFontStyle, TColor AFontColor,
                                   TBrushStyle ABrushStyle) {
    TTracePeinture trace(*this, u"DrawFixedCell");
    // The extra gdNotEditable serves the background lookup alone. The test further down must read
    // AState, because with etatFond no fixed cell could ever take the editable path.
    TListKlxDrawState etatFond = AState;
    etatFond.Inclure(gdNotEditable);
    const std::int32_t marge = GetMargeCellule();
    TRect dessine;
    if (OffrirTexteExport(ARect, marge, AText, AFontStyle,
                          CouleurPoliceEtat(EtatSansSelection(AState), AFontColor),
                          CouleurFondEtat(EtatSansSelection(etatFond)), dessine))
        return dessine;
    TCanvas& canvas = *GetCanvasDessin();
    const TColor fond = CouleurFondEtat(etatFond);
    // A cell that accepts input is drawn as an entry field, and the fixed background becomes the
    // band around it. A caller that passes bsClear gets plain text instead, since the field would
    // fill the whole cell.
    if (!AState.Contient(gdNotEditable) && ABrushStyle != bsClear)
        return DessinerCelluleEditable(ARect, AText, AState, fond, ATxtHAlign, AFontColor,
                                       AFontStyle);
    PreparerFond(canvas, ARect, ABrushStyle, fond);
    canvas.Font.SetColor(CouleurPoliceEtat(AState, AFontColor));
    return DessinerTexteCellule(ARect, AText, AState, marge, ATxtHAlign, vaCenter, AFontStyle,
                                {dtoNoEllipsis});
}

TRect TVelmontListe::DessinerCelluleEditable(const TRect& ARect, const String& AText,
                                             const TListKlxDrawState& AState, TColor ABandColor,
                                             TAlignment ATxtHAlign, TColor AFontColor,
                                             const TFontStyles& AFontStyle) {
    TTracePeinture trace(*this, u"DessinerCelluleEditable");
    const std::int32_t marge = GetMargeCellule();
    // An export receives the entry field's colour as background, not ABandColor: the bands exist
    // only on the drawn cell.
    const TColor fondSaisie = VXJeuxCouleurs::CouleurFondSaisie(false);
    TRect dessine;
    if (OffrirTexteExport(ARect, marge, AText, AFontStyle,
                          CouleurPoliceEtat(EtatSansSelection(AState), AFontColor), fondSaisie,
                          dessine))
        return dessine;
    TCanvas& canvas = *GetCanvasDessin();
    // A selected field is filled edge to edge with the selection colour and shows no bands, so
    // ABandColor plays no part here.
    if (AState.Contient(gdSelected)) {
        RemplirRect(canvas, ARect, FCouleurSelectionCourante);
    } else {
        // An entry field inside its row: the row's colour shows above and
        // below it.
        RemplirRect(canvas, ARect, fondSaisie);
        // With a margin of 3 and a cell from 100 to 120, the bands cover 100 to 103 and 117 to
        // 120, which leaves the field 103 to 117. They must follow the full fill, which would
        // otherwise cover them.
        canvas.Brush.Color = ABandColor;
        canvas.FillRect({ARect.Left, ARect.Top, ARect.Right, ARect.Top + marge});
        canvas.FillRect({ARect.Left, ARect.Bottom - marge, ARect.Right, ARect.Bottom});
    }
    // Text made of blanks counts as no text. The test stands after the fills, so an empty field
    // still shows its background.
    if (Trim(AText).empty()) return RectSansTexte(ARect);
    canvas.Font.SetColor(CouleurPoliceEtat(AState, AFontColor));
    // In an unselected cell the brush still holds the band colour. Clearing its style lets the
    // words sit directly on the field.
    canvas.Brush.Style = bsClear;
    return DessinerTexteCellule(ARect, AText, AState, marge, ATxtHAlign, vaCenter, AFontStyle,
                                {dtoNoEllipsis});
}

TRect TVelmontListe::DrawShadeCell(const TRect& ARect, const String& AText,
                                   const TListKlxDrawState& AState, TAlignment ATxtHAlign,
                                   const TFontStyles& AFontStyle, std::int32_t AIndent) {
    TTracePeinture trace(*this, u"DrawShadeCell");
    const std::int32_t indent = AIndent == -1 ? GetMargeCellule() : ValeurZoomDPI(AIndent);
    TRect dessine;
    if (OffrirTexteExport(ARect, indent, AText, AFontStyle, CouleurPoliceOmbre(),
                          CouleurFondOmbre(), dessine))
        return dessine;
    TCanvas& canvas = *GetCanvasDessin();
    const bool selectionne = AState.Contient(gdSelected);
    // Selection shows in the background only when the grid has goCellSelect; without that option a
    // selected cell keeps the shaded background.
    if (FOptions.Contient(goCellSelect) && selectionne) {
        FillStdCell(ARect, AState);
    } else {
        RemplirRect(canvas, ARect, CouleurFondOmbre());
    }
    // A selected cell is written in whatever font colour the canvas already carries, so the
    // caller's colour matters in that case.
    if (!selectionne) canvas.Font.SetColor(CouleurPoliceOmbre());
    return DessinerTexteCellule(ARect, AText, AState, indent, ATxtHAlign, vaCenter, AFontStyle,
                                {dtoNoEllipsis});
}

void TVelmontListe::DrawDeactivatedCell(const TRect& ARect) {
    TTracePeinture trace(*this, u"DrawDeactivatedCell");
    // There is no text to offer, so a measurement or export simply skips the cell.
    if (EstCanvasExport()) return;
    TCanvas& canvas = *GetCanvasDessin();
    RemplirRect(canvas, ARect, CouleurFondDesactive());
    const std::int32_t centreX = ARect.Left + ARect.Largeur() / 2;
    const std::int32_t centreY = ARect.Top + ARect.Hauteur() / 2;
    // The extra pixel keeps the dash centred, given a LineTo that leaves out its end point as
    // GDI's does. In a cell 20 wide starting at 0, the dash covers pixels 6 to 13; in one 21 wide
    // it covers 6 to 14, with pixel 10 in the middle.
    const std::int32_t impair = ARect.Largeur() % 2 != 0 ? 1 : 0;
    canvas.Pen.Color = FCouleurLignes;
    canvas.Pen.Width = 1;
    canvas.MoveTo(centreX - 4, centreY);
    canvas.LineTo(centreX + 4 + impair, centreY);
}

TRect TVelmontListe::DrawTotalCell(const TRect& ARect, const String& AText,
                                   const TListKlxDrawState& AState, TAlignment ATxtHAlign,
                                   TypeTotalStyle AStyle, const TFontStyles& AFontStyle,
                                   TColor AFontColor) {
    TTracePeinture trace(*this, u"DrawTotalCell");
    TColor fond, police;
    // CouleursTotal fills in both colours. Only the text colour can be overridden by the caller,
    // through any AFontColor other than clDefault.
    CouleursTotal(AState, AStyle, fond, police);
    if (AFontColor != clDefault) police = AFontColor;
    const std::int32_t marge = GetMargeCellule();
    TRect dessine;
    if (OffrirTexteExport(ARect, marge, AText, AFontStyle, police, fond, dessine)) return dessine;
    TCanvas& canvas = *GetCanvasDessin();
    RemplirRect(canvas, ARect, fond);
    canvas.Font.SetColor(police);
    return DessinerTexteCellule(ARect, AText, AState, marge, ATxtHAlign, vaCenter, AFontStyle,
                                {dtoNoEllipsis});
}

TRect TVelmontListe::DrawEditableTotalCell(const TRect& ARect, const String& AText,
                                           const TListKlxDrawState& AState, TAlignment ATxtHAlign,
                                           TypeTotalStyle AStyle, const TFontStyles& AFontStyle,
                                           TColor AFontColor) {
    TTracePeinture trace(*this, u"DrawEditableTotalCell");
    TColor fond, policeTotal;
    CouleursTotal(AState, AStyle, fond, policeTotal);
    // The total's style gives only the band around the field. Without a colour from the caller,
    // the text takes the colour of the cell's state, not the style's.
    const TColor police =
        AFontColor == clDefault ? CouleurPoliceEtat(AState, clDefault) : AFontColor;
    return DessinerCelluleEditable(ARect, AText, AState, fond, ATxtHAlign, police, AFontStyle);
}

TRect TVelmontListe::DrawStdCumul(const TRect& ARect, const String& AText,
                                  const TListKlxDrawState& AState, std::int32_t ALevel,
                                  std::int32_t ALevels, TAlignment ATxtHAlign,
                                  const TFontStyles& AFontStyle, TColor AFontColor) {
    TTracePeinture trace(*this, u"DrawStdCumul");
    const TColor fond = CouleurFondCumul(AState, ALevel, ALevels);
    // Black (0) is how callers say "no colour of mine", like clDefault.
    const bool avecCouleur = AFontColor != TColor{0} && AFontColor != clDefault;
    const TColor police = avecCouleur ? AFontColor : CouleurPoliceCumul(AState, ALevel, ALevels);
    TRect dessine;
    // The export is told an indent of 0, although the drawn text below is indented by the cell
    // margin.
    if (OffrirTexteExport(ARect, 0, AText, AFontStyle, police, fond, dessine)) return dessine;
    TCanvas& canvas = *GetCanvasDessin();
    const TColor couleurPinceau = canvas.Brush.Color;
    // The guard puts the brush colour back on both returns below. The style is not covered: after
    // a row with text it stays bsClear.
    TGardeSortie pinceau([&] { canvas.Brush.Color = couleurPinceau; });
    RemplirRect(canvas, ARect, fond);
    if (Trim(AText).empty()) return RectSansTexte(ARect);
    canvas.Font.SetColor(police);
    canvas.Brush.Style = bsClear;
    // The state passed on is empty because the background and font colours have already been
    // settled from AState. dtoSingleLine keeps a group's text on one line.
    return DessinerTexteCellule(ARect, AText, {}, GetMargeCellule(), ATxtHAlign, vaCenter,
                                AFontStyle, {dtoSingleLine, dtoNoEllipsis});
}

TRect TVelmontListe::DrawEditableCumul(const TRect& ARect, const String& AText,
                                       const TListKlxDrawState& AState, TAlignment ATxtHAlign,
                                       std::int32_t ALevel, std::int32_t ALevels,
                                       const TFontStyles& AFontStyle) {
    TTracePeinture trace(*this, u"DrawEditableCumul");
    // The group level's background becomes the band above and below the field, so an editable cell
    // still blends into its grouping row.
    return DessinerCelluleEditable(ARect, AText, AState, CouleurFondCumul(AState, ALevel, ALevels),
                                   ATxtHAlign, CouleurPoliceEtat(AState, clBlack), AFontStyle);
}

void TVelmontListe::AppliquerPoliceTitre() {
    // The reset comes first, as bold set before it would be lost. The titles' drawing and
    // measuring both go through this method, so widths are compared in the font that is drawn. The
    // title font stays on the canvas afterwards; a caller that needs the old one must save it.
    ReinitialiserPoliceCanvas();
    GetCanvasDessin()->Font.SetStyle({fsBold});
}

TRect TVelmontListe::DrawTitleExt(const TRect& ARect, const String& AText, TColor AFrameColor,
                                  TAlignment ATxtHAlign, TVerticalAlignment AVAlign) {
    TTracePeinture trace(*this, u"DrawTitleExt");
    TRect dessine;
    if (OffrirTexteExport(ARect, 0, AText, {fsBold}, CouleurPoliceTitre(), CouleurFondTitre(),
                          dessine))
        return dessine;
    TCanvas& canvas = *GetCanvasDessin();
    AppliquerPoliceTitre();
    TRect r = ARect;
    // A frame is two nested rings, one pixel each: AFrameColor outside, FCouleurLignesFixes
    // inside. A cell 100 by 20 at the origin leaves the title the area from 2,2 to 98,18. With
    // clNone the title background takes the whole cell.
    if (AFrameColor != clNone) {
        canvas.Pen.Color = AFrameColor;
        canvas.Brush.Color = AFrameColor;
        canvas.Brush.Style = bsSolid;
        canvas.Rectangle(r);
        r = {r.Left + 1, r.Top + 1, r.Right - 1, r.Bottom - 1};
        RemplirRect(canvas, r, FCouleurLignesFixes);
        r = {r.Left + 1, r.Top + 1, r.Right - 1, r.Bottom - 1};
    }
    RemplirRect(canvas, r, CouleurFondTitre());
    // An empty title still leaves the frame, the background and the title font in place.
    // DessinerTitrePicto calls with no text for exactly that, then places its own picture and
    // words.
    if (Trim(AText).empty()) return RectSansTexte(r);
    canvas.Font.SetColor(CouleurPoliceTitre());
    return DessinerTexteCellule(r, AText, {gdFixed}, -1, ATxtHAlign, AVAlign, {fsBold}, {});
}

TRect TVelmontListe::DrawTitle(const TRect& ARect, const String& ALongTitle,
                               const String& AShortTitle) {
    TTracePeinture trace(*this, u"DrawTitle");
    String titre = ALongTitle;
    // A size measurement of columns the user cannot size measures the long
    // title: the column is made wide enough for it.
    const bool calculTaille = EnCalculTaille();
    // Without a short title there is nothing to choose, and the long one goes on unmeasured.
    if (!AShortTitle.empty() && !(calculTaille && !FOptions.Contient(goColSizing))) {
        // Measuring in the canvas's current font could pass a long title that no longer fits once
        // it is drawn in bold.
        AppliquerPoliceTitre();
        // DT_CALCRECT draws nothing and grows this empty rectangle to the text. There is no word
        // wrapping, so a title 95 wide in a cell of 80 counts as too wide even if the cell is
        // tall, and the short title is used.
        TRect mesure{ARect.Left, ARect.Top, ARect.Left, ARect.Top};
        GetCanvasDessin()->DrawText(ALongTitle, mesure, DT_CALCRECT);
        // During a size measurement of columns the user can size, the short title wins whatever
        // the long one measures.
        if (calculTaille || mesure.Hauteur() > ARect.Hauteur() ||
            mesure.Largeur() > ARect.Largeur())
            titre = AShortTitle;
    }
    return DrawTitleExt(ARect, titre, clNone, taCenter, vaCenter);
}

TListKlxDrawState TVelmontListe::AjouterEtatAlterne(std::int32_t ARow,
                                                    const TListKlxDrawState& AState) const {
    TListKlxDrawState etat = AState;
    // Rows are counted from the first one below the fixed rows, so the banding does not depend on
    // how many are fixed. With FFixedRows at 1, row 1 gets gdAlternate1 and row 2 gdAlternate2. A
    // fixed row gives a negative or zero remainder: row 0 yields -1, hence gdAlternate2.
    etat.Inclure((ARow - FFixedRows) % 2 == 0 ? gdAlternate1 : gdAlternate2);
    return etat;
}

// --- Heights of rows -------------------------------------------------------

std::int32_t TVelmontListe::HauteurLigneTexte(std::int32_t AWidth, const String& AText) {
    TCanvas& canvas = *GetCanvasDessin();
    // A copy of the font is put back on every way out, so a height can be asked for in the middle
    // of painting.
    const TFont police = canvas.Font;
    TGardeSortie retour([&] { canvas.Font = police; });
    ReinitialiserPoliceCanvas();
    // Only the width between the margins is open to the text: 100 with a margin of 3 gives 94. A
    // column narrower than its two margins gives 0, never a negative width.
    TRect mesure{0, 0, std::max(AWidth - 2 * GetMargeCellule(), 0), 0};
    // DT_NOPREFIX makes an ampersand count as a character. For empty text the measured height
    // stays 0 and the default row height normally decides.
    if (!AText.empty()) canvas.DrawText(AText, mesure, DT_WORDBREAK | DT_NOPREFIX | DT_CALCRECT);
    return std::max(HauteurAvecMarges(mesure.Hauteur()), FDefaultRowHeight);
}

std::int32_t TVelmontListe::HauteurLigneHTML(std::int32_t AWidth, const String& AHTML) {
    TCanvas& canvas = *GetCanvasDessin();
    const TFont police = canvas.Font;
    TGardeSortie retour([&] { canvas.Font = police; });
    ReinitialiserPoliceCanvas();
    // The default row height goes in as the starting value, and what MesurerHTML leaves there is
    // returned without a further minimum.
    std::int32_t hauteur = FDefaultRowHeight;
    MesurerHTML(AWidth, AHTML, hauteur);
    return hauteur;
}

// --- The text rectangle under an in-place editor ---------------------------

TRect TVelmontListe::RectTexteCellule(std::int32_t ACol, std::int32_t ARow, std::int32_t AMargin,
                                      bool AEffacer) {
    TRect r = CellRect(ACol, ARow);
    TypeFusionCellule fusion;
    // A merged cell is edited over its whole merged area, whichever of its cells was asked for.
    if (GetFusionCellule(TListCoord{ACol, ARow}, fusion)) r = fusion.RectFusion;
    TypeInfoCumul cumul;
    // Rows at the deepest level keep the plain cell rectangle, as does the check-box column, which
    // carries no group text.
    if (GetInfosCumulLigne(ARow, cumul) && cumul.FLevel < cumul.FLevelMax &&
        !(ACol == 0 && FColonneCoche))
        r = RectTexteCumul(ACol, r, cumul);
    // Erasing comes before the margins are taken off, so the old text disappears from the entire
    // cell and not just from under the editor.
    if (AEffacer) {
        TCanvas& canvas = *GetCanvasDessin();
        RemplirRect(canvas, r, clWhite);
        PresenterFenetre();
    }
    // The result is one text line high. With a margin of 3 and a character height of 13, a cell at
    // 100 gives 103 to 116 when the margins fit. When they do not, the line is centred: a height
    // of 16 gives 101 to 114. A margin of 0 or less returns the whole cell.
    if (AMargin > 0) {
        const std::int32_t ligne = FHauteurCaractere;
        if (TientAvecMarges(r, AMargin, ligne)) {
            r.Top += AMargin;
            r.Bottom -= AMargin;
        } else {
            r.Top += (r.Hauteur() - ligne) / 2;
        }
        r.Left += AMargin;
        r.Right -= AMargin;
        r.Bottom = r.Top + ligne;
    }
    return r;
}

TRect TVelmontListe::RectTexteCumul(std::int32_t ACol, const TRect& ARect,
                                    const TypeInfoCumul& ACumul) {
    TRect r = ARect;
    const std::int32_t contenu = GetFinBoutonsCumul(ACumul);
    if (ACumul.DessinCumul == dcLigne || ACumul.DessinCumul == dcTitre) {
        // The row's text runs across the grid after its buttons.
        TypeInfosDessin info;
        CalcDrawInfo(info);
        // ACol has no influence here: every column of such a row yields the same left and right
        // edges, and only the height comes from the cell.
        r.Left = contenu;
        r.Right = XFinColonnes(info);
        return r;
    }
    // The column the level's text starts in, as it shows on screen: past
    // the fixed columns, counted from the first scrolling column shown.
    std::int32_t colonneNiveau = ACumul.FLevel - 1;
    // For level 3 with one fixed column and column 5 first on screen, the index 2 becomes 5 + (2 -
    // 1) = 6. An index inside the fixed columns is left alone because those do not scroll.
    if (colonneNiveau >= FFixedCols) colonneNiveau = FTopLeft.X + (colonneNiveau - FFixedCols);
    const bool deplacer = ACumul.DessinCumul == dcLigneCustom || ACol == colonneNiveau;
    // The left edge moves only if the buttons end inside this cell. Otherwise the rectangle would
    // turn inside out or reach into a neighbouring column.
    if (deplacer && contenu >= r.Left && contenu < r.Right) r.Left = contenu;
    return r;
}

TRect TVelmontListe::RectTexteSousEditeur(const TRect& AEditorRect) {
    // The editor's centre decides the cell, since its edges may touch or overlap a neighbour: an
    // editor from 10,20 to 110,40 is looked up at 60,30.
    const TListCoord cellule = CalcCoordFromPoint((AEditorRect.Left + AEditorRect.Right) / 2,
                                                  (AEditorRect.Top + AEditorRect.Bottom) / 2);
    // Outside the cells the editor keeps its own rectangle, and nothing is erased or flagged.
    if (cellule.X < 0 || cellule.Y < 0) return AEditorRect;
    FEffacerAvantCadre = true;
    return RectTexteCellule(cellule.X, cellule.Y, GetMargeCellule(), true);
}

// --- Hint zones -------------------------------------------------------------

void TVelmontListe::AjouterZoneHint(const String& AText, const TRect& ARect, bool APicto) {
    // The other two overloads end here, so blank hints and export runs are filtered in one place
    // for all of them.
    if (AText.empty() || EstCanvasExport()) return;
    FHints.push_back(TypeDrawHint::CreateHint(AText, ARect, APicto));
}

void TVelmontListe::AjouterZoneHint(const TypeInfoChar& AInfoChar, const TRect& ARect) {
    if (AInfoChar.Initialized()) AjouterZoneHint(AInfoChar.HintCommentaire, ARect, true);
}

void TVelmontListe::AjouterZoneHint(const TShapeInfos& AShape, const TRect& ARect) {
    if (AShape.Initialized()) AjouterZoneHint(AShape.FHint, ARect, true);
}

}  // namespace vx
