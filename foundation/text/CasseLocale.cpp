#include "foundation/text/CasseLocale.h"

#include <unicode/locid.h>
#include <unicode/unistr.h>

#include <limits>

#include "foundation/text/ParametresFormat.h"

namespace vx {

String MajusculesSelonLocale(StringView ATexte) {
    if (ATexte.empty() ||
        ATexte.size() > static_cast<std::size_t>(std::numeric_limits<std::int32_t>::max()))
        return String(ATexte);
    icu::UnicodeString u(ATexte.data(), static_cast<std::int32_t>(ATexte.size()));
    u.toUpper(icu::Locale(ParametresFormat().Locale.c_str()));
    if (u.isBogus()) return String(ATexte);
    return String(u.getBuffer(), static_cast<std::size_t>(u.length()));
}

}  // namespace vx
