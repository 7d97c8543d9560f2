// The rules of the numeric edit that follow the keyboard: cleaning a text
// as it is typed or pasted, the characters that are no digits, and the
// steps of the arrows and the wheel.

#include <algorithm>
#include <cmath>

#include "ui/controls/saisies/ReglesNumeriques.h"

namespace vx {

namespace {

// Decimals such as 0.58 have no exact binary form, so a sum like 0.58 + 0.01 may land just above
// 0.59. The margin keeps such a sum from carrying too early in Incrementer.
constexpr double kEpsilon = 1e-9;

bool EstChiffre(Char AC) {
    return AC >= u'0' && AC <= u'9';
}

// Signed on purpose: the loops below start at Longueur(S) - 1 and count down past 0, which an
// unsigned size would wrap on an empty text.
int Longueur(const String& S) {
    return static_cast<int>(S.size());
}

// Removes S[AI], keeping the caret on the same character.
void Effacer(String& S, int AI, int& AC) {
    S.erase(static_cast<std::size_t>(AI), 1);
    // Caret position AC lies before S[AC], so only a removal at a lower index shifts it.
    if (AI < AC) --AC;
}

}  // namespace

// Works in passes whose order matters: leading zeros, stray signs, foreign characters, digit
// counts, then the bounds. Each pass relies on the one before, so the digit counts may assume that
// only digits, one leading sign and one separator are left.
TNettoyage TReglesNumeriques::Nettoyer(String S, int C) const {
    TInputErrors E;
    int L = 0;
    // The number of integer digits allowed, sign not counted; the tests below treat 0 as no limit.
    const int N = CalculerNbChiffres();
    const Char sep = Separateur();

    // A vtTime text keeps its leading zeros, as in "08:30". Elsewhere "007" with the caret at 3
    // becomes "7" with the caret at 1, and "000" becomes "0".
    if (ValueType != vtTime) {
        int zeros = 0;
        while (zeros < Longueur(S) && S[static_cast<std::size_t>(zeros)] == u'0') ++zeros;
        if (zeros > 0) {
            S.erase(0, static_cast<std::size_t>(zeros));
            if (S.empty()) {
                S = u"0";
                C = 1;
            } else {
                C = std::max(0, C - zeros);
            }
        }
    }

    // Going from the end means index 0 is judged last, when the other signs are gone: "--" first
    // becomes "-", which is then removed as a sign without a number.
    for (int i = Longueur(S) - 1; i >= 0; --i) {
        if (S[static_cast<std::size_t>(i)] != u'-') continue;
        if (i != 0 || !NegatifsPermis() || S == u"-") {
            Effacer(S, i, C);
            E.Inclure(ieBadRange);
        }
    }

    if (ValueType == vtInteger) {
        for (int i = Longueur(S) - 1; i >= 0; --i) {
            const Char c = S[static_cast<std::size_t>(i)];
            if (!EstChiffre(c) && c != u'-') {
                Effacer(S, i, C);
                E.Inclure(ieBadChar);
            }
        }
        const bool negatif = !S.empty() && S[0] == u'-';
        // The sign takes a place of its own: with N = 3, "-1234" is cut to "-123" and "1234" to
        // "123".
        const int permis = negatif ? N + 1 : N;
        if (N > 0 && Longueur(S) > permis) {
            S.resize(static_cast<std::size_t>(permis));
            E.Inclure(ieBadRange);
        }
    } else {
        // From the end: the last separator character stays (as the
        // separator), the earlier ones go, and so does anything else that
        // is neither a digit nor a sign.
        bool separateurVu = false;
        for (int i = Longueur(S) - 1; i >= 0; --i) {
            const Char c = S[static_cast<std::size_t>(i)];
            if (EstSeparateur(c)) {
                if (separateurVu) {
                    // An extra separator goes without an error, unlike a foreign character.
                    Effacer(S, i, C);
                } else {
                    S[static_cast<std::size_t>(i)] = sep;
                    separateurVu = true;
                }
            } else if (!EstChiffre(c) && c != u'-') {
                Effacer(S, i, C);
                E.Inclure(ieBadChar);
            }
        }
        // P is the index of the first decimal, 0 when there is no separator: for "12,5" it is 3.
        // Every change to the integer part below has to move it too.
        int P = separateurVu ? static_cast<int>(S.find(sep)) + 1 : 0;
        const bool negatif = !S.empty() && S[0] == u'-';
        if (P > 0) {
            // Stripping the leading zeros turned "0,5" into ",5"; the zero is put back here so
            // that the integer part is never empty.
            if (P == 1) {
                S = u"0" + S;
                P = 2;
                C = 2;
            }
            if (P == Longueur(S)) {
                // The zero added is selected: the next digit replaces it.
                S += u'0';
                C = P;
                L = 1;
            }
            const int apres = Longueur(S) - P;
            // Beyond two minute digits the rest is dropped silently. Minutes above 59 are
            // reported, but stay in the text.
            if (HeuresOuTemps() && apres >= 2) {
                if (apres > 2) S.resize(static_cast<std::size_t>(P + 2));
                const String minutes = S.substr(static_cast<std::size_t>(P), 2);
                if (!EstChiffre(minutes[0]) || !EstChiffre(minutes[1]) ||
                    (minutes[0] - u'0') * 10 + (minutes[1] - u'0') > 59)
                    E.Inclure(ieDoublePrecision);
            } else if (apres > static_cast<int>(Decimal)) {
                S.resize(static_cast<std::size_t>(P + static_cast<int>(Decimal)));
                C = Longueur(S);
                E.Inclure(ieDoublePrecision);
            }
            // For a negative text this count includes the sign, hence the comparison with N + 1.
            // With N = 3, "-1234,5" has 5 characters before the separator and becomes "-123,5".
            const int avant = P - 1;
            const String suite = S.substr(static_cast<std::size_t>(P));
            if (N > 0 && negatif && avant > N + 1) {
                S = S.substr(0, static_cast<std::size_t>(N + 1)) + sep + suite;
                P = N + 2;
                C = std::min(C, P - 1);
                E.Inclure(ieBadRange);
            } else if (N > 0 && !negatif && avant > N) {
                // With N = 3, typing the 4 of "1234,56" gives "123,46" with the caret at 5: the
                // digit overwrites the first decimal, and no error is raised.
                if (C == N + 1) {
                    // The digit that overflowed was just typed: it becomes
                    // the first decimal, and typing goes on after it.
                    S = S.substr(0, static_cast<std::size_t>(N)) + sep +
                        S[static_cast<std::size_t>(N)] +
                        (suite.empty() ? String() : suite.substr(1));
                    C = N + 2;
                } else {
                    S = S.substr(0, static_cast<std::size_t>(N)) + sep + suite;
                    if (!HeuresOuTemps()) {
                        C = std::min(C, N);
                        E.Inclure(ieBadRange);
                    }
                }
                P = N + 1;
            }
        } else if (N > 0) {
            // Only a positive text overflows into decimals: with N = 3, "1234" becomes "123,4"
            // with the caret at the end, while "-1234" is cut to "-123" with an error.
            if (negatif && Longueur(S) > N + 1) {
                S.resize(static_cast<std::size_t>(N + 1));
                E.Inclure(ieBadRange);
            } else if (!negatif && Longueur(S) > N) {
                // The separator comes by itself after the integer digits.
                S = S.substr(0, static_cast<std::size_t>(N)) + sep + S[static_cast<std::size_t>(N)];
                C = Longueur(S);
            }
        }
    }

    double v = 0;
    // The right number of digits can still be out of bounds: with a maximum of 100, "150" passes
    // the count and is caught here. The text is left as it is, only the error is added.
    if (!E.Contient(ieBadRange) && !SansBornes() && EssayerLireValeur(S, v) &&
        (v < BorneBasse() || v > BorneHaute()))
        E.Inclure(ieBadRange);

    TNettoyage r;
    // Several cuts above shorten S without moving the caret, so it is brought back inside the
    // text. Both lengths must be read before S is moved into the result.
    r.Curseur = std::clamp(C, 0, Longueur(S));
    r.LongueurSelection = std::min(L, Longueur(S) - r.Curseur);
    r.Texte = std::move(S);
    r.Erreurs = E;
    return r;
}

TFrappe TReglesNumeriques::Frapper(Char AC, StringView ATexte, int ACurseur, int ASelStart,
                                   int ASelLength) const {
    TFrappe f;
    // Digits pass unchecked here; limiting their number is the work of Nettoyer.
    if (AC == 0 || AC == 0x1B || AC == u'\r' || AC == u'\t' || EstChiffre(AC)) {
        f.Caractere = AC;
        return f;
    }
    const String texte(ATexte);
    // The deletion is tried on a copy. If it leaves "12,", Nettoyer would make "12,0" of it and
    // the decimals could never be erased, so "12" is given instead and the key is dropped. In
    // other cases the key goes on and the edit deletes by itself.
    if (AC == u'\b') {
        String local = texte;
        if (ASelLength > 0)
            local.erase(static_cast<std::size_t>(ASelStart), static_cast<std::size_t>(ASelLength));
        else if (ACurseur > 0)
            local.erase(static_cast<std::size_t>(ACurseur - 1), 1);
        // A separator left last goes with the digit after it: the
        // decimals are gone, so is the mark that there are some.
        if (!local.empty() && local != texte && EstSeparateur(local.back())) {
            local.pop_back();
            f.Curseur = Longueur(local);
            f.Texte = std::move(local);
            return f;
        }
        f.Caractere = AC;
        return f;
    }
    // The sign is a toggle that works wherever the caret stands: "12" with the caret at 2 becomes
    // "-12" with the caret at 3, and a second press undoes it. The character itself is never
    // passed on.
    if (AC == u'-') {
        if (!NegatifsPermis()) {
            f.Erreurs = TInputErrors{ieBadRange};
        } else if (!texte.empty() && texte[0] == u'-') {
            f.Texte = texte.substr(1);
            f.Curseur = std::max(0, ACurseur - 1);
        } else if (texte.find(u'-') == String::npos) {
            f.Texte = u"-" + texte;
            f.Curseur = ACurseur + 1;
        }
        return f;
    }
    if (EstSeparateur(AC)) {
        if (ValueType == vtInteger) {
            f.Erreurs = TInputErrors{ieBadChar};
        } else if (const auto i = texte.find(Separateur()); i != String::npos) {
            // A second separator is not inserted: in "12,5" it moves the caret to 3, just before
            // the decimals.
            f.Curseur = static_cast<int>(i) + 1;
        } else {
            f.Caractere = Separateur();
        }
        return f;
    }
    f.Erreurs = TInputErrors{ieBadChar};
    return f;
}

// With two decimals and an increment of 1, a caret at 3 in "12,50" steps by 0.01, and a caret at
// 2, still before the separator, by 1.
double TReglesNumeriques::PasCourant(StringView ATexte, int ACurseur, double AIncrement) const {
    const Char sep = Separateur();
    const auto i = sep != 0 ? ATexte.find(sep) : StringView::npos;
    if (i != StringView::npos && ACurseur > static_cast<int>(i))
        return std::pow(10.0, -static_cast<int>(Decimal)) * AIncrement;
    return AIncrement;
}

// In hours the decimals are minutes: 8.59 plus 0.01 would pass 0.59 and gives 9. With two decimals
// 1.99 gives 2. When AValeur is NaN the comparison fails and the plain sum is returned.
double TReglesNumeriques::Incrementer(double AV, double AP, double AValeur) const {
    if (AP < 1 && ValueType != vtInteger) {
        const double fraction = AValeur - std::trunc(AValeur);
        // The decimals carry into the integer part where they would pass
        // their last value: 59 minutes, or all nines at the precision.
        const double dernier =
            HeuresOuTemps() ? 0.59 : 1 - std::pow(10.0, -static_cast<int>(Decimal));
        if (AP + fraction > dernier + kEpsilon) return std::trunc(AV) + 1;
    }
    return AV + AP;
}

// std::clamp requires the low bound not to exceed the high one.
double TReglesNumeriques::BornerPas(double AV) const {
    return std::clamp(AV, BorneBasse(), BorneHaute());
}

}  // namespace vx
