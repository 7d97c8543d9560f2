#pragma once
// TMetafile: a recording of drawing calls (over QPicture), replayed onto
// any canvas, stretched to the rectangle it is drawn in. A TMetafileCanvas
// records into it; the recording is complete when that canvas is
// destroyed (or Terminer is called). Recordings are made by the program
// only: they are not read from streams (outside metafiles are not played).
// A recording given a size (a printed page) is that size wherever it is
// replayed, however little of it was drawn on.

#include <QPicture>

#include "ui/window/CanvasQt.h"
#include "ui/window/Graphic.h"

namespace vx {

class TMetafile : public TGraphic {
public:
    // The size it is drawn at by Draw; by default the recording's extent.
    int Width() const override;
    int Height() const override;
    void SetSize(int ALargeur, int AHauteur) {
        FLargeur = ALargeur;
        FHauteur = AHauteur;
    }

    const QPicture& Enregistrement() const { return FEnregistrement; }
    QPicture& Enregistrement() { return FEnregistrement; }

    void Dessiner(TCanvas& ACanvas, const TRect& ADest, std::uint8_t AAlpha) const override;
    // Both raise EInvalidGraphic.
    void LoadFromStream(TStream& AFlux) override;
    void SaveToStream(TStream& AFlux) const override;

private:
    friend class TMetafileCanvas;
    QPicture FEnregistrement;
    int FLargeur = 0;
    int FHauteur = 0;
};

class TMetafileCanvas : public TCanvasQt {
public:
    // AResolution: the pixels per inch of the device the recording stands
    // for (a printer's, 600 for a PDF page); the font's point sizes are
    // taken at it. 0: none given (the font keeps its own).
    explicit TMetafileCanvas(TMetafile& AMetafile, int AResolution = 0);
    ~TMetafileCanvas() override;
    void Terminer();
    int Resolution() const { return FResolution; }

private:
    TMetafile* FMetafile;
    int FResolution;
};

}  // namespace vx
