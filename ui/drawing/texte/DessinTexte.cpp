#include "ui/drawing/texte/DessinTexte.h"

#include <algorithm>

#include "ui/drawing/couleurs/Couleur.h"
#include "ui/window/Bitmap.h"
#include "ui/window/TexteGdi.h"

namespace vx::VXDrawText {

namespace {

TRect Decale(const TRect& R, int DX, int DY) {
    return {R.Left + DX, R.Top + DY, R.Right + DX, R.Bottom + DY};
}

// One draw of DessinerTexteHalo: the rectangle shifted, one line high with
// dtoSingleLine.
TRect DessinerUneFois(TCanvas& ACanvas, const TRect& ARect, int DX, int DY, StringView ATexte,
                      std::uint32_t AFlags, TDrawTextOptions AOptions) {
    TRect r = Decale(ARect, DX, DY);
    if (AOptions.Contient(dtoSingleLine)) r.Bottom = r.Top + ACanvas.TextHeight(u"0");
    TRect dessin = r;
    ACanvas.DrawText(ATexte, dessin, AFlags & ~DT_MODIFYSTRING);
    return r;
}

// The eight neighbours of a point, in the order the halo is drawn.
constexpr TPoint kVoisins[8] = {{-1, -1}, {0, -1}, {1, -1}, {1, 0},
                                {-1, 0},  {-1, 1}, {0, 1},  {1, 1}};

}  // namespace

std::uint32_t FlagsDrawText(StringView, int AAlignement, TDrawTextOptions AOptions) {
    std::uint32_t flags;
    switch (AAlignement) {
        case 1:
        case kAlignementFinEnX:
            flags = DT_RIGHT;
            break;
        case 2:
            flags = DT_CENTER;
            break;
        default:
            flags = DT_LEFT;
            break;
    }
    flags |= DT_NOPREFIX;
    if (!AOptions.Contient(dtoSingleLine)) flags |= DT_WORDBREAK;
    if (!AOptions.Contient(dtoNoEllipsis)) flags |= DT_END_ELLIPSIS | DT_WORD_ELLIPSIS;
    return flags;
}

String TexteTronque(StringView ATexte, TDrawTextOptions AOptions) {
    const std::size_t max =
        AOptions.Contient(dtoSingleLine) ? kLongueurMaxUneLigne : kLongueurMaxPlusieursLignes;
    return String(ATexte.substr(0, std::min(ATexte.size(), max)));
}

TSize HauteurLigne(TCanvas& ACanvas) {
    const TPoint e = ACanvas.TextExtent(u"M");
    return {e.X, e.Y};
}

TRect DessinerTexteEnPosition(TCanvas& ACanvas, int X, int Y, int AWidth, StringView ATexte,
                              int AAlignement, TFontStyles AStyle, TDrawTextOptions AOptions) {
    ACanvas.Font.SetStyle(AStyle);
    String texte = TexteTronque(ATexte, AOptions);
    if (AWidth == 0) {
        // An italic text leans past its advance: a blank makes room for it.
        if (AStyle.Contient(fsItalic)) texte += u' ';
        AWidth = ACanvas.TextWidth(texte);
    }
    TRect r{X, Y, X + AWidth, Y + HauteurLigne(ACanvas).cy};
    ACanvas.DrawText(texte, r, FlagsDrawText(texte, AAlignement, AOptions) | DT_CALCRECT);
    if (AOptions.Contient(dtoHalo)) r = {r.Left - 1, r.Top - 1, r.Right + 1, r.Bottom + 1};
    return r;
}

TRect DessinerTexteHalo(TCanvas& ACanvas, const TRect& ARect, StringView ATexte,
                        std::uint32_t AFlags, TDrawTextOptions AOptions, TColor ACouleurHalo) {
    if (AOptions.Contient(dtoHalo)) {
        ACanvas.Brush.Style = bsClear;
        const TColor couleurTexte = ACanvas.Font.Color();
        ACanvas.Font.SetColor(ACouleurHalo == clNone ? CouleurTexteContrastee(couleurTexte)
                                                     : ACouleurHalo);
        for (const TPoint& v : kVoisins)
            DessinerUneFois(ACanvas, ARect, v.X, v.Y, ATexte, AFlags, AOptions);
        ACanvas.Font.SetColor(couleurTexte);
    }
    return DessinerUneFois(ACanvas, ARect, 0, 0, ATexte, AFlags, AOptions);
}

TRect DessinerTexte(TCanvas& ACanvas, int X, int Y, int AWidth, int AHeight, StringView ATexte,
                    int AAlignement, TFontStyles AStyle, TDrawTextOptions AOptions,
                    TColor ACouleurHalo) {
    TRect resultat{X, Y, X, Y};
    if (ATexte.empty() || AWidth < 0) return resultat;
    const String texte = TexteTronque(ATexte, AOptions);
    const TRect t =
        DessinerTexteEnPosition(ACanvas, X, Y, AWidth, texte, AAlignement, AStyle, AOptions);
    const int largeurTexte = t.Largeur();
    if (AHeight == 0 || AHeight >= t.Hauteur()) AHeight = t.Hauteur();
    int w = AWidth != 0 && AWidth < largeurTexte ? AWidth : largeurTexte;
    const int bas = Y + AHeight;
    switch (AAlignement) {
        case 1:
            resultat = AWidth > 0 ? TRect{X + AWidth - largeurTexte, Y, X + AWidth, bas}
                                  : TRect{X, Y, X + largeurTexte, bas};
            break;
        case 2: {
            const int gauche = X + (AWidth - largeurTexte) / 2;
            resultat = {gauche, Y, gauche + largeurTexte, bas};
            break;
        }
        case kAlignementFinEnX:
            resultat = {X - largeurTexte, Y, X, bas};
            break;
        default:
            resultat = {X, Y, X + largeurTexte, bas};
            break;
    }
    if (AWidth != 0 && (AAlignement == 1 || AAlignement == 2)) w = AWidth;
    TRect dessin =
        AAlignement == kAlignementFinEnX ? TRect{X - w, Y, X, bas} : TRect{X, Y, X + w, bas};
    // Several lines: only whole lines, so that none is drawn cut.
    const int ligne = HauteurLigne(ACanvas).cy;
    if (ligne > 0 && dessin.Hauteur() > ligne) dessin.Bottom -= dessin.Hauteur() % ligne;
    DessinerTexteHalo(ACanvas, dessin, texte, FlagsDrawText(texte, AAlignement, AOptions), AOptions,
                      ACouleurHalo);
    return resultat;
}

TRect DessinerTexteAuPoint(TCanvas& ACanvas, int X, int Y, int AWidth, StringView ATexte,
                           int AAlignement, TFontStyles AStyle, TDrawTextOptions AOptions,
                           TColor ACouleurHalo) {
    return DessinerTexte(ACanvas, X, Y, AWidth, 0, ATexte, AAlignement, AStyle, AOptions,
                         ACouleurHalo);
}

TRect DessinerTexteDansRect(TCanvas& ACanvas, const TRect& ARect, StringView ATexte,
                            int AAlignement, TFontStyles AStyle, TDrawTextOptions AOptions,
                            TColor ACouleurHalo) {
    return DessinerTexte(ACanvas, ARect.Left, ARect.Top, ARect.Largeur(), ARect.Hauteur(), ATexte,
                         AAlignement, AStyle, AOptions, ACouleurHalo);
}

TRect DessinerTexteAligneDansRect(TCanvas& ACanvas, const TRect& ARect, StringView ATexte,
                                  TAlignment AAlignement, TDrawTextOptions AOptions,
                                  TColor ACouleurHalo) {
    const String texte = TexteTronque(ATexte, AOptions);
    int alignement = AAlignement;
    std::uint32_t flags = FlagsDrawText(texte, alignement, AOptions);
    TRect m = ARect;
    ACanvas.DrawText(texte, m, flags | DT_CALCRECT);
    int largeur = m.Largeur(), hauteur = m.Hauteur();
    if (largeur > ARect.Largeur()) {
        // Too long: its beginning shows, with the ellipsis.
        largeur = ARect.Largeur();
        alignement = taLeftJustify;
        flags = FlagsDrawText(texte, alignement, AOptions);
    }
    hauteur = std::min(hauteur, ARect.Hauteur());
    int dx = 0;
    if (alignement == taRightJustify)
        dx = ARect.Largeur() - largeur;
    else if (alignement == taCenter)
        dx = (ARect.Largeur() - largeur) / 2;
    const int dy = (ARect.Hauteur() - hauteur) / 2;
    const TRect dessin{ARect.Left + dx, ARect.Top + dy, ARect.Left + dx + largeur,
                       ARect.Top + dy + hauteur};
    DessinerTexteHalo(ACanvas, dessin, texte, flags, AOptions, ACouleurHalo);
    return dessin;
}

void TextOutContour(TCanvas& ACanvas, int X, int Y, StringView ATexte, TColor ACouleurTexte,
                    TColor AContour) {
    ACanvas.Brush.Style = bsClear;
    ACanvas.Font.SetColor(AContour);
    for (const TPoint& v : kVoisins) ACanvas.TextOut(X + v.X, Y + v.Y, ATexte);
    ACanvas.Font.SetColor(ACouleurTexte);
    ACanvas.TextOut(X, Y, ATexte);
}

bool AjusterHauteurPolice(TCanvas& ACanvas, TSize& ATaille, StringView ATexte) {
    constexpr int kHauteurMin = 3;
    const int largeurMax = ATaille.cx;
    const auto mesurer = [&] {
        const TPoint e = ACanvas.TextExtent(ATexte);
        ATaille = {e.X, e.Y};
    };
    ACanvas.Font.SetHeight(ATaille.cy);
    mesurer();
    if (ATaille.cx > largeurMax) {
        const int hauteur =
            static_cast<int>(static_cast<double>(ACanvas.Font.Height()) * largeurMax / ATaille.cx);
        ACanvas.Font.SetHeight(std::max(kHauteurMin, hauteur));
        mesurer();
        while (ATaille.cx > largeurMax && ACanvas.Font.Height() > kHauteurMin) {
            ACanvas.Font.SetHeight(ACanvas.Font.Height() - 1);
            mesurer();
        }
    }
    return ATaille.cx <= largeurMax;
}

namespace {

// A canvas whose font is AFont at APixelsPerInch, the size in points kept
// so that the pixel height follows the resolution.
void PreparerMesure(TBitmap& ABitmap, const TFont& AFont, int APixelsPerInch) {
    TCanvas& c = ABitmap.Canvas();
    c.Font = AFont;
    c.Font.SetPixelsPerInch(APixelsPerInch);
    c.Font.SetSize(AFont.Size());
}

}  // namespace

TSize TaillePoliceSelonDPI(const TFont* AFont, StringView ATexte, int APixelsPerInch) {
    if (AFont == nullptr) return {};
    TBitmap mesure(1, 1);
    PreparerMesure(mesure, *AFont, APixelsPerInch);
    const TPoint e = mesure.Canvas().TextExtent(ATexte);
    return {e.X, e.Y};
}

TSize TailleTexteSelonDPI(const TFont* AFont, StringView ATexte, const TRect& ARect,
                          std::uint32_t AFlags, int APixelsPerInch) {
    if (AFont == nullptr) return {};
    TBitmap mesure(1, 1);
    PreparerMesure(mesure, *AFont, APixelsPerInch);
    TRect r = ARect;
    mesure.Canvas().DrawText(ATexte, r, AFlags | DT_CALCRECT);
    return {r.Largeur(), r.Hauteur()};
}

bool MesurerEncreTexte(TCanvas& ACanvas, StringView ATexte, TSize& ATaille, TPoint& AOrigine) {
    const TRect encre = ACanvas.EncreTexte(ATexte);
    if (encre.Hauteur() < 1) {
        const TPoint e = ACanvas.TextExtent(ATexte);
        ATaille = {e.X, e.Y};
        AOrigine = {0, 0};
        return false;
    }
    ATaille = {encre.Largeur(), encre.Hauteur()};
    AOrigine = {encre.Left, encre.Top};
    return true;
}

}  // namespace vx::VXDrawText
