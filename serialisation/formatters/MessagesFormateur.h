/*
 * Declares the message texts as resource strings, most of them with placeholders that are filled
 * when the error is raised. The end of a name gives the arguments its text takes, in order: S for
 * a string, D for an integer, and no such ending when there are none.
 */
#pragma once
// The messages of the formatters.

#include "foundation/core/ChaineRessource.h"

namespace vx {

// The first argument lands just before ".Write ()", the second is the data type; swapping them
// still formats but misleads.
VX_RESOURCESTRING(CustomFormateur_RS_EcritureTypeNonPrisEnCharge_SS,
                  u"%s.Write () ne sait pas écrire une donnée de type %s");
VX_RESOURCESTRING(CustomFormateur_RS_LectureTypeNonPrisEnCharge_SS,
                  u"%s.Read () ne sait pas lire une donnée de type %s");
VX_RESOURCESTRING(MetaInfo_RS_MetaInfoIncomplete_S,
                  u"Les méta-informations de nom \"%s\" sont incomplètes ou manquantes.");
VX_RESOURCESTRING(CustomFormateur_RS_PasDInstanciateur_S,
                  u"Pas d'instanciateur pour les méta-informations de nom %s");
VX_RESOURCESTRING(CustomFormateur_RS_ObjetNonInterfacable,
                  u"On ne sait desérialiser que des objets interfaçables");
VX_RESOURCESTRING(CustomFormateur_RS_SansMetaInfoClasse,
                  u"L'interface ne supporte pas IAvecMetaInfoClasse");
VX_RESOURCESTRING(CustomFormateur_RS_ClasseSansIInterface_S,
                  u"La classe %s n'implémente pas IInterface");
VX_RESOURCESTRING(CustomFormateur_RS_TypeNonClasse_S, u"Le type %s n'est pas une classe");
// The argument is the limit in Go: LongueurAdmise passes 2 and TailleFluxAdmise passes 4.
VX_RESOURCESTRING(BinaryFormatter_RS_ElementTropGros_D,
                  u"Les éléments de plus de %d Go ne sont pas gérés.");
VX_RESOURCESTRING(
    BinaryFormatter_RS_TypeElementsInconnu_S,
    u"Les éléments d'un tableau de type %s n'ont pas d'informations de type à l'exécution");

}  // namespace vx
