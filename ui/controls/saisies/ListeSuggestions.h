#pragma once
// TSuggestListBox: a list of suggestions that floats under an editor, in a
// borderless window of its own above the owner's, and never takes the
// focus from the editor (neither when shown nor when clicked). A
// descendant hears the choice: a double click on an item or Return calls
// ValiderSuggestion once, after the press or the key has been fully
// handled (the current item is then the one chosen).
//
//   class TListeBalises : public TSuggestListBox {
//       void ValiderSuggestion() override { Inserer(Item(ItemIndex())); Masquer(); }
//   };
//   liste->SetBounds(ecran.X, ecran.Y, 200, 120);  // screen coordinates
//   liste->HandleNeeded();
//   liste->AfficherSansActiver();
//
// WM_CANCELMODE hides it. UI thread only.

#include "ui/window/controles/ListeChoix.h"

namespace vx {

class TSuggestListBox : public TListBox {
public:
    explicit TSuggestListBox(TComponent* AOwner);

    // Shows the window without activating it, when it exists.
    void AfficherSansActiver();
    // Hides the window, when it exists and is shown.
    void Masquer();

protected:
    virtual void ValiderSuggestion() = 0;

    QWidget* CreerWidget(QWidget* AParent) override;
    bool EstFenetreHaute() const override { return true; }
    void Dispatch(TMessage& AMessage) override;
    void KeyDown(WORD& AKey, TShiftState AShift) override;

private:
    void PosterValidation();
};

}  // namespace vx
