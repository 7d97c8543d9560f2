#pragma once
// Our popup lists (a combo box's dropped list), known while they show: the
// click filter (saisie/FiltreClics.h) tells its filters when a press falls
// in one, so that an in-place entry stays open. The list registers itself
// when it shows and goes when it hides. UI thread only.

class QWidget;

namespace vx {

void InscrireListeSurgissante(QWidget* AListe);
void RetirerListeSurgissante(QWidget* AListe);

}  // namespace vx
