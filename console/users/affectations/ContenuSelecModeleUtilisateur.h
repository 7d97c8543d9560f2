#pragma once
// The templates chooser: every assignment template as a tree (the
// template, the profiles its entries use, the users of each), for applying
// one to a data server; templates can be deleted from it with the trash
// can. Only template rows can be chosen; of several chosen, the lowest
// number is the one taken.
//
//   std::uint32_t modele = 0;
//   if (ChoisirModele(base, modele) && modele != 0) ...apply it...
//
// Deleting asks once, then deletes the chosen templates in increasing
// number order through the server; the first refusal stops there ("Une
// erreur est survenue lors de la suppression de ce modèle" titled
// "Suppression impossible !"), the ones deleted before staying deleted.

#include <cstdint>

#include "ui/selection/balaise/ContenuSelecBalaise.h"
#include "users/base/BaseXiUTI.h"

namespace vx {

inline constexpr TypeGenreLigne kLigneModele = 1;
inline constexpr TypeGenreLigne kLigneProfilDuModele = 2;
inline constexpr TypeGenreLigne kLigneUtilisateurDuModele = 3;

class TContenuSelecModeleUtilisateur : public TContenuSelecBalaise {
public:
    explicit TContenuSelecModeleUtilisateur(TBaseXiUTI& ABase) : FBase(ABase) {}

    void RemplirLignes() override;
    String GetTexteChamp(std::uint32_t ANumeroArticle, const TypeContenuLigne& AContenu,
                         std::int32_t ACol) override;
    String GetTitreColonne(TListeSelec* AListe, std::int32_t AColonne,
                           std::int32_t ATitre) override;
    bool GetOptionsAffichageCelluleArticle(TListeSelec* AListe, std::uint32_t ANumero,
                                           const TypeContenuLigne& AContenu, std::int32_t AColonne,
                                           std::int32_t ALigne,
                                           TypeOptionsAffichageCellule& AOptions) override;
    // The templates among ALignes deleted (above); False when none was, or
    // the question was answered No, or the server refused one.
    bool Supprimer(TListeSelec* AListe, const TLignesSelec& ALignes) override;

    // The lowest chosen template, 0 when none.
    std::uint32_t ModeleChoisi();

private:
    TBaseXiUTI& FBase;
};

// True when the dialog was validated; AModele is then the template chosen
// (0 when none was).
bool ChoisirModele(TBaseXiUTI& ABase, std::uint32_t& AModele);

}  // namespace vx
