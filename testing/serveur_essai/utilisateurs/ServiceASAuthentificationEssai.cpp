/*
 * Checks logins for the test server by challenge and answer, and opens the caller's channel once
 * one succeeds. A password login runs in order: InitialiserLogin hands out random opaque data,
 * Identifier finds the account, Prouver checks the password proof, and SeLoguer gives the token.
 * AuthentificationNecessaire starts a login that already counts as proven, so SeLoguer can follow
 * it directly. Pending logins and failure counts live in TEtatAuthentificationEssai, which the
 * service holds through a shared pointer.
 */
#include "testing/serveur_essai/utilisateurs/ServiceASAuthentificationEssai.h"

#include <algorithm>

#include "foundation/core/Guid.h"
#include "foundation/services/BouclePrincipale.h"
#include "foundation/text/Format.h"
#include "foundation/text/Utf.h"
#include "foundation/time/VXTickCount.h"
#include "invocation/communication/IntermediaireServiceCommunication.h"
#include "platform/octets/PetitBoutiste.h"
#include "testing/serveur_essai/utilisateurs/CanalDemandeurEssai.h"
#include "transport/chiffrement/FabriqueChiffreurAES.h"
#include "users/sessions/ExceptionsAuthentification.h"
#include "users/sessions/Type_Login.h"

namespace vx::essai {

namespace {

// Identifier sends these options to the client and Prouver builds its key with them, so both must
// use this one constant or a correct password would not match.
constexpr TOptionsComparaison kComparaisonLogin{TOptionComparaison::ocIgnorerCasse};
constexpr std::size_t kTailleDonneesOpaques = 16;
constexpr int kEchecsAvantBlocage = 3;

}  // namespace

TEtatAuthentificationEssai::TEtatAuthentificationEssai(std::shared_ptr<TComptesEssai> AComptes,
                                                       OptionsAuthentificationEssai AOptions)
    : FComptes(std::move(AComptes)), FOptions(std::move(AOptions)) {
    // NumeroDeLogin gives 0 for no match, so a configured token account that does not exist stops
    // construction instead of showing up at the first login.
    if (!FOptions.CompteJeton.empty() && !NumeroDeLogin(FOptions.CompteJeton))
        throw Exception(ServiceASAuthentificationEssai_RS_CompteJetonInconnu_S,
                        {FOptions.CompteJeton});
}

Octets TEtatAuthentificationEssai::NouveauLogin(const Login& ALogin) {
    const std::int64_t maintenant = VXTickCount::TickCount64();
    // Expired logins go first, so a live one is evicted only if the table is still full.
    std::erase_if(FLogins, [&](const auto& AEnCours) {
        return maintenant - AEnCours.second.Debut >= kDureeLoginMs;
    });
    // Anyone may begin logins: the cap keeps a client that never ends them
    // from filling the server.
    while (FLogins.size() >= kLoginsEnCoursMax)
        FLogins.erase(std::min_element(
            FLogins.begin(), FLogins.end(),
            [](const auto& A, const auto& B) { return A.second.Rang < B.second.Rang; }));
    Octets donnees = OctetsAleatoires(kTailleDonneesOpaques);
    Login& login = FLogins[donnees] = ALogin;
    login.Debut = maintenant;
    // Rang orders even two logins begun in the same millisecond, where Debut would tie, so the
    // eviction above finds the oldest.
    login.Rang = ++FRangDernierLogin;
    return donnees;
}

void TEtatAuthentificationEssai::OublierLoginsDe(const TGUID& AClient) {
    std::erase_if(FLogins, [&](const auto& ALogin) { return ALogin.second.Client == AClient; });
}

// Unknown data, another client's data and an expired login raise the same exception, so the caller
// cannot tell them apart. The reference points into FLogins and holds only while that entry stays
// there.
TEtatAuthentificationEssai::Login& TEtatAuthentificationEssai::LoginDe(
    const Octets& ADonneesOpaques, const TGUID& AClient) {
    auto it = FLogins.find(ADonneesOpaques);
    if (it == FLogins.end() || it->second.Client != AClient) throw ESAEchecAuthentification();
    if (VXTickCount::TickCount64() - it->second.Debut >= kDureeLoginMs) {
        FLogins.erase(it);
        throw ESAEchecAuthentification();
    }
    return it->second;
}

// Both sides go through TexteCanalLogin, so the match is on that form and not on the raw text.
// Returns 0 when nobody matches.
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
        // The lowest Ident wins, not the lowest record number. With super-administrators in record
        // 4 (Ident 9) and record 7 (Ident 2), 4 is taken first and then replaced by 7. Without a
        // super-administrator the result stays 0.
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

// Accounts and clients share the FEchecs table, and the prefix keeps their keys apart: account 12
// gives "compte 12".
String TEtatAuthentificationEssai::CleEchecsCompte(std::uint32_t AUtilisateur) {
    return u"compte " + Utf8VersUtf16(std::to_string(AUtilisateur));
}

String TEtatAuthentificationEssai::CleEchecsClient(const TGUID& AClient) {
    return u"client " + GuidEnTexte(AClient);
}

bool TEtatAuthentificationEssai::Bloque(const String& ACle) const {
    auto it = FEchecs.find(ACle);
    // Both tests matter: the count stays at the limit after the delay has passed, and the time
    // alone then says that the block is over.
    return it != FEchecs.end() && it->second.Nombre >= kEchecsAvantBlocage &&
           VXTickCount::TickCount64() < it->second.FinBlocage;
}

// Callers must test Bloque first. A call made during a block would bring the count back to 1 and
// so lift the block early.
void TEtatAuthentificationEssai::NoterEchec(const String& ACle) {
    Echecs& e = FEchecs[ACle];
    // A block that has run out starts the count again.
    if (e.Nombre >= kEchecsAvantBlocage) e.Nombre = 0;
    // The first two failures only count; the third starts the block. The next failure after it has
    // run out counts as 1 again.
    if (++e.Nombre >= kEchecsAvantBlocage)
        e.FinBlocage = VXTickCount::TickCount64() + FOptions.DelaiBlocageMs;
}

TServiceASAuthentificationEssai::TServiceASAuthentificationEssai(
    std::shared_ptr<TEtatAuthentificationEssai> AEtat, TInterlocuteur* APeer, bool AJetonsPermis)
    : FEtat(std::move(AEtat)), FPeer(APeer), FJetonsPermis(AJetonsPermis) {}

TGUID TServiceASAuthentificationEssai::Client() const {
    // Without a peer the id is a default TGUID, so such callers share one identity for logins and
    // failure counts.
    return FPeer ? FPeer->GetIdDemandeurCourant() : TGUID{};
}

// Builds the answer to a proven login: the account's Ident at the start (0 for no user), a byte
// that is 1 when no super-administrator exists, and the random secret after the fixed part. The
// same secret is given to the channel, so the client must decrypt the answer to follow it.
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
    // A new key is a new party as far as the server knows: what an earlier
    // login granted on this channel does not carry over to it.
    // The answer goes under the default key whatever the channel's key is
    // (the method's flags): keying the channel now leaves it untouched.
    if (RefPtr<IIntermediaireCommunication> canal = CanalDuDemandeur(FPeer)) {
        // SeLoguer makes the new grant later, so proving the password does not by itself restore
        // access.
        AccorderTypesClientCanal(canal.get(), 0);
        canal->TraiterDonneesCanal(secretChiffrement);
    }
    return AChiffreur.Chiffrer(reponse);
}

Octets TServiceASAuthentificationEssai::AuthentificationNecessaire(bool, Octets& ADonneesOpaques) {
    ADonneesOpaques.clear();
    // When tokens are not allowed, the answer and the opaque data are both empty and no login is
    // stored.
    if (!FJetonsPermis) return {};
    TEtatAuthentificationEssai::Login login;
    login.Client = Client();
    login.Utilisateur = FEtat->UtilisateurJeton();
    login.Authentifie = true;
    login.ParJeton = true;
    // Authentifie must be set before this call, since NouveauLogin stores a copy and SeLoguer
    // reads that copy.
    ADonneesOpaques = FEtat->NouveauLogin(login);
    const PChiffreur chiffreur = CreerChiffreurAESAuthentificationFixe();
    return Repondre(login, *chiffreur);
}

Octets TServiceASAuthentificationEssai::InitialiserLogin() {
    TEtatAuthentificationEssai::Login login;
    login.Client = Client();
    // A blocked client gets empty data rather than an exception, and no login is stored for it.
    if (FEtat->Bloque(TEtatAuthentificationEssai::CleEchecsClient(login.Client))) return {};
    return FEtat->NouveauLogin(login);
}

const TypeUtilisateur& TServiceASAuthentificationEssai::UtilisateurDe(
    const TEtatAuthentificationEssai::Login& ALogin) const {
    // Needs a login whose user is known, as Utilisateur 0 stands for nobody; SeLoguer tests this
    // first.
    return *FEtat->Comptes().Utilisateurs().Contenu(ALogin.Utilisateur);
}

// Finds the account by trial: the client's answer is the opaque data encrypted under a key made
// from its login, and each account's key is tried until one gives the same data back. The login
// then keeps the account number for Prouver.
TEtatAuthentificationEssai::Identification TEtatAuthentificationEssai::Identifier(
    Login& ALogin, const TGUID& AClient, const Octets& ADonneesOpaques, const Octets& AReponse) {
    const String cleClient = CleEchecsClient(AClient);
    // A login begun before the block gets no further during it.
    if (Bloque(cleClient)) throw ESAEchecAuthentification();
    const TXiUtilisateur& utilisateurs = FComptes->Utilisateurs();
    for (std::uint32_t numero : utilisateurs.GetNumerosArticles()) {
        const TypeSecretAuthentification& secret =
            utilisateurs.Contenu(numero)->SecretAuthentification;
        Octets clair;
        if (!CreerChiffreurAESLogin(secret.Login)->EssayerDechiffrer(AReponse, clair) ||
            clair != ADonneesOpaques)
            continue;
        // Refused with the same exception as an unknown login, but not counted against the client,
        // since an account did match.
        if (Bloque(CleEchecsCompte(numero))) throw ESAEchecAuthentification();
        ALogin.Utilisateur = numero;
        return {OptionsComparaisonEnEchange(kComparaisonLogin), secret.Alea_.EnHexa()};
    }
    // No account matched, so the failure can only be counted against the client.
    NoterEchec(cleClient);
    throw ESAEchecAuthentification();
}

PChiffreur TEtatAuthentificationEssai::Prouver(Login& ALogin, const TGUID& AClient,
                                               const Octets& ADonneesOpaques,
                                               const Octets& AReponse) {
    // Identifier must have found an account first; without one there is no secret to check the
    // proof against.
    if (!ALogin.Utilisateur) return nullptr;
    // Counted per account: a client that reconnects is still the same
    // guesser of the same password.
    const String cleCompte = CleEchecsCompte(ALogin.Utilisateur);
    const String cleClient = CleEchecsClient(AClient);
    if (Bloque(cleCompte) || Bloque(cleClient)) return nullptr;
    // The proof is keyed from the digest the secret holds: the password
    // never travels, and the server keeps only its digest.
    const TypeSecretAuthentification& secret =
        FComptes->Utilisateurs().Contenu(ALogin.Utilisateur)->SecretAuthentification;
    PChiffreur chiffreur = CreerChiffreurAESLoginMotDePasse(secret.Login, kComparaisonLogin,
                                                            secret.GetEmpreinteNumerique());
    Octets clair;
    // The client's own count too: its next login is refused at once, which
    // is how its user learns of the refusal.
    if (!chiffreur->EssayerDechiffrer(AReponse, clair) || clair != ADonneesOpaques) {
        NoterEchec(cleCompte);
        NoterEchec(cleClient);
        return nullptr;
    }
    NoterReussite(cleCompte);
    NoterReussite(cleClient);
    ALogin.Authentifie = true;
    return chiffreur;
}

TypeReponseIdentificationUtilisateur TServiceASAuthentificationEssai::IdentifierUtilisateur(
    Octets& ADonneesOpaquesLogin, const Octets& AReponseDefiIdentification) {
    return FEtat->RepondreIdentification<TypeReponseIdentificationUtilisateur>(
        Client(), ADonneesOpaquesLogin, AReponseDefiIdentification);
}

Octets TServiceASAuthentificationEssai::AuthentifierUtilisateur(
    Octets& ADonneesOpaquesLogin, const Octets& AReponseDefiAuthentification) {
    // Kept as a reference to the stored login: with a copy, the Authentifie mark set by Prouver
    // would be lost before SeLoguer looks for it.
    TEtatAuthentificationEssai::Login& login = FEtat->LoginDe(ADonneesOpaquesLogin, Client());
    const PChiffreur chiffreur =
        FEtat->Prouver(login, Client(), ADonneesOpaquesLogin, AReponseDefiAuthentification);
    // A refused proof answers empty, while an unknown or expired login has already thrown in
    // LoginDe.
    if (!chiffreur) return {};
    return Repondre(login, *chiffreur);
}

// Refuses in two ways: false with a message for an unproven login or a disabled account, an
// exception for an unknown login or a user who is not a super-administrator.
bool TServiceASAuthentificationEssai::SeLoguer(const Octets& ADonneesOpaquesLogin,
                                               TGUID& AJetonObtenu, String& AMessageRefus) {
    AJetonObtenu = {};
    const TEtatAuthentificationEssai::Login login = FEtat->LoginDe(ADonneesOpaquesLogin, Client());
    if (!login.Authentifie) {
        AMessageRefus = ESAEchecAuthentification().Message();
        return false;
    }
    // A token login with no super-administrator signs in as nobody: it
    // opens the creation of the first one.
    if (login.Utilisateur) {
        const TypeUtilisateur& utilisateur = UtilisateurDe(login);
        // Tested before the right, so a disabled user gets the message whatever his functions are.
        if (TXiUtilisateur::ConnexionInterdite(utilisateur)) {
            AMessageRefus =
                ChargerChaineRessource(ServiceASAuthentificationEssai_RS_CompteDesactive);
            return false;
        }
        if (!TXiUtilisateur::EstSuperAdministrateur(utilisateur)) throw ESANonAutorise();
    }
    // Comes after the last refusal, so a login refused above is not forgotten by this line.
    FEtat->Oublier(ADonneesOpaquesLogin);
    // The login came under the key the answer gave: the channel's party
    // holds it, and may now reach the server's services.
    if (RefPtr<IIntermediaireCommunication> canal = CanalDuDemandeur(FPeer))
        AccorderTypesClientCanal(canal.get(), kTypesClientAuthentifieEssai);
    AJetonObtenu = NouveauGuid();
    AMessageRefus.clear();
    return true;
}

void TServiceASAuthentificationEssai::SeDeloguer() {
    // Drops the logins this client has begun but not finished; those of other clients stay.
    FEtat->OublierLoginsDe(Client());
    FEtat->NoterDeconnexion();
    RendreCanalApresAppel(FPeer);
}

}  // namespace vx::essai
