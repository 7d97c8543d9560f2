#include "foundation/systeme/AdresseCode.h"

#include <cstdint>
#include <string>

#include "foundation/text/ConversionsTexte.h"
#include "foundation/text/Utf.h"
#include "platform/systeme/Modules.h"

namespace vx {

String AdresseCodeEnTexte(const void* AAdresse, bool AHexaSiInconnu) {
    std::string fichier;
    std::uintptr_t base = 0;
    const auto adresse = reinterpret_cast<std::uintptr_t>(AAdresse);
    if (plateforme::ModuleDeAdresse(AAdresse, fichier, base) && adresse >= base)
        return Utf8VersUtf16(fichier) + u"+" + IntToHex(adresse - base, 1);
    return AHexaSiInconnu ? IntToHex(adresse, 16) : String();
}

String AdresseExceptionEnTexte(bool AHexaSiInconnu) {
    return AdresseCodeEnTexte(nullptr, AHexaSiInconnu);
}

}  // namespace vx
