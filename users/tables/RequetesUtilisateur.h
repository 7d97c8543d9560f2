#pragma once
// Which users may be put into a group on a data server, for the screens
// that edit a group's members.

#include <cstdint>
#include <vector>

#include "database/base/RequetesXi.h"
#include "users/tables/TableUTI_AffectationUtilisateur.h"

namespace vx {

class TRequetesUtilisateur : public TRequetesXi {
public:
    // Not owned.
    TRequetesUtilisateur(TXiUtilisateur* AUtilisateurs, TXiGroupeUtilisateurs* AGroupes,
                         TXiAffectationUtilisateur* AAffectations,
                         TXiServeurDonnees* AServeursDonnees)
        : FUtilisateurs(AUtilisateurs),
          FGroupes(AGroupes),
          FAffectations(AAffectations),
          FServeursDonnees(AServeursDonnees) {}

    // Ascending. Never the initial user. An administration group takes the
    // users who may administer bases; another group every user but the
    // super-administrators. Either way a user already in another group of
    // that data server is left out. A missing group raises "Article
    // inexistant".
    std::vector<std::uint32_t> GetUtilisateursAffectables(std::uint32_t AServeurDonnees,
                                                          std::uint32_t AGroupe) const;

protected:
    ~TRequetesUtilisateur() override = default;

private:
    TXiUtilisateur* FUtilisateurs;
    TXiGroupeUtilisateurs* FGroupes;
    TXiAffectationUtilisateur* FAffectations;
    TXiServeurDonnees* FServeursDonnees;
};

}  // namespace vx
