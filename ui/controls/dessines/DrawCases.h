#pragma once
// Drawn check boxes and radio buttons: a box (a square as high as the
// control) with an optional caption to its right, for choices inside list
// cells and other hosts of drawn controls.
//
// A radio button does not know its neighbours: checking it calls the
// host's FOnChecked, which unchecks the other radio buttons of the same
// group in that host (AppliquerGroupeRadio, HoteDrawControls.h) and
// repaints the host. Without FOnChecked it only repaints itself.
//
//   auto radio = CreerPossede<TDrawRadioButton>(hote, tampon, ecran, false, 25);
//   radio->SetCaption(u"Matin");
//   radio->SetGroupe(1);
//   routeur.Ajouter(Possede<TDrawControl>(radio.release()));  // wires FOnChecked

#include <functional>

#include "ui/controls/dessines/DrawControls.h"
#include "ui/controls/dessines/I_EtatControleDessine.h"

namespace vx {

class TDrawCBRB : public Implements<TDrawControl, IEtatControleDessine> {
public:
    using Implements::Implements;

    bool Checked() const { return FChecked; }

    // The caption's extent on the canvas.
    void CalculerTailleTexte() override;
    // The box alone, or the box, a box's width of room and the caption.
    int MesurerLargeurNaturelle() override;
    // The box, then the caption (not while hot: it is already on screen).
    void Dessiner() override;
    // The box's look for AEtat, in ARect.
    virtual void DessinerCase(const TRect& ARect, const TypeEtatCase& AEtat) = 0;
    virtual void SetChecked(bool AValue) { FChecked = AValue; }
    // The state changes before FOnClick, which sees the new one.
    void Click() override;

    // IEtatControleDessine.
    bool EstCoche() override { return FChecked; }
    std::vector<String> CaptionsBoutonsEnfonces() override { return {}; }
    String TexteAffiche() override { return {}; }

protected:
    // The state a click gives.
    virtual bool EtatApresClic() const = 0;

    bool FChecked = false;
};

class TDrawCheckbox : public TDrawCBRB {
public:
    using TDrawCBRB::TDrawCBRB;

    int GetHeight() override;
    void DessinerCase(const TRect& ARect, const TypeEtatCase& AEtat) override;
    TypeGenre Genre() override { return gcdCaseACocher; }

protected:
    bool EtatApresClic() const override { return !FChecked; }
};

class TDrawRadioButton;
using TDrawRadioEvent = std::function<void(TDrawRadioButton* ARadio)>;

class TDrawRadioButton : public TDrawCBRB {
public:
    using TDrawCBRB::TDrawCBRB;

    // Set by the host: called at each change of the state.
    TDrawRadioEvent FOnChecked;

    int GetHeight() override;
    void DessinerCase(const TRect& ARect, const TypeEtatCase& AEtat) override;
    // Stores the state, then tells the host (FOnChecked), else repaints.
    void SetChecked(bool AValue) override;
    int GetGroupe() const { return FGroupe; }
    // A checked radio button joining a group unchecks the others there.
    void SetGroupe(int AGroupe);
    TypeGenre Genre() override { return gcdBoutonRadio; }

protected:
    bool EtatApresClic() const override { return true; }

private:
    int FGroupe = 0;
};

}  // namespace vx
