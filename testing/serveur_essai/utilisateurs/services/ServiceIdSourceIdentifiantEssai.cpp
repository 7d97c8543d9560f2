#include "testing/serveur_essai/utilisateurs/services/ServiceIdSourceIdentifiantEssai.h"

namespace vx::essai {

void TServiceIdSourceIdentifiantEssai::Creer(std::uint32_t AUtilisateur, TypeSrcIdentifiant ASource,
                                             const TypeLoginChiffreV2& AIdentifiant,
                                             std::uint32_t& ANumeroCree) {
    Executer([&] {
        ANumeroCree = CreerArticle(B().IdSourceIdentifiant, [&](TypeIdSourceIdentifiant& i) {
            i.NumeroUtilisateur = AUtilisateur;
            i.SourceIdentifiant = ASource;
            i.Identifiant = TypeLoginChiffre(AIdentifiant);
        });
    });
}

void TServiceIdSourceIdentifiantEssai::Modifier(std::uint32_t AUtilisateur,
                                                TypeSrcIdentifiant ASource,
                                                const TypeLoginChiffreV2& AIdentifiant) {
    Executer([&] {
        const std::uint32_t n =
            B().IdSourceIdentifiant->GetNumeroDeUtilisateurEtSource(AUtilisateur, ASource);
        ModifierArticle(B().IdSourceIdentifiant, n, [&](TypeIdSourceIdentifiant& i) {
            i.Identifiant = TypeLoginChiffre(AIdentifiant);
        });
    });
}

void TServiceIdSourceIdentifiantEssai::Supprimer(std::uint32_t ANumero) {
    Executer([&] { SupprimerArticles(B().IdSourceIdentifiant, {&ANumero, 1}); });
}

RefPtr<IResultat> TServiceIdSourceIdentifiantEssai::SupprimerIDSourceIdentifiantDesUtilisateurs(
    const TypeTableauNumeros& AUtilisateurs, TypeSrcIdentifiant ASource,
    TypeOptionOperationTableau AOption) {
    return ExecuterResultat([&] {
        return ParArticle(AUtilisateurs, AOption, [&](std::uint32_t u) {
            if (std::uint32_t n =
                    B().IdSourceIdentifiant->GetNumeroDeUtilisateurEtSource(u, ASource))
                SupprimerArticles(B().IdSourceIdentifiant, {&n, 1});
        });
    });
}

}  // namespace vx::essai
