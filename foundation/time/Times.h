#pragma once
// Times of day and durations as the product writes them: hours and minutes
// joined by the letter "h" (8h30), or hours and hundredths of an hour
// (8,50). A centihour count is an integer of hundredths of an hour
// (1250 = 12 h 30 min).

#include "foundation/core/DateTime.h"
#include "foundation/core/Types.h"

namespace vx {

class TCustomTime {
public:
    TCustomTime() = delete;

    enum TypeFormatHeure { FH_HeuresMinutesSecondes, FH_HeuresMinutes, FH_CentiemesHeures };

    // The letter between hours and minutes.
    static Char SeparateurHeure() { return u'h'; }
    // The separator between hours and hundredths: the decimal separator of
    // the format settings in force when first asked.
    static Char SeparateurCentiemes();

    // Whole hours, the separator, then two digits: the hundredths with
    // EnCentiemes, otherwise the minutes (rounded half up). The separator
    // is empty without Format, the decimal one with EnCentiemes, otherwise
    // CarSepar ("h" when empty). 1250 -> 12h30, 5 -> 0h03, -150 -> -1h30.
    static String HeureEnChaine(int HeureCentieme, bool EnCentiemes, bool Format,
                                StringView CarSepar);
    // 75 -> 1h15, -5 -> -0h05; with AAvecSepMilliers the hours are grouped
    // by three digits with a blank (2 057h36), whatever the locale.
    static String MinuteToString(int AMinutes, bool AAvecSepMilliers);
    // Minutes to centihours, the hundredths rounded to the nearest
    // (30 min -> 50, 1 min -> 2, 90 min -> 150).
    static int MinuteToCentihour(int AMinutes);
    // 1250 -> 12,50; with Minimiser 12,5; 1200 -> 12 minimised.
    static String CentihourToString(int ACentihours, bool Minimiser);
    // The time of day as "08h05".
    static String FormatHeure(TDateTime AHeure);
};

}  // namespace vx
