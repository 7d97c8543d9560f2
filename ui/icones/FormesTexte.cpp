/*
 * Draws a short text or an icon glyph inside a geometric shape and reports the boxes and colours
 * used. DessinerForme measures first, then sets the colours, fills in the result and, unless only
 * measuring, draws the outline and the text over it. The steps communicate through the canvas: the
 * measured font stays selected for the final text, and the outline reads the pen width set with
 * the colours. DessinerFormeOrnafont does the same for a descriptor; with a badge it draws an
 * empty shape and leaves glyph and badge to DessinerInfoChar.
 */
#include "ui/icones/FormesTexte.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "ui/drawing/dpi/ValeursDpi.h"
#include "ui/drawing/etats/GdiPlus.h"
#include "ui/drawing/texte/DessinTexte.h"
#include "ui/icones/DessinOrnafont.h"
#include "ui/icones/GardeCanvas.h"
#include "ui/icones/PoliceOrnafont.h"

namespace vx {

namespace {

constexpr StringView kPetitePolice = u"Small Fonts";
constexpr int kHauteurPetitePolice = 11;
constexpr int kRayonArrondi = 10;

// Halves go to the even neighbour.
int Arrondi(double AValeur) {
    return static_cast<int>(std::nearbyint(AValeur));
}

// The last character, a surrogate pair as one.
void RetirerDernierCaractere(String& ATexte) {
    // The text must not be empty. When the unit removed was the second half of a pair, the first
    // half goes with it, as it would be an invalid character alone.
    ATexte.pop_back();
    if (!ATexte.empty() && ATexte.back() >= 0xD800 && ATexte.back() <= 0xDBFF) ATexte.pop_back();
}

// Low surrogates are skipped, so a pair counts once: a letter followed by a pair is three units
// but two characters.
int NombreCaracteres(StringView ATexte) {
    return static_cast<int>(std::count_if(ATexte.begin(), ATexte.end(),
                                          [](char16_t c) { return c < 0xDC00 || c > 0xDFFF; }));
}

// The text's font height, shown text and ink place; the box's size.
struct TypeMesureForme {
    String Affiche;
    TSize Encre;
    TPoint Origine;
    TRect Boite;
    // The position to give TextOut, not that of the ink, which starts at X + Origine.X and Y +
    // Origine.Y.
    int X = 0, Y = 0;
};

TypeMesureForme MesurerTexte(TCanvas& ACanvas, TypeCharShape AForme, const TRect& ARect,
                             StringView ATexte) {
    TypeMesureForme m;
    const bool petite = AForme == csLosange || AForme == csTriangle;
    // The diamond and the triangle have less room inside and take two thirds of the height, the
    // others three quarters: a height of 30 gives 20 or, from 22.5, 22.
    int hauteur = Arrondi(ARect.Hauteur() * (petite ? 2.0 / 3.0 : 3.0 / 4.0));
    ACanvas.Font.SetHeight(hauteur);
    int largeurTexte = ACanvas.TextWidth(ATexte);
    const int marge = VXDPI::ValeurSelonDPIDonne(2, ACanvas.Font.PixelsPerInch());
    const int disponible = ARect.Largeur() - 2 * marge;

    // csRect and csRoundRect never shrink their font, since their box widens with the text
    // instead. csFixedRect shrinks it even for one character, the other shapes only from two on.
    const bool reduire = AForme == csFixedRect || (NombreCaracteres(ATexte) >= 2 &&
                                                   AForme != csRect && AForme != csRoundRect);
    // The height shrinks in proportion to the width: 22 high and 52 wide with 26 available gives
    // 11. Widths do not follow the height exactly, so the loop further down still checks the
    // result.
    if (reduire && disponible < largeurTexte) {
        // Never down to nothing: a font height is a size, at least 1.
        hauteur =
            std::max(1, static_cast<int>(static_cast<double>(hauteur) * disponible / largeurTexte));
        ACanvas.Font.SetHeight(hauteur);
        largeurTexte = ACanvas.TextWidth(ATexte);
    }
    // The icon font keeps its face: another one has none of its glyphs.
    if (hauteur < kHauteurPetitePolice && ACanvas.Font.Name() != NomPoliceOrnafont)
        ACanvas.Font.SetName(kPetitePolice);

    m.Affiche = String(ATexte);
    // Comes after the last font change, because widths depend on the face. It applies to the
    // shapes that kept their font height too, and the last remaining character is kept even when
    // too wide.
    while (NombreCaracteres(m.Affiche) >= 2 && ACanvas.TextWidth(m.Affiche) > disponible)
        RetirerDernierCaractere(m.Affiche);
    // Measures the shortened text, so that the centring below fits what is really shown.
    VXDrawText::MesurerEncreTexte(ACanvas, m.Affiche, m.Encre, m.Origine);

    m.Boite = ARect;
    // With a margin of 2 and a height of 20, an ink 30 wide gives a box of 38, while an ink 8 wide
    // gives 20: the box is never narrower than high. It grows to the right and may pass ARect.
    if (AForme == csRect || AForme == csRoundRect)
        m.Boite.Right = m.Boite.Left + std::max(4 * marge + m.Encre.cx, m.Boite.Hauteur());
    // The circle's box is a square on the width; the height of ARect plays no part here.
    if (AForme == csCircle) m.Boite.Bottom = m.Boite.Top + m.Boite.Largeur();

    // Centres the ink, not the line. When the rest is odd, the spare pixel goes before the text:
    // 11 pixels left over give 6 on the left and 5 on the right.
    const int resteX = m.Boite.Largeur() - m.Encre.cx, resteY = m.Boite.Hauteur() - m.Encre.cy;
    m.X = m.Boite.Left + resteX / 2 - m.Origine.X;
    m.Y = m.Boite.Top + resteY / 2 - m.Origine.Y;
    if (resteX % 2 != 0) ++m.X;
    if (resteY % 2 != 0) ++m.Y;
    return m;
}

void AppliquerCouleurs(TCanvas& ACanvas, const TCtrlColors& ACouleurs, TypeSurface ASurface,
                       TypePerimetre APerimetre) {
    if (ASurface == sRemplie) {
        ACanvas.Pen.Color = APerimetre == pSans ? ACouleurs.FBorderColor : clWhite;
        ACanvas.Pen.Width = 1;
        ACanvas.Brush.Color = ACouleurs.FClientColor;
    } else {
        // DessinerContour shifts or shrinks a framed shape by half this width, one pixel here; the
        // filled surface's width of 1 halves to zero.
        ACanvas.Pen.Width = 2;
        ACanvas.Pen.Color = ACouleurs.FBorderColor;
        ACanvas.Brush.Color = clWhite;
    }
    ACanvas.Font.SetColor(ACouleurs.FFontColor);
    ACanvas.Brush.Style = bsSolid;
}

TRect Deplace(const TRect& R, int D) {
    return {R.Left + D, R.Top + D, R.Right + D, R.Bottom + D};
}

// Shrinks on the four sides, where Deplace keeps the size: by 1, a box from 0 to 20 becomes 1 to
// 19 here and 1 to 21 there.
TRect Reduit(const TRect& R, int D) {
    return {R.Left + D, R.Top + D, R.Right - D, R.Bottom - D};
}

// The outlines come back closed, with the first point repeated, and the list is empty for a kind
// that has no polygon.
TPointArr PointsDeForme(TypeCharShape AForme, const TRect& B) {
    TPointArr points;
    const int milieu = B.Left + B.Largeur() / 2;
    switch (AForme) {
        case csTriangle:
            points = {{milieu, B.Top}, {B.Right, B.Bottom}, {B.Left, B.Bottom}, {milieu, B.Top}};
            break;
        // A T whose bar takes a quarter of the height and whose stem is inset by a fifth of the
        // height on each side. In a box of 40 × 20 the bar is 5 high and the stem runs from 4 to
        // 36.
        case csFicheT: {
            const int a = B.Left + B.Hauteur() / 5, b = B.Right - B.Hauteur() / 5,
                      t = B.Top + B.Hauteur() / 4;
            points = {{B.Left, B.Top}, {B.Right, B.Top}, {B.Right, t}, {b, t},
                      {b, B.Bottom},   {a, B.Bottom},    {a, t},       {B.Left, t},
                      {B.Left, B.Top}, {B.Right, B.Top}};
            break;
        }
        case csLosange:
            PointsPolygoneRegulier(points, B, 4, 0);
            break;
        // Since y grows downwards, the start at -18 degrees brings the fifth vertex to 270, the
        // top: the pentagon stands on a side. The octagon's start of 22.5 degrees likewise gives
        // it flat sides above and below.
        case csPentagon:
            PointsPolygoneRegulier(points, B, 5, -std::numbers::pi / 10);
            break;
        case csHexagon:
            PointsPolygoneRegulier(points, B, 6, 0);
            break;
        case csOctogon:
            PointsPolygoneRegulier(points, B, 8, std::numbers::pi / 8);
            break;
        default:
            break;
    }
    return points;
}

// Draws the shape; False for a kind that draws nothing (not even its text).
bool DessinerContour(TCanvas& ACanvas, TypeCharShape AForme, const TRect& ABoite,
                     TypeSurface ASurface, TypePerimetre APerimetre, bool AGdiPlus) {
    const int o = ACanvas.Pen.Width / 2;
    const bool encadree = ASurface == sEncadree;
    // Matters only with GDI+, where filling and outlining are separate calls. The plain GDI calls
    // do both at once with the current pen and brush.
    const bool sansContour = ASurface == sRemplie && APerimetre == pSans;
    switch (AForme) {
        case csRect:
        case csFixedRect:
            ACanvas.Rectangle(encadree ? Deplace(ABoite, o) : ABoite);
            return true;
        case csRoundRect: {
            const TRect boite = encadree ? Deplace(ABoite, o) : ABoite;
            if (AGdiPlus) {
                DessinerRectangleArrondi(ACanvas, boite, 0, kRayonArrondi);
            } else {
                int rayon = VXDPI::ValeurSelonDPI(kRayonArrondi);
                // Limits the corners on small boxes: 40 × 24 allows 6, so a radius of 10 drops to
                // 6 and the pen thins to one pixel.
                const int quart = std::min(boite.Largeur(), boite.Hauteur()) / 4;
                if (quart < rayon) {
                    rayon = quart;
                    ACanvas.Pen.Width = 1;
                }
                ACanvas.RoundRect(boite, rayon, rayon);
            }
            return true;
        }
        case csCircle:
            if (AGdiPlus) {
                TGPGraphics graphics = CreerGraphicsLisse(ACanvas);
                GPEllipseRemplie(graphics, ACanvas, ABoite, 0, kHachurePleine);
                if (!sansContour) GPEllipse(graphics, ACanvas, ABoite);
            } else {
                ACanvas.Ellipse(ABoite);
            }
            return true;
        case csTriangle:
        case csFicheT:
        case csLosange:
        case csPentagon:
        case csHexagon:
        case csOctogon: {
            const TPointArr points = PointsDeForme(AForme, encadree ? Reduit(ABoite, o) : ABoite);
            const int dernier = static_cast<int>(points.size()) - 1;
            if (AGdiPlus) {
                TGPGraphics graphics = CreerGraphicsLisse(ACanvas);
                GPPolygoneRempli(graphics, ACanvas, points, dernier, 0, kHachurePleine);
                if (!sansContour) GPPolyligne(graphics, ACanvas, points, dernier);
            } else {
                ACanvas.Polygon(points);
            }
            return true;
        }
        case csInvalid:
            break;
    }
    return false;
}

}  // namespace

TypeResultatForme DessinerForme(TCanvas& ACanvas, TypeCharShape AForme, const TRect& ARect,
                                const TCtrlColors& ACouleurs, StringView ATexte,
                                TypeSurface ASurface, TypePerimetre APerimetre, bool AMesureSeule,
                                bool AGdiPlus) {
    const TGardeCanvas garde(ACanvas);
    // Set before measuring, as bold characters are wider. The face is left to the caller.
    ACanvas.Font.SetStyle(TFontStyles{fsBold});
    const TypeMesureForme m = MesurerTexte(ACanvas, AForme, ARect, ATexte);
    AppliquerCouleurs(ACanvas, ACouleurs, ASurface, APerimetre);

    TypeResultatForme resultat;
    resultat.RectForme = m.Boite;
    // Adds the origin back, so RectTexte bounds the ink and not the text line.
    const int encreX = m.X + m.Origine.X, encreY = m.Y + m.Origine.Y;
    resultat.RectTexte = {encreX, encreY, encreX + m.Encre.cx, encreY + m.Encre.cy};
    // The fill colour returned here is what DessinerFormeOrnafont puts behind the badge.
    resultat.CouleurPlume = ACanvas.Pen.Color;
    resultat.CouleurRemplissage = ACanvas.Brush.Color;
    if (AMesureSeule) return resultat;

    // The shape drawn is held within the size of ARect, while RectForme keeps the full measured
    // box: a csRect measured 38 wide in a zone of 30 is drawn 30 wide but reported as 38.
    TRect boite = m.Boite;
    boite.Right = boite.Left + std::min(boite.Largeur(), ARect.Largeur());
    boite.Bottom = boite.Top + std::min(boite.Hauteur(), ARect.Hauteur());
    if (!DessinerContour(ACanvas, AForme, boite, ASurface, APerimetre, AGdiPlus)) return resultat;

    // In a triangle the text sits on the base.
    const int y = AForme == csTriangle ? boite.Bottom - ACanvas.Font.Height() : m.Y;
    // A solid brush would paint a rectangle behind the text, over the shape.
    ACanvas.Brush.Style = bsClear;
    ACanvas.TextOut(m.X, y, m.Affiche);
    return resultat;
}

TypeResultatForme DessinerFormeOrnafont(TCanvas& ACanvas, const TRect& ARect,
                                        const TypeInfoChar& AInfo, TypeCharShape AForme,
                                        const TCtrlColors& ACouleurs, TypeSurface ASurface,
                                        TypePerimetre APerimetre, bool AMesureSeule,
                                        bool AGdiPlus) {
    const TGardeCanvas garde(ACanvas);
    // DessinerForme sets no face of its own, so this one holds through measuring and drawing, and
    // MesurerTexte does not swap it for the small font.
    ACanvas.Font.SetName(NomPoliceOrnafont);
    const String chars = AInfo.CharsString();
    const bool avecBadge = AInfo.Superposition() != fsNone || !AInfo.SuperpositionText().empty();
    if (!avecBadge)
        return DessinerForme(ACanvas, AForme, ARect, ACouleurs, chars, ASurface, APerimetre,
                             AMesureSeule, AGdiPlus);

    // Measures with the real characters to learn where their ink goes; the shape itself is then
    // drawn with an empty text.
    TypeResultatForme resultat = DessinerForme(ACanvas, AForme, ARect, ACouleurs, chars, ASurface,
                                               APerimetre, true, AGdiPlus);
    // A kind that draws no shape draws no glyph either.
    if (AMesureSeule || AForme == csInvalid || AForme > csOctogon) return resultat;
    DessinerForme(ACanvas, AForme, ARect, ACouleurs, u"", ASurface, APerimetre, false, AGdiPlus);
    // A reference, so the squaring also changes the RectTexte returned. The square grows right and
    // down from the ink's corner to leave room for the badge: an ink of 12 × 18 becomes 18 × 18.
    TRect& carre = resultat.RectTexte;
    const int cote = std::max(carre.Largeur(), carre.Hauteur());
    carre.Right = carre.Left + cote;
    carre.Bottom = carre.Top + cote;
    // Works on a copy, so that the glyph takes the shape's font colour without altering the
    // caller's descriptor.
    TypeInfoChar info = AInfo;
    info.FontColor = ACouleurs.FFontColor;
    DessinerInfoChar(ACanvas, carre, info, taCenter, vaCenter, resultat.CouleurRemplissage);
    return resultat;
}

void PointsPolygoneRegulier(TPointArr& APoints, const TRect& ARect, int AN, double AAngleDepart) {
    APoints.clear();
    // An empty list has no first point to repeat at the end.
    if (AN < 1) return;
    // Only the width counts, for the centre's height as well: the polygon lies in a square at the
    // top of ARect. Four points from angle 0 in a square of 20 are (20,10), (10,20), (0,10) and
    // (10,0), clockwise on screen, then (20,10) again, so AN + 1 points are returned.
    const int largeur = ARect.Largeur();
    const int rayon = largeur / 2;
    const int cx = ARect.Left + largeur / 2, cy = ARect.Top + largeur / 2;
    for (int i = 0; i < AN; ++i) {
        const double angle = AAngleDepart + 2 * std::numbers::pi * i / AN;
        APoints.push_back(
            {cx + Arrondi(rayon * std::cos(angle)), cy + Arrondi(rayon * std::sin(angle))});
    }
    APoints.push_back(APoints.front());
}

}  // namespace vx
