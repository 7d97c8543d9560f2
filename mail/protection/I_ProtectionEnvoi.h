#pragma once
// The recipient guard: asked before a batch of mails leaves whether it may
// be sent, given the mails of the batch.
#include "foundation/core/Interface.h"
#include "mail/html/CourriersHtml.h"

namespace vx {

class IProtectionEnvoi : public IInterface {
public:
    static constexpr TGUID IID = Guid("{4135A525-A2B4-4F97-949E-576D42896ECA}");
    // True when the batch may be sent.
    virtual bool AutoriserEnvoi() = 0;
    // The mails of the batch, borrowed: their recipients are read when the
    // guard is asked, so the mails must live until then. An empty list
    // clears them.
    virtual void SetCourriers(const TCourriersHtml& ACourriers) = 0;
};

}  // namespace vx
