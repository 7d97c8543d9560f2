#pragma once
// Which user a data-server model puts in which group: one group per user
// and model. Model, group and user are required. A new entry is not
// synchronised (the cleared record).

#include <cstdint>
#include <vector>

#include "database/clientserveur/XiClientServeur.h"
#include "users/tables/TableUTI_GroupeUtilisateurs.h"
#include "users/tables/TableUTI_ModeleAffectationUtilisateur.vxd.h"
#include "users/tables/TableUTI_ModeleServeurDonnees.h"
#include "users/tables/TableUTI_Utilisateur.h"

namespace vx {

class TXiModeleAffectationUtilisateur_Base
    : public TXiClientServeur<TypeModeleAffectationUtilisateur> {
public:
    // None owned.
    TXiModeleAffectationUtilisateur_Base(TXiGroupeUtilisateurs* AGroupes,
                                         TXiModeleServeurDonnees* AModeles,
                                         TXiUtilisateur* AUtilisateurs);

    void FinDeclarationReferences(std::int32_t ARang) override;

protected:
    ~TXiModeleAffectationUtilisateur_Base() override = default;

    TXiGroupeUtilisateurs* FGroupes;
    TXiModeleServeurDonnees* FModeles;
    TXiUtilisateur* FUtilisateurs;
    TIndexComparaison_* FIndexModeleUtilisateur = nullptr;
    TIndexComparaison_* FIndexGroupe = nullptr;
    TIndexComparaison_* FIndexUtilisateur = nullptr;
};

class TXiModeleAffectationUtilisateur : public TXiModeleAffectationUtilisateur_Base {
public:
    using TXiModeleAffectationUtilisateur_Base::TXiModeleAffectationUtilisateur_Base;

    // The model's entries, by user number.
    std::vector<std::uint32_t> GetNumerosDeModele(std::uint32_t AModele) const;
    // Each once, ascending.
    std::vector<std::uint32_t> GetGroupesDeModele(std::uint32_t AModele) const;
    std::vector<std::uint32_t> GetUtilisateursDeModeleEtGroupe(std::uint32_t AModele,
                                                               std::uint32_t AGroupe) const;

protected:
    ~TXiModeleAffectationUtilisateur() override = default;
};

}  // namespace vx
