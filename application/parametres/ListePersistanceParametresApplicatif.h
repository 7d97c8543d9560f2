#pragma once
// The application's settings files, one per special-folder level, so that
// any part of the program finds the file of a level.

#include <map>

#include "application/parametres/I_PersistanceParametresApplicatif.h"
#include "foundation/core/ChaineRessource.h"
#include "foundation/objects/ObjetInterfacable.h"

namespace vx {

VX_RESOURCESTRING(ListePersistanceParametresApplicatif_RS_Doublon_D,
                  u"Un fichier de paramètres est déjà enregistré pour le niveau %d.");

class TListePersistanceParametresApplicatif
    : public Implements<TObjetInterfacable, IListePersistanceParametresApplicatif> {
public:
    RefPtr<IPersistanceParametresApplicatif> GetPersistance(
        TypeNiveauDossierSpecial ANiveau) override;
    void AjouterPersistance(IPersistanceParametresApplicatif* APersistance) override;

private:
    std::map<TypeNiveauDossierSpecial, RefPtr<IPersistanceParametresApplicatif>> FFichiers;
};

}  // namespace vx
