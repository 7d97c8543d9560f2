#pragma once
// A database's secret block names a support access whose date has passed:
// the support copy may no longer be opened. Raised while the block is read
// (by the asymmetric manager that deciphers the support block, through
// TGestionSecretChiffrementSymetrique::CreateDepuisBloc), so that file
// detection can tell this refusal from a damaged file.

#include "transport/primitives/ExceptionChiffrement.h"

namespace vx {

VX_RESOURCESTRING(ExceptionBaseSAVPerimee_RS_Message,
                  u"La date limite d'accès à cette base client en contexte SAV est dépassée.");

class EExceptionBaseSAVPerimee : public EExceptionChiffrement {
public:
    EExceptionBaseSAVPerimee() : EExceptionChiffrement(ExceptionBaseSAVPerimee_RS_Message, {}) {}
};

}  // namespace vx
