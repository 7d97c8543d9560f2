#pragma once
// TFont: a font as the system describes it. Its size is kept as a height in
// pixels: negative, the character (em) height; positive, the cell height
// (ascent + descent); Size in points is that height at the font's
// PixelsPerInch (Height = -MulDiv(Size, PixelsPerInch, 72)). Changing
// PixelsPerInch keeps the height in pixels. Orientation turns the text, in
// tenths of a degree, counter-clockwise.
//
// Faces are asked for by the names the screens use; the families that stand
// in for them on Linux are in FacesPolice.h.

#include <QFont>
#include <cstdint>

#include "foundation/core/EnsembleEnum.h"
#include "foundation/core/Types.h"
#include "ui/window/Couleurs.h"

namespace vx {

enum TFontStyle : std::uint8_t { fsBold, fsItalic, fsUnderline, fsStrikeOut };
using TFontStyles = EnsembleEnum<TFontStyle>;

class TFont {
public:
    // Tahoma, 8 points at the current DPI (DpiCourant), as a font made for
    // the screen is.
    TFont();
    // Tahoma, 8 points at that resolution (a DPI of 0 or less: 96).
    explicit TFont(int APixelsPerInch);

    const String& Name() const { return FName; }
    void SetName(StringView AName);
    int Height() const { return FHeight; }
    void SetHeight(int AHeight);
    int Size() const;
    void SetSize(int ASize);
    int PixelsPerInch() const { return FPixelsPerInch; }
    void SetPixelsPerInch(int APixelsPerInch);
    TFontStyles Style() const { return FStyle; }
    void SetStyle(TFontStyles AStyle);
    TColor Color() const { return FColor; }
    void SetColor(TColor AColor) { FColor = AColor; }
    int Orientation() const { return FOrientation; }
    void SetOrientation(int ADixiemesDegre);

    void Assign(const TFont& ASource) { *this = ASource; }

    // Changes with every change of what the glyphs look like (not the
    // colour): measures kept for a font are kept against it.
    std::uint64_t Version() const { return FVersion; }

    // The Qt font: the stand-in family, the em height in pixels, the styles.
    // A positive (cell) height is turned into the em height that gives that
    // cell with the family's own proportions.
    QFont VersQFont() const;

private:
    void Changer() { ++FVersion; }

    String FName;
    int FHeight;
    int FPixelsPerInch;
    TFontStyles FStyle;
    TColor FColor = clWindowText;
    int FOrientation = 0;
    std::uint64_t FVersion = 0;
};

}  // namespace vx
