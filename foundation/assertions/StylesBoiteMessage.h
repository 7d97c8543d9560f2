#pragma once
// Styles of message boxes and the identifiers of their buttons, with the
// values the system's code and its settings use.

#include <array>
#include <cstdint>

#include "foundation/core/Types.h"

namespace vx {

// Buttons (the low four bits of a style).
inline constexpr std::uint32_t MB_OK = 0x0;
inline constexpr std::uint32_t MB_OKCANCEL = 0x1;
inline constexpr std::uint32_t MB_ABORTRETRYIGNORE = 0x2;
inline constexpr std::uint32_t MB_YESNOCANCEL = 0x3;
inline constexpr std::uint32_t MB_YESNO = 0x4;
inline constexpr std::uint32_t MB_RETRYCANCEL = 0x5;
inline constexpr std::uint32_t MB_CANCELTRYCONTINUE = 0x6;
inline constexpr std::uint32_t MB_TYPEMASK = 0xF;
// Icons.
inline constexpr std::uint32_t MB_ICONSTOP = 0x10;
inline constexpr std::uint32_t MB_ICONQUESTION = 0x20;
inline constexpr std::uint32_t MB_ICONEXCLAMATION = 0x30;
inline constexpr std::uint32_t MB_ICONINFORMATION = 0x40;
// Modal for every window of the calling thread's task.
inline constexpr std::uint32_t MB_TASKMODAL = 0x2000;

// Buttons, as a box answers them.
inline constexpr std::int32_t IDOK = 1;
inline constexpr std::int32_t IDCANCEL = 2;
inline constexpr std::int32_t IDABORT = 3;
inline constexpr std::int32_t IDRETRY = 4;
inline constexpr std::int32_t IDIGNORE = 5;
inline constexpr std::int32_t IDYES = 6;
inline constexpr std::int32_t IDNO = 7;
inline constexpr std::int32_t IDCLOSE = 8;
inline constexpr std::int32_t IDHELP = 9;
inline constexpr std::int32_t IDTRYAGAIN = 10;
inline constexpr std::int32_t IDCONTINUE = 11;

// Captions for the buttons IDOK (index 0) to IDCONTINUE (index 10); an
// empty caption keeps the standard one.
using TypeNomsBoutons = std::array<String, 11>;

}  // namespace vx
