#pragma once
// The services every local peer serves itself (managing the proxies a
// client gets, checking application constraints). They are built above
// this layer and plugged in at start-up: a peer that connects calls the
// registered routine, which adds them to the peer's proxies list. Until one
// is registered a local peer serves only what its owner adds.

#include "invocation/interlocuteur/IInterlocuteur.h"
#include "serialisation/formatters/IFormatter.h"

namespace vx {

using TCreationServicesIntegres = void (*)(IInterlocuteur& AInterlocuteur,
                                           TypeClasseFormatSerialisation AClasseFS);

// Registers the routine (nullptr: none); returns the previous one.
TCreationServicesIntegres DefinirCreationServicesIntegres(TCreationServicesIntegres ACreation);
TCreationServicesIntegres CreationServicesIntegres();

}  // namespace vx
