#pragma once
// The registry's work queued on the main loop: a server of the remote
// list added once the list's notification is over, and a removal asked
// from a place that must not remove the server under its own feet (a
// tile's menu). Each holds the registry, and the removal the server, so
// that neither goes before the treatment runs.

#include "application/traitements/TraitementDiffere.h"
#include "console/registre/I_GestionServeursAdministres.h"
#include "console/serveurs/GestionServeurAdministreSignale.h"

namespace vx {

class TGestionServeursAdministres;

class TTraitementDiffereAjoutServeurADistance : public TTraitementDiffere {
public:
    TTraitementDiffereAjoutServeurADistance(RefPtr<TGestionServeursAdministres> ARegistre,
                                            String AIdentifiant);
    void Executer() override;

private:
    RefPtr<TGestionServeursAdministres> FRegistre;
    String FIdentifiant;
};

// The registry's SupprimerServeur(server, AConfirmer), so through the
// server's protected-action road and the user's answer.
class TTraitementDiffereSupprimerServeur : public TTraitementDiffere {
public:
    TTraitementDiffereSupprimerServeur(RefPtr<IGestionServeursAdministres> ARegistre,
                                       RefPtr<TGestionServeurAdministreSignale> AServeur,
                                       bool AConfirmer);
    // Dropped when the server has left the registry meanwhile (a server of
    // the same identifier added since is another one).
    TypeEtatTraitementDiffere GetEtat(bool AApplicationTerminee) override;
    // Nothing then either.
    void Executer() override;

private:
    bool ServeurEnregistre();

    RefPtr<IGestionServeursAdministres> FRegistre;
    RefPtr<TGestionServeurAdministreSignale> FServeur;
    bool FConfirmer;
};

}  // namespace vx
