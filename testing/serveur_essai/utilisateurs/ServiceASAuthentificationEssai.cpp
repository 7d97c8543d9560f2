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

const std::vector<CompteEssai>& ComptesEssai() {
    static const std::vector<CompteEssai> comptes{
        {u"essai", u"Essai-mot-de-passe", 513, true},
        {u"lecteur", u"Lecteur-mot-de-passe", 514, false},
    };
    return comptes;
}

TServiceASAuthentificationEssai::TServiceASAuthentificationEssai() {
    for (const CompteEssai& c : ComptesEssai()) {
        TypeSecretAuthentification s;
        s.Initialiser();
        s.Login = TypeLoginChiffre::Create(c.Login);
        s.AffecterMotDePassePersonnalise(TypeMotDePasseChiffre::Create(c.MotDePasse));
        FSecrets.push_back(std::move(s));
    }
}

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

TypeReponseIdentificationUtilisateur TServiceASAuthentificationEssai::IdentifierUtilisateur(
    Octets& ADonneesOpaquesLogin, const Octets& AReponseDefiIdentification) {
    Login& login = LoginDe(ADonneesOpaquesLogin);
    for (std::size_t i = 0; i < ComptesEssai().size(); ++i) {
        Octets clair;
        if (!CreerChiffreurAESLogin(ComptesEssai()[i].Login)
                 ->EssayerDechiffrer(AReponseDefiIdentification, clair) ||
            clair != ADonneesOpaquesLogin)
            continue;
        login.Compte = static_cast<int>(i);
        TypeReponseIdentificationUtilisateur r;
        r.ModeComparaisonLogin = OptionsComparaisonEnEchange(kComparaisonLogin);
        r.AleaPourEmpreinteMotDePasse = FSecrets[i].Alea_.EnHexa();
        return r;
    }
    throw ESAEchecAuthentification();
}

Octets TServiceASAuthentificationEssai::AuthentifierUtilisateur(
    Octets& ADonneesOpaquesLogin, const Octets& AReponseDefiAuthentification) {
    Login& login = LoginDe(ADonneesOpaquesLogin);
    if (login.Compte < 0) return {};
    const TypeSecretAuthentification& secret = FSecrets[static_cast<std::size_t>(login.Compte)];
    const PChiffreur chiffreur = CreerChiffreurAESLoginMotDePasse(secret.Login, kComparaisonLogin,
                                                                  secret.GetEmpreinteNumerique());
    Octets clair;
    if (!chiffreur->EssayerDechiffrer(AReponseDefiAuthentification, clair) ||
        clair != ADonneesOpaquesLogin)
        return {};
    login.Authentifie = true;
    Octets reponse(kTailleMinReponseAuthentification);
    PetitBoutiste::Ecrire32(reponse.data(), ComptesEssai()[login.Compte].Ident);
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
    if (!ComptesEssai()[static_cast<std::size_t>(login.Compte)].Autorise) throw ESANonAutorise();
    FLogins.erase(ADonneesOpaquesLogin);
    AJetonObtenu = NouveauGuid();
    AMessageRefus.clear();
    return true;
}

}  // namespace vx::essai
