#include "users/sessions/ExceptionsAuthentification.h"

namespace vx {

namespace {

[[maybe_unused]] const bool kExceptionsAuthentificationDeclarees =
    (DeclarerExceptionsAuthentification(), true);

}  // namespace

ESAEchecAuthentification::ESAEchecAuthentification(String AMessage)
    : EExceptionSerialisable(
          AMessage.empty()
              ? ChargerChaineRessource(ExceptionsAuthentification_RS_EchecAuthentification)
              : std::move(AMessage)) {}

ESANonAutorise::ESANonAutorise(const String&)
    : EExceptionSerialisable(ChargerChaineRessource(ExceptionsAuthentification_RS_NonAutorise)) {}

void ESANonAutorise::Deserialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) {
    EExceptionSerialisable::Deserialiser(AFormateur, AFormat);
    SetMessage(ChargerChaineRessource(ExceptionsAuthentification_RS_NonAutorise));
}

void DeclarerExceptionsAuthentification() {
    static const bool declarees = [] {
        TObjetSerialisable::DeclarerMetaInfoClasse<ESAEchecAuthentification>();
        TObjetSerialisable::DeclarerMetaInfoClasse<ESANonAutorise>();
        return true;
    }();
    (void)declarees;
}

}  // namespace vx
