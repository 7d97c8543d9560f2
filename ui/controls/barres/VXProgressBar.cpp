#include "ui/controls/barres/VXProgressBar.h"

#include "foundation/text/Format.h"
#include "ui/controls/styles/CrochetsStyle.h"
#include "ui/drawing/couleurs/JeuxCouleurs.h"
#include "ui/drawing/dpi/PreparationSkin.h"

namespace vx {

namespace {

const TInscriptionCrochetStyle kCrochet{u"TVXProgressBar", u"TVXProgressBarStyleHook"};

}  // namespace

TVXProgressBar::TVXProgressBar(TComponent* AOwner) : TProgressBar(AOwner) {
    ControlStyle |= csSetCaption;
    VXDPI::PreparerControleSkinTaille(this, StyleElementsTous);
    VXJeuxCouleurs::InitialiserPoliceStandard(&Font());
    FontChanged();
}

void TVXProgressBar::SetShowPerCent(bool A) {
    if (FShowPerCent == A) return;
    FShowPerCent = A;
    Invalidate();
}

String TVXProgressBar::TexteAffiche() const {
    if (!Caption().empty()) return Caption();
    const long long etendue = static_cast<long long>(Max()) - Min();
    if (!FShowPerCent || etendue <= 0) return {};
    // The share of the range done, so that a range not starting at 0 reads
    // right too.
    const long long fait = static_cast<long long>(Position()) - Min();
    return Format(u"%d%%", {static_cast<int>(fait * 100 / etendue)});
}

void TVXProgressBar::PaintBar(TCanvas& ACanvas) {
    TProgressBar::PaintBar(ACanvas);
    const String texte = TexteAffiche();
    if (texte.empty()) return;
    ACanvas.Font = Font();
    ACanvas.Brush.Style = bsClear;
    const TPoint taille = ACanvas.TextExtent(texte);
    const int x = (ClientWidth() - taille.X) / 2;
    const int y = (ClientHeight() - taille.Y) / 2;
    ACanvas.Font.SetColor(clWhite);
    ACanvas.TextOut(x + 1, y + 1, texte);
    ACanvas.Font.SetColor(clBlack);
    ACanvas.TextOut(x, y, texte);
}

void TVXProgressBar::Dispatch(TMessage& AMessage) {
    TProgressBar::Dispatch(AMessage);
    if (AMessage.Msg == CM_TEXTCHANGED) Invalidate();
}

}  // namespace vx
