// Any command-line text of the elevated Windows-administration copy: either
// refused with an exception, or read into a request whose text form reads
// back to the very same request and text.

#include <cstddef>
#include <cstdint>
#include <exception>
#include <string_view>

#include "console/serveurhttp/adminwindows/ParamConfigAdminWindows.h"
#include "platform/octets/Utf8.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* AOctets, std::size_t ATaille) {
    const std::string_view octets(reinterpret_cast<const char*>(AOctets), ATaille);
    const auto texte = vx::plateforme::Utf8VersUtf16(octets);
    if (!texte) return 0;
    vx::TypeParamConfigAdminWindows lu;
    try {
        lu = vx::ParamConfigAdminWindowsDepuisTexte(*texte);
    } catch (const std::exception&) {
        return 0;
    }
    const vx::String ecrit = vx::ParamConfigAdminWindowsVersTexte(lu);
    const vx::TypeParamConfigAdminWindows relu = vx::ParamConfigAdminWindowsDepuisTexte(ecrit);
    // Booleans and pages have several spellings; what is written has one.
    if (!(relu == lu) || vx::ParamConfigAdminWindowsVersTexte(relu) != ecrit) __builtin_trap();
    return 0;
}
