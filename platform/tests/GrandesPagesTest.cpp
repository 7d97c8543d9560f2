// The huge-page hint for large tables: small blocks are left alone, a large
// one is marked for its whole huge pages only, and its bytes stay.

#include <gtest/gtest.h>
#include <sys/mman.h>

#include <cstdint>
#include <fstream>
#include <sstream>
#include <string>

#include "platform/memoire/GrandesPages.h"

namespace vx::plateforme {
namespace {

constexpr std::size_t kMio = std::size_t{1} << 20;

bool GrandesPagesPossibles() {
    std::ifstream f("/sys/kernel/mm/transparent_hugepage/enabled");
    std::string ligne;
    return std::getline(f, ligne) && ligne.find("[never]") == std::string::npos;
}

// The VmFlags of the mapping of this process that holds AAdresse.
std::string DrapeauxDe(const void* AAdresse) {
    const auto a = reinterpret_cast<std::uintptr_t>(AAdresse);
    std::ifstream smaps("/proc/self/smaps");
    bool dedans = false;
    for (std::string ligne; std::getline(smaps, ligne);) {
        std::uintptr_t debut = 0, fin = 0;
        char tiret = 0;
        std::istringstream l(ligne);
        if (l >> std::hex >> debut >> tiret >> fin && tiret == '-') {
            dedans = debut <= a && a < fin;
        } else if (dedans && ligne.rfind("VmFlags:", 0) == 0) {
            return ligne;
        }
    }
    return {};
}

TEST(GrandesPages, UnPetitBlocEstLaisseTelQuel) {
    EXPECT_FALSE(ConseillerGrandesPages(nullptr, 64 * kMio));
    std::uint8_t petit[4096] = {};
    EXPECT_FALSE(ConseillerGrandesPages(petit, sizeof(petit)));
}

TEST(GrandesPages, UnGrandBlocNEstConcerneQueParSesPagesEntieres) {
    if (!GrandesPagesPossibles()) GTEST_SKIP() << "no transparent huge pages here";
    const std::size_t taille = 16 * kMio;
    void* m = ::mmap(nullptr, taille, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    ASSERT_NE(m, MAP_FAILED);
    auto* octets = static_cast<std::uint8_t*>(m);
    for (std::size_t i = 0; i < taille; i += 4096) octets[i] = static_cast<std::uint8_t>(i >> 12);

    // A block starting 1 MiB past a huge page's start and ending 1 MiB short.
    const auto debut = (reinterpret_cast<std::uintptr_t>(m) + 2 * kMio - 1) & ~(2 * kMio - 1);
    auto* bloc = reinterpret_cast<std::uint8_t*>(debut + kMio);
    ASSERT_TRUE(ConseillerGrandesPages(bloc, 10 * kMio));
    EXPECT_NE(DrapeauxDe(bloc + kMio).find(" hg"), std::string::npos);
    // The partial huge pages at both ends keep the pages they had.
    EXPECT_EQ(DrapeauxDe(bloc).find(" hg"), std::string::npos);
    EXPECT_EQ(DrapeauxDe(bloc + 10 * kMio - 1).find(" hg"), std::string::npos);
    for (std::size_t i = 0; i < taille; i += 4096)
        ASSERT_EQ(octets[i], static_cast<std::uint8_t>(i >> 12)) << i;
    ::munmap(m, taille);
}

}  // namespace
}  // namespace vx::plateforme
