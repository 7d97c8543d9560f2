#pragma once
// The questions a console asks before a secondary server starts in a way
// that resets what it knew of its machine.

#include "foundation/core/ChaineRessource.h"

namespace vx {

// The question closes by itself after this many ms, answered No.
inline constexpr int kDelaiQuestionConfirmationConnexion = 10000;

VX_RESOURCESTRING(QuestionsConfirmationConnexion_RS_AutrePoste,
                  u"Lors de son dernier lancement ce planning était associé à un autre poste.");
VX_RESOURCESTRING(QuestionsConfirmationConnexion_RS_ReinitIP,
                  u"Le lancement depuis ce poste aura pour effet de réinitialiser l'adresse IP du "
                  u"poste associé (ancienne valeur = \"%s\", nouvelle valeur = \"%s\").");
VX_RESOURCESTRING(QuestionsConfirmationConnexion_RS_ReinitNomEtIP,
                  u"Le lancement depuis ce poste aura pour effet de réinitialiser le nom et "
                  u"l'adresse IP du poste associé (ancien nom = \"%s\", nouveau nom = \"%s\" et "
                  u"ancienne IP = \"%s\", nouvelle IP = \"%s\").");
VX_RESOURCESTRING(QuestionsConfirmationConnexion_RS_ReinitNom,
                  u"Le lancement depuis ce poste aura pour effet de réinitialiser le nom du poste "
                  u"associé (ancien nom = \"%s\", nouveau nom = \"%s\").");
VX_RESOURCESTRING(QuestionsConfirmationConnexion_RS_ConfirmezLancement,
                  u"Confirmez-vous le lancement ?");
VX_RESOURCESTRING(QuestionsConfirmationConnexion_RS_EcouteImpossible,
                  u"Impossible d'écouter sur l'adresse IP %s (elle ne correspond pas à ce poste).");
VX_RESOURCESTRING(QuestionsConfirmationConnexion_RS_ConfirmezReinitEcoute,
                  u"Confirmez-vous le lancement en réinitialisant cette adresse ?");
VX_RESOURCESTRING(QuestionsConfirmationConnexion_RS_ConseilEcoute,
                  u"Vous pourrez ensuite configurer votre adresse d'écoute parmi celles "
                  u"disponibles dans les paramètres de publication.");

// Three lines: the station changed, what the start resets, the question.
String QuestionConfirmationPosteOuAdressesIP(bool AChangementPoste, const String& AAncienNom,
                                             const String& ANouveauNom, bool AChangementAdressesIP,
                                             const String& AAnciennesAdresses,
                                             const String& ANouvellesAdresses);
// The advice on choosing another address follows the question directly
// when there are several to choose from.
String QuestionConfirmationReInitialisationAdresseEcoute(const String& AAncienneAdresse,
                                                         bool APlusieursAdressesPossibles);

}  // namespace vx
