#pragma once
// TVXCustomComboBox: the skinned drop-down list of the screens; TVXComboBox
// is the same box as the screens place it.
//
// Look: bold Arial 8 in the main text colour, 20 pixels high at 96 DPI at
// the control's resolution, a drop-down list (csDropDownList) of up to 30
// rows.
//
// Placeholder (DefaultText): painted in italic Arial 8, secondary text
// colour, in the closed box while no item is chosen (ItemIndex -1), the list
// is closed and the box has no edit window.
//
// Dropped width: the first drop-down after items were added, inserted or
// deleted makes the list as wide as the widest item (OnCalcItemWidth when
// set, else the item's text in the box's font) plus a scroll bar and 10
// pixels, never narrower than the box (LargeurContenu).
//
// Owner drawing: the chosen item in the closed box goes to
// OnClosedBoxDrawItem when set, every other row (and the closed box
// without it) to OnComboBoxDrawItem when set; the background is filled
// first. Without handlers the window layer draws the text.
//
// Hint: when the text shown does not fit the closed box, the hint shows it
// (above the box's own hint, if any).

#include <functional>

#include "foundation/core/Types.h"
#include "ui/window/controles/ComboBox.h"

namespace vx {

using TVXDrawItem =
    std::function<void(TWinControl* AControl, TCanvas* ACnvs, int AIndex, int AItemWidth,
                       int AItemHeight, const TRect& ATxtRect, TOwnerDrawState AState)>;
using TVXCalcItemWidth = std::function<int(TWinControl* AControl, TCanvas* ACnvs, int AIndex)>;

class TVXCustomComboBox : public TCustomComboBox {
public:
    explicit TVXCustomComboBox(TComponent* AOwner);

    const String& DefaultText() const { return FDefaultText; }
    void SetDefaultText(String ATexte);
    // The placeholder is what the closed box shows now.
    bool TexteParDefautAffiche() const;
    // The widest item (or the text without item) + a scroll bar + 10.
    int LargeurContenu();
    // Chooses the first item equal to AText; its index, -1 when none
    // (the choice then does not change).
    int SelectionnerTexte(StringView AText);
    bool DonnerFocus();
    // The rectangle the closed box last drew its text in.
    const TRect& RectTexteFerme() const { return FRectTexteFerme; }

    TVXDrawItem OnClosedBoxDrawItem, OnComboBoxDrawItem;
    TVXCalcItemWidth OnCalcItemWidth;

protected:
    void CreateWnd() override;
    void ChangeScale(int AM, int AD) override;
    bool CanResize(int& ANouvelleLargeur, int& ANouvelleHauteur) override;
    void AdjustDropDown() override;
    void DrawItem(int AIndex, const TRect& ARect, TOwnerDrawState AState) override;
    void Dispatch(TMessage& AMessage) override;

private:
    void PeindreTexteParDefaut(const TDrawItemStruct& ADessin);
    void PreparerDessin(TOwnerDrawState AState, const TRect& ARect);
    int LargeurTexte(StringView ATexte);

    int FHauteurStandard = 20;
    bool FLargeurListePerimee = true;
    String FDefaultText;
    TRect FRectTexteFerme;
};

class TVXComboBox : public TVXCustomComboBox {
public:
    using TVXCustomComboBox::TVXCustomComboBox;
};

}  // namespace vx
