// The count label's published face.

#include "ui/grid/panneau/InfosLibelle.h"

#include "ui/controls/libelles/VXLabel.h"
#include "ui/grid/panneau/VXCustomSkinListe.h"

namespace vx {

TInfosLibelle::TInfosLibelle(TVXCustomSkinListe* AListe, TVXLabel* ALabel)
    : FSkinListe(AListe), FLabel(ALabel) {}

String TInfosLibelle::Caption() const { return FLabel->Caption(); }
void TInfosLibelle::SetCaption(const String& AValue) { FLabel->SetCaption(AValue); }
bool TInfosLibelle::Visible() const { return FLabel->Visible(); }
void TInfosLibelle::SetVisible(bool AValue) { FLabel->SetVisible(AValue); }
void TInfosLibelle::SetAutosize(bool AValue) { FAutosize = AValue; }
String TInfosLibelle::LireBulle() const { return FLabel->Hint; }
void TInfosLibelle::DefinirBulle(const String& AValue) { FLabel->Hint = AValue; }
void TInfosLibelle::DefinirCouleurPolice(TColor AValue) { FCustomFontColor = AValue; }
void TInfosLibelle::DefinirCouleurFond(TColor AValue) { FCustomColor = AValue; }

}  // namespace vx
