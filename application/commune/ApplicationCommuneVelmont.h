#pragma once
// TApplicationCommuneVelmont: the application class shared by the product's
// graphic programs. Phase 1 refuses to go on on an unsupported system,
// without working XML services or with a broken installation, then
// registers the peers manager, the operations journal (when the journal
// layer gave its maker) and the system's event journal; phase 3 removes
// them in the reverse order.

#include "application/phases/ApplicationVelmontVcl.h"

namespace vx {

class TApplicationCommuneVelmont : public TApplicationVelmontVcl {
public:
    using TApplicationVelmontVcl::TApplicationVelmontVcl;

protected:
    void Initialiser() override;
    void Terminer() override;
    // A text added by a derived program; none here.
    virtual String TexteComplementaire() { return {}; }
};

}  // namespace vx
