/*
 * Adds skin data, a private caption, deferred resize events and activation relaying to a plain
 * panel. Two helpers owned by the panel do the skin and activation work, and the public methods
 * forward to them. Dispatch links window messages to the rest: sizes drive the resize events,
 * painting triggers the skin lookup, and a font change alters the caption format. Setters that
 * affect the drawing only store the value and invalidate; Paint does the drawing.
 */
#include "ui/controls/conteneurs/PanneauSkin.h"

#include "ui/drawing/couleurs/JeuxCouleurs.h"
#include "ui/drawing/dpi/PreparationSkin.h"

namespace vx {

TVXCustomSkinPanel::TVXCustomSkinPanel(TComponent* AOwner)
    : TCustomPanel(AOwner),
      FVXSkinInformations(std::make_unique<TVXCustomSkinnable>(this)),
      FTransmetteurActivation(std::make_unique<TVXTransmetteurActivation>(this)) {
    // Routed through the virtual InitialiserSkinData, so a descendant can react to the data by
    // overriding it.
    FVXSkinInformations->SetOnInitialiseSkinData(
        [this](TVXSkinData* ASkinData) { InitialiserSkinData(ASkinData); });
    VXDPI::PreparerControleSkin(this, StyleElementsAucun);
    VXJeuxCouleurs::InitialiserPoliceStandard(&Font());
    FontChanged();
    SetColor(VXJeuxCouleurs::CouleurFond());
    SetParentColor(true);
    // The font set above is the skin's, not one given: the caption keeps
    // the default format.
    FCaptionFormat = pcfDefault;
}

TVXCustomSkinPanel::~TVXCustomSkinPanel() {
    // The timer stops before the helpers go. Each reset leaves its pointer null before the helper
    // is deleted, so a call coming back into the panel meanwhile is stopped by the null tests in
    // the methods above and below.
    FRedimension.Arreter();
    FVXSkinInformations.reset();
    FTransmetteurActivation.reset();
}

TNotifyEvent TVXCustomSkinPanel::GetSurActivation() {
    return FTransmetteurActivation ? FTransmetteurActivation->GetSurActivationB() : TNotifyEvent{};
}

void TVXCustomSkinPanel::SetSurActivation(TNotifyEvent AEvenement) {
    if (FTransmetteurActivation) FTransmetteurActivation->SetSurActivationB(std::move(AEvenement));
}

void TVXCustomSkinPanel::MAJActivationDesDescandants(bool AActivation) {
    if (FTransmetteurActivation) FTransmetteurActivation->MAJActivationDesDescandants(AActivation);
}

void TVXCustomSkinPanel::SetCaption(String AValue) {
    // The inherited caption is emptied on each call, even when the new text is refused below.
    TControl::SetCaption(String());
    if (AValue == FCaption) return;
    // The name must be non-empty for the comparison to count: on an unnamed panel an empty AValue
    // would equal Name, and the caption could never be cleared.
    if (!Name().empty() && AValue == Name()) return;
    FCaption = std::move(AValue);
    Invalidate();
}

void TVXCustomSkinPanel::SetCaptionFormat(TypePCaptionFormat AFormat) {
    FCaptionFormat = AFormat;
    Invalidate();
}

void TVXCustomSkinPanel::SetShowCaption(bool AValue) {
    if (FShowCaption == AValue) return;
    FShowCaption = AValue;
    Invalidate();
}

void TVXCustomSkinPanel::SetAlignment(TAlignment AValue) {
    FAlignment = AValue;
    Invalidate();
}

void TVXCustomSkinPanel::SetVerticalAlignment(TVerticalAlignment AValue) {
    FVerticalAlignment = AValue;
    Invalidate();
}

void TVXCustomSkinPanel::SetParent(TWinControl* AParent) {
    TCustomPanel::SetParent(AParent);
    if (FVXSkinInformations) FVXSkinInformations->ApresSetParent();
}

void TVXCustomSkinPanel::InitialiserSkinData(TVXSkinData* ASkinData) {
    Declencher(OnPostInitSkinData, ASkinData);
}

bool TVXCustomSkinPanel::VerifierSkinData() {
    if (!FVXSkinInformations) return false;
    // Init runs only while no data is there, so the call made at each paint costs little once the
    // data is found.
    return FVXSkinInformations->IsInitialized() || FVXSkinInformations->Init();
}

void TVXCustomSkinPanel::DoPreResize() {
    Declencher(OnPreResize, this);
}

void TVXCustomSkinPanel::DoPostResize() {
    Declencher(OnPostResize, this);
    if (FShowCaption) Invalidate();
}

void TVXCustomSkinPanel::CreateWnd() {
    TCustomPanel::CreateWnd();
    if (FPremiereFenetreFaite) return;
    // A window can be made again later in the panel's life. The flag is raised before the hook, so
    // a window recreated by the hook itself does not run it twice.
    FPremiereFenetreFaite = true;
    ApresPremiereCreationFenetre();
}

void TVXCustomSkinPanel::Paint() {
    TCustomPanel::Paint();
    if (FShowCaption) {
        // The caption's format starts from the panel's font (pcfCustomized
        // keeps it as it is).
        Canvas()->Font = Font();
        VXShowCaption::DessinerShowCaption(*Canvas(), Color(), ClientRect(), FCaption, FAlignment,
                                           FVerticalAlignment, FCaptionFormat, FLabelRect);
    } else {
        // With no caption drawn, LabelRect must not keep the earlier place.
        FLabelRect = TRect{};
    }
    // The design frame marks an empty panel only; the first child control makes it disappear.
    if (EtatContient(csDesigning) && ControlCount() == 0)
        VXControlsUtils::DessinerCadreConception(
            *Canvas(), this, VXControlsUtils::kCadreNom | VXControlsUtils::kCadrePosition, taCenter,
            vaCenter);
}

void TVXCustomSkinPanel::EnabledChanged() {
    TCustomPanel::EnabledChanged();
    if (FGestionActivation) MAJActivationDesDescandants(Enabled());
}

void TVXCustomSkinPanel::Dispatch(TMessage& AMessage) {
    switch (AMessage.Msg) {
        case WM_SIZE: {
            // Read once, before the base class handles the size, so that the pre-resize event and
            // the timer restart are either both done or both skipped.
            const bool chargement = EtatContient(csLoading);
            if (!chargement) DoPreResize();
            TCustomPanel::Dispatch(AMessage);
            if (!chargement) FRedimension.Relancer();
            return;
        }
        case WM_TIMER:
            // False means the timer is not the resize one; the message then goes on to the base
            // class.
            if (FRedimension.Echeance(AMessage)) {
                DoPostResize();
                return;
            }
            break;
        case WM_ERASEBKGND:
        case WM_PAINT:
            // The window layer erases while it paints: the lookup of the
            // erasing is made at the paint too.
            VerifierSkinData();
            break;
        case CM_VISIBLECHANGED:
            TCustomPanel::Dispatch(AMessage);
            // The base class has handled the change by now. Solder is asked only when the panel is
            // visible, so hiding it leaves a pending resize waiting.
            if (Visible() && FRedimension.Solder()) DoPostResize();
            return;
        case CM_FONTCHANGED:
            // The later call wins: a SetCaptionFormat made after the font change replaces this
            // format, one made before it is lost.
            FCaptionFormat = pcfCustomized;
            break;
        default:
            break;
    }
    TCustomPanel::Dispatch(AMessage);
}

}  // namespace vx
