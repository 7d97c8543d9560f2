#include "ui/window/Metafile.h"

#include "ui/window/ErreursGraphiques.h"

namespace vx {

int TMetafile::Width() const {
    return FLargeur > 0 ? FLargeur : FEnregistrement.boundingRect().width();
}

int TMetafile::Height() const {
    return FHauteur > 0 ? FHauteur : FEnregistrement.boundingRect().height();
}

void TMetafile::Dessiner(TCanvas& ACanvas, const TRect& ADest, std::uint8_t) const {
    ACanvas.DessinerEnregistrement(ADest, FEnregistrement);
}

void TMetafile::LoadFromStream(TStream&) {
    throw EInvalidGraphic(Graphiques_RS_EnregistrementSansFlux);
}

void TMetafile::SaveToStream(TStream&) const {
    throw EInvalidGraphic(Graphiques_RS_EnregistrementSansFlux);
}

TMetafileCanvas::TMetafileCanvas(TMetafile& AMetafile, int AResolution)
    : FMetafile(&AMetafile), FResolution(AResolution > 0 ? AResolution : 0) {
    AMetafile.Enregistrement() = QPicture();
    if (FResolution > 0) Font.SetPixelsPerInch(FResolution);
    Attacher(&AMetafile.Enregistrement());
}

TMetafileCanvas::~TMetafileCanvas() {
    Terminer();
}

void TMetafileCanvas::Terminer() {
    if (!EstAttache()) return;
    Detacher();
    // The recording's extent is what was drawn; a sized one keeps its size,
    // so that replaying it stretched keeps every drawing where it was.
    if (FMetafile->FLargeur > 0 && FMetafile->FHauteur > 0)
        FMetafile->Enregistrement().setBoundingRect(
            QRect(0, 0, FMetafile->FLargeur, FMetafile->FHauteur));
}

}  // namespace vx
