// The dialog the administrator's login opens on a server whose users
// database has no super-administrator yet, as it first comes up: the
// login's own title and explanation, the entries empty.

#include "app/demo/VitrineConsole.h"
#include "console/serveurs/GestionServeurAdministreSignale.h"
#include "console/users/FicheCreationNouvelUtilisateur.h"

namespace vx {

TCustomForm* CreerVitrineCreationSuperAdministrateur(TComponent* AOwner) {
    auto* fiche = CreerVXForm<TFicheCreationNouvelUtilisateur>(AOwner);
    fiche->SetCaption(
        ChargerChaineRessource(GestionServeurAdministreSignale_RS_CreationSuperAdministrateur));
    fiche->Preparer(
        ChargerChaineRessource(GestionServeurAdministreSignale_RS_ExplicationSuperAdministrateur),
        {OGMDP_AvecAuMoinsUnChiffre, OGMDP_AvecMelangeMinusculeMajuscule}, 10, nullptr);
    return fiche;
}

}  // namespace vx
