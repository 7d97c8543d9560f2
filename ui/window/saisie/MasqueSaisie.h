#pragma once
// Entry masks: the layout that a mask edit imposes on its text.
//
// An edit mask is up to three fields separated by ";":
//   mask ; literals saved ; blank character
// e.g. "!0000\/90\/90;1;0" (a date, literals kept, "0" shown for a missing
// digit), "!99 99 99 99 99 99;0;–" (six pairs of optional digits, blanks
// not kept, "–" shown for a missing digit), "!\+\ 999;0; ".
//
// In the mask:
//   0  a digit, required           9  a digit, optional
//   #  a digit or a sign, optional
//   L  a letter, required          l  a letter, optional
//   A  a letter or digit, required a  a letter or digit, optional
//   C  any character, required     c  any character, optional
//   >  what follows is upper-cased <  lower-cased (<> none)
//   \  the next character is a literal
//   !  a missing optional character is a leading blank (the value is
//      filled from the right) instead of a trailing one
//   ;  ends the mask. Any other character is a literal, ":" and "/"
//      included. With no mask at all the edit takes any text.
// Literals saved: "0" leaves the literals out of the value, anything else
// (or nothing) keeps them. Blank character: "_" when not given.
//
// Two texts stand for one entry: the edit text, what the edit shows (one
// character per position of the mask, literals in place, a missing
// character shown as the blank character), and the value, what the program
// reads and writes: the characters typed (a missing one as a space), the
// literals too when saved, without blanks at either end. Writing a value
// fills the positions in order from the start, or from the end with "!"
// (a short value then stands on the right).
//
// A position holds a character when the character fits it: a blank
// character that fits (the "0" of a date mask in a digit position) is a
// character like the others, never taken for a missing one.
//
// Plain values: no Qt, any thread.

#include <vector>

#include "foundation/core/Types.h"

namespace vx {

class TMasqueSaisie {
public:
    TMasqueSaisie() = default;
    explicit TMasqueSaisie(StringView AEditMask);

    // No mask: the edit takes any text.
    bool EstVide() const { return FPositions.empty(); }
    bool LitterauxSauves() const { return FLitterauxSauves; }
    Char CaractereBlanc() const { return FBlanc; }
    bool Inverse() const { return FInverse; }
    // The number of positions (characters of the edit text).
    int Longueur() const { return static_cast<int>(FPositions.size()); }
    // APos from 0; past the end: a literal.
    bool EstLitteral(int APos) const;
    // The character that ACar becomes in the position (case mapped), or 0
    // when it does not fit there (a literal position takes nothing).
    Char Accepter(int APos, Char ACar) const;
    // The first position at or after APos that takes a character
    // (Longueur() when none), and the last one before APos (-1 when none).
    int PositionSaisieSuivante(int APos) const;
    int PositionSaisiePrecedente(int APos) const;

    // The edit text of an empty entry.
    String TexteEditionVide() const;
    // The edit text of a value; missing characters shown as ABlanc.
    String TexteEdition(StringView AValeur, Char ABlanc) const;
    String TexteEdition(StringView AValeur) const { return TexteEdition(AValeur, FBlanc); }
    // The value of an edit text.
    String Valeur(StringView ATexteEdition) const;
    // An edit text of any length (the native edit's after a paste) laid
    // out again: its characters, literals skipped, in the positions that
    // take them, in order.
    String Ajuster(StringView ATexte) const;
    // The first required position without a character, -1 when the edit
    // text is complete.
    int PremiereErreur(StringView ATexteEdition) const;
    // The edit text with the position blank again (literals stay).
    String Effacer(StringView ATexteEdition, int ADebut, int ALongueur) const;

private:
    enum class TGenre { Litteral, Chiffre, ChiffreSigne, Lettre, LettreChiffre, Quelconque };
    enum class TCasse { Aucune, Majuscules, Minuscules };
    struct TPosition {
        TGenre Genre = TGenre::Litteral;
        bool Requis = false;
        TCasse Casse = TCasse::Aucune;
        Char Litteral = 0;
    };
    bool Remplie(int APos, Char ACar) const;
    // ACar is one of the mask's literals.
    bool EstUnLitteral(Char ACar) const;

    std::vector<TPosition> FPositions;
    bool FLitterauxSauves = true;
    Char FBlanc = u'_';
    bool FInverse = false;
};

// The value laid out by the mask as the edit would show it, a missing
// character shown as a space ("!99 99;0;_" and "123" give " 1 23").
String FormatMaskText(StringView AEditMask, StringView AValeur);

}  // namespace vx
