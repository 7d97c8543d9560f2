#pragma once
// The users chooser of one profile on one data server: the users that may
// stand in that profile there, ticked when they already do; validating
// puts the newly ticked users into the profile and takes the unticked ones
// out, one call each way (the server's refusals go up to the list, which
// reports them).
//
//   if (AffecterUtilisateursAuProfil(gestion, serveur, profil)) ...re-read the list...
//
// Candidates, ascending: existing users other than the base's initial
// user; for an administration profile the potential administrators, for
// another profile everyone but the super administrators; and of those,
// only users without a profile on that data server or already in this
// one. None: "Pas d'administrateur disponible." / "Pas d'utilisateur
// disponible." titled "Affectation impossible !", and no dialog.

#include <cstdint>
#include <span>
#include <vector>

#include "ui/selection/tables/ContenuSelecXiType.h"
#include "users/base/IGestionBaseUtilisateurs.h"
#include "users/tables/TableUTI_Utilisateur.h"

namespace vx {

class TContenuSelecUtilisateurs : public TContenuSelecXiType<TypeUtilisateur> {
public:
    TContenuSelecUtilisateurs(RefPtr<IGestionBaseUtilisateurs> AGestion,
                              std::span<const std::uint32_t> ACandidats, std::uint32_t AServeur,
                              std::uint32_t AProfil);

    // The user has an assignment on the data server (a candidate's is to
    // this profile).
    bool EstCocheeInitialement(std::uint32_t AUtilisateur) const;

    bool Valider(TListeSelec* AListe, const TLignesSelec& ACoches,
                 const TLignesSelec& ADecoches) override;
    // Column 1 sorts by name, any other by login.
    void SetColonnesTri(TListeSelec* AListe, std::int32_t AColonne1,
                        std::int32_t AColonne2) override;
    String GetTitreColonne(TListeSelec* AListe, std::int32_t AColonne,
                           std::int32_t ATitre) override;

protected:
    String GetTexteContenu(std::uint32_t N, const TypeUtilisateur& AUtilisateur,
                           std::int32_t AColonne) override;

private:
    TBaseXiUTI& Base() const;

    RefPtr<IGestionBaseUtilisateurs> FGestion;
    std::uint32_t FServeur;
    std::uint32_t FProfil;
    std::vector<std::uint32_t> FCochesInitiales;
};

// The candidates of the chooser (above), ascending.
std::vector<std::uint32_t> CandidatsAuProfil(TBaseXiUTI& ABase, std::uint32_t AServeur,
                                             std::uint32_t AProfil);

// True when the dialog was validated.
bool AffecterUtilisateursAuProfil(RefPtr<IGestionBaseUtilisateurs> AGestion, std::uint32_t AServeur,
                                  std::uint32_t AProfil);

}  // namespace vx
