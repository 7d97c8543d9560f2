#include "testing/serveur_essai/utilisateurs/services/ServiceRelationFamilleBUEssai.h"

namespace vx::essai {

void TServiceRelationFamilleBUEssai::Creer(TypeGenreFamilleBU AGenre, std::uint32_t AElement,
                                           std::uint32_t ASousFamille, std::uint32_t& ANumeroCree) {
    Executer([&] {
        TypeSousFamilleBU sous;
        B().SousFamilleBU->LireExistant(ASousFamille, sous);
        ANumeroCree = CreerArticle(B().RelationFamilleBU, [&](TypeRelationFamilleBU& r) {
            r.GenreElement = AGenre;
            r.NumeroElement = AElement;
            r.NumeroFamille = sous.NumeroFamille;
            r.NumeroSousFamille = ASousFamille;
        });
    });
}

void TServiceRelationFamilleBUEssai::Supprimer(std::uint32_t ANumero) {
    Executer([&] { SupprimerArticles(B().RelationFamilleBU, {&ANumero, 1}); });
}

RefPtr<IResultat> TServiceRelationFamilleBUEssai::SupprimerTableau(
    const TypeTableauNumeros& ANumeros, TypeOptionOperationTableau AOption) {
    return ExecuterResultat([&] {
        return ParArticle(ANumeros, AOption, [&](std::uint32_t n) {
            SupprimerArticles(B().RelationFamilleBU, {&n, 1});
        });
    });
}

}  // namespace vx::essai
