#pragma once
// The values that management queries answer: empty, null, a Boolean, an
// integer, a real or a text.

#include <cstdint>
#include <variant>

#include "foundation/core/Types.h"

namespace vx {

struct TVariantNull {
    bool operator==(const TVariantNull&) const = default;
};

using TVariant = std::variant<std::monostate, TVariantNull, bool, std::int32_t, std::int64_t,
                              std::uint32_t, std::uint64_t, double, String>;

inline constexpr HRESULT DISP_E_TYPEMISMATCH = static_cast<HRESULT>(0x80020005u);

// The text of a value: a text as it is; empty gives ""; a Boolean "-1" or
// "0"; numbers as the user's settings write them. S_OK, or
// DISP_E_TYPEMISMATCH for null (ATexte is then left as it was).
HRESULT VariantEnTexte(const TVariant& AValeur, String& ATexte);

}  // namespace vx
