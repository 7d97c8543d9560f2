#pragma once
// Anti-aliased drawing on a canvas: the canvas's pen and brush turned into
// anti-aliased ones, the glyphs of the skinned check boxes, radio buttons
// and toggle switches, pills, rounded rectangles, three dots and a plus in
// a circle. Outlines are drawn inside their rectangle (RectGPDansPlume).

#include <cstdint>

#include "foundation/core/Rect.h"
#include "ui/drawing/texte/TypesDessin.h"
#include "ui/window/Canvas.h"
#include "ui/window/GraphiquesLisses.h"

namespace vx {

struct TGPRectF {
    float X = 0, Y = 0, Largeur = 0, Hauteur = 0;
};

// An anti-aliased surface over the canvas.
TGPGraphics CreerGraphicsLisse(TCanvas& ACanvas);
// The colour resolved, with the alpha (0 means opaque).
TGPColor CouleurGP(TColor ACouleur, std::uint8_t AAlpha);
TGPPen PlumeGP(const TPen& APlume);
// AHachure kHachurePleine: the brush colour with the alpha; another style:
// hatches of the pen colour on the brush colour with the alpha.
TGPBrush PinceauGP(const TCanvas& ACanvas, int AHachure, std::uint8_t AAlpha);
// ARect inset by the pen's half width, so that an outline lies inside it.
TGPRectF RectGPDansPlume(const TCanvas& ACanvas, const TRect& ARect);

TGPRectF RectVersGPRect(const TRect& ARect);
TRect GPRectVersRect(const TGPRectF& ARect);
void SauverDC(TCanvas& ACanvas);
void RestaurerDC(TCanvas& ACanvas);

// The canvas primitives drawn smooth with the canvas's pen and brush; a
// fill does nothing when the brush is clear, an outline when the pen is.
void GPEllipse(TGPGraphics& AGraphics, TCanvas& ACanvas, const TRect& ARect);
void GPEllipseRemplie(TGPGraphics& AGraphics, TCanvas& ACanvas, const TRect& ARect,
                      std::uint8_t AAlpha, int AHachure);
void GPRectangle(TGPGraphics& AGraphics, TCanvas& ACanvas, const TRect& ARect, std::uint8_t AAlpha,
                 int AHachure);
void GPLigne(TGPGraphics& AGraphics, TCanvas& ACanvas, TPoint A, TPoint B);
// The points up to index ADernier.
void GPPolyligne(TGPGraphics& AGraphics, TCanvas& ACanvas, const TPointArr& APoints, int ADernier);
void GPPolygoneRempli(TGPGraphics& AGraphics, TCanvas& ACanvas, const TPointArr& APoints,
                      int ADernier, std::uint8_t AAlpha, int AHachure);
// Angles in degrees, clockwise on the screen.
void GPSecteurRempli(TGPGraphics& AGraphics, TCanvas& ACanvas, const TRect& ARect, float ADebut,
                     float ABalayage, std::uint8_t AAlpha, int AHachure);
void GPArc(TGPGraphics& AGraphics, TCanvas& ACanvas, const TRect& ARect, float ADebut,
           float ABalayage);
void GPSecteur(TGPGraphics& AGraphics, TCanvas& ACanvas, const TRect& ARect, float ADebut,
               float ABalayage);

// The glyphs of the skinned controls; the box sets Rond to False, the radio
// button and the switch to True.
void DessinerCaseACocher(TGPGraphics& AGraphics, TCanvas& ACanvas, const TRect& ARect,
                         TypeEtatCase AEtat);
// Leaves the canvas pen's width at a tenth of the glyph's.
void DessinerBoutonRadio(TGPGraphics& AGraphics, TCanvas& ACanvas, const TRect& ARect,
                         TypeEtatCase AEtat);
// The knob is at the right end when checked.
void DessinerInterrupteur(TGPGraphics& AGraphics, TCanvas& ACanvas, const TRect& ARect,
                          TypeEtatCase AEtat, int ALargeurPlume96);

void DessinerPilule(TCanvas& ACanvas, const TRect& ARect, std::uint8_t AAlpha);
// Two rounded corners on one side: 0 top, 1 right, 2 bottom, 3 left;
// filled only, in the brush colour.
void DessinerOnglet(TCanvas& ACanvas, const TRect& ARect, int ACote, int ARayon,
                    std::uint8_t AAlpha);
// A label with a point (side 0 at its left, 1 at its right with the label
// left of the anchor), centred on the anchor's top; its rectangle.
TRect DessinerEtiquetteFleche(TGPGraphics& AGraphics, TCanvas& ACanvas, const TRect& AAncre,
                              int ALargeurMax, StringView ATexte, int ACote, TColor ARemplissage,
                              TColor ACadre);
// A pill with its text and an optional picture at the left (0) or right
// (1); position 2 draws nothing.
void DessinerChip(TGPGraphics& AGraphics, TCanvas& ACanvas, const TRect& ARect, StringView ATexte,
                  const TGraphic* AImage, int APosition);
// Thick borders are nested one-pixel outlines.
void DessinerRectangleArrondi(TCanvas& ACanvas, const TRect& ARect, std::uint8_t AAlpha,
                              int ARayon);
// Nothing when the canvas's brush is clear; clNone is the main text colour.
void DessinerTroisPoints(TCanvas& ACanvas, const TRect& ARect, int ATaillePoint, TColor ACouleur);
void DessinerPlusDansCercle(TGPGraphics& AGraphics, TCanvas& ACanvas, TColor ACouleur,
                            const TRect& ARect);

}  // namespace vx
