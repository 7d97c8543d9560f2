/*
 * Builds the canvas's text, picture, state and clip operations on the primitives that derived
 * kinds supply. Text output works out position, background and clipping here, then ends in
 * DessinerTexte; a picture is handed to its own Dessiner, which draws back onto the canvas. The
 * public pen, brush, font and mode fields are read at the moment of each call, so they must be set
 * beforehand. The clip is a flag and a rectangle kept here, and ClipChange tells the derived kind
 * whenever they change.
 */
#include "ui/window/Canvas.h"

#include <algorithm>
#include <cmath>

#include "ui/window/Graphic.h"
#include "ui/window/TexteGdi.h"

namespace vx {

namespace {

constexpr double kPi = 3.14159265358979323846;

// (AX, AY) in the text's own axes, turned by the font's orientation.
TPoint Tourner(int AX, int AY, int ADixiemes) {
    if (ADixiemes == 0) return {AX, AY};
    // Angles are in tenths of a degree, counter-clockwise on a surface whose Y grows downwards:
    // with 900, (10, 0) becomes (0, -10), so the text runs upwards.
    const double angle = ADixiemes * kPi / 1800.0;
    const double c = std::cos(angle), s = std::sin(angle);
    return {static_cast<int>(std::lround(AX * c + AY * s)),
            static_cast<int>(std::lround(-AX * s + AY * c))};
}

}  // namespace

TCanvas::~TCanvas() = default;

void TCanvas::LineTo(int X, int Y) {
    DessinerLigne(PenPos, {X, Y});
    PenPos = {X, Y};
}

void TCanvas::DessinerTexteAvecFond(TPoint AOrigine, StringView ATexte, const TRect* AClip) {
    // Turned text gets no background, as FillRect fills only upright rectangles.
    if (FondOpaque && Brush.Style == bsSolid && Brush.Color != clNone && Font.Orientation() == 0) {
        const TMetriquesTexte& m = Metriques();
        TRect cellule{AOrigine.X, AOrigine.Y, AOrigine.X + m.Largeur(ATexte),
                      AOrigine.Y + m.Hauteur()};
        // FillRect knows nothing of AClip, so the cell is cut to it first; otherwise the
        // background would spill outside.
        if (AClip != nullptr) cellule = cellule.Intersection(*AClip);
        if (!cellule.EstVide()) FillRect(cellule);
    }
    DessinerTexte(AOrigine, ATexte, AClip);
}

void TCanvas::TextOut(int X, int Y, StringView ATexte) {
    const TMetriquesTexte& m = Metriques();
    const int largeur = m.Largeur(ATexte);
    const bool courante = (TextAlign & TA_UPDATECP) != 0;
    const TPoint reference = courante ? PenPos : TPoint{X, Y};
    int dx = 0, dy = 0;
    // TA_CENTER's bits include those of TA_RIGHT, so the masked value is compared whole; testing
    // the TA_RIGHT bit alone would also catch centred text. A centred text 80 wide starts 40 left
    // of the reference.
    if ((TextAlign & TA_CENTER) == TA_CENTER)
        dx = -largeur / 2;
    else if ((TextAlign & TA_CENTER) == TA_RIGHT)
        dx = -largeur;
    if ((TextAlign & TA_BASELINE) == TA_BASELINE)
        dy = -m.Ascent();
    else if ((TextAlign & TA_BASELINE) == TA_BOTTOM)
        dy = -m.Hauteur();
    const TPoint decalage = Tourner(dx, dy, Font.Orientation());
    DessinerTexteAvecFond({reference.X + decalage.X, reference.Y + decalage.Y}, ATexte, nullptr);
    // Measured from the reference point, not from the shifted origin. With the reference at (100,
    // 50) and a width of 30, PenPos becomes (130, 50), or (70, 50) when right-aligned; centred
    // text leaves it where it was.
    if (courante) {
        // Right-aligned output builds leftwards: the position moves to the
        // text's start; otherwise past its end.
        const TPoint avance = Tourner((TextAlign & TA_CENTER) == TA_RIGHT ? -largeur : largeur, 0,
                                      Font.Orientation());
        if ((TextAlign & TA_CENTER) != TA_CENTER)
            PenPos = {reference.X + avance.X, reference.Y + avance.Y};
    }
}

void TCanvas::TextRect(const TRect& R, int X, int Y, StringView ATexte) {
    // Fills the whole of R, not just the text's cell, so the text is then drawn without a
    // background of its own. TextAlign and PenPos play no part.
    if (FondOpaque && Brush.Style == bsSolid && Brush.Color != clNone) FillRect(R);
    DessinerTexte({X, Y}, ATexte, &R);
}

int TCanvas::DrawText(StringView ATexte, TRect& ARect, std::uint32_t AFlags) {
    const TDispositionTexte disposition = DisposerTexte(Metriques(), ATexte, ARect, AFlags);
    // Measuring stops here, before any drawing; this is the only case where ARect is changed.
    if ((AFlags & DT_CALCRECT) != 0) {
        ARect = disposition.Rect;
        return disposition.Hauteur;
    }
    const int hauteurLigne = Metriques().Hauteur();
    for (const TLigneTexte& ligne : disposition.Lignes) {
        // Clipping costs: only a line whose cell leaves the rectangle is clipped.
        const bool dedans = ligne.X >= ARect.Left && ligne.X + ligne.Largeur <= ARect.Right &&
                            ligne.Y >= ARect.Top && ligne.Y + hauteurLigne <= ARect.Bottom &&
                            Font.Orientation() == 0 && !Font.Style().Contient(fsItalic);
        const TRect* clip = ((AFlags & DT_NOCLIP) != 0 || dedans) ? nullptr : &ARect;
        for (const TSegmentTexte& segment : ligne.Segments)
            DessinerTexteAvecFond({ligne.X + segment.X, ligne.Y}, segment.Texte, clip);
    }
    return disposition.Hauteur;
}

void TCanvas::TextOutHalo(int X, int Y, StringView ATexte, TColor ACouleurHalo) {
    const TColor couleur = Font.Color();
    Font.SetColor(ACouleurHalo);
    // Calls DessinerTexte directly: a background fill would wipe out the copies already drawn. The
    // centre is skipped, being left for the real text, which comes last to lie on top.
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx)
            if (dx != 0 || dy != 0) DessinerTexte({X + dx, Y + dy}, ATexte, nullptr);
    Font.SetColor(couleur);
    DessinerTexte({X, Y}, ATexte, nullptr);
}

void TCanvas::Draw(int X, int Y, const TGraphic& AGraphic) {
    AGraphic.Dessiner(*this, {X, Y, X + AGraphic.Width(), Y + AGraphic.Height()}, 255);
}

void TCanvas::StretchDraw(const TRect& R, const TGraphic& AGraphic) {
    AGraphic.Dessiner(*this, R, 255);
}

void TCanvas::AlphaBlend(const TRect& R, const TGraphic& AGraphic, std::uint8_t AAlpha) {
    AGraphic.Dessiner(*this, R, AAlpha);
}

void TCanvas::CopyRect(const TRect& ADest, TCanvas& ACanvasSource, const TRect& ASource) {
    // A source that is not an image answers null, and nothing is copied.
    if (const QImage* image = ACanvasSource.Image(); image != nullptr)
        DessinerImage(ADest, *image, ASource, 255);
}

// The painting region is not part of the saved state, so RestoreDC leaves it as it is.
void TCanvas::SaveDC() {
    FEtats.push_back(
        {Pen, Brush, Font, PenPos, TextAlign, ArcDirection, FondOpaque, FAvecClip, FClip});
}

void TCanvas::RestoreDC() {
    // A restore without a matching save does nothing.
    if (FEtats.empty()) return;
    TEtat& e = FEtats.back();
    Pen = std::move(e.Pen);
    Brush = e.Brush;
    Font = std::move(e.Font);
    PenPos = e.PenPos;
    TextAlign = e.TextAlign;
    ArcDirection = e.ArcDirection;
    FondOpaque = e.FondOpaque;
    FAvecClip = e.AvecClip;
    FClip = e.Clip;
    // Only now, because e refers to the entry being removed. ClipChange follows once the restored
    // clip is in place.
    FEtats.pop_back();
    ClipChange();
}

TRect TCanvas::ClipRect() const {
    return FAvecClip ? FClip : Surface();
}

void TCanvas::SetClipRect(const TRect& R) {
    // The flag tells an empty clip, which hides everything, from no clip at all.
    FAvecClip = true;
    FClip = R;
    ClipChange();
}

void TCanvas::IntersectClipRect(const TRect& R) {
    // With no clip set, ClipRect gives the surface, so the first intersection is with that.
    SetClipRect(ClipRect().Intersection(R));
}

void TCanvas::AnnulerClip() {
    FAvecClip = false;
    ClipChange();
}

bool TCanvas::RectVisible(const TRect& R) const {
    if (R.Intersection(ClipRect()).EstVide()) return false;
    if (FRegion.empty()) return true;
    return std::any_of(FRegion.begin(), FRegion.end(),
                       [&](const TRect& r) { return !R.Intersection(r).EstVide(); });
}

}  // namespace vx
