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
//                   administration-server answer (his ident) enciphered with
//                   that cipher, or empty when the proof is wrong;
//   login:          refused (False) with "Identifiant ou mot de passe
//                   incorrect" unless authenticated, with "Votre compte a
//                   été désactivé." for a user who may not log in
//                   (CU_ConnexionInterdite); ESANonAutorise for a user who is
//                   no super-administrator; else a new token.

#include <map>
#include <memory>

#include "foundation/core/ChaineRessource.h"
#include "testing/serveur_essai/utilisateurs/ComptesEssai.h"
#include "users/sessions/ServiceAS_Authentification.vxd.h"

namespace vx::essai {

VX_RESOURCESTRING(ServiceASAuthentificationEssai_RS_CompteDesactive,
                  u"Votre compte a été désactivé.");

class TServiceASAuthentificationEssai
    : public Implements<TObjetInterfacable, IServiceASAuthentification,
                        IServiceASAuthentificationAsync> {
public:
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
    void SeDeloguer() override { FLogins.clear(); }

private:
    struct Login {
        // The user's number in the accounts' table; 0 before identification.
        std::uint32_t Utilisateur = 0;
        bool Authentifie = false;
    };

    Login& LoginDe(const Octets& ADonneesOpaques);
    const TypeUtilisateur& UtilisateurDe(const Login& ALogin) const;

    std::shared_ptr<const TComptesEssai> FComptes;
    std::map<Octets, Login> FLogins;
};

}  // namespace vx::essai
