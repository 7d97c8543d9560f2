#pragma once
// The flags of the system's text calls: DrawText's DT_ flags and
// TextOut's TA_ alignment, with their platform values (callers combine
// them as numbers).

#include <cstdint>

namespace vx {

inline constexpr std::uint32_t DT_TOP = 0x0, DT_LEFT = 0x0, DT_CENTER = 0x1, DT_RIGHT = 0x2,
                               DT_VCENTER = 0x4, DT_BOTTOM = 0x8, DT_WORDBREAK = 0x10,
                               DT_SINGLELINE = 0x20, DT_EXPANDTABS = 0x40, DT_TABSTOP = 0x80,
                               DT_NOCLIP = 0x100, DT_EXTERNALLEADING = 0x200, DT_CALCRECT = 0x400,
                               DT_NOPREFIX = 0x800, DT_INTERNAL = 0x1000, DT_EDITCONTROL = 0x2000,
                               DT_PATH_ELLIPSIS = 0x4000, DT_END_ELLIPSIS = 0x8000,
                               DT_MODIFYSTRING = 0x10000, DT_RTLREADING = 0x20000,
                               DT_WORD_ELLIPSIS = 0x40000, DT_NOFULLWIDTHCHARBREAK = 0x80000,
                               DT_HIDEPREFIX = 0x100000, DT_PREFIXONLY = 0x200000;

// The system's own: the text is a caption with accelerator prefixes ("&Oui"
// is drawn "Oui", "&&" is one "&"), shown the way the desktop shows them
// until Alt is held, without the underline. DT_NOPREFIX wins.
inline constexpr std::uint32_t DT_ACCELERATEURS = 0x40000000;

inline constexpr std::uint32_t TA_NOUPDATECP = 0x0, TA_UPDATECP = 0x1, TA_LEFT = 0x0,
                               TA_RIGHT = 0x2, TA_CENTER = 0x6, TA_TOP = 0x0, TA_BOTTOM = 0x8,
                               TA_BASELINE = 0x18;

// The three periods that end a cut text.
inline constexpr char16_t kPointsSuspension[] = u"...";

}  // namespace vx
