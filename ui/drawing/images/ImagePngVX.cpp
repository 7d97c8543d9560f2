/*
 * Loads a resource picture, scales it above 96 DPI and runs its treatment, if it has one, on the
 * result. Cloning does not copy pixels: it loads the resource again by name and repeats the
 * treatment, so the clone follows the current DPI and ignores changes made to the pixels since
 * loading. Loading has to come before the treatment, which does nothing on an empty picture.
 */
#include "ui/drawing/images/ImagePngVX.h"

#include "foundation/streams/RegistreRessources.h"
#include "foundation/traces/TracePngEcran.h"
#include "ui/drawing/dpi/ValeursDpi.h"
#include "ui/drawing/images/Redimensionnement.h"

namespace vx {

void TVXPngImage::Assign(const TGraphic& ASource) {
    if (const auto* vx = dynamic_cast<const TVXPngImage*>(&ASource)) {
        FTraitement = vx->FTraitement;
        FNomRessource = vx->FNomRessource;
        FUpscaled = vx->FUpscaled;
        FUpscaleCnt = vx->FUpscaleCnt;
        FLargeurNoDPI = vx->FLargeurNoDPI;
        FHauteurNoDPI = vx->FHauteurNoDPI;
    } else {
        FTraitement = nullptr;
        FNomRessource.clear();
        FUpscaled = false;
        FUpscaleCnt = 0;
        FLargeurNoDPI = 0;
        FHauteurNoDPI = 0;
    }
    // On self-assignment the fields above are copied onto themselves and the pixels are left
    // alone, which spares a needless encoding and decoding.
    if (&ASource != this) ChargerImageDans(*this, ImageDeGraphic(ASource));
}

void TVXPngImage::Dessiner(TCanvas& ACanvas, const TRect& ADest, std::uint8_t AAlpha) const {
    TPngImage::Dessiner(ACanvas, ADest, AAlpha);
    TDebuggerListeImage::TraceImgRessource(FNomRessource);
}

void TVXPngImage::LoadFromResourceNameNoDPI(StringView ANom) {
    FNomRessource = String(ANom);
    TPngImage::LoadFromResourceName(ANom);
    FLargeurNoDPI = 0;
    FHauteurNoDPI = 0;
}

void TVXPngImage::LoadFromResourceName(StringView ANom) {
    LoadFromResourceNameNoDPI(ANom);
    ++FUpscaleCnt;
    if (VXDPI::EstHautDPI()) {
        FUpscaled = true;
        // The designed size must be read before the master replaces the pixels. At 144 DPI, a 16 ×
        // 16 picture with a 32 × 32 master is scaled down from 32 to 24, and 16 is remembered as
        // its designed size.
        const int largeur = Width();
        const int hauteur = Height();
        const String maitre = String(ANom) + kSuffixeMaitreDouble;
        TDonneesRessource donnees;
        if (RegistreRessources::Trouver(RT_RCDATA, maitre, donnees))
            TPngImage::LoadFromResourceName(maitre);
        RedimensionnerGraphic(*this, VXDPI::ValeurSelonDPI(largeur),
                              VXDPI::ValeurSelonDPI(hauteur));
        FLargeurNoDPI = largeur;
        FHauteurNoDPI = hauteur;
    }
}

namespace {

// A treated picture may bear a name of its own, so its pixels have to come from the treatment's
// source. A clone of it then carries the source's name in FNomRessource.
String NomACharger(const TVXPngImage& AImage) {
    return AImage.FTraitement ? AImage.FTraitement->NomRessourceSource() : AImage.FNomRessource;
}

}  // namespace

std::unique_ptr<TVXPngImage> TVXPngImage::CloneNoDPI() const {
    auto clone = std::make_unique<TVXPngImage>();
    clone->FTraitement = FTraitement;
    clone->LoadFromResourceNameNoDPI(NomACharger(*this));
    clone->ExecuterTraitementNoDPI();
    return clone;
}

std::unique_ptr<TVXPngImage> TVXPngImage::CloneDPI() const {
    auto clone = std::make_unique<TVXPngImage>();
    clone->FTraitement = FTraitement;
    clone->LoadFromResourceName(NomACharger(*this));
    clone->ExecuterTraitement();
    return clone;
}

// A value of 0 leaves the canvas font's resolution as it is. The picture is replaced only after
// the treatment returns, so an exception thrown by it leaves the pixels unchanged.
void TVXPngImage::ExecuterTraitementAvecDpi(int ADpiPolice) {
    if (!FTraitement || Empty()) return;
    // The treatment draws on a canvas: the pixels go through a bitmap.
    TBitmap surface;
    surface.Assign(Image());
    TCanvas& canvas = surface.Canvas();
    const int dpi = canvas.Font.PixelsPerInch();
    if (ADpiPolice != 0) canvas.Font.SetPixelsPerInch(ADpiPolice);
    FTraitement->Executer({0, 0, Width(), Height()}, canvas);
    canvas.Font.SetPixelsPerInch(dpi);
    ChargerImageDans(*this, surface.Image());
}

void TVXPngImage::ExecuterTraitement() {
    ExecuterTraitementAvecDpi(0);
}

void TVXPngImage::ExecuterTraitementNoDPI() {
    ExecuterTraitementAvecDpi(96);
}

void TVXPngImage::InitTransparentBitmap(TBitmap& ABitmap, TColor ACouleurTransparente) const {
    ABitmap.SetSize(Width(), Height());
    TCanvas& canvas = ABitmap.Canvas();
    // The fill must come before the drawing, so that the key colour remains where the picture is
    // transparent. Choose a colour the picture does not contain, or its own pixels of that colour
    // become transparent too.
    canvas.Brush.Color = ACouleurTransparente;
    canvas.Brush.Style = bsSolid;
    canvas.FillRect({0, 0, Width(), Height()});
    if (FUpscaled) {
        const std::unique_ptr<TVXPngImage> clone = CloneDPI();
        canvas.Draw(0, 0, *clone);
    } else {
        canvas.Draw(0, 0, *this);
    }
    ABitmap.Transparent = true;
    ABitmap.SetTransparentColor(ACouleurTransparente);
}

}  // namespace vx
