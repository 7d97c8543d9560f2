#pragma once
// The screen a control's test stands on: the substitute fonts, 96 DPI and
// one 1920 × 1080 screen whose work area stops 40 px above its bottom, put
// back when the test ends (after its forms are gone).

#include <gtest/gtest.h>

#include "testing/PompeQt.h"
#include "ui/window/Dpi.h"
#include "ui/window/Ecrans.h"
#include "ui/window/FacesPolice.h"

namespace vx::tests {

class TEcranEssai {
public:
    TEcranEssai() {
        EXPECT_TRUE(InscrirePolicesSubstitution());
        DefinirDpi(96);
        auto fictifs = RefPtr<TEcransFictifs>(Creer<TEcransFictifs>());
        fictifs->Ajouter({0, 0, 1920, 1080}, {0, 0, 1920, 1040}, 96);
        FAnciens = DefinirSourceEcrans(fictifs);
    }
    ~TEcranEssai() {
        Pomper();
        DefinirSourceEcrans(FAnciens);
        DefinirDpi(0);
    }
    TEcranEssai(const TEcranEssai&) = delete;
    TEcranEssai& operator=(const TEcranEssai&) = delete;

private:
    RefPtr<ISourceEcrans> FAnciens;
};

}  // namespace vx::tests
