#include "invocation/interlocuteur/ExceptionsInterlocuteur.h"

#include "invocation/routage/InfoConnectesPortable.h"

namespace vx {

namespace {

[[maybe_unused]] const bool kDeclarees = (DeclarerExceptionsInterlocuteur(), true);

}  // namespace

void DeclarerExceptionsInterlocuteur() {
    static const bool declarees = [] {
        DeclarerExceptionsSerialisables();
        TObjetSerialisable::DeclarerMetaInfoClasse<ERoutageImpossible>();
        TObjetSerialisable::DeclarerMetaInfoClasse<ERoutageImpossibleSilencieux>();
        TObjetSerialisable::DeclarerMetaInfoClasse<EInterruptionAttenteReponse>();
        TObjetSerialisable::DeclarerMetaInfoClasse<EExceptionMauvaisFormatInfoRoutage>();
        return true;
    }();
    (void)declarees;
}

}  // namespace vx
