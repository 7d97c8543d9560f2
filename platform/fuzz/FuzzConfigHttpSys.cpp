// Any configuration file of the HTTP server store: either refused, or read
// into entries whose written form reads back to the very same text.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/httpsys/ConfigurationHttpSys.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* AOctets, std::size_t ATaille) {
    const std::string_view texte(reinterpret_cast<const char*>(AOctets), ATaille);
    vx::plateforme::ContenuConfigHttpSys lu;
    std::string raison;
    if (!vx::plateforme::LireConfigHttpSys(texte, lu, raison)) return 0;
    const std::string ecrit = vx::plateforme::EcrireConfigHttpSys(lu);
    vx::plateforme::ContenuConfigHttpSys relu;
    if (!vx::plateforme::LireConfigHttpSys(ecrit, relu, raison) ||
        vx::plateforme::EcrireConfigHttpSys(relu) != ecrit)
        __builtin_trap();
    return 0;
}
