/*
 * Declares, as named resource strings, the French wording that the statistics pages load through
 * ChargerChaineRessource when they fill their controls, columns and cells. The names are grouped
 * by the prefix of a form, and a text holding %s is a template whose arguments are filled in
 * order.
 */
#pragma once
// The texts of the statistics window and of its two pages.

#include "foundation/core/ChaineRessource.h"

namespace vx {

// The window.
VX_RESOURCESTRING(FormSkinListeStats_RS_Caption, u"Graphique");
VX_RESOURCESTRING(FormSkinListeStats_RS_SelectionnerCellules, u"Sélectionner des cellules");
// Takes two arguments, the start of the range and then its end, so both %s must stay in that order
// when the wording changes.
VX_RESOURCESTRING(FormSkinListeStats_RS_PlageSelection, u"Plage de sélection de %s à %s");
VX_RESOURCESTRING(FormSkinListeStats_RS_EnCoursSelection, u"En cours de sélection");
VX_RESOURCESTRING(FormSkinListeStats_RS_StatistiquesNumeriques, u"Statistiques numériques");
VX_RESOURCESTRING(FormSkinListeStats_RS_StatistiquesGraphe, u"Statistiques graphe");

// The grouped calculations page.
VX_RESOURCESTRING(FormFonctionsStats_RS_DetaillerParNiveau, u"Détailler par niveau");
// Also the heading of any kind of value that has no title of its own, the label column's dwDefault
// included.
VX_RESOURCESTRING(FormFonctionsStats_RS_Fonctions, u"Fonctions");
VX_RESOURCESTRING(FormFonctionsStats_RS_Nombre, u"Nombre");
VX_RESOURCESTRING(FormFonctionsStats_RS_Date, u"Date");
VX_RESOURCESTRING(FormFonctionsStats_RS_Heures, u"Heures");
VX_RESOURCESTRING(FormFonctionsStats_RS_VolumeHoraire, u"Volume horaire");
VX_RESOURCESTRING(FormFonctionsStats_RS_Valeur, u"Valeur");
VX_RESOURCESTRING(FormFonctionsStats_RS_CalculsGroupes, u"Calculs groupés");
VX_RESOURCESTRING(FormFonctionsStats_RS_Min, u"Min");
VX_RESOURCESTRING(FormFonctionsStats_RS_Max, u"Max");
VX_RESOURCESTRING(FormFonctionsStats_RS_Somme, u"Somme");
VX_RESOURCESTRING(FormFonctionsStats_RS_Moyenne, u"Moyenne");
VX_RESOURCESTRING(FormFonctionsStats_RS_Occurence, u"Occurence");

// The graph page.
VX_RESOURCESTRING(FormGenerationStatistiquesListe_RS_DonneesSource, u"Données source à répartir");
VX_RESOURCESTRING(FormGenerationStatistiquesListe_RS_AfficherLibelles, u"Afficher les libellés de");
VX_RESOURCESTRING(FormGenerationStatistiquesListe_RS_DonneesSources, u"<Données sources>");
VX_RESOURCESTRING(FormGenerationStatistiquesListe_RS_SelectionPersonnalisee,
                  u"Sélection personnalisée");
// The %s receives the name of the clicked slice.
VX_RESOURCESTRING(FormGenerationStatistiquesListe_RS_ValeursDe, u"Valeurs de %s");
VX_RESOURCESTRING(FormGenerationStatistiquesListe_RS_Libelle, u"Libellé");
// Same wording as the calculations page's text but a separate resource, so changing one leaves the
// other as it is.
VX_RESOURCESTRING(FormGenerationStatistiquesListe_RS_Occurence, u"Occurence");

}  // namespace vx
