/*
 * Paints a caption and keeps font, cursor and size in step with a style. Style, mouse, enabled and
 * link font changes all go through AppliquerStyle, which ends by fitting the size and repainting.
 * MesurerCaption is the shared measure behind the automatic size, the vertical layout and the
 * decision to show the hint. Dispatch turns control messages into these calls, and the place of
 * the inherited Dispatch in each case matters.
 */
#include "ui/controls/libelles/VXLabel.h"

#include "ui/drawing/couleurs/JeuxCouleurs.h"
#include "ui/window/Bitmap.h"
#include "ui/window/TexteGdi.h"

namespace vx {

TVXCustomLabel::TVXCustomLabel(TComponent* AOwner) : TCustomControl(AOwner) {
    // The style sets its own font and colour, so neither is taken from the parent.
    SetParentColor(false);
    SetParentFont(false);
    SetWidth(20);
    SetAutoSize(true);
    AppliquerStyle(false);
}

void TVXCustomLabel::SetLblStyle(TypeLblStyle AStyle) {
    FLblStyle = AStyle;
    AppliquerStyle(false);
}

void TVXCustomLabel::SetHint(String AHint) {
    Hint = std::move(AHint);
    FHintAuto = false;
}

void TVXCustomLabel::SetWordWrap(bool A) {
    FWordWrap = A;
    AjusterTaille();
    Invalidate();
}

void TVXCustomLabel::SetTransparent(bool A) {
    FTransparent = A;
    Invalidate();
}

void TVXCustomLabel::SetLayout(TTextLayout A) {
    FLayout = A;
    Invalidate();
}

void TVXCustomLabel::SetAlignment(TAlignment A) {
    FAlignment = A;
    Invalidate();
}

void TVXCustomLabel::SetPointsDeSuspension(bool A) {
    FPointsDeSuspension = A;
    Invalidate();
}

void TVXCustomLabel::AppliquerStyle(bool AHot) {
    // A font change made below can come back as CM_FONTCHANGED, which for a link calls this method
    // again. The flag ends that second call at once, and fin clears it on every way out,
    // exceptions included.
    if (FEnApplication) return;
    FEnApplication = true;
    struct TFin {
        bool& Drapeau;
        ~TFin() { Drapeau = false; }
    } fin{FEnApplication};
    using namespace VXJeuxCouleurs;
    TFont& police = Font();
    switch (FLblStyle) {
        case lDefault:
            InitialiserPolice(&police, {}, 8, CouleurTexte(Enabled()));
            break;
        // Only the colour and underline change here; a font colour other than the plain text
        // colour is kept, as are the size and the other font styles.
        case lHyperText: {
            // The plain text colour becomes the link colour, in either mode.
            if (police.Color() == clWindowText || police.Color() == CouleurTexte(true))
                police.SetColor(CouleurLien());
            TFontStyles style = police.Style();
            if (AHot && Enabled())
                style.Inclure(fsUnderline);
            else
                style.Exclure(fsUnderline);
            police.SetStyle(style);
            break;
        }
        case LMainInformation:
            InitialiserPolice(&police, {fsBold}, 8, CouleurTexte(Enabled()));
            break;
        case lDark:
            InitialiserPolice(&police, {}, 8, CouleurTexte(true));
            SetColor(CouleurGrisMoyen());
            break;
        case lWarning:
            InitialiserPolice(&police, {fsBold}, 8, CouleurRouge(false));
            break;
    }
    // Transparency is set anew each time a style is applied, so a value given by SetTransparent
    // lasts only until then.
    FTransparent = FLblStyle != lDark;
    if (FCurseurAuto) Cursor = FLblStyle == lHyperText ? crCurseurClic : crDefault;
    // The size follows the font.
    AjusterTaille();
    Invalidate();
}

std::uint32_t TVXCustomLabel::FlagsTexte() const {
    std::uint32_t flags = DT_NOPREFIX;
    if (FWordWrap) flags |= DT_WORDBREAK;
    if (FPointsDeSuspension) flags |= DT_END_ELLIPSIS;
    if (FAlignment == taCenter) flags |= DT_CENTER;
    if (FAlignment == taRightJustify) flags |= DT_RIGHT;
    return flags;
}

// Without AAvecRetour the text is not wrapped and the width of ARect does not limit the result, so
// a width of 0 will do. With it, lines break at that width and only the height is free to grow.
TRect TVXCustomLabel::MesurerCaption(const TRect& ARect, bool AAvecRetour) {
    TCanvas& canvas = Canvas() ? *Canvas() : CanvasMesure();
    canvas.Font = Font();
    TRect r = ARect;
    canvas.DrawText(Caption(), r, DT_CALCRECT | DT_NOPREFIX | (AAvecRetour ? DT_WORDBREAK : 0));
    return r;
}

bool TVXCustomLabel::CanAutoSize(int& ANouvelleLargeur, int& ANouvelleHauteur) {
    const TRect r = MesurerCaption({0, 0, FWordWrap ? Width() : 0, 0}, FWordWrap);
    // With WordWrap the width is an input, so it is left alone and just the height follows the
    // text.
    if (!FWordWrap) ANouvelleLargeur = r.Largeur();
    ANouvelleHauteur = r.Hauteur();
    return true;
}

void TVXCustomLabel::CalculerTaille(TRect& ARect, int AWidth, bool ALibererAlign) {
    const bool autoSize = AutoSize();
    const TAlign align = Align();
    SetAutoSize(false);
    if (ALibererAlign) SetAlign(alNone);
    // The alignment is read again here: once freed it is alNone, so the width can be set whatever
    // it was before. An AWidth of 0 keeps the present width.
    if (AWidth != 0 && (Align() == alNone || Align() == alLeft || Align() == alRight))
        SetWidth(AWidth);
    SetAutoSize(true);
    ARect = {0, 0, Width(), Height()};
    if (ALibererAlign) SetAlign(align);
    // AutoSize is on at this point, so only a label that had it off needs it put back.
    if (AutoSize() != autoSize) SetAutoSize(autoSize);
}

void TVXCustomLabel::Paint() {
    TCanvas& canvas = *Canvas();
    canvas.Brush.Style = bsSolid;
    canvas.Brush.Color = FTransparent && Parent() ? Parent()->Color() : Color();
    canvas.FillRect(ClientRect());
    canvas.Font = Font();
    canvas.Brush.Style = bsClear;
    TRect zone = ClientRect();
    if (FLayout != tlTop) {
        const TRect texte = MesurerCaption(zone, FWordWrap);
        // In a zone 20 high with text 13 high, libre is 7: Top moves by 3 when centred, by 7 at
        // the bottom. Text taller than the zone makes libre negative and starts above it.
        const int libre = zone.Hauteur() - texte.Hauteur();
        zone.Top += FLayout == tlCenter ? libre / 2 : libre;
    }
    canvas.DrawText(Caption(), zone, FlagsTexte());
    canvas.Brush.Style = bsSolid;
    Declencher(OnPaint, this);
}

// The caption is its own hint only when it does not fit.
void TVXCustomLabel::HintShow(TMessage& M) {
    auto* info = reinterpret_cast<THintInfo*>(M.LParam);
    // A hint that differs from the caption is left as it is, as is one given through SetHint.
    if (info && FHintAuto && info->HintStr == Caption()) {
        const TRect mesure = MesurerCaption(ClientRect(), FWordWrap);
        TCanvas& canvas = CanvasMesure();
        canvas.Font = Font();
        const int hauteurZero = canvas.TextHeight(u"0");
        if (Width() >= mesure.Largeur() &&
            (Height() >= mesure.Hauteur() || mesure.Hauteur() <= hauteurZero))
            info->HintStr.clear();
    }
    if (info && OnHint) OnHint(*info);
    TCustomControl::Dispatch(M);
}

void TVXCustomLabel::Dispatch(TMessage& M) {
    switch (M.Msg) {
        case CM_MOUSEENTER:
            TCustomControl::Dispatch(M);
            // Kept for all styles, so that a later CM_ENABLEDCHANGED knows whether the mouse is
            // over the label and can restore a link's underline.
            FSurvol = true;
            if (FLblStyle == lHyperText) AppliquerStyle(true);
            return;
        case CM_MOUSELEAVE:
            TCustomControl::Dispatch(M);
            FSurvol = false;
            if (FLblStyle == lHyperText) AppliquerStyle(false);
            return;
        case CM_ENABLEDCHANGED:
            // The colours and the underline depend on it.
            TCustomControl::Dispatch(M);
            AppliquerStyle(FSurvol);
            return;
        case CM_FONTCHANGED:
            if (FLblStyle == lHyperText) {
                // No separate fit is needed on this path, since AppliquerStyle does it.
                AppliquerStyle(false);
                return;
            }
            TCustomControl::Dispatch(M);
            AjusterTaille();
            return;
        case CM_TEXTCHANGED:
            // The hint is copied with the caption because HintShow recognises an automatic hint by
            // their being equal.
            if (FHintAuto) Hint = Caption();
            TCustomControl::Dispatch(M);
            AjusterTaille();
            return;
        case CM_HINTSHOW:
            HintShow(M);
            return;
        default:
            TCustomControl::Dispatch(M);
    }
}

void TVXCustomLabel::ChangeScale(int AM, int AD) {
    TCustomControl::ChangeScale(AM, AD);
    // Fitted again to the caption at the new resolution.
    if (AM != AD) AjusterTaille();
}

}  // namespace vx
