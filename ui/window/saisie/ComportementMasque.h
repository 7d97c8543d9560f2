#pragma once
// TComportementMasque: what makes an edit follow an entry mask
// (MasqueSaisie.h says how masks read), for any edit of ours: the
// window layer's mask edit and the skinned one hold one each and hand it
// their keys and messages after their own handling.
//
// Two texts: EditText is what the edit shows (literals in place, missing
// characters as the mask's blank character), Text is the value the program
// reads and writes (SetText lays a value out by the mask). Without a mask
// both are the edit's text.
//
// Typing overwrites: a character goes to the first position at or after
// the caret that takes characters, and the caret moves on past literals; a
// character that fits nowhere beeps, unless it is the next literal ("/" in
// a date), which the caret then passes. Backspace blanks the position
// before the caret, Delete the one under it, either the whole selection
// when there is one. Left and Right move from one position that takes
// characters to the next, over the literals. Ctrl+V types the clipboard's
// text, Ctrl+X (Shift+Delete) copies the selection and blanks it; whatever
// else changes the native text (a paste from its menu) is laid out again by
// the mask. Escape gives back the text the edit had when it took the focus
// (or the program last wrote), when it changed; else the key goes on to the
// form.
//
// Leaving the edit (Sortir, on CM_EXIT) runs the edit's validation; a
// refusal goes on to the caller and the focus comes back to the edit
// once the focus change is over.
//
// UI thread only.

#include <functional>

#include "foundation/core/ChaineRessource.h"
#include "foundation/core/Exception.h"
#include "ui/window/Messages.h"
#include "ui/window/Touches.h"
#include "ui/window/saisie/MasqueSaisie.h"

namespace vx {

class TEdit;

VX_RESOURCESTRING(EditionMasque_RS_SaisieIncomplete,
                  u"La saisie est incomplète : complétez-la ou appuyez sur Échap pour "
                  u"retrouver la valeur précédente");

class EMasqueSaisie : public Exception {
public:
    using Exception::Exception;
};

class TComportementMasque {
public:
    // AEdit: the edit it works on, which outlives it.
    explicit TComportementMasque(TEdit& AEdit) : FEdit(AEdit) {}

    const String& EditMask() const { return FEditMask; }
    // The value is kept, laid out by the new mask.
    void SetEditMask(String AEditMask);
    bool IsMasked() const { return !FMasque.EstVide(); }
    const TMasqueSaisie& Masque() const { return FMasque; }

    String EditText() const;
    // Laid out by the mask when it does not follow it.
    void SetEditText(const String& ATexte);
    String Text() const;
    void SetText(const String& AValeur);

    // Raises EMasqueSaisie (the caret on the first blank required
    // position) when the edit text is incomplete.
    void ValiderParDefaut();
    // Runs AValider; when it raises, the focus comes back to the edit
    // afterwards and the error goes on.
    void Sortir(const std::function<void()>& AValider);

    // After the edit's own handling.
    void KeyDown(WORD& AKey, TShiftState AShift);
    void KeyPress(Char& AKey);
    // Before the edit's own handling; True when the message was handled
    // here (the edit goes no further).
    bool Dispatch(TMessage& AMessage);

private:
    void EcrireTexteEdition(const String& ATexte, int APosition);
    // The character typed at the caret; False when it did not fit.
    bool TaperCaractere(Char ACar);
    void EffacerAvant();
    void EffacerSous();
    void DeplacerCurseur(bool AVersLaDroite);
    void Coller();
    void Couper();

    TEdit& FEdit;
    String FEditMask;
    TMasqueSaisie FMasque;
    String FTexteEntree;  // the edit text when the focus came, or the program wrote it
    bool FEcriture = false;
};

}  // namespace vx
