/*
 * Records drawing calls as a list of entries instead of painting them, so that tests can compare
 * them. The drawing overrides give a name and integer arguments to Noter, which adds the colours
 * in force at that moment. Since the base class's TextOut and DrawText end in DessinerTexte, the
 * list shows where text lands after alignment and layout, not the call first made. Resume gives
 * the list as strings, and Appels gives the entries of one name.
 */
#include "ui/window/CanvasEnregistreur.h"

#include <cmath>

#include "foundation/text/Utf.h"

namespace vx {

// For example TextOut(5,7) "abc". The colours are left out, so a test on them must read the
// entries from Appels.
std::string TAppelCanvas::EnTexte() const {
    std::string texte = Nom + "(";
    for (std::size_t i = 0; i < Valeurs.size(); ++i) {
        if (i > 0) texte += ",";
        texte += std::to_string(Valeurs[i]);
    }
    texte += ")";
    // Text is quoted for TextOut even when empty, so that drawing an empty string still shows as
    // such.
    if (!Texte.empty() || Nom == "TextOut") texte += " \"" + Utf16VersUtf8(Texte) + "\"";
    return texte;
}

std::vector<std::string> TCanvasEnregistreur::Resume() const {
    std::vector<std::string> resume;
    for (const TAppelCanvas& a : FAppels) resume.push_back(a.EnTexte());
    return resume;
}

// Returns copies, in the order drawn; the name must match exactly.
std::vector<TAppelCanvas> TCanvasEnregistreur::Appels(std::string_view ANom) const {
    std::vector<TAppelCanvas> appels;
    for (const TAppelCanvas& a : FAppels)
        if (a.Nom == ANom) appels.push_back(a);
    return appels;
}

// The colours are copied now, so later changes to the pen, brush or font do not alter the entry.
// Texte starts empty; DessinerTexte fills it through the returned reference.
TAppelCanvas& TCanvasEnregistreur::Noter(std::string ANom, std::vector<int> AValeurs) {
    FAppels.push_back(
        {std::move(ANom), std::move(AValeurs), String(), Pen.Color, Brush.Color, Font.Color()});
    return FAppels.back();
}

void TCanvasEnregistreur::RoundRect(const TRect& R, int L, int H) {
    Noter("RoundRect", {R.Left, R.Top, R.Right, R.Bottom, L, H});
}

void TCanvasEnregistreur::Pie(const TRect& R, TPoint ADebut, TPoint AFin) {
    // ArcDirection goes last because the same two points give the opposite part of the ellipse
    // when it changes: 0 is counter-clockwise, 1 clockwise.
    Noter("Pie", {R.Left, R.Top, R.Right, R.Bottom, ADebut.X, ADebut.Y, AFin.X, AFin.Y,
                  static_cast<int>(ArcDirection)});
}

void TCanvasEnregistreur::Arc(const TRect& R, TPoint ADebut, TPoint AFin) {
    Noter("Arc", {R.Left, R.Top, R.Right, R.Bottom, ADebut.X, ADebut.Y, AFin.X, AFin.Y,
                  static_cast<int>(ArcDirection)});
}

void TCanvasEnregistreur::Polygon(std::span<const TPoint> APoints) {
    std::vector<int> valeurs;
    // Points are flattened in order: (1,2) and (3,4) give 1,2,3,4.
    for (const TPoint& p : APoints) valeurs.insert(valeurs.end(), {p.X, p.Y});
    Noter("Polygon", std::move(valeurs));
}

void TCanvasEnregistreur::Polyline(std::span<const TPoint> APoints) {
    std::vector<int> valeurs;
    for (const TPoint& p : APoints) valeurs.insert(valeurs.end(), {p.X, p.Y});
    Noter("Polyline", std::move(valeurs));
}

void TCanvasEnregistreur::AlphaBlend(const TRect& R, TColor ACouleur, std::uint8_t AAlpha) {
    // The blended colour is an argument, not the brush's, so it goes among the values, just before
    // the alpha.
    Noter("AlphaBlend",
          {R.Left, R.Top, R.Right, R.Bottom, static_cast<int>(ACouleur.Valeur()), AAlpha});
}

void TCanvasEnregistreur::SetPixel(int X, int Y, TColor ACouleur) {
    Noter("SetPixel", {X, Y, static_cast<int>(ACouleur.Valeur())});
}

void TCanvasEnregistreur::DessinerTexte(TPoint AOrigine, StringView ATexte, const TRect* AClip) {
    // Two values mean unclipped text, six mean text with its own clip. TextOutHalo leaves nine
    // entries, the first eight in the halo's colour.
    std::vector<int> valeurs{AOrigine.X, AOrigine.Y};
    if (AClip != nullptr)
        valeurs.insert(valeurs.end(), {AClip->Left, AClip->Top, AClip->Right, AClip->Bottom});
    Noter("TextOut", std::move(valeurs)).Texte = String(ATexte);
}

void TCanvasEnregistreur::DessinerLigne(TPoint ADebut, TPoint AFin) {
    Noter("Line", {ADebut.X, ADebut.Y, AFin.X, AFin.Y});
}

void TCanvasEnregistreur::DessinerImage(const TRect& ADest, const QImage&, const TRect& ASource,
                                        std::uint8_t AAlpha) {
    // Only the two rectangles and the alpha are kept; different pictures drawn at the same place
    // give equal entries.
    Noter("Image", {ADest.Left, ADest.Top, ADest.Right, ADest.Bottom, ASource.Left, ASource.Top,
                    ASource.Right, ASource.Bottom, AAlpha});
}

void TCanvasEnregistreur::DessinerEnregistrement(const TRect& ADest, const QPicture&) {
    NoterRect("Enregistrement", ADest);
}

void TCanvasEnregistreur::DessinerCheminLisse(const QPainterPath& AChemin, const TGPPen* APlume,
                                              const TGPBrush* APinceau, bool ADemiPixel) {
    // Only the path's bounding box is kept, widened to whole pixels: 10 to 20 moved by half a
    // pixel is 10.5 to 20.5, noted as 10 to 21. A path both filled and outlined is noted as
    // Remplir alone.
    QRectF boite = AChemin.boundingRect();
    if (ADemiPixel) boite.translate(0.5, 0.5);
    Noter(
        APinceau != nullptr ? "CheminLisse.Remplir" : "CheminLisse.Tracer",
        {static_cast<int>(std::floor(boite.left())), static_cast<int>(std::floor(boite.top())),
         static_cast<int>(std::ceil(boite.right())), static_cast<int>(std::ceil(boite.bottom()))});
    (void)APlume;
}

}  // namespace vx
