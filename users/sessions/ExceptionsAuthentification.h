#pragma once
// The two failures a server raises at authentication; both travel, so the
// client receives them as their own class. Declared to the serialisable
// classes at start-up (DeclarerExceptionsAuthentification).

#include "foundation/core/ChaineRessource.h"
#include "invocation/erreurs/ExceptionSerialisable.h"

namespace vx {

VX_RESOURCESTRING(ExceptionsAuthentification_RS_EchecAuthentification,
                  u"Identifiant ou mot de passe incorrect");
VX_RESOURCESTRING(ExceptionsAuthentification_RS_NonAutorise, u"Vos droits sont insuffisants.");

// Authentication refused; an empty message becomes "Identifiant ou mot de
// passe incorrect".
class ESAEchecAuthentification : public EExceptionSerialisable {
    VX_CLASSE_EXCEPTION(ESAEchecAuthentification, EExceptionSerialisable)

public:
    explicit ESAEchecAuthentification(String AMessage = {});
};

// The user's rights do not allow the action: always "Vos droits sont
// insuffisants.", whatever it is made or read with.
class ESANonAutorise : public EExceptionSerialisable {
    VX_CLASSE_EXCEPTION(ESANonAutorise, EExceptionSerialisable)

public:
    explicit ESANonAutorise(const String& AMessage = {});

    void Deserialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override;
};

// Idempotent; also run at start-up.
void DeclarerExceptionsAuthentification();

}  // namespace vx
