#include "ui/window/DocumentPdf.h"

#include <QPageSize>

#include "foundation/streams/Stream.h"
#include "ui/window/ErreursGraphiques.h"

namespace vx {

TDocumentPdf::TDocumentPdf(const String& AChemin, int AResolution)
    : FEcrivain(QString::fromStdU16String(AChemin)) {
    FEcrivain.setResolution(AResolution);
    FEcrivain.setPageSize(QPageSize(QPageSize::A4));
    FEcrivain.setPageMargins(QMarginsF(0, 0, 0, 0));
    FCanvas.Attacher(&FEcrivain);
    if (!FCanvas.EstAttache()) throw EWriteError(Graphiques_RS_PdfImpossible_S, {AChemin});
    FCanvas.Font.SetPixelsPerInch(AResolution);
}

TDocumentPdf::~TDocumentPdf() {
    Terminer();
}

void TDocumentPdf::NouvellePage() {
    if (!FCanvas.EstAttache()) return;
    FEcrivain.newPage();
    ++FPages;
}

void TDocumentPdf::Terminer() {
    FCanvas.Detacher();
}

}  // namespace vx
