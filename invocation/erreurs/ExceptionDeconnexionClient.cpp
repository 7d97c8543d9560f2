#include "invocation/erreurs/ExceptionDeconnexionClient.h"

#include "serialisation/formats/IFormatter.h"

namespace vx {

namespace {

[[maybe_unused]] const bool kDeclaree = (DeclarerExceptionDeconnexionClient(), true);

}  // namespace

EExceptionDeconnexionClient::EExceptionDeconnexionClient(
    TypeModeDeconnexionApplicatif AModeDeconnexion)
    : FModeDeconnexion(AModeDeconnexion) {}

void EExceptionDeconnexionClient::Serialiser(IFormatter* AFormateur,
                                             TypeClasseFormatSerialisation AFormat) {
    EExceptionSerialisable::Serialiser(AFormateur, AFormat);
    AFormateur->WriteShortInt(static_cast<std::int8_t>(FModeDeconnexion));
}

void EExceptionDeconnexionClient::Deserialiser(IFormatter* AFormateur,
                                               TypeClasseFormatSerialisation AFormat) {
    EExceptionSerialisable::Deserialiser(AFormateur, AFormat);
    FModeDeconnexion = static_cast<TypeModeDeconnexionApplicatif>(
        static_cast<std::uint8_t>(AFormateur->ReadShortInt()));
}

void DeclarerExceptionDeconnexionClient() {
    static const bool declaree =
        (TObjetSerialisable::DeclarerMetaInfoClasse<EExceptionDeconnexionClient>(), true);
    (void)declaree;
}

}  // namespace vx
