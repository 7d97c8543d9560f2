#pragma once
// The system's warning sound. What actually sounds goes through a
// replaceable hook (Qt's beep by default), so a caller's beep can be heard
// by whoever listens — a test, or a silent mode.

#include <cstdint>
#include <functional>

namespace vx {

// The kinds of warning a caller may ask for; the default hook plays them all
// the same way.
inline constexpr std::uint32_t MB_OK = 0x00000000u, MB_ICONHAND = 0x00000010u,
                               MB_ICONQUESTION = 0x00000020u, MB_ICONEXCLAMATION = 0x00000030u,
                               MB_ICONASTERISK = 0x00000040u, MB_SON_SIMPLE = 0xFFFFFFFFu;

using TCrochetSon = std::function<void(std::uint32_t AType)>;

// Plays the warning sound of AType; always True (the sound is best effort).
bool MessageBeep(std::uint32_t AType = MB_OK);
// Replaces the hook (an empty one restores Qt's beep); returns the previous one.
TCrochetSon DefinirCrochetSon(TCrochetSon ACrochet);

}  // namespace vx
