// Fuzz target: images from outside bytes (data URIs, clipboard, files)
// through the capped decoder, the PNG reader and the bitmap's loading.
//
// Input: one byte choosing the reader (0: any format, 1: PNG only, 2: the
// bitmap's stream), then the image's bytes. Refusals must be
// EInvalidGraphic; an image that was read is within the cap and can be
// drawn on a canvas.

#include <QGuiApplication>
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "foundation/streams/BytesStream.h"
#include "ui/window/Bitmap.h"
#include "ui/window/DecodageImage.h"
#include "ui/window/Dpi.h"
#include "ui/window/ErreursGraphiques.h"
#include "ui/window/ImagePng.h"

namespace {

void Verifier(bool ACondition) {
    if (!ACondition) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    vx::ActiverPixelsPhysiques();
    // Image plugins need the application object; it lives as long as the program.
    static QGuiApplication application(*argc, *argv);
    // A small cap, so that the fuzzer's memory limit is never the finding.
    vx::DefinirPixelsMaxImage(4'000'000);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* AOctets, std::size_t ATaille) {
    if (ATaille < 1) return 0;
    const std::span<const vx::Octet> image(AOctets + 1, ATaille - 1);
    try {
        switch (AOctets[0] % 3) {
            case 0: {
                const QImage i = vx::DecoderImage(image);
                Verifier(static_cast<std::int64_t>(i.width()) * i.height() <= vx::PixelsMaxImage());
                break;
            }
            case 1: {
                vx::TPngImage png;
                png.LoadFromBytes(image);
                Verifier(!png.Empty());
                vx::TBitmap cible(8, 8);
                cible.Canvas().StretchDraw({0, 0, 8, 8}, png);
                break;
            }
            default: {
                vx::TBitmap b;
                vx::TBytesStream flux(vx::Octets(image.begin(), image.end()));
                b.LoadFromStream(flux);
                Verifier(b.Width() <= vx::kCoteMaxBitmap && b.Height() <= vx::kCoteMaxBitmap);
                vx::TBitmap cible(8, 8);
                cible.Canvas().StretchDraw({0, 0, 8, 8}, b);
                break;
            }
        }
    } catch (const vx::EInvalidGraphic&) {
    }
    return 0;
}
