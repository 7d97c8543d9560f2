#pragma once
// The doubles of the services of the places known by a name alone
// (regions, towns: ServiceRegionBUEssai.h, ServiceVilleBUEssai.h), over
// their table of the server's users database:
//   Creer             a place of that name; its number is answered;
//   ModifierNom       the place's name;
//   Supprimer         the place; one a user points to is refused ("Tentative
//                     de suppression d'un article référencé");
//   SupprimerTableau  each place as the option says (DoubleBaseUtilisateursEssai.h).
// A missing number raises "Article inexistant"; two places of one name, the
// table's duplicate refusal.

#include "testing/serveur_essai/utilisateurs/services/DoubleBaseUtilisateursEssai.h"

namespace vx::essai {

// I: the service's interface; T: the table's record, with its Nom.
template <class I, class T>
class TServiceLieuBUEssai : public Implements<TObjetInterfacable, I>, TDoubleBaseUtilisateursEssai {
public:
    TServiceLieuBUEssai(TBaseUtilisateursEssai& ABase, TXiClientServeur<T>* ATable)
        : TDoubleBaseUtilisateursEssai(ABase), FTable(ATable) {}

    void Creer(const String& ANom, std::uint32_t& ANumeroCree) override {
        Executer([&] { ANumeroCree = CreerArticle(FTable, [&](T& l) { l.Nom = ANom; }); });
    }
    void ModifierNom(std::uint32_t ANumero, const String& ANom) override {
        Executer([&] { ModifierArticle(FTable, ANumero, [&](T& l) { l.Nom = ANom; }); });
    }
    void Supprimer(std::uint32_t ANumero) override {
        Executer([&] { SupprimerArticles(FTable, {&ANumero, 1}); });
    }
    RefPtr<IResultat> SupprimerTableau(const TypeTableauNumeros& ANumeros,
                                       TypeOptionOperationTableau AOption) override {
        return ExecuterResultat([&] {
            return ParArticle(ANumeros, AOption, [&](std::uint32_t n) {
                SupprimerArticles(FTable, {&n, 1});
            });
        });
    }

private:
    TXiClientServeur<T>* FTable;
};

}  // namespace vx::essai
