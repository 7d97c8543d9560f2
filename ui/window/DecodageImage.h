#pragma once
// Images from outside bytes (PNG, JPEG, GIF, BMP, TIFF, WebP...), decoded
// by Qt's readers with a cap: the image's size is read from its header
// first, and an image above PixelsMaxImage() pixels (or wider or taller
// than 65535) is refused before any pixel is decoded. Every failure is an
// EInvalidGraphic; nothing is returned half-read.

#include <QImage>
#include <cstdint>
#include <span>
#include <vector>

#include "foundation/core/Types.h"

namespace vx {

inline constexpr std::int64_t kPixelsMaxImageDefaut = 40'000'000;

std::int64_t PixelsMaxImage();
// The cap; a value below 1 puts back the default.
void DefinirPixelsMaxImage(std::int64_t APixels);

// The image, in 32-bit ARGB (non premultiplied). AFormat restricts the
// reader ("png", "jpeg"...); empty: decided from the bytes.
QImage DecoderImage(std::span<const Octet> AOctets, const char* AFormat = nullptr);
// Every picture the bytes hold (the versions of an icon, the frames of an
// animation), each under the cap, in 32-bit ARGB; at least one.
std::vector<QImage> DecoderImages(std::span<const Octet> AOctets);

}  // namespace vx
