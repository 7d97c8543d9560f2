#pragma once
// A form placed on a monitor: scaled first to the monitor's DPI (a form
// made at 96 DPI shown on a 144-DPI monitor grows by half, its controls
// and fonts with it), then centred in the monitor's work area.

#include "ui/window/Ecrans.h"

namespace vx {

class TCustomForm;

// Scales the form to the monitor's DPI when its own differs (ChangeScale).
void AdapterFicheAuMoniteur(TCustomForm& AFiche, const TMonitor& AMoniteur);
// AdapterFicheAuMoniteur, then the form centred in the work area.
void CentrerFicheSurMoniteur(TCustomForm& AFiche, const TMonitor& AMoniteur);
// The monitor the form stands on (the nearest to its bounds), or the
// primary one.
TMonitor MoniteurDeFiche(const TCustomForm& AFiche);
// The monitor AChoix names for the form (see TDefaultMonitor).
TMonitor MoniteurParDefaut(TDefaultMonitor AChoix, const TCustomForm& AFiche);

}  // namespace vx
