#pragma once
// Texts of a table for a debugger's evaluation window: the field names, and
// the contents of some articles (by number, or by ranks of an index).

#include <cstdint>
#include <span>
#include <vector>

#include "foundation/core/Types.h"

namespace vx {

class TCustomXi;
class TIndexXi;

struct TDbgXi {
    // "_Numero @0 : tkInteger", then each field's description; empty on
    // any failure.
    static std::vector<String> NomsChamps(const TCustomXi* AXi);
    // For each number: its decimal text, then its field values (or "<>" for
    // each field when it does not exist); stops at the first failure.
    static std::vector<String> Contenus(const TCustomXi* AXi,
                                        std::span<const std::uint32_t> ANumeros);
    // The texts joined (";" after each, ";" and "\" escaped by "\") and kept
    // in the evaluation buffer: its key, 0 for a nil table or no count.
    static std::uint32_t EvaluerNomsChamps(const TCustomXi* AXi);
    // The articles of ranks APremier ... APremier + ANombre - 1 of the index
    // (the creation order when nil).
    static std::uint32_t EvaluerContenus(TCustomXi* AXi, TIndexXi* AIndex, std::int32_t APremier,
                                         std::int32_t ANombre);
};

}  // namespace vx
