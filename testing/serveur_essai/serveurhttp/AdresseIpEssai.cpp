#include "testing/serveur_essai/serveurhttp/AdresseIpEssai.h"

#include <arpa/inet.h>
#include <netinet/in.h>

#include "foundation/text/Utf.h"

namespace vx::essai {

std::optional<String> AdresseIpCanonique(const String& ATexte) {
    const std::string texte = Utf16VersUtf8(ATexte);
    // The system's parser is strict: four decimal parts without leading
    // zeros, or IPv6 groups; anything else is refused.
    in6_addr adresse{};
    char forme[INET6_ADDRSTRLEN] = {};
    for (const int famille : {AF_INET, AF_INET6})
        if (::inet_pton(famille, texte.c_str(), &adresse) == 1 &&
            ::inet_ntop(famille, &adresse, forme, sizeof forme))
            return Utf8VersUtf16(forme);
    return std::nullopt;
}

}  // namespace vx::essai
