#include "testing/serveur_essai/utilisateurs/services/ServiceAffectationUtilisateurEssai.h"

namespace vx::essai {

std::uint32_t TServiceAffectationUtilisateurEssai::Affecter(std::uint32_t AServeur,
                                                            std::uint32_t AUtilisateur,
                                                            std::uint32_t AGroupe) {
    TXiAffectationUtilisateur* table = B().AffectationUtilisateur;
    if (const std::uint32_t n = table->GetNumeroAffectation(AServeur, AUtilisateur)) {
        ModifierArticle(
            table, n, [&](TypeAffectationUtilisateur& a) { a.NumeroGroupeUtilisateurs = AGroupe; });
        return n;
    }
    return CreerArticle(table, [&](TypeAffectationUtilisateur& a) {
        a.NumeroServeurDonnees = AServeur;
        a.NumeroGroupeUtilisateurs = AGroupe;
        a.NumeroUtilisateur = AUtilisateur;
    });
}

void TServiceAffectationUtilisateurEssai::Retirer(std::uint32_t AServeur,
                                                  std::uint32_t AUtilisateur,
                                                  std::uint32_t AGroupe) {
    TXiAffectationUtilisateur* table = B().AffectationUtilisateur;
    const std::uint32_t n = table->GetNumeroAffectation(AServeur, AUtilisateur);
    if (!n || table->Contenu(n)->NumeroGroupeUtilisateurs != AGroupe)
        throw Exception(ServicesBaseUtilisateursEssai_RS_AucuneAffectation);
    SupprimerArticles(table, {&n, 1});
}

void TServiceAffectationUtilisateurEssai::Supprimer(std::uint32_t ANumero) {
    Executer([&] { SupprimerArticles(B().AffectationUtilisateur, {&ANumero, 1}); });
}

RefPtr<IResultat> TServiceAffectationUtilisateurEssai::SupprimerTableau(
    const TypeTableauNumeros& ANumeros, TypeOptionOperationTableau AOption) {
    return ExecuterResultat([&] {
        return ParArticle(ANumeros, AOption, [&](std::uint32_t n) {
            SupprimerArticles(B().AffectationUtilisateur, {&n, 1});
        });
    });
}

void TServiceAffectationUtilisateurEssai::AffecterUtilisateurAuGroupe(std::uint32_t AServeur,
                                                                      std::uint32_t AUtilisateur,
                                                                      std::uint32_t AGroupe,
                                                                      std::uint32_t& ANumero) {
    Executer([&] { ANumero = Affecter(AServeur, AUtilisateur, AGroupe); });
}

void TServiceAffectationUtilisateurEssai::AffecterTableauUtilisateursAuGroupe(
    std::uint32_t AServeur, const TypeTableauNumeros& AUtilisateurs, std::uint32_t AGroupe) {
    Executer([&] {
        for (std::uint32_t u : AUtilisateurs) Affecter(AServeur, u, AGroupe);
    });
}

void TServiceAffectationUtilisateurEssai::RetirerUtilisateurDuGroupe(std::uint32_t AServeur,
                                                                     std::uint32_t AUtilisateur,
                                                                     std::uint32_t AGroupe) {
    Executer([&] { Retirer(AServeur, AUtilisateur, AGroupe); });
}

void TServiceAffectationUtilisateurEssai::RetirerTableauUtilisateursDuGroupe(
    std::uint32_t AServeur, const TypeTableauNumeros& AUtilisateurs, std::uint32_t AGroupe) {
    Executer([&] {
        for (std::uint32_t u : AUtilisateurs) Retirer(AServeur, u, AGroupe);
    });
}

}  // namespace vx::essai
