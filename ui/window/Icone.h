#pragma once
// TIcon: an icon, one picture at several sizes (an ICO file holds 16, 32,
// 48... pixel versions). Drawn into a rectangle, it takes the version whose
// device pixels fit that rectangle best: the smallest at least as large,
// else the largest, scaled smoothly. Width and Height are those of its
// first version.

#include <QImage>
#include <vector>

#include "ui/window/Graphic.h"

namespace vx {

class TIcon : public TGraphic {
public:
    TIcon() = default;
    // One version from an image (kept as 32-bit ARGB).
    explicit TIcon(const QImage& AImage) { AjouterVersion(AImage); }

    int Width() const override;
    int Height() const override;
    int NombreVersions() const { return static_cast<int>(FVersions.size()); }
    const QImage& Version(int AIndex) const {
        return FVersions.at(static_cast<std::size_t>(AIndex));
    }
    // A null image adds nothing.
    void AjouterVersion(const QImage& AImage);
    // The version drawn into a square of ACote device pixels.
    const QImage* VersionPour(int ACote) const;

    void Dessiner(TCanvas& ACanvas, const TRect& ADest, std::uint8_t AAlpha) const override;
    // Every version of an ICO file, or the one picture of another image
    // format, each within the decoder's cap; raises EInvalidGraphic and
    // keeps the icon as it was when one cannot be read.
    void LoadFromStream(TStream& AFlux) override;
    // As an ICO file of its first version (the writer holds one picture a
    // file).
    void SaveToStream(TStream& AFlux) const override;

private:
    std::vector<QImage> FVersions;
};

}  // namespace vx
