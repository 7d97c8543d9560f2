#include "ui/html/HoteCanvas.h"

#include <QImage>
#include <span>

#include "foundation/core/Exception.h"
#include "ui/drawing/images/CacheImages.h"
#include "ui/window/Canvas.h"
#include "ui/window/DecodageImage.h"
#include "ui/window/ErreursGraphiques.h"

namespace vx {

namespace {

class TImageDecodee : public TImageHtml {
public:
    explicit TImageDecodee(QImage AImage) : FImage(std::move(AImage)) {}
    int Largeur() const override { return FImage.width(); }
    int Hauteur() const override { return FImage.height(); }

private:
    QImage FImage;
};

// A picture of the cache: the cache owns it.
class TImageCache : public TImageHtml {
public:
    explicit TImageCache(TGraphic* AGraphic) : FGraphic(AGraphic) {}
    int Largeur() const override { return FGraphic->Width(); }
    int Hauteur() const override { return FGraphic->Height(); }

private:
    TGraphic* FGraphic;
};

}  // namespace

std::unique_ptr<TImageHtml> THoteImagesFenetre::DecoderImage(const Octets& AOctets,
                                                             TypeFormatImageHtml AFormat) {
    static constexpr const char* kFormats[] = {"png", "jpeg", "gif", "tiff", "bmp"};
    if (AFormat > fiBmp) return nullptr;
    try {
        QImage image = vx::DecoderImage(std::span<const Octet>(AOctets.data(), AOctets.size()),
                                        kFormats[AFormat]);
        if (image.isNull() || image.width() <= 0 || image.height() <= 0) return nullptr;
        return std::make_unique<TImageDecodee>(std::move(image));
    } catch (const Exception&) {
        return nullptr;
    }
}

std::unique_ptr<TImageHtml> THoteImagesFenetre::ImageRessource(StringView ANom) {
    try {
        TGraphic* g = GetImageRessource(ANom);
        if (!g || g->Empty()) return nullptr;
        return std::make_unique<TImageCache>(g);
    } catch (const Exception&) {
        return nullptr;
    }
}

int THoteCanvas::PixelsParPouce() const {
    return FCanvas.Font.PixelsPerInch();
}

TSizeHtml THoteCanvas::MesurerTexte(StringView ATexte, const TPoliceHtml& APolice) {
    const TFont sauve = FCanvas.Font;
    FCanvas.Font.SetName(APolice.Nom);
    if (APolice.EnPixels)
        FCanvas.Font.SetHeight(-APolice.Taille);
    else
        FCanvas.Font.SetSize(APolice.Taille);
    FCanvas.Font.SetStyle(APolice.Styles);
    const TSizeHtml r{FCanvas.TextWidth(ATexte), FCanvas.TextHeight(ATexte)};
    FCanvas.Font = sauve;
    return r;
}

TSizeHtml THoteMetriquesFixes::MesurerTexte(StringView ATexte, const TPoliceHtml&) {
    return {FMetriques.Largeur(ATexte), FMetriques.Hauteur()};
}

}  // namespace vx
