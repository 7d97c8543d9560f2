/*
 * Converts the platform layer's UTF-8 names to UTF-16; the full machine name is assembled from the
 * host and domain pair, so it raises when that pair does.
 */
#include "transport/reseau/UtilitairesIpHlpApi.h"

#include <string>

#include "foundation/core/ExceptionSysteme.h"
#include "foundation/text/Utf.h"
#include "platform/reseau/ProprietairePortTcp.h"
#include "platform/reseau/Resolution.h"

namespace vx::UtilitairesIpHlpApi {

void GetNomMachineEtDomaine(String& ANomMachine, String& ADomaine) {
    const std::string hote = plateforme::NomHote();
    if (hote.empty()) {
        // Read first, before another system call can replace the error code.
        const std::uint32_t code = DerniereErreurSysteme();
        throw Exception(UtilitairesIpHlpApi_RS_EchecGetNetworkParams_DS,
                        {code, TexteErreurSysteme(code)});
    }
    // Without a dot, find gives npos and substr keeps the whole name; "pc1.example.org" gives
    // "pc1".
    ANomMachine = Utf8VersUtf16(hote.substr(0, hote.find('.')));
    ADomaine = Utf8VersUtf16(plateforme::NomDomaineHote());
}

String GetNomCompletMachine() {
    String nom, domaine;
    GetNomMachineEtDomaine(nom, domaine);
    return domaine.empty() ? nom : nom + u"." + domaine;
}

String GetNomModuleSurPortTcp(std::uint16_t APort) {
    return Utf8VersUtf16(plateforme::NomProgrammeSurPortTcp(APort));
}

}  // namespace vx::UtilitairesIpHlpApi
