#pragma once
// The hosts of the HTML engine: over a window layer canvas (what screens
// and printing use) and over the font of fixed metrics (what tests use, so
// that sizes are exact). Both decode data-URI images with the window
// layer's capped decoder and find program pictures in the image cache.

#include <memory>

#include "ui/html/HoteHtml.h"
#include "ui/window/MetriquesFixes.h"

namespace vx {

class TCanvas;

class THoteImagesFenetre : public IHoteHtml {
public:
    std::unique_ptr<TImageHtml> DecoderImage(const Octets& AOctets,
                                             TypeFormatImageHtml AFormat) override;
    std::unique_ptr<TImageHtml> ImageRessource(StringView ANom) override;
};

class THoteCanvas : public THoteImagesFenetre {
public:
    explicit THoteCanvas(TCanvas& ACanvas) : FCanvas(ACanvas) {}
    int PixelsParPouce() const override;
    TSizeHtml MesurerTexte(StringView ATexte, const TPoliceHtml& APolice) override;

private:
    TCanvas& FCanvas;
};

class THoteMetriquesFixes : public THoteImagesFenetre {
public:
    explicit THoteMetriquesFixes(int APixelsParPouce = 96) : FPixelsParPouce(APixelsParPouce) {}
    int PixelsParPouce() const override { return FPixelsParPouce; }
    TSizeHtml MesurerTexte(StringView ATexte, const TPoliceHtml& APolice) override;

    TMetriquesFixes FMetriques;

private:
    int FPixelsParPouce;
};

}  // namespace vx
