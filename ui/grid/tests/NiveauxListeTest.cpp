// The grouping levels of the list panel: their count within 0..9, the
// current level it resets, and level 0, which needs the no-totals button.

#include <gtest/gtest.h>

#include "ui/grid/panneau/VXAscenseurVListe.h"
#include "ui/grid/panneau/VXSkinListeBoutonImage.h"
#include "ui/grid/tests/GrilleEssai.h"

namespace vx {
namespace {

struct NiveauxEssai : tests::ListeEssai {
    TVXAscenseurVListe& Bande() { return *Liste->AscenseurVertical(); }
    // Counts the level buttons that exist, in slots 0 up to but not including kIndexSansCumul. The
    // no-totals button has that slot to itself, so it never adds to the count.
    std::int32_t NombreBoutons() {
        std::int32_t n = 0;
        for (std::size_t i = 0; i < TVXAscenseurVListe::kIndexSansCumul; ++i)
            n += Bande().BoutonNiveau(i) != nullptr;
        return n;
    }
};

TEST(NiveauxListe, UnNombreDeNiveauxHorsDeZeroANeufEstIgnore) {
    for (std::int32_t refuse : {10, -1}) {
        SCOPED_TRACE(refuse);
        NiveauxEssai essai;
        // A valid count comes first so that a refusal can be told from a clamp: 10 cut down to 9,
        // or -1 raised to 0, would both lose the 2.
        essai.Liste->SetNombreNiveaux(2);
        essai.Liste->SetNombreNiveaux(refuse);
        EXPECT_EQ(essai.Liste->NombreNiveaux(), 2);
        EXPECT_EQ(essai.NombreBoutons(), 2);
    }
    NiveauxEssai neuf;
    neuf.Liste->SetNombreNiveaux(9);
    EXPECT_EQ(neuf.Liste->NombreNiveaux(), 9);
    EXPECT_EQ(neuf.NombreBoutons(), 9);
}

TEST(NiveauxListe, DesNiveauxMettentLeNiveauUnEtOtentLeBoutonSansCumul) {
    NiveauxEssai essai;
    essai.Liste->SetNombreNiveaux(2);
    // Level 2 still exists among three levels, so its return to 1 below comes from the change of
    // count and not from the level falling out of range.
    essai.Liste->SetNiveauCourant(2);
    essai.Liste->SetAvecBoutonSansCumul(true);
    ASSERT_TRUE(essai.Liste->AvecBoutonSansCumul());

    essai.Liste->SetNombreNiveaux(3);
    EXPECT_EQ(essai.Liste->NiveauCourant(), 1);
    EXPECT_EQ(essai.NombreBoutons(), 3);
    EXPECT_FALSE(essai.Liste->AvecBoutonSansCumul());

    // Level 3 makes a reset visible: were the same count handled as a change, the level would drop
    // back to 1.
    essai.Liste->SetNiveauCourant(3);
    essai.Liste->SetNombreNiveaux(3);
    EXPECT_EQ(essai.Liste->NiveauCourant(), 3) << "the same count changes nothing";

    essai.Liste->SetNombreNiveaux(0);
    EXPECT_EQ(essai.Liste->NombreNiveaux(), 0);
    EXPECT_EQ(essai.Liste->NiveauCourant(), 3) << "no levels: the current one stays";
    EXPECT_EQ(essai.NombreBoutons(), 0);
}

TEST(NiveauxListe, LeNiveauZeroDemandeLeBoutonSansCumul) {
    NiveauxEssai essai;
    essai.Liste->SetNombreNiveaux(3);
    essai.Liste->SetNiveauCourant(0);
    EXPECT_EQ(essai.Liste->NiveauCourant(), 1) << "refused while the button is not shown";
    essai.Liste->SetNiveauCourant(4);
    EXPECT_EQ(essai.Liste->NiveauCourant(), 1) << "beyond the levels";
    essai.Liste->SetNiveauCourant(2);
    EXPECT_EQ(essai.Liste->NiveauCourant(), 2);

    // The button goes on after the levels because SetNombreNiveaux takes it away when the count
    // changes and, with no levels, the request is ignored.
    essai.Liste->SetAvecBoutonSansCumul(true);
    essai.Liste->SetNiveauCourant(0);
    EXPECT_EQ(essai.Liste->NiveauCourant(), 0);
}

TEST(NiveauxListe, SansNiveauxPasDeBoutonSansCumul) {
    NiveauxEssai essai;
    essai.Liste->SetAvecBoutonSansCumul(true);
    EXPECT_FALSE(essai.Liste->AvecBoutonSansCumul());
    EXPECT_EQ(essai.Bande().BoutonNiveau(TVXAscenseurVListe::kIndexSansCumul), nullptr);
}

}  // namespace
}  // namespace vx
