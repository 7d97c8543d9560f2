#pragma once
// The run-time state of the servers that goes with a users database sent
// through a stream, after the base: the block of the data servers, then
// the block of the secondary servers (NetTableServeurs.h gives a block).
// Reading raises on a block out of step with the tables ("décalage...",
// "Erreur de lecture du flux"); the stream cannot be read further then.
// Both raise EtatsServeursUTI_RS_TableAbsente_S when the engine has no
// persistent table of the servers (an engine without the tables' file
// forms).

#include "foundation/core/ChaineRessource.h"
#include "serialisation/formats/IFormatter.h"
#include "users/base/NetBaseUTI.h"

namespace vx {

VX_RESOURCESTRING(EtatsServeursUTI_RS_TableAbsente_S,
                  u"La base utilisateurs n'a pas de table persistante %s");

void EcrireEtatsServeurs(TNetBaseUTI* AMoteur, IFormatter* AFormateur);
void LireEtatsServeurs(TNetBaseUTI* AMoteur, IFormatter* AFormateur);

}  // namespace vx
