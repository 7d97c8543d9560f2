#pragma once
// The system's basic value types: UTF-16 text, bytes, handles and status codes.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace vx {

// The system's text is UTF-16; positions and lengths count code units.
using Char = char16_t;
using String = std::u16string;
using StringView = std::u16string_view;

// Arrays of bytes, as read from and written to files, streams and the wire.
using Octet = std::uint8_t;
using Octets = std::vector<Octet>;

// A 32-bit status in the form used by interface calls (0 = success).
using HRESULT = std::int32_t;
inline constexpr HRESULT S_OK = 0;
inline constexpr HRESULT E_NOINTERFACE = static_cast<HRESULT>(0x80004002u);

}  // namespace vx
