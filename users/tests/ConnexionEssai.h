#pragma once
// What a client does to sign in to the test server's authentication
// service: shared by the tests that call it in one process and across
// processes.

#include "transport/chiffrement/FabriqueChiffreurAES.h"
#include "users/sessions/ServiceAS_Authentification.vxd.h"
#include "users/sessions/Type_Login.h"
#include "users/sessions/Type_SecretAuthentification.h"

namespace vx::essai {

// What a client does to sign in with a login and a password: the
// administration server's answer, or nothing when authentication failed.
struct Connexion {
    Octets Opaques;
    PChiffreur Chiffreur;
    Octets Reponse;
};

inline Connexion SAuthentifier(IServiceASAuthentification& AService, StringView ALogin,
                               StringView AMotDePasse) {
    Connexion c;
    c.Opaques = AService.InitialiserLogin();
    const TypeReponseIdentificationUtilisateur id = AService.IdentifierUtilisateur(
        c.Opaques, CreerChiffreurAESLogin(ALogin)->Chiffrer(c.Opaques));
    const TypeMotDePasseChiffre empreinte =
        HacherMotDePasseChiffre(TypeMotDePasseChiffre::Create(AMotDePasse),
                                TypeMotDePasseChiffre::CreateHexa(id.AleaPourEmpreinteMotDePasse),
                                !id.ModeComparaisonMotDePasse.EstVide());
    c.Chiffreur = CreerChiffreurAESLoginMotDePasse(
        TypeLoginChiffre::Create(ALogin), OptionsComparaisonDepuisEchange(id.ModeComparaisonLogin),
        empreinte);
    const Octets reponse =
        AService.AuthentifierUtilisateur(c.Opaques, c.Chiffreur->Chiffrer(c.Opaques));
    if (!reponse.empty()) c.Reponse = c.Chiffreur->Dechiffrer(reponse);
    return c;
}

}  // namespace vx::essai
