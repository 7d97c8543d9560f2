/*
 * Checks EnsembleEnum, a set of enum values kept as bits of a 64-bit word, through membership,
 * changes in place and the operators + for union, * for intersection and - for difference.
 */
#include <gtest/gtest.h>

#include <cstdint>

#include "foundation/core/EnsembleEnum.h"

namespace vx {
namespace {

enum class Couleur : std::uint8_t { Rouge, Vert, Bleu, Hors = 64 };
using Couleurs = EnsembleEnum<Couleur>;

TEST(EnsembleEnum, AppartenanceEtOperations) {
    using enum Couleur;
    Couleurs e{Rouge, Bleu};
    EXPECT_TRUE(e.Contient(Rouge));
    EXPECT_FALSE(e.Contient(Vert));
    EXPECT_TRUE(e.Contient(Bleu));
    // Rouge is ordinal 0 and Bleu ordinal 2, so the bits are 1 + 4 = 5.
    EXPECT_EQ(e.Bits(), 0b101u);
    // Both calls change e itself.
    e.Inclure(Vert).Exclure(Rouge);
    EXPECT_EQ(e, (Couleurs{Vert, Bleu}));
    EXPECT_EQ((Couleurs{Rouge} + Couleurs{Bleu}), (Couleurs{Rouge, Bleu}));
    EXPECT_EQ((Couleurs{Rouge, Vert} * Couleurs{Vert, Bleu}), Couleurs{Vert});
    EXPECT_EQ((Couleurs{Rouge, Vert} - Couleurs{Vert, Bleu}), Couleurs{Rouge});
    EXPECT_TRUE(Couleurs{}.EstVide());
    EXPECT_FALSE(Couleurs{Rouge}.EstVide());
    // An ordinal beyond the 64 bits is never a member.
    Couleurs hors{Hors};
    EXPECT_TRUE(hors.EstVide());
    EXPECT_FALSE(hors.Contient(Hors));
}

}  // namespace
}  // namespace vx
