// Any text read as a URL, as query parameters or as a proxy list: nothing
// raises, a URL that splits is rebuilt into one that splits to the same
// parts, parameters written out read back the same, escaped texts hold
// only URL-safe characters, and no proxy item holds a separator.

#include <cstddef>
#include <cstdint>

#include "foundation/text/Utf.h"
#include "http/proxy/ProxyHttp.h"
#include "http/url/CodageUrl.h"
#include "http/url/ParametresUrl.h"
#include "transport/url/UrlDecomposee.h"

namespace {

void Verifier(bool ACondition) {
    if (!ACondition) __builtin_trap();
}

bool MemesParties(const vx::TypeUrlDecomposee& A, const vx::TypeUrlDecomposee& B) {
    return A.Https == B.Https && A.Protocole == B.Protocole && A.NomServeur == B.NomServeur &&
           A.PortTcp == B.PortTcp && A.Identifiant == B.Identifiant &&
           A.MotDePasse == B.MotDePasse && A.ParamUrl == B.ParamUrl && A.ExtraInfo == B.ExtraInfo;
}

bool EstHexa(char16_t c) {
    return (c >= u'0' && c <= u'9') || (c >= u'A' && c <= u'F');
}

bool EstEchappe(const vx::String& ATexte) {
    for (std::size_t i = 0; i < ATexte.size(); ++i) {
        const char16_t c = ATexte[i];
        if (c > 0x7E || c <= 0x20) return false;
        if (c == u'%' &&
            (i + 2 >= ATexte.size() || !EstHexa(ATexte[i + 1]) || !EstHexa(ATexte[i + 2])))
            return false;
    }
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* AOctets, std::size_t ATaille) {
    using namespace vx;
    const String texte =
        Utf8VersUtf16(std::string_view(reinterpret_cast<const char*>(AOctets), ATaille));

    TypeUrlDecomposee url;
    if (url.TrySetUrlComplete(texte)) {
        String refaite;
        Verifier(url.TryGetUrlComplete(refaite));
        TypeUrlDecomposee relue;
        Verifier(relue.TrySetUrlComplete(refaite) && MemesParties(url, relue));
    }

    TypeParametresUrl parametres;
    parametres.DecoderUrl(texte);
    TypeParametresUrl relus;
    relus.DecoderUrl(parametres.EnChaine());
    Verifier(relus.EnChaine() == parametres.EnChaine());
    (void)CodageUrl::ConcatenerUrl(texte, texte, false);

    Verifier(EstEchappe(CodageUrl::EncoderComposantUrl(texte)));
    Verifier(EstEchappe(CodageUrl::EncoderParametreUrl(texte)));

    for (const TypeProxyHttp& p : ChaineEnProxiesHttp(texte)) {
        const String item = ProxyHttpEnChaine(p);
        Verifier(item.find_first_of(u" ;") == String::npos);
    }
    return 0;
}
