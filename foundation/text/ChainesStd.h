#pragma once
// The standard labels shared by the dialogs and buttons of the whole system.
// An "&" marks the accelerator letter of a button caption.

#include "foundation/core/ChaineRessource.h"
#include "foundation/core/Types.h"

namespace vx {

VX_RESOURCESTRING(ChainesStd_RS_Libelle_S, u"%s :");
VX_RESOURCESTRING(ChainesStd_RS_VoirDonnees, u"Voir les données concernées");
VX_RESOURCESTRING(ChainesStd_RS_ExtraireDonnees, u"Extraire les données concernées");
VX_RESOURCESTRING(ChainesStd_RS_ConfirmerSuppression, u"&Confirmer la suppression");
VX_RESOURCESTRING(ChainesStd_RS_AppliquerCorrection, u"Appliquer la correction");
VX_RESOURCESTRING(ChainesStd_RS_CreationImpossible, u"Création impossible !");
VX_RESOURCESTRING(ChainesStd_RS_ModificationImpossible, u"Modification impossible !");
VX_RESOURCESTRING(ChainesStd_RS_SuppressionImpossible, u"Suppression impossible !");
VX_RESOURCESTRING(ChainesStd_RS_Fermer, u"Fermer");
VX_RESOURCESTRING(ChainesStd_RS_Interrompre, u"&Interrompre");
VX_RESOURCESTRING(ChainesStd_RS_Annuler, u"&Annuler");
VX_RESOURCESTRING(ChainesStd_RS_Valider, u"&Valider");
VX_RESOURCESTRING(ChainesStd_RS_Reessayer, u"&Réessayer");
VX_RESOURCESTRING(ChainesStd_RS_Creer, u"&Créer");
VX_RESOURCESTRING(ChainesStd_RS_OuiTous, u"Oui pour tous");
VX_RESOURCESTRING(ChainesStd_RS_NonTous, u"Non pour tous");
VX_RESOURCESTRING(ChainesStd_RS_Exporter, u"&Exporter");
VX_RESOURCESTRING(ChainesStd_RS_RappErr, u"&Envoyer le rapport");

namespace ChainesStd {

// "Libellé" -> "Libellé :" (the label, a blank, a colon).
String LibelleAvecDeuxPoints(StringView ALibelle);

}  // namespace ChainesStd

}  // namespace vx
