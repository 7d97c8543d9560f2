#pragma once
// The state images of a picture cut out of a strip that holds them side by
// side, and the picture that stands for a strip that could not be loaded.

#include <array>
#include <memory>

#include "ui/drawing/etats/Dessin6Etats.h"
#include "ui/drawing/images/ImagePngVX.h"

namespace vx {

// The images of one picture in its six states, by EnumFBITypeImage.
using TGraphicsEtats = std::array<std::unique_ptr<TVXPngImage>, 6>;

class TGestionPngImage {
public:
    TGestionPngImage() = delete;

    // State AIndex of a strip of ANombre states, each (width div ANombre)
    // wide: the last columns of a strip whose width is no multiple are
    // never used. Grey and palette strips are not cut.
    static void CopierGraphicEtatDepuisGraphicComplet(TVXPngImage& AEtat, const TVXPngImage& ABande,
                                                      int AIndex, int ANombre);
    // A 6h × h picture: six squares of distinct colours crossed by their
    // diagonals, on red.
    static void GenericPngLoadFromRessError(TPngImage* AImage, int AHauteur);
    // Cuts the state and scales it to the screen, unless the entry already
    // has the height of the current resolution.
    static void AddOrUpdateState(TGraphicsEtats& AEtats, const TVXPngImage* ABande,
                                 EnumFBITypeImage AEtat, int ANombre);
};

}  // namespace vx
