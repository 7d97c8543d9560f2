#include "testing/serveur_essai/utilisateurs/ServiceASAuthentificationEssai.h"

#include "foundation/core/Guid.h"
#include "platform/octets/PetitBoutiste.h"
#include "transport/chiffrement/FabriqueChiffreurAES.h"
#include "users/sessions/ExceptionsAuthentification.h"
#include "users/sessions/Type_Login.h"

namespace vx::essai {

namespace {

constexpr TOptionsComparaison kComparaisonLogin{TOptionComparaison::ocIgnorerCasse};
constexpr std::size_t kTailleDonneesOpaques = 16;
constexpr std::size_t kTailleSecretChiffrement = 16;

}  // namespace

TServiceASAuthentificationEssai::TServiceASAuthentificationEssai(
    std::shared_ptr<const TComptesEssai> AComptes)
    : FComptes(std::move(AComptes)) {}

Octets TServiceASAuthentificationEssai::AuthentificationNecessaire(bool, Octets& ADonneesOpaques) {
    ADonneesOpaques.clear();
    return {};
}

Octets TServiceASAuthentificationEssai::InitialiserLogin() {
    Octets donnees = OctetsAleatoires(kTailleDonneesOpaques);
    FLogins[donnees] = Login{};
    return donnees;
}

TServiceASAuthentificationEssai::Login& TServiceASAuthentificationEssai::LoginDe(
    const Octets& ADonneesOpaques) {
    auto it = FLogins.find(ADonneesOpaques);
    if (it == FLogins.end()) throw ESAEchecAuthentification();
    return it->second;
}

const TypeUtilisateur& TServiceASAuthentificationEssai::UtilisateurDe(const Login& ALogin) const {
    return *FComptes->Utilisateurs().Contenu(ALogin.Utilisateur);
}

TypeReponseIdentificationUtilisateur TServiceASAuthentificationEssai::IdentifierUtilisateur(
    Octets& ADonneesOpaquesLogin, const Octets& AReponseDefiIdentification) {
    Login& login = LoginDe(ADonneesOpaquesLogin);
    const TXiUtilisateur& utilisateurs = FComptes->Utilisateurs();
    for (std::uint32_t numero : utilisateurs.GetNumerosArticles()) {
        const TypeSecretAuthentification& secret =
            utilisateurs.Contenu(numero)->SecretAuthentification;
        Octets clair;
        if (!CreerChiffreurAESLogin(secret.Login)
                 ->EssayerDechiffrer(AReponseDefiIdentification, clair) ||
            clair != ADonneesOpaquesLogin)
            continue;
        login.Utilisateur = numero;
        TypeReponseIdentificationUtilisateur r;
        r.ModeComparaisonLogin = OptionsComparaisonEnEchange(kComparaisonLogin);
        r.AleaPourEmpreinteMotDePasse = secret.Alea_.EnHexa();
        return r;
    }
    throw ESAEchecAuthentification();
}

Octets TServiceASAuthentificationEssai::AuthentifierUtilisateur(
    Octets& ADonneesOpaquesLogin, const Octets& AReponseDefiAuthentification) {
    Login& login = LoginDe(ADonneesOpaquesLogin);
    if (!login.Utilisateur) return {};
    const TypeUtilisateur& utilisateur = UtilisateurDe(login);
    // The proof is keyed from the digest the secret holds: the password
    // never travels, and the server keeps only its digest.
    const TypeSecretAuthentification& secret = utilisateur.SecretAuthentification;
    const PChiffreur chiffreur = CreerChiffreurAESLoginMotDePasse(secret.Login, kComparaisonLogin,
                                                                  secret.GetEmpreinteNumerique());
    Octets clair;
    if (!chiffreur->EssayerDechiffrer(AReponseDefiAuthentification, clair) ||
        clair != ADonneesOpaquesLogin)
        return {};
    login.Authentifie = true;
    Octets reponse(kTailleMinReponseAuthentification);
    PetitBoutiste::Ecrire32(reponse.data(), utilisateur.Ident);
    reponse[4] = 0;
    const Octets secretChiffrement = OctetsAleatoires(kTailleSecretChiffrement);
    reponse.insert(reponse.end(), secretChiffrement.begin(), secretChiffrement.end());
    return chiffreur->Chiffrer(reponse);
}

bool TServiceASAuthentificationEssai::SeLoguer(const Octets& ADonneesOpaquesLogin,
                                               TGUID& AJetonObtenu, String& AMessageRefus) {
    AJetonObtenu = {};
    const Login login = LoginDe(ADonneesOpaquesLogin);
    if (!login.Authentifie) {
        AMessageRefus = ESAEchecAuthentification().Message();
        return false;
    }
    const TypeUtilisateur& utilisateur = UtilisateurDe(login);
    if (TXiUtilisateur::ConnexionInterdite(utilisateur)) {
        AMessageRefus = ChargerChaineRessource(ServiceASAuthentificationEssai_RS_CompteDesactive);
        return false;
    }
    if (!utilisateur.FonctionsUtilisateur.Contient(FU_SuperAdministrateur)) throw ESANonAutorise();
    FLogins.erase(ADonneesOpaquesLogin);
    AJetonObtenu = NouveauGuid();
    AMessageRefus.clear();
    return true;
}

}  // namespace vx::essai
