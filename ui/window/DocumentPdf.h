#pragma once
// A PDF document drawn page by page through a canvas (over QPdfWriter).
// Coordinates are pixels at the document's resolution (96 by default) on
// an A4 page; the font's PixelsPerInch is that resolution, so point sizes
// keep their size on paper. The file is complete after Terminer (or the
// document's destruction).

#include <QPdfWriter>
#include <memory>

#include "foundation/core/Types.h"
#include "ui/window/CanvasQt.h"

namespace vx {

class TDocumentPdf {
public:
    // Raises EWriteError when the file cannot be written.
    explicit TDocumentPdf(const String& AChemin, int AResolution = 96);
    ~TDocumentPdf();

    TCanvas& Canvas() { return FCanvas; }
    void NouvellePage();
    int NombrePages() const { return FPages; }
    void Terminer();

private:
    QPdfWriter FEcrivain;
    TCanvasQt FCanvas;
    int FPages = 1;
};

}  // namespace vx
