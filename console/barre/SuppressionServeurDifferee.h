#pragma once
// The removal of a server asked from its tile, run from the main loop once
// the tile's menu has closed: the registry removes the server (asking the
// user first when told), which frees the tile. Bound to the server by its
// guard: a server gone meanwhile leaves nothing to do.

#include "console/registre/I_GestionServeursAdministres.h"
#include "console/serveurs/GestionServeurAdministreSignale.h"

namespace vx {

class TTraitementDiffereSupprimerServeurTuile : public TTraitementDiffereAbonneEntiteAdministrable {
public:
    TTraitementDiffereSupprimerServeurTuile(RefPtr<IGestionServeursAdministres> AGestion,
                                            TGestionServeurAdministreSignale* AServeur,
                                            bool AConfirmer);

protected:
    void ExecuterSurEntite(TEntiteAdministrable& AEntite) override;

private:
    RefPtr<IGestionServeursAdministres> FGestion;
    bool FConfirmer;
};

}  // namespace vx
