#include "ui/controls/dessines/DrawButton.h"

#include <algorithm>

#include "ui/drawing/couleurs/JeuxCouleurs.h"
#include "ui/drawing/dpi/ValeursDpi.h"
#include "ui/drawing/etats/GdiPlus.h"
#include "ui/drawing/texte/DessinTexte.h"
#include "ui/icones/DessinOrnafont.h"
#include "ui/icones/OrnafontCodes.h"
#include "ui/icones/Superpositions.h"

namespace vx {

namespace {

// The face stands this far inside the bounds.
constexpr int kRetraitFace = 2;

bool LookEnfonce(EnumFBITypeImage ALook) {
    return ALook == FBITI_Click || ALook == FBITI_Down || ALook == FBITI_DownMouseOn;
}

}  // namespace

void TDrawButton::Initialiser() {
    TDrawPictoClass::Initialiser();
    FAvecFace = true;
    FMarge = 2;
}

void TDrawButton::Finaliser() {
    TDrawPictoClass::Finaliser();
    ImageChangee();
}

void TDrawButton::ImageChangee() {
    // The state images are cut from the picture and kept while their
    // height matches: a new picture of the same height would keep the old
    // cuts.
    for (auto& etat : FImagesEtats) etat.reset();
}

void TDrawButton::SetCaption(const String& AValue) {
    if (!AValue.empty()) FAvecFace = true;
    TDrawPictoClass::SetCaption(AValue);
}

void TDrawButton::SetTroisPoints(bool AOn) {
    FTroisPoints = AOn;
    if (AOn)
        FGlyphe = TypeInfoChar::CreateBasic(C_icon_ellipsis_horizontal, clNone, efsNormal, rNormal);
}

int TDrawButton::MargeBouton() const {
    return std::max(2, VXDPI::ValeurSelonDPI(FMarge));
}

void TDrawButton::ConstruireImagesEtats(EnumFBITypeImage AState) {
    if (FImage) TGestionPngImage::AddOrUpdateState(FImagesEtats, FImage.get(), AState, 6);
}

void TDrawButton::CalculerTailleTexte() {
    TCanvas* canvas = GetCanvas();
    if (FCaption.empty() || !canvas) {
        FTextSize = FCharSize;
        return;
    }
    const TPoint etendue = canvas->TextExtent(FCaption);
    FTextSize = {etendue.X, etendue.Y};
}

int TDrawButton::MesurerLargeurNaturelle() {
    PreparerCanvas();
    CalculerTailleTexte();
    if (!FCaption.empty()) {
        // At least what the layout takes, so that a button at its natural
        // width never cuts its caption.
        TCanvas* canvas = GetCanvas();
        if (AvecImage()) ConstruireImagesEtats(FBITI_Normal);
        const int marge = MargeBouton();
        // As high as it will be, and wide enough for its glyph.
        const int h = GetHeight();
        const TRect r{0, 0, FTextSize.cx + 4 * h, h};
        const TSize picto = canvas ? TaillePictoAvecLegende(*canvas, r, FBITI_Normal) : TSize{};
        const int bloc = picto.cx > 0 ? picto.cx + 2 * marge : 0;
        const int face = FAvecFace && !AvecImage() ? 2 * kRetraitFace : 0;
        const int mise = FTextSize.cx + bloc + 2 * marge + face;
        return std::max(FTextSize.cx + FTextSize.cy, mise);
    }
    if (FLargeurPicto > 0) return Zoomer(VXDPI::ValeurSelonHauteurPolice(FLargeurPicto));
    return FTextSize.cy;
}

int TDrawButton::GetHeight() {
    const int h = std::max(Zoomer(VXDPI::ValeurSelonHauteurPolice(FHauteurPicto)),
                           2 * VXDPI::ValeurSelonHauteurPolice(Zoomer(2)) + FCharSize.cy);
    return FHeight > 0 ? std::min(h, FHeight) : h;
}

void TDrawButton::Click() {
    if (!GetEnabled() || !Pressed()) return;
    // Where the menu goes is taken before the handler runs: it may move or
    // hide the button.
    const TPoint sous = GetPointSousControle();
    TDrawPictoClass::Click();
    if (FMenu) OuvrirMenu(sous.X, sous.Y);
}

String TDrawButton::MesurerBulle(int /*X*/, int /*Y*/) {
    if (!FHint.empty()) return FHint;
    // The caption's rectangle is as wide as the caption when it fits: only
    // a narrower one means it was cut.
    TCanvas* canvas = GetCanvas();
    if (!canvas || FCaption.empty()) return {};
    // Measured in the button's font.
    PreparerCanvas();
    return canvas->TextWidth(FCaption) > FTextRect.Largeur() ? FCaption : String();
}

TSize TDrawButton::TaillePictoAvecLegende(TCanvas& ACanvas, const TRect& R,
                                          EnumFBITypeImage ALook) {
    if (FTroisPoints) return {FTextSize.cy, FTextSize.cy};
    if (FGlyphe.Initialized()) {
        const TRect boite = DessinerSuperposition(ACanvas, R, FGlyphe);
        return {boite.Largeur(), boite.Hauteur()};
    }
    if (const TVXPngImage* etat = AvecImage() ? FImagesEtats[ALook].get() : nullptr)
        return {etat->Width(), etat->Height()};
    return {0, 0};
}

void TDrawButton::DessinerGlyphe(TCanvas& ACanvas, const TRect& AFace, EnumFBITypeImage ALook) {
    const bool enfonce = LookEnfonce(ALook);
    TypeInfoChar glyphe = enfonce && FGlypheEnfonce.Initialized() ? FGlypheEnfonce : FGlyphe;
    // A pressed glyph's badge stands on the pressed face; otherwise on the
    // button's own background.
    const TColor fondBadge = enfonce ? ACanvas.Brush.Color : FColors.FClientColor;
    if (glyphe.FontColor == clNone) glyphe.FontColor = FColors.FFontColor;
    if (!SuperpositionEnCouleur(glyphe)) glyphe.SuperposClr = fcBaseColor;
    DessinerInfoChar(ACanvas, AFace, glyphe, taLeftJustify, vaCenter, fondBadge);
}

void TDrawButton::Dessiner() {
    TCanvas* canvas = GetCanvas();
    if (!canvas) return;
    const EnumFBITypeImage look =
        TypeImageSelonEtat(GetEnabled(), Pressed() || ForcedDown(), FDown, Hot());
    const TRect r = GetBoundsRect();
    const bool image = AvecImage();
    TRect fond = r;
    if (FAvecFace && !image)
        fond = {r.Left + kRetraitFace, r.Top + kRetraitFace, r.Right - kRetraitFace,
                r.Bottom - kRetraitFace};
    if (image) ConstruireImagesEtats(look);
    PreparerCanvas();

    // Where the pictogram goes: the whole face, or beside the caption.
    TRect face = fond;
    TRect legende;
    const bool avecLegende = !FCaption.empty();
    if (avecLegende) {
        CalculerTailleTexte();
        const int marge = MargeBouton();
        const TSize picto = TaillePictoAvecLegende(*canvas, r, look);
        const int bloc = picto.cx > 0 ? picto.cx + 2 * marge : 0;
        // Laid out inside the face, so that neither the pictogram nor a
        // cut caption runs over its frame.
        const int largeur = fond.Largeur();
        const int place = bloc > 0 ? largeur - bloc - marge : largeur - 2 * marge;
        FTextSize.cx = std::max(0, std::min(FTextSize.cx, place));
        const int debut = (largeur - FTextSize.cx - bloc) / 2 + fond.Left;
        int xPicto, xLegende;
        if (FImageAGauche) {
            xPicto = debut;
            xLegende = debut + bloc;
        } else {
            // Without pictogram the caption stays centred, clear of the
            // frame on both sides.
            xLegende = bloc > 0 ? debut + marge : debut;
            xPicto = xLegende + FTextSize.cx + marge;
        }
        legende = {xLegende, r.Top, xLegende + FTextSize.cx, r.Bottom};
        face.Left = xPicto;
        // The dots are centred in their own box, not over the caption.
        if (FTroisPoints) face.Right = std::min(face.Right, xPicto + picto.cx);
    }

    if (FTroisPoints || FGlyphe.Initialized()) {
        canvas->Brush.Style = bsSolid;
        PreparerCanvasEtat(*canvas, fond, look, FAvecFace, clNone, clNone, clNone);
        if (FTroisPoints)
            DessinerTroisPoints(*canvas, face, 2 * MargeBouton(),
                                VXJeuxCouleurs::CouleurTexte(GetEnabled()));
        else
            DessinerGlyphe(*canvas, face, look);
    } else if (image) {
        if (const TVXPngImage* etat = FImagesEtats[look].get())
            canvas->Draw(face.Left, face.Top, *etat);
    }

    if (avecLegende) {
        canvas->Brush.Style = bsClear;
        VXDrawText::DessinerTexteAligneDansRect(*canvas, legende, FCaption, taLeftJustify,
                                                {dtoSingleLine}, clNone);
        FTextRect = legende;
    }
}

}  // namespace vx
