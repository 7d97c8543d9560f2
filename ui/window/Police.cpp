#include "ui/window/Police.h"

#include <QFontMetricsF>
#include <cmath>

#include "ui/window/Dpi.h"
#include "ui/window/FacesPolice.h"

namespace vx {

namespace {

// The default font: Tahoma, 8 points.
constexpr int kTailleDefaut = 8;

}  // namespace

TFont::TFont() : TFont(DpiCourant()) {}

TFont::TFont(int APixelsPerInch)
    : FName(u"Tahoma"), FPixelsPerInch(APixelsPerInch > 0 ? APixelsPerInch : kDpiReference) {
    FHeight = -MulDiv(kTailleDefaut, FPixelsPerInch, 72);
}

void TFont::SetName(StringView AName) {
    if (FName == AName) return;
    // In place: a font whose face goes back and forth keeps its buffer.
    FName.assign(AName);
    Changer();
}

void TFont::SetHeight(int AHeight) {
    if (FHeight == AHeight) return;
    FHeight = AHeight;
    Changer();
}

int TFont::Size() const {
    return -MulDiv(FHeight, 72, FPixelsPerInch);
}

void TFont::SetSize(int ASize) {
    SetHeight(-MulDiv(ASize, FPixelsPerInch, 72));
}

void TFont::SetPixelsPerInch(int APixelsPerInch) {
    if (APixelsPerInch > 0) FPixelsPerInch = APixelsPerInch;
}

void TFont::SetStyle(TFontStyles AStyle) {
    if (FStyle == AStyle) return;
    FStyle = AStyle;
    Changer();
}

void TFont::SetOrientation(int ADixiemesDegre) {
    if (FOrientation == ADixiemesDegre) return;
    FOrientation = ADixiemesDegre;
    Changer();
}

QFont TFont::VersQFont() const {
    QFont police(FamilleDeFace(FName));
    police.setBold(FStyle.Contient(fsBold));
    police.setItalic(FStyle.Contient(fsItalic));
    police.setUnderline(FStyle.Contient(fsUnderline));
    police.setStrikeOut(FStyle.Contient(fsStrikeOut));
    // Whole-pixel advances, and no kerning: the platform's text output
    // places each character at the sum of the advances before it.
    police.setHintingPreference(QFont::PreferFullHinting);
    police.setKerning(false);
    int em = FHeight < 0 ? -FHeight : FHeight;
    if (FHeight > 0) {
        // A cell height: the em height that gives that cell.
        constexpr int kReference = 1000;
        police.setPixelSize(kReference);
        const QFontMetricsF mesures(police);
        const double cellule = mesures.ascent() + mesures.descent();
        if (cellule > 0) em = static_cast<int>(std::lround(FHeight * kReference / cellule));
    }
    police.setPixelSize(em > 0 ? em : 1);
    return police;
}

}  // namespace vx
