#pragma once
// The test server's authentication service, over the users of its accounts
// file (ComptesEssai.h; the default file's accounts are in docs/testing.md).
//
// The exchange, as the double checks it (the opaque data are 16 random
// bytes per login):
//   identification: the opaque data enciphered with the login's channel
//                   cipher (CreerChiffreurAESLogin) of one of the users; the
//                   answer gives his salt and the comparison options (login
//                   ignores case); none raises ESAEchecAuthentification;
//   authentication: the opaque data enciphered with the login-and-digest
//                   cipher (CreerChiffreurAESLoginMotDePasse) of the digest
//                   the user's secret holds; the answer is the
//                   administration-server answer (his ident, and a new
//                   channel secret) enciphered with that cipher, or empty
//                   when the proof is wrong;
//   login:          refused (False) with "Identifiant ou mot de passe
//                   incorrect" unless authenticated, with "Votre compte a
//                   été désactivé." for a user who may not log in
//                   (CU_ConnexionInterdite); ESANonAutorise for a user who is
//                   no super-administrator; else a new token.
//
// The channel: everything up to the authentication's answer travels under
// the default channel key (users/sessions/DescriptionServiceASAuthentification.h). A successful
// authentication installs the answer's secret as the key of the channel the
// call came through: the answer itself still goes under the default key,
// and the client, once it has read the secret, installs it on its side, so
// that its login comes enciphered with it. A successful login grants that
// channel the authenticated client's kinds, after which the client fetches
// the server's proxies again to see the services they open.

#include <map>
#include <memory>

#include "foundation/core/ChaineRessource.h"
#include "invocation/interlocuteur/Interlocuteur.h"
#include "testing/serveur_essai/utilisateurs/ComptesEssai.h"
#include "users/sessions/ServiceAS_Authentification.vxd.h"

namespace vx::essai {

VX_RESOURCESTRING(ServiceASAuthentificationEssai_RS_CompteDesactive,
                  u"Votre compte a été désactivé.");

// The kinds of client the server grants to an authenticated client (and to
// those who share the channels' key): its services are handed out to them.
inline constexpr std::uint32_t kTypesClientAuthentifieEssai = 0x1;

// What the end points of one server share about logins: the users known
// and the logins in progress.
class TEtatAuthentificationEssai {
public:
    explicit TEtatAuthentificationEssai(std::shared_ptr<const TComptesEssai> AComptes);

    struct Login {
        // The user's number in the accounts' table; 0 before identification.
        std::uint32_t Utilisateur = 0;
        bool Authentifie = false;
    };

    const TComptesEssai& Comptes() const { return *FComptes; }
    // A new login's opaque data.
    Octets NouveauLogin();
    // Raises ESAEchecAuthentification for data no login in progress has.
    Login& LoginDe(const Octets& ADonneesOpaques);
    void Oublier(const Octets& ADonneesOpaques) { FLogins.erase(ADonneesOpaques); }
    void OublierTout() { FLogins.clear(); }

private:
    std::shared_ptr<const TComptesEssai> FComptes;
    std::map<Octets, Login> FLogins;
};

class TServiceASAuthentificationEssai
    : public Implements<TObjetInterfacable, IServiceASAuthentification,
                        IServiceASAuthentificationAsync> {
public:
    // APeer: the peer that serves the service, whose channel ends the
    // authentication keys and grants; nil when the service is called in
    // this process only (nothing to key).
    TServiceASAuthentificationEssai(std::shared_ptr<TEtatAuthentificationEssai> AEtat,
                                    TInterlocuteur* APeer);
    explicit TServiceASAuthentificationEssai(std::shared_ptr<const TComptesEssai> AComptes);

    Octets AuthentificationNecessaire(bool AValeur, Octets& ADonneesOpaques) override;
    Octets InitialiserLogin() override;
    TypeReponseIdentificationUtilisateur IdentifierUtilisateur(
        Octets& ADonneesOpaquesLogin, const Octets& AReponseDefiIdentification) override;
    Octets AuthentifierUtilisateur(Octets& ADonneesOpaquesLogin,
                                   const Octets& AReponseDefiAuthentification) override;
    bool SeLoguer(const Octets& ADonneesOpaquesLogin, TGUID& AJetonObtenu,
                  String& AMessageRefus) override;
    TypeEtatBaseUtilisateurPrete BaseUtilisateursPrete() override { return EBUP_Prete; }
    // Forgets every login in progress.
    void SeDeloguer() override { FEtat->OublierTout(); }

private:
    const TypeUtilisateur& UtilisateurDe(const TEtatAuthentificationEssai::Login& ALogin) const;

    std::shared_ptr<TEtatAuthentificationEssai> FEtat;
    TInterlocuteur* FPeer;  // not counted: the peer holds this service
};

}  // namespace vx::essai
