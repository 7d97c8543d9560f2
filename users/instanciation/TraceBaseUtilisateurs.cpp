/*
 * Formats a label and the message of a caught exception into one line of the users database trace.
 */
#include "users/instanciation/TraceBaseUtilisateurs.h"

#include "foundation/core/Exception.h"
#include "foundation/traces/TraceSimple.h"

namespace vx {

void TracerEchecBaseUtilisateurs(StringView AQuoi, const std::exception_ptr& AErreur) {
    TTraceSimple::FormatterEtTracer(kNomTraceBaseUtilisateurs, u"%0:s : %1:s",
                                    {String(AQuoi), MessageDException(AErreur)}, 1);
}

}  // namespace vx
