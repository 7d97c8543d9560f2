/*
 * Converts a date or time text to a TDateTime. The text is trimmed of spaces and cut at the first
 * blank: a single piece is tried as a date and then as a time, while two pieces must be a date
 * followed by a time. Both readers split their piece into unsigned numbers with LireNombres and
 * check the ranges before computing a value; the date reader places its numbers by the order found
 * in the short date format.
 */
#include "support/visutable/LectureDateHeure.h"

#include <array>
#include <cstdint>

#include "foundation/time/Calendrier.h"

namespace vx::LectureDateHeure {

namespace {

// Up to ANombreMax numbers separated by ASeparateur, the whole text; False
// on anything else or fewer than ANombreMin numbers.
template <std::size_t N>
bool LireNombres(StringView ATexte, Char ASeparateur, std::size_t ANombreMin,
                 std::array<std::int32_t, N>& ANombres, std::size_t& ANombre) {
    ANombre = 0;
    std::size_t i = 0;
    while (true) {
        if (ANombre == N) return false;
        std::int64_t valeur = 0;
        const std::size_t debut = i;
        while (i < ATexte.size() && ATexte[i] >= u'0' && ATexte[i] <= u'9') {
            valeur = valeur * 10 + (ATexte[i] - u'0');
            // Tested after each digit, so a long run of digits can overflow neither valeur nor the
            // 32-bit cast below.
            if (valeur > 100000) return false;
            ++i;
        }
        // No digit here means a leading, doubled or trailing separator, as in "29//2026" or "14:".
        if (i == debut) return false;
        ANombres[ANombre++] = static_cast<std::int32_t>(valeur);
        if (i == ATexte.size()) break;
        if (ATexte[i] != ASeparateur) return false;
        ++i;
    }
    return ANombre >= ANombreMin;
}

// The places of day, month and year in the short date format (French:
// day 0, month 1, year 2).
void OrdreDate(const String& AFormat, int& AJour, int& AMois, int& AAnnee) {
    // A run of the same letter counts once and its first appearance gives the rank: "M/d/yyyy"
    // yields month 0, day 1, year 2. A format lacking one of the three letters falls back to day,
    // month, year.
    AJour = AMois = AAnnee = -1;
    int rang = 0;
    Char precedent = 0;
    for (Char c : AFormat) {
        const Char m = (c >= u'A' && c <= u'Z') ? static_cast<Char>(c - u'A' + u'a') : c;
        if (m != u'd' && m != u'm' && m != u'y') {
            precedent = 0;
            continue;
        }
        if (m == precedent) continue;
        precedent = m;
        if (m == u'd' && AJour < 0) AJour = rang++;
        if (m == u'm' && AMois < 0) AMois = rang++;
        if (m == u'y' && AAnnee < 0) AAnnee = rang++;
    }
    if (AJour < 0 || AMois < 0 || AAnnee < 0 || rang != 3) {
        AJour = 0;
        AMois = 1;
        AAnnee = 2;
    }
}

bool LireDate(StringView ATexte, const TFormatSettings& AParametres, TDateTime& AValeur) {
    std::array<std::int32_t, 3> n{};
    std::size_t nombre = 0;
    if (!LireNombres(ATexte, AParametres.DateSeparator, 3, n, nombre)) return false;
    int jour, mois, annee;
    OrdreDate(AParametres.ShortDateFormat, jour, mois, annee);
    std::int32_t a = n[annee];
    // Years below 100 belong to the 2000s: 26 gives 2026 and 99 gives 2099.
    if (a < 100) a += 2000;
    if (!Calendrier::DateValide(a, n[mois], n[jour])) return false;
    AValeur = Calendrier::EncoderDate(a, n[mois], n[jour]);
    return true;
}

bool LireHeure(StringView ATexte, const TFormatSettings& AParametres, TDateTime& AValeur) {
    std::array<std::int32_t, 3> n{};
    std::size_t nombre = 0;
    if (!LireNombres(ATexte, AParametres.TimeSeparator, 2, n, nombre)) return false;
    if (n[0] > 23 || n[1] > 59 || n[2] > 59) return false;
    // A fraction of a day: 14:05 gives 50700 / 86400, about 0.5868. Omitted seconds count as 0
    // because n starts zeroed.
    AValeur = (n[0] * 3600.0 + n[1] * 60.0 + n[2]) / 86400.0;
    return true;
}

}  // namespace

bool LireDateHeure(StringView ATexte, const TFormatSettings& AParametres, TDateTime& AValeur) {
    AValeur = 0;
    std::size_t debut = 0, fin = ATexte.size();
    while (debut < fin && ATexte[debut] == u' ') ++debut;
    while (fin > debut && ATexte[fin - 1] == u' ') --fin;
    const StringView texte = ATexte.substr(debut, fin - debut);
    if (texte.empty()) return false;
    const std::size_t blanc = texte.find(u' ');
    TDateTime date = 0, heure = 0;
    // The date goes first, so if both separators are the same character, a text that fits both
    // readings is taken as a date.
    if (blanc == StringView::npos) {
        if (LireDate(texte, AParametres, date)) {
            AValeur = date;
            return true;
        }
        if (LireHeure(texte, AParametres, heure)) {
            AValeur = heure;
            return true;
        }
        return false;
    }
    StringView reste = texte.substr(blanc);
    while (!reste.empty() && reste.front() == u' ') reste.remove_prefix(1);
    if (!LireDate(texte.substr(0, blanc), AParametres, date) ||
        !LireHeure(reste, AParametres, heure))
        return false;
    // Days before 30/12/1899 are negative and their time counts backwards.
    AValeur = date < 0 ? date - heure : date + heure;
    return true;
}

TDateTime DateHeureOuZero(StringView ATexte) {
    TDateTime valeur = 0;
    // The result can be ignored because a failed reading leaves 0 in valeur.
    LireDateHeure(ATexte, ParametresFormat(), valeur);
    return valeur;
}

}  // namespace vx::LectureDateHeure
