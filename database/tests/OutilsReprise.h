#pragma once
// A small reader of the recovery sidecar for the tests of the save: what
// an opening finds under the base file's name once it has applied the
// sidecar rules (docs/formats/base-fichier-reprise.md). It decides as the
// opening does, from the bytes alone, and leaves the pair as the opening
// leaves it: the file rewritten when the sidecar was newer, the sidecar
// gone.

#include <sys/stat.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>

#include "foundation/values/Mathematique.h"

namespace vx::tests {

inline std::string LireTout(const std::filesystem::path& AChemin) {
    std::ifstream f(AChemin, std::ios::binary);
    return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
}

inline void EcrireTout(const std::filesystem::path& AChemin, const std::string& AOctets) {
    std::ofstream(AChemin, std::ios::binary | std::ios::trunc) << AOctets;
}

template <typename T>
T LirePetitBoutiste(const std::string& AOctets, std::size_t APosition) {
    std::uint64_t v = 0;
    for (std::size_t i = sizeof(T); i-- > 0;)
        v = (v << 8) | static_cast<unsigned char>(AOctets[APosition + i]);
    return static_cast<T>(v);
}

struct TypeReprise {
    std::string Image;
    std::int64_t DateOriginale = -1;
};

// The sidecar's image when the sidecar is complete.
inline std::optional<TypeReprise> RepriseComplete(const std::string& AOctets) {
    if (AOctets.size() < 48 || AOctets.compare(0, 8, std::string("REPRISE\0", 8)) != 0)
        return std::nullopt;
    if (LirePetitBoutiste<std::uint32_t>(AOctets, 8) != 1) return std::nullopt;
    if (LirePetitBoutiste<std::uint32_t>(AOctets, 40) !=
        TMethodesMathematique::Crc32(AOctets.data(), 40, 0))
        return std::nullopt;
    const auto longueur = LirePetitBoutiste<std::uint64_t>(AOctets, 16);
    if (AOctets.size() - 48 != longueur) return std::nullopt;
    TypeReprise reprise{AOctets.substr(48), LirePetitBoutiste<std::int64_t>(AOctets, 24)};
    if (LirePetitBoutiste<std::uint32_t>(AOctets, 12) !=
        TMethodesMathematique::Crc32(reprise.Image.data(), reprise.Image.size(), 0))
        return std::nullopt;
    return reprise;
}

inline std::int64_t DateNs(const std::filesystem::path& AChemin) {
    struct stat infos {};
    if (::stat(AChemin.c_str(), &infos) != 0) return -1;
    return static_cast<std::int64_t>(infos.st_mtim.tv_sec) * 1000000000 + infos.st_mtim.tv_nsec;
}

// Applies the opening's rules to the pair and returns the file's content.
inline std::string RecupererBase(const std::filesystem::path& AFichier) {
    const std::filesystem::path reprise = AFichier.string() + ".reprise";
    if (!std::filesystem::exists(reprise)) return LireTout(AFichier);
    const auto complete = RepriseComplete(LireTout(reprise));
    std::filesystem::remove(reprise);
    if (!complete) return LireTout(AFichier);
    const bool existe = std::filesystem::exists(AFichier);
    const std::string actuel = existe ? LireTout(AFichier) : std::string();
    const bool sauveeEntiere = existe &&
                               actuel.compare(0, complete->Image.size(), complete->Image) == 0 &&
                               actuel.size() >= complete->Image.size();
    const bool plusAncien = existe && DateNs(AFichier) < complete->DateOriginale;
    if (sauveeEntiere || plusAncien) return actuel;
    EcrireTout(AFichier, complete->Image);
    return complete->Image;
}

}  // namespace vx::tests
