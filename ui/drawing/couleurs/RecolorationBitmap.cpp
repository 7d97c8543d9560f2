/*
 * Recolours a bitmap pixel by pixel from a map of source and target colours. ChangeImage builds
 * the saturation and value curves from that map once, then passes each pixel to ConvertirPixel,
 * which takes the target from the map or computes it through the curves and stores it there. The
 * map is thus both the input and a cache, which is why the curves have to be built before the
 * first pixel is converted.
 */
#include "ui/drawing/couleurs/RecolorationBitmap.h"

#include <algorithm>
#include <cstring>
#include <exception>

#include "ui/window/Bitmap.h"

namespace vx {

// Inserting before the first point whose x is not smaller keeps the list sorted with distinct x,
// so no segment is vertical. The equations are dropped because they describe the old neighbours;
// CalculeYFromX rebuilds them.
void TDroitesParMorceaux::AjoutePoint(double AX, double AY) {
    const auto position = std::find_if(FListePoints.begin(), FListePoints.end(),
                                       [&](const TPoint2D& P) { return P.X() >= AX; });
    if (position != FListePoints.end() && position->X() == AX) return;
    FListePoints.insert(position, TPoint2D(AX, AY));
    FListeEquations.clear();
}

bool TDroitesParMorceaux::CalculeYFromX(double AX, double& AY) {
    if (FListePoints.size() < 2) return false;
    if (FListeEquations.empty())
        for (std::size_t i = 0; i + 1 < FListePoints.size(); ++i)
            FListeEquations.emplace_back(FListePoints[i], FListePoints[i + 1], false);
    // The last segment is the default, which extends it past the final point. With (0,0), (80,40)
    // and (100,100), x = 40 uses the first segment and gives 20; x = 90 uses the second and gives
    // 70.
    std::size_t segment = FListeEquations.size() - 1;
    for (std::size_t i = 0; i < FListeEquations.size(); ++i)
        if (AX < FListePoints[i + 1].X()) {
            segment = i;
            break;
        }
    return FListeEquations[segment].CalcYFromX(AX, AY);
}

// A key has to be a plain red, green and blue value to match a pixel, since ConvertirPixel looks
// up the result of SetRGB. A pair added after the curves exist still replaces its exact colour but
// does not bend them.
void TBitmapChangeColor::AjouterCouleursEnCorrespondance(TColor AColorSrc, TColor AColorDest) {
    FAssociationCouleurs[AColorSrc.Valeur()] = AColorDest.Valeur();
}

void TBitmapChangeColor::PreparerCourbes() {
    for (const auto& [source, cible] : FAssociationCouleurs) {
        double hs, ss, vs, ht, st, vt;
        TUtilitairesCouleur::RGBtoHSV(TColor(source), hs, ss, vs);
        TUtilitairesCouleur::RGBtoHSV(TColor(cible), ht, st, vt);
        FCourbeValeur.AjoutePoint(vs, vt);
        FCourbeSaturation.AjoutePoint(ss, st);
        if (FTeinte == 0) FTeinte = ht;
    }
    // The end points come last so that a pair's own point at 0 or 100 wins over them. They also
    // guarantee the two points CalculeYFromX needs.
    for (TDroitesParMorceaux* courbe : {&FCourbeValeur, &FCourbeSaturation}) {
        courbe->AjoutePoint(0, 0);
        courbe->AjoutePoint(100, 100);
    }
}

bool TBitmapChangeColor::ConvertirPixel(TypeCouleurRGB& APixel) {
    if (Transparent && TUtilitairesCouleur::CouleursIdentique(APixel, FColorTransparent))
        return false;
    if (IgnoreNiveauxGris && TUtilitairesCouleur::EstUnNiveauDeGris(APixel)) return false;
    const auto k = static_cast<std::uint32_t>(TUtilitairesCouleur::SetRGB(APixel));
    const auto association = FAssociationCouleurs.find(k);
    if (ChangeSeulementCouleursDuJeuDeCouleur && association == FAssociationCouleurs.end())
        return false;
    // Tested after the lookup, so white and black stay even when a pair names them as source.
    if (k == 0xFFFFFF || k == 0) return false;
    std::uint32_t resultat;
    if (association != FAssociationCouleurs.end()) {
        resultat = association->second;
    } else {
        double h, s, v, s2, v2;
        TUtilitairesCouleur::RGBtoHSV(TColor(k), h, s, v);
        if (!FCourbeSaturation.CalculeYFromX(s, s2) || !FCourbeValeur.CalculeYFromX(v, v2))
            return false;
        resultat = TUtilitairesCouleur::HSVtoRGB(FTeinte, s2, v2).Valeur();
        FAssociationCouleurs[k] = resultat;
    }
    APixel = TUtilitairesCouleur::GetRGB(TColor(resultat));
    return true;
}

bool TBitmapChangeColor::ChangeImage(TBitmap& ABitmap) {
    const int largeur = ABitmap.Width(), hauteur = ABitmap.Height();
    if (largeur == 0 || hauteur == 0) return false;
    ABitmap.SetPixelFormat(pf32bit);
    if (FCourbeValeur.NombrePoints() == 0) PreparerCourbes();
    try {
        // Rows in memory order, whichever way up the bitmap is stored.
        const bool descendant = ABitmap.ScanLine(0) <= ABitmap.ScanLine(hauteur - 1);
        for (int n = 0; n < hauteur; ++n) {
            // ScanLine is asked for each row, and the offset 4 * x relies on the 32-bit format set
            // above.
            std::uint8_t* ligne = ABitmap.ScanLine(descendant ? n : hauteur - 1 - n);
            for (int x = 0; x < largeur; ++x) {
                TypeCouleurRGB pixel;
                std::memcpy(&pixel, ligne + 4 * x, sizeof pixel);
                if (ConvertirPixel(pixel)) std::memcpy(ligne + 4 * x, &pixel, sizeof pixel);
            }
        }
    } catch (const std::exception&) {
        // Rows converted before the exception keep their new colours.
        return false;
    }
    return true;
}

}  // namespace vx
