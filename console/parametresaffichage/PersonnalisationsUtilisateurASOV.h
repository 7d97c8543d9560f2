#pragma once
// The column layouts of the console's lists, one per list name, kept with
// the display settings of the entity that shows the lists. Any name is
// accepted: a layout is made empty the first time its name is asked.
//
//   auto perso = CreerPersonnalisations<TPersonnalisationsUtilisateurASOV>();
//   IPersistanceColonnes* colonnes = perso->Colonnes(u"ListeUtilisateurs");

#include "foundation/core/Types.h"
#include "ui/lists/I_PersistanceColonnesVXSkinListe.h"
#include "users/personnalisation/PersonnalisationUtilisateur.h"

namespace vx {

class TPersonnalisationsUtilisateurASOV : public TPersonnalisationsUtilisateurSimple {
public:
    // The layout of that list, made on first use; owned by the container.
    IPersistanceColonnes* Colonnes(const String& ANomListe);

protected:
    void DeclarerPersonnalisations() override;
};

}  // namespace vx
