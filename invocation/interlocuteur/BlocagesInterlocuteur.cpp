#include "invocation/interlocuteur/BlocagesInterlocuteur.h"

#include <limits>

#include "foundation/core/Exception.h"
#include "foundation/time/VXTickCount.h"

namespace vx {

TypeBlocageInterlocuteur TypeBlocageInterlocuteur::Create(const TGUID& AIdSource,
                                                          std::int32_t ADureeEnMinutes,
                                                          const String& ARaison) {
    TypeBlocageInterlocuteur b;
    b.IdSource = AIdSource;
    b.Raison = ARaison;
    b.TickcountMax = ADureeEnMinutes == 0
                         ? std::numeric_limits<std::int64_t>::max()
                         : VXTickCount::TickCount64() + std::int64_t{ADureeEnMinutes} * 60000;
    return b;
}

void VerifierBlocages(TypeBlocagesInterlocuteur& ABlocages, const TGUID& AIdSource) {
    const std::int64_t maintenant = VXTickCount::TickCount64();
    // From the last to the first: the latest block of the source speaks.
    for (std::size_t i = ABlocages.size(); i-- > 0;) {
        if (ABlocages[i].EstEchu(maintenant)) {
            ABlocages.erase(ABlocages.begin() + static_cast<std::ptrdiff_t>(i));
            continue;
        }
        if (ABlocages[i].IdSource == AIdSource) throw Exception(ABlocages[i].Raison);
    }
}

}  // namespace vx
