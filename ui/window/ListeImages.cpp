/*
 * Keeps a list of pictures cut to one cell size, FLargeur by FHauteur, and draws them by index.
 * Add and AddMasked first turn masked pixels transparent, then leave the cutting to Ajouter. An
 * index is simply a position in FImages.
 */
#include "ui/window/ListeImages.h"

#include "ui/window/Canvas.h"

namespace vx {

int TImageList::Ajouter(QImage AImage) {
    if (AImage.isNull() || FLargeur <= 0 || FHauteur <= 0) return -1;
    const int premier = Count();
    // A wide image is a strip of cells: with 16-pixel cells, a width of 50 gives 3 and drops the
    // last 2 columns, while a width of 10 still gives one cell, transparent on its right. The
    // return value is the index of the first.
    const int nombre = std::max(1, AImage.width() / FLargeur);
    for (int i = 0; i < nombre; ++i) {
        QImage morceau(FLargeur, FHauteur, QImage::Format_ARGB32);
        // A new QImage has undefined pixels; clearing it leaves the part a smaller source does not
        // cover transparent.
        morceau.fill(0);
        const QImage source = AImage.copy(i * FLargeur, 0, FLargeur, FHauteur);
        for (int y = 0; y < std::min(FHauteur, source.height()); ++y)
            for (int x = 0; x < std::min(FLargeur, source.width()); ++x)
                morceau.setPixel(x, y, source.pixel(x, y));
        FImages.push_back(std::move(morceau));
    }
    return premier;
}

int TImageList::Add(const TBitmap& AImage, const TBitmap* AMasque) {
    QImage image = AImage.ImageDessinee().convertToFormat(QImage::Format_ARGB32);
    if (AMasque != nullptr && !AMasque->Empty()) {
        const QImage masque = AMasque->Image();
        // White in the mask makes the pixel transparent, and any other colour keeps it. Pixels
        // beyond the mask's edges stay as they are.
        for (int y = 0; y < std::min(image.height(), masque.height()); ++y)
            for (int x = 0; x < std::min(image.width(), masque.width()); ++x)
                if ((masque.pixel(x, y) & 0x00FFFFFF) == 0x00FFFFFF) image.setPixel(x, y, 0);
    }
    return Ajouter(std::move(image));
}

int TImageList::AddMasked(const TBitmap& AImage, TColor ACouleurMasque) {
    QImage image = AImage.Image().convertToFormat(QImage::Format_ARGB32);
    const QRgb cle = CouleurVersQRgb(ACouleurMasque) & 0x00FFFFFF;
    for (int y = 0; y < image.height(); ++y) {
        auto* ligne = reinterpret_cast<QRgb*>(image.scanLine(y));
        // Alpha is ignored in the comparison, and pixels that do not match are forced opaque, so
        // each result is either fully transparent or fully opaque.
        for (int x = 0; x < image.width(); ++x)
            ligne[x] = (ligne[x] & 0x00FFFFFF) == cle ? 0 : (ligne[x] | 0xFF000000);
    }
    return Ajouter(std::move(image));
}

void TImageList::Delete(int AIndex) {
    // Later pictures move down by one, so indexes kept elsewhere shift; one out of range is
    // ignored.
    if (AIndex >= 0 && AIndex < Count()) FImages.erase(FImages.begin() + AIndex);
}

void TImageList::Draw(TCanvas& ACanvas, int X, int Y, int AIndex, bool AEnabled) const {
    if (AIndex < 0 || AIndex >= Count()) return;
    const QImage& image = FImages[static_cast<std::size_t>(AIndex)];
    const TRect dest{X, Y, X + FLargeur, Y + FHauteur};
    if (AEnabled) {
        ACanvas.DessinerImage(dest, image, {0, 0, FLargeur, FHauteur}, 255);
        return;
    }
    // The grey version is made on a copy, which scanLine detaches, so the stored picture keeps its
    // colours. Opaque pure red becomes grey 87 with alpha 127.
    QImage grise = image;
    for (int y = 0; y < grise.height(); ++y) {
        auto* ligne = reinterpret_cast<QRgb*>(grise.scanLine(y));
        for (int x = 0; x < grise.width(); ++x) {
            const int g = qGray(ligne[x]);
            ligne[x] = qRgba(g, g, g, qAlpha(ligne[x]) / 2);
        }
    }
    ACanvas.DessinerImage(dest, grise, {0, 0, FLargeur, FHauteur}, 255);
}

}  // namespace vx
