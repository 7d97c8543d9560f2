#include "mail/oauth/RequeteOAuth.h"

#include "foundation/text/Utf.h"

namespace vx::RequeteOAuth {

TypeReponseHttpOAuth Poster(TClientHttp& AClient, IAttente* AAttente, const String& AChemin,
                            bool AHttps, const String& AEntetes, const Octets& ACorps,
                            const std::function<void(TRequeteHttp*)>& AEnCours) {
    TRequeteHttp requete(AClient, RefPtr<IAttente>(AAttente), u"POST", AChemin, AHttps, true,
                         u"HTTP/1.1");
    requete.DesactiverCookies();
    struct Annonce {
        const std::function<void(TRequeteHttp*)>& Rappel;
        ~Annonce() {
            if (Rappel) Rappel(nullptr);
        }
    } annonce{AEnCours};
    if (AEnCours) AEnCours(&requete);
    requete.Executer(ACorps, AEntetes, false, 0, nullptr);
    const auto& corps = requete.Reponse();
    return {requete.StatutReponse(), requete.StrStatutReponse(), requete.TypeMimeReponse(),
            Octets(corps.begin(), corps.end())};
}

Octets Utf8(StringView ATexte) {
    const std::string utf8 = Utf16VersUtf8(ATexte);
    return Octets(utf8.begin(), utf8.end());
}

}  // namespace vx::RequeteOAuth
