#pragma once
// Drawing primitives every printed page uses, on any canvas (printer,
// recording, PDF page, screen preview): lines and frames, one-line texts
// placed and cut in a rectangle, texts fitted by shrinking the font,
// wrapped multi-line texts, rotated fonts and images (optionally grey).

#include <vector>

#include "foundation/core/EnsembleEnum.h"
#include "ui/drawing/texte/TypesDessin.h"
#include "ui/window/Canvas.h"
#include "ui/window/Graphic.h"
#include "ui/window/Police.h"

namespace vx {

enum TypeTraitCellule : std::uint8_t {
    impTraitHaut,
    impTraitBas,
    impTraitGauche,
    impTraitDroite,
    impTraitCadre
};
using TypeTraitsCellule = EnsembleEnum<TypeTraitCellule>;

class TDessinImp {
public:
    TDessinImp() = delete;

    // Keeps the font's point size at a new resolution; False when the
    // resolution was already that one.
    static bool AdapterResolutionFont(int APixelsPerInch, TFont& AFont);
    // With impTraitCadre one closed outline; otherwise each side asked, top,
    // right, bottom, left, end points left out as a line leaves them.
    static void EncadrerRect(TCanvas& ACanvas, const TRect& ARect, TypeTraitsCellule ATraits);
    static void TracerTrait(TCanvas& ACanvas, int X1, int Y1, int X2, int Y2);
    // A copy of the model turned by AAngle tenths of a degree.
    static TFont CreerPoliceInclinee(const TFont& AModele, int AAngle);

    // One line in ARect, aligned both ways (AAlignVert: taLeftJustify = top,
    // taRightJustify = bottom), cut with the marker when asked and too wide.
    static void EcrireTexte(TCanvas& ACanvas, const TRect& ARect, StringView ATexte,
                            TAlignment AAlignHoriz, TAlignment AAlignVert, bool ACouperSiDepasse,
                            StringView ATexteCoupure);
    // As EcrireTexte with the font shrunk until the text fits, not below
    // ATailleMin pixels (0: not shrunk); the font is restored.
    static void EcrireTexteAjuste(TCanvas& ACanvas, const TRect& ARect, StringView ATexte,
                                  int ATailleMin, TAlignment AAlignHoriz, TAlignment AAlignVert,
                                  bool ACouperSiDepasse, StringView ATexteCoupure);
    // A left and a right text on one line; the font shrunk to fit both
    // stays on the canvas.
    static void EcrireTextesDroiteEtGaucheAjustes(TCanvas& ACanvas, const TRect& ARect,
                                                  StringView ATexteDroite, StringView ATexteGauche,
                                                  int ATailleMin, TAlignment AAlignVert);
    // The text shortened to ALargeur pixels, ending with the marker (which
    // may be all that is left); a text that fits comes back unchanged.
    static String CouperTexte(TCanvas& ACanvas, int ALargeur, StringView ATexte,
                              StringView ATexteCoupure);
    // Wrapped text in ARect; False when not one line fits or the text could
    // not be wrapped (it is then written once, cut).
    static bool EcrireTexteMultiligne(TCanvas& ACanvas, const TRect& ARect, StringView ATexte,
                                      TAlignment AAlignHoriz, TAlignment AAlignVert,
                                      int AMargeVertical, StringView ASeparateur,
                                      StringView ATexteCoupure, bool ACouperChaineSansSeparateur);
    // The character height at which the text fits in ARect (0: empty
    // rectangle); the font is left as it was.
    static int CalculerTaillePolice(TCanvas& ACanvas, const TRect& ARect, StringView ATexte);
    // One paragraph into lines of at most ALargeurMax pixels, appended to
    // ATableauChaine. A word wider than the limit is cut: with
    // ACouperChaineSansSeparateur it goes on over the next lines, without
    // it the line keeps what fits plus one character (so that drawing it
    // cuts it with the marker). False when no line could be made.
    static bool DecomposerTexte(TCanvas& ACanvas, StringView AChaineADecouper, int ALargeurMax,
                                StringView ASeparateur, std::vector<String>* ATableauChaine,
                                bool ACouperChaineSansSeparateur);
    // The same for CR-LF separated paragraphs, in order.
    static bool DecomposerTexteAvecRetourChariot(TCanvas& ACanvas, StringView AChaineADecouper,
                                                 int ALargeurMax, StringView ASeparateur,
                                                 std::vector<String>* ATableauChaine,
                                                 bool ACouperChaineSansSeparateur);
    // The font's name and a height of AHauteur points on the current
    // report's target (ConvertisseurUnitesCourant, which must be set).
    static void FixerPolice(TFont& APolice, StringView ANomPolice, int AHauteur);
    // ARect shrunk around its centre to ATauxReduction of its size.
    static TRect ReduireRect(const TRect& ARect, double ATauxReduction);
    // The image stretched into ARect over AColorFondImage (clDefault: the
    // canvas brush's colour), in shades of grey when asked. Nothing without
    // an image.
    static void DessinerImageSurCanvas(TCanvas& Canvas, const TRect& ARect, const TGraphic* AImage,
                                       bool ANiveauDeGris, TColor AColorFondImage);

    // The height of the font's characters (its em), in pixels.
    static int HauteurCaracteres(TCanvas& ACanvas);
    static void SetHauteurCaracteres(TCanvas& ACanvas, int AHauteur);
};

// The grey a colour prints as: 0.3 R + 0.59 G + 0.11 B, rounded.
std::uint8_t NiveauDeGris(std::uint8_t R, std::uint8_t G, std::uint8_t B);

}  // namespace vx
