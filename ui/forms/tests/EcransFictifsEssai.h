#pragma once
// Fake monitors for the placement tests, put back as they were at the end.

#include "ui/window/Ecrans.h"

namespace vx::tests {

class TEcransEssai {
public:
    TEcransEssai() : FEcrans(Creer<TEcransFictifs>()) {}
    ~TEcransEssai() {
        if (FInstalle) DefinirSourceEcrans(FAncienne);
    }
    TEcransEssai(const TEcransEssai&) = delete;
    TEcransEssai& operator=(const TEcransEssai&) = delete;

    // The first monitor added is the primary one.
    TEcransEssai& Ajouter(const TRect& ABornes, const TRect& AZone, int APpi = 96) {
        FEcrans->Ajouter(ABornes, AZone, APpi);
        if (!FInstalle) {
            FAncienne = DefinirSourceEcrans(FEcrans);
            FInstalle = true;
        }
        return *this;
    }

private:
    RefPtr<TEcransFictifs> FEcrans;
    RefPtr<ISourceEcrans> FAncienne;
    bool FInstalle = false;
};

}  // namespace vx::tests
