#include "ui/drawing/images/Ressources.h"

#include "foundation/streams/ResourceStream.h"
#include "foundation/traces/TracePngEcran.h"
#include "ui/drawing/images/Redimensionnement.h"
#include "ui/window/Bitmap.h"

namespace vx {

std::unique_ptr<TVXPngImage> ChargerPngRessource(StringView ANom) {
    auto image = std::make_unique<TVXPngImage>();
    try {
        image->LoadFromResourceName(ANom);
        TDebuggerListeImage::TraceImgRessource(ANom);
    } catch (const std::exception&) {
        // A missing picture shows as a red square rather than stopping the
        // screen that asked for it.
        TBitmap rouge(20, 20, pf24bit);
        rouge.Canvas().Brush.Color = clRed;
        rouge.Canvas().Brush.Style = bsSolid;
        rouge.Canvas().FillRect({0, 0, 20, 20});
        ChargerImageDans(*image, rouge.Image());
    }
    return image;
}

namespace {

std::unique_ptr<TBitmap> ChargerBitmapDeType(StringView ANom, StringView AType) {
    TResourceStream flux(ANom, AType);
    auto bitmap = std::make_unique<TBitmap>();
    bitmap->LoadFromStream(flux);
    return bitmap;
}

}  // namespace

std::unique_ptr<TBitmap> ChargerJpegRessource(StringView ANom) {
    return ChargerBitmapDeType(ANom, RT_JPEG);
}

std::unique_ptr<TBitmap> ChargerBitmapRessource(StringView ANom) {
    return ChargerBitmapDeType(ANom, RT_BITMAP);
}

bool ChargerIconeBouclierUAC(TBitmap&) {
    return false;
}

}  // namespace vx
