#pragma once
// The exceptions a peer raises when it cannot route a message, and the one
// that ends a wait interrupted from elsewhere. They travel back to callers
// in responses, so their classes are declared for readers at start-up.

#include "invocation/erreurs/ExceptionSerialisable.h"

namespace vx {

VX_RESOURCESTRING(I_Interlocuteur_RS_CanalFerme, u"Le canal de communication a été fermé.");
VX_RESOURCESTRING(Interlocuteur_RS_RoutageImpossibleVers, u"Routage impossible vers %s");
VX_RESOURCESTRING(Interlocuteur_RS_ServiceNonAutorise, u"Service non autorisé sur ce canal.");
VX_RESOURCESTRING(Interlocuteur_RS_RoutageImpossibleDepuis, u"Routage impossible depuis %s");
VX_RESOURCESTRING(Interlocuteur_RS_CanalPrecedentNonFerme,
                  u"Le canal de communication utilisé précédemment n'est pas encore fermé. "
                  u"Veuillez retenter de vous connecter ultérieurement.");

class ERoutageImpossible : public EExceptionSerialisable {
    VX_CLASSE_EXCEPTION(ERoutageImpossible, EExceptionSerialisable)

public:
    using EExceptionSerialisable::EExceptionSerialisable;
};

// A routing failure of a message that came from an intermediary: nothing to
// report locally, the source is answered (or the message dropped).
class ERoutageImpossibleSilencieux : public ERoutageImpossible {
    VX_CLASSE_EXCEPTION(ERoutageImpossibleSilencieux, ERoutageImpossible)

public:
    using ERoutageImpossible::ERoutageImpossible;
};

class EInterruptionAttenteReponse : public EExceptionSerialisable {
    VX_CLASSE_EXCEPTION(EInterruptionAttenteReponse, EExceptionSerialisable)

public:
    using EExceptionSerialisable::EExceptionSerialisable;
};

// Declares ERoutageImpossible, ERoutageImpossibleSilencieux,
// EInterruptionAttenteReponse and EExceptionMauvaisFormatInfoRoutage.
// Idempotent; also run at start-up.
void DeclarerExceptionsInterlocuteur();

}  // namespace vx
