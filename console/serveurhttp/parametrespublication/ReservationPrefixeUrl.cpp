/*
 * Turns publication settings into the request sent to the Windows-administration mode, and decides
 * which characters a publication root may hold.
 */
#include "console/serveurhttp/parametrespublication/ReservationPrefixeUrl.h"

namespace vx {

TypeParamConfigAdminWindows RequeteReservationPrefixeUrl(
    const TypeParametresPublication& AParametres, bool AForcerPagesHttp) {
    TypeParamConfigAdminWindows r;
    r.Titre = ChargerChaineRessource(ReservationPrefixeUrl_RS_Titre);
    if (AParametres.Chiffre || AForcerPagesHttp) r.Affichages.Inclure(cawServeurHttp);
    r.UrlAReserver = PrefixeUrlAReserver(AParametres);
    // The root goes between two slashes, so "pub" gives "/pub/".
    r.FiltreReservations = u"/" + AParametres.Racine + u"/";
    r.HotePourLiaisonSni = NomHotePublic(AParametres);
    return r;
}

bool EstCaractereRacine(char16_t ACaractere) {
    // The ranges compare single UTF-16 units, so "é" (0xE9), beyond "z" (0x7A), is refused.
    return (ACaractere >= u'a' && ACaractere <= u'z') ||
           (ACaractere >= u'A' && ACaractere <= u'Z') ||
           (ACaractere >= u'0' && ACaractere <= u'9') || ACaractere == u'_' || ACaractere == u'-' ||
           ACaractere == u'.' || ACaractere == u'/';
}

}  // namespace vx
