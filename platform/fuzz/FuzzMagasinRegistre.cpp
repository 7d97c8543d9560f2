// Any store file: either refused, or read into a store whose text form
// reads back to the very same store.

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "platform/registre/MagasinRegistre.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* AOctets, std::size_t ATaille) {
    const std::string_view texte(reinterpret_cast<const char*>(AOctets), ATaille);
    vx::plateforme::MagasinRegistre lu;
    if (!lu.Lire(texte)) return 0;
    const std::string ecrit = lu.Texte();
    vx::plateforme::MagasinRegistre relu;
    if (!relu.Lire(ecrit) || relu.Texte() != ecrit) __builtin_trap();
    return 0;
}
