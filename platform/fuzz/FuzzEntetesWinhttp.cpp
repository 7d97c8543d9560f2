// Any bytes read as a response's header block, as the HTTP layer reads
// what a peer sends: the block must read again from its own raw text to
// the same status and headers, and the authentication schemes found in
// either challenge header must be known ones, the first of them among
// those offered.

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "platform/http/Winhttp.h"
#include "platform/http/WinhttpEntetes.h"

namespace {

using namespace vx::plateforme::winhttp;

constexpr std::uint32_t kSchemasConnus = WINHTTP_AUTH_SCHEME_BASIC | WINHTTP_AUTH_SCHEME_NTLM |
                                         WINHTTP_AUTH_SCHEME_PASSPORT | WINHTTP_AUTH_SCHEME_DIGEST |
                                         WINHTTP_AUTH_SCHEME_NEGOTIATE;

void VerifierSchemas(const BlocEntetes& ABloc, std::string_view ANom) {
    const SchemasAuth s = LireSchemasAuth(ABloc, ANom);
    if ((s.Supportes & ~kSchemasConnus) != 0) __builtin_trap();
    if ((s.Premier == 0) != (s.Supportes == 0)) __builtin_trap();
    if (s.Premier != 0 && ((s.Premier & (s.Premier - 1)) != 0 || (s.Premier & s.Supportes) == 0))
        __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* AOctets, std::size_t ATaille) {
    const std::string_view texte(reinterpret_cast<const char*>(AOctets), ATaille);
    const BlocEntetes bloc = LireBlocEntetes(texte);
    const BlocEntetes relu = LireBlocEntetes(bloc.Brut);
    if (relu.Brut != bloc.Brut || relu.Version != bloc.Version || relu.Statut != bloc.Statut ||
        relu.TexteStatut != bloc.TexteStatut || relu.Entetes.size() != bloc.Entetes.size())
        __builtin_trap();
    for (std::size_t i = 0; i < bloc.Entetes.size(); ++i) {
        if (relu.Entetes[i].Nom != bloc.Entetes[i].Nom ||
            relu.Entetes[i].Valeur != bloc.Entetes[i].Valeur)
            __builtin_trap();
        const std::string* v = ValeurEntete(bloc, bloc.Entetes[i].Nom);
        if (!v) __builtin_trap();
    }
    VerifierSchemas(bloc, "Proxy-Authenticate");
    VerifierSchemas(bloc, "WWW-Authenticate");
    return 0;
}
