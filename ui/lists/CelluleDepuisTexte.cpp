// A typed cell from what a user typed (TypeInfosCell::CreateDepuisTexte):
// type-ahead search compares the typed value with the cells by kind, so
// "12,5" must be a number, "3/4 kg" a value with its unit, "12h30" a
// duration. Every reading uses the process-wide format settings.

#include <cmath>

#include "foundation/text/Chaine.h"
#include "foundation/text/ChainesBase.h"
#include "foundation/text/ParametresFormat.h"
#include "foundation/text/TexteReel.h"
#include "foundation/time/Calendrier.h"
#include "foundation/time/DateFormat.h"
#include "foundation/time/Times.h"
#include "ui/lists/InfosCell.h"

namespace vx {

namespace {

bool EstChiffre(Char c) {
    return c >= u'0' && c <= u'9';
}

bool QueDesChiffres(StringView ATexte) {
    if (ATexte.empty()) return false;
    for (Char c : ATexte)
        if (!EstChiffre(c)) return false;
    return true;
}

// Digits with an optional leading "-"; no blank, no hexadecimal.
bool LireEntier(StringView ATexte, long long& AValeur) {
    const bool negatif = !ATexte.empty() && ATexte.front() == u'-';
    const StringView chiffres = negatif ? ATexte.substr(1) : ATexte;
    if (!QueDesChiffres(chiffres) || chiffres.size() > 18) return false;
    AValeur = 0;
    for (Char c : chiffres) AValeur = AValeur * 10 + (c - u'0');
    if (negatif) AValeur = -AValeur;
    return true;
}

// Parts of ATexte between the separators; false unless every part is made
// of digits.
bool DecouperNombres(StringView ATexte, Char ASeparateur, std::vector<int>& AParties) {
    AParties.clear();
    std::size_t debut = 0;
    for (;;) {
        const std::size_t fin = ATexte.find(ASeparateur, debut);
        const StringView partie =
            ATexte.substr(debut, fin == StringView::npos ? StringView::npos : fin - debut);
        if (!QueDesChiffres(partie) || partie.size() > 4) return false;
        int v = 0;
        for (Char c : partie) v = v * 10 + (c - u'0');
        AParties.push_back(v);
        if (fin == StringView::npos) return true;
        debut = fin + 1;
    }
}

// A whole date, day, month and year in the order of the locale's short
// date format ("dd/MM/yyyy": day first); a two-digit year is in 2000-2099.
bool LireDate(StringView ATexte, const TFormatSettings& AParametres, TDateTime& ADate) {
    std::vector<int> parties;
    if (!DecouperNombres(ATexte, AParametres.DateSeparator, parties) || parties.size() != 3)
        return false;
    const String& format = AParametres.ShortDateFormat;
    auto rang = [&](Char a, Char b) {
        std::size_t p = format.find(a);
        if (p == String::npos) p = format.find(b);
        return p;
    };
    const std::size_t pj = rang(u'd', u'D'), pm = rang(u'M', u'm'), pa = rang(u'y', u'Y');
    int jour = parties[0], mois = parties[1], annee = parties[2];
    if (pa < pm && pa < pj) {
        annee = parties[0];
        mois = pm < pj ? parties[1] : parties[2];
        jour = pm < pj ? parties[2] : parties[1];
    } else if (pm < pj) {
        mois = parties[0];
        jour = parties[1];
    }
    if (annee < 100) annee += 2000;
    if (!Calendrier::DateValide(annee, mois, jour)) return false;
    ADate = Calendrier::EncoderDate(annee, mois, jour);
    return true;
}

// A time of day: hours and minutes, and seconds, joined by the locale's
// time separator.
bool LireHeure(StringView ATexte, const TFormatSettings& AParametres, TDateTime& AHeure) {
    std::vector<int> parties;
    if (!DecouperNombres(ATexte, AParametres.TimeSeparator, parties) || parties.size() < 2 ||
        parties.size() > 3)
        return false;
    const int secondes = parties.size() == 3 ? parties[2] : 0;
    if (parties[0] > 23 || parties[1] > 59 || secondes > 59) return false;
    AHeure = (parties[0] * 3600.0 + parties[1] * 60.0 + secondes) / 86400.0;
    return true;
}

// "3/4" or "3/4 kg": an integer, "/", a non-zero integer; the character
// that ends the denominator's digits is skipped and the rest is the unit.
bool LireFraction(StringView ATexte, double& AValeur, String& AReste) {
    const std::size_t k = ATexte.find(u'/');  // 0-based
    if (k == StringView::npos || k < 1 || k + 1 >= ATexte.size()) return false;
    if (!EstChiffre(ATexte[k - 1]) || !EstChiffre(ATexte[k + 1])) return false;
    long long numerateur = 0, denominateur = 0;
    if (!LireEntier(ATexte.substr(0, k), numerateur)) return false;
    std::size_t fin = k + 1;
    while (fin < ATexte.size() && EstChiffre(ATexte[fin])) ++fin;
    if (!LireEntier(ATexte.substr(k + 1, fin - k - 1), denominateur) || denominateur == 0)
        return false;
    AValeur = static_cast<double>(numerateur) / static_cast<double>(denominateur);
    AReste = fin < ATexte.size() ? String(ATexte.substr(fin + 1)) : String();
    return true;
}

// The number of characters after the first decimal separator (2 when the
// text has none, as for "1e-3").
std::int32_t DecimalesTapees(StringView ATexte, Char ASeparateur) {
    const std::size_t p = ATexte.find(ASeparateur);
    return p == StringView::npos ? 2 : static_cast<std::int32_t>(ATexte.size() - p - 1);
}

// Step by step from the first non-digit: "15%" (a one-character unit),
// "12h30" (a duration), "1.5 kg" (another decimal separator, then a unit).
TypeInfosCell LireNombreEtUnite(StringView ATexte, const TypeInfosCell& ATexteSeul,
                                const TFormatSettings& AParametres) {
    String t(ATexte);
    Chaine::SupprimerCaracteres(t, String(1, AParametres.ThousandSeparator));
    const std::size_t n = t.size();
    std::size_t p = 1;  // 0-based from here on
    while (p < n && EstChiffre(t[p])) ++p;
    if (p >= n) return ATexteSeul;
    std::size_t q = p + 1;
    while (q < n && EstChiffre(t[q])) ++q;
    const bool autreNonChiffre = q < n;
    if (!autreNonChiffre) q = n - 1;
    const String avant = t.substr(0, p);
    double valeur = 0;
    if (p == n - 1 && TryStrToFloat(avant, valeur, AParametres))
        return TypeInfosCell::CreateValTexte(valeur, t.substr(p, 1), ATexte, 0);
    long long heures = 0;
    if (t[p] == TCustomTime::SeparateurHeure() && LireEntier(avant, heures) &&
        QueDesChiffres(StringView(t).substr(p + 1)) && n - p - 1 <= 9) {
        long long minutes = 0;
        LireEntier(StringView(t).substr(p + 1), minutes);
        TypeInfosCell c = TypeInfosCell::CreateDuree(
            static_cast<double>(heures) / 24.0 + static_cast<double>(minutes) / 1440.0, nullptr);
        c.FPrefix = avant;
        c.FSuffix = t.substr(p + 1);
        return c;
    }
    // The character at p read as the decimal separator, on a copy of the
    // settings: the process-wide ones are never touched.
    TFormatSettings autre = AParametres;
    autre.DecimalSeparator = t[p];
    if (!TryStrToFloat(StringView(t).substr(0, q + 1), valeur, autre)) return ATexteSeul;
    // The decimals are the digits between the separator and q (q itself
    // is not one when it ends them).
    const auto decimales = static_cast<std::int32_t>(q - p - (autreNonChiffre ? 1 : 0));
    if (q == n - 1) return TypeInfosCell::CreateNombre(valeur, decimales);
    return TypeInfosCell::CreateValTexte(valeur, Trim(StringView(t).substr(q + 1)), ATexte,
                                         decimales);
}

}  // namespace

TypeInfosCell TypeInfosCell::CreateDepuisTexte(StringView ATexte) {
    if (ATexte.empty()) return {};
    const TypeInfosCell texte = CreateStd(ATexte, taLeftJustify, u"");
    if (!EstChiffre(ATexte.front()) && ATexte.front() != u'-') return texte;
    const TFormatSettings& parametres = ParametresFormat();
    double valeur = 0;
    if (TryStrToFloat(ATexte, valeur, parametres)) {
        if (valeur != std::trunc(valeur))
            return CreateNombre(valeur, DecimalesTapees(ATexte, parametres.DecimalSeparator));
        return CreateNombre(valeur, 0);
    }
    // A whole date is read before fractions: "12/03/2024" is the 12th of
    // March, not twelve thirds with the unit "2024".
    TDateTime date = 0;
    if (LireDate(ATexte, parametres, date)) return CreateDate(date, DateFormat::kAnnee4Chiffres);
    String reste;
    if (LireFraction(ATexte, valeur, reste)) return CreateValTexte(valeur, reste, ATexte, 2);
    if (LireHeure(ATexte, parametres, date)) return CreateTime(date);
    return LireNombreEtUnite(ATexte, texte, parametres);
}

}  // namespace vx
