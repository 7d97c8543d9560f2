#include "ui/grid/panneau/InfosZoneLibre.h"

#include "foundation/text/ChainesBase.h"
#include "ui/grid/panneau/VXCustomSkinListe.h"

namespace vx {

void TInfosZoneLibre::SetCaption(const String& AValue) {
    String texte = Trim(AValue);
    if (texte == FCaption) return;
    FCaption = std::move(texte);
    Relayout();
}

void TInfosZoneLibre::SetVisible(bool AValue) {
    if (AValue == FVisible) return;
    FVisible = AValue;
    Relayout();
}

// A hidden panel is laid out when it shows (CreateWnd, Resize): no work
// for nothing while a screen fills a panel it has not shown yet.
void TInfosZoneLibre::Relayout() {
    if (FSkinListe && FSkinListe->Visible()) FSkinListe->Actualiser();
}

}  // namespace vx
