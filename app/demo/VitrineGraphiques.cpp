/*
 * Fills a panel supplied by the caller with two pie charts and their legends, drawn from fixed
 * sample values. The showcase owns all four controls, while the section is only their parent. Each
 * chart gets its values before its parent, and its legend once that legend has its own bounds and
 * parent.
 */
#include "app/demo/VitrineGraphiques.h"

#include "app/demo/VitrineControles.h"
#include "foundation/text/Format.h"
#include "ui/drawing/graphiques/Camembert.h"
#include "ui/drawing/graphiques/LegendeCamembert.h"
#include "ui/window/controles/Panneau.h"

namespace vx {

void ConstruireGraphiques(TVitrineControles& AVitrine, TPanel* ASection) {
    // A donut showing the hovered (or selected) value in its hole.
    auto* beignet = new TVXPieGraph(&AVitrine);
    // The chart ends at 24 + 180 = 204, so its legend, placed at 208, starts four units below it.
    beignet->SetBounds(4, 24, 180, 180);
    beignet->SetCaption(u"Postes par type");
    beignet->SetDonutMode(true);
    beignet->ShowHint = true;
    // The hole is narrow: the value as a whole number, the name alone below.
    beignet->OnValueDonut = [](TVXPieGraph*, TGraphValue* AValue, String& AValText,
                               String& AValDesc) {
        AValText = Format(u"%.0f", {AValue->ValDoubleNoNan()});
        AValDesc = AValue->ValName;
        return true;
    };
    beignet->Serie().AddValue(u"Serveurs", 12, TColor{0x3C14DC});
    beignet->Serie().AddValue(u"Postes fixes", 30, TColor{0xB48246});
    beignet->Serie().AddValue(u"Portables", 18, TColor{0x32CD32});
    beignet->Serie().AddValue(u"Tablettes", 5, TColor{0x00A5FF});
    beignet->SetParent(ASection);
    auto* legendeBeignet = new TVXPieLegend(&AVitrine);
    legendeBeignet->SetBounds(4, 208, 100, 100);
    legendeBeignet->SetParent(ASection);
    beignet->SetLegend(legendeBeignet);
    // The selection comes after the values are added, since it takes one of them from the series.
    beignet->SelectValue(beignet->Serie()[1], false);

    // A pie with its labels, small values grouped, and a null value.
    auto* camembert = new TVXPieGraph(&AVitrine);
    camembert->SetBounds(190, 24, 306, 180);
    camembert->SetCaption(u"Alertes par gravité");
    // The values add up to 94, so Tests, at 1, spans 360 / 94, about 3.8 degrees, just under this
    // limit, while Critiques, at 6, spans about 23. Changing any value shifts the total and can
    // move a slice across the limit.
    camembert->RegroupAngleLessThan = 4;
    camembert->ShowHint = true;
    camembert->Serie().AddValue(u"Critiques", 6, TColor{0x0000D0});
    camembert->Serie().AddValue(u"Majeures", 14, TColor{0x0080FF});
    camembert->Serie().AddValue(u"Mineures", 25, TColor{0x00D0FF});
    camembert->Serie().AddValue(u"Informations", 48, TColor{0xD0A040});
    camembert->Serie().AddValue(u"Tests", 1, TColor{0x808000});
    camembert->Serie().AddValue(u"Inconnues", 0, TColor{0x404040});
    camembert->SetParent(ASection);
    auto* legendeCamembert = new TVXPieLegend(&AVitrine);
    legendeCamembert->SetBounds(190, 208, 100, 60);
    legendeCamembert->SetParent(ASection);
    camembert->SetLegend(legendeCamembert);
}

}  // namespace vx
