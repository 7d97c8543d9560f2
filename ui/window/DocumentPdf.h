#pragma once
// A PDF document drawn page by page through a canvas (over QPdfWriter).
// Coordinates are pixels at the document's resolution (96 by default); the
// font's PixelsPerInch is that resolution, so point sizes keep their size
// on paper. Pages are A4 portrait unless a size is given, page by page in
// points (a width larger than the height makes a landscape page). The file
// or the output device is complete after Terminer (or the document's
// destruction).

#include <QPdfWriter>
#include <QSize>
#include <memory>

#include "foundation/core/Types.h"
#include "ui/window/CanvasQt.h"

class QIODevice;

namespace vx {

class TDocumentPdf {
public:
    // Raises EWriteError when the file cannot be written.
    explicit TDocumentPdf(const String& AChemin, int AResolution = 96);
    // The first page's size in points (empty: A4 portrait).
    TDocumentPdf(const String& AChemin, int AResolution, QSize ATaillePagePoints);
    // Into an open device (a buffer); raises EWriteError when it cannot be
    // written.
    TDocumentPdf(QIODevice& ASortie, int AResolution, QSize ATaillePagePoints);
    ~TDocumentPdf();

    TCanvas& Canvas() { return FCanvas; }
    // Peintre of the current page (to replay recordings at their own
    // resolution).
    QPainter& Peintre() { return FCanvas.Peintre(); }
    void NouvellePage();
    // The next page at this size in points.
    void NouvellePage(QSize ATaillePagePoints);
    int NombrePages() const { return FPages; }
    void SetCreateur(const String& ACreateur);
    void SetTitre(const String& ATitre);
    void Terminer();

private:
    void Commencer(const String& ANom, int AResolution, QSize ATaillePagePoints);
    void FixerTaille(QSize ATaillePagePoints);

    QPdfWriter FEcrivain;
    TCanvasQt FCanvas;
    int FPages = 1;
};

}  // namespace vx
