#pragma once
// TImageList: images of one size, drawn by index (menu glyphs, drag
// images). An added bitmap wider than the list's width is cut into as many
// images as it holds; transparency comes from a mask (white = not drawn)
// or a key colour, and is kept as alpha.

#include <QImage>
#include <vector>

#include "ui/window/Bitmap.h"

namespace vx {

class TImageList {
public:
    TImageList(int ALargeur, int AHauteur) : FLargeur(ALargeur), FHauteur(AHauteur) {}

    int Width() const { return FLargeur; }
    int Height() const { return FHauteur; }
    int Count() const { return static_cast<int>(FImages.size()); }

    // The index of the first image added; -1 when the bitmap is empty.
    int Add(const TBitmap& AImage, const TBitmap* AMasque = nullptr);
    int AddMasked(const TBitmap& AImage, TColor ACouleurMasque);
    void Delete(int AIndex);
    void Clear() { FImages.clear(); }

    // Draws the image at (X, Y); nothing for an index out of range. A
    // disabled image is drawn in greys at half strength.
    void Draw(TCanvas& ACanvas, int X, int Y, int AIndex, bool AEnabled = true) const;
    const QImage& Image(int AIndex) const { return FImages.at(static_cast<std::size_t>(AIndex)); }
    // Appends an image of another list (cut to this list's size); its
    // index, or -1 when it cannot be added.
    int AjouterImage(const QImage& AImage) { return Ajouter(AImage); }

private:
    int Ajouter(QImage AImage);

    int FLargeur;
    int FHauteur;
    std::vector<QImage> FImages;
};

}  // namespace vx
