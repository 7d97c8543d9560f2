#pragma once
// The texts of the list panel's tool buttons that only the band uses: the
// hints of the developer and level buttons, and the CSV menu's copies by
// level ("%d" a level number, "%s" a level button's hint).

#include "foundation/core/ChaineRessource.h"

namespace vx {

VX_RESOURCESTRING(VXSkinListe_RS_HintVisuTableAff,
                  u"[DEBUG] Visualiser le contenu de la table d'affichage");
VX_RESOURCESTRING(VXSkinListe_RS_HintNiveau1, u"Réduire / Déployer le 1er niveau");
VX_RESOURCESTRING(VXSkinListe_RS_HintNiveau_D, u"Réduire / Déployer le %dème niveau");
VX_RESOURCESTRING(VXSkinListe_RS_CopierNiveauBouton_S,
                  u"Copier les lignes affichées de niveau \"%s\"");
VX_RESOURCESTRING(VXSkinListe_RS_CopierNiveau_D, u"Copier les lignes affichées de niveau %d");
VX_RESOURCESTRING(VXSkinListe_RS_CopierSansGroupements, u"Copier les lignes sans les groupements");
VX_RESOURCESTRING(VXSkinListe_RS_CopierAvecGroupements,
                  u"Copier toutes les lignes avec les groupements");
VX_RESOURCESTRING(VXSkinListe_RS_Debug, u"DEBUG - ");
VX_RESOURCESTRING(VXSkinListe_RS_ActiverMode, u"Activer le mode ");
VX_RESOURCESTRING(VXSkinListe_RS_ModeTableur, u"Tableur et statistiques");

}  // namespace vx
