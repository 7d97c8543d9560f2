#pragma once
// TVXCustomSkinPanel (TVXSkinPanel): the panel every skinned container is
// built on (title bars, lists, calendars, the panels of the screens).
//
// Skin: the panel takes part in the skin data (ISkinnable, delegated to
// its holder): it looks its data up when parented and before painting,
// passes it down to its skinned descendants, and fires
// OnPostInitSkinData with the skin data as sender when data arrives.
//
// Caption: the window layer's caption stays empty; the panel keeps its own
// (Caption), drawn by Paint only while ShowCaption is on, with
// CaptionFormat and the two alignments, where LabelRect then tells. A
// caption equal to the panel's Name is refused, so that a panel named by
// its designer shows no caption it was not given. A font change makes the
// caption's format pcfCustomized (the font given is the one drawn with).
//
// Resizing: each WM_SIZE fires OnPreResize first, then restarts window
// timer 1 (1 ms) of the panel; when it fires, OnPostResize comes, once
// after a burst of size changes. A hidden panel resized, then shown, gets
// its OnPostResize when it shows. Nothing of it while loading.
//
// Activation: with GestionActivation, enabling or disabling the panel
// switches its content (ITransmetteurActivable, the relay's rules) and
// fires SurActivation after enabling.
//
//   auto* bandeau = new TVXSkinPanel(cadre);
//   bandeau->SetParent(cadre);
//   bandeau->SetAlign(alTop);
//   bandeau->SetCaption(u"Paramètres");
//   bandeau->SetShowCaption(true);
//   bandeau->OnPostInitSkinData = [bandeau](TVXSkinData* D) {
//       bandeau->SetColor(D->JeuCouleurs().CouleurClaire);
//   };

#include <cstdint>
#include <functional>
#include <memory>

#include "ui/controls/communs/RedimensionDifferee.h"
#include "ui/controls/conteneurs/ShowCaption.h"
#include "ui/controls/conteneurs/TransmetteurActivation.h"
#include "ui/controls/skin/SkinData.h"
#include "ui/drawing/texte/TypesDessin.h"
#include "ui/window/controles/Panneau.h"

namespace vx {

class TVXCustomSkinPanel : public TCustomPanel, public ITransmetteurActivable, public ISkinnable {
public:
    explicit TVXCustomSkinPanel(TComponent* AOwner);
    ~TVXCustomSkinPanel() override;

    VX_DELEGUER_SKINNABLE(FVXSkinInformations.get())

    // ITransmetteurActivable: SurActivation is kept by the relay.
    TNotifyEvent GetSurActivation() override;
    void SetSurActivation(TNotifyEvent AEvenement) override;
    void MAJActivationDesDescandants(bool AActivation) override;

    // The panel's own caption (the window layer's stays empty).
    const String& Caption() const { return FCaption; }
    void SetCaption(String AValue);
    TypePCaptionFormat CaptionFormat() const { return FCaptionFormat; }
    void SetCaptionFormat(TypePCaptionFormat AFormat);
    bool ShowCaption() const { return FShowCaption; }
    void SetShowCaption(bool AValue);
    TAlignment Alignment() const { return FAlignment; }
    void SetAlignment(TAlignment AValue);
    TVerticalAlignment VerticalAlignment() const { return FVerticalAlignment; }
    void SetVerticalAlignment(TVerticalAlignment AValue);
    // Where the caption was last drawn; empty while none is shown.
    const TRect& LabelRect() const { return FLabelRect; }
    bool GestionActivation() const { return FGestionActivation; }
    void SetGestionActivation(bool AValue) { FGestionActivation = AValue; }
    // The skin holder (never nil while the panel lives).
    TVXCustomSkinnable* VXSkinInformations() const { return FVXSkinInformations.get(); }
    // Whether the post-resize timer runs.
    bool PostResizeEnAttente() const { return FRedimension.EnAttente(); }

    TNotifyEvent OnPreResize, OnPostResize;
    // After skin data arrived; the sender is the skin data.
    std::function<void(TVXSkinData* ASender)> OnPostInitSkinData;

    void SetParent(TWinControl* AParent) override;
    void Dispatch(TMessage& AMessage) override;

protected:
    virtual void InitialiserSkinData(TVXSkinData* ASkinData);
    // The skin data is there, or was found now among the parents.
    virtual bool VerifierSkinData();
    virtual void DoPreResize();
    virtual void DoPostResize();
    // Once, after the panel's first window was made.
    virtual void ApresPremiereCreationFenetre() {}
    void CreateWnd() override;
    void Paint() override;
    void EnabledChanged() override;

private:
    String FCaption;
    TypePCaptionFormat FCaptionFormat = pcfDefault;
    TRect FLabelRect;
    std::unique_ptr<TVXCustomSkinnable> FVXSkinInformations;
    std::unique_ptr<TVXTransmetteurActivation> FTransmetteurActivation;
    bool FGestionActivation = false;
    bool FShowCaption = false;
    TAlignment FAlignment = taCenter;
    TVerticalAlignment FVerticalAlignment = vaCenter;
    bool FPremiereFenetreFaite = false;
    TRedimensionDifferee FRedimension{*this};
};

class TVXSkinPanel : public TVXCustomSkinPanel {
public:
    using TVXCustomSkinPanel::TVXCustomSkinPanel;
};

}  // namespace vx
