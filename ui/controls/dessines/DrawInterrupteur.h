#pragma once
// TDrawToggleSwitch: a drawn on/off switch, twice as wide as high, between
// an optional text on each side. The left text reads bold while off, the
// right one bold while on, so the side that holds reads stronger; each
// side keeps the room of its bold width, so the switch does not move when
// it turns.
//
// A switch too narrow for its texts draws them cut, and leaves the switch
// out (with the right text) when the switch itself does not fit; the hint
// then shows the cut text under the mouse.

#include "foundation/core/Rect.h"
#include "ui/controls/dessines/DrawControls.h"
#include "ui/controls/dessines/I_EtatControleDessine.h"

namespace vx {

class TDrawToggleSwitch : public Implements<TDrawControl, IEtatControleDessine> {
public:
    using Implements::Implements;

    bool GetActif() const { return FActif; }
    // Repaints.
    void SetActif(bool AValue);
    const String& TexteGauche() const { return FTexteGauche; }
    const String& TexteDroite() const { return FTexteDroite; }
    // Either may be empty; repaints.
    void SetTextes(const String& AGauche, const String& ADroite);
    // Where the side texts were last drawn (empty, at the side, without).
    const TRect& RectTexteGauche() const { return FRectTexteGauche; }
    const TRect& RectTexteDroite() const { return FRectTexteDroite; }

    // Both texts in the regular and in the bold style of the canvas font,
    // the style given back after.
    void CalculerTailleTexte() override;
    int GetHeight() override;
    // The switch, and each text in its bold width a third of the height
    // away: the same in both states, and no text cut.
    int MesurerLargeurNaturelle() override;
    void Dessiner() override;
    // Turns first: FOnClick sees the new state.
    void Click() override;
    // The explicit hint; else the side text under the point, when it was
    // drawn narrower than it is.
    String MesurerBulle(int X, int Y) override;

    // IEtatControleDessine: the text of the side that holds.
    TypeGenre Genre() override { return gcdInterrupteur; }
    bool EstCoche() override { return FActif; }
    std::vector<String> CaptionsBoutonsEnfonces() override { return {}; }
    String TexteAffiche() override { return FActif ? FTexteDroite : FTexteGauche; }

private:
    void DessinerTexteGauche(TCanvas& ACanvas, TRect& AEtat, int AHauteur);
    void DessinerTexteDroite(TCanvas& ACanvas, int ADebut, int AHauteur);

    bool FActif = false;
    TRect FRectTexteGauche;
    TRect FRectTexteDroite;
    TSize FTailleGaucheNormale;
    TSize FTailleGaucheGras;
    TSize FTailleDroiteNormale;
    TSize FTailleDroiteGras;
    String FTexteGauche;
    String FTexteDroite;
};

}  // namespace vx
