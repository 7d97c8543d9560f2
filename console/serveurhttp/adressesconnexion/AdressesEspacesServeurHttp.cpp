#include "console/serveurhttp/adressesconnexion/AdressesEspacesServeurHttp.h"

#include <string>

#include "http/url/CodageUrl.h"

namespace vx {

VX_RESOURCESTRING(FrameAS_ParametresIntegration_RS_Identifiant, u"identifiant");

namespace {

constexpr std::uint16_t kPortHttp = 80;
constexpr std::uint16_t kPortHttps = 443;

String EnDecimal(std::uint16_t AValeur) {
    const std::string texte = std::to_string(AValeur);
    return String(texte.begin(), texte.end());
}

}  // namespace

String AdresseBaseServeurHttp(const TypeParametresPublicationServeurHttp& AParametres) {
    if (!AParametres.AdressePublique.empty()) return AParametres.AdressePublique;
    const bool securise = AParametres.Securise;
    String base = securise ? u"https://" : u"http://";
    base += ChargerChaineRessource(Chaines_ServeurHttp_RS_NomDeDomaine);
    // 0: no port read yet, the scheme's own taken.
    if (AParametres.PortEcoute != 0 &&
        AParametres.PortEcoute != (securise ? kPortHttps : kPortHttp))
        base += u":" + EnDecimal(AParametres.PortEcoute);
    base += u"/";
    if (!AParametres.Racine.empty()) base += AParametres.Racine + u"/";
    return base;
}

String AdresseEspaceServeurHttp(const String& ABase, const String& ANomPage) {
    return CodageUrl::ConcatenerUrl(ABase, ANomPage, false);
}

String AdresseMobileServeurHttp(const String& ABase, const String& ANomPage) {
    const String chemin = ANomPage.empty() ? String(u"/mobile") : u"/mobile." + ANomPage;
    return CodageUrl::ConcatenerUrl(ABase, chemin, false);
}

String AdresseIntegrationKlx(const String& ABase, StringView AGenre) {
    return CodageUrl::AvecSlashFinal(ABase) + u"klx?genre=" + String(AGenre) + u"&identifiant=\"" +
           ChargerChaineRessource(FrameAS_ParametresIntegration_RS_Identifiant) + u"\"";
}

String AdressePanneauLumineux(const String& ABase, const String& AIdentifiant) {
    return CodageUrl::AvecSlashFinal(ABase) + u"panneauinformations.html?id=" +
           CodageUrl::EchapperUrl(AIdentifiant, CodageUrl::URL_ESCAPE_ASCII_URI_COMPONENT |
                                                    CodageUrl::URL_ESCAPE_AS_UTF8);
}

}  // namespace vx
