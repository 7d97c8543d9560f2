/*
 * Holds one picture as a list of ARGB images and draws the one that suits the target's size in
 * device pixels, resampling it only when the size differs. Loading and the image constructor both
 * go through AjouterVersion, so stored versions share one format and a pixel ratio of 1. Order
 * matters: the first version gives the icon its size and is the one saved.
 */
#include "ui/window/Icone.h"

#include <QBuffer>
#include <QImageWriter>

#include "ui/window/Bitmap.h"
#include "ui/window/Canvas.h"
#include "ui/window/DecodageImage.h"
#include "ui/window/ErreursGraphiques.h"

namespace vx {

int TIcon::Width() const {
    return FVersions.empty() ? 0 : FVersions.front().width();
}

int TIcon::Height() const {
    return FVersions.empty() ? 0 : FVersions.front().height();
}

void TIcon::AjouterVersion(const QImage& AImage) {
    if (AImage.isNull()) return;
    QImage version = AImage.convertToFormat(QImage::Format_ARGB32);
    // The conversion keeps the source's pixel ratio; resetting it makes one stored pixel count as
    // one device pixel.
    version.setDevicePixelRatio(1);
    FVersions.push_back(std::move(version));
}

// Versions are compared by their longer side, and on a tie the earlier one stays. With 16, 32 and
// 48 stored, a request for 20 gives 32 and one for 64 gives 48. The result is null when there are
// no versions, and it points into FVersions, so it lasts only until that list changes.
const QImage* TIcon::VersionPour(int ACote) const {
    const QImage* choisie = nullptr;
    for (const QImage& v : FVersions) {
        const int cote = std::max(v.width(), v.height());
        const int coteChoisie = choisie ? std::max(choisie->width(), choisie->height()) : 0;
        const bool assez = cote >= ACote, choisieAssez = choisie && coteChoisie >= ACote;
        if (!choisie || (assez && (!choisieAssez || cote < coteChoisie)) ||
            (!assez && !choisieAssez && cote > coteChoisie))
            choisie = &v;
    }
    return choisie;
}

void TIcon::Dessiner(TCanvas& ACanvas, const TRect& ADest, std::uint8_t AAlpha) const {
    if (Empty() || ADest.EstVide()) return;
    // A scaled window image holds more device pixels than the rectangle
    // has pixels: the version is chosen for those.
    const QImage* cible = ACanvas.Image();
    const qreal ratio = cible ? cible->devicePixelRatio() : 1;
    // Adding 0.5 before the cast rounds to the nearest: a side of 16 at ratio 1.5 gives 24.
    const int cote = static_cast<int>(std::max(ADest.Largeur(), ADest.Hauteur()) * ratio + 0.5);
    const QImage* version = VersionPour(cote);
    if (!version) return;
    // An exact fit on both sides goes out unscaled, which keeps its pixels sharp.
    if (version->width() == static_cast<int>(ADest.Largeur() * ratio + 0.5) &&
        version->height() == static_cast<int>(ADest.Hauteur() * ratio + 0.5)) {
        ACanvas.DessinerImage(ADest, *version, {0, 0, version->width(), version->height()}, AAlpha);
        return;
    }
    const QImage mise = version->scaled(static_cast<int>(ADest.Largeur() * ratio + 0.5),
                                        static_cast<int>(ADest.Hauteur() * ratio + 0.5),
                                        Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    ACanvas.DessinerImage(ADest, mise, {0, 0, mise.width(), mise.height()}, AAlpha);
}

void TIcon::LoadFromStream(TStream& AFlux) {
    const Octets octets = LireFlux(AFlux);
    std::vector<QImage> versions = DecoderImages(octets);
    // Versions are gathered in a temporary icon, so a throw leaves FVersions untouched.
    TIcon lue;
    for (const QImage& v : versions) lue.AjouterVersion(v);
    if (lue.FVersions.empty()) throw EInvalidGraphic(Graphiques_RS_ImageIllisible);
    FVersions = std::move(lue.FVersions);
}

void TIcon::SaveToStream(TStream& AFlux) const {
    QBuffer tampon;
    tampon.open(QIODevice::WriteOnly);
    QImageWriter ecrivain(&tampon, "ico");
    // Without a version the buffer stays empty and nothing reaches the stream.
    if (!FVersions.empty()) ecrivain.write(FVersions.front());
    const QByteArray& octets = tampon.data();
    if (!octets.isEmpty()) AFlux.WriteBuffer(octets.constData(), octets.size());
}

}  // namespace vx
