// Any bytes as a proxy auto-configuration script, and as a script's
// answer: the run never crashes, answers one of its three outcomes, and a
// proxy list found is made of non-empty entries without blanks.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/http/ScriptPac.h"

namespace {

void Verifier(bool ACondition) {
    if (!ACondition) __builtin_trap();
}

void VerifierListe(const std::string& AProxies) {
    if (AProxies.empty()) return;
    Verifier(AProxies.front() != ';' && AProxies.back() != ';');
    Verifier(AProxies.find(";;") == std::string::npos);
    Verifier(AProxies.find_first_of(" \t\r\n") == std::string::npos);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* AOctets, std::size_t ATaille) {
    using namespace vx::plateforme;
    const std::string_view texte(reinterpret_cast<const char*>(AOctets), ATaille);

    std::string proxies;
    bool direct = false;
    const bool utilisable = ConvertirReponsePac(texte, proxies, direct);
    Verifier(utilisable == (direct || !proxies.empty()));
    VerifierListe(proxies);

    ServicesNomsPac services{[](const std::string& ANom, std::uint32_t) {
                                 return ANom.size() % 2 ? std::vector<std::string>{"10.0.0.1"}
                                                        : std::vector<std::string>{};
                             },
                             [] { return std::vector<std::string>{"10.0.0.2"}; }};
    // Short bounds: the fuzzer's time goes to many inputs, not to loops.
    const ResultatScriptPac r = EvaluerScriptPac(
        texte, "http://www.exemple.test/a", "www.exemple.test", services, 50, 8u * 1024u * 1024u);
    Verifier(r.Code == 0 || r.Code == ERROR_WINHTTP_BAD_AUTO_PROXY_SCRIPT ||
             r.Code == ERROR_WINHTTP_AUTOPROXY_SERVICE_ERROR);
    if (r.Code == 0) {
        Verifier(r.Direct || !r.Proxies.empty());
        VerifierListe(r.Proxies);
    } else {
        Verifier(r.Proxies.empty());
    }
    return 0;
}
