// A cell painted from its information record: the pictures placed on its
// sides or in its middle, then its content by the kind of cell, each kind
// reaching its own painter.

#include <algorithm>

#include "foundation/text/Format.h"
#include "foundation/values/OutilsAdresseMail.h"
#include "ui/drawing/couleurs/JeuxCouleurs.h"
#include "ui/drawing/images/CacheImages.h"
#include "ui/grid/moteur/VelmontListe.h"
#include "ui/html/HTMLUtils.h"
#include "ui/lists/CanvasExportCSV.h"

namespace vx {

namespace {

// The direction of DessinerElementsCellule: a single element is placed in
// the whole cell by the placement's alignment.
enum : std::int32_t { kGaucheADroite = 0, kDroiteAGauche = 1, kElementSeul = 2 };

// A cell with no font colour of its own (clNone: a total's own colours, the
// state's text colour) hands the painters their default, never an
// invisible colour.
TColor CouleurPolicePeintre(TColor ACouleur) {
    return ACouleur == clNone ? clDefault : ACouleur;
}

// An empty name gives null without asking for a resource, and both users, the image cell and the
// PNG element, hand that null on to their painter.
const TGraphic* ImageRessource(const String& ANom) {
    return ANom.empty() ? nullptr : GetImageRessource(ANom);
}

// A telephone number as HTML: the prefix in italics between brackets. Both
// parts are text typed by users and are written as text, never as markup.
String TelephoneEnHTML(const TypeInfosCell& AInfos) {
    const String numero = VXHTMLUtils::EncoderHTML(AInfos.FTexte);
    // The non-breaking space used below keeps prefix and number on one line; without a prefix
    // neither the brackets nor that space are written.
    if (AInfos.FPrefix.empty()) return numero;
    return Format(u"<i>(%s)</i>&nbsp;%s", {VXHTMLUtils::EncoderHTML(AInfos.FPrefix), numero});
}

}  // namespace

void TVelmontListe::AppliquerEtatsInfos(const TypeInfosCell& AInfos,
                                        TListKlxDrawState& AState) const {
    // FPariteLigne is cast straight to a draw state, so it is tested against the two alternate
    // values first; any other value would put an unrelated flag in the set.
    if (AInfos.Alterne && (FPariteLigne == gdAlternate1 || FPariteLigne == gdAlternate2))
        AState.Inclure(static_cast<TKlxDrawState>(FPariteLigne));
    // This flag moves CouleurFondEtat to the not-editable half of its colour table.
    if (AInfos.NonEditable) AState.Inclure(gdNotEditable);
}

// ARect is a working copy that shrinks as side elements are placed, and the content gets what is
// left. The order matters: states first, because the fills and the element colours are taken from
// them, then left, right and centre elements, then the content painter.
void TVelmontListe::DessinerContenuCellule(TRect ARect, TypeInfosCell& AInfos,
                                           TListKlxDrawState AState, bool APourCumul) {
    TCanvas& canvas = *GetCanvasDessin();
    // The full cell is kept before ARect shrinks, because the closing hint zone covers the whole
    // cell, side pictures included.
    const TRect cellule = ARect;
    TFontStyles style = AInfos.FFontStyle;
    if (APourCumul) style.Inclure(fsBold);

    // A CSV export with a custom text sends that text and leaves before any state, picture or
    // painter is involved, so the cell gives exactly one text.
    if (EstCanvasExport() && CanvasExport()->ModeExport() == meCSV &&
        !AInfos.CustomExportCSV.empty()) {
        OffrirTexteExportPoint(ARect.Left, ARect.Top, AInfos.CustomExportCSV, style,
                               AInfos.FFontColor, clWhite);
        return;
    }
    AppliquerEtatsInfos(AInfos, AState);

    const std::int32_t n = static_cast<std::int32_t>(AInfos.FLeftElementInfos.size() +
                                                     AInfos.FRightElementInfos.size() +
                                                     AInfos.FCenterElementInfos.size());
    if (n > 0) {
        // p refers to the shared FPlacementElements, not to a copy: DessinerElementsCellule
        // advances the same Position that is read back below.
        TPlacementElements& p =
            PreparerPlacementElements(ARect, AInfos, AState, taCenter, APourCumul);
        // An equal share per element, with a gap before, between and after them. A 200 wide cell
        // with a gap of 4 and three elements gives (200 - 16) / 3 = 61, the remainder being
        // dropped. Only drawn controls use this share.
        p.LargeurElement = (ARect.Largeur() - (n + 1) * p.Ecart) / n;
        // A grouping row has already painted its background, and filling here would cover it.
        if (!APourCumul) FillStdCell(ARect, AState);
        // Each side's elements move that side's edge; a side without any
        // keeps it.
        if (!AInfos.FLeftElementInfos.empty()) {
            p.Position = ARect.Left + p.Ecart;
            DessinerElementsCellule(AInfos.FLeftElementInfos, kGaucheADroite);
            // Position now stands one gap past the last left element. From 0 with a gap of 4, two
            // elements 16 wide move it from 4 to 24 to 44, so the content starts at 44. The min
            // gives an empty rectangle, not an inverted one, when the elements overflow the cell.
            ARect.Left = std::min(p.Position, ARect.Right);
        }
        if (!AInfos.FRightElementInfos.empty()) {
            // On this side Position is the right edge of the next element, and it moves leftwards.
            p.Position = ARect.Right - p.Ecart;
            DessinerElementsCellule(AInfos.FRightElementInfos, kDroiteAGauche);
            ARect.Right = std::max(p.Position, ARect.Left);
        }
        if (const std::int32_t centre =
                static_cast<std::int32_t>(AInfos.FCenterElementInfos.size());
            centre > 0) {
            // The group is centred as if each element were one square wide, since real widths are
            // known only after drawing. Three squares of 16 with gaps of 4 make 56; in a remaining
            // width of 100 starting at 44 the group begins at 44 + 22 = 66.
            const std::int32_t largeur = centre * p.LargeurCarre + (centre - 1) * p.Ecart;
            // The zones must now stop at the edges the side elements left, no longer at the cell's
            // own.
            p.Cellule = ARect;
            p.Position = ARect.Left + (ARect.Largeur() - largeur) / 2;
            DessinerElementsCellule(AInfos.FCenterElementInfos, kGaucheADroite);
            // Centre elements stand in for the content: neither the cell's painter nor its
            // whole-cell hint is reached.
            return;
        }
    }

    canvas.Font.SetName(NomsPolices[AInfos.FontName]);
    // The cases for these two kinds in DessinerGenreCellule only draw the box or place the
    // control, so their background is filled beforehand.
    if (!APourCumul && (AInfos.FDrawCell == dwCoche || AInfos.FDrawCell == dwDrawCtrl))
        FillStdCell(ARect, AState);
    if (AInfos.FDrawCell == dwDefault) return;
    DessinerGenreCellule(ARect, AInfos, AState, style, APourCumul);
    canvas.Font.SetName(NomsPolices[fontDefault]);
    // The painters above work in the reduced ARect, but the hint answers over the full cell.
    AjouterZoneHint(AInfos.FHint, cellule, false);
}

// ARect is what the side elements left free and AState already holds the row's parity and the
// not-editable flag. The switch has no default branch; dwDefault and dwCustom are listed to show
// that they paint nothing here.
void TVelmontListe::DessinerGenreCellule(const TRect& ARect, TypeInfosCell& AInfos,
                                         const TListKlxDrawState& AState, const TFontStyles& AStyle,
                                         bool APourCumul) {
    // Only the image painter takes this brush; a clear one lets a grouping row's background show
    // through. The HTML painters receive APourCumul itself instead.
    const TBrushStyle pinceau = APourCumul ? bsClear : bsSolid;
    const TypeInfosCell& i = AInfos;
    const TColor police = CouleurPolicePeintre(i.FFontColor);
    switch (i.FDrawCell) {
        case dwDefault:
        case dwCustom:
            break;
        case dwTotal:
            DrawTotalCell(ARect, i.FTexte, AState, i.FTxtHAlign, i.FTotalStyle, AStyle, police);
            break;
        case dwImage: {
            const TResultatPicto r =
                DrawPicCell(ARect, ImageRessource(i.FNomRes), AState, i.FSinglePicHAlign, i.FVAlign,
                            i.FTexte, i.FTxtHAlign, AStyle, police, pinceau);
            // The picture gets a zone of its own, from the rectangle it was really drawn in; the
            // caller then adds the same hint for the whole cell.
            AjouterZoneHint(i.FHint, r.RectImage, true);
            break;
        }
        case dwShapeTxt:
            DrawShapeCell(ARect, i.FSingleElementInfo.FInfoShape, AState, i.FSinglePicHAlign,
                          i.FVAlign, i.FTexte, i.FTxtHAlign, AStyle, police);
            break;
        case dwOrnafont:
            DrawOrnafontCell(ARect, i.FSingleElementInfo.FInfoChar, AState, i.FSinglePicHAlign,
                             i.FVAlign, i.FTexte, i.FTxtHAlign, AStyle, police);
            break;
        case dwHtml:
            // A document already built is drawn from the cache; otherwise FTexte itself is taken
            // as markup, unlike the telephone case, which encodes it.
            if (i.FHtmlDoc)
                DrawStdHTMLCache(ARect, i.FHtmlDoc.get(), AState, nullptr, APourCumul);
            else
                DrawStdHTML(ARect, i.FTexte, AState, APourCumul);
            break;
        case dwCoche:
            DrawStdCoche(ARect, i.FTypeCoche, i.FCocheFille);
            break;
        case dwTel:
            DrawStdHTML(ARect, TelephoneEnHTML(i), AState);
            break;
        case dwMail: {
            // An address that is not well formed is painted in red instead of the cell's colour,
            // in a shade chosen by whether the cell is selected.
            const TColor mail = TOutilsAdresseMail::SontCorrectementFormees(i.FTexte)
                                    ? police
                                    : VXJeuxCouleurs::CouleurRouge(AState.Contient(gdSelected));
            DrawStdCell(ARect, i.ToString(iceDefault), AState, i.FTxtHAlign, AStyle, mail);
            break;
        }
        case dwDrawCtrl: {
            // The shared record may still hold the shares and the position of the side elements.
            // Preparing it again on the reduced rectangle gives the single control the full
            // remaining width.
            PreparerPlacementElements(ARect, i, AState, i.FSinglePicHAlign, APourCumul);
            // The cell's one element, without a list made for it.
            DessinerElementsCellule({&i.FSingleElementInfo, 1}, kElementSeul);
            break;
        }
        case dwTexte:
        case dwNombre:
        case dwDate:
        case dwTime:
        case dwDuree:
        case dwValTexte:
        case dwLink:
            DrawStdCell(ARect, i.ToString(iceDefault), AState, i.FTxtHAlign, AStyle, police);
            break;
    }
}

// --- Elements ---------------------------------------------------------------

TVelmontListe::TPlacementElements& TVelmontListe::PreparerPlacementElements(
    const TRect& ACellule, const TypeInfosCell& AInfos, const TListKlxDrawState& AEtat,
    TAlignment AAlignement, bool APourCumul) {
    // One record serves all cells and is overwritten by each call, so the returned reference
    // describes the current cell only until the next preparation.
    TPlacementElements& p = FPlacementElements;
    p.Cellule = ACellule;
    p.Ecart = GetEcartElements();
    p.LargeurElement = ACellule.Largeur();
    // The check box square's width is the place kept for an element that draws nothing.
    p.LargeurCarre = GetCarreCase(1, ACellule).Largeur();
    p.Position = ACellule.Left;
    // Used only for a single element; the two side directions impose their own alignment.
    p.Alignement = AAlignement;
    p.Etat = AEtat;
    // A grouping row's cell keeps the background its row was painted with.
    p.CouleurFond = APourCumul ? GetCanvasDessin()->Brush.Color : CouleurFondEtat(AEtat);
    // A cell without its own colour goes from clNone to clDefault, which CouleurPoliceEtat then
    // turns into window text, white or highlight text, according to mode and selection.
    p.CouleurPolice = CouleurPoliceEtat(AEtat, CouleurPolicePeintre(AInfos.FFontColor));
    return p;
}

// Position acts as a cursor: each element is drawn from it, then it moves by the element's width
// and a gap, and the caller reads where it ended. From the right, the first element of the list is
// therefore the outermost.
void TVelmontListe::DessinerElementsCellule(std::span<const TElementInfo> AElements,
                                            std::int32_t ADirection) {
    TPlacementElements& p = FPlacementElements;
    for (const TElementInfo& element : AElements) {
        // Each element takes its own width from the side it starts at, as
        // the column's width measure counts it; an element that draws
        // nothing keeps the square's place.
        TRect zone = p.Cellule;
        TAlignment alignement = p.Alignement;
        if (ADirection == kGaucheADroite) {
            // Once the cursor has passed the edge the zone becomes empty instead of inverted.
            zone.Left = std::min(p.Position, zone.Right);
            alignement = taLeftJustify;
        } else if (ADirection == kDroiteAGauche) {
            zone.Right = std::max(p.Position, zone.Left);
            alignement = taRightJustify;
        }
        const TRect dessine = DessinerElement(element, zone, alignement);
        // The width is the one really drawn. From the right with Position 100, a width of 16 and a
        // gap of 4, the element's place is 84 to 100 and the next one ends at 80.
        const std::int32_t largeur = dessine.Largeur() > 0 ? dessine.Largeur() : p.LargeurCarre;
        // A single element keeps its drawn rectangle as hint zone; side and centre elements get a
        // zone of the full cell height.
        TRect place = dessine;
        if (ADirection == kGaucheADroite)
            place = {p.Position, zone.Top, p.Position + largeur, zone.Bottom};
        else if (ADirection == kDroiteAGauche)
            place = {p.Position - largeur, zone.Top, p.Position, zone.Bottom};
        // A pkEmpty element only holds a place, so its hint is ignored even when filled in.
        if (element.FKind != pkEmpty && !element.FHint.empty())
            AjouterZoneHint(element.FHint, place, true);
        if (ADirection == kDroiteAGauche)
            p.Position -= largeur + p.Ecart;
        else
            p.Position += largeur + p.Ecart;
    }
}

// The returned rectangle is what was drawn. A width of zero tells DessinerElementsCellule to
// reserve a square instead.
TRect TVelmontListe::DessinerElement(const TElementInfo& AElement, const TRect& AZone,
                                     TAlignment AAlignement) {
    const TPlacementElements& p = FPlacementElements;
    const TRect rien{AZone.Left, AZone.Top, AZone.Left, AZone.Bottom};
    switch (AElement.FKind) {
        case pkEmpty:
            return rien;
        case pkOrna:
            return DrawOrnafontType(AZone, AElement.FInfoChar, p.Etat, AAlignement,
                                    AElement.FVAlign);
        case pkShapeEF:
            return DrawShapeOrnafont(AZone, AElement.FInfoChar, AElement.FInfoShape, p.Etat,
                                     AAlignement, AElement.FVAlign);
        case pkShapeTxt: {
            // A shape made with its own text carries it in the shape.
            const String& texte =
                AElement.FText.empty() ? AElement.FInfoShape.FText : AElement.FText;
            return DrawShapeText(AZone, texte, AElement.FInfoShape, p.Etat, AAlignement,
                                 AElement.FVAlign);
        }
        case pkPng:
            return DessinerCellulePicto(AZone, ImageRessource(AElement.FText), nullptr, nullptr,
                                        AAlignement, AElement.FVAlign, p.Etat, {}, taLeftJustify,
                                        {}, clDefault, bsClear, false)
                .RectImage;
        case pkDrawCtrl: {
            if (!AElement.FDrawCtrl) return rien;
            // The element is const but the control behind it is not: its size, colours, bounds and
            // visibility stay changed after this call.
            TDrawControl& controle = *AElement.FDrawCtrl;
            // Sized by the cells' font, as the hover paints it.
            if (FHauteurCaractere > 0) controle.SetCharSize({FLargeurCaractere, FHauteurCaractere});
            // A control that fills its cell takes the element's whole share;
            // one that sizes itself gets no more than that share.
            if (controle.FillWidth())
                controle.SetWidth(p.LargeurElement);
            else if (controle.AutoWidth())
                controle.SetWidth(std::min(controle.GetLargeurNaturelle(), p.LargeurElement));
            // A control without a height of its own takes the full height of the zone.
            const std::int32_t hauteur =
                controle.GetHeight() > 0 ? controle.GetHeight() : AZone.Hauteur();
            // The width must be settled above before it is read here.
            const TRect place =
                AlignerRect(controle.GetWidth(), hauteur, AZone, AAlignement, AElement.FVAlign);
            // Reading the colours first keeps those other than the background and font as the
            // control had them.
            TCtrlColors couleurs = controle.GetCouleurs();
            couleurs.FClientColor = p.CouleurFond;
            couleurs.FFontColor = p.CouleurPolice;
            controle.SetCouleurs(couleurs);
            controle.SetBoundsRect(place);
            controle.SetVisible(true);
            return place;
        }
    }
    return rien;
}

}  // namespace vx
