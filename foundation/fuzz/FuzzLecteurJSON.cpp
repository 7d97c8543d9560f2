// JSON documents read from UTF-8 bytes and, every unit of the input taken
// as a character, from UTF-16 text: a text is refused with EJSONErreur or
// read; what was read writes to a text that reads again to an equal tree
// and writes the same text. Any other exception, or a tree that changes,
// is a fault.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>

#include "foundation/json/EcrivainJSON.h"
#include "foundation/json/LecteurJSON.h"

namespace {

void Verifier(const vx::TJSONValue& AValeur) {
    const std::string ecrit = vx::EcrireJSON(AValeur);
    const std::unique_ptr<vx::TJSONValue> relu = vx::LireJSON(std::string_view(ecrit));
    if (!relu->Egale(AValeur)) std::abort();
    if (vx::EcrireJSON(*relu) != ecrit) std::abort();
    if (!vx::LireJSON(vx::StringView(vx::EcrireJSONTexte(AValeur)))->Egale(AValeur)) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* AOctets, std::size_t ATaille) {
    using namespace vx;
    std::unique_ptr<TJSONValue> valeur;
    try {
        valeur = LireJSON(std::span<const Octet>(AOctets, ATaille));
    } catch (const EJSONErreur&) {
    }
    if (valeur) Verifier(*valeur);

    // Two bytes a unit, so that lone surrogates and every unit reach the
    // UTF-16 reader.
    String texte;
    for (std::size_t i = 0; i + 1 < ATaille; i += 2)
        texte.push_back(static_cast<Char>(AOctets[i] | (AOctets[i + 1] << 8)));
    try {
        valeur = LireJSON(StringView(texte));
    } catch (const EJSONErreur&) {
        return 0;
    }
    Verifier(*valeur);
    return 0;
}
