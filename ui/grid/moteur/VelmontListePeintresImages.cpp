// The picture members of the grid's paint procedures: cells showing a
// picture, an icon-font glyph or a coloured shape beside an optional text,
// the lone glyph and shape painters, and the cumul and shaded cells with a
// picture. Every cell with a picture goes through DessinerCellulePicto, so
// that text and picture keep one layout on screen and in exports.

#include <algorithm>

#include "ui/drawing/texte/TypesDessin.h"
#include "ui/grid/moteur/VelmontListe.h"
#include "ui/icones/DessinOrnafont.h"
#include "ui/icones/FormesTexte.h"
#include "ui/lists/CanvasExportCSV.h"
#include "ui/window/Graphic.h"

namespace vx {

namespace {

// What a cell's picture part turns out to be. It is chosen once from the three optional sources,
// then both the layout and the drawing switch on it.
enum class TNaturePicto : std::uint8_t { Aucune, Image, Glyphe, Forme };

// The first usable source wins, picture before glyph before shape, and a null, empty or
// uninitialised one counts as absent. A result other than Aucune therefore proves that the
// matching pointer may be dereferenced, which the switches below do without testing it again.
TNaturePicto NaturePicto(const TGraphic* AGraphic, const TypeInfoChar* AInfoChar,
                         const TShapeInfos* AShape) {
    if (AGraphic != nullptr && !AGraphic->Empty()) return TNaturePicto::Image;
    if (AInfoChar != nullptr && AInfoChar->Initialized()) return TNaturePicto::Glyphe;
    if (AShape != nullptr && AShape->Initialized()) return TNaturePicto::Forme;
    return TNaturePicto::Aucune;
}

// Rectangles and rounded rectangles grow with their text; the other shapes
// stay within the square of the row.
bool FormeExtensible(TypeCharShape AForme) {
    return AForme == csRect || AForme == csRoundRect;
}

// Negative amounts grow the rectangle, which the selection frame of a glyph uses with -1. Nothing
// is clamped: a DX above half the width would cross the edges, so the caller limits it.
TRect Deflate(const TRect& ARect, std::int32_t DX, std::int32_t DY) {
    return {ARect.Left + DX, ARect.Top + DY, ARect.Right - DX, ARect.Bottom - DY};
}

TRect Decaler(const TRect& ARect, std::int32_t DX) {
    return {ARect.Left + DX, ARect.Top, ARect.Right + DX, ARect.Bottom};
}

// The text that stands for a glyph or a shape in an export.
String TexteExportPicto(const TypeInfoChar* AInfoChar, const TShapeInfos* AShape) {
    // The glyph wins on its pointer alone, without a test that it is initialised, so the caller
    // passes null for whichever source is not the one shown. A shape gives its own text first and
    // its hint only when it has none.
    if (AInfoChar != nullptr) return AInfoChar->HintCommentaire;
    if (AShape != nullptr) return AShape->FText.empty() ? AShape->FHint : AShape->FText;
    return {};
}

}  // namespace

// Natural width of the picture part, before the caller squeezes it into the cell. AHauteur is the
// full row height that pictures scale to, while APlace bounds glyphs and gives shapes their room.
// The canvas font must already be set, since glyphs are sized from its text height.
std::int32_t TVelmontListe::LargeurPicto(TCanvas& ACanvas, const TGraphic* AGraphic,
                                         const TypeInfoChar* AInfoChar, const TShapeInfos* AShape,
                                         std::int32_t AHauteur, const TRect& APlace) {
    // One zoomed pixel is kept free above and below: where ValeurZoomDPI(1) is 1, a row 20 high
    // gives 18. A row too low for that gives 0, never a negative side.
    const std::int32_t cote = std::max(AHauteur - 2 * ValeurZoomDPI(1), 0);
    switch (NaturePicto(AGraphic, AInfoChar, AShape)) {
        case TNaturePicto::Image: {
            // A picture 64 wide and 32 high in a row 20 high gives 64 * 20 / 32 = 40. The product
            // comes first because 20 / 32 would be 0 in whole numbers. A picture lower than the
            // row keeps its own width.
            const std::int32_t hauteur = AGraphic->Height();
            // A picture taller than the row is scaled down to it, keeping
            // its proportions.
            if (hauteur > AHauteur) return AGraphic->Width() * AHauteur / hauteur;
            return AGraphic->Width();
        }
        case TNaturePicto::Glyphe:
            // The height of a text line plus a gap on either side, but no wider than the place is
            // high: a gap of 4 and a line of 13 make 21, cut to 18 in a place 18 high.
            return std::min(2 * GetEcartElements() + ACanvas.TextHeight(u"Ag"), APlace.Hauteur());
        case TNaturePicto::Forme: {
            // The shape is offered the whole width at its final height, and only the width of the
            // resulting form is kept. The last two arguments are true, false for this measure and
            // false, true where a shape is really drawn; swapping them would mix up the two
            // passes.
            const TRect place{APlace.Left, APlace.Top, APlace.Right, APlace.Top + cote};
            const std::int32_t largeur =
                DessinerForme(ACanvas, AShape->FShape, place, AShape->FColors, AShape->FText,
                              AShape->FSurface, AShape->FPerimetre, true, false)
                    .RectForme.Largeur();
            // A growing shape returns its full width, even beyond the cell; the callers limit or
            // shift it.
            return FormeExtensible(AShape->FShape) ? largeur : std::min(largeur, cote);
        }
        case TNaturePicto::Aucune:
            break;
    }
    return 0;
}

// Lays the parts out from left to right for an export: the alignments decide only which comes
// first, not where it stands. AResultat must arrive with its rectangles already set, because a
// part that is absent leaves its own untouched.
void TVelmontListe::ExporterCellulePicto(const TRect& ARect, const TGraphic* AGraphic,
                                         const TypeInfoChar* AInfoChar, const TShapeInfos* AShape,
                                         TAlignment APicHAlign, TAlignment ATxtHAlign,
                                         const String& AText, const TFontStyles& AFontStyle,
                                         bool AAvecMarge, TResultatPicto& AResultat) {
    TCanvasExportCSV& canvas = *CanvasExport();
    const std::int32_t retrait = AAvecMarge ? GetMargeCellule() : 0;
    const std::int32_t ecart = GetEcartElements();
    // The picture leads when it is left-aligned, or centred with a right-aligned text; otherwise
    // the text does. Without a picture texteAvant is false, so the text is offered once, by the
    // last statement.
    const TNaturePicto nature = NaturePicto(AGraphic, AInfoChar, AShape);
    // The order a reader of the export meets them in: as on screen.
    const bool texteAvant =
        nature != TNaturePicto::Aucune &&
        !(APicHAlign == taLeftJustify || (APicHAlign == taCenter && ATxtHAlign == taRightJustify));
    // Left edge of the next part. Each part moves it to its own right edge plus the gap, so the
    // second never starts over the first.
    std::int32_t x = ARect.Left + retrait;
    const auto offrirTexte = [&] {
        TRect dessine;
        // The text is given the whole cell and its start as an indent from the cell's left edge,
        // not a narrowed rectangle.
        OffrirTexteExport(ARect, x - ARect.Left, AText, AFontStyle, clBlack, clWhite, dessine);
        AResultat.RectTexte = dessine;
        // A result equal to the whole cell does not tell where the words end, so the position
        // stays. Moving on from it would start the picture beyond the cell's right edge.
        if (dessine != ARect) x = dessine.Right + ecart;
    };
    if (!AText.empty() && texteAvant) offrirTexte();

    switch (nature) {
        case TNaturePicto::Image: {
            // The export canvas records the picture and the room it takes.
            canvas.Draw(x, ARect.Top, *AGraphic);
            // The picture is recorded at its own size, without the scaling to the row height that
            // the screen layout counts on.
            AResultat.RectImage = {x, ARect.Top, x + AGraphic->Width(),
                                   ARect.Top + AGraphic->Height()};
            x = AResultat.RectImage.Right + ecart;
            break;
        }
        case TNaturePicto::Glyphe:
        case TNaturePicto::Forme: {
            // A glyph takes a square as wide as the row is high; a shape is measured, because its
            // text may widen it.
            std::int32_t largeur = ARect.Hauteur();
            if (nature == TNaturePicto::Forme) {
                largeur = LargeurPicto(canvas, nullptr, nullptr, AShape, ARect.Hauteur(), ARect);
            }
            AResultat.RectImage = {x, ARect.Top, x + largeur, ARect.Bottom};
            // The place is reported in every export mode, including those that skip the text
            // below; otherwise a column measure would miss the glyph or shape.
            canvas.UpdateRect(AResultat.RectImage);
            // A glyph or a shape says what it means through its text; a
            // measure only needs its place.
            if (!EnInfoCellule() && !EnCalculTaille()) {
                OffrirTexteExportPoint(
                    x, ARect.Top,
                    TexteExportPicto(nature == TNaturePicto::Glyphe ? AInfoChar : nullptr,
                                     nature == TNaturePicto::Forme ? AShape : nullptr),
                    AFontStyle, clBlack, clWhite);
            }
            x = AResultat.RectImage.Right + ecart;
            break;
        }
        case TNaturePicto::Aucune:
            break;
    }
    if (!AText.empty() && !texteAvant) offrirTexte();
}

// The entry for ordinary cells: the final false lets the row's state adapt the font colour, where
// the cumul and shaded painters impose theirs.
TVelmontListe::TResultatPicto TVelmontListe::DessinerCellulePicto(
    const TRect& ARect, const TGraphic* AGraphic, const TypeInfoChar* AInfoChar,
    const TShapeInfos* AShape, TAlignment APicHAlign, TVerticalAlignment APicVAlign,
    const TListKlxDrawState& AState, const String& AText, TAlignment ATxtHAlign,
    const TFontStyles& AFontStyle, TColor AFontColor, TBrushStyle ABrushStyle, bool AAvecMarge) {
    TTracePeinture trace(*this, u"DessinerCellulePicto");
    return PeindreCellulePicto(ARect, AGraphic, AInfoChar, AShape, APicHAlign, APicVAlign, AState,
                               AText, ATxtHAlign, AFontStyle, AFontColor, ABrushStyle, AAvecMarge,
                               false);
}

// Shared by all the cells with a picture. An export or a cell without a picture leaves early;
// otherwise the widths are measured, the cell is divided, the text is drawn and the picture comes
// last. ACouleurTelle means that AFontColor is already final for this state and must not be
// converted again.
TVelmontListe::TResultatPicto TVelmontListe::PeindreCellulePicto(
    const TRect& ARect, const TGraphic* AGraphic, const TypeInfoChar* AInfoChar,
    const TShapeInfos* AShape, TAlignment APicHAlign, TVerticalAlignment APicVAlign,
    const TListKlxDrawState& AState, const String& AText, TAlignment ATxtHAlign,
    const TFontStyles& AFontStyle, TColor AFontColor, TBrushStyle ABrushStyle, bool AAvecMarge,
    bool ACouleurTelle) {
    TResultatPicto r;
    // Both rectangles get a value for "nothing drawn" first, so that every early return gives the
    // caller a usable result for the missing part.
    r.RectTexte = RectSansTexte(ARect);
    r.RectImage = RectSansTexte(ARect);
    if (EstCanvasExport()) {
        ExporterCellulePicto(ARect, AGraphic, AInfoChar, AShape, APicHAlign, ATxtHAlign, AText,
                             AFontStyle, AAvecMarge, r);
        return r;
    }
    const TNaturePicto nature = NaturePicto(AGraphic, AInfoChar, AShape);
    const std::int32_t retrait = AAvecMarge ? GetMargeCellule() : 0;
    // Reached by the cumul painters when their picture is null or empty. Their background is
    // already painted, so the text goes over it with a clear brush and in the colour set here.
    if (nature == TNaturePicto::Aucune && ACouleurTelle) {
        TCanvas& canvas = *GetCanvasDessin();
        canvas.Font.SetColor(AFontColor);
        canvas.Brush.Style = bsClear;
        r.RectTexte = DessinerTexteCellule(ARect, AText, AState, retrait, ATxtHAlign, vaCenter,
                                           AFontStyle, {});
        return r;
    }
    if (nature == TNaturePicto::Aucune) {
        r.RectTexte = DrawStdCell(ARect, AText, AState, ATxtHAlign, AFontStyle, AFontColor,
                                  ABrushStyle, vaCenter, AAvecMarge ? -1 : 0);
        return r;
    }

    TCanvas& canvas = *GetCanvasDessin();
    // A clear brush means that the caller has painted the background: filling here would wipe out
    // the cumul or shaded cell underneath.
    if (ABrushStyle != bsClear) FillStdCell(ARect, AState);
    // The style has to be set before the measures below, which use the canvas font: bold words
    // measured as regular would get too little room.
    canvas.Font.SetStyle(AFontStyle);
    canvas.Font.SetColor(ACouleurTelle ? AFontColor : CouleurPoliceEtat(AState, AFontColor));
    canvas.Brush.Style = ABrushStyle;
    const std::int32_t ecart = GetEcartElements();
    const std::int32_t largeurCellule = ARect.Largeur();
    const std::int32_t largeurTexte = AText.empty() ? 0 : canvas.TextWidth(AText);
    // One pixel is left free above and below. The sides still span the cell and are set once the
    // picture's width is known.
    TRect image = Deflate(ARect, 0, 1);
    std::int32_t largeurImage =
        LargeurPicto(canvas, AGraphic, AInfoChar, AShape, ARect.Hauteur(), image);
    TAlignment alignementPicto = APicHAlign;

    if (!AText.empty()) {
        // Two margins and the gap between the parts. With a margin of 4 and a gap of 6 it is 14:
        // in a cell 100 wide, a picture of 20 leaves room for a text of 66, and a text of 70 needs
        // 104 and sets Comprime.
        const std::int32_t reserve = 2 * retrait + ecart;
        r.Comprime = largeurCellule < largeurTexte + largeurImage + reserve;
        // When both do not fit, the picture may take at most two thirds, 66 of 100, and the text
        // gets what remains. A narrower picture keeps its width.
        if (r.Comprime) largeurImage = std::min(largeurImage, largeurCellule * 2 / 3);
        TRect texte = ARect;
        TAlignment alignementTexte = ATxtHAlign;
        switch (APicHAlign) {
            case taLeftJustify:
                // With a margin of 4, a gap of 6 and a picture of 20 in a cell from 0 to 100, the
                // picture takes 4 to 24 and the text 30 to 96. The right-aligned case mirrors
                // this.
                image.Left = ARect.Left + retrait;
                image.Right = image.Left + largeurImage;
                texte.Left = image.Right + ecart;
                texte.Right = ARect.Right - retrait;
                break;
            case taRightJustify:
                image.Right = ARect.Right - retrait;
                image.Left = image.Right - largeurImage;
                texte.Right = image.Left - ecart;
                texte.Left = ARect.Left + retrait;
                break;
            case taCenter: {
                // Text and picture stay together as one centred block.
                const std::int32_t largeur = std::clamp(
                    largeurTexte, 0, std::max(largeurCellule - largeurImage - reserve, 0));
                // With the same numbers and a text of 40, the block is 40 + 6 + 20 = 66 and starts
                // at 17: text 17 to 57, picture 63 to 83. A text limited to the free width makes
                // the block start exactly on the margin.
                const std::int32_t debut =
                    ARect.Left + (largeurCellule - (largeur + ecart + largeurImage)) / 2;
                // A left-aligned text keeps a margin before its rectangle's
                // right edge: that rectangle reaches past the block by the
                // margin, so that the words stay whole. Right-aligned with
                // indent 0, a text ends on its rectangle's edge.
                if (ATxtHAlign == taRightJustify) {
                    image.Left = debut;
                    image.Right = debut + largeurImage;
                    texte.Left = image.Right + ecart;
                    texte.Right = texte.Left + largeur + GetMargeCellule();
                    // The text is aligned towards the picture, the reverse of what was asked, so
                    // that the gap between them stays the same whatever the words' real width. The
                    // other branch does the same from the other side.
                    alignementTexte = taLeftJustify;
                } else {
                    texte.Left = debut;
                    texte.Right = debut + largeur;
                    image.Left = texte.Right + ecart;
                    image.Right = image.Left + largeurImage;
                    alignementTexte = taRightJustify;
                }
                break;
            }
        }
        // The picture's rectangle already stands where APicHAlign wants it, so inside it the
        // picture simply starts at the left. A picture without text keeps the requested alignment,
        // as its rectangle spans nearly the whole cell.
        alignementPicto = taLeftJustify;
        // Drawn over the whole cell with an empty text, hence before the words and the picture,
        // which it could otherwise cover.
        if (AState.Contient(gdFixed) && !AState.Contient(gdNotEditable)) {
            DrawFixedCell(ARect, {}, AState);
        }
        // The margins are already taken out of the text's rectangle, so both calls pass an indent
        // of 0. This one takes no colour and relies on the font colour set on the canvas above;
        // DrawStdCell receives it as an argument.
        if (ACouleurTelle) {
            canvas.Brush.Style = bsClear;
            r.RectTexte = DessinerTexteCellule(texte, AText, AState, 0, alignementTexte, APicVAlign,
                                               AFontStyle, {});
        } else {
            r.RectTexte = DrawStdCell(texte, AText, AState, alignementTexte, AFontStyle, AFontColor,
                                      bsClear, APicVAlign, 0);
        }
    } else {
        // The margin gives way before the picture does. A picture of 26 in a cell of 30 leaves 4
        // free, so a margin of 4 becomes 2 on each side and the picture still has its 26.
        largeurImage = std::min(largeurImage, largeurCellule);
        const std::int32_t libre = largeurCellule - largeurImage;
        image = Deflate(ARect, std::max(std::min(retrait, libre / 2), 0), 1);
    }

    switch (nature) {
        case TNaturePicto::Image:
            r.RectImage =
                DessinerGraphicAjuste(canvas, image, AGraphic, alignementPicto, APicVAlign);
            break;
        case TNaturePicto::Glyphe:
            // clDefault asks for the background of the cell's state. The glyph painter registers
            // its own hint zone, whereas the shape case below has to do it itself.
            r.RectImage =
                DrawOrnafontType(image, *AInfoChar, AState, alignementPicto, APicVAlign, clDefault);
            break;
        case TNaturePicto::Forme: {
            const std::int32_t cote = std::max(ARect.Hauteur() - 2 * ValeurZoomDPI(1), 0);
            // The width is limited again to the rectangle left for the picture, because a growing
            // shape may have been squeezed by its text. The same place is drawn, returned and
            // registered for the hint, so the three agree.
            const TRect place =
                AlignerRect(std::min(largeurImage, image.Largeur()),
                            std::min(cote, image.Hauteur()), image, alignementPicto, APicVAlign);
            DessinerForme(canvas, AShape->FShape, place, AShape->FColors, AShape->FText,
                          AShape->FSurface, AShape->FPerimetre, false, true);
            r.RectImage = place;
            AjouterZoneHint(*AShape, place);
            break;
        }
        case TNaturePicto::Aucune:
            break;
    }
    return r;
}

// AGraphic may be null or empty: the cell then shows its text alone, as an ordinary text cell.
TVelmontListe::TResultatPicto TVelmontListe::DrawPicCell(
    const TRect& ARect, const TGraphic* AGraphic, const TListKlxDrawState& AState,
    TAlignment APicHAlign, TVerticalAlignment APicVAlign, const String& AText,
    TAlignment ATxtHAlign, const TFontStyles& AFontStyle, TColor AFontColor,
    TBrushStyle ABrushStyle) {
    TTracePeinture trace(*this, u"DrawPicCell");
    return DessinerCellulePicto(ARect, AGraphic, nullptr, nullptr, APicHAlign, APicVAlign, AState,
                                AText, ATxtHAlign, AFontStyle, AFontColor, ABrushStyle, true);
}

// The glyph is passed by reference and cannot be absent, but an uninitialised one is treated as no
// picture and leaves only the text.
TVelmontListe::TResultatPicto TVelmontListe::DrawOrnafontCell(
    const TRect& ARect, const TypeInfoChar& AInfoChar, const TListKlxDrawState& AState,
    TAlignment APicHAlign, TVerticalAlignment APicVAlign, const String& AText,
    TAlignment ATxtHAlign, const TFontStyles& AFontStyle, TColor AFontColor,
    TBrushStyle ABrushStyle) {
    TTracePeinture trace(*this, u"DrawOrnafontCell");
    return DessinerCellulePicto(ARect, nullptr, &AInfoChar, nullptr, APicHAlign, APicVAlign, AState,
                                AText, ATxtHAlign, AFontStyle, AFontColor, ABrushStyle, true);
}

TVelmontListe::TResultatPicto TVelmontListe::DrawShapeCell(
    const TRect& ARect, const TShapeInfos& AShape, const TListKlxDrawState& AState,
    TAlignment APicHAlign, TVerticalAlignment APicVAlign, const String& AText,
    TAlignment ATxtHAlign, const TFontStyles& AFontStyle, TColor AFontColor,
    TBrushStyle ABrushStyle) {
    TTracePeinture trace(*this, u"DrawShapeCell");
    return DessinerCellulePicto(ARect, nullptr, nullptr, &AShape, APicHAlign, APicVAlign, AState,
                                AText, ATxtHAlign, AFontStyle, AFontColor, ABrushStyle, true);
}

// Paints a glyph alone, and serves as the last step of cells that pair one with a text. In an
// export it draws nothing: there the glyph's words are offered by ExporterCellulePicto.
TRect TVelmontListe::DrawOrnafontType(const TRect& ARect, const TypeInfoChar& AInfoChar,
                                      const TListKlxDrawState& AState, TAlignment APicHAlign,
                                      TVerticalAlignment APicVAlign, TColor ABkgColor) {
    TTracePeinture trace(*this, u"DrawOrnafontType");
    if (EstCanvasExport()) return RectSansTexte(ARect);
    TCanvas& canvas = *GetCanvasDessin();
    const bool selectionne = AState.Contient(gdSelected);
    // The colours are changed on a copy: the caller's glyph may serve other cells in another
    // state.
    TypeInfoChar glyphe = AInfoChar;
    if (glyphe.BkgColor == clNone) {
        glyphe.FontColor = CouleurPoliceEtat(AState, glyphe.FontColor);
        if (selectionne) glyphe.SuperposClr = fcBaseColor;
    } else {
        // On its own background the glyph keeps the colour it has outside
        // the selection.
        TListKlxDrawState horsSelection = AState;
        horsSelection.Exclure(gdSelected);
        glyphe.FontColor = CouleurPoliceEtat(horsSelection, glyphe.FontColor);
    }
    // clDefault stands for "the state's own background"; any other value, clNone included, is
    // handed on as it is.
    const TColor fond = ABkgColor == clDefault ? CouleurFondEtat(AState) : ABkgColor;
    const TRect boite = DessinerSuperposition(canvas, ARect, glyphe);
    // Only the size of the returned box counts: it is cut to the cell and then aligned afresh, so
    // a glyph larger than the cell cannot push its zone outside.
    const TRect zone =
        AlignerRect(std::min(boite.Largeur(), ARect.Largeur()),
                    std::min(boite.Hauteur(), ARect.Hauteur()), ARect, APicHAlign, APicVAlign);
    const TRect dessine = DessinerInfoChar(canvas, zone, glyphe, APicHAlign, APicVAlign, fond);
    // A glyph on its own background looks the same in a selected row, so a frame one pixel outside
    // it shows the selection. The brush is put back afterwards because the cell's later drawing
    // shares this canvas.
    if (glyphe.BkgColor != clNone && selectionne) {
        const TBrushStyle style = canvas.Brush.Style;
        const TColor couleur = canvas.Brush.Color;
        canvas.Brush.Style = bsSolid;
        canvas.Brush.Color = clHighlightText;
        canvas.FrameRect(Deflate(dessine, -1, -1));
        canvas.Brush.Color = couleur;
        canvas.Brush.Style = style;
    }
    AjouterZoneHint(AInfoChar, dessine);
    return dessine;
}

namespace {

// The square a shape is drawn in: the row's content height less a pixel
// above and below, aligned in the cell and kept off its side edges by the
// margin less a pixel.
TRect CarreForme(const TRect& ARect, std::int32_t ALargeur, std::int32_t ACote,
                 std::int32_t ADecalage, TAlignment APicHAlign, TVerticalAlignment APicVAlign) {
    // With an offset of 3 and a square of 18 in a cell from 0 to 100, left gives 3 to 21 and right
    // 79 to 97. A centred square is not moved.
    TRect carre = AlignerRect(ALargeur, ACote, ARect, APicHAlign, APicVAlign);
    if (APicHAlign == taLeftJustify) carre = Decaler(carre, ADecalage);
    if (APicHAlign == taRightJustify) carre = Decaler(carre, -ADecalage);
    return carre;
}

}  // namespace

// The state is left unnamed because it plays no part: the shape keeps its colours in a selected
// row. The hint zone comes from the glyph, not from the shape around it.
TRect TVelmontListe::DrawShapeOrnafont(const TRect& ARect, const TypeInfoChar& AInfoChar,
                                       const TShapeInfos& AShape, const TListKlxDrawState&,
                                       TAlignment APicHAlign, TVerticalAlignment APicVAlign) {
    TTracePeinture trace(*this, u"DrawShapeOrnafont");
    if (EstCanvasExport()) return RectSansTexte(ARect);
    const std::int32_t cote = std::max(ARect.Hauteur() - 2 * ValeurZoomDPI(1), 0);
    const TRect carre =
        CarreForme(ARect, cote, cote, GetMargeCellule() - 1, APicHAlign, APicVAlign);
    DessinerFormeOrnafont(*GetCanvasDessin(), carre, AInfoChar, AShape.FShape, AShape.FColors,
                          AShape.FSurface, AShape.FPerimetre, false, true);
    AjouterZoneHint(AInfoChar, carre);
    return carre;
}

// Draws AText in the shape instead of the shape's own text, again whatever the row's state. The
// hint still comes from AShape.
TRect TVelmontListe::DrawShapeText(const TRect& ARect, const String& AText,
                                   const TShapeInfos& AShape, const TListKlxDrawState&,
                                   TAlignment APicHAlign, TVerticalAlignment APicVAlign) {
    TTracePeinture trace(*this, u"DrawShapeText");
    if (EstCanvasExport()) return RectSansTexte(ARect);
    TCanvas& canvas = *GetCanvasDessin();
    const std::int32_t cote = std::max(ARect.Hauteur() - 2 * ValeurZoomDPI(1), 0);
    std::int32_t largeur = cote;
    // Only a growing shape with at least two characters is measured; a single character or an
    // empty text keeps the square.
    if (FormeExtensible(AShape.FShape) && AText.size() > 1) {
        const TRect place{ARect.Left, ARect.Top, ARect.Right, ARect.Top + cote};
        largeur = DessinerForme(canvas, AShape.FShape, place, AShape.FColors, AText,
                                AShape.FSurface, AShape.FPerimetre, true, false)
                      .RectForme.Largeur();
    }
    TRect carre = CarreForme(ARect, largeur, cote, GetMargeCellule() - 1, APicHAlign, APicVAlign);
    // A shape wider than the cell can start before it when centred or right-aligned. One placed at
    // -23 moves by 23 to start at 0, so that the beginning of its text is what stays in the cell.
    if (carre.Left < ARect.Left) carre = Decaler(carre, ARect.Left - carre.Left);
    DessinerForme(canvas, AShape.FShape, carre, AShape.FColors, AText, AShape.FSurface,
                  AShape.FPerimetre, false, true);
    AjouterZoneHint(AShape, carre);
    return carre;
}

// The grouping row is painted first with an empty text, then the picture and the bold text go over
// it with a clear brush. The order matters, as the first call covers the cell. Without a picture
// the text still comes out in the same colour.
TVelmontListe::TResultatPicto TVelmontListe::DrawPicCumul(
    const TRect& ARect, const TGraphic* AGraphic, TAlignment APicHAlign,
    TVerticalAlignment APicVAlign, const TListKlxDrawState& AState, const String& AText,
    std::int32_t ALevel, std::int32_t ALevels, TAlignment ATxtHAlign) {
    TTracePeinture trace(*this, u"DrawPicCumul");
    DrawStdCumul(ARect, {}, AState, ALevel, ALevels, ATxtHAlign);
    // In the grouping row's own text colour: black on the light levels in
    // either mode, where the state's colour for black is white in dark mode.
    return PeindreCellulePicto(ARect, AGraphic, nullptr, nullptr, APicHAlign, APicVAlign, AState,
                               AText, ATxtHAlign, {fsBold},
                               CouleurPoliceCumul(AState, ALevel, ALevels), bsClear, true, true);
}

// Same two steps as DrawPicCumul over the editable background; note that DrawEditableCumul takes
// the alignment before the levels.
TVelmontListe::TResultatPicto TVelmontListe::DrawPicEditableCumul(
    const TRect& ARect, const TGraphic* AGraphic, TAlignment APicHAlign,
    TVerticalAlignment APicVAlign, const TListKlxDrawState& AState, const String& AText,
    std::int32_t ALevel, std::int32_t ALevels, TAlignment ATxtHAlign) {
    TTracePeinture trace(*this, u"DrawPicEditableCumul");
    DrawEditableCumul(ARect, {}, AState, ATxtHAlign, ALevel, ALevels);
    return PeindreCellulePicto(ARect, AGraphic, nullptr, nullptr, APicHAlign, APicVAlign, AState,
                               AText, ATxtHAlign, {fsBold},
                               CouleurPoliceCumul(AState, ALevel, ALevels), bsClear, true, true);
}

// AIndent reaches only DrawShadeCell. Beside a picture the text is placed by the grid's own margin
// and gap, so the indent shifts the words only when the cell has no picture.
TVelmontListe::TResultatPicto TVelmontListe::DrawPicShadeCell(
    const TRect& ARect, const TGraphic* AGraphic, TAlignment APicHAlign,
    TVerticalAlignment APicVAlign, const TListKlxDrawState& AState, const String& AText,
    TAlignment ATxtHAlign, const TFontStyles& AFontStyle, std::int32_t AIndent) {
    TTracePeinture trace(*this, u"DrawPicShadeCell");
    // Without a picture DrawShadeCell does all the work, background and text in one call; the
    // image rectangle is still set so that the caller gets a complete result.
    if (AGraphic == nullptr || AGraphic->Empty()) {
        TResultatPicto r;
        r.RectTexte = DrawShadeCell(ARect, AText, AState, ATxtHAlign, AFontStyle, AIndent);
        r.RectImage = RectSansTexte(ARect);
        return r;
    }
    DrawShadeCell(ARect, {}, AState, ATxtHAlign, AFontStyle, AIndent);
    // The shade colour as the shaded text cell uses it: as it is, the
    // selection's text colour on a selected row.
    const TColor police =
        AState.Contient(gdSelected) ? CouleurPoliceEtat(AState, clDefault) : CouleurPoliceOmbre();
    // The colour has already been chosen for the state, so it is passed as final: converting it a
    // second time could change the shade colour.
    return PeindreCellulePicto(ARect, AGraphic, nullptr, nullptr, APicHAlign, APicVAlign, AState,
                               AText, ATxtHAlign, AFontStyle, police, bsClear, true, true);
}

}  // namespace vx
