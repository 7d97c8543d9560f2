/*
 * Converts between the text of a numeric edit and its double, and keeps the value within the rules
 * for integers, decimals, durations and times. Hours and times are held as hours.minutes in
 * decimal digits, so 8.05 means 8 hours 5 minutes, not a fraction of an hour. AppliquerValeur
 * corrects a value and has FormaterValeur write the result, while the reading methods turn text
 * back into a number. NaN stands for an empty entry. The separator and the two bounds are worked
 * out in one place and shared by the other methods.
 */
#include "ui/controls/saisies/ReglesNumeriques.h"

#include <algorithm>
#include <cmath>

#include "foundation/text/ChainesBase.h"
#include "foundation/text/Format.h"
#include "foundation/text/TexteReel.h"

namespace vx {

namespace {

// Slack for binary rounding: the fraction of 1.59 times 100 can come out just above 59 and must
// still pass as 59 minutes.
constexpr double kEpsilon = 1e-9;

bool EstChiffre(Char AC) {
    return AC >= u'0' && AC <= u'9';
}

// Truncates towards zero, so -3.75 splits into -3 and -0.75: both parts keep the sign.
double PartieEntiere(double AV) {
    return std::trunc(AV);
}

double PartieFractionnaire(double AV) {
    return AV - std::trunc(AV);
}

int NombreChiffres(double AV) {
    // The sign is dropped before counting, so -120.5 gives 3, and zero counts as one digit. The
    // magnitude must fit in a long long.
    const auto entier = static_cast<long long>(std::fabs(PartieEntiere(AV)));
    return static_cast<int>(std::to_string(entier).size());
}

String EntierEnTexte(double AV) {
    const std::string s = std::to_string(static_cast<long long>(PartieEntiere(AV)));
    return String(s.begin(), s.end());
}

Char Minuscule(Char AC) {
    return AC >= u'A' && AC <= u'Z' ? static_cast<Char>(AC - u'A' + u'a') : AC;
}

}  // namespace

const TFormatSettings& TReglesNumeriques::Parametres() const {
    return FParametres ? *FParametres : ParametresFormat();
}

Char TReglesNumeriques::Separateur() const {
    // A custom separator wins for every value type, vtInteger included. Otherwise an integer has
    // none, and the 0 returned is what the reading methods test before substituting.
    if (CustomSeparator != 0) return CustomSeparator;
    switch (ValueType) {
        case vtFloat:
            return Parametres().DecimalSeparator;
        case vtHours:
        case vtTime:
            return Parametres().TimeSeparator;
        case vtInteger:
            break;
    }
    return 0;
}

bool TReglesNumeriques::EstSeparateur(Char AC) const {
    // Separateur() can be 0, so without this test a null character would match it.
    if (AC == 0) return false;
    if (AC == u',' || AC == u'.' || AC == u';' || AC == Separateur() ||
        AC == Parametres().DecimalSeparator)
        return true;
    return HeuresOuTemps() && Minuscule(AC) == Minuscule(Parametres().TimeSeparator);
}

bool TReglesNumeriques::SeparateurPersonnalisePermis(Char AC) const {
    return !(AC == u',' || AC == u'.' || AC == u';' || EstChiffre(AC) ||
             AC == Parametres().DecimalSeparator);
}

double TReglesNumeriques::BorneBasse() const {
    return SansBornes() ? -kLimiteNumerique : MinValue;
}

double TReglesNumeriques::BorneHaute() const {
    if (SansBornes()) return kLimiteNumerique;
    // A zero maximum is a real bound only under a negative minimum: -5 and 0 give 0, while 5 and 0
    // leave the upper side open at kLimiteNumerique.
    if (MaxValue != 0) return MaxValue;
    return MinValue < 0 ? 0 : kLimiteNumerique;
}

bool TReglesNumeriques::EssayerLireValeur(StringView ATexte, double& AValeur) const {
    String s(ATexte);
    const Char sep = Separateur();
    // Only the first separator is exchanged for the decimal one: with a colon, 12:30 is read as
    // the number 12.30, the hours.minutes form.
    if (sep != 0)
        if (const auto i = s.find(sep); i != String::npos) s[i] = Parametres().DecimalSeparator;
    return TryStrToFloat(s, AValeur, Parametres());
}

double TReglesNumeriques::LireValeur(StringView ATexte) const {
    String s(ATexte);
    const Char sep = Separateur();
    if (sep != 0)
        if (const auto i = s.find(sep); i != String::npos) s[i] = Parametres().DecimalSeparator;
    return StrToFloat(s, Parametres());
}

String TReglesNumeriques::FormaterValeur(double AValeur) const {
    if (ValueType == vtInteger) return EntierEnTexte(AValeur);
    const Char sep = Separateur();
    if (ValueType == vtTime)
        return Format(u"%.2d%s%.2d", {Heures(AValeur), String(1, sep), Minutes(AValeur)});
    if (!ShowDigits && PartieFractionnaire(AValeur) == 0) return EntierEnTexte(AValeur);
    String s = Format(u"%.*f", {static_cast<int>(Decimal), AValeur}, Parametres());
    const auto i = s.find(Parametres().DecimalSeparator);
    // With Decimal at 0 the text has no separator. Leaving here also protects whole digits from
    // the zero stripping below: 9.6 is written 10 and would become 1.
    if (i == String::npos) return s;
    if (sep != 0) s[i] = sep;
    // Without ShowDigits the trailing zeros go, but the separator stays:
    // it tells that the value has decimals, too small to show.
    if (!ShowDigits)
        while (s.size() > i + 1 && s.back() == u'0') s.pop_back();
    return s;
}

TValeurAppliquee TReglesNumeriques::AppliquerValeur(double AValeur) const {
    TValeurAppliquee r;
    // An empty entry stays NaN in Valeur. Integers and decimals get an empty text, times and hours
    // a zero pattern such as 00:00 or 0:00.
    if (std::isnan(AValeur)) {
        const String sep(1, Separateur());
        if (ValueType == vtTime)
            r.Texte = u"00" + sep + u"00";
        else if (ValueType == vtHours)
            r.Texte = u"0" + sep + (ShowDigits ? u"00" : u"0");
        r.Valeur = AValeur;
        return r;
    }
    double v = AValeur;
    if (HeuresOuTemps()) {
        // The decimals are minutes: past 59 they are brought back to 59.
        // A negative duration is judged on its magnitude.
        const double echelle = std::pow(10.0, std::min(static_cast<int>(Decimal), 2));
        const double fraction = std::fabs(PartieFractionnaire(v));
        if (fraction * echelle > 59 + kEpsilon) {
            // copysign moves the minutes away from zero on the value's own side: -2.75 becomes
            // -2.59, not -1.41.
            v = PartieEntiere(v) + std::copysign(0.59, v);
            r.Erreurs.Inclure(ieBadRange);
        }
        // Caps the whole hours and keeps the minutes: with a MaxValue of 23, 25.30 becomes 23.30.
        // This cap adds nothing to Erreurs.
        if (MaxValue != 0 && !(PartieEntiere(v) < MaxValue))
            v = PartieEntiere(MaxValue) + PartieFractionnaire(v);
    } else {
        // std::clamp requires the lower bound not to exceed the upper one.
        v = std::clamp(v, BorneBasse(), BorneHaute());
    }
    r.Valeur = v;
    r.Texte = FormaterValeur(v);
    return r;
}

double TReglesNumeriques::ValeurLue(double AValeur) const {
    // Handled first because NaN compares false with both bounds and would come out of the clamp
    // unchanged.
    if (std::isnan(AValeur)) return HeuresOuTemps() ? 0 : MinValue;
    if (SansBornes()) return AValeur;
    return std::clamp(AValeur, BorneBasse(), BorneHaute());
}

int TReglesNumeriques::CalculerNbChiffres() const {
    if (SansBornes()) return 9;
    if (ValueType == vtTime) return 2;
    // An open upper side (only a positive minimum) allows every digit.
    if (BorneHaute() == kLimiteNumerique) return 9;
    // The wider bound decides, without its sign: -100 and 50 give 3 digits.
    int n = MinValue != 0 ? NombreChiffres(MinValue) : 0;
    if (MaxValue != 0) n = std::max(n, NombreChiffres(MaxValue));
    return std::max(n, 1);
}

String TReglesNumeriques::TexteCaracteresPermis() const {
    String liste = NegatifsPermis() ? u", ; . -" : u", ; . ";
    // The search before each addition keeps a character from being listed twice, as when both
    // separators are colons.
    if (HeuresOuTemps())
        for (Char c : {Separateur(), Parametres().TimeSeparator, u':'})
            if (liste.find(c) == String::npos) liste += String(u" ") + c;
    return liste;
}

String TReglesNumeriques::TexteErreurs(TInputErrors AErreurs) const {
    String texte;
    // Messages add up in a fixed order, each closed by a line break, so several errors can be told
    // together.
    if (AErreurs.Contient(ieBadChar)) {
        if (ValueType == vtInteger)
            texte += ChargerChaineRessource(NegatifsPermis() ? VXComCtrls_RS_IntegerCharMinus
                                                             : VXComCtrls_RS_IntegerChar);
        else
            texte += Format(ChargerChaineRessource(VXComCtrls_RS_NumbersAndChars),
                            {TexteCaracteresPermis()});
        texte += u"\r\n";
    }
    if (AErreurs.Contient(ieBadRange)) {
        if (ValueType == vtTime)
            texte += Format(ChargerChaineRessource(VXComCtrls_RS_HoursValue),
                            {23, String(1, Separateur()), 59});
        else if (!SansBornes())
            texte += Format(ChargerChaineRessource(VXComCtrls_RS_BadRangeValue),
                            {FormaterValeur(MinValue), FormaterValeur(MaxValue)});
        texte += u"\r\n";
    }
    if (AErreurs.Contient(ieDoublePrecision)) {
        if (HeuresOuTemps())
            texte += ChargerChaineRessource(VXComCtrls_RS_TimePrecision);
        else
            texte += Format(ChargerChaineRessource(VXComCtrls_RS_ValuePrecision),
                            {static_cast<int>(Decimal)});
        texte += u"\r\n";
    }
    return texte;
}

int TReglesNumeriques::Heures(double AValeur) {
    return static_cast<int>(PartieEntiere(AValeur));
}

int TReglesNumeriques::Minutes(double AValeur) {
    // Rounded, not truncated: the fraction of 8.29 times 100 can fall just under 29 and would lose
    // a minute.
    return static_cast<int>(std::lround(PartieFractionnaire(AValeur) * 100));
}

}  // namespace vx
