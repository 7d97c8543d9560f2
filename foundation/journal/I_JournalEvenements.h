#pragma once
// The application's event journal: entries of the system's event log.

#include "foundation/core/ChaineRessource.h"
#include "foundation/core/Interface.h"
#include "foundation/core/Types.h"

namespace vx {

// The priority texts callers give to Ecrire (compared in their translated
// form).
VX_RESOURCESTRING(I_JournalEvenements_RS_PrioriteErreur, u"Anomalie");
VX_RESOURCESTRING(I_JournalEvenements_RS_PrioriteWarning, u"Avertissement");
VX_RESOURCESTRING(I_JournalEvenements_RS_PrioriteInfo, u"Informations");
VX_RESOURCESTRING(I_JournalEvenements_RS_PrioriteSuccesSecurite, u"SuccesSecurite");
VX_RESOURCESTRING(I_JournalEvenements_RS_PrioriteEchecSecurite, u"EchecSecurite");

class IJournalEvenements : public IInterface {
public:
    static constexpr TGUID IID = Guid("{BE4C30A3-9420-45EA-9283-8518D5A630CE}");
    // One entry: the source word, then the two texts, one per line.
    virtual void Ecrire(StringView ASource, StringView APriorite, StringView ATexteA,
                        StringView ATexteB) = 0;
    // Opens the viewer of the system's log; raises when it cannot be started.
    virtual bool OuvrirObservateur() = 0;
};

}  // namespace vx
