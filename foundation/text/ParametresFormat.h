#pragma once
// Locale-dependent values used to write and read numbers, dates and texts.
// One process-wide object, replaceable: tests pin the French settings so
// that results do not depend on the machine's locale.

#include <array>
#include <string>

#include "foundation/core/Types.h"

namespace vx {

struct TFormatSettings {
    std::string Locale;  // ICU locale identifier, for collation and case mapping
    Char DecimalSeparator = u'.';
    Char ThousandSeparator = u',';
    Char DateSeparator = u'/';
    Char TimeSeparator = u':';
    String ShortDateFormat;
    String LongDateFormat;
    String ShortTimeFormat;
    String LongTimeFormat;
    String TimeAMString;
    String TimePMString;
    String CurrencyString;
    int CurrencyFormat = 0;  // 0 "$1", 1 "1$", 2 "$ 1", 3 "1 $"
    int NegCurrFormat = 0;
    int CurrencyDecimals = 2;
    Char ListSeparator = u',';
    std::array<String, 12> ShortMonthNames;
    std::array<String, 12> LongMonthNames;
    std::array<String, 7> ShortDayNames;  // Sunday first
    std::array<String, 7> LongDayNames;

    // The settings of a French (France) user.
    static TFormatSettings Francais();
    // Locale-independent settings: "." decimal, "," thousands, English names.
    static TFormatSettings Invariant();
};

// The process-wide settings (French until changed).
const TFormatSettings& ParametresFormat();
void DefinirParametresFormat(const TFormatSettings& AParametres);

}  // namespace vx
