/*
 * Reads a typed duration into days: blanks, an optional sign, then either a decimal number
 * (hundredths of an hour, or sequences) or hours and minutes. TLecteur moves through the text
 * once, and the first number is read in both cases, which applies its maximum to decimal entries
 * too. The result is checked against the limits last, once the sign is applied.
 */
#include "foundation/time/SaisieHoraire.h"

#include <limits>

#include "foundation/core/Exception.h"
#include "foundation/text/ParametresFormat.h"
#include "foundation/text/TexteReel.h"

namespace vx {

namespace {

using TErreur = TSaisieHoraire::TypeErreurSaisieHoraire;

bool EstBlanc(Char c) {
    return c == u'\t' || c == u'\n' || c == u'\r' || c == u' ';
}
bool EstChiffre(Char c) {
    return c >= u'0' && c <= u'9';
}

class TLecteur {
public:
    explicit TLecteur(StringView ATexte) : FTexte(ATexte) {}

    bool Fin() const { return FPos >= FTexte.size(); }
    Char Courant() const { return FTexte[FPos]; }
    std::size_t Position() const { return FPos; }
    void Avancer() { ++FPos; }
    void SauterBlancs() {
        while (!Fin() && EstBlanc(Courant())) ++FPos;
    }
    void SauterNonChiffres() {
        while (!Fin() && !EstChiffre(Courant())) ++FPos;
    }
    // The digits at the position; False as soon as the number exceeds the maximum.
    bool LireNombre(long long& ANombre) {
        ANombre = 0;
        while (!Fin() && EstChiffre(Courant())) {
            ANombre = ANombre * 10 + (Courant() - u'0');
            // Tested after each digit, so a long string of digits is refused well before ANombre
            // could overflow.
            if (ANombre > TSaisieHoraire::kNombreMaximum) return false;
            ++FPos;
        }
        return true;
    }
    StringView Reste(std::size_t ADepuis) const { return FTexte.substr(ADepuis); }

private:
    StringView FTexte;
    std::size_t FPos = 0;
};

// The maximum in whole hours; a maximum beyond any count (no limit) keeps
// every lone number in hours.
long long HeuresMaximum(TypeDuree ADureeMax) {
    // A limit too large to round to an integer raises ERangeError; the extreme value of the same
    // sign then stands in for it, so the comparison in ValiderSaisie still works.
    try {
        return Duree::EnUnitesArrondies(ADureeMax, 24);
    } catch (const ERangeError&) {
        return ADureeMax > 0 ? std::numeric_limits<long long>::max()
                             : std::numeric_limits<long long>::min();
    }
}

}  // namespace

TSaisieHoraire::TypeErreurSaisieHoraire TSaisieHoraire::ValiderSaisie(
    StringView AChaine, TypeOptionsSaisieDuree AOptionSaisieDuree, TypeDuree ADureeMin,
    TypeDuree ADureeMax, TypeDuree ADureeSequence, TypeDuree& ADureeSaisie) {
    ADureeSaisie = 0;
    TLecteur l(AChaine);
    l.SauterBlancs();
    if (l.Fin()) return esFormatInvalide;
    bool negatif = false;
    if (l.Courant() == u'+' || l.Courant() == u'-') {
        negatif = l.Courant() == u'-';
        l.Avancer();
        l.SauterBlancs();
    }
    // A sign must be followed by a number.
    if (l.Fin() || !EstChiffre(l.Courant())) return esFormatInvalide;

    // Set after the sign, so that the decimal reading sees the digits alone and the sign is
    // applied once, at the end.
    const std::size_t debut = l.Position();
    const bool commenceParZero = l.Courant() == u'0';
    long long heures = 0;
    if (!l.LireNombre(heures)) return esDureeHorsLimite;

    TypeDuree duree = 0;
    if (AOptionSaisieDuree.Contient(SD_EnCentieme) || AOptionSaisieDuree.Contient(SD_EnSequence)) {
        TFormatSettings parametres = ParametresFormat();
        if (!l.Fin()) {
            const Char c = l.Courant();
            // Comma and point are both accepted whatever the locale: the character that follows
            // the first digits becomes the separator for this reading only.
            if (c == u',' || c == u'.' || c == parametres.DecimalSeparator)
                parametres.DecimalSeparator = c;
        }
        double valeur = 0;
        if (!TryStrToFloat(l.Reste(debut), valeur, parametres)) return esFormatInvalide;
        duree = AOptionSaisieDuree.Contient(SD_EnCentieme) ? valeur / 24 : valeur * ADureeSequence;
    } else {
        long long minutes = 0;
        l.SauterNonChiffres();
        // Also reached by "8h", as the letters after the number have been skipped.
        if (l.Fin()) {
            // One number: hours when it cannot be HHMM, otherwise HHMM.
            const long long heuresMax = HeuresMaximum(ADureeMax);
            // With a limit of 24 hours, "45" is 45 hours, and "830" is neither below 24 nor below
            // 100, so it splits into 8h30. With a limit of 200 hours "150" stays 150 hours. A
            // leading zero forces HHMM: "0830" is 8h30 and "08" is 8 minutes.
            if (!commenceParZero && (heures < heuresMax || heures < 100)) {
                minutes = 0;
            } else {
                minutes = heures % 100;
                heures /= 100;
            }
        } else {
            if (!l.LireNombre(minutes)) return esDureeHorsLimite;
            l.SauterNonChiffres();
            if (!l.Fin()) return esFormatInvalide;
        }
        // Applies to both ways of writing: "8h75" and "875" are refused alike.
        if (minutes >= 60) return esFormatInvalide;
        duree = static_cast<double>(minutes + heures * 60) / 1440;
    }
    if (negatif) duree = -duree;
    // Stored before the limits are tested, so an out-of-range duration still reaches the caller;
    // the earlier error returns leave 0.
    ADureeSaisie = duree;
    // The minimum is allowed but the maximum is not: with a limit of 1.0, "24h00" is out of range
    // and "23h59" passes.
    if (duree >= ADureeMax || duree < ADureeMin) return esDureeHorsLimite;
    return esAucune;
}

}  // namespace vx
