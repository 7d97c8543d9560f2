/*
 * Paints a windowless control's content through the virtual Dessiner, into FTampon or straight
 * onto the control's canvas, and copies the buffer when the parent paints. FDessine tells Paint
 * whether the buffer can be copied as it stands; colour, font and visibility messages clear it,
 * and Dessiner sets it. Painting code takes its canvas from CanvasDessin and must cope with null,
 * which it gets outside a paint when there is neither a buffer nor a forced canvas.
 */
#include "ui/drawing/zones/ZoneDessin.h"

#include <algorithm>

#include "foundation/objects/GardeSortie.h"
#include "ui/drawing/couleurs/JeuxCouleurs.h"
#include "ui/drawing/zones/ExempleConception.h"
#include "ui/window/bulles/Bulles.h"
#include "ui/window/controles/ControleFenetre.h"

namespace vx {

namespace {

int Borner(int AValeur) {
    return std::clamp(AValeur, 0, kTailleMaxTampon);
}

}  // namespace

TVXCustomDrawingZone::TVXCustomDrawingZone(TComponent* AOwner)
    : TGraphicControl(AOwner), FImagesDrag(std::make_unique<TImageList>(0, 0)) {
    ControlStyle |= csOpaque;
    VXJeuxCouleurs::InitialiserPoliceStandard(&Font());
    FontChanged();
    VXJeuxCouleurs::InitialiserPoliceStandard(&FTampon.Canvas().Font);
    SetBounds(Left(), Top(), 65, 17);
}

TCanvas* TVXCustomDrawingZone::CanvasDessin() {
    if (CanvasForce) return CanvasForce;
    if (FDoubleBuffer) return &FTampon.Canvas();
    return Canvas();
}

void TVXCustomDrawingZone::SetDoubleBuffer(bool A) {
    if (FDoubleBuffer == A) return;
    FDoubleBuffer = A;
    FDessine = false;
    Invalidate();
}

void TVXCustomDrawingZone::RecopierTampon() {
    if (!FDoubleBuffer) return;
    if (Canvas()) {
        Canvas()->Draw(0, 0, FTampon);
        return;
    }
    // Outside a paint: on the parent's window image, where the zone shows.
    TWinControl* parent = Parent();
    if (!parent || !parent->HandleAllocated()) return;
    // Left and Top are relative to the parent's client area, so its frame is added: a zone at 10
    // behind a frame of 2 is drawn at 12.
    parent->CanvasFenetre().Draw(parent->Cadre().Left + Left(), parent->Cadre().Top + Top(),
                                 FTampon);
}

int TVXCustomDrawingZone::LargeurDessin() const {
    return FDoubleBuffer ? FTampon.Width() : Width();
}

int TVXCustomDrawingZone::HauteurDessin() const {
    return FDoubleBuffer ? FTampon.Height() : Height();
}

void TVXCustomDrawingZone::EffacerFond() {
    TCanvas* canvas = CanvasDessin();
    if (!canvas) return;
    canvas->Font = Font();
    canvas->Brush.Color = Color();
    canvas->FillRect(canvas->ClipRect());
}

void TVXCustomDrawingZone::Dessiner() {
    // Set before painting, so a message that makes the content stale meanwhile is not overwritten.
    FDessine = true;
    // The background comes first because the brush it leaves on the canvas fills the strips when
    // the buffer grows.
    EffacerFond();
    DimensionnerTampon();
}

void TVXCustomDrawingZone::DimensionnerTampon() {
    const int largeur = Borner(Width());
    const int hauteur = Borner(Height());
    if (!FDoubleBuffer) {
        if (largeur != Width() || hauteur != Height()) SetBounds(Left(), Top(), largeur, hauteur);
        return;
    }
    const int ancienneLargeur = FTampon.Width();
    const int ancienneHauteur = FTampon.Height();
    // Growing on one side is enough to come here: from 65 by 17 to 100 by 30, dx is 35 and dy 13,
    // and the strips (65, 0, 100, 30) and (0, 17, 100, 30) are filled. To 100 by 10, dy is -7 and
    // only the right strip is filled.
    if (ancienneLargeur < largeur || ancienneHauteur < hauteur) {
        const int dx = largeur - ancienneLargeur;
        const int dy = hauteur - ancienneHauteur;
        TCanvas& canvas = FTampon.Canvas();
        FPlumeSauvee = canvas.Pen;
        FPinceauSauve = canvas.Brush;
        FTampon.SetSize(std::max(0, ancienneLargeur + dx), std::max(0, ancienneHauteur + dy));
        TCanvas& agrandi = FTampon.Canvas();
        agrandi.Pen = FPlumeSauvee;
        agrandi.Brush = FPinceauSauve;
        agrandi.Brush.Style = bsSolid;
        if (dx > 0) agrandi.FillRect({ancienneLargeur, 0, largeur, hauteur});
        if (dy > 0) agrandi.FillRect({0, ancienneHauteur, largeur, hauteur});
        agrandi.Pen = FPlumeSauvee;
        agrandi.Brush = FPinceauSauve;
    } else {
        FTampon.SetSize(largeur, hauteur);
    }
}

void TVXCustomDrawingZone::EntreeSurvol() {
    if (!SuiviSurvol) return;
    FDrawContexts.Inclure(dcRollOver);
    Invalidate();
}

void TVXCustomDrawingZone::SortieSurvol() {
    if (!SuiviSurvol) return;
    FDrawContexts.Exclure(dcRollOver);
    Invalidate();
}

bool TVXCustomDrawingZone::EtatPermetDessin() const {
    return !EtatContient(csLoading) && !EtatContient(csReading) && !EtatContient(csDestroying);
}

void TVXCustomDrawingZone::Invalidate() {
    if (EtatPermetDessin() && Visible() && FDoubleBuffer) Dessiner();
    TGraphicControl::Invalidate();
}

void TVXCustomDrawingZone::SetBounds(int ALeft, int ATop, int AWidth, int AHeight) {
    TGraphicControl::SetBounds(ALeft, ATop, AWidth, AHeight);
    // A move alone changes nothing in the buffer and stops here. Without a buffer the drawn size
    // is the control's own, so this always returns.
    if (Width() == LargeurDessin() && Height() == HauteurDessin()) return;
    TWinControl* parent = Parent();
    if (!parent) return;
    const TRect client = parent->ClientRect();
    const TRect r = BoundsRect();
    // Edges that only touch do not count: a zone at 200 in a client area 200 wide is out of sight.
    // It is then marked stale and left for Paint.
    const bool rencontre = r.Left < client.Right && r.Right > client.Left &&
                           r.Top < client.Bottom && r.Bottom > client.Top;
    if (rencontre)
        Invalidate();
    else
        FDessine = false;
}

void TVXCustomDrawingZone::Paint() {
    if (FDoubleBuffer) {
        if (!FDessine) Dessiner();
        Canvas()->Draw(0, 0, FTampon);
    } else {
        Dessiner();
    }
}

TImageList* TVXCustomDrawingZone::GetDragImages() {
    // Replaces the former list, so a pointer returned by an earlier call is no longer valid.
    FImagesDrag = std::make_unique<TImageList>(LargeurDessin(), HauteurDessin());
    {
        FDrawContexts.Inclure(dcDrag);
        TGardeSortie fin([&] { FDrawContexts.Exclure(dcDrag); });
        Dessiner();
        FImagesDrag->Add(FTampon);
    }
    // The guard has removed dcDrag at the end of the block above, so this brings back the normal
    // content.
    Dessiner();
    return FImagesDrag.get();
}

void TVXCustomDrawingZone::Dispatch(TMessage& AMessage) {
    switch (AMessage.Msg) {
        case CM_VISIBLECHANGED:
        case CM_COLORCHANGED:
        case CM_FONTCHANGED:
            FDessine = false;
            break;
        case CM_MOUSEENTER:
            EntreeSurvol();
            break;
        case CM_MOUSELEAVE:
            SortieSurvol();
            break;
        case CM_HINTSHOW: {
            AMessage.Result = 0;
            auto* info = reinterpret_cast<THintInfo*>(AMessage.LParam);
            if (!info) return;
            String texte = Hint;
            // The handler starts from Hint and may replace the text; an empty result keeps the
            // timeouts as received.
            if (OnHintTexte) {
                Declencher(OnHintTexte, this, info->CursorPos.X, info->CursorPos.Y, texte);
                info->HintColor = clWhite;
            }
            info->HintStr = texte;
            if (!texte.empty()) {
                info->ReshowTimeout = 300;
                info->HideTimeout = 5000;
            }
            return;
        }
        default:
            break;
    }
    TGraphicControl::Dispatch(AMessage);
}

void TVXDrawingZone::Dessiner() {
    TVXCustomDrawingZone::Dessiner();
    TCanvas* canvas = CanvasDessin();
    if (!canvas) return;
    canvas->Brush.Style = bsSolid;
    canvas->Font = Font();
    canvas->Brush.Color = Color();
    // Fills again at the new size, since the inherited call painted the background before sizing
    // the buffer.
    canvas->FillRect(canvas->ClipRect());
    if (OnCustomDraw)
        Declencher(OnCustomDraw, this, *canvas, DrawContexts());
    else if (EtatContient(csDesigning))
        VXExempleZone::DessinerExempleConception(*canvas, *this);
}

}  // namespace vx
