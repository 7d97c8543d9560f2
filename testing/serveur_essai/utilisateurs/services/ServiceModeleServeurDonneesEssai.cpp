#include "testing/serveur_essai/utilisateurs/services/ServiceModeleServeurDonneesEssai.h"

#include "database/clientserveur/ExceptionsXiCS.h"

namespace vx::essai {

std::uint32_t TServiceModeleServeurDonneesEssai::CreerModele(const String& ANom) {
    if (B().ModeleServeurDonnees->GetNumeroDeNom(ANom) != 0)
        throw EOperationImpossibleCS(
            ChargerChaineRessource(ServiceModeleServeurDonneesEssai_RS_NomDejaPris));
    return CreerArticle(B().ModeleServeurDonnees,
                        [&](TypeModeleServeurDonnees& m) { m.NomModeleServeurDonnees = ANom; });
}

std::uint32_t TServiceModeleServeurDonneesEssai::CreerDepuis(std::uint32_t AServeur,
                                                             const String& ANom) {
    TypeServeurDonnees s;
    B().ServeurDonnees->LireExistant(AServeur, s);
    const std::uint32_t modele = CreerModele(ANom);
    for (std::uint32_t a : B().AffectationUtilisateur->GetNumerosArticles()) {
        const TypeAffectationUtilisateur& affectation = *B().AffectationUtilisateur->Contenu(a);
        if (affectation.NumeroServeurDonnees != AServeur) continue;
        CreerArticle(B().ModeleAffectationUtilisateur, [&](TypeModeleAffectationUtilisateur& e) {
            e.NumeroModeleServeurDonnees = modele;
            e.NumeroGroupeUtilisateurs = affectation.NumeroGroupeUtilisateurs;
            e.NumeroUtilisateur = affectation.NumeroUtilisateur;
        });
    }
    return modele;
}

void TServiceModeleServeurDonneesEssai::Creer(const String& ANom, std::uint32_t& ANumeroCree) {
    Executer([&] { ANumeroCree = CreerModele(ANom); });
}

void TServiceModeleServeurDonneesEssai::CreerDepuisServeurDonnees(std::uint32_t AServeur,
                                                                  std::uint32_t& ANumeroCree) {
    Executer([&] {
        TypeServeurDonnees s;
        B().ServeurDonnees->LireExistant(AServeur, s);
        ANumeroCree = CreerDepuis(AServeur, s.NomPublie.empty() ? s.NomSysteme : s.NomPublie);
    });
}

void TServiceModeleServeurDonneesEssai::CreerDepuisServeurDonneesEtNom(std::uint32_t AServeur,
                                                                       const String& ANom,
                                                                       std::uint32_t& ANumeroCree) {
    Executer([&] { ANumeroCree = CreerDepuis(AServeur, ANom); });
}

void TServiceModeleServeurDonneesEssai::Supprimer(std::uint32_t ANumero) {
    Executer([&] {
        TypeModeleServeurDonnees m;
        B().ModeleServeurDonnees->LireExistant(ANumero, m);
        const std::vector<std::uint32_t> entrees =
            B().ModeleAffectationUtilisateur->GetNumerosDeModele(ANumero);
        SupprimerArticles(B().ModeleAffectationUtilisateur, entrees);
        SupprimerArticles(B().ModeleServeurDonnees, {&ANumero, 1});
    });
}

}  // namespace vx::essai
