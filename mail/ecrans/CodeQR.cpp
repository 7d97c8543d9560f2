/*
 * Encodes the text as UTF-8 with libqrencode, then paints its dark modules on a white image.
 */
#include "mail/ecrans/CodeQR.h"

#include <qrencode.h>

#include <memory>

#include "foundation/text/Utf.h"

namespace vx {

QImage ImageCodeQR(StringView ATexte) {
    const std::string utf8 = Utf16VersUtf8(ATexte);
    // Version 0 lets the library pick the size; the deleter frees the code on each return.
    const std::unique_ptr<QRcode, decltype(&QRcode_free)> code(
        QRcode_encodeString8bit(utf8.c_str(), 0, QR_ECLEVEL_M), &QRcode_free);
    if (!code) return {};
    // A 21-module code gives 21 + 2 * 2 = 25 pixels a side.
    const int cote = code->width + 2 * kZoneCalmeQR;
    QImage image(cote, cote, QImage::Format_RGB32);
    image.fill(Qt::white);
    for (int y = 0; y < code->width; ++y)
        for (int x = 0; x < code->width; ++x)
            // Bit 0 of each byte: the module is dark.
            if (code->data[y * code->width + x] & 1)
                image.setPixel(x + kZoneCalmeQR, y + kZoneCalmeQR, qRgb(0, 0, 0));
    return image;
}

}  // namespace vx
