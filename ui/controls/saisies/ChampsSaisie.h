#pragma once
// The fields of the in-place entries (Saisies.h opens them): a borderless
// text field, TChampsSaisieSimple, and a borderless integer field,
// TChampsSaisieEntier, each laid for one entry over a zone of the control
// that owns it and freed when the entry ends.
//
// Both are made hidden, without auto-selection, in the standard skin font,
// with the entry state at esInit and OnExit ending the entry as a press
// elsewhere (Saisies::ValiderSurSortie). Their KeyDown runs the keyboard
// step of the entries first (Saisies::TraiterToucheValidation): Escape
// cancels, a key the validation function accepts validates, and such a
// key never reaches the edit's own handling. They take any size: the
// zone's height, not the standard edit height. While their owner is a grid
// (IHoteSaisieEnPlace), every change of their font comes back to Arial,
// regular, in the grid's text size, keeping its colour.
//
// The text field keeps Tab, Return, Escape, Left and Right from its form,
// and may filter the characters (TypeProcKeyOverride): each typed
// character goes through the filter; a paste (Ctrl+V) and every change of
// the text run the whole text through it again, the caret kept.
//
// The integer field keeps the integer edit's keys and typing rules, but
// neither Return nor the loss of the focus brings its value within the
// bounds: the entry checks the bounds itself and tells the user.
//
//   auto* champ = new TChampsSaisieSimple(panneau);
//   champ->SetParent(panneau);
//   champ->SetFonctionValidation(&Saisies::ValidationParRetourOuTabulation);
//   champ->Placer(zone);
//
// UI thread only.

#include "ui/controls/saisies/EditionEntier.h"
#include "ui/controls/saisies/EditionSkin.h"
#include "ui/controls/saisies/Saisies.h"

namespace vx {

// What both fields share: the keyboard step's settings and result, the
// entry-state interface, auto-selection on entry, placement and the font.
template <class TBase>
class TChampSaisieEnPlace : public TBase, public IControleDynamiqueSaisie {
public:
    explicit TChampSaisieEnPlace(TComponent* AOwner);

    // The whole text selected each time the field takes the focus.
    bool AutoSelect = false;
    void SetRefuserVide(bool A) { FRefuserVide = A; }
    bool RefuserVide() const { return FRefuserVide; }
    // Empty: Enter only.
    void SetFonctionValidation(TypeFonctionToucheValidation AFonction) {
        FFonctionValidation = std::move(AFonction);
    }
    // The key that validated the entry; tvAucune until one did.
    TypeToucheDeValidation ToucheValidation() const { return FToucheValidation; }
    void OublierToucheValidation() { FToucheValidation = tvAucune; }
    // An empty rectangle hides the field; otherwise its window is made, it
    // lies over ARect (its parent's client coordinates), shows, and takes
    // the focus when it can.
    void Placer(const TRect& ARect);

    // IControleDynamiqueSaisie.
    bool EstVisible() override { return this->Visible(); }
    HWND GetHandle() override { return this->Handle(); }
    bool EstVide() override { return this->Text().empty(); }
    // The field is owned by its control, not by references.
    HRESULT QueryInterface(const TGUID& AIid, void** AObjet) override;
    std::int32_t _AddRef() override { return -1; }
    std::int32_t _Release() override { return -1; }

protected:
    void CreateWnd() override;
    void Dispatch(TMessage& AMessage) override;
    void KeyDown(WORD& AKey, TShiftState AShift) override;
    bool CanResize(int& ANouvelleLargeur, int& ANouvelleHauteur) override;
    bool CanAutoSize(int& ANouvelleLargeur, int& ANouvelleHauteur) override;

private:
    void AppliquerPolice();

    bool FRefuserVide = false;
    TypeFonctionToucheValidation FFonctionValidation;
    TypeToucheDeValidation FToucheValidation = tvAucune;
};

extern template class TChampSaisieEnPlace<TVXEdit>;
extern template class TChampSaisieEnPlace<TVXEditEntier>;

class TChampsSaisieSimple : public TChampSaisieEnPlace<TVXEdit> {
public:
    explicit TChampsSaisieSimple(TComponent* AOwner);

    // Empty: no filter.
    void SetFiltreCaractere(TypeProcKeyOverride AFiltre) { FFiltreCaractere = std::move(AFiltre); }

protected:
    void Dispatch(TMessage& AMessage) override;
    void KeyPress(Char& AKey) override;

private:
    // The whole text through the filter, from the last character to the
    // first; a changed text is written back with the caret where it was.
    // True when it changed.
    bool Refiltrer();

    TypeProcKeyOverride FFiltreCaractere;
    bool FRefiltrage = false;
};

class TChampsSaisieEntier : public TChampSaisieEnPlace<TVXEditEntier> {
public:
    using TChampSaisieEnPlace<TVXEditEntier>::TChampSaisieEnPlace;

protected:
    void Dispatch(TMessage& AMessage) override;
};

}  // namespace vx
