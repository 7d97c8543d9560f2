#include "app/demo/PanneauHtml.h"

#include "ui/html/DrawHTML.h"
#include "ui/html/HoteCanvas.h"

namespace vx {

TPanneauHtml::TPanneauHtml(TComponent* AOwner) : TCustomControl(AOwner) {
    SetColor(clWindow);
}

TPanneauHtml::~TPanneauHtml() = default;

void TPanneauHtml::SetHtml(String AHtml) {
    FHtml = std::move(AHtml);
    Invalidate();
}

void TPanneauHtml::Paint() {
    TCanvas& canvas = *Canvas();
    canvas.Brush.Color = Color();
    canvas.Brush.Style = bsSolid;
    canvas.FillRect(ClientRect());
    // Laid out again at each paint: the text is short, and the width or the
    // resolution may have changed.
    canvas.Font = Font();
    THoteCanvas hote(canvas);
    THtmlDocument document(&hote);
    document.SetCouleursAuto(false);
    document.SetHTMLString(FHtml);
    document.SetDefaultFont(Font().Name(), Font().Size(), {});
    TypeDrawErrors erreurs;
    document.Draw(ClientRect(), {}, erreurs);
}

}  // namespace vx
