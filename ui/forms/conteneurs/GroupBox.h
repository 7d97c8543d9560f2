#pragma once
// TVXCustomGroupBox (TVXGroupBox): the group box of the screens, in the
// skin font over a filled background, 5 pixels of padding inside.
//
// Usable area: the window layer's (caption line, frame, padding), given
// back the caption's line when the box has no caption, so an untitled
// box wastes no line; layout code reads it through IClientRectAtypique.
// The frame of such a box runs along its top edge, above the content.
//
// Activation: with GestionActivation (on at first), enabling or disabling
// the box switches every control inside it (the relay's rules: a child
// that relays is switched, not walked into) and fires SurActivation after
// enabling; without it only the box's own state changes.
//
// Height: AjusterHauteurContenu(H) makes the usable area exactly H high,
// keeping Left, Top and Width; a box aligned left, right or client keeps
// its size (its height is its parent's). AjusterHauteurAuContenu asks the
// height of the content (VXControlsUtils::CalculerTailleSelonAlign).
//
//   auto* groupe = new TVXGroupBox(cadre);
//   groupe->SetParent(cadre);
//   groupe->SetAlign(alTop);
//   groupe->SetCaption(u"Connexion");
//   ... children aligned alTop ...
//   groupe->AjusterHauteurAuContenu();

#include <memory>

#include "ui/controls/conteneurs/ClientRectAtypique.h"
#include "ui/controls/conteneurs/TransmetteurActivation.h"
#include "ui/window/controles/BoiteGroupe.h"

namespace vx {

class TVXCustomGroupBox : public TCustomGroupBox,
                          public IClientRectAtypique,
                          public ITransmetteurActivable {
public:
    explicit TVXCustomGroupBox(TComponent* AOwner);
    ~TVXCustomGroupBox() override;

    // IClientRectAtypique: (0, 0, Width, Height) through AdjustClientRect.
    TRect GetClientRectAtypique() override;
    // ITransmetteurActivable, delegated to the relay.
    TNotifyEvent GetSurActivation() override;
    void SetSurActivation(TNotifyEvent AEvenement) override;
    void MAJActivationDesDescandants(bool AActivation) override;

    bool GestionActivation() const { return FGestionActivation; }
    void SetGestionActivation(bool AValue) { FGestionActivation = AValue; }

    void AjusterHauteurContenu(int AHauteur);
    void AjusterHauteurAuContenu();

protected:
    void AdjustClientRect(TRect& ARect) override;
    void Paint() override;
    void EnabledChanged() override;

private:
    std::unique_ptr<TVXTransmetteurActivation> FTransmetteur;
    bool FGestionActivation = true;
};

class TVXGroupBox : public TVXCustomGroupBox {
public:
    explicit TVXGroupBox(TComponent* AOwner) : TVXCustomGroupBox(AOwner) { SetColor(clWindow); }
};

}  // namespace vx
