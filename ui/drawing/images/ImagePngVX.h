#pragma once
// TVXPngImage: a PNG picture of the program's resources. It remembers the
// resource it came from, scales itself to the screen when loaded (sizes are
// designed at 96 DPI), may carry a treatment applied after loading, and
// reports its name to the image tracer each time it is drawn.
//
// A resource may come with a master drawn at twice its size, registered
// under its name followed by kSuffixeMaitreDouble ("CocheVerte@2x" beside
// "CocheVerte"): above 96 DPI the picture is scaled from the master, so
// that it stays sharp on a dense screen instead of being a blown-up 96-DPI
// picture. The 96-DPI resource still gives the picture's designed size.

#include <memory>

#include "foundation/core/Guid.h"
#include "foundation/objects/ObjetInterfacable.h"
#include "ui/window/Bitmap.h"
#include "ui/window/ImagePng.h"

namespace vx {

// Changes a picture in place after loading. Nothing registers one yet; the
// image and the cache carry the hooks.
class ITraitementImage : public IInterface {
public:
    static constexpr TGUID IID = Guid("{DDCC204B-EAEB-4B31-B1EA-AE3A24EA86B2}");
    virtual void Executer(const TRect& ARect, TCanvas& ACanvas) = 0;
    // The resource to load before the treatment is applied.
    virtual String NomRessourceSource() = 0;

protected:
    ~ITraitementImage() = default;
};

inline constexpr const char16_t* kSuffixeMaitreDouble = u"@2x";

class TVXPngImage : public TPngImage {
public:
    TVXPngImage() = default;
    TVXPngImage(const TVXPngImage&) = delete;
    TVXPngImage& operator=(const TVXPngImage&) = delete;

    RefPtr<ITraitementImage> FTraitement;
    String FNomRessource;
    bool FUpscaled = false;
    int FUpscaleCnt = 0;

    // The picture and the four fields of another image; from any other
    // picture, the fields are cleared.
    void Assign(const TGraphic& ASource);
    void Dessiner(TCanvas& ACanvas, const TRect& ADest, std::uint8_t AAlpha) const override;
    // The size the picture was designed at (96 DPI) when it was loaded
    // scaled to the screen; otherwise its own size.
    int LargeurNoDPI() const { return FLargeurNoDPI > 0 ? FLargeurNoDPI : Width(); }
    int HauteurNoDPI() const { return FHauteurNoDPI > 0 ? FHauteurNoDPI : Height(); }

    // The program resource at its own size (EResNotFound when absent).
    void LoadFromResourceNameNoDPI(StringView ANom);
    // The same, then scaled to the screen above 96 DPI (from the resource's
    // double master when it has one).
    void LoadFromResourceName(StringView ANom);
    // New images of the same resource and treatment, at their own size or
    // scaled to the screen; the caller owns them.
    std::unique_ptr<TVXPngImage> CloneNoDPI() const;
    std::unique_ptr<TVXPngImage> CloneDPI() const;
    void ExecuterTraitement();
    // With the canvas font at 96 DPI during the call.
    void ExecuterTraitementNoDPI();
    // The bitmap takes the image's size, filled with the key colour, with
    // the image (scaled to the screen) drawn on it.
    void InitTransparentBitmap(TBitmap& ABitmap, TColor ACouleurTransparente) const;

private:
    void ExecuterTraitementAvecDpi(int ADpiPolice);

    // 0: the picture's own size.
    int FLargeurNoDPI = 0;
    int FHauteurNoDPI = 0;
};

}  // namespace vx
