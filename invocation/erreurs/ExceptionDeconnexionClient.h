#pragma once
// The exception by which a server tells a client why it disconnects it.
// This side only receives it; the mode travels as its ordinal and is not
// interpreted here.

#include "foundation/values/Types_ClientServeur.h"
#include "invocation/erreurs/ExceptionSerialisable.h"

namespace vx {

class EExceptionDeconnexionClient : public EExceptionSerialisable {
    VX_CLASSE_EXCEPTION(EExceptionDeconnexionClient, EExceptionSerialisable)

public:
    EExceptionDeconnexionClient() = default;
    explicit EExceptionDeconnexionClient(TypeModeDeconnexionApplicatif AModeDeconnexion);

    TypeModeDeconnexionApplicatif ModeDeconnexion() const { return FModeDeconnexion; }

    // The mode as a one-byte signed ordinal.
    void Serialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override;
    void Deserialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override;

private:
    TypeModeDeconnexionApplicatif FModeDeconnexion = MDA_Aucun;
};

// Declares EExceptionDeconnexionClient. Idempotent; also run at start-up.
void DeclarerExceptionDeconnexionClient();

}  // namespace vx
