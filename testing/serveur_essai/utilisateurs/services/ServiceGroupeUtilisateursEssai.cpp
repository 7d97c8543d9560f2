#include "testing/serveur_essai/utilisateurs/services/ServiceGroupeUtilisateursEssai.h"

#include <algorithm>

namespace vx::essai {

template <class F>
void TServiceGroupeUtilisateursEssai::Modifier(std::uint32_t ANumero, F AChanger) {
    Executer([&] { ModifierArticle(B().GroupeUtilisateurs, ANumero, AChanger); });
}

void TServiceGroupeUtilisateursEssai::Creer(
    TypeGenreAutorisation AAutorisation, const String& ANom,
    const TypeConnexionAutoriseeGenreClientMetier& AConnexion,
    const TypeDroitsGenreClientMetier& ADroits, std::uint32_t& ANumeroCree) {
    CreerAvecOrigineCreation(AAutorisation, OCGU_Utilisateur, ANom, AConnexion, ADroits,
                             ANumeroCree);
}

void TServiceGroupeUtilisateursEssai::CreerAvecOrigineCreation(
    TypeGenreAutorisation AAutorisation, TypeOrigineCreationGroupeUtilisateur AOrigine,
    const String& ANom, const TypeConnexionAutoriseeGenreClientMetier& AConnexion,
    const TypeDroitsGenreClientMetier& ADroits, std::uint32_t& ANumeroCree) {
    Executer([&] {
        ANumeroCree = CreerArticle(B().GroupeUtilisateurs, [&](TypeGroupeUtilisateurs& g) {
            g.Autorisations = AAutorisation;
            g.OrigineCreation = AOrigine;
            g.Nom = ANom;
            g.ConnexionAutorisee = AConnexion;
            g.Droits = ADroits;
        });
    });
}

RefPtr<IResultat> TServiceGroupeUtilisateursEssai::DupliquerTableau(
    const TypeTableauNumeros& ANumeros, TypeTableauNumeros& ADupliques,
    TypeOptionOperationTableau AOption) {
    ADupliques.clear();
    return ExecuterResultat([&] {
        return ParArticle(ANumeros, AOption, [&](std::uint32_t n) {
            TypeGroupeUtilisateurs g;
            B().GroupeUtilisateurs->LireExistant(n, g);
            g.Ident = 0;
            g.Nom = u"Copie de " + g.Nom;
            ADupliques.push_back(B().GroupeUtilisateurs->CreerArticleCS(g));
        });
    });
}

void TServiceGroupeUtilisateursEssai::ModifierAutorisation(std::uint32_t ANumero,
                                                           TypeGenreAutorisation A) {
    Modifier(ANumero, [&](TypeGroupeUtilisateurs& g) { g.Autorisations = A; });
}

void TServiceGroupeUtilisateursEssai::ModifierNom(std::uint32_t ANumero, const String& ANom) {
    Modifier(ANumero, [&](TypeGroupeUtilisateurs& g) { g.Nom = ANom; });
}

void TServiceGroupeUtilisateursEssai::ModifierDroits(std::uint32_t ANumero,
                                                     TypeGenreClientMetier AGenre,
                                                     const Octets& ADroits) {
    Modifier(ANumero, [&](TypeGroupeUtilisateurs& g) { g.Droits[AGenre] = ADroits; });
}

void TServiceGroupeUtilisateursEssai::ModifierDroitsTousGenresClientMetier(
    std::uint32_t ANumero, const TypeDroitsGenreClientMetier& ADroits) {
    Modifier(ANumero, [&](TypeGroupeUtilisateurs& g) { g.Droits = ADroits; });
}

void TServiceGroupeUtilisateursEssai::ModifierConnexionAutorisee(std::uint32_t ANumero,
                                                                 TypeGenreClientMetier AGenre,
                                                                 bool AAutorise) {
    Modifier(ANumero, [&](TypeGroupeUtilisateurs& g) { g.ConnexionAutorisee[AGenre] = AAutorise; });
}

void TServiceGroupeUtilisateursEssai::ModifierOptionsDeconnexionAutomatique(std::uint32_t ANumero,
                                                                            bool AActive,
                                                                            std::int32_t ADelai) {
    Modifier(ANumero, [&](TypeGroupeUtilisateurs& g) {
        g.DeconnexionAuto = AActive;
        g.DelaiDeconnexion = static_cast<std::uint32_t>(std::max(ADelai, 0));
    });
}

void TServiceGroupeUtilisateursEssai::Supprimer(std::uint32_t ANumero) {
    Executer([&] { SupprimerArticles(B().GroupeUtilisateurs, {&ANumero, 1}); });
}

RefPtr<IResultat> TServiceGroupeUtilisateursEssai::SupprimerTableau(
    const TypeTableauNumeros& ANumeros, TypeOptionOperationTableau AOption) {
    return ExecuterResultat([&] {
        return ParArticle(ANumeros, AOption, [&](std::uint32_t n) {
            SupprimerArticles(B().GroupeUtilisateurs, {&n, 1});
        });
    });
}

}  // namespace vx::essai
