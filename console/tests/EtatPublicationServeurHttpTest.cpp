// The publication state from its five flags, with the order of precedence
// between them, and the masks of the tabs and refreshes.

#include <gtest/gtest.h>

#include "console/serveurhttp/entite/EtatPublicationServeurHttp.h"

namespace vx::tests {
namespace {

TEST(EtatPublicationServeurHttp, LePremierDrapeauQuiTientDecide) {
    struct Cas {
        TypeDrapeauxEtatPublication Drapeaux;
        std::uint8_t Etat;
    };
    // Publie, BaseChargee, Connecte, EnRecherche, GUIDNonValide.
    const Cas cas[] = {
        {{false, false, false, false, false}, 2},
        {{false, false, false, false, true}, 1},
        {{false, false, false, true, true}, 3},
        {{false, false, true, true, true}, 4},
        {{false, true, true, true, true}, 5},
        {{false, true, true, false, false}, 5},
        // A base loaded means nothing without the controller.
        {{false, true, false, false, false}, 2},
        {{false, true, false, true, false}, 3},
        // A running publication wins over every connection flag.
        {{true, false, false, false, false}, 6},
        {{true, false, false, false, true}, 6},
        {{true, true, true, true, true}, 6},
    };
    for (const Cas& c : cas) {
        const auto& d = c.Drapeaux;
        EXPECT_EQ(CalculerEtatPublication(d), c.Etat)
            << d.Publie << d.BaseChargee << d.Connecte << d.EnRecherche << d.GUIDNonValide;
    }
}

TEST(EtatPublicationServeurHttp, LesMasquesRetiennentLeursEtatsEtRienAuDelaDeSept) {
    for (std::uint8_t etat = 0; etat < 12; ++etat) {
        EXPECT_EQ(EtatDansMasque(etat, kMasqueEtatsPublication), etat == 5 || etat == 6) << +etat;
        EXPECT_EQ(EtatDansMasque(etat, kMasqueEtatsConnecte), etat >= 4 && etat <= 6) << +etat;
    }
    // Bits above the byte never count.
    EXPECT_FALSE(EtatDansMasque(8, 0x100));
}

}  // namespace
}  // namespace vx::tests
