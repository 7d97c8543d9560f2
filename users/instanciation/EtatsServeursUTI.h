#pragma once
// The run-time state of the servers (state and user of each data server,
// then of each secondary server), which a users database's file does not
// hold: sent after the base when a users database goes through a stream.
// Each table writes a marked block (users/fichier/NetXiBaseUtilisateurs.h).

#include "serialisation/formatters/IFormatter.h"
#include "users/base/NetBaseUTI.h"

namespace vx {

VX_RESOURCESTRING(EtatsServeursUTI_RS_TableAbsente_S,
                  u"La base utilisateurs n'a pas de table persistante %s");

// Raise EtatsServeursUTI_RS_TableAbsente_S when the engine has no
// persistent table of the servers, and the tables' errors on a block that
// does not match.
void EcrireEtatsServeurs(TNetBaseUTI& AMoteur, IFormatter& AFormateur);
void LireEtatsServeurs(TNetBaseUTI& AMoteur, IFormatter& AFormateur);

}  // namespace vx
