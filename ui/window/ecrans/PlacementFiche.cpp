/*
 * Fits a form to a monitor's DPI, centres it there, and finds which monitor a form belongs to.
 * Centring rescales first and reads the size afterwards, because ChangeScale may change the width
 * and height being centred. The choice of monitor falls back to the primary one when no other form
 * can serve as reference.
 */
#include "ui/window/fiches/PlacementFiche.h"

#include "ui/window/controles/Fiche.h"
#include "ui/window/fiches/OrdreFenetres.h"

namespace vx {

void AdapterFicheAuMoniteur(TCustomForm& AFiche, const TMonitor& AMoniteur) {
    const int ppi = AMoniteur.PixelsPerInch;
    // A monitor that reports no DPI leaves the scale alone; going from 96 to 144 calls
    // ChangeScale(144, 96).
    if (ppi > 0 && ppi != AFiche.CurrentPPI()) AFiche.ChangeScale(ppi, AFiche.CurrentPPI());
}

void CentrerFicheSurMoniteur(TCustomForm& AFiche, const TMonitor& AMoniteur) {
    AdapterFicheAuMoniteur(AFiche, AMoniteur);
    const TRect place = CentrerDansZone(AMoniteur.WorkareaRect, AFiche.Width(), AFiche.Height());
    AFiche.SetBounds(place.Left, place.Top, place.Largeur(), place.Hauteur());
}

TMonitor MoniteurDeFiche(const TCustomForm& AFiche) {
    const auto moniteur = Screen::MonitorFromRect(AFiche.BoundsRect());
    return moniteur ? *moniteur : Screen::PrimaryMonitor();
}

TMonitor MoniteurParDefaut(TDefaultMonitor AChoix, const TCustomForm& AFiche) {
    const TCustomForm* reference = nullptr;
    switch (AChoix) {
        case dmDesktop:
            return MoniteurDeFiche(AFiche);
        case dmPrimary:
            return Screen::PrimaryMonitor();
        case dmMainForm:
            reference = FormePrincipale();
            break;
        case dmActiveForm:
            reference = FormeActive();
            break;
    }
    // A form is no reference for itself.
    if (!reference || reference == &AFiche) return Screen::PrimaryMonitor();
    return MoniteurDeFiche(*reference);
}

}  // namespace vx
