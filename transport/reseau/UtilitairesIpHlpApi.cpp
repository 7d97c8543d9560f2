#include "transport/reseau/UtilitairesIpHlpApi.h"

#include <string>

#include "foundation/core/ExceptionSysteme.h"
#include "foundation/text/Utf.h"
#include "platform/reseau/Resolution.h"

namespace vx::UtilitairesIpHlpApi {

String GetNomCompletMachine() {
    const std::string hote = plateforme::NomHote();
    if (hote.empty()) {
        const std::uint32_t code = DerniereErreurSysteme();
        throw Exception(UtilitairesIpHlpApi_RS_ParametresReseauInaccessibles,
                        {code, TexteErreurSysteme(code)});
    }
    String r = Utf8VersUtf16(hote.substr(0, hote.find('.')));
    const std::string domaine = plateforme::NomDomaineHote();
    if (!domaine.empty()) r += u"." + Utf8VersUtf16(domaine);
    return r;
}

}  // namespace vx::UtilitairesIpHlpApi
