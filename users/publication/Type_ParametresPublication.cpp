#include "users/publication/Type_ParametresPublication.h"

#include "foundation/text/CasseLocale.h"
#include "foundation/text/ConversionsTexte.h"
#include "foundation/text/Format.h"
#include "transport/url/UrlDecomposee.h"

namespace vx {

std::uint16_t PortDepuisTexteV1(StringView ATexte) {
    // The field is 16 bits wide: the low 16 bits of the value are kept, as
    // the older readers stored it.
    return static_cast<std::uint16_t>(StrToIntDef(ATexte, 0));
}

TypeParametresPublication ConvertirParametresPublication(const TypeParametresPublicationV1& AV1) {
    TypeParametresPublication r;
    CopierChamps(AV1, r);
    r.PortTcpEcoute = PortDepuisTexteV1(AV1.PortTcpEcoute);
    r.PortTcpAdmin = PortDepuisTexteV1(AV1.PortTcpAdmin);
    r.PortTcpPublic = PortDepuisTexteV1(AV1.PortTcpPublic);
    return r;
}

String PrefixeUrlAReserver(const TypeParametresPublication& AParametres) {
    String r = AParametres.Chiffre ? u"https://" : u"http://";
    const String& adresse = AParametres.AdresseIPEcoute;
    // "+" is the strong wildcard: the prefix then wins over any other
    // reservation of the same port.
    r += (adresse.empty() || adresse == u"0.0.0.0") ? String(u"+") : adresse;
    r += Format(u":%0:d/", {static_cast<int>(AParametres.PortTcpEcoute)});
    if (!AParametres.Racine.empty()) r += AParametres.Racine + u"/";
    return r;
}

String UrlPubliqueParDefaut(const TypeParametresPublication& AParametres) {
    if (AParametres.NomMachineLocal.empty()) return {};
    TypeUrlDecomposee url;
    url.Https = AParametres.Chiffre;
    url.NomServeur = MinusculesSelonLocale(AParametres.NomMachineLocal);
    // An unset port is the scheme's own: port 80 under HTTPS would name a
    // listener that is not there.
    url.PortTcp = AParametres.PortTcpEcoute != 0
                      ? AParametres.PortTcpEcoute
                      : static_cast<std::uint16_t>(AParametres.Chiffre ? 443 : 80);
    if (!AParametres.Racine.empty()) url.ParamUrl = u"/" + AParametres.Racine + u"/";
    return url.GetUrlComplete();
}

String UrlPublique(const TypeParametresPublication& AParametres) {
    if (!AParametres.AdressePublique.empty()) return AParametres.AdressePublique;
    return UrlPubliqueParDefaut(AParametres);
}

String NomHotePublic(const TypeParametresPublication& AParametres) {
    if (AParametres.AdressePublique.empty()) return AParametres.NomMachineLocal;
    TypeUrlDecomposee url;
    if (!url.TrySetUrlComplete(AParametres.AdressePublique)) return {};
    return url.NomServeur;
}

}  // namespace vx
