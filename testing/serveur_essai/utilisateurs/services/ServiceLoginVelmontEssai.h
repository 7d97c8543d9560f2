#pragma once
// The test server's application login (IServiceLoginVelmont), as a
// controller answers a console, over the accounts its authentication
// knows (TEtatAuthentificationEssai: the same challenges, proofs, counts of
// failures and lock-out as the administration server's login):
//   InitialiserLogin:        the opaque data of a new login; empty while the
//                            client is locked out;
//   IdentifierUtilisateur:   the salt and comparison options of the account
//                            whose login cipher deciphers the challenge;
//                            ESAEchecAuthentification for none;
//   AuthentifierUtilisateur: the application answer (user kind 0, his ident,
//                            a new 16-byte channel secret), enciphered with
//                            the login-and-digest cipher; empty when the
//                            proof is wrong. The secret keys the caller's
//                            channel (the answer still goes under the
//                            default key);
//   SeLoguer:                RRL_LoginInconnu (1) for a login never
//                            identified, RRL_MotDePasseIncorrect (2) for one
//                            not proved, RRL_UtilisateurDesactive (18) for an
//                            account that may not log in, RRL_DroitsInsuffisants
//                            (3) for one that is no super-administrator,
//                            RRL_GroupeInconnu (4) for a status asked that the
//                            server grants nobody (an administrator's or an
//                            automatic one); else RRL_LoginOk with the access
//                            asked granted (AutoriseModif for a modification,
//                            AutoriseConsult otherwise), and the token: the
//                            re-login token when it names a session of the
//                            same account (that session goes on), a new one
//                            otherwise. A proved login's opaque data is
//                            spent whatever the answer. On a stream channel
//                            the login grants the authenticated kinds of
//                            client; a refusal
//                            gives the channel back to the default key once
//                            answered;
//   SeDeloguer:              ends the session of that token (only the client
//                            that holds it may); gives the caller's channel
//                            back to the default key once the call is over,
//                            whatever the token names (the caller's end
//                            goes back in any case);
//   FermerSessionUtilisateurDId: ends that session, whoever asks;
//   MemoriserInfosLoginService:  kept, by service, for the server's life;
//   GetJetonLogin:           not served (raises): no console asks for it.

#include <map>
#include <memory>

#include "testing/serveur_essai/utilisateurs/services/EtatLoginControleurEssai.h"
#include "users/sessions/ServiceApp_Login.vxd.h"

namespace vx::essai {

VX_RESOURCESTRING(ServiceLoginVelmontEssai_RS_NonServi,
                  u"GetJetonLogin n'est pas servi par le serveur d'essai.");

class TServiceLoginVelmontEssai : public Implements<TObjetInterfacable, IServiceLoginVelmont> {
public:
    // APeer: the peer that serves it (whose channels the login keys); nil
    // when called in this process only.
    TServiceLoginVelmontEssai(std::shared_ptr<TEtatLoginControleurEssai> AEtat,
                              TInterlocuteur* APeer)
        : FEtat(std::move(AEtat)), FPeer(APeer) {}

    Octets InitialiserLogin(std::uint8_t AGenreClient, TypeProduitVelmont AGenreProduit,
                            TypeModeDeLogin AModeLogin, TypeMethodeDeLogin AMethodeLogin,
                            const String& AGUIDService, TypeGenreBaseDemandee AGenreBaseDemandee,
                            const String& AIdentifiantBase,
                            std::uint32_t AIdentServeurDonnees) override;
    TypeResultatReponseLogin SeLoguer(
        TypeStatutConnexion AStatutDemande, TypeDemandeJeton ADemanderJeton,
        const TGUID& AJetonRelogin,
        const TypeMotDePasseChiffreV2& AIdentifiantSystemeSourceConnexion,
        const std::vector<TypeMotDePasseChiffreV2>& AAnciensIdentifiantsSystemeSourceConnexion,
        const TypeMotDePasseChiffreV2& AJetonReconnexionDoubleAuth, const Octets& ADonneesOpaques,
        TypeStatutConnexion& AStatutObtenu, bool& ARetrogradeEnConsult, TGUID& AJetonObtenu,
        TypeInfosIHMSecurisationCompte& AInfosIHMSecurisationCompte) override;
    void SeDeloguer(const TGUID& AIdSession) override;
    TypeReponseIdentificationUtilisateurLoginVelmont IdentifierUtilisateur(
        Octets& ADonneesOpaquesLogin, const Octets& AReponseDefiIdentification) override;
    Octets AuthentifierUtilisateur(Octets& ADonneesOpaquesLogin,
                                   const Octets& AReponseDefiAuthentification) override;
    void GetJetonLogin(TypeGenreSession, TypeProduitVelmont, std::uint8_t,
                       const std::vector<std::uint32_t>&, TypeStatutConnexion, TypeStatutConnexion,
                       std::uint8_t, std::uint32_t, TypeProtocoleLogin, TypeModeDeLogin, bool, bool,
                       const String&, TGUID&) override;
    void FermerSessionUtilisateurDId(const TGUID& AJetonLogin) override;
    void MemoriserInfosLoginService(const String& AIdentService, const TypeLoginChiffreV2& ALogin,
                                    const TypeMotDePasseChiffreV2& AEmpreinteNumerique) override;

private:
    // The session request's checks and, when they pass, the session.
    TypeResultatReponseLogin Ouvrir(TypeStatutConnexion AStatutDemande, const TGUID& AJetonRelogin,
                                    const Octets& ADonneesOpaques,
                                    TypeStatutConnexion& AStatutObtenu, TGUID& AJetonObtenu);
    TGUID Client() const { return FPeer ? FPeer->GetIdDemandeurCourant() : TGUID{}; }

    std::shared_ptr<TEtatLoginControleurEssai> FEtat;
    TInterlocuteur* FPeer;  // not counted: the peer holds this service
    std::map<String, std::pair<TypeLoginChiffreV2, TypeMotDePasseChiffreV2>> FInfosServices;
};

}  // namespace vx::essai
