/*
 * Converts colours between packed values, pixel records and HSV, and counts the colours of a
 * bitmap. GetRGB and SetRGB bridge the two byte orders: red is the low byte of a packed value,
 * while blue comes first in a pixel. RGBtoHSV rounds to whole degrees and percents, so going
 * through HSV and back may not return the exact starting colour.
 */
#include "ui/drawing/couleurs/UtilitairesCouleur.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <unordered_map>

#include "ui/window/Bitmap.h"

namespace vx {

namespace {

// Nearest whole number, halves to the even neighbour.
float PlusProche(float AValeur) {
    // nearbyint follows the current rounding mode; halves go to even under the default one, so 0.5
    // gives 0 and 127.5 gives 128.
    return std::nearbyint(AValeur);
}

}  // namespace

TypeCouleurRGB TUtilitairesCouleur::GetRGB(TColor ACol) {
    TypeCouleurRGB rgb;
    rgb.Rouge = GetRValue(ACol);
    rgb.Vert = GetGValue(ACol);
    rgb.Bleu = GetBValue(ACol);
    return rgb;
}

// The bytes are promoted to int, and the largest result, 0xFFFFFF, stays positive. Red 185, green
// 51, blue 95 give 0x5F33B9.
int TUtilitairesCouleur::SetRGB(std::uint8_t AR, std::uint8_t AG, std::uint8_t AB) {
    return AR + AG * 256 + AB * 65536;
}

int TUtilitairesCouleur::SetRGB(const TypeCouleurRGB& ARGB) {
    return SetRGB(ARGB.Rouge, ARGB.Vert, ARGB.Bleu);
}

void TUtilitairesCouleur::RGBtoHSV(TColor AColor, double& ATeinte, double& ASaturation,
                                   double& AValue) {
    const float r = GetRValue(AColor) / 255.0f;
    const float g = GetGValue(AColor) / 255.0f;
    const float b = GetBValue(AColor) / 255.0f;
    const float max = std::max({r, g, b});
    const float min = std::min({r, g, b});
    const float d = max - min;
    float h = 0, s = 0;
    // A grey has no spread between its channels: hue and saturation stay 0, and both divisions by
    // zero are avoided, since max is above 0 whenever d is.
    if (d != 0) {
        s = d / max;
        // Gives 1/2 for the largest channel and 2/3 for the smallest; the difference of two such
        // terms is the offset from the pure red, green or blue hue. For (255,128,0), 0.667 - 0.583
        // is about 0.084 of a turn, hence 30 degrees.
        const auto ecart = [&](float C) { return ((max - C) / 6.0f + d / 2.0f) / d; };
        const float dR = ecart(r), dG = ecart(g), dB = ecart(b);
        if (r == max)
            h = dB - dG;
        else if (g == max)
            h = 1.0f / 3.0f + dR - dB;
        else
            h = 2.0f / 3.0f + dG - dR;
        // Hues just below red come out negative and wrap round: (255,0,255) gives -1/6, then 5/6,
        // or 300 degrees. Rounding can still produce 360, as for (255,0,1).
        if (h < 0) h += 1;
        if (h > 1) h -= 1;
    }
    ATeinte = PlusProche(h * 360.0f);
    ASaturation = PlusProche(s * 100.0f);
    AValue = PlusProche(max * 100.0f);
}

TColor TUtilitairesCouleur::HSVtoRGB(double ATeinte, double ASaturation, double AValue) {
    const float s = static_cast<float>(ASaturation) / 100.0f;
    const float v = static_cast<float>(AValue) / 100.0f;
    float r = v, g = v, b = v;
    if (s != 0) {
        const float h = static_cast<float>(ATeinte) / 360.0f * 6.0f;
        // The hue circle is cut into six sectors of 60 degrees; i is the sector and f the position
        // inside it. Hue 30 at full saturation and value gives i = 0, f = 0.5, t = 0.5, hence
        // (255,128,0).
        const int i = static_cast<int>(std::floor(h));
        const float f = h - static_cast<float>(i);
        const float p = v * (1 - s);
        const float q = v * (1 - s * f);
        const float t = v * (1 - s * (1 - f));
        switch (i) {
            case 0:
            case 6:  // a hue of exactly 360 is red again
                r = v, g = t, b = p;
                break;
            case 1:
                r = q, g = v, b = p;
                break;
            case 2:
                r = p, g = v, b = t;
                break;
            case 3:
                r = p, g = q, b = v;
                break;
            case 4:
                r = t, g = p, b = v;
                break;
            default:
                r = v, g = p, b = q;
                break;
        }
    }
    const auto octet = [](float C) {
        return static_cast<std::uint8_t>(std::clamp(PlusProche(C * 255.0f), 0.0f, 255.0f));
    };
    return TColor(static_cast<std::uint32_t>(SetRGB(octet(r), octet(g), octet(b))));
}

bool TUtilitairesCouleur::EstUnNiveauDeGris(const TypeCouleurRGB& ARGB) {
    return ARGB.Rouge == ARGB.Bleu && ARGB.Rouge == ARGB.Vert;
}

bool TUtilitairesCouleur::CouleursIdentique(const TypeCouleurRGB& AC1, const TypeCouleurRGB& AC2) {
    return AC1.Rouge == AC2.Rouge && AC1.Bleu == AC2.Bleu && AC1.Vert == AC2.Vert;
}

TColor TUtilitairesCouleur::CouleurDominante(TBitmap& ABitmap) {
    ABitmap.SetPixelFormat(pf32bit);
    const int largeur = ABitmap.Width(), hauteur = ABitmap.Height();
    if (largeur <= 0 || hauteur <= 0) return clBlack;
    // Rows in memory order, whichever way up the bitmap is stored.
    const bool descendant = ABitmap.ScanLine(0) <= ABitmap.ScanLine(hauteur - 1);
    // Keyed by the three channels only, so pixels that differ just in their fourth byte count as
    // one colour.
    std::unordered_map<int, std::uint32_t> comptes;
    int reponse = 0;
    std::uint32_t meilleur = 0;
    for (int n = 0; n < hauteur; ++n) {
        const std::uint8_t* ligne = ABitmap.ScanLine(descendant ? n : hauteur - 1 - n);
        for (int x = 0; x < largeur; ++x) {
            TypeCouleurRGB pixel;
            std::memcpy(&pixel, ligne + 4 * x, sizeof pixel);
            const int couleur = SetRGB(pixel);
            const std::uint32_t compte = ++comptes[couleur];
            // The strict comparison keeps the earlier colour on a tie. Memory order therefore
            // matters here: if two colours occur three times each, the one whose third pixel is
            // met first wins.
            if (compte > meilleur) {
                meilleur = compte;
                reponse = couleur;
            }
        }
    }
    return TColor(static_cast<std::uint32_t>(reponse));
}

}  // namespace vx
