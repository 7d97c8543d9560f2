#include "testing/serveur_essai/utilisateurs/ServiceASGestionUtilisateursEssai.h"

#include "transport/chiffrement/FabriqueChiffreurAES.h"

namespace vx::essai {

TServiceASGestionUtilisateursEssai::TServiceASGestionUtilisateursEssai(
    TBaseUtilisateursEssai& ABase, std::shared_ptr<TEtatAuthentificationEssai> AEtat)
    : TDoubleBaseUtilisateursEssai(ABase),
      FUtilisateurs(Creer<TServiceUtilisateurEssai>(ABase)),
      FEtat(std::move(AEtat)) {}

void TServiceASGestionUtilisateursEssai::RecupererOptionsGenerationMotDePasse(
    std::int32_t& ATailleMin, TypeOptionsGenerationMotDePasse& AOptions) {
    TParametresSaisieMotsDePasse& regles = *B().ParametresSaisieMotsDePasse;
    ATailleMin = regles.GetTailleMinMotDePasse();
    AOptions = regles.GetOptionsGenerationMotDePasse();
}

void TServiceASGestionUtilisateursEssai::CreerPremierSuperAdministrateur(
    const String& ANom, const String& APrenom, const TypeLoginChiffreV2& ALogin,
    const TypeMotDePasseChiffreV2& AMotDePasse) {
    const TypeLoginChiffre login(ALogin);
    const String clair = login.EnClair();
    const TXiUtilisateur& base = *B().Utilisateur;
    bool superAdministrateur = FEtat->ASuperAdministrateur();
    bool pris = FEtat->NumeroDeLogin(clair) != 0;
    for (std::uint32_t numero : base.GetNumerosArticles()) {
        const TypeUtilisateur& u = *base.Contenu(numero);
        superAdministrateur = superAdministrateur || TXiUtilisateur::EstSuperAdministrateur(u);
        pris = pris ||
               TexteCanalLogin(u.SecretAuthentification.Login.EnClair()) == TexteCanalLogin(clair);
    }
    if (superAdministrateur)
        throw Exception(ServiceASGestionUtilisateursEssai_RS_SuperAdministrateurExistant);
    if (pris) throw Exception(ServiceASGestionUtilisateursEssai_RS_LoginPris_S, {clair});
    FUtilisateurs->CreerPremierSuperAdministrateur(ANom, APrenom, ALogin, AMotDePasse);
    FEtat->AjouterSuperAdministrateur(ANom, APrenom, clair, TypeMotDePasseChiffre(AMotDePasse));
}

}  // namespace vx::essai
