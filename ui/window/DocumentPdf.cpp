/*
 * Writes a PDF by keeping a canvas attached to a Qt PDF writer from construction until Terminer.
 * The constructors meet in Commencer, which sets up the writer and attaches the canvas; the
 * attached state then decides whether new pages are still accepted. The destructor calls Terminer,
 * so an explicit call is optional.
 */
#include "ui/window/DocumentPdf.h"

#include <QIODevice>
#include <QPageLayout>
#include <QPageSize>
#include <algorithm>

#include "foundation/streams/Stream.h"
#include "ui/window/ErreursGraphiques.h"

namespace vx {

TDocumentPdf::TDocumentPdf(const String& AChemin, int AResolution)
    : TDocumentPdf(AChemin, AResolution, QSize{}) {}

TDocumentPdf::TDocumentPdf(const String& AChemin, int AResolution, QSize ATaillePagePoints)
    : FEcrivain(QString::fromStdU16String(AChemin)) {
    Commencer(AChemin, AResolution, ATaillePagePoints);
}

// The device is borrowed, not owned: it must stay alive and open until Terminer, or until this
// object is destroyed.
TDocumentPdf::TDocumentPdf(QIODevice& ASortie, int AResolution, QSize ATaillePagePoints)
    : FEcrivain(&ASortie) {
    Commencer(u"", AResolution, ATaillePagePoints);
}

void TDocumentPdf::Commencer(const String& ANom, int AResolution, QSize ATaillePagePoints) {
    // Resolution and page size are set before attaching, because Qt applies a layout to the first
    // page only if painting has not begun.
    FEcrivain.setResolution(AResolution);
    FixerTaille(ATaillePagePoints);
    FCanvas.Attacher(&FEcrivain);
    if (!FCanvas.EstAttache()) throw EWriteError(Graphiques_RS_PdfImpossible_S, {ANom});
    FCanvas.Font.SetPixelsPerInch(AResolution);
}

void TDocumentPdf::FixerTaille(QSize ATaillePagePoints) {
    if (ATaillePagePoints.width() <= 0 || ATaillePagePoints.height() <= 0) {
        FEcrivain.setPageLayout(
            QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(0, 0, 0, 0)));
        return;
    }
    // Page sizes are held upright; a wider page is the same size turned.
    const int petit = std::min(ATaillePagePoints.width(), ATaillePagePoints.height());
    // For example, 842 x 595 points is held as 595 x 842 with landscape orientation.
    const int grand = std::max(ATaillePagePoints.width(), ATaillePagePoints.height());
    const QPageSize taille(QSize(petit, grand), QString(), QPageSize::ExactMatch);
    FEcrivain.setPageLayout(QPageLayout(taille,
                                        ATaillePagePoints.width() > ATaillePagePoints.height()
                                            ? QPageLayout::Landscape
                                            : QPageLayout::Portrait,
                                        QMarginsF(0, 0, 0, 0)));
}

TDocumentPdf::~TDocumentPdf() {
    Terminer();
}

void TDocumentPdf::NouvellePage() {
    if (!FCanvas.EstAttache()) return;
    FEcrivain.newPage();
    ++FPages;
}

void TDocumentPdf::NouvellePage(QSize ATaillePagePoints) {
    if (!FCanvas.EstAttache()) return;
    // The layout must come first, since the writer uses it from the next newPage call. Later pages
    // keep this size until another is given.
    FixerTaille(ATaillePagePoints);
    NouvellePage();
}

void TDocumentPdf::SetCreateur(const String& ACreateur) {
    FEcrivain.setCreator(QString::fromStdU16String(ACreateur));
}

void TDocumentPdf::SetTitre(const String& ATitre) {
    FEcrivain.setTitle(QString::fromStdU16String(ATitre));
}

void TDocumentPdf::Terminer() {
    FCanvas.Detacher();
}

}  // namespace vx
