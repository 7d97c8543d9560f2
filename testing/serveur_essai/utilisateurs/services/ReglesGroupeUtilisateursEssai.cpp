#include "testing/serveur_essai/utilisateurs/services/ReglesGroupeUtilisateursEssai.h"

#include <algorithm>

#include "database/clientserveur/ExceptionsXiCS.h"
#include "invocation/erreurs/Erreur.h"
#include "testing/serveur_essai/utilisateurs/ServicesBaseUtilisateursEssai.h"
#include "users/tables/TableUTI_AffectationUtilisateur.h"

namespace vx::essai {

std::vector<std::uint32_t> TServiceGroupeUtilisateursReglesEssai::ProfilsAdministration() const {
    std::vector<std::uint32_t> admins;
    TXiGroupeUtilisateurs* groupes = FBase.Base().GroupeUtilisateurs;
    for (const std::uint32_t n : groupes->GetNumerosArticles())
        if (groupes->Contenu(n)->Autorisations == GA_Admin) admins.push_back(n);
    return admins;
}

bool TServiceGroupeUtilisateursReglesEssai::EstAdministration(std::uint32_t ANumero) const {
    TXiGroupeUtilisateurs* groupes = FBase.Base().GroupeUtilisateurs;
    return groupes->ArticleExiste(ANumero) && groupes->Contenu(ANumero)->Autorisations == GA_Admin;
}

void TServiceGroupeUtilisateursReglesEssai::ModifierAutorisation(std::uint32_t ANumero,
                                                                 TypeGenreAutorisation A) {
    if (EstAdministration(ANumero) && A != GA_Admin && ProfilsAdministration().size() == 1)
        throw EOperationImpossibleCS(
            ChargerChaineRessource(ReglesGroupeUtilisateursEssai_RS_DernierAdministration));
    TXiAffectationUtilisateur* affectations = FBase.Base().AffectationUtilisateur;
    if (A == GA_Admin && !EstAdministration(ANumero) && affectations &&
        FBase.Base().GroupeUtilisateurs->ArticleExiste(ANumero) &&
        !affectations->GroupeSansAffectation(ANumero))
        throw EOperationImpossibleCS(
            ChargerChaineRessource(ReglesGroupeUtilisateursEssai_RS_UtilisateursAffectes));
    TServiceGroupeUtilisateursEssai::ModifierAutorisation(ANumero, A);
}

void TServiceGroupeUtilisateursReglesEssai::Supprimer(std::uint32_t ANumero) {
    if (EstAdministration(ANumero) && ProfilsAdministration().size() == 1)
        throw EOperationImpossibleCS(ChargerChaineRessource(
            ReglesGroupeUtilisateursEssai_RS_SupprimerDernierAdministration));
    TServiceGroupeUtilisateursEssai::Supprimer(ANumero);
}

RefPtr<IResultat> TServiceGroupeUtilisateursReglesEssai::SupprimerTableau(
    const TypeTableauNumeros& ANumeros, TypeOptionOperationTableau AOption) {
    // The last administration profile of the array is kept when the array
    // holds them all.
    const std::vector<std::uint32_t> admins = ProfilsAdministration();
    const bool toutes = !admins.empty() && std::all_of(admins.begin(), admins.end(), [&](auto n) {
        return std::find(ANumeros.begin(), ANumeros.end(), n) != ANumeros.end();
    });
    if (!toutes) return TServiceGroupeUtilisateursEssai::SupprimerTableau(ANumeros, AOption);
    const String message =
        ChargerChaineRessource(ReglesGroupeUtilisateursEssai_RS_SupprimerDernierAdministration);
    if (AOption == OOT_AnnulerSiErreur) throw EOperationImpossibleCS(message);
    std::uint32_t gardee = 0;
    for (const std::uint32_t n : ANumeros)
        if (EstAdministration(n)) gardee = n;
    TypeTableauNumeros autres;
    for (const std::uint32_t n : ANumeros)
        if (n != gardee) autres.push_back(n);
    RefPtr<IResultat> resultat = TServiceGroupeUtilisateursEssai::SupprimerTableau(autres, AOption);
    if (AOption != OOT_ContinuerSiErreur) return resultat;
    if (!resultat)
        resultat = RefPtr<IResultat>(vx::Creer<TErreur>(
            ChargerChaineRessource(ServicesBaseUtilisateursEssai_RS_ArticlesEnErreur)));
    resultat->AjouterResultat(RefPtr<IResultat>(vx::Creer<TErreur>(message)).get());
    return resultat;
}

}  // namespace vx::essai
