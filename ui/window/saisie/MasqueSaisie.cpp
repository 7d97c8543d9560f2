/*
 * Parses an edit mask once into a row of positions, then converts between edit text and value by
 * walking that row. The constructor sets the whole state; the other methods are const and return
 * new texts. Accepter is the one judge of what fits a position: filling, reading back and checking
 * all go through it, so they agree with each other. An object without positions hands texts
 * through unchanged.
 */
#include "ui/window/saisie/MasqueSaisie.h"

#include <unicode/uchar.h>

#include <algorithm>

namespace vx {

namespace {

// The mask's end: the first ";" that no "\" makes literal.
std::size_t FinMasque(StringView AEditMask) {
    for (std::size_t i = 0; i < AEditMask.size(); ++i) {
        // The character after "\" is stepped over whatever it is: "a\;b;0" ends at index 4, not at
        // 2.
        if (AEditMask[i] == u'\\') {
            ++i;
            continue;
        }
        if (AEditMask[i] == u';') return i;
    }
    return AEditMask.size();
}

// Only spaces at the two ends go; a text made of spaces alone gives an empty one.
String SansBlancsAuxBords(String ATexte) {
    const auto debut = ATexte.find_first_not_of(u' ');
    if (debut == String::npos) return {};
    const auto fin = ATexte.find_last_not_of(u' ');
    return ATexte.substr(debut, fin - debut + 1);
}

}  // namespace

TMasqueSaisie::TMasqueSaisie(StringView AEditMask) {
    const std::size_t fin = FinMasque(AEditMask);
    TCasse casse = TCasse::Aucune;
    for (std::size_t i = 0; i < fin; ++i) {
        const Char c = AEditMask[i];
        TPosition p;
        p.Casse = casse;
        // In this switch "continue" moves on to the next mask character without adding a position,
        // while "break" leads to the push_back below. The case in force was copied into p
        // beforehand, so a ">" or "<" acts on later positions only.
        switch (c) {
            case u'!':
                FInverse = true;
                continue;
            case u'>':
                casse = TCasse::Majuscules;
                continue;
            case u'<':
                // "<>" ends the case mapping.
                if (i + 1 < fin && AEditMask[i + 1] == u'>') {
                    casse = TCasse::Aucune;
                    ++i;
                } else {
                    casse = TCasse::Minuscules;
                }
                continue;
            case u'\\':
                if (++i >= fin) continue;  // a lone "\" at the end: nothing
                p.Litteral = AEditMask[i];
                break;
            case u'0':
            case u'9':
                p.Genre = TGenre::Chiffre;
                p.Requis = c == u'0';
                break;
            case u'#':
                p.Genre = TGenre::ChiffreSigne;
                break;
            case u'L':
            case u'l':
                p.Genre = TGenre::Lettre;
                p.Requis = c == u'L';
                break;
            case u'A':
            case u'a':
                p.Genre = TGenre::LettreChiffre;
                p.Requis = c == u'A';
                break;
            case u'C':
            case u'c':
                p.Genre = TGenre::Quelconque;
                p.Requis = c == u'C';
                break;
            default:
                p.Litteral = c;
                break;
        }
        FPositions.push_back(p);
    }
    if (fin >= AEditMask.size()) return;
    // The fields after the mask: "0" leaves the literals out; the blank
    // character is the first of the third field.
    const StringView reste = AEditMask.substr(fin + 1);
    // An empty second field is not "0": "00;;*" saves the literals and takes "*" as its blank. A
    // missing or empty third field leaves "_".
    const auto pointVirgule = reste.find(u';');
    const StringView sauves = reste.substr(0, pointVirgule);
    FLitterauxSauves = sauves != u"0";
    if (pointVirgule != StringView::npos && pointVirgule + 1 < reste.size())
        FBlanc = reste[pointVirgule + 1];
}

bool TMasqueSaisie::EstLitteral(int APos) const {
    return APos < 0 || APos >= Longueur() ||
           FPositions[static_cast<std::size_t>(APos)].Genre == TGenre::Litteral;
}

Char TMasqueSaisie::Accepter(int APos, Char ACar) const {
    // Also refuses positions out of range, before FPositions is indexed.
    if (EstLitteral(APos)) return 0;
    const TPosition& p = FPositions[static_cast<std::size_t>(APos)];
    // Digits are the ASCII ones only, whereas letters follow Unicode: "é" is a letter here.
    const bool chiffre = ACar >= u'0' && ACar <= u'9';
    const bool lettre = u_isalpha(ACar) != 0;
    bool convient = false;
    switch (p.Genre) {
        case TGenre::Chiffre:
            convient = chiffre;
            break;
        case TGenre::ChiffreSigne:
            convient = chiffre || ACar == u'+' || ACar == u'-';
            break;
        case TGenre::Lettre:
            convient = lettre;
            break;
        case TGenre::LettreChiffre:
            convient = lettre || chiffre;
            break;
        case TGenre::Quelconque:
            // Control characters are refused, 0 among them, which keeps 0 free to mean "does not
            // fit".
            convient = ACar >= 0x20;
            break;
        case TGenre::Litteral:
            break;
    }
    if (!convient) return 0;
    // ICU's simple mapping turns one character into one, so a position never grows: "ß" stays as
    // it is.
    if (p.Casse == TCasse::Majuscules) return static_cast<Char>(u_toupper(ACar));
    if (p.Casse == TCasse::Minuscules) return static_cast<Char>(u_tolower(ACar));
    return ACar;
}

bool TMasqueSaisie::EstUnLitteral(Char ACar) const {
    return std::any_of(FPositions.begin(), FPositions.end(), [&](const TPosition& p) {
        return p.Genre == TGenre::Litteral && p.Litteral == ACar;
    });
}

bool TMasqueSaisie::Remplie(int APos, Char ACar) const {
    return Accepter(APos, ACar) != 0;
}

int TMasqueSaisie::PositionSaisieSuivante(int APos) const {
    int i = std::max(APos, 0);
    while (i < Longueur() && EstLitteral(i)) ++i;
    return i;
}

int TMasqueSaisie::PositionSaisiePrecedente(int APos) const {
    // APos itself is left out, and one past the end is brought back to it: in "00/00", 3 gives 1,
    // the literal at 2 being skipped.
    int i = std::min(APos, Longueur()) - 1;
    while (i >= 0 && EstLitteral(i)) --i;
    return i;
}

String TMasqueSaisie::TexteEditionVide() const {
    return TexteEdition(StringView(), FBlanc);
}

// Two cursors move together: i over the positions, j over the value, both from the end with "!".
// Under "!0000\/90\/90;1;0", "2026/1/5" is read backwards: "5" goes to position 9, the "/" met at
// 8 waits and leaves the blank "0", then matches the literal at 7. The month goes the same way,
// and the result is "2026/01/05".
String TMasqueSaisie::TexteEdition(StringView AValeur, Char ABlanc) const {
    if (EstVide()) return String(AValeur);
    const int n = Longueur();
    String texte(static_cast<std::size_t>(n), ABlanc);
    const int longueur = static_cast<int>(AValeur.size());
    // The value is read in the direction the mask fills: from its end with "!".
    const int pas = FInverse ? -1 : 1;
    int j = FInverse ? longueur - 1 : 0;
    const auto reste = [&] { return FInverse ? j >= 0 : j < longueur; };
    for (int k = 0; k < n; ++k) {
        const int i = FInverse ? n - 1 - k : k;
        const TPosition& p = FPositions[static_cast<std::size_t>(i)];
        if (p.Genre == TGenre::Litteral) {
            texte[static_cast<std::size_t>(i)] = p.Litteral;
            // A saved literal stands in the value: it is passed over there.
            if (FLitterauxSauves && reste() && AValeur[static_cast<std::size_t>(j)] == p.Litteral)
                j += pas;
            continue;
        }
        // The value has run out, but the loop goes on: the literals still ahead must be put in
        // place.
        if (!reste()) continue;
        const Char lu = AValeur[static_cast<std::size_t>(j)];
        const Char c = Accepter(i, lu);
        // A saved literal where a character was expected: the value left
        // this position out ("2026/1/5"), the literal is for later.
        if (!c && FLitterauxSauves && EstUnLitteral(lu)) continue;
        // A character that does not fit is used up and its position stays blank. This is how a
        // space keeps a gap: " 5" under "99;1;_" gives "_5".
        j += pas;
        if (c) texte[static_cast<std::size_t>(i)] = c;
    }
    return texte;
}

String TMasqueSaisie::Valeur(StringView ATexteEdition) const {
    if (EstVide()) return String(ATexteEdition);
    String valeur;
    for (int i = 0; i < Longueur(); ++i) {
        const TPosition& p = FPositions[static_cast<std::size_t>(i)];
        const Char c = i < static_cast<int>(ATexteEdition.size())
                           ? ATexteEdition[static_cast<std::size_t>(i)]
                           : 0;
        if (p.Genre == TGenre::Litteral) {
            if (FLitterauxSauves) valeur += p.Litteral;
            continue;
        }
        // A missing character becomes a space so that those after it keep their places: "1_ 23"
        // under "00 00;0;_" gives "1 23", which TexteEdition lays out as "1_ 23" again.
        valeur += Remplie(i, c) ? c : u' ';
    }
    // The trim forgets on which side the blank stood; the mask's direction restores it. "_5" under
    // "!99;0;_" gives "5", which goes back to the right.
    return SansBlancsAuxBords(std::move(valeur));
}

String TMasqueSaisie::Ajuster(StringView ATexte) const {
    if (EstVide()) return String(ATexte);
    String texte = TexteEditionVide();
    std::size_t j = 0;
    for (int i = 0; i < Longueur(); ++i) {
        if (EstLitteral(i)) continue;
        // Characters refused by a position are dropped for good, and j never goes back: "12-34"
        // under "00/00" loses its "-" and gives "12/34". The filling runs from the left even with
        // "!".
        while (j < ATexte.size()) {
            const Char c = Accepter(i, ATexte[j++]);
            if (c) {
                texte[static_cast<std::size_t>(i)] = c;
                break;
            }
        }
    }
    return texte;
}

int TMasqueSaisie::PremiereErreur(StringView ATexteEdition) const {
    for (int i = 0; i < Longueur(); ++i) {
        const TPosition& p = FPositions[static_cast<std::size_t>(i)];
        if (!p.Requis) continue;
        // A text shorter than the mask lacks its last positions: an empty one gives the first
        // required position.
        const bool dedans = i < static_cast<int>(ATexteEdition.size());
        if (!dedans || !Remplie(i, ATexteEdition[static_cast<std::size_t>(i)])) return i;
    }
    return -1;
}

String TMasqueSaisie::Effacer(StringView ATexteEdition, int ADebut, int ALongueur) const {
    String texte(ATexteEdition);
    // The range is clipped at both ends: a start of -2 with a length of 3 clears position 0 alone.
    // Nothing shifts, the text keeps its length. Without a mask all positions count as literals,
    // so the text comes back unchanged.
    const int fin = std::min(ADebut + ALongueur, static_cast<int>(texte.size()));
    for (int i = std::max(ADebut, 0); i < fin; ++i)
        if (!EstLitteral(i)) texte[static_cast<std::size_t>(i)] = FBlanc;
    return texte;
}

String FormatMaskText(StringView AEditMask, StringView AValeur) {
    // The space passed here takes the place of the mask's own blank character.
    return TMasqueSaisie(AEditMask).TexteEdition(AValeur, u' ');
}

}  // namespace vx
