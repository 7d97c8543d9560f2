#pragma once
// The read-only queries of the users' screens on the servers tables.

#include <cstdint>

#include "database/base/RequetesXi.h"
#include "users/tables/TableUTI_ServeurDonnees.h"
#include "users/tables/TableUTI_ServeurSecondaire.h"

namespace vx {

class TRequetesVisuServeurDonnees : public TRequetesXi {
public:
    // AServeursDonnees: not owned, may be nil.
    explicit TRequetesVisuServeurDonnees(TXiServeurDonnees* AServeursDonnees)
        : FServeursDonnees(AServeursDonnees) {}

    // Empty for a missing data server, or without a table.
    String GetNomSysteme(std::uint32_t ANumero) const;

protected:
    ~TRequetesVisuServeurDonnees() override = default;

private:
    TXiServeurDonnees* FServeursDonnees;
};

// Holds the two tables for the screens; it has no query of its own yet.
class TRequetesVisuServeurSecondaire : public TRequetesXi {
public:
    // Not owned.
    TRequetesVisuServeurSecondaire(TXiServeurDonnees* AServeursDonnees,
                                   TXiServeurSecondaire* AServeursSecondaires)
        : FServeursDonnees(AServeursDonnees), FServeursSecondaires(AServeursSecondaires) {}

    TXiServeurDonnees* GetServeursDonnees() const { return FServeursDonnees; }
    TXiServeurSecondaire* GetServeursSecondaires() const { return FServeursSecondaires; }

protected:
    ~TRequetesVisuServeurSecondaire() override = default;

private:
    TXiServeurDonnees* FServeursDonnees;
    TXiServeurSecondaire* FServeursSecondaires;
};

}  // namespace vx
