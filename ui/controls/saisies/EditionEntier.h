#pragma once
// TVXEditEntier: a right-aligned edit that takes an integer, negative when
// allowed, within bounds when given, or shows a special text instead of a
// number (several values that differ, for one).
//
// Typing: a character is refused with a beep unless it is a digit, or a
// minus sign when negatives are allowed and the text outside the selection
// has none; the text it would make must keep the sign first and be no
// longer than the bound it is compared with (the sign counts: with bounds
// −50..200, "−50" and "250" may be typed, "−500" may not). Control
// characters other than Backspace (Ctrl+C, Ctrl+V, Ctrl+A) are dropped the
// same way; Tab, Return and Escape, which the edit keeps for the entry
// that uses it (WM_GETDLGCODE), are dropped without a beep. A text that is
// not a number (pasted through the context menu) is replaced by the last
// value.
//
// Validation: typing only checks lengths, so leaving the edit (focus loss)
// or Return brings a value outside the bounds back to the nearer bound, and
// the text shows the value (not while the special text is shown).
//
//   auto* e = new TVXEditEntier(this);
//   e->SetBornes(true, -50, 200);
//   e->SetValeur(10);
//   e->OnChange = [e](TControl*) { Utiliser(e->Valeur()); };

#include <optional>

#include "ui/window/controles/Edition.h"

namespace vx {

class TVXEditEntier : public TEdit {
public:
    explicit TVXEditEntier(TComponent* AOwner);

    int Valeur() const { return FValeur; }
    int ValeurMin() const { return FValeurMin; }
    int ValeurMax() const { return FValeurMax; }
    bool NegatifsAutorises() const { return FNegatifsAutorises; }
    const String& TexteSpecial() const { return FTexteSpecial; }
    // An emptied text sets the value to 0 (else the value stays).
    bool VideVautZero = false;

    // Bounds apply only when AMin ≠ AMax; bounds that start at 0 or above
    // leave no room for a minus sign.
    void SetBornes(bool ANegatifs, int AMin, int AMax);
    bool ABornes() const { return FValeurMin != FValeurMax; }
    void SetValeur(int AValue);
    // A given text replaces the special text; the value becomes 0 and the
    // special text is shown.
    void AfficherTexteSpecial(std::optional<String> AText = std::nullopt);
    // The text is the special text (case-insensitively).
    bool AfficheTexteSpecial() const;
    bool EstVide() const { return Text().empty(); }
    bool ValeurDansBornes() const;
    // Brings the value within the bounds and shows it (unless the special
    // text is shown); run on focus loss and Return.
    void Valider();

    // The text rules, on a text as it would be after a key.
    static bool TexteValide(const String& S);
    static bool SigneValide(const String& S);
    bool LongueurValide(const String& S) const;

protected:
    void Dispatch(TMessage& AMessage) override;
    void KeyDown(WORD& AKey, TShiftState AShift) override;
    void KeyPress(Char& AKey) override;
    virtual void Change();

private:
    bool CaractereAutorise(Char ACar) const;
    // The text the typed character would leave (the selection replaced).
    String TexteApres(Char ACar) const;
    // Writes the text without validating it again.
    void EcrireTexte(const String& ATexte);

    int FValeur = 0;
    int FValeurMin = 0;
    int FValeurMax = 0;
    bool FNegatifsAutorises = false;
    String FTexteSpecial = u"XXX";
    bool FMiseAJour = false;
};

}  // namespace vx
