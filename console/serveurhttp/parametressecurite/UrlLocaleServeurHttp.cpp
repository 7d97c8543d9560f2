/*
 * Builds the address from left to right, each optional part bringing its own leading separator, so
 * an absent one leaves no stray colon or slash.
 */
#include "console/serveurhttp/parametressecurite/UrlLocaleServeurHttp.h"

#include "foundation/text/Format.h"

namespace vx {

String UrlLocaleServeurHttp(const TypeParametresPublicationServeurHttp& AParametres,
                            const String& APage) {
    String r = AParametres.Securise ? u"https://localhost" : u"http://localhost";
    // HTTPS on port 80 still gets ":80"; only the matching pair drops it.
    if (AParametres.PortEcoute != (AParametres.Securise ? 443 : 80))
        r += Format(u":%0:d", {static_cast<int>(AParametres.PortEcoute)});
    if (!AParametres.Racine.empty()) r += u"/" + AParametres.Racine;
    if (!APage.empty()) r += u"/" + APage;
    return r;
}

}  // namespace vx
