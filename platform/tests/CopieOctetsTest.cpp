// Copies of byte runs that avoid the C library's slow case: whichever way a
// copy goes, every byte lands where it should and nothing past it moves.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <vector>

#include "platform/memoire/CopieOctets.h"

namespace vx::plateforme {
namespace {

using Octets = std::vector<std::uint8_t>;

Octets Motif(std::size_t ATaille, std::uint8_t AGraine) {
    Octets o(ATaille);
    for (std::size_t i = 0; i < ATaille; ++i)
        o[i] = static_cast<std::uint8_t>(i * 131 + AGraine + (i >> 8));
    return o;
}

TEST(CopieOctets, LeCasLentSeLitAuxDistances) {
    alignas(4096) static std::uint8_t page[3 * 4096];
    struct Cas {
        std::size_t Distance;
        std::size_t Taille;
        bool Lente;
    };
    const Cas cas[] = {
        {0, 65536, false},     {1, 65536, true},     {8, 65536, true},        {31, 65536, true},
        {32, 65536, false},    {4095, 65536, false}, {8, 1023, false},        {8, 1024, true},
        {20, 1u << 20, false}, {8, 1u << 20, true},  {4096 + 8, 65536, true}, {4096, 65536, false},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(testing::Message() << c.Distance << " " << c.Taille);
        EXPECT_EQ(CopieLente(page + 100 + c.Distance, page + 100, c.Taille), c.Lente);
    }
}

// Sizes around the pieces (a tail shorter than a piece, none) at slow and
// ordinary distances.
TEST(CopieOctets, ChaqueOctetArriveEtRienAuDela) {
    for (std::size_t taille : {0u, 63u, 64u, 1024u, 1025u, 4096u + 37u, 65536u}) {
        for (std::size_t distance : {0u, 4u, 12u, 40u}) {
            SCOPED_TRACE(testing::Message() << taille << " " << distance);
            const Octets source = Motif(taille, 7);
            Octets zone(taille + 4096 + 256, 0xcd);
            // The destination lies `distance` bytes past the source's place
            // within a page.
            const auto adresse = reinterpret_cast<std::uintptr_t>(zone.data() + 64);
            const std::size_t decalage =
                (reinterpret_cast<std::uintptr_t>(source.data()) + distance - adresse) & 4095u;
            std::uint8_t* destination = zone.data() + 64 + decalage;
            CopierOctets(destination, source.data(), taille);
            EXPECT_TRUE(std::equal(source.begin(), source.end(), destination));
            EXPECT_EQ(destination[taille], 0xcd);
            EXPECT_EQ(destination[-1], 0xcd);
            Octets parPieces(taille + 1, 0xcd);
            CopierParPieces(parPieces.data(), source.data(), taille);
            EXPECT_TRUE(std::equal(source.begin(), source.end(), parPieces.begin()));
            EXPECT_EQ(parPieces.back(), 0xcd);
        }
    }
}

TEST(CopieOctets, AjouterAllongeLeTableau) {
    const Octets a = Motif(3000, 1), b = Motif(70000, 2);
    Octets tableau = {9, 8, 7};
    AjouterOctets(tableau, a.data(), a.size());
    AjouterOctets(tableau, b.data(), 0);
    AjouterOctets(tableau, b.data(), b.size());
    Octets attendu = {9, 8, 7};
    attendu.insert(attendu.end(), a.begin(), a.end());
    attendu.insert(attendu.end(), b.begin(), b.end());
    EXPECT_EQ(tableau, attendu);
    // Whatever the array's place, with room kept beforehand or not.
    for (std::size_t avant : {0u, 1u, 5u, 13u, 4000u}) {
        Octets t(avant, 3);
        t.reserve(avant + b.size() + 64);
        AjouterOctets(t, b.data(), b.size());
        ASSERT_EQ(t.size(), avant + b.size());
        EXPECT_TRUE(std::equal(b.begin(), b.end(), t.begin() + static_cast<std::ptrdiff_t>(avant)));
    }
}

}  // namespace
}  // namespace vx::plateforme
