#pragma once
// The texts of writing, copying and closing a base.

#include "foundation/core/ChaineRessource.h"

namespace vx {

VX_RESOURCESTRING(NetBase_RS_ErreurEcritureBase, u"Erreur écriture base");
VX_RESOURCESTRING(NetBase_RS_EnregistrementEnCours, u"Enregistrement base en cours");
VX_RESOURCESTRING(NetBase_RS_EnregistrementParametresUtilisateurs,
                  u"Enregistrement des paramètres utilisateurs");
VX_RESOURCESTRING(NetBase_RS_EchecVerifierValiditeFichiersOuverts,
                  u"Echec VerifierValiditeFichiersOuverts");
VX_RESOURCESTRING(NetBase_RS_CopieSousNomOrigine_S,
                  u"Il est impossible de créer une copie de la base courante sous le nom de la "
                  u"base d'origine (%s)");
VX_RESOURCESTRING(NetBase_RS_SuppressionResiduelsImpossible,
                  u"Impossible de supprimer les fichiers de même nom avant écriture");
VX_RESOURCESTRING(NetBase_RS_ErreurCopieFichier_SS, u"Erreur de copie du fichier %s en %s");
VX_RESOURCESTRING(NetBase_RS_ErreurEcritureFichierFlush, u"Erreur écriture fichier : Flush");
VX_RESOURCESTRING(NetBase_RS_SansFichier, u"La base n'a pas de fichier");
VX_RESOURCESTRING(NetBase_RS_CopieClasseImpossible_S,
                  u"Impossible de créer une copie d'une base de classe %s");
VX_RESOURCESTRING(NetBase_RS_EchecParametresUtilisateurs_S,
                  u"Enregistrement des paramètres utilisateurs impossible : %s");

}  // namespace vx
