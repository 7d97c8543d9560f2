#include "foundation/objects/ErreurAbandonnee.h"

#include <exception>

#include "foundation/core/Exception.h"
#include "foundation/text/Format.h"
#include "foundation/traces/TraceSimple.h"

namespace vx {

namespace {

// Set while this thread writes a drop line.
thread_local bool tEcritureEnCours = false;

class TEcritureAbandon {
public:
    TEcritureAbandon() { tEcritureEnCours = true; }
    ~TEcritureAbandon() { tEcritureEnCours = false; }
    TEcritureAbandon(const TEcritureAbandon&) = delete;
    TEcritureAbandon& operator=(const TEcritureAbandon&) = delete;
};

}  // namespace

void AbandonnerErreur(StringView AOu) noexcept {
    if (tEcritureEnCours) return;
    const TEcritureAbandon ecriture;
    try {
        String message = MessageDException(std::current_exception());
        if (message.empty()) message = u"exception inconnue";
        TTraceSimple::FormatterEtTracer(kTraceErreursAbandonnees, u"Erreur abandonnée (%s) : %s",
                                        {AOu, message}, 1);
    } catch (...) {
        // The one failure that goes without a line: the line itself could
        // not be made.
        return;
    }
}

}  // namespace vx
