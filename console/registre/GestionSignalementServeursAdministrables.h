#pragma once
// How the console learns that a server of this machine has started: the
// first console of the user serves the pipe "<prefix>\Declaration", on
// which a starting server calls SignalerDemarrageServeur, and the pipe
// "<prefix>\Diffusion", on which it passes each start on to the other
// consoles, which listen to it. A listener whose owner goes tries to
// become the owner; one that cannot connect tries again on a timer.
//
// Each start makes the registry read the machine's list of local servers
// again (IRechargementServeursSignales), on the main loop.
//
// UI thread only.

#include "application/traitements/GestionTraitementDiffere.h"
#include "console/registre/I_GestionServeursAdministres.h"
#include "foundation/services/I_Attente.h"

namespace vx {

class TGestionSignalementServeursAdministrables : public TObjetInterfacable {
public:
    // ARegistre is not owned (the registry owns the manager). APrefixe: the
    // pipes' prefix (ConstruireNomTubeSignalement). Posts the first owner
    // attempt in the idle queue.
    TGestionSignalementServeursAdministrables(IRechargementServeursSignales* ARegistre,
                                              RefPtr<IGestionTraitementDiffere> ATraitements,
                                              String APrefixe, RefPtr<IAttente> AAttente);
    ~TGestionSignalementServeursAdministrables() override;

    const String& NomTubeDeclaration() const { return FNomTubeDeclaration; }
    const String& NomTubeDiffusion() const { return FNomTubeDiffusion; }

private:
    IRechargementServeursSignales* FRegistre;
    RefPtr<IGestionTraitementDiffere> FTraitements;
    RefPtr<IAttente> FAttente;
    String FNomTubeDeclaration;
    String FNomTubeDiffusion;
};

}  // namespace vx
