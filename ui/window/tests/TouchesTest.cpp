// The modifier keys held now: the window system's answer, or the reader a
// test gives in its place.

#include <gtest/gtest.h>

#include "ui/window/Touches.h"

namespace vx {
namespace {

TEST(ModificateursEnfonces, UnLecteurDonneRemplaceLeSystemeEtLAncienRevient) {
    const TShiftState tenues = ssShift | ssCtrl;
    TLecteurModificateurs ancien = DefinirLecteurModificateurs([tenues] { return tenues; });
    EXPECT_EQ(ModificateursEnfonces(), tenues);
    const TLecteurModificateurs rendu = DefinirLecteurModificateurs(std::move(ancien));
    ASSERT_TRUE(rendu);
    EXPECT_EQ(rendu(), tenues) << "the reader given back is the one that was in force";
    // The former reader (none) is back: the window system answers, and no
    // key is held in these tests.
    EXPECT_EQ(ModificateursEnfonces(), 0);
}

}  // namespace
}  // namespace vx
