#pragma once
// TCustomMaskEdit: a one-line edit whose text follows an entry mask
// (saisie/MasqueSaisie.h says how masks read). Without a mask it is a
// plain edit.
//
// Two texts: EditText is what the edit shows (literals in place, missing
// characters as the mask's blank character), Text is the value the program
// reads and writes (SetText lays a value out by the mask). OnChange fires
// whenever the edit text changes.
//
// Typing overwrites: a character goes to the first position at or after
// the caret that takes characters (a literal under the caret that equals it
// is passed over), and the caret moves on past literals; a character that
// does not fit beeps. Backspace blanks the position before the caret,
// Delete the one under it, either the whole selection when there is one.
// Left and Right move from one position that takes characters to the next,
// over the literals. Ctrl+V types the clipboard's text, Ctrl+X copies the
// selection and blanks it; whatever else changes the native text (a paste
// from its menu) is laid out again by the mask. Escape gives back the text
// the edit had when it took the focus, when it changed (else the key goes
// on to the form).
//
// Leaving the edit validates it (ValidateEdit): a required position left
// blank raises EMasqueSaisie, puts the caret there and brings the focus
// back. A derived edit may replace the rule.
//
//   auto* date = new TCustomMaskEdit(this);
//   date->SetEditMask(u"!0000\\/90\\/90;1;0");
//   date->SetText(u"2026/12/19");

#include "foundation/core/ChaineRessource.h"
#include "foundation/core/Exception.h"
#include "ui/window/controles/Edition.h"
#include "ui/window/saisie/MasqueSaisie.h"

namespace vx {

VX_RESOURCESTRING(EditionMasque_RS_SaisieIncomplete,
                  u"La saisie est incomplète : complétez-la ou appuyez sur Échap pour "
                  u"retrouver la valeur précédente");

class EMasqueSaisie : public Exception {
public:
    using Exception::Exception;
};

class TCustomMaskEdit : public TEdit {
public:
    explicit TCustomMaskEdit(TComponent* AOwner);

    const String& EditMask() const { return FEditMask; }
    // The value is kept, laid out by the new mask.
    void SetEditMask(String AEditMask);
    bool IsMasked() const { return !FMasque.EstVide(); }
    const TMasqueSaisie& Masque() const { return FMasque; }

    String EditText() const { return TEdit::Text(); }
    // Laid out by the mask when it does not follow it.
    void SetEditText(const String& ATexte);
    String Text() const;
    void SetText(const String& AValeur);

    // Raises EMasqueSaisie (the caret on the first blank required
    // position) when the edit text is incomplete.
    virtual void ValidateEdit();

protected:
    void Dispatch(TMessage& AMessage) override;
    void KeyDown(WORD& AKey, TShiftState AShift) override;
    void KeyPress(Char& AKey) override;

    // The edit text written with the caret at APosition.
    void EcrireTexteEdition(const String& ATexte, int APosition);

private:
    // The character typed at the caret; False when it did not fit.
    bool TaperCaractere(Char ACar);
    void EffacerAvant();
    void EffacerSous();
    void DeplacerCurseur(bool AVersLaDroite);
    void Coller();
    void Couper();
    void Sortir();

    String FEditMask;
    TMasqueSaisie FMasque;
    String FTexteEntree;  // the edit text when the focus came, or the program wrote it
    bool FEcriture = false;
};

}  // namespace vx
