#pragma once
// TVXButton: the push button of forms and boxes, in the skin font, sized
// from its caption and kept evenly spaced with the buttons of its group.
//
// Size: with AutoSize (the default) the button is as wide as its caption
// plus 15 px on each side and as high as it plus 8 px, never below 69 × 22
// (96-DPI pixels, scaled to the button's resolution). It is measured again
// when the caption or the font changes, when AutoSize is set, after
// loading and after a change of resolution. Growing or shrinking, it keeps
// its right edge (GroupeAlignement taRightJustify, the default) or its
// left edge (taLeftJustify).
//
// Groups: the TVXButton children of one parent that share a
// GroupeAlignementIndex other than -1. Each time a member is measured
// (AutoSize on or not), the group is packed 6 px apart around it: aligned
// right, the buttons left of it follow it and the rightmost stays; aligned
// left, the ones right of it follow it. A change of resolution scales the
// places of a group as they are and measures each button again, without
// packing (the parent scales its children one after the other).
//
//   auto* ok = new TVXButton(boite);
//   ok->SetParent(boite);
//   ok->SetBounds(260, 10, 69, 22);
//   ok->SetGroupeAlignementIndex(1);     // with the other buttons of row 1
//   ok->SetCaption(u"Valider");           // measured, the row packed again
//
// Bound to an action, the button is disabled while the click runs (the
// action's work included, a modal box say) and enabled again after, also
// when the click raises.

#include <vector>

#include "foundation/core/Types.h"
#include "ui/drawing/texte/TypesDessin.h"
#include "ui/window/controles/Bouton.h"

namespace vx {

class TVXButton : public TButton {
public:
    explicit TVXButton(TComponent* AOwner);

    bool AutoSize() const { return FAutoSizeBouton; }
    // The platform's AutoSize stays off: the button sizes itself.
    void SetAutoSize(bool AValue);
    TAlignment GroupeAlignement() const { return FGroupeAlignement; }
    // Given to every button of the group; nothing moves.
    void SetGroupeAlignement(TAlignment AValue);
    int GroupeAlignementIndex() const { return FGroupeAlignementIndex; }
    // Joining a group (a value other than -1) packs it; -1 leaves it.
    void SetGroupeAlignementIndex(int AValue);

    // Measures the caption (with AutoSize), then packs the group.
    void AjusterTaille();
    // The buttons of this one's group among its parent's children, in the
    // parent's order or, with ATrier, by the edge each keeps (its right
    // edge aligned right, its Left aligned left; equal edges in the
    // parent's order); False when none (no parent, or no group).
    bool ListerGroupe(std::vector<TVXButton*>& AListe, bool ATrier) const;
    void ArrangerGroupe();

    void Click() override;
    void Loaded() override;
    void ChangeScale(int AM, int AD) override;

protected:
    void Dispatch(TMessage& AMessage) override;

private:
    TSize MesurerCaption();
    bool DansUnGroupe() const { return FGroupeAlignementIndex != -1; }
    // The edge a size change leaves in place.
    int BordGarde() const;

    bool FAutoSizeBouton = true;
    TAlignment FGroupeAlignement = taRightJustify;
    int FGroupeAlignementIndex = -1;
    TSize FTailleBouton{};       // the measured caption, then the button's size
    bool FMiseAEchelle = false;  // in ChangeScale: the group is not packed
};

}  // namespace vx
