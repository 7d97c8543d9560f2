#pragma once
// The assignments of users to groups, per data server: a user has at most
// one group on each data server, and that group gives him his rights
// there. The initial user needs none: he stands in the administration
// group on every data server.

#include <cstdint>
#include <vector>

#include "database/clientserveur/XiClientServeur.h"
#include "users/tables/TableUTI_AffectationUtilisateur.vxd.h"
#include "users/tables/TableUTI_GroupeUtilisateurs.h"
#include "users/tables/TableUTI_ServeurDonnees.h"
#include "users/tables/TableUTI_Utilisateur.h"

namespace vx {

class TXiAffectationUtilisateur_Base : public TXiClientServeur<TypeAffectationUtilisateur> {
public:
    // Not owned.
    TXiAffectationUtilisateur_Base(TXiGroupeUtilisateurs* AGroupes,
                                   TXiServeurDonnees* AServeursDonnees,
                                   TXiUtilisateur* AUtilisateurs);

    void FinDeclarationReferences(std::int32_t ARang) override;

protected:
    ~TXiAffectationUtilisateur_Base() override = default;

    TXiGroupeUtilisateurs* FGroupes;
    TXiServeurDonnees* FServeursDonnees;
    TXiUtilisateur* FUtilisateurs;
    TIndexComparaison_* FIndexServeurUtilisateur = nullptr;
    TIndexComparaison_* FIndexGroupe = nullptr;
    TIndexComparaison_* FIndexUtilisateur = nullptr;
};

class TXiAffectationUtilisateur : public TXiAffectationUtilisateur_Base {
public:
    using TXiAffectationUtilisateur_Base::TXiAffectationUtilisateur_Base;

    using TXiAffectationUtilisateur_Base::RemplirValeursParDefaut;
    // Synchronised.
    void RemplirValeursParDefaut(TypeAffectationUtilisateur& AAffectation) override;

    // 0 when the user has no group on that data server.
    std::uint32_t GetNumeroAffectation(std::uint32_t AServeurDonnees,
                                       std::uint32_t AUtilisateur) const;
    // By number.
    std::vector<std::uint32_t> GetAffectationsDuGroupe(std::uint32_t AGroupe) const;
    // In the order of their assignments' numbers, each once.
    std::vector<std::uint32_t> GetUtilisateursDuGroupeSurServeur(
        std::uint32_t AGroupe, std::uint32_t AServeurDonnees) const;
    // The assignment's number and record; 0, the record untouched, when none.
    std::uint32_t LireAffectation(std::uint32_t AUtilisateur, std::uint32_t AServeurDonnees,
                                  TypeAffectationUtilisateur& AAffectation) const;
    // The administration group for the initial user, else the group of his
    // assignment there, else 0.
    std::uint32_t GetGroupeDeUtilisateur(std::uint32_t AUtilisateur,
                                         std::uint32_t AServeurDonnees) const;
    bool GroupeSansAffectation(std::uint32_t AGroupe) const;
    // The initial user everywhere; another user where his group there is
    // an administration group.
    bool EstAdministrateurSurServeur(std::uint32_t AUtilisateur,
                                     std::uint32_t AServeurDonnees) const;
    // 1 for the initial user and for a user with at least one assignment;
    // 0 otherwise, and for a missing user.
    std::int32_t UtilisateurAffecte(std::uint32_t AUtilisateur) const;

    TXiUtilisateur* GetUtilisateurs() const { return FUtilisateurs; }
    TXiGroupeUtilisateurs* GetGroupes() const { return FGroupes; }

protected:
    ~TXiAffectationUtilisateur() override = default;
};

}  // namespace vx
