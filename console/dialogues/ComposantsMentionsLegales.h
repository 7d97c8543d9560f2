#pragma once
// The third-party components the legal notices name, in the order they are
// listed, with the pages their labels open: the component's project page
// and its licence. An empty link leaves its label plain (nothing to open).
// The first kCreditsComposantsCommuns rows are the ones every kind of
// application lists; the others come with the applications that embed the
// web components.

#include <array>
#include <cstddef>

namespace vx {

struct TypeComposantMentionLegale {
    const char16_t* Nom;
    const char16_t* LienNom;
    const char16_t* Info;
    const char16_t* LienInfo;
};

inline constexpr std::size_t kNombreComposantsMentionsLegales = 27;
inline constexpr std::size_t kCreditsComposantsCommuns = 7;

const std::array<TypeComposantMentionLegale, kNombreComposantsMentionsLegales>&
ComposantsMentionsLegales();

}  // namespace vx
