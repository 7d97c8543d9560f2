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

TMetafileCanvas::TMetafileCanvas(TMetafile& AMetafile) {
    AMetafile.Enregistrement() = QPicture();
    Attacher(&AMetafile.Enregistrement());
}

TMetafileCanvas::~TMetafileCanvas() {
    Detacher();
}

}  // namespace vx
