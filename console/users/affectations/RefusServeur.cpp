#include "console/users/affectations/RefusServeur.h"

#include "database/clientserveur/ExceptionsXiCS.h"
#include "database/resultats/ResultatsBase.h"
#include "foundation/text/Utf.h"
#include "invocation/erreurs/ExceptionResultat.h"
#include "invocation/erreurs/ExceptionSerialisable.h"

namespace vx {

bool EstRefusServeur(const std::exception& AErreur) {
    if (dynamic_cast<const EOperationImpossibleCS*>(&AErreur) ||
        dynamic_cast<const EErreurModificationImpossible*>(&AErreur) ||
        dynamic_cast<const EResultatAnnulation*>(&AErreur))
        return true;
    const auto* rendue = dynamic_cast<const EExceptionRendueSerialisable*>(&AErreur);
    return rendue && (rendue->NomClasseExceptionOrigine() == u"EOperationImpossibleCS" ||
                      rendue->NomClasseExceptionOrigine() == u"EErreurModificationImpossible");
}

String MessageErreur(const std::exception& AErreur) {
    if (const auto* e = dynamic_cast<const Exception*>(&AErreur)) return e->Message();
    return Utf8VersUtf16(AErreur.what());
}

}  // namespace vx
