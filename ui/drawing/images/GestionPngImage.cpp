/*
 * Cuts one state out of a horizontal strip, scales it for the screen and keeps it in an array
 * indexed by state. The strip stays at its designed size and is the source of each new cut, so a
 * change of DPI never rescales pixels that were already scaled.
 */
#include "ui/drawing/images/GestionPngImage.h"

#include "ui/drawing/dpi/ValeursDpi.h"
#include "ui/drawing/images/Redimensionnement.h"
#include "ui/window/Bitmap.h"

namespace vx {

void TGestionPngImage::CopierGraphicEtatDepuisGraphicComplet(TVXPngImage& AEtat,
                                                             const TVXPngImage& ABande, int AIndex,
                                                             int ANombre) {
    const std::uint8_t type = ABande.Header().ColorType;
    // Tested before the single-state case: a grey or palette strip leaves AEtat untouched even
    // when it holds one state.
    if (type == COLOR_GRAYSCALE || type == COLOR_PALETTE || type == COLOR_GRAYSCALEALPHA) return;
    if (ANombre == 1) {
        AEtat.Assign(ABande);
        return;
    }
    if (ANombre <= 0) return;
    // A strip 100 wide with 6 states gives w = 16: state 2 starts at column 32 and columns 96 to
    // 99 are dropped. AIndex must be below ANombre, as QImage::copy fills whatever lies outside
    // the strip with zero pixels.
    const int w = ABande.Width() / ANombre;
    if (w == 0) return;
    QImage etat = ABande.Image().copy(AIndex * w, 0, w, ABande.Height());
    if (type == COLOR_RGBALPHA) {
        AEtat.FNomRessource = ABande.FNomRessource;
        etat = etat.convertToFormat(QImage::Format_ARGB32);
    } else {
        etat = etat.convertToFormat(QImage::Format_RGB32);
    }
    ChargerImageDans(AEtat, etat);
}

void TGestionPngImage::GenericPngLoadFromRessError(TPngImage* AImage, int AHauteur) {
    if (AImage == nullptr || AHauteur <= 0) return;
    constexpr std::uint32_t kCouleurs[6] = {0xC0DCC0, 0xC0C0C0, 0xF0CAA6,
                                            0x00008B, 0x2FFFAD, 0x7280FA};
    const int h = AHauteur;
    TBitmap erreur(6 * h, h, pf24bit);
    TCanvas& c = erreur.Canvas();
    c.Brush.Style = bsSolid;
    c.Brush.Color = clRed;
    c.FillRect({0, 0, 6 * h, h});
    c.Pen.Color = clBlack;
    c.Pen.Style = psSolid;
    for (int i = 0; i < 6; ++i) {
        const int x = i * h;
        c.Brush.Color = TColor(kCouleurs[i]);
        c.FillRect({x, 0, x + h, h});
        // Each diagonal aims one pixel past the corner: with h = 16, the second square's run from
        // (16, 0) to (32, 16) and from (31, 0) to (15, 16).
        c.MoveTo(x, 0);
        c.LineTo(x + h, h);
        c.MoveTo(x + h - 1, 0);
        c.LineTo(x - 1, h);
    }
    ChargerImageDans(*AImage, erreur.Image());
}

void TGestionPngImage::AddOrUpdateState(TGraphicsEtats& AEtats, const TVXPngImage* ABande,
                                        EnumFBITypeImage AEtat, int ANombre) {
    if (ABande == nullptr || ABande->Width() == 0) return;
    std::unique_ptr<TVXPngImage>& entree = AEtats[AEtat];
    if (!entree) entree = std::make_unique<TVXPngImage>();
    const int hauteur = VXDPI::ValeurSelonDPI(ABande->Height());
    // The height alone tells whether the entry suits the current DPI. A new entry is empty, so it
    // goes on to the cut; an existing one is refilled in place and keeps its address.
    if (entree->Height() == hauteur) return;
    CopierGraphicEtatDepuisGraphicComplet(*entree, *ABande, AEtat, ANombre);
    RedimensionnerGraphic(*entree, VXDPI::ValeurSelonDPI(entree->Width()), hauteur);
}

}  // namespace vx
