#include "ui/drawing/couleurs/Couleur.h"

#include <algorithm>
#include <cstdlib>

namespace vx {

TypeCouleurHLS CouleurVersHLS(TColor AColor) {
    const int R = GetRValue(AColor), G = GetGValue(AColor), B = GetBValue(AColor);
    const int cMax = std::max({R, G, B});
    const int cMin = std::min({R, G, B});
    TypeCouleurHLS hls;
    const int L = ((cMax + cMin) * kHlsMax + kRgbMax) / (2 * kRgbMax);
    hls.Luminosite = static_cast<std::uint16_t>(L);
    if (cMax == cMin) {
        hls.Teinte = kTeinteIndefinie;
        return hls;
    }
    const int somme = cMax + cMin;
    const int ecart = cMax - cMin;
    const int S = L <= kHlsMax / 2
                      ? (ecart * kHlsMax + somme / 2) / somme
                      : (ecart * kHlsMax + (2 * kRgbMax - somme) / 2) / (2 * kRgbMax - somme);
    const auto delta = [&](int C) { return ((cMax - C) * (kHlsMax / 6) + ecart / 2) / ecart; };
    const int Rd = delta(R), Gd = delta(G), Bd = delta(B);
    int H;
    if (R == cMax)
        H = Bd - Gd;
    else if (G == cMax)
        H = kHlsMax / 3 + Rd - Bd;
    else
        H = 2 * kHlsMax / 3 + Gd - Rd;
    if (H < 0) H += kHlsMax;
    if (H > kHlsMax) H -= kHlsMax;
    hls.Teinte = static_cast<std::uint16_t>(H);
    hls.Saturation = static_cast<std::uint16_t>(S);
    return hls;
}

int TeinteVersComposante(int M1, int M2, std::int16_t AH) {
    int h = AH;
    if (h < 0) h += kHlsMax;
    if (h > kHlsMax) h -= kHlsMax;
    if (h < kHlsMax / 6) return M1 + ((M2 - M1) * h + kHlsMax / 12) / (kHlsMax / 6);
    if (h < kHlsMax / 2) return M2;
    if (h < kHlsMax * 2 / 3)
        return M1 + ((M2 - M1) * (kHlsMax * 2 / 3 - h) + kHlsMax / 12) / (kHlsMax / 6);
    return M1;
}

TColor TypeCouleurHLS::VersCouleur() const {
    const int L = Luminosite, S = Saturation, H = Teinte;
    if (S == 0) {
        const auto v = static_cast<std::uint8_t>(L * kRgbMax / kHlsMax);
        return RGB(v, v, v);
    }
    const int M2 = L <= kHlsMax / 2 ? (L * (kHlsMax + S) + kHlsMax / 2) / kHlsMax
                                    : L + S - (L * S + kHlsMax / 2) / kHlsMax;
    // The original arithmetic is on 16-bit words.
    const int M1 = static_cast<std::uint16_t>(2 * L - M2);
    const auto canal = [&](int AH) {
        const int c = TeinteVersComposante(M1, M2, static_cast<std::int16_t>(AH));
        return static_cast<std::uint8_t>((c * kRgbMax + kHlsMax / 2) / kHlsMax);
    };
    return RGB(canal(H + kHlsMax / 3), canal(H), canal(H - kHlsMax / 3));
}

void TypeCouleurComposantes::Decomposer(std::uint8_t& R, std::uint8_t& G, std::uint8_t& B,
                                        bool& AGrisatre) {
    Couleur = ColorToRGB(Couleur);
    R = GetRValue(Couleur);
    G = GetGValue(Couleur);
    B = GetBValue(Couleur);
    AGrisatre = std::abs(R - G) < 10 && std::abs(R - B) < 10 && std::abs(G - B) < 10;
    if (!AGrisatre) AGrisatre = CouleurVersHLS(Couleur).Saturation < 8;
}

TColor CouleurPastel(TColor AColor) {
    TypeCouleurComposantes composantes{AColor};
    std::uint8_t R, G, B;
    bool grisatre;
    composantes.Decomposer(R, G, B, grisatre);
    if (grisatre) {
        const auto eclaircir = [](int C) {
            return static_cast<std::uint8_t>(std::clamp(C + 50, 180, 255));
        };
        return RGB(eclaircir(R), eclaircir(G), eclaircir(B));
    }
    TypeCouleurHLS hls = CouleurVersHLS(composantes.Couleur);
    hls.Saturation = static_cast<std::uint16_t>(std::max(hls.Saturation - 100, 60));
    if (hls.Luminosite < 140)
        hls.Luminosite = 160;
    else if (hls.Luminosite < 160)
        hls.Luminosite = 200;
    else
        hls.Luminosite = 220;
    return hls.VersCouleur();
}

TColor ModulerCouleur(bool AActif, TColor AColor, int APourcentLuminosite,
                      int APourcentSaturation) {
    if (!AActif) return AColor;
    TypeCouleurHLS hls = CouleurVersHLS(ColorToRGB(AColor));
    hls.Luminosite = static_cast<std::uint16_t>(hls.Luminosite * APourcentLuminosite / 100);
    hls.Saturation = static_cast<std::uint16_t>(hls.Saturation * APourcentSaturation / 100);
    return hls.VersCouleur();
}

TColor CouleurTexteContrastee(TColor AColor) {
    const TypeCouleurHLS hls = CouleurVersHLS(ColorToRGB(AColor));
    if (hls.Luminosite <= 95) return clWhite;
    if (hls.Luminosite > 160) return clBlack;
    // Cyan through blue to magenta reads better in white.
    return hls.Teinte > kHlsMax / 2 ? clWhite : clBlack;
}

TColor AssombrirCouleur(TColor AColor, std::uint32_t AEcart) {
    TypeCouleurHLS hls = CouleurVersHLS(AColor);
    hls.Luminosite =
        AEcart > hls.Luminosite ? 0 : static_cast<std::uint16_t>(hls.Luminosite - AEcart);
    return hls.VersCouleur();
}

TColor EclaircirCouleur(TColor AColor, std::uint32_t AEcart) {
    TypeCouleurHLS hls = CouleurVersHLS(AColor);
    const std::uint32_t L = hls.Luminosite + AEcart;
    hls.Luminosite = static_cast<std::uint16_t>(std::min<std::uint32_t>(kHlsMax, L));
    return hls.VersCouleur();
}

}  // namespace vx
