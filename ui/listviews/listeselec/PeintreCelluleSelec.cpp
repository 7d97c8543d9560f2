/*
 * Paints one data cell by choosing among the grid's drawing procedures from the cell's options and
 * content. An export with a picture is settled first; otherwise the background pass draws the
 * fill, the glyph and the text according to the cell type, and an HTML text goes over it last. The
 * background pass narrows the rectangle, the state and the brush as it goes, so that a later step
 * neither covers what an earlier one drew nor fills the background twice. Pictures and glyphs also
 * leave a clickable zone in the list. Title cells share just the choice of their picture.
 */
#include "ui/listviews/listeselec/PeintreCelluleSelec.h"

#include "ui/drawing/dpi/ValeursDpi.h"
#include "ui/grid/moteur/VelmontListe.h"
#include "ui/html/DrawHTML.h"
#include "ui/listviews/listeselec/VXListeSelec.h"
#include "ui/window/Canvas.h"
#include "ui/window/Graphic.h"

namespace vx {

namespace {

// Takes the margin off all four sides: {0, 0, 20, 18} with a margin of 2 gives {2, 2, 18, 16}.
// Nothing stops the edges from crossing in a rectangle narrower than twice the margin.
TRect Retreci(const TRect& ARect, std::int32_t AMarge) {
    return {ARect.Left + AMarge, ARect.Top + AMarge, ARect.Right - AMarge, ARect.Bottom - AMarge};
}

// Where the text goes beside a glyph drawn in AZoneGlyphe; False when the
// glyph is centred and leaves the text no room.
bool RectTexteApresGlyphe(TAlignment AAlignGlyphe, const TRect& AZoneGlyphe, TRect& ARect) {
    // A left glyph whose zone ends at 18 makes the text start at 18; a right glyph whose zone
    // starts at 82 makes it end there. The other edges of ARect stay as they were.
    switch (AAlignGlyphe) {
        case taLeftJustify:
            ARect.Left = AZoneGlyphe.Right;
            return true;
        case taRightJustify:
            ARect.Right = AZoneGlyphe.Left;
            return true;
        default:
            return false;
    }
}

// Lives for the painting of a single cell. It keeps references to the options and the content,
// which must outlive it, and dereferences the options' grid at construction, so the caller checks
// that pointer beforehand.
class TPeintre {
public:
    TPeintre(TListeSelec& AListe, std::int32_t AColonne, std::int32_t ARang,
             const TypeOptionsAffichageCellule& AOptions, const TContenuCelluleSelec& AContenu)
        : FListe(AListe),
          FGrille(*AOptions.FListe),
          FColonne(AColonne),
          FRang(ARang),
          FOptions(AOptions),
          FContenu(AContenu),
          FEtatCellule(AOptions.GetState()),
          FEtat(FEtatCellule),
          FBrosse(AOptions.BrushStyle) {}

    void Peindre(const TRect& ARect) {
        // Leaves before any drawing: the export receives the text with its font, and no clickable
        // zone is placed.
        if (FContenu.Image && FGrille.EstCanvasExport()) {
            FGrille.OffrirTexteExportPoint(ARect.Left, ARect.Top, FContenu.Texte,
                                           FOptions.FontStyles, FOptions.FontColor, clWhite);
            return;
        }
        const bool html = FOptions.FAfficherEnHtml;
        if (!html || FOptions.FConserverFondCelluleHtml) {
            // An HTML text is drawn over the background below; the
            // background's painter gets a blank.
            FTexte = html ? String(u" ") : FContenu.Texte;
            // False comes from a centred glyph, and then the HTML is not drawn either.
            if (!PeindreFond(ARect)) return;
        }
        if (html) PeindreHtml(ARect);
    }

private:
    // The background and the text of a cell that is not HTML (or HTML over
    // its normal background); False when nothing more is to be drawn.
    bool PeindreFond(TRect ARect) {
        if (FOptions.FEstSelectionne && FOptions.FontColorMemeSurSelection) {
            // The selection's colour under the cell's own font colour.
            FGrille.FillStdCell(ARect, FEtat);
            // The fill above has already used the selected state. Without it, the painters below
            // take the cell's font colour, and the clear brush keeps them from filling over the
            // selection's colour.
            FEtat.Exclure(gdSelected);
            FBrosse = bsClear;
        }
        if (FContenu.Glyphe.Initialized()) {
            FGrille.FillStdCell(ARect, FEtat);
            // The glyph gets the cell less one pixel on each side. The rectangle returned is where
            // it was really drawn, and serves both the clickable zone and the limit of the text.
            const TRect glyphe = FGrille.DrawOrnafontType(Retreci(ARect, 1), FContenu.Glyphe, FEtat,
                                                          FContenu.OptionsGlyphe.HAlign,
                                                          FContenu.OptionsGlyphe.VAlign);
            FListe.PlacerZoneCliquable(FColonne, FRang, FContenu.OptionsGlyphe.Hint, glyphe);
            if (!RectTexteApresGlyphe(FContenu.OptionsGlyphe.HAlign, glyphe, ARect)) return false;
            // The background was filled before the glyph; a solid brush would fill part of the
            // cell again behind the text.
            FBrosse = bsClear;
        }
        // Tested before the type: a fixed cell ignores FTypeCellule and its picture, but a glyph
        // has already been drawn by now.
        if (FOptions.FFixedCell) {
            FGrille.DrawFixedCell(ARect, FTexte, FEtat, FOptions.HAlign, FOptions.FontStyles,
                                  FOptions.FontColor, FBrosse);
            return true;
        }
        switch (FOptions.FTypeCellule) {
            case caa_Standard:
                PeindreStandard(ARect);
                break;
            case caa_Shade:
                PeindreOmbre(ARect);
                break;
            case caa_Total:
                PeindreTotal(ARect);
                break;
            case caa_Deactivated:
                FGrille.DrawDeactivatedCell(ARect);
                break;
            case caa_Couleur:
                PeindreCouleur(ARect);
                break;
            // Grouping rows come here, as does any type without a case of its own.
            default:
                PeindreCumul(ARect);
                break;
        }
        return true;
    }

    void PeindreStandard(const TRect& ARect) {
        if (!FContenu.Image) {
            FGrille.DrawStdCell(ARect, FTexte, FEtat, FOptions.HAlign, FOptions.FontStyles,
                                FOptions.FontColor, FBrosse, FOptions.VAlign,
                                FOptions.DecalageDroiteTexte);
            return;
        }
        // The grid decides where the picture lands, so the zone is placed from its result and not
        // from the cell's rectangle.
        const TVelmontListe::TResultatPicto picto =
            FGrille.DrawPicCell(ARect, FContenu.Image, FEtat, FContenu.OptionsImage.HAlign,
                                FContenu.OptionsImage.VAlign, FTexte, FOptions.HAlign,
                                FOptions.FontStyles, FOptions.FontColor, FBrosse);
        FListe.PlacerZoneCliquable(FColonne, FRang, FContenu.OptionsImage.Hint, picto.RectImage);
    }

    void PeindreOmbre(const TRect& ARect) {
        // Neither branch takes the cell's font colour or brush, and a picture here gets no
        // clickable zone.
        if (FContenu.Image)
            FGrille.DrawPicShadeCell(ARect, FContenu.Image, FContenu.OptionsImage.HAlign,
                                     FContenu.OptionsImage.VAlign, FEtat, FTexte, FOptions.HAlign,
                                     FOptions.FontStyles, -1);
        else
            FGrille.DrawShadeCell(ARect, FTexte, FEtat, FOptions.HAlign, FOptions.FontStyles, -1);
    }

    void PeindreTotal(const TRect& ARect) {
        const bool editable = FOptions.EstEditable;
        // With a picture the total's own background goes first, then the
        // picture and the text over it in the total's colours.
        const String& texte = FContenu.Image ? String() : FTexte;
        if (editable)
            FGrille.DrawEditableTotalCell(ARect, texte, FEtat, FOptions.HAlign,
                                          FOptions.FTotalStyle, FOptions.FontStyles,
                                          FOptions.FontColor);
        else
            FGrille.DrawTotalCell(ARect, texte, FEtat, FOptions.HAlign, FOptions.FTotalStyle,
                                  FOptions.FontStyles, FOptions.FontColor);
        if (!FContenu.Image) return;
        TColor fond, police;
        FGrille.CouleursTotal(FEtat, FOptions.FTotalStyle, fond, police);
        // InitTotal leaves clDefault, which stands for the colour the grid gives this total style;
        // another colour set by the content wins.
        if (FOptions.FontColor != clDefault) police = FOptions.FontColor;
        // The clear brush keeps the total's background, drawn just before, visible around the
        // picture and the text.
        const TVelmontListe::TResultatPicto picto =
            FGrille.DrawPicCell(ARect, FContenu.Image, FEtat, FContenu.OptionsImage.HAlign,
                                FContenu.OptionsImage.VAlign, FTexte, FOptions.HAlign,
                                FOptions.FontStyles, police, bsClear);
        FListe.PlacerZoneCliquable(FColonne, FRang, FContenu.OptionsImage.Hint, picto.RectImage);
    }

    void PeindreCouleur(const TRect& ARect) {
        FGrille.FillStdCell(ARect, FEtat);
        TCanvas& canvas = *FGrille.GetCanvasDessin();
        // The margin of 2 is scaled to the screen's DPI, so the selected or normal background
        // still shows around the swatch. The cell's text is not drawn.
        const TRect pastille = Retreci(ARect, VXDPI::ValeurSelonDPI(2));
        canvas.Brush.Style = bsSolid;
        canvas.Brush.Color = FOptions.FCouleur;
        canvas.Pen.Style = psSolid;
        canvas.Pen.Color = clBlack;
        canvas.Pen.Width = 1;
        canvas.Rectangle(pastille);
    }

    void PeindreCumul(const TRect& ARect) {
        const std::int32_t niveau = FOptions.InfosCumul.FLevel;
        const std::int32_t niveaux = FOptions.InfosCumul.FLevelMax;
        const bool editable = FOptions.EstEditable;
        // The picture's variants take neither font styles nor colour; the text-only ones take the
        // styles. The level and its maximum come from the grouping record and are passed on
        // unchanged.
        if (FContenu.Image) {
            const auto& image = FContenu.OptionsImage;
            if (editable)
                FGrille.DrawPicEditableCumul(ARect, FContenu.Image, image.HAlign, image.VAlign,
                                             FEtat, FTexte, niveau, niveaux, FOptions.HAlign);
            else
                FGrille.DrawPicCumul(ARect, FContenu.Image, image.HAlign, image.VAlign, FEtat,
                                     FTexte, niveau, niveaux, FOptions.HAlign);
        } else if (editable) {
            FGrille.DrawEditableCumul(ARect, FTexte, FEtat, FOptions.HAlign, niveau, niveaux,
                                      FOptions.FontStyles);
        } else {
            FGrille.DrawStdCumul(ARect, FTexte, FEtat, niveau, niveaux, FOptions.HAlign,
                                 FOptions.FontStyles);
        }
    }

    void PeindreHtml(const TRect& ARect) {
        const bool transparent = FOptions.FConserverFondCelluleHtml;
        // Without a prepared document, the raw HTML text goes to the grid for this one drawing,
        // and no chosen element can be shown.
        if (!FContenu.Document) {
            FGrille.DrawStdHTML(ARect, FContenu.Texte, FEtatCellule, transparent);
            return;
        }
        // The element the user chose shows selected in the selected cell
        // of its own document only. The cell's own state goes to the HTML
        // painter: a font colour kept on the selection only changed how
        // the background was drawn, and the painter keeps the document's
        // font colour off the selection by itself.
        THtmlContent* choisi = FListe.GetContenuHtmlSelectionne();
        // The null test stands before the comparison, which reads through the pointer.
        if (!FEtatCellule.Contient(gdSelected) || !choisi || choisi->FDocument != FContenu.Document)
            choisi = nullptr;
        FGrille.DrawStdHTMLCache(ARect, FContenu.Document, FEtatCellule, choisi, transparent);
    }

    TListeSelec& FListe;
    TVelmontListe& FGrille;
    std::int32_t FColonne;
    std::int32_t FRang;
    const TypeOptionsAffichageCellule& FOptions;
    const TContenuCelluleSelec& FContenu;
    // The state the options give, and the one the background's painters
    // use (without the selection over a kept font colour).
    const TListKlxDrawState FEtatCellule;
    // Must stay declared after FEtatCellule: members are initialised in declaration order, and
    // this one starts as its copy.
    TListKlxDrawState FEtat;
    TBrushStyle FBrosse;
    // Set by Peindre when the background is drawn. PeindreHtml reads the content's own text, since
    // this may hold the blank.
    String FTexte;
};

}  // namespace

TGraphic* ImageTitreSelec(TVelmontListe& AGrille, const TRect& ARect, TGraphic* AImage,
                          const TypeOptionsAffichageImageCellule& AOptions, const String& ATexte) {
    if (!AImage || !AOptions.ImageSiTexteTropLarge) return AImage;
    // The test runs against the full title, with an empty short title, so a short title that would
    // fit does not drop the picture.
    return AGrille.TexteTitreTientAcoteImage(ARect, AImage, ATexte, String()) ? nullptr : AImage;
}

void PeindreCelluleSelec(TListeSelec& AListe, std::int32_t AColonne, std::int32_t ARang,
                         const TRect& ARect, const TypeOptionsAffichageCellule& AOptions,
                         const TContenuCelluleSelec& AContenu) {
    // Options without a grid paint nothing; TPeintre's constructor would dereference the null
    // pointer.
    if (!AOptions.FListe) return;
    TPeintre(AListe, AColonne, ARang, AOptions, AContenu).Peindre(ARect);
}

}  // namespace vx
