#pragma once
// The secondary servers, each attached to a data server (required). A GUID
// is unique, and so is a published name within one data server and kind:
// the servers of one data server and kind are found in published-name
// order.

#include <cstdint>
#include <vector>

#include "database/clientserveur/XiClientServeur.h"
#include "users/tables/TableUTI_ServeurDonnees.h"
#include "users/tables/TableUTI_ServeurSecondaire.vxd.h"

namespace vx {

class TXiServeurSecondaire_Base : public TXiClientServeur<TypeServeurSecondaire> {
public:
    // AServeursDonnees: not owned.
    explicit TXiServeurSecondaire_Base(TXiServeurDonnees* AServeursDonnees);

    void FinDeclarationReferences(std::int32_t ARang) override;

protected:
    ~TXiServeurSecondaire_Base() override = default;

    TXiServeurDonnees* FServeursDonnees;
    TIndexComparaison_* FIndexGUID = nullptr;
    TIndexComparaison_* FIndexServeurGenreNom = nullptr;
};

class TXiServeurSecondaire : public TXiServeurSecondaire_Base {
public:
    using TXiServeurSecondaire_Base::TXiServeurSecondaire_Base;

    using TXiServeurSecondaire_Base::RemplirValeursParDefaut;
    // Synchronised.
    void RemplirValeursParDefaut(TypeServeurSecondaire& AServeur) override;

    // 0 when none.
    std::uint32_t RechercherParGUID(const String& AGUID) const;
    std::uint32_t RechercherParServeurGenreNom(std::uint32_t AServeurDonnees,
                                               TypeGenreServeurSecondaire AGenre,
                                               const String& ANomPublie) const;
    // By published name.
    std::vector<std::uint32_t> GetNumerosDeServeurEtGenre(std::uint32_t AServeurDonnees,
                                                          TypeGenreServeurSecondaire AGenre) const;

protected:
    ~TXiServeurSecondaire() override = default;
};

}  // namespace vx
