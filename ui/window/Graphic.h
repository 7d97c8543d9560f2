#pragma once
// TGraphic: an image that can be drawn on a canvas (bitmaps, PNG images,
// recordings), read from and written to a stream.

#include <cstdint>

#include "foundation/core/Rect.h"
#include "foundation/streams/Stream.h"

namespace vx {

class TCanvas;

class TGraphic {
public:
    virtual ~TGraphic() = default;

    virtual int Width() const = 0;
    virtual int Height() const = 0;
    bool Empty() const { return Width() <= 0 || Height() <= 0; }

    // Draws the whole image into ADest (stretched to it) with a constant
    // alpha (255: as the image is).
    virtual void Dessiner(TCanvas& ACanvas, const TRect& ADest, std::uint8_t AAlpha) const = 0;

    // Reads the image from the stream's position; raises EInvalidGraphic
    // when the bytes are not an image this class reads (the image is then
    // left as it was).
    virtual void LoadFromStream(TStream& AFlux) = 0;
    virtual void SaveToStream(TStream& AFlux) const = 0;
};

}  // namespace vx
