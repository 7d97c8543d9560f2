/*
 * Lays out, measures and paints a glyph or a short text with its badge. The drawing calls end in
 * DessinerOuMesurer, which has Disposer compute both layouts and place their boxes, then paints
 * the background, the glyph and last the badge. The canvas font serves as the measuring tool, so a
 * second layout overwrites the font of the first; TypeDrawInfo therefore carries name, height and
 * style along, and AppliquerPolice sets them again before painting. A TGardeCanvas held during
 * that work gives the caller its canvas state back.
 */
#include "ui/icones/DessinOrnafont.h"

#include <algorithm>
#include <cmath>

#include "foundation/traces/TracePngEcran.h"
#include "ui/drawing/couleurs/JeuxCouleurs.h"
#include "ui/drawing/etats/GdiPlus.h"
#include "ui/drawing/texte/DessinTexte.h"
#include "ui/icones/GardeCanvas.h"
#include "ui/icones/PoliceOrnafont.h"
#include "ui/icones/Superpositions.h"
#include "ui/window/TexteGdi.h"

namespace vx {

namespace {

// The test against it is strict, so U+E000 itself counts as ordinary text. Surrogate halves
// (0xD800 to 0xDFFF) lie below it and do not make a text an icon text either.
constexpr char16_t kDebutCodesOrnafont = 0xE000;
constexpr StringView kPoliceTexte = u"Arial";

// Halves go to the even neighbour.
int Arrondi(double AValeur) {
    return static_cast<int>(std::nearbyint(AValeur));
}

// The size goes into the fit as the room available and comes back as the extent measured, hence
// the font height taken from Size.cy. Origin keeps its default, since a glyph is placed by its
// cell and not by its ink.
TypeDrawInfo DispositionGlyphe(TCanvas& ACanvas, StringView AChars, int AW, int AH) {
    TypeDrawInfo info;
    info.Texte = String(AChars);
    ACanvas.Font.SetName(NomPoliceOrnafont);
    ACanvas.Font.SetStyle({});
    info.Size = {AW, AH};
    VXDrawText::AjusterHauteurPolice(ACanvas, info.Size, AChars);
    info.FontName = ACanvas.Font.Name();
    info.FontStyles = ACanvas.Font.Style();
    info.FontHeight = info.Size.cy;
    TDebuggerListeImage::TraceOrnafontChar(AChars);
    return info;
}

// A text is scaled so that its ink, not its line, fills the height (or the
// width, for a text wider than high).
TypeDrawInfo DispositionTexte(TCanvas& ACanvas, StringView AChars, int AW, int AH) {
    TypeDrawInfo info;
    info.Texte = String(AChars);
    ACanvas.Font.SetName(kPoliceTexte);
    ACanvas.Font.SetStyle(TFontStyles{fsBold});
    info.Size = {AW, AH};
    // An empty text is neither fitted nor measured: it keeps AW × AH as its size, which makes the
    // scale below 1, and the font height already on the canvas.
    if (!AChars.empty()) {
        VXDrawText::AjusterHauteurPolice(ACanvas, info.Size, AChars);
        VXDrawText::MesurerEncreTexte(ACanvas, AChars, info.Size, info.Origin);
    }
    info.FontHeight = ACanvas.Font.Height();
    // Keeps a text without ink height out of the division. The width is divided by only when it
    // exceeds this height, so it is above zero there too.
    if (info.Size.cy > 0) {
        // For an ink of 30 × 10 in 45 × 20 the height alone would give 2, but the text is wider
        // than high, so the width limits the scale to 1.5 and the ink becomes 45 × 15.
        float echelle = static_cast<float>(AH) / static_cast<float>(info.Size.cy);
        if (info.Size.cy < info.Size.cx)
            echelle = std::min(echelle, static_cast<float>(AW) / static_cast<float>(info.Size.cx));
        const auto mettre = [echelle](int AValeur) {
            return static_cast<int>(static_cast<float>(AValeur) * echelle);
        };
        // Origin, size and font height take the same factor, or the ink would no longer start
        // where Origin says. Results are cut towards zero: 7 at 1.5 gives 10.
        info.Origin = {mettre(info.Origin.X), mettre(info.Origin.Y)};
        info.Size = {mettre(info.Size.cx), mettre(info.Size.cy)};
        // The scaled height exists only in the layout; the canvas font keeps the fitted one until
        // AppliquerPolice is called.
        info.FontHeight = mettre(info.FontHeight);
    }
    info.FontName = ACanvas.Font.Name();
    info.FontStyles = ACanvas.Font.Style();
    TDebuggerListeImage::TraceTexteBrut(AChars);
    return info;
}

enum class TypePlaceSurAxe { Debut, Fin, Centre };

// A box's extent on one axis, ATaille long, placed in the zone's
// [AZoneDebut, AZoneFin]. Centred, the end stays the zone's unless
// ARaccourcirAuCentre.
void PlacerSurAxe(int& ADebut, int& AFin, int AZoneDebut, int AZoneFin, int ATaille,
                  TypePlaceSurAxe APlace, bool ARaccourcirAuCentre) {
    // For a zone from 0 to 20 and a size of 8: Debut gives 0 to 8, Fin 12 to 20, and Centre 6 to
    // 20, or 6 to 14 when shortened. A size larger than the zone makes the centred start fall
    // before the zone: 26 gives -3.
    ADebut = AZoneDebut;
    AFin = AZoneFin;
    switch (APlace) {
        case TypePlaceSurAxe::Debut:
            AFin = ADebut + ATaille;
            break;
        case TypePlaceSurAxe::Fin:
            ADebut = AFin - ATaille;
            break;
        case TypePlaceSurAxe::Centre:
            ADebut += Arrondi((AZoneFin - AZoneDebut - ATaille) / 2.0);
            if (ARaccourcirAuCentre) AFin = ADebut + ATaille;
            break;
    }
}

// The box's top and bottom in AZone for an extent AHauteur high; centred,
// the bottom stays the zone's.
void PlacerVerticalement(TRect& ABoite, const TRect& AZone, int AHauteur,
                         TVerticalAlignment AAlignement) {
    const TypePlaceSurAxe place = AAlignement == vaTop      ? TypePlaceSurAxe::Debut
                                  : AAlignement == vaBottom ? TypePlaceSurAxe::Fin
                                                            : TypePlaceSurAxe::Centre;
    PlacerSurAxe(ABoite.Top, ABoite.Bottom, AZone.Top, AZone.Bottom, AHauteur, place, false);
}

void PlacerHorizontalement(TRect& ABoite, const TRect& AZone, int ALargeur,
                           TAlignment AAlignement) {
    // The box is shortened when centred, unlike on the vertical axis, so its width equals ALargeur
    // in the three cases. The badge relies on this, being placed from the right edge.
    const TypePlaceSurAxe place = AAlignement == taLeftJustify    ? TypePlaceSurAxe::Debut
                                  : AAlignement == taRightJustify ? TypePlaceSurAxe::Fin
                                                                  : TypePlaceSurAxe::Centre;
    PlacerSurAxe(ABoite.Left, ABoite.Right, AZone.Left, AZone.Right, ALargeur, place, true);
}

// Badge holds a layout only when AvecBadge is true.
struct TypeDisposition {
    TypeDrawInfo Principal;
    TypeDrawInfo Badge;
    bool AvecBadge = false;
};

// The glyph and its badge placed in the zone (the canvas font changes).
TypeDisposition Disposer(TCanvas& ACanvas, const TRect& AZone, const TypeInfoChar& AInfo,
                         StringView AChars, TAlignment AHorizontal, TVerticalAlignment AVertical) {
    // Changes the canvas font without restoring it; what remains afterwards is the font of the
    // last layout, the badge's when there is one. The caller must hold a guard and set the font
    // again before drawing.
    TypeDisposition d;
    d.Principal = CalculerDrawInfo(ACanvas, AChars, AZone.Largeur(), AZone.Hauteur());
    d.Principal.ZoneRect = AZone;

    const int largeurBadge = AZone.Largeur() / 2, hauteurBadge = AZone.Hauteur() / 2;
    const TypeCodeChar glypheBadge = DefinitionSuperposition(AInfo.Superposition()).Glyphe;
    // A text badge wins over a glyph badge when the descriptor has both. It goes straight to the
    // text layout, whatever characters it holds.
    if (!AInfo.SuperpositionText().empty()) {
        d.Badge = DispositionTexte(ACanvas, AInfo.SuperpositionText(), largeurBadge, hauteurBadge);
        d.AvecBadge = true;
    } else if (glypheBadge != 0) {
        const char16_t code[] = {glypheBadge};
        d.Badge = DispositionGlyphe(ACanvas, StringView(code, 1), largeurBadge, hauteurBadge);
        d.AvecBadge = true;
    }

    TypeDrawInfo& m = d.Principal;
    PlacerVerticalement(m.ZoneRect, AZone, m.Size.cy, AVertical);
    // With a badge the box is at least as wide as high, so that the badge
    // has a corner of its own.
    const int largeur =
        d.AvecBadge ? std::max(std::min(m.FontHeight, m.Size.cy), m.Size.cx) : m.Size.cx;
    PlacerHorizontalement(m.ZoneRect, AZone, largeur, AHorizontal);
    if (d.AvecBadge) {
        TypeDrawInfo& p = d.Badge;
        // The badge shares the glyph's box: its right edge is the box's, and its vertical place is
        // taken inside that box, not inside the whole zone. A glyph 10 wide and 20 high has a box
        // 20 wide, so a badge 10 wide covers only the right half, beside the glyph.
        p.ZoneRect = m.ZoneRect;
        p.ZoneRect.Left = p.ZoneRect.Right - p.Size.cx;
        PlacerVerticalement(p.ZoneRect, m.ZoneRect, p.Size.cy, AInfo.SupVAlign());
    }
    return d;
}

// The colour is not part of a layout, so callers set it themselves.
void AppliquerPolice(TCanvas& ACanvas, const TypeDrawInfo& AInfo) {
    ACanvas.Font.SetName(AInfo.FontName);
    ACanvas.Font.SetHeight(AInfo.FontHeight);
    ACanvas.Font.SetStyle(AInfo.FontStyles);
}

void DessinerBadge(TCanvas& ACanvas, const TypeDrawInfo& ABadge, const TypeInfoChar& AInfo,
                   TColor ACouleurBadge, TColor ACouleurFond) {
    const TRect& p = ABadge.ZoneRect;
    const TypeFondSuperposition fond = FondSuperposition(AInfo);
    ACanvas.Brush.Color = ACouleurFond;
    ACanvas.Brush.Style = bsSolid;
    ACanvas.Pen.Color = ACouleurFond;
    if (fond == fspRectangle) {
        // The height comes from Size.cy and not from the box, because the box of a centred badge
        // runs down to the bottom of the glyph's box. The background reaches one pixel beyond the
        // badge on each side.
        ACanvas.Rectangle(p.Left - 1, p.Top - 1, p.Right + 1, p.Top + ABadge.Size.cy + 1);
    } else if (fond == fspEllipse) {
        // The ellipse grows by a tenth on each side: a 20 × 10 badge gets 2 and 1 pixels more, one
        // under 10 pixels nothing.
        const int dx = ABadge.Size.cx / 10, dy = ABadge.Size.cy / 10;
        const TRect ellipse{p.Left - dx, p.Top - dy, p.Left + ABadge.Size.cx + dx,
                            p.Top + ABadge.Size.cy + dy};
        TGPGraphics graphics = CreerGraphicsLisse(ACanvas);
        GPEllipseRemplie(graphics, ACanvas, ellipse, 0, kHachurePleine);
    }

    // Without a brush the text leaves the background just painted visible around its strokes.
    // Taking Origin away from the position puts the ink, not the start of the line, on the box's
    // corner.
    ACanvas.Brush.Style = bsClear;
    // Twice the box, so that the text is never clipped.
    const int gauche = p.Left - ABadge.Origin.X, haut = p.Top - ABadge.Origin.Y;
    const TRect rect{gauche, haut, gauche + 2 * p.Largeur(), haut + 2 * p.Hauteur()};
    AppliquerPolice(ACanvas, ABadge);
    ACanvas.Font.SetColor(ACouleurBadge);
    // DT_NOPREFIX keeps an ampersand in the badge as a character instead of an underline mark.
    TDrawTextOptions options{dtoSingleLine, dtoNoEllipsis};
    if (fond == fspHalo) options.Inclure(dtoHalo);
    VXDrawText::DessinerTexteHalo(ACanvas, rect, ABadge.Texte, DT_NOPREFIX, options, ACouleurFond);
}

TRect DessinerOuMesurer(TCanvas& ACanvas, const TRect& AZone, const TypeInfoChar& AInfo,
                        TAlignment AHorizontal, TVerticalAlignment AVertical, TColor ABadgeBkg,
                        bool ADessiner) {
    const String chars = AInfo.CharsString();
    // Leaves before the guard is made, as the canvas has not been touched yet.
    if (!AInfo.Initialized() || AZone.EstVide()) return AZone;

    // Needed for measuring as well, because Disposer changes the font.
    const TGardeCanvas garde(ACanvas);
    if (AInfo.FontColor != clNone) ACanvas.Font.SetColor(AInfo.FontColor);
    // The colour in effect, the descriptor's or else the canvas's own; the badge colour is derived
    // from it too.
    const TColor couleurPolice = ACanvas.Font.Color();
    const TypeDisposition d = Disposer(ACanvas, AZone, AInfo, chars, AHorizontal, AVertical);
    if (!ADessiner) return d.Principal.ZoneRect;

    AppliquerPolice(ACanvas, d.Principal);
    ACanvas.Font.SetColor(couleurPolice);
    if (AInfo.BkgColor != clNone) {
        ACanvas.Brush.Color = AInfo.BkgColor;
        ACanvas.Brush.Style = bsSolid;
        // Fills the whole zone, not just the glyph's box, and so has to come before the glyph.
        ACanvas.FillRect(AZone);
    }
    ACanvas.Brush.Style = bsClear;
    const TRect& m = d.Principal.ZoneRect;
    ACanvas.TextOut(m.Left - d.Principal.Origin.X, m.Top - d.Principal.Origin.Y, chars);

    if (d.AvecBadge) {
        // The caller's colour comes first, then the descriptor's background, then the brush the
        // canvas came with. That one is read from the guard, since the brush has been changed on
        // the way.
        TColor fond = ABadgeBkg;
        if (fond == clNone)
            fond = AInfo.BkgColor != clNone ? AInfo.BkgColor : garde.BrushInitial().Color;
        DessinerBadge(ACanvas, d.Badge, AInfo, CouleurBadge(AInfo, couleurPolice), fond);
    }
    return m;
}

}  // namespace

// One icon character is enough for the whole string; an empty string gives false and so takes the
// text layout.
bool EstTexteOrnafont(StringView AChars) {
    return std::any_of(AChars.begin(), AChars.end(),
                       [](char16_t c) { return c > kDebutCodesOrnafont; });
}

TypeDrawInfo CalculerDrawInfo(TCanvas& ACanvas, StringView AChars, int AW, int AH) {
    return EstTexteOrnafont(AChars) ? DispositionGlyphe(ACanvas, AChars, AW, AH)
                                    : DispositionTexte(ACanvas, AChars, AW, AH);
}

TRect DessinerInfoChar(TCanvas& ACanvas, const TRect& AZone, const TypeInfoChar& AInfo,
                       TAlignment AHorizontal, TVerticalAlignment AVertical, TColor ABadgeBkg) {
    return DessinerOuMesurer(ACanvas, AZone, AInfo, AHorizontal, AVertical, ABadgeBkg, true);
}

// Shares the path of the real drawing, so the two agree on the box. The badge colour passed is
// never used, as the work stops before painting.
TRect DessinerSuperposition(TCanvas& ACanvas, const TRect& AZone, const TypeInfoChar& AInfo) {
    return DessinerOuMesurer(ACanvas, AZone, AInfo, taLeftJustify, vaTop, clNone, false);
}

TRect DessinerCaracteresOrnafont(TCanvas& ACanvas, const TRect& AZone, StringView AChars,
                                 TAlignment AHorizontal, TVerticalAlignment AVertical,
                                 TypeOrnafontSuperposition ASuperposition,
                                 TypeOrnafontColor ACouleurSuperposition, TypeOrnafontState AEtat,
                                 TVerticalAlignment AAlignementBadge, TColor ABadgeBkg,
                                 TColor ABkgColor) {
    // With clNone as its colour the descriptor takes over the font colour of the canvas.
    TypeInfoChar info = TypeInfoChar::CreateBaseString(AChars, clNone, AEtat);
    info.UpdateSuperposition(ASuperposition, ACouleurSuperposition, AAlignementBadge);
    info.BkgColor = ABkgColor;
    return DessinerInfoChar(ACanvas, AZone, info, AHorizontal, AVertical, ABadgeBkg);
}

TRect DessinerTexteOrnafont(TCanvas& ACanvas, const TRect& AZone, StringView AGlyphes,
                            TAlignment AAlignH, TVerticalAlignment AAlignV,
                            TypeOrnafontSuperposition ASuperposition,
                            TypeOrnafontColor AGenreCouleur, TVerticalAlignment AAlignBadge,
                            TypeOrnafontState AEtat, TColor ACouleurBadge, TColor ACouleurFond) {
    // The guard further down would only restore the icon colour set on the next line; this one
    // brings back the caller's.
    const TGardeCanvas garde(ACanvas);
    ACanvas.Font.SetColor(VXJeuxCouleurs::CouleurTrait(AEtat != efsDisabled));
    return DessinerCaracteresOrnafont(ACanvas, AZone, AGlyphes, AAlignH, AAlignV, ASuperposition,
                                      AGenreCouleur, AEtat, AAlignBadge, ACouleurBadge,
                                      ACouleurFond);
}

bool AjusterTailleGlyphe(TCanvas& ACanvas, TSize& ATaille, StringView AChars) {
    const String nom = ACanvas.Font.Name();
    const int hauteur = ACanvas.Font.Height();
    ACanvas.Font.SetName(NomPoliceOrnafont);
    ACanvas.Font.SetStyle(EstTexteOrnafont(AChars) ? TFontStyles{} : TFontStyles{fsBold});
    // ATaille is the room available on entry and the measured extent on return, so a caller that
    // reuses the variable for a second fit must reset it.
    const bool ajuste = VXDrawText::AjusterHauteurPolice(ACanvas, ATaille, AChars);
    ACanvas.Font.SetName(nom);
    ACanvas.Font.SetHeight(hauteur);
    return ajuste;
}

std::unique_ptr<TBitmap> BitmapInfoChar(TSize ATaille, const TypeInfoChar& AInfo,
                                        TColor ACouleurTransparente) {
    auto bitmap = std::make_unique<TBitmap>(ATaille.cx, ATaille.cy);
    TCanvas& canvas = bitmap->Canvas();
    const TRect tout{0, 0, ATaille.cx, ATaille.cy};
    canvas.Brush.Color = ACouleurTransparente;
    canvas.Brush.Style = bsSolid;
    // Every pixel starts in the transparent colour, so what the glyph does not cover shows
    // through. A descriptor with a background of its own paints over the whole of it, and a glyph
    // in the transparent colour would vanish.
    canvas.FillRect(tout);
    DessinerInfoChar(canvas, tout, AInfo, taCenter, vaCenter, ACouleurTransparente);
    bitmap->SetTransparentColor(ACouleurTransparente);
    bitmap->Transparent = true;
    return bitmap;
}

}  // namespace vx
