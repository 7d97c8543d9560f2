/*
 * Turns a typed date into a TDateTime by pairing the numbers in the text with the order of the
 * letters d, m and y in the display format. LireDate writes ADate only when it returns true.
 * PartieAnnee works apart from it and gives back the year as typed, unchecked.
 */
#include "ui/controls/calendrier/LectureDate.h"

#include <cmath>

#include "foundation/text/ChainesBase.h"
#include "foundation/text/ConversionsTexte.h"
#include "foundation/time/Calendrier.h"
#include "ui/controls/calendrier/CalendrierMois.h"

namespace vx::LectureDate {

namespace {

// One to AMax digits, nothing else.
bool LireNombre(StringView ATexte, std::size_t AMax, int& AValeur) {
    const String t = Trim(ATexte);
    if (t.empty() || t.size() > AMax) return false;
    for (Char c : t)
        if (c < u'0' || c > u'9') return false;
    std::int32_t v = 0;
    if (!TryStrToInt(t, v)) return false;
    AValeur = v;
    return true;
}

// A short year in the hundred years that start fifty years before now, by
// the calendar's clock: the field and its pop-up agree on the current year.
int AnneeComplete(int AAnnee, std::size_t AChiffres) {
    // The digits typed decide, not the value: "24" is a short year, "0024" is the year 24. In 2024
    // the window starts at 1974, so 74 gives 1974, while 73 first gives 1973, falls before the
    // start and becomes 2073.
    if (AChiffres > 2) return AAnnee;
    const int courante = Calendrier::DecoderDate(TVXCustomMonthCalendar::Maintenant()).Annee;
    const int debut = courante - 50;
    int annee = debut - debut % 100 + AAnnee;
    if (annee < debut) annee += 100;
    return annee;
}

}  // namespace

bool LireDate(StringView ATexte, StringView AFormat, const TFormatSettings& AParametres,
              TDateTime& ADate) {
    // The letters' order in the format gives the meaning of each number.
    Char ordre[3] = {0, 0, 0};
    int n = 0;
    for (Char c : AFormat) {
        const Char l = c >= u'A' && c <= u'Z' ? Char(c - u'A' + u'a') : c;
        // A run of the same letter counts once, so "dd/mm/yyyy" leaves d, m, y.
        if ((l == u'd' || l == u'm' || l == u'y') && (n == 0 || ordre[n - 1] != l)) {
            if (n == 3) return false;
            ordre[n++] = l;
        }
    }
    if (n != 3) return false;

    StringView parties[3];
    std::size_t debut = 0;
    for (int i = 0; i < 3; ++i) {
        // The last part takes the rest of the text, so the extra separator in "1/2/2024/5" ends up
        // in it and LireNombre refuses it.
        const std::size_t fin =
            i < 2 ? ATexte.find(AParametres.DateSeparator, debut) : StringView::npos;
        if (i < 2 && fin == StringView::npos) return false;
        parties[i] = ATexte.substr(debut, fin == StringView::npos ? StringView::npos : fin - debut);
        debut = fin + 1;
    }
    int jour = 0, mois = 0, annee = 0;
    for (int i = 0; i < 3; ++i) {
        const bool lu = ordre[i] == u'd'   ? LireNombre(parties[i], 2, jour)
                        : ordre[i] == u'm' ? LireNombre(parties[i], 2, mois)
                                           : LireNombre(parties[i], 4, annee);
        if (!lu) return false;
        if (ordre[i] == u'y') annee = AnneeComplete(annee, Trim(parties[i]).size());
    }
    if (annee < 1 || !Calendrier::DateValide(annee, mois, jour)) return false;
    ADate = Calendrier::EncoderDate(annee, mois, jour);
    return true;
}

String PartieAnnee(StringView ATexte, StringView AFormat) {
    std::size_t p = 0;
    while (p < AFormat.size() && AFormat[p] != u'y' && AFormat[p] != u'Y') ++p;
    if (p >= ATexte.size()) return {};
    return Trim(ATexte.substr(p, 4));
}

}  // namespace vx::LectureDate
