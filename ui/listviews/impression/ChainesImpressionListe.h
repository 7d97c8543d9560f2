/*
 * Binds each identifier to the French text shown for it, as UTF-16 literals and without any logic.
 * Code names the identifier and not the text, so a wording can change here alone, while renaming
 * an identifier breaks each place that uses it. The accented letters pass through the compiler's
 * source character set, so the file must stay in the encoding the build expects.
 */
#pragma once
// The captions of the list print panel and of its output group.

#include "foundation/core/ChaineRessource.h"

namespace vx {

// The identifier speaks of a resource where the text says "Données": look for a caption by its
// text, since names and wordings don't always match.
VX_RESOURCESTRING(ChainesImpressionVCL_RS_RessourceAImprimer, u"Données à imprimer");
VX_RESOURCESTRING(ChainesImpressionVCL_RS_Selection, u"Sélection");
VX_RESOURCESTRING(ChainesImpressionVCL_RS_Extraction, u"Extraction");
VX_RESOURCESTRING(ChainesImpressionVCL_RS_Tout, u"Tout");
// The space and colon belong to the text, as in the margin captions and the copy count; code that
// adds its own colon would show two.
VX_RESOURCESTRING(ChainesImpressionVCL_RS_Detail, u"Détail :");
VX_RESOURCESTRING(ChainesImpressionVCL_RS_Miseenpage, u"Mise en page");
VX_RESOURCESTRING(ChainesImpressionVCL_RS_Contenu, u"Contenu");
VX_RESOURCESTRING(ChainesImpressionVCL_RS_Options, u"Options");
VX_RESOURCESTRING(ChainesImpressionVCL_RS_AutresOptions, u"Autres options");
VX_RESOURCESTRING(ChainesImpressionVCL_RS_ParametreEmail, u"Paramètres e-mail");
VX_RESOURCESTRING(ChainesImpressionVCL_RS_Police, u"Police");
VX_RESOURCESTRING(ChainesImpressionVCL_RS_Orientation, u"Orientation");
// The unit is only wording: replacing "cm" here converts no value, so it has to agree with the
// unit in which the margins are really entered.
VX_RESOURCESTRING(ChainesImpressionVCL_RS_Margescm, u"Marges (cm)");
VX_RESOURCESTRING(ChainesImpressionVCL_RS_TitreDePageEtPiedDePage, u"En-tête et pied de page");
VX_RESOURCESTRING(ChainesImpressionVCL_RS_TailleStandard, u"Taille standard");
VX_RESOURCESTRING(ChainesImpressionVCL_RS_Portrait, u"Portrait");
VX_RESOURCESTRING(ChainesImpressionVCL_RS_Paysage, u"Paysage");
VX_RESOURCESTRING(ChainesImpressionVCL_RS_Haut, u"Haut :");
VX_RESOURCESTRING(ChainesImpressionVCL_RS_Bas, u"Bas :");
VX_RESOURCESTRING(ChainesImpressionVCL_RS_Gauche, u"Gauche :");
VX_RESOURCESTRING(ChainesImpressionVCL_RS_Droite, u"Droite :");
VX_RESOURCESTRING(ChainesImpressionVCL_RS_LabelEntete, u"En-tête");
VX_RESOURCESTRING(ChainesImpressionVCL_RS_TitreDepage, u"Titre de page");
VX_RESOURCESTRING(ChainesImpressionVCL_RS_PiedDepage, u"Pied de page");
VX_RESOURCESTRING(ChainesImpressionVCL_RS_DateEtHeure, u"Date et heure");
VX_RESOURCESTRING(ChainesImpressionVCL_RS_NumeroPage, u"Numéro de page");
VX_RESOURCESTRING(ChainesImpressionVCL_RS_NomEtablissement, u"Nom de l'établissement");
VX_RESOURCESTRING(ChainesImpressionVCL_RS_NomBase, u"Nom de base");
VX_RESOURCESTRING(ChainesImpressionVCL_RS_ChoixEntete, u"Choix en-tête");
VX_RESOURCESTRING(ChainesImpressionVCL_RS_ChoixPiedDePage, u"Choix pied de page");
// This prefix differs from that of the neighbouring entries, as it does for the two unit texts at
// the end; a search on the common prefix alone misses all three.
VX_RESOURCESTRING(VXSkinImprimanteListeDesign_RS_PersonnalisationColonnes,
                  u"Personnalisation des colonnes");
VX_RESOURCESTRING(ChainesImpressionVCL_RS_Apercu, u"Aperçu");
VX_RESOURCESTRING(ChainesImpressionVCL_RS_Fermer, u"Fermer");
VX_RESOURCESTRING(ChainesImpressionVCL_RS_Imprimer, u"Imprimer");
// A longer wording goes on the next line but stays one literal and one macro argument; a comma
// placed inside the quotes would not split it.
VX_RESOURCESTRING(ChainesImpressionVCL_RS_GestionFormatImpression,
                  u"Gestion des paramètres d'impression");

// The output group.
VX_RESOURCESTRING(ChainesImpressionVCL_RS_TypeDeSortie, u"Type de sortie");
VX_RESOURCESTRING(ChainesImpressionVCL_RS_SortieImprimante, u"Imprimante");
VX_RESOURCESTRING(ChainesImpressionVCL_RS_SortieEmail, u"E-mail");
VX_RESOURCESTRING(ChainesImpressionVCL_RS_SortiePdf, u"PDF");
VX_RESOURCESTRING(ChainesImpressionVCL_RS_SortieIcal, u"iCal");
VX_RESOURCESTRING(ChainesImpressionVCL_RS_SortieMailEva, u"Maileva");
VX_RESOURCESTRING(ChainesImpressionVCL_RS_Nom, u"Nom");
// Feminine form: it agrees with a noun such as "imprimante" and would read wrongly beside a
// masculine one, which needs an entry of its own.
VX_RESOURCESTRING(ChainesImpressionVCL_RS_Aucune, u"Aucune");
VX_RESOURCESTRING(ChainesImpressionVCL_RS_Format, u"Format");
VX_RESOURCESTRING(ChainesImpressionVCL_RS_NombreDeCopies, u"Nb. de copies :");
VX_RESOURCESTRING(ChainesImpressionVCL_RS_CopiesTriees, u"Copies triées");
VX_RESOURCESTRING(ChainesImpressionVCL_RS_ImpressionNoirEtBlanc, u"Impression en noir et blanc");
VX_RESOURCESTRING(ChainesImpressionVCL_RS_Configuration, u"Configuration");
// Close to the later entry that names *.pdf documents, but separate from it: rewording one leaves
// the other as it was.
VX_RESOURCESTRING(ChainesImpressionVCL_RS_UnDocParRessource, u"Un document par ressource");
VX_RESOURCESTRING(ChainesImpressionVCL_RS_AdapterLisibilite, u"Améliorer la lisibilité");
VX_RESOURCESTRING(ChainesImpressionVCL_RS_Joindre, u"Joindre");
VX_RESOURCESTRING(ChainesImpressionVCL_RS_AvecPDF, u"*.pdf");
VX_RESOURCESTRING(ChainesImpressionVCL_RS_AvecMhtml, u"*.mhtml");
// Text for display, not a file mask: the part in brackets would become part of the pattern if it
// were passed to a file dialog or a file search. The two entries above have the form of a mask but
// are captions too.
VX_RESOURCESTRING(ChainesImpressionVCL_RS_AvecICAL, u"*.ics (iCal)");
VX_RESOURCESTRING(ChainesImpressionVCL_RS_ProtectionPDF, u"Protégé");
// The Hint suffix pairs this longer text with the short caption of the same name; a change of
// meaning in one calls for the same change in the other.
VX_RESOURCESTRING(ChainesImpressionVCL_RS_ProtectionPDFHint,
                  u"Empêche toutes modifications du *.pdf");
VX_RESOURCESTRING(ChainesImpressionVCL_RS_PDFImprimable, u"Imprimable");
VX_RESOURCESTRING(ChainesImpressionVCL_RS_PDFImprimableHint, u"Empêche l'impression du *.pdf");
VX_RESOURCESTRING(ChainesImpressionVCL_RS_ApercuEmail, u"Aperçu (*.png) dans le corps du mail");
// The last words limit the promise: the result depends on the recipient's mail editor, so a
// shorter wording should keep that condition.
VX_RESOURCESTRING(ChainesImpressionVCL_RS_AjusterDansEditeur,
                  u"Ajuster dans l'éditeur de mail du destinataire s'il le permet");
VX_RESOURCESTRING(ChainesImpressionVCL_RS_A5, u"A5");
VX_RESOURCESTRING(ChainesImpressionVCL_RS_A4, u"A4");
VX_RESOURCESTRING(ChainesImpressionVCL_RS_A3, u"A3");
VX_RESOURCESTRING(ChainesImpressionVCL_RS_Personnalise, u"Personnalisé");
VX_RESOURCESTRING(ChainesImpressionVCL_RS_L, u"L :");
VX_RESOURCESTRING(ChainesImpressionVCL_RS_H, u"H :");
VX_RESOURCESTRING(ChainesImpressionVCL_RS_AvecFuseauHoraire,
                  u"Utiliser le fuseau horaire des paramètres système");
// The opposite of the entry above, in wording that stands alone; keep the two clearly distinct
// when editing either.
VX_RESOURCESTRING(ChainesImpressionVCL_RS_SansFuseauHoraire,
                  u"Ne pas se référer au fuseau horaire");
VX_RESOURCESTRING(ChainesImpressionVCL_RS_UnDocPDFParRessource, u"Un document *.pdf par ressource");
VX_RESOURCESTRING(ChainesImpressionVCL_RS_OuvertureDossier,
                  u"Ouvrir le dossier à l'issue de la génération");
VX_RESOURCESTRING(ChainesImpressionVCL_RS_AjoutDateNomFichier,
                  u"Ajouter la date au nom du fichier");
VX_RESOURCESTRING(VXSkinImprimanteListeDesign_RS_MM, u"mm");
VX_RESOURCESTRING(VXSkinImprimanteListeDesign_RS_PX, u"px");

}  // namespace vx
