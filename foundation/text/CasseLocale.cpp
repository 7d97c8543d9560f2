/*
 * Changes the case of a text through ICU, in the locale of the process-wide format settings. Both
 * public functions hand their mapping to one shared template.
 */
#include "foundation/text/CasseLocale.h"

#include <unicode/locid.h>
#include <unicode/unistr.h>

#include <limits>

#include "foundation/text/ParametresFormat.h"

namespace vx {

namespace {

template <class Conversion>
String ConvertirSelonLocale(StringView ATexte, Conversion AConversion) {
    // ICU lengths are signed 32-bit, so a longer text is returned as it is rather than cut by the
    // cast.
    if (ATexte.empty() ||
        ATexte.size() > static_cast<std::size_t>(std::numeric_limits<std::int32_t>::max()))
        return String(ATexte);
    icu::UnicodeString u(ATexte.data(), static_cast<std::int32_t>(ATexte.size()));
    AConversion(u, icu::Locale(ParametresFormat().Locale.c_str()));
    // ICU marks a failed string as bogus; the original text is then returned.
    if (u.isBogus()) return String(ATexte);
    return String(u.getBuffer(), static_cast<std::size_t>(u.length()));
}

}  // namespace

String MajusculesSelonLocale(StringView ATexte) {
    return ConvertirSelonLocale(ATexte,
                                [](icu::UnicodeString& u, const icu::Locale& l) { u.toUpper(l); });
}

String MinusculesSelonLocale(StringView ATexte) {
    return ConvertirSelonLocale(ATexte,
                                [](icu::UnicodeString& u, const icu::Locale& l) { u.toLower(l); });
}

}  // namespace vx
