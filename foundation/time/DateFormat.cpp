/*
 * Derives formats from the position of day, month and year in the short date format, and uses that
 * same order to read typed dates and to write them. DateEnChaine starts from the display format of
 * FormatsSaisieDate, edits it according to the options, and hands it to FormaterDateHeure. The
 * overloads without settings pass on those of ParametresFormat.
 */
#include "foundation/time/DateFormat.h"

#include <cmath>

#include "foundation/text/ChainesBase.h"
#include "foundation/text/ConversionsTexte.h"
#include "foundation/text/Format.h"
#include "foundation/time/Calendrier.h"
#include "foundation/time/FormatDateHeure.h"
#include "foundation/time/Times.h"

namespace vx::DateFormat {

namespace {

enum TypeOrdreDate { odAnneeMoisJour, odJourMoisAnnee, odMoisJourAnnee };

// The order of the letters of day, month and year in a date format, read
// without regard to case.
TypeOrdreDate OrdreDate(StringView AFormatCourt) {
    const String f = UpperCase(AFormatCourt);
    // The positions count from 1: "dd/MM/yyyy" gives j = 1, m = 4, a = 7, hence day, month, year.
    // An order other than the two tested, such as year, day, month, is treated as month, day,
    // year.
    const int j = Pos(u'D', f), m = Pos(u'M', f), a = Pos(u'Y', f);
    if (a < m && m < j) return odAnneeMoisJour;
    if (j < m && m < a) return odJourMoisAnnee;
    return odMoisJourAnnee;
}

std::uint16_t Borner(std::uint16_t AValeur, std::uint16_t AMin, std::uint16_t AMax) {
    return AValeur < AMin ? AMin : AValeur > AMax ? AMax : AValeur;
}

}  // namespace

void FormatsSaisieDate(String& AFormat, String& AMasque, String& AMasqueVide,
                       const TFormatSettings& AParametres) {
    const String sep(1, AParametres.DateSeparator);
    const char16_t *format, *masque, *vide;
    switch (OrdreDate(AParametres.ShortDateFormat)) {
        case odAnneeMoisJour:
            format = u"yyyy%smm%sdd";
            masque = u"!0000\\%s90\\%s90;1;0";
            vide = u"0000%s00%s00";
            break;
        case odJourMoisAnnee:
            format = u"dd%smm%syyyy";
            masque = u"!90\\%s90\\%s0000;1;0";
            vide = u"00%s00%s0000";
            break;
        default:
            format = u"mm%sdd%syyyy";
            masque = u"!90\\%s90\\%s0000;1;0";
            vide = u"00%s00%s0000";
            break;
    }
    // "/" in a display format prints as the locale's separator.
    AFormat = Format(format, {u"/", u"/"});
    // The mask and the empty text receive the real separator, since they must match what the field
    // holds character for character. In the mask a backslash precedes it, so that it is taken
    // literally.
    AMasque = Format(masque, {sep, sep});
    AMasqueVide = Format(vide, {sep, sep});
}

void FormatsSaisieDate(String& AFormat, String& AMasque, String& AMasqueVide) {
    FormatsSaisieDate(AFormat, AMasque, AMasqueVide, ParametresFormat());
}

bool DecouperDateSaisie(StringView ATexte, std::uint16_t& AAnnee, std::uint16_t& AMois,
                        std::uint16_t& AJour, const TFormatSettings& AParametres) {
    std::uint16_t n[3] = {0, 0, 0};
    std::size_t debut = 0;
    for (int i = 0; i < 3 && debut <= ATexte.size(); ++i) {
        // Only the first two numbers end at a separator; the third takes the rest of the text, so
        // a further separator ends up inside it and is not skipped.
        std::size_t fin = i < 2 ? ATexte.find(AParametres.DateSeparator, debut) : StringView::npos;
        if (fin == StringView::npos) fin = ATexte.size();
        std::int32_t v = 0;
        // A number that cannot be read counts as 0 and stops the reading.
        if (!TryStrToInt(ATexte.substr(debut, fin - debut), v)) break;
        n[i] = static_cast<std::uint16_t>(v);
        if (fin == ATexte.size()) break;
        debut = fin + 1;
    }
    // A first number typed as 0 is refused like a missing one, and the output parameters are then
    // left untouched.
    if (n[0] == 0) return false;
    std::uint16_t annee, mois, jour;
    switch (OrdreDate(AParametres.ShortDateFormat)) {
        case odAnneeMoisJour:
            annee = n[0], mois = n[1], jour = n[2];
            break;
        case odJourMoisAnnee:
            jour = n[0], mois = n[1], annee = n[2];
            break;
        default:
            mois = n[0], jour = n[1], annee = n[2];
            break;
    }
    // A missing day becomes 1 here, whereas a missing month stays 0 so that the caller can tell.
    // With year first, "2024/3" gives 2024, 3, 1; with day first, "45/13" gives day 31, month 12,
    // year 0.
    jour = Borner(jour, 1, 31);
    if (mois != 0) mois = Borner(mois, 1, 12);
    AAnnee = annee;
    AMois = mois;
    AJour = jour;
    return true;
}

bool DecouperDateSaisie(StringView ATexte, std::uint16_t& AAnnee, std::uint16_t& AMois,
                        std::uint16_t& AJour) {
    return DecouperDateSaisie(ATexte, AAnnee, AMois, AJour, ParametresFormat());
}

String DureeEnHeuresMinutes(TDateTime ADuree) {
    // Seconds are dropped: whole minutes of the duration's magnitude.
    const long long ms =
        std::llround(std::fabs(ADuree) * static_cast<double>(Calendrier::kMsParJour));
    // Rounding to milliseconds before this division absorbs the error of the binary fraction: 8h30
    // stored a hair too low still counts 510 minutes, not 509.
    const long long minutes = ms / 60000;
    String s = Format(u"%.2d%s%.2d",
                      {minutes / 60, String(1, TCustomTime::SeparateurHeure()), minutes % 60});
    // The sign is added only when a minute is left to show, so -20 seconds does not print as minus
    // zero.
    if (ADuree < 0 && minutes != 0) s.insert(0, 1, u'-');
    return s;
}

String HeureHHNN(TDateTime ADateTime) {
    return TCustomTime::FormatHeure(ADateTime);
}

String DateEnChaine(TDateTime ADateTime, std::uint32_t AOptions,
                    const TFormatSettings& AParametres) {
    String format, masque, vide;
    FormatsSaisieDate(format, masque, vide, AParametres);
    if (AOptions & kNomJourCourt)
        format.insert(0, u"ddd ");
    else if (AOptions & kNomJourLong)
        format.insert(0, u"dddd ");
    // Searched after the day name has gone in front, as that moves the year. p counts from 1, so
    // format[p - 2] is the character before the year and format[p + 3] the one after it.
    const int p = Pos(u"yyyy", format);
    // The two-digit option wins when both year options are set. With neither, "dd/mm/yyyy" has p =
    // 7 and loses five characters from 6, leaving "dd/mm"; "ddd yyyy/mm/dd" has a space before the
    // year, so the "/" after it goes instead, leaving "ddd mm/dd".
    if (AOptions & kAnnee2Chiffres) {
        Delete(format, p, 2);
    } else if (!(AOptions & kAnnee4Chiffres)) {
        // The year goes with the separator before it, or else the one after it.
        if (p > 1 && format[static_cast<std::size_t>(p) - 2] == u'/')
            Delete(format, p - 1, 5);
        else if (p + 4 <= Length(format) && format[static_cast<std::size_t>(p) + 3] == u'/')
            Delete(format, p, 5);
        else
            Delete(format, p, 4);
    }
    String s = FormaterDateHeure(format, ADateTime, AParametres);
    // The time is joined to the finished text and not to the format, so its own separator and the
    // resource word are not read as format letters.
    if (AOptions & kAvecHeure)
        s = Format(u"%s %s %s",
                   {s, ChargerChaineRessource(DateFormat_RS_ALHeure), HeureHHNN(ADateTime)});
    return s;
}

String DateEnChaine(TDateTime ADateTime, std::uint32_t AOptions) {
    return DateEnChaine(ADateTime, AOptions, ParametresFormat());
}

}  // namespace vx::DateFormat
