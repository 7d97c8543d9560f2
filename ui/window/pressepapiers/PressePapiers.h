#pragma once
// The clipboard: Unicode text and images, over the window system's
// clipboard. Text is kept as given, line ends included ("a\r\nb" comes back
// as "a\r\nb"). On the main thread only.

#include <cstdint>

#include "foundation/core/Types.h"

namespace vx {

class TBitmap;

// Clipboard formats the program asks about.
inline constexpr std::uint16_t CF_TEXT = 1;
inline constexpr std::uint16_t CF_BITMAP = 2;
inline constexpr std::uint16_t CF_UNICODETEXT = 13;

class TClipboard {
public:
    // The text on the clipboard, empty when there is none.
    String AsText() const;
    // Replaces the clipboard's content by the text (an empty text clears it).
    void SetAsText(const String& ATexte);
    bool HasFormat(std::uint16_t AFormat) const;
    void Clear();
    // Replaces the clipboard's content by the image as it is drawn.
    void Assign(const TBitmap& ABitmap);
    // The clipboard's image into the bitmap (32 bits); False, the bitmap
    // untouched, when there is none or it exceeds the images' pixel bound.
    bool LireImage(TBitmap& ABitmap) const;
};

TClipboard& Clipboard();

}  // namespace vx
