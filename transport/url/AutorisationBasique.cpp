#include "transport/url/AutorisationBasique.h"

#include "foundation/text/ConversionsTexte.h"
#include "serialisation/attributs/EncodageBase64.h"

namespace vx {

String EnteteAutorisationBasique(const TypeUrlDecomposee& AUrl) {
    if (AUrl.Identifiant.empty()) return {};
    return u"Authorization: Basic " + EncoderBase64Ansi(AUrl.Identifiant + u":" + AUrl.MotDePasse);
}

String UrlSansIdentification(const TypeUrlDecomposee& AUrl) {
    String url = (AUrl.Https ? u"https://" : u"http://") + AUrl.NomServeur;
    if (AUrl.PortTcp != (AUrl.Https ? 443 : 80)) url += u":" + IntToStr(AUrl.PortTcp);
    return url + AUrl.ParamUrl + AUrl.ExtraInfo;
}

}  // namespace vx
