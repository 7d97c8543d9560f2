#pragma once
// Recolouring a bitmap so that chosen source colours become chosen target
// colours while the picture's shading survives: every other coloured pixel
// takes the target hue, its value and saturation mapped through two
// piecewise-linear curves built from the pairs. Greys, white, black and the
// transparent key colour stay as they are.

#include <cstdint>
#include <map>
#include <vector>

#include "foundation/values/Droite2D.h"
#include "foundation/values/Point2D.h"
#include "ui/drawing/couleurs/UtilitairesCouleur.h"

namespace vx {

class TBitmap;

// y = f(x) through points sorted by x; before the first point and past the
// last, the first and the last segment are extended.
class TDroitesParMorceaux {
public:
    // A point whose x is already there is ignored (the first y stays).
    void AjoutePoint(double AX, double AY);
    // False with fewer than two points.
    bool CalculeYFromX(double AX, double& AY);
    int NombrePoints() const { return static_cast<int>(FListePoints.size()); }

private:
    std::vector<TPoint2D> FListePoints;
    std::vector<TDroite2D> FListeEquations;  // built on demand
};

class TBitmapChangeColor {
public:
    bool Transparent = true;
    bool IgnoreNiveauxGris = true;
    bool ChangeSeulementCouleursDuJeuDeCouleur = false;
    TColor TransparentColor() const {
        return TColor(static_cast<std::uint32_t>(TUtilitairesCouleur::SetRGB(FColorTransparent)));
    }
    void SetTransparentColor(TColor AColor) {
        FColorTransparent = TUtilitairesCouleur::GetRGB(AColor);
    }

    // Stores or replaces a pair; any colour, black included, is a target.
    void AjouterCouleursEnCorrespondance(TColor AColorSrc, TColor AColorDest);
    // Recolours the bitmap in place (turned to 32 bits per pixel); False
    // for a bitmap without pixels (left as it is). The curves are built from
    // the pairs known at the first call and kept afterwards.
    bool ChangeImage(TBitmap& ABitmap);

private:
    void PreparerCourbes();
    // False when the pixel stays as it is.
    bool ConvertirPixel(TypeCouleurRGB& APixel);

    TypeCouleurRGB FColorTransparent{255, 0, 255, 0};
    double FTeinte = 0;
    TDroitesParMorceaux FCourbeValeur;
    TDroitesParMorceaux FCourbeSaturation;
    // Source -> target, sorted by source: the pairs given, and every colour
    // already converted (each distinct colour is computed once).
    std::map<std::uint32_t, std::uint32_t> FAssociationCouleurs;
};

}  // namespace vx
