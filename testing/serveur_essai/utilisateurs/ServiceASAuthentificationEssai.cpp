#include "testing/serveur_essai/utilisateurs/ServiceASAuthentificationEssai.h"

#include <algorithm>

#include "foundation/core/Guid.h"
#include "foundation/text/Format.h"
#include "foundation/time/VXTickCount.h"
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
constexpr int kEchecsAvantBlocage = 3;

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

TEtatAuthentificationEssai::TEtatAuthentificationEssai(std::shared_ptr<TComptesEssai> AComptes,
                                                       OptionsAuthentificationEssai AOptions)
    : FComptes(std::move(AComptes)), FOptions(std::move(AOptions)) {
    if (!FOptions.CompteJeton.empty() && !NumeroDeLogin(FOptions.CompteJeton))
        throw Exception(ServiceASAuthentificationEssai_RS_CompteJetonInconnu_S,
                        {FOptions.CompteJeton});
}

Octets TEtatAuthentificationEssai::NouveauLogin(const Login& ALogin) {
    Octets donnees = OctetsAleatoires(kTailleDonneesOpaques);
    FLogins[donnees] = ALogin;
    return donnees;
}

void TEtatAuthentificationEssai::OublierLoginsDe(const TGUID& AClient) {
    std::erase_if(FLogins, [&](const auto& ALogin) { return ALogin.second.Client == AClient; });
}

TEtatAuthentificationEssai::Login& TEtatAuthentificationEssai::LoginDe(
    const Octets& ADonneesOpaques) {
    auto it = FLogins.find(ADonneesOpaques);
    if (it == FLogins.end()) throw ESAEchecAuthentification();
    return it->second;
}

std::uint32_t TEtatAuthentificationEssai::NumeroDeLogin(StringView ALogin) const {
    const TXiUtilisateur& utilisateurs = FComptes->Utilisateurs();
    const String cherche = TexteCanalLogin(ALogin);
    for (std::uint32_t numero : utilisateurs.GetNumerosArticles())
        if (TexteCanalLogin(utilisateurs.Contenu(numero)->SecretAuthentification.Login.EnClair()) ==
            cherche)
            return numero;
    return 0;
}

std::uint32_t TEtatAuthentificationEssai::UtilisateurJeton() const {
    if (!FOptions.CompteJeton.empty()) return NumeroDeLogin(FOptions.CompteJeton);
    const TXiUtilisateur& utilisateurs = FComptes->Utilisateurs();
    std::uint32_t premier = 0;
    for (std::uint32_t numero : utilisateurs.GetNumerosArticles()) {
        const TypeUtilisateur& u = *utilisateurs.Contenu(numero);
        if (TXiUtilisateur::EstSuperAdministrateur(u) &&
            (!premier || u.Ident < utilisateurs.Contenu(premier)->Ident))
            premier = numero;
    }
    return premier;
}

bool TEtatAuthentificationEssai::ASuperAdministrateur() const {
    const TXiUtilisateur& utilisateurs = FComptes->Utilisateurs();
    const std::vector<std::uint32_t> numeros = utilisateurs.GetNumerosArticles();
    return std::any_of(numeros.begin(), numeros.end(), [&](std::uint32_t n) {
        return TXiUtilisateur::EstSuperAdministrateur(*utilisateurs.Contenu(n));
    });
}

std::uint32_t TEtatAuthentificationEssai::AjouterSuperAdministrateur(
    const String& ANom, const String& APrenom, const String& ALogin,
    const TypeMotDePasseChiffre& AMotDePasse) {
    TypeCompteEssai compte;
    compte.Login = ALogin;
    compte.MotDePasse = AMotDePasse;
    compte.Nom = ANom;
    compte.Prenom = APrenom;
    compte.Fonctions = TypeFonctionsUtilisateur{FU_UtilisateurBase, FU_SuperAdministrateur};
    return FComptes->Ajouter(std::move(compte));
}

bool TEtatAuthentificationEssai::Bloque(const TGUID& AClient) const {
    auto it = FEchecs.find(AClient);
    return it != FEchecs.end() && it->second.Nombre >= kEchecsAvantBlocage &&
           VXTickCount::TickCount64() < it->second.FinBlocage;
}

void TEtatAuthentificationEssai::NoterEchec(const TGUID& AClient) {
    Echecs& e = FEchecs[AClient];
    // A block that has run out starts the count again.
    if (e.Nombre >= kEchecsAvantBlocage) e.Nombre = 0;
    if (++e.Nombre >= kEchecsAvantBlocage)
        e.FinBlocage = VXTickCount::TickCount64() + FOptions.DelaiBlocageMs;
}

TServiceASAuthentificationEssai::TServiceASAuthentificationEssai(
    std::shared_ptr<TEtatAuthentificationEssai> AEtat, TInterlocuteur* APeer, bool AJetonsPermis)
    : FEtat(std::move(AEtat)), FPeer(APeer), FJetonsPermis(AJetonsPermis) {}

TGUID TServiceASAuthentificationEssai::Client() const {
    return FPeer ? FPeer->GetIdDemandeurCourant() : TGUID{};
}

Octets TServiceASAuthentificationEssai::Repondre(const TEtatAuthentificationEssai::Login& ALogin,
                                                 IChiffreur& AChiffreur) {
    Octets reponse(kTailleMinReponseAuthentification);
    PetitBoutiste::Ecrire32(reponse.data(),
                            ALogin.Utilisateur
                                ? FEtat->Comptes().Utilisateurs().Contenu(ALogin.Utilisateur)->Ident
                                : 0);
    reponse[4] = FEtat->ASuperAdministrateur() ? 0 : 1;
    const Octets secretChiffrement = OctetsAleatoires(kTailleSecretChiffrement);
    reponse.insert(reponse.end(), secretChiffrement.begin(), secretChiffrement.end());
    // The answer goes under the default key whatever the channel's key is
    // (the method's flags): keying the channel now leaves it untouched.
    if (RefPtr<TIntermediaireServiceCommunication> canal = CanalDuDemandeur(FPeer))
        canal->TraiterDonneesCanal(secretChiffrement);
    return AChiffreur.Chiffrer(reponse);
}

Octets TServiceASAuthentificationEssai::AuthentificationNecessaire(bool, Octets& ADonneesOpaques) {
    ADonneesOpaques.clear();
    if (!FJetonsPermis) return {};
    TEtatAuthentificationEssai::Login login;
    login.Client = Client();
    login.Utilisateur = FEtat->UtilisateurJeton();
    login.Authentifie = true;
    login.ParJeton = true;
    ADonneesOpaques = FEtat->NouveauLogin(login);
    const PChiffreur chiffreur = CreerChiffreurAESAuthentificationFixe();
    return Repondre(login, *chiffreur);
}

Octets TServiceASAuthentificationEssai::InitialiserLogin() {
    TEtatAuthentificationEssai::Login login;
    login.Client = Client();
    if (FEtat->Bloque(login.Client)) return {};
    return FEtat->NouveauLogin(login);
}

const TypeUtilisateur& TServiceASAuthentificationEssai::UtilisateurDe(
    const TEtatAuthentificationEssai::Login& ALogin) const {
    return *FEtat->Comptes().Utilisateurs().Contenu(ALogin.Utilisateur);
}

TypeReponseIdentificationUtilisateur TServiceASAuthentificationEssai::IdentifierUtilisateur(
    Octets& ADonneesOpaquesLogin, const Octets& AReponseDefiIdentification) {
    TEtatAuthentificationEssai::Login& login = FEtat->LoginDe(ADonneesOpaquesLogin);
    const TGUID client = Client();
    // A login begun before the block gets no further during it.
    if (FEtat->Bloque(client)) throw ESAEchecAuthentification();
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
    FEtat->NoterEchec(client);
    throw ESAEchecAuthentification();
}

Octets TServiceASAuthentificationEssai::AuthentifierUtilisateur(
    Octets& ADonneesOpaquesLogin, const Octets& AReponseDefiAuthentification) {
    TEtatAuthentificationEssai::Login& login = FEtat->LoginDe(ADonneesOpaquesLogin);
    const TGUID client = Client();
    if (!login.Utilisateur || FEtat->Bloque(client)) return {};
    const TypeUtilisateur& utilisateur = UtilisateurDe(login);
    // The proof is keyed from the digest the secret holds: the password
    // never travels, and the server keeps only its digest.
    const TypeSecretAuthentification& secret = utilisateur.SecretAuthentification;
    const PChiffreur chiffreur = CreerChiffreurAESLoginMotDePasse(secret.Login, kComparaisonLogin,
                                                                  secret.GetEmpreinteNumerique());
    Octets clair;
    if (!chiffreur->EssayerDechiffrer(AReponseDefiAuthentification, clair) ||
        clair != ADonneesOpaquesLogin) {
        FEtat->NoterEchec(client);
        return {};
    }
    FEtat->NoterReussite(client);
    login.Authentifie = true;
    return Repondre(login, *chiffreur);
}

bool TServiceASAuthentificationEssai::SeLoguer(const Octets& ADonneesOpaquesLogin,
                                               TGUID& AJetonObtenu, String& AMessageRefus) {
    AJetonObtenu = {};
    const TEtatAuthentificationEssai::Login login = FEtat->LoginDe(ADonneesOpaquesLogin);
    if (!login.Authentifie) {
        AMessageRefus = ESAEchecAuthentification().Message();
        return false;
    }
    // A token login with no super-administrator signs in as nobody: it
    // opens the creation of the first one.
    if (login.Utilisateur) {
        const TypeUtilisateur& utilisateur = UtilisateurDe(login);
        if (TXiUtilisateur::ConnexionInterdite(utilisateur)) {
            AMessageRefus =
                ChargerChaineRessource(ServiceASAuthentificationEssai_RS_CompteDesactive);
            return false;
        }
        if (!TXiUtilisateur::EstSuperAdministrateur(utilisateur)) throw ESANonAutorise();
    }
    FEtat->Oublier(ADonneesOpaquesLogin);
    // The login came under the key the answer gave: the channel's party
    // holds it, and may now reach the server's services.
    if (RefPtr<TIntermediaireServiceCommunication> canal = CanalDuDemandeur(FPeer))
        canal->AccorderTypesClient(kTypesClientAuthentifieEssai);
    AJetonObtenu = NouveauGuid();
    AMessageRefus.clear();
    return true;
}

}  // namespace vx::essai
