#include "testing/serveur_essai/utilisateurs/ServiceASAuthentificationEssai.h"

#include "foundation/core/Guid.h"
#include "invocation/communication/IntermediaireServiceCommunication.h"
#include "platform/octets/PetitBoutiste.h"
#include "transport/chiffrement/FabriqueChiffreurAES.h"
#include "users/sessions/ExceptionsAuthentification.h"
#include "users/sessions/Type_Login.h"

namespace vx::essai {

namespace {

constexpr TOptionsComparaison kComparaisonLogin{TOptionComparaison::ocIgnorerCasse};
constexpr std::size_t kTailleDonneesOpaques = 16;
constexpr std::size_t kTailleSecretChiffrement = 16;

// The channel end the request being served came through; nil when it came
// from this process or through a relay.
RefPtr<TIntermediaireServiceCommunication> CanalDuDemandeur(TInterlocuteur* APeer) {
    if (!APeer) return nullptr;
    const TGUID demandeur = APeer->GetIdDemandeurCourant();
    if (demandeur == TGUID{}) return nullptr;
    const std::optional<RefPtr<IIntermediaire>> intermediaire = APeer->IntermediaireVers(demandeur);
    if (!intermediaire || !*intermediaire) return nullptr;
    return RefPtr<TIntermediaireServiceCommunication>(
        dynamic_cast<TIntermediaireServiceCommunication*>(intermediaire->get()));
}

}  // namespace

TEtatAuthentificationEssai::TEtatAuthentificationEssai(
    std::shared_ptr<const TComptesEssai> AComptes)
    : FComptes(std::move(AComptes)) {}

Octets TEtatAuthentificationEssai::NouveauLogin() {
    Octets donnees = OctetsAleatoires(kTailleDonneesOpaques);
    FLogins[donnees] = Login{};
    return donnees;
}

TEtatAuthentificationEssai::Login& TEtatAuthentificationEssai::LoginDe(
    const Octets& ADonneesOpaques) {
    auto it = FLogins.find(ADonneesOpaques);
    if (it == FLogins.end()) throw ESAEchecAuthentification();
    return it->second;
}

TServiceASAuthentificationEssai::TServiceASAuthentificationEssai(
    std::shared_ptr<TEtatAuthentificationEssai> AEtat, TInterlocuteur* APeer)
    : FEtat(std::move(AEtat)), FPeer(APeer) {}

TServiceASAuthentificationEssai::TServiceASAuthentificationEssai(
    std::shared_ptr<const TComptesEssai> AComptes)
    : TServiceASAuthentificationEssai(
          std::make_shared<TEtatAuthentificationEssai>(std::move(AComptes)), nullptr) {}

Octets TServiceASAuthentificationEssai::AuthentificationNecessaire(bool, Octets& ADonneesOpaques) {
    ADonneesOpaques.clear();
    return {};
}

Octets TServiceASAuthentificationEssai::InitialiserLogin() {
    return FEtat->NouveauLogin();
}

const TypeUtilisateur& TServiceASAuthentificationEssai::UtilisateurDe(
    const TEtatAuthentificationEssai::Login& ALogin) const {
    return *FEtat->Comptes().Utilisateurs().Contenu(ALogin.Utilisateur);
}

TypeReponseIdentificationUtilisateur TServiceASAuthentificationEssai::IdentifierUtilisateur(
    Octets& ADonneesOpaquesLogin, const Octets& AReponseDefiIdentification) {
    TEtatAuthentificationEssai::Login& login = FEtat->LoginDe(ADonneesOpaquesLogin);
    const TXiUtilisateur& utilisateurs = FEtat->Comptes().Utilisateurs();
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
    TEtatAuthentificationEssai::Login& login = FEtat->LoginDe(ADonneesOpaquesLogin);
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
    // The answer goes under the default key whatever the channel's key is
    // (the method's flags): keying the channel now leaves it untouched.
    if (RefPtr<TIntermediaireServiceCommunication> canal = CanalDuDemandeur(FPeer))
        canal->TraiterDonneesCanal(secretChiffrement);
    return chiffreur->Chiffrer(reponse);
}

bool TServiceASAuthentificationEssai::SeLoguer(const Octets& ADonneesOpaquesLogin,
                                               TGUID& AJetonObtenu, String& AMessageRefus) {
    AJetonObtenu = {};
    const TEtatAuthentificationEssai::Login login = FEtat->LoginDe(ADonneesOpaquesLogin);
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
    FEtat->Oublier(ADonneesOpaquesLogin);
    // The login came under the key the authentication installed: the
    // channel's party holds it, and may now reach the server's services.
    if (RefPtr<TIntermediaireServiceCommunication> canal = CanalDuDemandeur(FPeer))
        canal->AccorderTypesClient(kTypesClientAuthentifieEssai);
    AJetonObtenu = NouveauGuid();
    AMessageRefus.clear();
    return true;
}

}  // namespace vx::essai
