#pragma once
// What the showcases of the controller's screens stand on: the console's
// settings file in a showcase's temporary folder, and the controller's
// client entity over it.

#include "application/parametres/PersistanceParametresApplicatif.h"
#include "application/traitements/GestionTraitementDiffere.h"
#include "console/controleur/entite/GestionServeurAdministreClientControleurServeurSecondaire.h"

class QTemporaryDir;

namespace vx {

// The console's settings ("Console.xcfg") in ADossier.
RefPtr<TPersistanceParametresApplicatif> CreerPersistanceConsoleVitrine(
    const QTemporaryDir& ADossier);

// The controller's client entity of the console (its identity fixed), over
// APersistance and ATraitements. The showcase dials nothing: the machine is
// ticked by hand until it rests, its search suspended.
RefPtr<TGestionServeurAdministreClientControleurServeurSecondaire> CreerEntiteControleurVitrine(
    TPersistanceParametresApplicatif* APersistance, TGestionTraitementDiffere* ATraitements);

}  // namespace vx
