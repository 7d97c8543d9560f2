/*
 * Edits the SousFamilleBU table, and the RelationFamilleBU articles that depend on it when a
 * sub-family is deleted. The public methods open the transaction; SupprimerSousFamille does the
 * deleting for both the single and the array form and must run inside one.
 */
#include "testing/serveur_essai/utilisateurs/services/ServiceSousFamilleBUEssai.h"

#include "foundation/core/Guid.h"

namespace vx::essai {

void TServiceSousFamilleBUEssai::SupprimerSousFamille(std::uint32_t ANumero) {
    TypeSousFamilleBU sous;
    // Read just to check that the number exists before anything is deleted; the content is not
    // used afterwards.
    B().SousFamilleBU->LireExistant(ANumero, sous);
    const std::vector<std::uint32_t> relations =
        B().RelationFamilleBU->GetNumerosDeSousFamille(ANumero);
    // Relations first, so that none refers to a sub-family already gone: for sub-family 7 with
    // relations 12 and 15, 12 and 15 go, then 7.
    SupprimerArticles(B().RelationFamilleBU, relations);
    SupprimerArticles(B().SousFamilleBU, {&ANumero, 1});
}

void TServiceSousFamilleBUEssai::Creer(const String& ANom, std::uint32_t AFamille,
                                       std::uint32_t& ANumeroCree) {
    Recreer(ANom, NouveauGuid(), AFamille, ANumeroCree);
}

void TServiceSousFamilleBUEssai::Recreer(const String& ANom, const TGUID& AGUID,
                                         std::uint32_t AFamille, std::uint32_t& ANumeroCree) {
    Executer([&] {
        ANumeroCree = CreerArticle(B().SousFamilleBU, [&](TypeSousFamilleBU& f) {
            f.Nom = ANom;
            f.GUID = AGUID;
            f.NumeroFamille = AFamille;
        });
    });
}

void TServiceSousFamilleBUEssai::ModifierNom(std::uint32_t ANumero, const String& ANom) {
    Executer([&] {
        ModifierArticle(B().SousFamilleBU, ANumero, [&](TypeSousFamilleBU& f) { f.Nom = ANom; });
    });
}

void TServiceSousFamilleBUEssai::Supprimer(std::uint32_t ANumero) {
    Executer([&] { SupprimerSousFamille(ANumero); });
}

RefPtr<IResultat> TServiceSousFamilleBUEssai::SupprimerTableau(const TypeTableauNumeros& ANumeros,
                                                               TypeOptionOperationTableau AOption) {
    return ExecuterResultat([&] {
        // The deletions share one transaction; AOption, passed on to ParArticle, governs what an
        // error on one number means for the others.
        return ParArticle(ANumeros, AOption, [&](std::uint32_t n) { SupprimerSousFamille(n); });
    });
}

}  // namespace vx::essai
