#include "console/parametresaffichage/PersonnalisationsUtilisateurASOV.h"

#include "ui/lists/PUSerialisationColonnes.h"

namespace vx {

void TPersonnalisationsUtilisateurASOV::DeclarerPersonnalisations() {
    // No name mask: every list of the console may keep its layout here.
    DeclarerPUMultiple(&TPUSerialisationColonnes::ClasseStatique(), {},
                       Creer<TInstanciateurPUSerialisationColonnes>());
}

IPersistanceColonnes* TPersonnalisationsUtilisateurASOV::Colonnes(const String& ANomListe) {
    auto* pu = static_cast<TPUSerialisationColonnes*>(
        GetPUMultiple(&TPUSerialisationColonnes::ClasseStatique(), {ANomListe}, false, true));
    return pu->PersistanceColonnes.get();
}

}  // namespace vx
