/*
 * Builds the system fonts through one helper, so that they differ in colour alone; each call makes
 * a new font at the DPI current at that moment.
 */
#include "ui/window/ecrans/PolicesSysteme.h"

#include "ui/window/Dpi.h"

namespace vx {

namespace {

constexpr const char16_t* kFaceSysteme = u"Tahoma";
constexpr int kTaillePointsSysteme = 8;

TFont PoliceSysteme(TColor ACouleur) {
    TFont police;
    police.SetName(kFaceSysteme);
    police.SetPixelsPerInch(DpiCourant());
    police.SetSize(kTaillePointsSysteme);
    police.SetColor(ACouleur);
    return police;
}

}  // namespace

TFont PoliceMessageSysteme() {
    return PoliceSysteme(clWindowText);
}

TFont PoliceMenuSysteme() {
    return PoliceSysteme(clMenuText);
}

TFont PoliceBulleSysteme() {
    return PoliceSysteme(clInfoText);
}

}  // namespace vx
