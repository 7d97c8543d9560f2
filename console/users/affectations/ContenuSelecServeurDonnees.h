#pragma once
// TContenuSelecServeurDonnees: the data servers ("plannings") the
// connected user may administer, by system name, for the left column of
// the assignments screen. A data server is listed when the session's
// identity is a users-database user who is a super administrator or may
// assign users on it; any other identity sees none.
//
//   auto contenu = Creer<TContenuSelecServeurDonnees>(gestion, std::vector<std::uint32_t>{});
//   liste->SetContenu(contenu.get(), {cSelecAvecMultiSelection});
//   ... contenu->GetServeursChoisis(liste) ...
//
// UI thread only; the base is read through the holder at every question.

#include <cstdint>
#include <span>
#include <vector>

#include "ui/selection/tables/ContenuSelecXiType.h"
#include "users/base/IGestionBaseUtilisateurs.h"
#include "users/tables/TableUTI_ServeurDonnees.h"

namespace vx {

class TContenuSelecServeurDonnees : public TContenuSelecXiType<TypeServeurDonnees> {
public:
    // AChoisis: the data servers shown as chosen at first. The holder must
    // give a base.
    TContenuSelecServeurDonnees(RefPtr<IGestionBaseUtilisateurs> AGestion,
                                std::span<const std::uint32_t> AChoisis);

    // The chosen data servers on AListe now, ascending.
    std::vector<std::uint32_t> GetServeursChoisis(TListeSelec* AListe) const;
    // Whether the session may see that data server.
    bool EstServeurVisible(std::uint32_t AServeur) const;

    String GetTitreColonne(TListeSelec* AListe, std::int32_t AColonne,
                           std::int32_t ATitre) override;

protected:
    String GetTexteContenu(std::uint32_t N, const TypeServeurDonnees& AServeur,
                           std::int32_t AColonne) override;
    bool GetOptionsAffichageContenu(TListeSelec* AListe, std::uint32_t N,
                                    const TypeServeurDonnees& AServeur, std::int32_t AColonne,
                                    TypeOptionsAffichageCellule& AOptions) override;

private:
    RefPtr<IGestionBaseUtilisateurs> FGestion;
};

}  // namespace vx
