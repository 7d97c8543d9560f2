#include "testing/serveur_essai/utilisateurs/services/ServiceLoginVelmontEssai.h"

#include "foundation/core/Guid.h"
#include "platform/memoire/Effacement.h"
#include "platform/octets/PetitBoutiste.h"
#include "testing/serveur_essai/utilisateurs/CanalDemandeurEssai.h"
#include "transport/chiffrement/FabriqueChiffreurAES.h"
#include "users/sessions/ExceptionsAuthentification.h"

namespace vx::essai {

namespace {

bool StatutAccorde(TypeStatutConnexion AStatut) {
    return AStatut != DemandeAdmin && AStatut != DemandeAutomatique;
}

}  // namespace

Octets TServiceLoginVelmontEssai::InitialiserLogin(std::uint8_t, TypeProduitVelmont,
                                                   TypeModeDeLogin, TypeMethodeDeLogin,
                                                   const String&, TypeGenreBaseDemandee,
                                                   const String&, std::uint32_t) {
    TEtatAuthentificationEssai& authentification = FEtat->Authentification();
    TEtatAuthentificationEssai::Login login;
    login.Client = Client();
    if (authentification.Bloque(TEtatAuthentificationEssai::CleEchecsClient(login.Client)))
        return {};
    return authentification.NouveauLogin(login);
}

TypeReponseIdentificationUtilisateurLoginVelmont TServiceLoginVelmontEssai::IdentifierUtilisateur(
    Octets& ADonneesOpaquesLogin, const Octets& AReponseDefiIdentification) {
    return FEtat->Authentification()
        .RepondreIdentification<TypeReponseIdentificationUtilisateurLoginVelmont>(
            Client(), ADonneesOpaquesLogin, AReponseDefiIdentification);
}

Octets TServiceLoginVelmontEssai::AuthentifierUtilisateur(
    Octets& ADonneesOpaquesLogin, const Octets& AReponseDefiAuthentification) {
    TEtatAuthentificationEssai& authentification = FEtat->Authentification();
    TEtatAuthentificationEssai::Login& login =
        authentification.LoginDe(ADonneesOpaquesLogin, Client());
    const PChiffreur chiffreur = authentification.Prouver(login, Client(), ADonneesOpaquesLogin,
                                                          AReponseDefiAuthentification);
    if (!chiffreur) return {};
    Octets reponse(kTailleMinReponseAuthentification);
    reponse[0] = 0;
    PetitBoutiste::Ecrire32(
        reponse.data() + 1,
        authentification.Comptes().Utilisateurs().Contenu(login.Utilisateur)->Ident);
    Octets secret = OctetsAleatoires(kTailleSecretChiffrement);
    reponse.insert(reponse.end(), secret.begin(), secret.end());
    if (FEtat->ProchaineReponseAuthentification) {
        reponse = *FEtat->ProchaineReponseAuthentification;
        FEtat->ProchaineReponseAuthentification.reset();
    }
    // The order layer sends an answer under the channel's key of the
    // moment: the channel takes the new one once this answer is gone.
    TypeReponseAuthentificationUtilisateur lue;
    if (LireReponseAuthentificationUtilisateur(reponse, lue))
        ChiffrerCanalApresAppel(FPeer, lue.SecretChiffrement);
    const Octets chiffree = chiffreur->Chiffrer(reponse);
    // The channel holds the key now: no clear copy of it stays behind.
    for (Octets* clair : {&secret, &lue.SecretChiffrement, &reponse})
        plateforme::EffacerMemoire(clair->data(), clair->size());
    return chiffree;
}

TypeResultatReponseLogin TServiceLoginVelmontEssai::SeLoguer(
    TypeStatutConnexion AStatutDemande, TypeDemandeJeton, const TGUID& AJetonRelogin,
    const TypeMotDePasseChiffreV2&, const std::vector<TypeMotDePasseChiffreV2>&,
    const TypeMotDePasseChiffreV2&, const Octets& ADonneesOpaques,
    TypeStatutConnexion& AStatutObtenu, bool& ARetrogradeEnConsult, TGUID& AJetonObtenu,
    TypeInfosIHMSecurisationCompte& AInfosIHMSecurisationCompte) {
    AStatutObtenu = NonAutorise;
    ARetrogradeEnConsult = false;
    AJetonObtenu = {};
    AInfosIHMSecurisationCompte = {};
    const TypeResultatReponseLogin resultat =
        Ouvrir(AStatutDemande, AJetonRelogin, ADonneesOpaques, AStatutObtenu, AJetonObtenu);
    // A refused client keeps no key: it starts its next login from the
    // default key, as the console does.
    if (resultat != RRL_LoginOk)
        RendreCanalApresAppel(FPeer);
    else if (FEtat->JetonReconnexionDoubleAuth)
        AInfosIHMSecurisationCompte.Infos.FJetonReconnexionDoubleAuth =
            *FEtat->JetonReconnexionDoubleAuth;
    return resultat;
}

TypeResultatReponseLogin TServiceLoginVelmontEssai::Ouvrir(TypeStatutConnexion AStatutDemande,
                                                           const TGUID& AJetonRelogin,
                                                           const Octets& ADonneesOpaques,
                                                           TypeStatutConnexion& AStatutObtenu,
                                                           TGUID& AJetonObtenu) {
    TEtatAuthentificationEssai& authentification = FEtat->Authentification();
    const TEtatAuthentificationEssai::Login login =
        authentification.LoginDe(ADonneesOpaques, Client());
    if (!login.Utilisateur) return RRL_LoginInconnu;
    if (!login.Authentifie) return RRL_MotDePasseIncorrect;
    // Proved: whatever the answer, this challenge is spent.
    authentification.Oublier(ADonneesOpaques);
    const TypeUtilisateur& utilisateur =
        *authentification.Comptes().Utilisateurs().Contenu(login.Utilisateur);
    if (TXiUtilisateur::ConnexionInterdite(utilisateur)) return RRL_UtilisateurDesactive;
    if (!TXiUtilisateur::EstSuperAdministrateur(utilisateur)) return RRL_DroitsInsuffisants;
    if (!StatutAccorde(AStatutDemande)) return RRL_GroupeInconnu;
    const TEtatLoginControleurEssai::Session* reprise = FEtat->SessionDe(AJetonRelogin);
    AJetonObtenu =
        reprise && reprise->Utilisateur == login.Utilisateur ? AJetonRelogin : NouveauGuid();
    FEtat->Ouvrir(AJetonObtenu, {Client(), login.Utilisateur});
    AStatutObtenu = AStatutDemande == DemandeModif ? AutoriseModif : AutoriseConsult;
    if (RefPtr<IIntermediaireCommunication> canal = CanalDuDemandeur(FPeer))
        AccorderTypesClientCanal(canal.get(), kTypesClientAuthentifieEssai);
    return RRL_LoginOk;
}

void TServiceLoginVelmontEssai::SeDeloguer(const TGUID& AIdSession) {
    // The caller goes back to the default key whatever the token names:
    // the server's end must follow, or the next login cannot be read.
    RendreCanalApresAppel(FPeer);
    const TEtatLoginControleurEssai::Session* session = FEtat->SessionDe(AIdSession);
    if (!session || session->Client != Client()) return;
    FEtat->Fermer(AIdSession);
    FEtat->Authentification().OublierLoginsDe(Client());
}

void TServiceLoginVelmontEssai::GetJetonLogin(TypeGenreSession, TypeProduitVelmont, std::uint8_t,
                                              const std::vector<std::uint32_t>&,
                                              TypeStatutConnexion, TypeStatutConnexion,
                                              std::uint8_t, std::uint32_t, TypeProtocoleLogin,
                                              TypeModeDeLogin, bool, bool, const String&, TGUID&) {
    throw EExceptionSerialisable(ChargerChaineRessource(ServiceLoginVelmontEssai_RS_NonServi));
}

void TServiceLoginVelmontEssai::FermerSessionUtilisateurDId(const TGUID& AJetonLogin) {
    FEtat->Fermer(AJetonLogin);
}

void TServiceLoginVelmontEssai::MemoriserInfosLoginService(
    const String& AIdentService, const TypeLoginChiffreV2& ALogin,
    const TypeMotDePasseChiffreV2& AEmpreinteNumerique) {
    FInfosServices[AIdentService] = {ALogin, AEmpreinteNumerique};
}

}  // namespace vx::essai
