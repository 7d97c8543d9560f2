#pragma once
// A login to the test server as a console makes it to a real server, over
// the channel of a client peer's representation of the server's peer:
// authentication (whose answer gives the channel's new secret), the channel
// switched to that secret on this side, the login under it, then the
// server's proxies fetched again, since the login opened its services to
// this channel.
//
//   Connecter(Attente, TransportEssai::Tube, {}, false);  // no key file
//   const LoginEssai l = SeLoguerServeurEssai(*Distant, u"essai", u"Essai-mot-de-passe");
//   ASSERT_TRUE(l.Connecte) << Utf16VersUtf8(l.Refus);
//   Service<IServiceEssai>()->...

#include <optional>

#include "invocation/communication/UtilitaireInterlocuteursDistants.h"
#include "invocation/routage/IInterlocuteur.h"
#include "users/sessions/ServiceAS_Authentification.vxd.h"
#include "users/sessions/Type_Login.h"
#include "users/tests/ConnexionEssai.h"

namespace vx::essai {

// Installs the secret of a readable administration-server answer on this
// side of ADistant's channel, as the client must once it has read it: the
// server already installed it on its side. False for an unreadable answer
// (nothing installed).
inline bool ChiffrerCanalSelonReponse(
    IInterlocuteur& ADistant, const Octets& AReponseClaire,
    TypeReponseAuthentificationASUtilisateur* AReponse = nullptr) {
    TypeReponseAuthentificationASUtilisateur r;
    if (!LireReponseAuthentificationAS(AReponseClaire, r)) return false;
    ChiffrerCanal(&ADistant, r.SecretChiffrement);
    if (AReponse) *AReponse = r;
    return true;
}

// SAuthentifier, then the switch of the channel when the server answered.
inline Connexion SAuthentifierSurCanal(IInterlocuteur& ADistant,
                                       IServiceASAuthentification& AService, StringView ALogin,
                                       StringView AMotDePasse) {
    Connexion c = SAuthentifier(AService, ALogin, AMotDePasse);
    if (!c.Reponse.empty()) ChiffrerCanalSelonReponse(ADistant, c.Reponse);
    return c;
}

// Fetches ADistant's proxies again (a representation's activation is made
// once: it must be undone first).
inline void ReactiverProxies(IInterlocuteur& ADistant) {
    ADistant.DesactiverProxies(nullptr);
    ADistant.ActiverProxies(nullptr);
}

struct LoginEssai {
    bool Connecte = false;
    TGUID Jeton;
    // The server's refusal at the login (empty when connected or when the
    // authentication itself failed).
    String Refus;
    TypeReponseAuthentificationASUtilisateur Reponse;
};

// The whole login; the proxies are fetched again once it succeeds. The
// authentication's exceptions go on to the caller, as does a missing
// service (EProxyNonRecense).
inline LoginEssai SeLoguerServeurEssai(IInterlocuteur& ADistant, StringView ALogin,
                                       StringView AMotDePasse) {
    LoginEssai l;
    RefPtr<IServiceASAuthentification> as = Supports<IServiceASAuthentification>(
        ADistant.GetListeProxies().GetProxy(IServiceASAuthentification::IID));
    const Connexion c = SAuthentifier(*as, ALogin, AMotDePasse);
    if (c.Reponse.empty() || !ChiffrerCanalSelonReponse(ADistant, c.Reponse, &l.Reponse)) return l;
    l.Connecte = as->SeLoguer(c.Opaques, l.Jeton, l.Refus);
    if (l.Connecte) ReactiverProxies(ADistant);
    return l;
}

}  // namespace vx::essai
