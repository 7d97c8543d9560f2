#include "http/navigateurs/TraitementRechercheParamProxyNavigateurs.h"

#include <cstdlib>

#include "foundation/objects/ErreurAbandonnee.h"
#include "foundation/streams/FluxTexte.h"
#include "foundation/text/Utf.h"
#include "http/navigateurs/PrefsFirefox.h"

namespace vx {

TTraitementRechercheParamProxyNavigateurs::TTraitementRechercheParamProxyNavigateurs(
    RefPtr<IReveilThread> AReveilThread, TLecteurBureau ALecteurBureau, String AMaison)
    : TTraitementConfigClientsHttp(std::move(AReveilThread)),
      FLecteurBureau(ALecteurBureau ? std::move(ALecteurBureau) : LireParamProxyUtilisateur),
      FMaison(std::move(AMaison)) {
    if (FMaison.empty()) {
        const char* maison = std::getenv("HOME");
        if (maison) FMaison = Utf8VersUtf16(maison);
    }
}

void TTraitementRechercheParamProxyNavigateurs::Traiter(TypeConfigClientsHttp& AConfig) {
    if (GetAcheve()) return;
    // Readings only enrich the offers: a failure is nobody's to report.
    try {
        const TypeParamProxyBureau bureau = FLecteurBureau();
        for (const String& url : bureau.UrlsConfig) AConfig.AjouterUrlConfigProxiesConnue(url);
        for (const String& proxy : bureau.Proxies)
            AConfig.AjouterProxyConnu(NettoyerAdresseProxy(proxy));
        for (const String& e : bureau.Exceptions) AConfig.AjouterExceptionProxiesConnue(e);
    } catch (...) {
        AbandonnerErreur(u"TTraitementRechercheParamProxyNavigateurs.Bureau");
    }
    try {
        LireFirefox(AConfig);
    } catch (...) {
        AbandonnerErreur(u"TTraitementRechercheParamProxyNavigateurs.Profils");
    }
    Achever();
}

void TTraitementRechercheParamProxyNavigateurs::LireFirefox(TypeConfigClientsHttp& AConfig) {
    if (FMaison.empty()) return;
    for (const String& profil : DossiersProfilsFirefox(FMaison)) {
        try {
            TFichierTexte fichier(profil + u"/prefs.js", fmOpenRead | fmShareDenyWrite);
            String texte;
            fichier.LireContenu(texte, TEncodage::UTF8());
            const TypeParamProxyFirefox prefs = LirePrefsJs(texte);
            AConfig.AjouterUrlConfigProxiesConnue(prefs.UrlConfig);
            AConfig.AjouterProxyConnu(prefs.ProxyHttp);
            for (const String& e : prefs.Exceptions) AConfig.AjouterExceptionProxiesConnue(e);
            AConfig.AjouterProxyConnu(prefs.ProxyHttps);
        } catch (...) {
            // A profile without prefs.js, or one that cannot be read: the next.
            AbandonnerErreur(u"TTraitementRechercheParamProxyNavigateurs.Profil");
        }
    }
}

}  // namespace vx
