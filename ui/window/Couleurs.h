#pragma once
// TColor: a colour as the system writes it, $00BBGGRR (red in the low
// byte). A value whose high byte is $FF names a system colour by its index
// in the low byte ($FF00000F is the button face), resolved from the
// program's table: the platform's default values until a theme gives its
// own (CouleursSystemeCourantes below), never the desktop's, so that
// drawings and tests do not depend on where the console runs. clNone ("no colour given": routines
// take their default) and clDefault are two distinct sentinels that never resolve to a colour.
//
// Qt's QRgb is #AARRGGBB, the other byte order: the two meet only through
// CouleurVersQRgb and CouleurDepuisQRgb, and TColor's constructor is
// explicit so that a QRgb never passes for a TColor unnoticed.

#include <QRgb>
#include <array>
#include <cstdint>

namespace vx {

class TColor {
public:
    constexpr TColor() = default;
    constexpr explicit TColor(std::uint32_t AValeur) : FValeur(AValeur) {}

    constexpr std::uint32_t Valeur() const { return FValeur; }
    friend constexpr bool operator==(TColor, TColor) = default;

private:
    std::uint32_t FValeur = 0;
};

constexpr TColor RGB(std::uint8_t R, std::uint8_t G, std::uint8_t B) {
    return TColor(static_cast<std::uint32_t>(R) | (static_cast<std::uint32_t>(G) << 8) |
                  (static_cast<std::uint32_t>(B) << 16));
}
constexpr std::uint8_t GetRValue(TColor C) {
    return C.Valeur() & 0xFF;
}
constexpr std::uint8_t GetGValue(TColor C) {
    return (C.Valeur() >> 8) & 0xFF;
}
constexpr std::uint8_t GetBValue(TColor C) {
    return (C.Valeur() >> 16) & 0xFF;
}

inline constexpr TColor clNone{0x1FFFFFFF};
inline constexpr TColor clDefault{0x20000000};

// The standard colours.
inline constexpr TColor clBlack{0x000000}, clMaroon{0x000080}, clGreen{0x008000}, clOlive{0x008080},
    clNavy{0x800000}, clPurple{0x800080}, clTeal{0x808000}, clGray{0x808080}, clSilver{0xC0C0C0},
    clRed{0x0000FF}, clLime{0x00FF00}, clYellow{0x00FFFF}, clBlue{0xFF0000}, clFuchsia{0xFF00FF},
    clAqua{0xFFFF00}, clWhite{0xFFFFFF}, clMoneyGreen{0xC0DCC0}, clSkyBlue{0xF0CAA6},
    clCream{0xF0FBFF}, clMedGray{0xA4A0A0};

// The system colours, by index.
inline constexpr std::uint32_t kDebutCouleursSysteme = 0xFF000000;
inline constexpr TColor clScrollBar{0xFF000000}, clBackground{0xFF000001},
    clActiveCaption{0xFF000002}, clInactiveCaption{0xFF000003}, clMenu{0xFF000004},
    clWindow{0xFF000005}, clWindowFrame{0xFF000006}, clMenuText{0xFF000007},
    clWindowText{0xFF000008}, clCaptionText{0xFF000009}, clActiveBorder{0xFF00000A},
    clInactiveBorder{0xFF00000B}, clAppWorkSpace{0xFF00000C}, clHighlight{0xFF00000D},
    clHighlightText{0xFF00000E}, clBtnFace{0xFF00000F}, clBtnShadow{0xFF000010},
    clGrayText{0xFF000011}, clBtnText{0xFF000012}, clInactiveCaptionText{0xFF000013},
    clBtnHighlight{0xFF000014}, cl3DDkShadow{0xFF000015}, cl3DLight{0xFF000016},
    clInfoText{0xFF000017}, clInfoBk{0xFF000018}, clHotLight{0xFF00001A},
    clGradientActiveCaption{0xFF00001B}, clGradientInactiveCaption{0xFF00001C},
    clMenuHighlight{0xFF00001D}, clMenuBar{0xFF00001E};

constexpr bool EstCouleurSysteme(TColor C) {
    return (C.Valeur() & 0xFF000000) == kDebutCouleursSysteme;
}

// The system colours by index (indexes with no colour hold black).
inline constexpr std::size_t kNombreCouleursSysteme = 31;
using TCouleursSysteme = std::array<TColor, kNombreCouleursSysteme>;

// The platform's default values, which the light theme keeps.
const TCouleursSysteme& CouleursSystemeParDefaut();
// The values system colours resolve to now.
TCouleursSysteme CouleursSystemeCourantes();
// Replaces the values (a theme's); on the main thread, before painting.
// Reads from other threads see the old table or the new one, never a mix.
void DefinirCouleursSysteme(const TCouleursSysteme& ACouleurs);

// A system colour becomes its value; any other colour is returned as it
// is (clNone and clDefault included).
TColor ColorToRGB(TColor C);

// The Qt colour of a TColor: system colours resolved, opaque; clNone and
// clDefault give a fully transparent colour (nothing is drawn).
QRgb CouleurVersQRgb(TColor C);
// The TColor of a Qt colour; the alpha is dropped.
TColor CouleurDepuisQRgb(QRgb ACouleur);

}  // namespace vx
