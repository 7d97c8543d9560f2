#pragma once
// Puts the two built-in services in a local peer's proxies list; the peer
// does it each time it connects (its list is emptied when it disconnects).

#include "invocation/routage/IInterlocuteur.h"
#include "serialisation/formats/IFormatter.h"

namespace vx {

void CreerServicesIntegres(IInterlocuteur& AInterlocuteur, TypeClasseFormatSerialisation AClasseFS);

}  // namespace vx
