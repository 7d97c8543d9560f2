#pragma once
// The test server's authentication service. Two accounts: "essai", allowed
// to administer, and "lecteur", whose login succeeds but who has no right
// (ESANonAutorise at SeLoguer). A test account's password is a fixture of
// the tests, not a secret.
//
// The exchange, as the double checks it (the opaque data are 16 random
// bytes per login):
//   identification: the opaque data enciphered with the login's channel
//                   cipher (CreerChiffreurAESLogin); the answer gives the
//                   salt and the comparison options (login ignores case);
//   authentication: the opaque data enciphered with the login-and-digest
//                   cipher (CreerChiffreurAESLoginMotDePasse); the answer
//                   is the administration-server answer enciphered with
//                   that cipher, or empty when the proof is wrong.
// An unknown login raises ESAEchecAuthentification at identification.

#include <map>
#include <vector>

#include "users/sessions/ServiceAS_Authentification.vxd.h"
#include "users/sessions/Type_SecretAuthentification.h"

namespace vx::essai {

struct CompteEssai {
    String Login;
    String MotDePasse;
    std::uint32_t Ident;
    bool Autorise;
};

// The accounts the double knows.
const std::vector<CompteEssai>& ComptesEssai();

class TServiceASAuthentificationEssai
    : public Implements<TObjetInterfacable, IServiceASAuthentification,
                        IServiceASAuthentificationAsync> {
public:
    TServiceASAuthentificationEssai();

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
        int Compte = -1;
        bool Authentifie = false;
    };

    Login& LoginDe(const Octets& ADonneesOpaques);

    std::vector<TypeSecretAuthentification> FSecrets;  // one per account
    std::map<Octets, Login> FLogins;
};

}  // namespace vx::essai
