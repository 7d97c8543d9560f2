#include "ui/forms/conteneurs/GroupBox.h"

#include "ui/drawing/couleurs/JeuxCouleurs.h"
#include "ui/drawing/dpi/PreparationSkin.h"
#include "ui/forms/utilitaires/ControlsUtils.h"

namespace vx {

TVXCustomGroupBox::TVXCustomGroupBox(TComponent* AOwner)
    : TCustomGroupBox(AOwner), FTransmetteur(std::make_unique<TVXTransmetteurActivation>(this)) {
    VXDPI::PreparerControleSkin(this, StyleElementsClientBordure);
    VXJeuxCouleurs::InitialiserPoliceStandard(&Font());
    FontChanged();
    SetParentColor(true);
    SetPadding(TPadding{5, 5, 5, 5});
}

TVXCustomGroupBox::~TVXCustomGroupBox() {
    FTransmetteur.reset();
}

TRect TVXCustomGroupBox::GetClientRectAtypique() {
    TRect r{0, 0, Width(), Height()};
    AdjustClientRect(r);
    return r;
}

TNotifyEvent TVXCustomGroupBox::GetSurActivation() {
    return FTransmetteur ? FTransmetteur->GetSurActivationB() : TNotifyEvent{};
}

void TVXCustomGroupBox::SetSurActivation(TNotifyEvent AEvenement) {
    if (FTransmetteur) FTransmetteur->SetSurActivationB(std::move(AEvenement));
}

void TVXCustomGroupBox::MAJActivationDesDescandants(bool AActivation) {
    if (FTransmetteur) FTransmetteur->MAJActivationDesDescandants(AActivation);
}

void TVXCustomGroupBox::AjusterHauteurContenu(int AHauteur) {
    if (Align() == alLeft || Align() == alRight || Align() == alClient) return;
    const TRect r = GetClientRectAtypique();
    SetBounds(Left(), Top(), Width(), Height() + AHauteur - r.Hauteur());
}

void TVXCustomGroupBox::AjusterHauteurAuContenu() {
    AjusterHauteurContenu(VXControlsUtils::CalculerTailleSelonAlign(this, true).cy);
}

void TVXCustomGroupBox::AdjustClientRect(TRect& ARect) {
    TCustomGroupBox::AdjustClientRect(ARect);
    if (Caption().empty()) ARect.Top -= HauteurLigne();
}

void TVXCustomGroupBox::Paint() {
    TCanvas& canvas = *Canvas();
    canvas.Brush.Style = bsSolid;
    canvas.Brush.Color = Color();
    const TRect client = ClientRect();
    canvas.FillRect(client);
    if (!Caption().empty()) {
        TCustomGroupBox::Paint();
        return;
    }
    // Without a caption the usable area takes the caption's line back
    // (AdjustClientRect), so the frame runs along the top edge: drawn in the
    // middle of that line, as with a caption, it would lie under the content
    // as soon as the line is taller than the frame and the padding.
    canvas.Brush.Color = clBtnHighlight;
    canvas.FrameRect({client.Left + 1, client.Top + 1, client.Right, client.Bottom});
    canvas.Brush.Color = clBtnShadow;
    canvas.FrameRect({client.Left, client.Top, client.Right - 1, client.Bottom - 1});
}

void TVXCustomGroupBox::EnabledChanged() {
    TCustomGroupBox::EnabledChanged();
    if (FGestionActivation) MAJActivationDesDescandants(Enabled());
}

}  // namespace vx
