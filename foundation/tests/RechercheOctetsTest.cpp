#include <gtest/gtest.h>

#include <string>

#include "foundation/text/RechercheOctets.h"

namespace vx {
namespace {

TEST(RechercheOctets, ChercherOctets) {
    struct Cas {
        std::string Motif;
        std::string Tampon;
        int Attendu;
    };
    const Cas cas[] = {
        {"cd", "abcdef", 2},
        {"ab", "abcdef", 0},
        {"ef", "abcdef", 4},
        {"aab", "aaab", 1},  // after a partial match
        {"xy", "abcdef", -1},
        {"abc", "ab", -1},  // buffer shorter than the pattern
        {"", "abc", 0},
        {"", "", 0},
        {std::string("\0\xFF", 2), std::string("a\0\xFF", 3), 1},
    };
    for (const auto& c : cas)
        EXPECT_EQ(ChercherOctets(c.Motif.data(), static_cast<int>(c.Motif.size()), c.Tampon.data(),
                                 static_cast<int>(c.Tampon.size())),
                  c.Attendu)
            << c.Motif << " / " << c.Tampon;
    EXPECT_EQ(ChercherOctets("a", 1, nullptr, 0), -1);
    EXPECT_EQ(ChercherOctets("a", 1, "a", -5), -1);
}

}  // namespace
}  // namespace vx
