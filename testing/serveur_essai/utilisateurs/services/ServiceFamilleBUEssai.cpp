#include "testing/serveur_essai/utilisateurs/services/ServiceFamilleBUEssai.h"

#include "foundation/core/Guid.h"

namespace vx::essai {

std::uint32_t TServiceFamilleBUEssai::CreerFamille(const String& ANom, const TGUID& AGUID,
                                                   const TypeGenresFamillesBU& AGenres) {
    return CreerArticle(B().FamilleBU, [&](TypeFamilleBU& f) {
        f.Nom = ANom;
        f.GUID = AGUID;
        f.GenresFamilles = AGenres;
    });
}

void TServiceFamilleBUEssai::SupprimerFamille(std::uint32_t ANumero) {
    TypeFamilleBU famille;
    B().FamilleBU->LireExistant(ANumero, famille);
    const std::vector<std::uint32_t> relations =
        B().RelationFamilleBU->GetNumerosDeFamille(ANumero);
    SupprimerArticles(B().RelationFamilleBU, relations);
    const std::vector<std::uint32_t> sous = B().SousFamilleBU->GetNumerosDeFamille(ANumero);
    SupprimerArticles(B().SousFamilleBU, sous);
    SupprimerArticles(B().FamilleBU, {&ANumero, 1});
}

void TServiceFamilleBUEssai::Creer(const String& ANom, const TypeGenresFamillesBU& AGenres,
                                   std::uint32_t& ANumeroCree) {
    Executer([&] { ANumeroCree = CreerFamille(ANom, NouveauGuid(), AGenres); });
}

void TServiceFamilleBUEssai::Recreer(const TypeNomEtGUID& AFamille,
                                     const TypeTableauNomEtGUID& ASousFamilles,
                                     const TypeGenresFamillesBU& AGenres,
                                     std::uint32_t& ANumeroCree) {
    Executer([&] {
        ANumeroCree = CreerFamille(AFamille.Nom, AFamille.GUID, AGenres);
        for (const TypeNomEtGUID& s : ASousFamilles)
            CreerArticle(B().SousFamilleBU, [&](TypeSousFamilleBU& f) {
                f.Nom = s.Nom;
                f.GUID = s.GUID;
                f.NumeroFamille = ANumeroCree;
            });
    });
}

void TServiceFamilleBUEssai::ModifierNom(std::uint32_t ANumero, const String& ANom) {
    Executer(
        [&] { ModifierArticle(B().FamilleBU, ANumero, [&](TypeFamilleBU& f) { f.Nom = ANom; }); });
}

RefPtr<IResultat> TServiceFamilleBUEssai::ModifierGenresTableau(
    const TypeTableauNumeros& ANumeros, const TypeGenresFamillesBU& AGenres,
    TypeOptionOperationTableau AOption) {
    return ExecuterResultat([&] {
        return ParArticle(ANumeros, AOption, [&](std::uint32_t n) {
            ModifierArticle(B().FamilleBU, n,
                            [&](TypeFamilleBU& f) { f.GenresFamilles = AGenres; });
        });
    });
}

void TServiceFamilleBUEssai::Supprimer(std::uint32_t ANumero) {
    Executer([&] { SupprimerFamille(ANumero); });
}

RefPtr<IResultat> TServiceFamilleBUEssai::SupprimerTableau(const TypeTableauNumeros& ANumeros,
                                                           TypeOptionOperationTableau AOption) {
    return ExecuterResultat([&] {
        return ParArticle(ANumeros, AOption, [&](std::uint32_t n) { SupprimerFamille(n); });
    });
}

}  // namespace vx::essai
