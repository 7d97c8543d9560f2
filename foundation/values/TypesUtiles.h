#pragma once
// Routines on dynamic arrays.

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <span>
#include <vector>

#include "foundation/core/Types.h"

namespace vx::TypesUtiles {

// A copy of the values as a dynamic array (empty for none).
std::vector<std::uint32_t> TableauDeCardinaux(std::span<const std::uint32_t> AValeurs);
std::vector<std::uint32_t> TableauDeCardinaux(std::initializer_list<std::uint32_t> AValeurs);
std::vector<String> TableauDeChaines(std::span<const String> AValeurs);
std::vector<String> TableauDeChaines(std::initializer_list<String> AValeurs);

// A new array whose strings are copies of their own, safe to hand to
// another thread.
std::vector<String> CopieProfondeChaines(const std::vector<String>& AValeurs);

// How many holders share the array's elements; callers copy the array
// before writing into it when the count is above 1. A std::vector owns its
// elements alone: 1, or 0 when it is empty.
template <class T>
int NombreReferencesTableau(const std::vector<T>& AValeurs) {
    return AValeurs.empty() ? 0 : 1;
}
// An array shared through a counted pointer: its holders, or 0 when there is
// no array or it is empty.
template <class T>
int NombreReferencesTableau(const std::shared_ptr<const std::vector<T>>& AValeurs) {
    return AValeurs == nullptr || AValeurs->empty() ? 0 : static_cast<int>(AValeurs.use_count());
}

// The non-empty texts in order, with ASeparateur between two of them.
String JoindreNonVides(std::span<const String> AValeurs, StringView ASeparateur);
String JoindreNonVides(std::initializer_list<String> AValeurs, StringView ASeparateur);

}  // namespace vx::TypesUtiles
