#pragma once
// Our popup lists (a combo box's dropped list), known while they show: the
// click filter (saisie/FiltreClics.h) tells its filters when a press falls
// in one, so that an in-place entry stays open. The list registers itself
// when it shows and goes when it hides. While one of them shows, the
// window system answers that a drop-down list is open (the refresh
// service waits for it to close). UI thread only.

class QWidget;

namespace vx {

void InscrireListeSurgissante(QWidget* AListe);
void RetirerListeSurgissante(QWidget* AListe);
// One of the lists registered is shown now.
bool ListeSurgissanteAffichee();

}  // namespace vx
