#include "ui/controls/communs/RedimensionDifferee.h"

#include "ui/window/messages/Minuteries.h"

namespace vx {

void TRedimensionDifferee::Relancer() {
    Arreter();
    if (FControle.HandleAllocated()) FMinuterie = SetTimer(FControle.Handle(), kIdMinuterie, 1);
}

void TRedimensionDifferee::Arreter() {
    if (FMinuterie == 0) return;
    if (FControle.HandleAllocated()) KillTimer(FControle.Handle(), kIdMinuterie);
    FMinuterie = 0;
}

bool TRedimensionDifferee::Echeance(const TMessage& AMessage) {
    if (AMessage.Msg != WM_TIMER || AMessage.WParam != kIdMinuterie) return false;
    Arreter();
    return true;
}

bool TRedimensionDifferee::Solder() {
    if (FMinuterie == 0) return false;
    Arreter();
    return true;
}

}  // namespace vx
