#pragma once
// What a console program sets of its look and of the servers it shows
// (TApplicationAdminServeur::Personnaliser), and what its first entity is.

#include <cstdint>

#include "console/entites/EntiteAdministrable.h"
#include "console/menus/ConfigAdminWindows.h"
#include "console/menus/InstanciateurFrameAdminServeur.h"
#include "console/serveurs/GestionServeurAdministreSignale.h"
#include "foundation/core/ChaineRessource.h"
#include "foundation/core/Interface.h"
#include "foundation/core/Types.h"
#include "ui/drawing/couleurs/TypeJeuCouleur.h"

namespace vx {

VX_RESOURCESTRING(ApplicationAdminServeur_RS_ConfirmationSuppressionSansService,
                  u"Confirmez-vous la suppression de ce serveur ?");
VX_RESOURCESTRING(ApplicationAdminServeur_RS_ConfirmationSuppressionAvecService,
                  u"Confirmez-vous la suppression de ce serveur ainsi que le service windows "
                  u"associé ?");

struct TypePersonnalisationAffichage {
    String NomImageProduit;
    String NomImageVerrouillage;
    String LogoEnteteFicheAssistance;
    bool StrechImageVerrouillage = false;
    String NomImageBoutonDemarrer;
    String IdentifiantMFicheDemarrer;
    TJeuxCouleurs JeuxCouleursAffichage;
    TColor CouleurFond = TColor(0);
    String TitreMenuAjoutServeur;
    String MessageConfirmationAjoutServeur;
    String MessageConfirmationSuppressionServeurSansSWin;
    String MessageConfirmationSuppressionServeurAvecSWin;
    TypeAffichagesConfigAdminWindows OptionsAdminConfigSuppl;
    // The main window's minimum size in pixels of the current resolution.
    int MinHeight = 0;
    int MinWidth = 0;
    bool OcculterModificationLibelles = false;
};

struct TypePersonnalisationInstanciationServeursAdministres {
    RefPtr<IInstanciateurGestionServeurAdministre> Instanciateur;
    RefPtr<IInstanciateurFrameAdminServeur> InstanciateurFrameBandeau;
    // Below this number of local servers the administrator may add one; 0
    // never.
    int NombreMaximumServeurs = 0;
};

struct TypePersonnalisationInstanciateurServeurs {
    RefPtr<TEntiteAdministrable> EntiteInstanciateurServeurs;
    RefPtr<IInstanciateurFrameAdminServeur> InstanciateurFrameBandeau;
};

}  // namespace vx
