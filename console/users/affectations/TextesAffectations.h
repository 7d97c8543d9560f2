#pragma once
// The texts of the assignments screen and its choosers, shared by their
// units (not by the screen's header: the users tab includes that one).

#include "foundation/core/ChaineRessource.h"

namespace vx {

// Shared titles and captions.
VX_RESOURCESTRING(Chaines_OV_RS_Nom, u"Nom");
VX_RESOURCESTRING(Chaines_CP_RS_Utilisateurs, u"Utilisateurs");
VX_RESOURCESTRING(Chaines_OV_RS_SuppressionImpossible2, u"Suppression impossible !");
VX_RESOURCESTRING(Chaines_OV_RS_CreationImpossible, u"Création impossible !");
VX_RESOURCESTRING(Chaines_OV_RS_VosDroitsInsuff, u"Vos droits sont insuffisants.");
VX_RESOURCESTRING(Chaines_OV_RS_Plannings1, u"Plannings");
VX_RESOURCESTRING(Chaines_OV_RS_VousDevezEtreConnecteAuControleur,
                  u"Vous devez être connecté au contrôleur pour accéder à ces informations.");

// A base whose server offers not the service a change needs.
VX_RESOURCESTRING(Affectations_RS_ServiceAbsent,
                  u"Le serveur de la base des utilisateurs est injoignable.");

// The users chooser.
VX_RESOURCESTRING(SupContenuUtilisateurs_RS_Login, u"Id. de connexion");
VX_RESOURCESTRING(SupContenuUtilisateurs_RS_Nom, u"Nom");
VX_RESOURCESTRING(SupContenuUtilisateurs_RS_AffectationImpossible, u"Affectation impossible !");
VX_RESOURCESTRING(SupContenuUtilisateurs_RS_AucunAdministrateurDisponible,
                  u"Pas d'administrateur disponible.");
VX_RESOURCESTRING(SupContenuUtilisateurs_RS_AucunUtilisateurDisponible,
                  u"Pas d'utilisateur disponible.");

// The templates chooser.
VX_RESOURCESTRING(SupContenuModelesUtilisateur_RS_Modeles, u"Modèles");
VX_RESOURCESTRING(SupContenuModelesUtilisateur_RS_SelectionnerUnModele,
                  u"Sélectionnez le modèle à appliquer");
VX_RESOURCESTRING(SupContenuModelesUtilisateur_RS_ConfirmationSuppression,
                  u"Confirmez vous la suppression de ce modèle ?");
VX_RESOURCESTRING(SupContenuModelesUtilisateur_RS_UneErreurEstSurvenueModele,
                  u"Une erreur est survenue lors de la suppression de ce modèle");

}  // namespace vx
