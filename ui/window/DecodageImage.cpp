/*
 * Turns encoded image bytes into QImages, refusing pictures above a process-wide pixel cap.
 * DecoderImage and DecoderImages both go through AvecLecteur, which wraps the bytes in a Qt reader
 * and hands it to a callback; the callback has LireImage take one or more pictures from it. The
 * cap is an atomic read anew for each picture, so a change applies from the next one.
 */
#include "ui/window/DecodageImage.h"

#include <QBuffer>
#include <QByteArray>
#include <QImageReader>
#include <algorithm>
#include <atomic>
#include <limits>

#include "ui/window/ErreursGraphiques.h"

namespace vx {

namespace {

std::atomic<std::int64_t> gPixelsMax{kPixelsMaxImageDefaut};
constexpr int kCoteMax = 65535;

}  // namespace

std::int64_t PixelsMaxImage() {
    return gPixelsMax.load();
}

void DefinirPixelsMaxImage(std::int64_t APixels) {
    gPixelsMax.store(APixels > 0 ? APixels : kPixelsMaxImageDefaut);
}

namespace {

// One picture from where the reader stands, under the cap.
QImage LireImage(QImageReader& ALecteur) {
    // Loaded once, so that both size checks and the error message use the same cap even if another
    // thread changes it meanwhile.
    const std::int64_t pixelsMax = PixelsMaxImage();
    const QSize taille = ALecteur.size();
    if (!taille.isValid() || taille.isEmpty()) throw EInvalidGraphic(Graphiques_RS_ImageIllisible);
    // Widened before multiplying, since the product of two large sides can overflow int. With the
    // default cap, 8000 x 5000 is exactly 40,000,000 and passes; 8000 x 5001 is refused.
    const std::int64_t pixels = static_cast<std::int64_t>(taille.width()) * taille.height();
    if (pixels > pixelsMax || taille.width() > kCoteMax || taille.height() > kCoteMax)
        throw EInvalidGraphic(Graphiques_RS_ImageTropGrande_DDD,
                              {taille.width(), taille.height(), pixelsMax});
    QImage image;
    if (!ALecteur.read(&image) || image.isNull())
        throw EInvalidGraphic(Graphiques_RS_ImageIllisible);
    // A reader whose header lied about the size.
    if (static_cast<std::int64_t>(image.width()) * image.height() > pixelsMax)
        throw EInvalidGraphic(Graphiques_RS_ImageTropGrande_DDD,
                              {image.width(), image.height(), pixelsMax});
    return image.convertToFormat(QImage::Format_ARGB32);
}

template <class F>
void AvecLecteur(std::span<const Octet> AOctets, const char* AFormat, F&& AFaire) {
    if (AOctets.empty()) throw EInvalidGraphic(Graphiques_RS_ImageIllisible);
    // Wraps the caller's bytes without copying them; they must stay alive until AFaire returns,
    // and the reader does not outlive this call.
    const QByteArray octets = QByteArray::fromRawData(reinterpret_cast<const char*>(AOctets.data()),
                                                      static_cast<qsizetype>(AOctets.size()));
    QBuffer tampon;
    tampon.setData(octets);
    tampon.open(QIODevice::ReadOnly);
    QImageReader lecteur(&tampon, AFormat != nullptr ? QByteArray(AFormat) : QByteArray());
    lecteur.setDecideFormatFromContent(AFormat == nullptr);
    // Qt's own limit, in MiB of decoded pixels, as a second guard.
    lecteur.setAllocationLimit(static_cast<int>(std::min<std::int64_t>(
        PixelsMaxImage() * 4 / (1024 * 1024) + 1, std::numeric_limits<int>::max())));
    if (!lecteur.canRead()) throw EInvalidGraphic(Graphiques_RS_ImageIllisible);
    AFaire(lecteur);
}

}  // namespace

QImage DecoderImage(std::span<const Octet> AOctets, const char* AFormat) {
    QImage image;
    AvecLecteur(AOctets, AFormat, [&](QImageReader& ALecteur) { image = LireImage(ALecteur); });
    return image;
}

std::vector<QImage> DecoderImages(std::span<const Octet> AOctets) {
    std::vector<QImage> images;
    AvecLecteur(AOctets, nullptr, [&](QImageReader& ALecteur) {
        // A reader that cannot count its pictures still gives the first.
        const int nombre = std::max(ALecteur.imageCount(), 1);
        for (int i = 0; i < nombre; ++i) {
            if (i > 0 && !ALecteur.jumpToNextImage()) break;
            // A refused picture throws out of the whole call, so the pictures already gathered are
            // dropped with it.
            images.push_back(LireImage(ALecteur));
        }
    });
    return images;
}

}  // namespace vx
