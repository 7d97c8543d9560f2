#pragma once
// The recipient guard: asked before a batch of mails leaves whether it may
// be sent, given the recipients of every mail of the batch.
#include <vector>

#include "foundation/core/Interface.h"
#include "foundation/values/Type_NomEtAdresseEMail.h"

namespace vx {

class IProtectionEnvoi : public IInterface {
public:
    static constexpr TGUID IID = Guid("{4135A525-A2B4-4F97-949E-576D42896ECA}");
    // True when the batch may be sent.
    virtual bool AutoriserEnvoi() = 0;
    // The recipients of each mail of the batch, one entry per mail (the
    // guard keeps its own copy); an empty list clears them.
    virtual void SetCourriers(const std::vector<TypeDestinatairesEMail>& ACourriers) = 0;
};

}  // namespace vx
