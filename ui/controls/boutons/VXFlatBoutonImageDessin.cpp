// The flat button's geometry (margins, face, image zone, its own size) and
// its painting: face, picture or glyph or three dots, caption, focus.

#include <algorithm>

#include "foundation/traces/TracePngEcran.h"
#include "ui/controls/boutons/VXFlatBoutonImage.h"
#include "ui/drawing/couleurs/Couleur.h"
#include "ui/drawing/couleurs/JeuxCouleurs.h"
#include "ui/drawing/dpi/ValeursDpi.h"
#include "ui/drawing/etats/GdiPlus.h"
#include "ui/drawing/texte/DessinTexte.h"
#include "ui/drawing/texte/TypesDessin.h"
#include "ui/icones/DessinOrnafont.h"
#include "ui/window/Bitmap.h"

namespace vx {

namespace {

// Works out where the face, the image zone and the caption go, and paints them for the current
// look. Paint draws the face, the content, the caption and the focus frame in that order, and it
// matters: the content step may paint the face rectangle again, which would cover a caption drawn
// earlier. RectImage is the shared measure: the content is placed in it, the caption takes the
// room it leaves, and the mouse is tested against it. AjusterTaille goes the other way, from
// content to size, and only where TailleSuitContenu allows it.
bool EstActif(EnumFBITypeImage ALook) {
    return ALook == FBITI_Click || ALook == FBITI_Down || ALook == FBITI_MouseOn ||
           ALook == FBITI_DownMouseOn;
}

}  // namespace

// Geometry.

bool TVXFlatBoutonImage::TailleSuitContenu() const {
    // While the properties are being read the content is incomplete, so the size is left alone. A
    // caption under the image, or one of several lines, is fitted into the size the button was
    // given.
    if (!FAutosize || EtatContient(csReading)) return false;
    return !AvecCaption() ||
           (FCaptionLineCount == 1 && (FCaptionLayout == ftlRight || FCaptionLayout == ftlLeft));
}

int TVXFlatBoutonImage::Marge() {
    if (EstImage() || (AvecCaption() && FCaptionLayout == ftlBottom))
        return VXDPI::ValeurSelonDPIDonne(3, CurrentPPI());
    // A tenth of the smaller side, rounded down: 120 × 25 gives 2, and a side below 10 gives 0.
    if (AvecCaption()) return static_cast<int>(0.1 * std::min(Width(), Height()));
    return 1;
}

TVXFlatBoutonImage::TMargesTexte TVXFlatBoutonImage::MargesTexte(int AMarge) const {
    TMargesTexte m{AMarge, AMarge};
    if (FFaceStyle != fsRounded) return m;
    // The text keeps off the rounded end it meets.
    const int bout = Height() / 4;
    // With a height of 40 and a margin of 3, ftlRight gives 10 and 3, ftlLeft 3 and 10, ftlBottom
    // 10 and 10.
    if (FCaptionLayout == ftlRight || FCaptionLayout == ftlBottom) m.Gauche = bout;
    if (FCaptionLayout == ftlLeft || FCaptionLayout == ftlBottom) m.Droite = bout;
    return m;
}

TRect TVXFlatBoutonImage::RectFace() const {
    TRect r{0, 0, Width(), Height()};
    if (!EstImage() && TailleSuitContenu() && FDrawButtonFace && !AvecCaption() &&
        Width() != Height()) {
        // Square, centred across the longer side: a button stretched by its
        // alignment keeps its face in the middle of the band it was given.
        const int cote = std::min(Width(), Height());
        // A button of 60 × 20 gets a side of 20, x = 20 and y = 0, so the face is {20, 0, 40, 20}.
        const int x = (Width() - cote) / 2, y = (Height() - cote) / 2;
        r = {x, y, x + cote, y + cote};
    }
    return r;
}

TRect TVXFlatBoutonImage::RectImage() {
    const int m = Marge();
    if (!AvecCaption()) {
        TRect r = RectFace();
        if (EstImage()) return r;
        int d = m;
        if (FDrawButtonFace || FOrnafontRatio != rNormal) {
            // Indexed by the value of TypeOrnafontRatio, so the two orders must stay the same.
            // With 3 pixels at 96 DPI, a 20 × 20 face leaves the zone {3, 3, 17, 17}.
            static constexpr int kParRatio[] = {1, 3, 4, 5};  // rGrand .. rPetit
            const int pixels = (FTypeImage == kTroisPoints || FTypeImage == kGlypheGras)
                                   ? 2
                                   : kParRatio[FOrnafontRatio];
            d = VXDPI::ValeurSelonDPIDonne(pixels, CurrentPPI());
        }
        return {r.Left + d, r.Top + d, r.Right - d, r.Bottom - d};
    }
    // Mouse moves and measuring call this outside painting, when there may be no canvas. During
    // painting the font of the real canvas is replaced, so a caller sets its font colours after
    // the call, as DessinerContenu does.
    TCanvas& canvas = Canvas() ? *Canvas() : CanvasMesure();
    canvas.Font = Font();
    const int t = canvas.TextHeight(u"0") * FCaptionLineCount;
    const TVXPngImage* image = EstImage() ? ImageEtat(FIndexEtat) : nullptr;
    if (FCaptionLayout == ftlBottom) {
        if (image) {
            // Picture, gap and caption are centred as one block. With a height of 60, a caption of
            // 26, a picture of 20 and a margin of 3, the picture starts at 11 / 2 = 5 and ends at
            // 25.
            const int haut = (Height() - t - image->Height() - m) / 2;
            const int gauche = (Width() - image->Width()) / 2;
            return {gauche, haut, gauche + image->Width(), haut + image->Height()};
        }
        // Three margins are set aside: above the glyph, between it and the text, and below. With a
        // height of 69 and a margin of 3, 60 remain. A text of 40 is over half, so the glyph gets
        // the other 20. A text of 28 leaves 32, less than 1.2 times itself (33), so the glyph gets
        // 28. A text of 18 gives a glyph of 21, placed at 10.
        const int libre = Height() - 3 * m;
        int h, haut;
        if (t > libre / 2) {
            h = libre - t;
            haut = m;
        } else {
            const int grand = static_cast<int>(1.2 * t);
            h = libre - t < grand ? t : grand;
            haut = std::max(m, (libre - t - h) / 2);
        }
        return {m, haut, Width() - m, haut + h};
    }
    const TMargesTexte marges = MargesTexte(m);
    TRect r;
    // The zone is wider than the picture by one text margin, which becomes the gap to the caption.
    if (image) {
        const int haut = (Height() - image->Height()) / 2;
        r = {marges.Gauche, haut, marges.Gauche + image->Width() + marges.Droite,
             haut + image->Height()};
    } else {
        // The glyph's zone is based on the smaller side. A rectangular button of 120 × 30 has
        // margins of 3 and gets {3, 3, 30, 27}.
        r = {marges.Gauche, m, std::min(Width(), Height()) + marges.Gauche + marges.Droite - 2 * m,
             Height() - m};
    }
    if (FCaptionLayout == ftlLeft) {
        // Mirrored to the right end.
        const int dx = Width() - r.Left - r.Right;
        // The distance to the left edge becomes the distance to the right one. In a width of 120,
        // a zone from 3 to 30 moves by 87 and runs from 90 to 117.
        r.Left += dx;
        r.Right += dx;
    }
    return r;
}

// The size follows the content: the picture's (or 20 × 20), widened by a
// caption beside it; square without caption when the face is drawn.
void TVXFlatBoutonImage::AjusterTaille() {
    // A hidden button is not measured; CM_VISIBLECHANGED does it when the button is shown. With
    // alClient both sides belong to the parent.
    if (!Visible() || Align() == alClient || !TailleSuitContenu()) return;
    int w, h;
    const TVXPngImage* image = EstImage() ? ImageEtat(FIndexEtat) : nullptr;
    if (image) {
        w = image->Width();
        h = image->Height();
    } else {
        w = h = VXDPI::LargeurStandardSelonDPIDonne(CurrentPPI());
    }
    if (AvecCaption()) {
        const int m = Marge();
        const int interieur = image ? m : static_cast<int>(0.1 * h);
        const TMargesTexte marges = MargesTexte(interieur);
        TCanvas& canvas = CanvasMesure();
        canvas.Font = Font();
        const TPoint texte = canvas.TextExtent(Caption());
        // A 16 × 16 picture with margins of 3 and a text of 50 × 15 gives a width of 16 + 3 + 3 +
        // 50 + 3 = 75 and a height of max(21, 22) = 22.
        w += marges.Gauche + m + texte.X + marges.Droite;
        if (image) h = std::max(2 * m + texte.Y, h + 2 * m);
    } else if (FDrawButtonFace) {
        w = h;
    }
    // An aligned button sets only the side its alignment leaves free; the parent decides the
    // other.
    switch (Align()) {
        case alLeft:
        case alRight:
            if (w != Width()) SetWidth(w);
            break;
        case alTop:
        case alBottom:
            if (h != Height()) SetHeight(h);
            break;
        default:
            SetBounds(Left(), Top(), w, h);
            break;
    }
}

bool TVXFlatBoutonImage::AfficherFocus() {
    return !(FEtats & kEtatPresse) && !(FDrawButtonFace && FFaceStyle != fsRect) && TabStop;
}

bool TVXFlatBoutonImage::DessinerFondPerso(EnumFBITypeImage AState) {
    if (!OnCustomBkg) return false;
    OnCustomBkg(this, *Canvas(), AState);
    return true;
}

// Painting.

void TVXFlatBoutonImage::DessinerFace(EnumFBITypeImage ALook) {
    TCanvas& canvas = *Canvas();
    const TRect face = RectFace();
    // A custom background replaces the face.
    if (DessinerFondPerso(ALook)) return;
    if (face.Largeur() < Width() || face.Hauteur() < Height()) {
        // Around a square face the button shows its parent's background, not
        // the unpainted back buffer.
        canvas.Brush.Style = bsSolid;
        canvas.Brush.Color = Parent() ? Parent()->Color() : Color();
        canvas.FillRect(ClientRect());
    }
    if (!FDrawButtonFace) {
        if (!EstImage()) {
            PreparerCanvasEtat(canvas, face, ALook, false, clNone, clNone, clNone);
        } else if (VXJeuxCouleurs::EstModeSombre()) {
            canvas.Brush.Color = CouleursNeutres[3];
            canvas.FillRect(face);
        } else if (FFaceColor != clNone) {
            canvas.Brush.Color = FFaceColor;
            canvas.FillRect(face);
        }
        return;
    }
    if (FFaceStyle == fsRect) {
        PreparerCanvasEtat(canvas, face, ALook, true, clNone, clNone, clNone);
        return;
    }
    // A rounded face stands on the parent's background.
    canvas.Brush.Style = bsSolid;
    canvas.Brush.Color = Parent() ? Parent()->Color() : Color();
    canvas.FillRect(ClientRect());
    const TColor fond = FFaceColor == clNone ? CouleursNeutres[0] : FFaceColor;
    canvas.Brush.Color = ALook == FBITI_Disabled ? EclaircirCouleur(fond, 80) : fond;
    // The outline marks the active looks only; normal and disabled have none.
    if (ALook == FBITI_Normal || ALook == FBITI_Disabled) {
        canvas.Pen.Style = psClear;
    } else {
        canvas.Pen.Style = psSolid;
        canvas.Pen.Color = CouleursNeutres[7];
        canvas.Pen.Width = 2;
    }
    if (FFaceStyle == fsRoundRect)
        DessinerRectangleArrondi(canvas, face, 0, 10);
    else
        DessinerPilule(canvas, face, 0);
    // The same canvas serves the next steps, so the thick or clear pen must not stay on it.
    canvas.Pen.Style = psSolid;
    canvas.Pen.Width = 1;
}

void TVXFlatBoutonImage::DessinerContenu(EnumFBITypeImage ALook, bool AActif) {
    TCanvas& canvas = *Canvas();
    const TRect zone = RectImage();
    if (EstImage()) {
        const bool survolImage = (FEtats & kEtatSurvolImage) != 0;
        // When the image zone has an action of its own, the picture stays in its normal look until
        // the mouse is over that zone, whatever look the rest of the button has.
        const EnumFBITypeImage look =
            ((OnImageClick || FMenu) && !survolImage) ? FBITI_Normal : ALook;
        const TVXPngImage* image = ImageEtat(look);
        // The picture keeps to the outer end of its zone, away from the caption, so the spare
        // width lies between the two.
        const TAlignment h = FCaptionLayout == ftlBottom  ? taCenter
                             : FCaptionLayout == ftlRight ? taLeftJustify
                                                          : taRightJustify;
        if (image) DessinerGraphicAjuste(canvas, zone, image, h, vaCenter);
        if (!FImageRessource.empty()) TDebuggerListeImage::TraceImgRessource(FImageRessource);
        return;
    }
    // A glyph given the default colour takes the look's, as one given none:
    // clDefault is no colour and would draw it transparent.
    const TColor propre = FGlyphe.FontColor == clDefault ? clNone : FGlyphe.FontColor;
    const TColor couleurGlyphe = FGlypheBlanc ? (AActif ? FFaceColor : clWhite) : propre;
    // The face once more, or only its colours when a custom background or a
    // rounded face was painted: a rectangle would hide them.
    const bool faceRectangle = !OnCustomBkg && (!FDrawButtonFace || FFaceStyle == fsRect);
    PreparerCanvasEtat(canvas, faceRectangle ? RectFace() : TRect{}, ALook,
                       faceRectangle && FDrawButtonFace, FFaceColor, couleurGlyphe,
                       FGlypheEnfonce.FontColor);
    // This comes after PreparerCanvasEtat, which sets the colours of the look and would undo it.
    if (Enabled() && (FEtats & kEtatSurvolImage) && (FDrawButtonFace || AvecCaption() || FMenu) &&
        FGlypheEnfonce.FontColor != clNone)
        canvas.Font.SetColor(FGlypheEnfonce.FontColor);
    if (FTypeImage == kTroisPoints) {
        DessinerTroisPoints(canvas, zone, VXDPI::ValeurSelonDPIDonne(4, CurrentPPI()),
                            canvas.Font.Color());
        return;
    }
    if (FTypeImage == kGlypheGras) canvas.Font.SetStyle(canvas.Font.Style().Inclure(::vx::fsBold));
    const TypeOrnafontState etat =
        ALook == FBITI_Disabled                                                       ? efsDisabled
        : (ALook == FBITI_Click || ALook == FBITI_Down || ALook == FBITI_DownMouseOn) ? efsDown
                                                                                      : efsNormal;
    // A copy, because the state and colour set below are for this painting only: FGlyphe must keep
    // the caller's colour for the next one.
    TypeInfoChar glyphe = FGlyphe;
    if (FGlypheEnfonce.Initialized() && GetDown()) {
        glyphe = FGlypheEnfonce;
        if (glyphe.SuperposClr == fcNone) glyphe.SuperposClr = fcBaseColor;
    }
    glyphe.PictoState = etat;
    // The glyph takes the colour the look left on the canvas.
    glyphe.FontColor = clNone;
    DessinerInfoChar(canvas, zone, glyphe, taCenter, vaCenter, clNone);
}

void TVXFlatBoutonImage::DessinerCaption(const TRect& AImage) {
    TCanvas& canvas = *Canvas();
    const TColor couleur = Enabled() ? canvas.Font.Color() : VXJeuxCouleurs::CouleurTexte(false);
    canvas.Font = Font();
    canvas.Font.SetColor(couleur);
    canvas.Brush.Style = bsClear;
    const int t = canvas.TextHeight(u"0");
    const int m = Marge();
    const TMargesTexte marges = MargesTexte(m);
    const String& texte = Caption();
    if (FCaptionLayout == ftlBottom) {
        // Centred between the margins, under the image.
        const TRect r{marges.Gauche, m + AImage.Bottom, Width() - marges.Droite, Height() - m};
        VXDrawText::DessinerTexteDansRect(canvas, r, texte, 2, Font().Style(), {}, clNone);
        return;
    }
    const bool droite = FCaptionLayout == ftlRight;
    const TRect dispo = droite ? TRect{AImage.Right, 0, Width() - marges.Droite, Height()}
                               : TRect{marges.Gauche, 0, AImage.Left, Height()};
    TRect r = VXDrawText::DessinerTexteEnPosition(canvas, dispo.Left, dispo.Top, dispo.Largeur(),
                                                  texte, 0, Font().Style(), {});
    // The text is limited to FCaptionLineCount lines, then centred. With a height of 40 and lines
    // of 15, a text of 45 limited to two lines gets 30, from 5 to 35.
    const int hauteur = std::min(r.Hauteur(), t * FCaptionLineCount);
    r.Top = (Height() - hauteur) / 2;
    r.Bottom = r.Top + hauteur;
    if (!droite) {
        // The width is saved before Right moves, as it is worked out from both edges. A text 50
        // wide beside an image zone that starts at 90 runs from 40 to 90.
        const int largeur = r.Largeur();
        r.Right = AImage.Left;
        r.Left = r.Right - largeur;
    }
    VXDrawText::DessinerTexteDansRect(canvas, r, texte, droite ? 0 : 1, Font().Style(), {}, clNone);
}

void TVXFlatBoutonImage::Paint() {
    TCanvas& canvas = *Canvas();
    // The forced look is not stored in FIndexEtat, so AfficherRelache has only to repaint to bring
    // back the real one.
    const EnumFBITypeImage look = FAppuiForce ? FBITI_Down : FIndexEtat;
    const bool actif = EstActif(look);
    DessinerFace(look);
    DessinerContenu(look, actif);
    if (AvecCaption()) DessinerCaption(RectImage());
    if (AfficherFocus() && Focused()) {
        canvas.Brush.Style = bsClear;
        canvas.Pen.Style = psSolid;
        canvas.Pen.Width = 1;
        canvas.Pen.Color = clHighlight;
        canvas.Rectangle(RectFace());
        // The clear brush was for the focus frame alone; an OnPaint handler then finds a solid
        // one.
        canvas.Brush.Style = bsSolid;
    }
    // Last, so that a handler draws over everything else.
    Declencher(OnPaint, this);
}

}  // namespace vx
