#pragma once
// The identities that data servers use towards the users database, each
// attached to a data server (required); the identifier is unique.

#include <cstdint>

#include "database/clientserveur/XiClientServeur.h"
#include "users/tables/TableUTI_ServeurDonnees.h"
#include "users/tables/TableUTI_UtilisateurServeurDonnees.vxd.h"

namespace vx {

class TXiUtilisateurServeurDonnees_Base : public TXiClientServeur<TypeUtilisateurServeurDonnees> {
public:
    // AServeursDonnees: not owned.
    explicit TXiUtilisateurServeurDonnees_Base(TXiServeurDonnees* AServeursDonnees);

    void FinDeclarationReferences(std::int32_t ARang) override;

protected:
    ~TXiUtilisateurServeurDonnees_Base() override = default;

    TXiServeurDonnees* FServeursDonnees;
    TIndexComparaison_* FIndexIdentifiant = nullptr;
    TIndexComparaison_* FIndexServeurDonnees = nullptr;
};

class TXiUtilisateurServeurDonnees : public TXiUtilisateurServeurDonnees_Base {
public:
    using TXiUtilisateurServeurDonnees_Base::TXiUtilisateurServeurDonnees_Base;

protected:
    ~TXiUtilisateurServeurDonnees() override = default;
};

}  // namespace vx
