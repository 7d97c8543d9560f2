// The count label's published face: it forwards to the band's label and
// has the band re-arrange when the label's size or visibility may change.

#include "ui/grid/panneau/InfosLibelle.h"

#include "ui/controls/libelles/VXLabel.h"
#include "ui/grid/panneau/VXAscenseurHListe.h"
#include "ui/grid/panneau/VXCustomSkinListe.h"

namespace vx {

TInfosLibelle::TInfosLibelle(TVXCustomSkinListe* AListe, TVXLabel* ALabel)
    : FSkinListe(AListe), FLabel(ALabel) {}

TAlignment TInfosLibelle::Alignment() const {
    return FLabel->Alignment();
}
void TInfosLibelle::SetAlignment(TAlignment AValue) {
    FLabel->SetAlignment(AValue);
}
String TInfosLibelle::Caption() const {
    return FLabel->Caption();
}

void TInfosLibelle::SetCaption(const String& AValue) {
    FLabel->SetCaption(AValue);
    // Each label is as wide as its text.
    if (TVXAscenseurHListe* bande = FSkinListe->AscenseurHorizontal()) bande->Arranger();
}

bool TInfosLibelle::Visible() const {
    return FLabel->Visible();
}

void TInfosLibelle::SetVisible(bool AValue) {
    FLabel->SetVisible(AValue);
    if (TVXAscenseurHListe* bande = FSkinListe->AscenseurHorizontal())
        bande->ActualiserVisibilite();
}

void TInfosLibelle::SetAutosize(bool AValue) {
    FAutosize = AValue;
    if (TVXAscenseurHListe* bande = FSkinListe->AscenseurHorizontal()) bande->Arranger();
}

String TInfosLibelle::LireBulle() const {
    return FLabel->Hint;
}

void TInfosLibelle::DefinirBulle(const String& AValue) {
    FLabel->SetHint(AValue);
    FLabel->ShowHint = true;
}

void TInfosLibelle::DefinirCouleurPolice(TColor AValue) {
    if (AValue == FCustomFontColor) return;
    FCustomFontColor = AValue;
    FSkinListe->AfficherInfos();
}

void TInfosLibelle::DefinirCouleurFond(TColor AValue) {
    if (AValue == FCustomColor) return;
    FCustomColor = AValue;
    FSkinListe->AfficherInfos();
}

}  // namespace vx
