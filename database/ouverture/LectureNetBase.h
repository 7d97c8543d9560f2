#pragma once
// The texts of the opening, creation and reading of a base (the operations
// themselves are the engine's, TNetBase, in LectureNetBase.cpp).

#include "foundation/core/ChaineRessource.h"

namespace vx {

VX_RESOURCESTRING(LectureNetBase_RS_FichierInvalide, u"Fichier invalide");
VX_RESOURCESTRING(LectureNetBase_RS_BaseEnCoursDUtilisation,
                  u"La base est en cours d'utilisation ou vos droits sur le fichier sont "
                  u"insuffisants.");
VX_RESOURCESTRING(LectureNetBase_RS_FichierInexistant, u"Le fichier n'existe pas !");
VX_RESOURCESTRING(LectureNetBase_RS_DateLimiteSAVDepassee,
                  u"La date limite d'accès à cette base client en contexte SAV est dépassée.");
VX_RESOURCESTRING(LectureNetBase_RS_VersionSuperieure,
                  u"La base que vous souhaitez ouvrir a été enregistrée avec une version "
                  u"supérieure");
VX_RESOURCESTRING(LectureNetBase_RS_ErreurLectureBase, u"Erreur lecture base");
VX_RESOURCESTRING(LectureNetBase_RS_ErreursLireBaseDepuisFichiers,
                  u"Erreurs LireBaseDepuisFichiers");
VX_RESOURCESTRING(LectureNetBase_RS_ErreursLireBaseDepuisStream, u"Erreurs LireBaseDepuisStream");
VX_RESOURCESTRING(LectureNetBase_RS_ErreursInitialiserInfosUtilisateur,
                  u"Erreurs InitialiserInfosUtilisateur");
VX_RESOURCESTRING(LectureNetBase_RS_PatchsCorrectifs, u"PATCHS CORRECTIFS");
VX_RESOURCESTRING(LectureNetBase_RS_ChargementBase, u"Chargement base en cours ...");
VX_RESOURCESTRING(LectureNetBase_RS_DetectionProblemes,
                  u"Détection problèmes. Correction en cours ...");
VX_RESOURCESTRING(LectureNetBase_RS_EcritureBase, u"Ecriture base en cours ...");
VX_RESOURCESTRING(LectureNetBase_RS_ConversionBase_SS, u"Conversion de la base de %s en %s");
VX_RESOURCESTRING(LectureNetBase_RS_LectureBase_S, u"Lecture de la base %s");
VX_RESOURCESTRING(LectureNetBase_RS_CreationBase_S, u"Création de la base %s");
VX_RESOURCESTRING(LectureNetBase_RS_ErreursVerificationsFinLecture,
                  u"---------------------------------------\r\nERREURS VERIFICATIONS FIN LECTURE");
VX_RESOURCESTRING(LectureNetBase_RS_ChargementParametresUtilisateur,
                  u"Chargement des paramètres utilisateur");

// The verification options of the end-of-read report: always these bits,
// and this one more while the Control key is held.
inline constexpr std::uint32_t kOptionsVerificationFinLecture = 0x24;
inline constexpr std::uint32_t kOptionVerificationControle = 0x01;

}  // namespace vx
