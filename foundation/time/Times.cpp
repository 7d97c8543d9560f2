/*
 * Turns integer counts of minutes or hundredths of an hour, and times of day, into text, and
 * converts minutes to hundredths. The signed formatters split a 64-bit magnitude and write the
 * sign themselves, so -5 minutes keeps its sign although its hour part is 0. The only state kept
 * is the decimal separator.
 */
#include "foundation/time/Times.h"

#include <cstdlib>

#include "foundation/text/ConversionsTexte.h"
#include "foundation/text/ParametresFormat.h"
#include "foundation/time/Calendrier.h"

namespace vx {

namespace {

// AValeur must not be negative; above 99 only the last two digits are written.
String DeuxChiffres(int AValeur) {
    String s;
    s.push_back(static_cast<Char>(u'0' + AValeur / 10 % 10));
    s.push_back(static_cast<Char>(u'0' + AValeur % 10));
    return s;
}

// Magnitudes are taken on 64 bits so that the smallest integer has one.
long long Magnitude(int AValeur) {
    return std::llabs(static_cast<long long>(AValeur));
}

}  // namespace

Char TCustomTime::SeparateurCentiemes() {
    // Read once, so a later change of the format settings has no effect here.
    static const Char separateur = ParametresFormat().DecimalSeparator;
    return separateur;
}

String TCustomTime::HeureEnChaine(int HeureCentieme, bool EnCentiemes, bool Format,
                                  StringView CarSepar) {
    String separateur;
    if (Format) {
        if (EnCentiemes)
            separateur = String(1, SeparateurCentiemes());
        else if (CarSepar.empty())
            separateur = String(1, SeparateurHeure());
        else
            separateur = CarSepar;
    }
    const long long m = Magnitude(HeureCentieme);
    const int centiemes = static_cast<int>(m % 100);
    String s = HeureCentieme < 0 ? u"-" : u"";
    s += UIntToStr(static_cast<unsigned long long>(m / 100));
    s += separateur;
    // 99 hundredths give (594 + 5) / 10 = 59, so rounding never reaches 60 and needs no carry into
    // the hours.
    s += DeuxChiffres(EnCentiemes ? centiemes : (centiemes * 6 + 5) / 10);
    return s;
}

String TCustomTime::MinuteToString(int AMinutes, bool AAvecSepMilliers) {
    const long long m = Magnitude(AMinutes);
    String heures = UIntToStr(static_cast<unsigned long long>(m / 60));
    // Going from right to left leaves the positions still to visit unshifted: 1234567 becomes 1234
    // 567, then 1 234 567.
    if (AAvecSepMilliers)
        for (int p = static_cast<int>(heures.size()) - 3; p > 0; p -= 3)
            heures.insert(static_cast<std::size_t>(p), 1, u' ');
    String s = AMinutes < 0 ? u"-" : u"";
    s += heures;
    s.push_back(SeparateurHeure());
    s += DeuxChiffres(static_cast<int>(m % 60));
    return s;
}

int TCustomTime::MinuteToCentihour(int AMinutes) {
    const long long m = Magnitude(AMinutes);
    // Only the part below an hour is rounded: 59 min give 5930 / 60 = 98, never 100. Rounding the
    // magnitude treats both signs alike.
    const long long c = m / 60 * 100 + (m % 60 * 100 + 30) / 60;
    return static_cast<int>(AMinutes < 0 ? -c : c);
}

String TCustomTime::CentihourToString(int ACentihours, bool Minimiser) {
    const long long m = Magnitude(ACentihours);
    const int centiemes = static_cast<int>(m % 100);
    String s = ACentihours < 0 ? u"-" : u"";
    s += UIntToStr(static_cast<unsigned long long>(m / 100));
    if (Minimiser && centiemes == 0) return s;
    s.push_back(SeparateurCentiemes());
    // 1250 leaves 50 and writes the single digit 5; 1205 leaves 05 and needs both digits.
    if (Minimiser && centiemes % 10 == 0)
        s.push_back(static_cast<Char>(u'0' + centiemes / 10));
    else
        s += DeuxChiffres(centiemes);
    return s;
}

String TCustomTime::FormatHeure(TDateTime AHeure) {
    const Calendrier::TypeHeure h = Calendrier::DecoderHeure(AHeure);
    String s = DeuxChiffres(h.Heure);
    s.push_back(SeparateurHeure());
    s += DeuxChiffres(h.Minute);
    return s;
}

}  // namespace vx
