#pragma once
// An image as the bytes of a file of its format, for the tests that feed
// resources, streams or decoders with a picture they drew themselves.

#include <QBuffer>
#include <QImage>
#include <QImageWriter>

#include "foundation/core/Types.h"

namespace vx::tests {

inline Octets EncoderImage(const QImage& AImage, const char* AFormat = "PNG") {
    QBuffer tampon;
    tampon.open(QIODevice::WriteOnly);
    QImageWriter(&tampon, AFormat).write(AImage);
    return Octets(tampon.data().begin(), tampon.data().end());
}

}  // namespace vx::tests
