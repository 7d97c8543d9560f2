#pragma once
// Prepares the settings file of a newly created server context.

#include <cstdint>

#include "foundation/core/Interface.h"
#include "foundation/core/Types.h"

namespace vx {

class IInitialisateurContexte : public IInterface {
public:
    static constexpr TGUID IID = Guid("{2D110C65-99B2-41DD-82B3-ED46353BF87E}");
    // AContexte: the context's name, as the switch "Serveur" gives it to
    // the context's programs. AInitialiserConnexion: also store how the
    // context's service clients reach AAdresseServeur:APortServeur. A
    // write the file refuses raises ParametresConnexion_RS_EcritureImpossible.
    virtual void InitialiserContexte(StringView AContexte, bool AInitialiserConnexion,
                                     StringView ANom, StringView ADescription,
                                     StringView AAdresseServeur, std::uint16_t APortServeur) = 0;

protected:
    ~IInitialisateurContexte() = default;
};

}  // namespace vx
