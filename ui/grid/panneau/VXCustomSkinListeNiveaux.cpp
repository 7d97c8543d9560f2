// The list panel's count labels and sort keys.

#include "ui/grid/panneau/CurseurTri.h"
#include "ui/grid/panneau/InfosLibelle.h"
#include "ui/grid/panneau/VXCustomSkinListe.h"

namespace vx {

TInfosLibelle* TVXCustomSkinListe::GetLibelleExtraction() const { return nullptr; }
TInfosLibelle* TVXCustomSkinListe::GetLibelleSelection() const { return nullptr; }
void TVXCustomSkinListe::AfficherInfos() {}
TCurseurTri* TVXCustomSkinListe::GetCurseurTri(std::int32_t) { return nullptr; }
void TVXCustomSkinListe::ChangerTri(TCurseurTri*, std::int32_t, std::int32_t) {}
void TVXCustomSkinListe::RevaliderTris() {}

}  // namespace vx
