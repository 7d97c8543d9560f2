/*
 * Scales pixel sizes by resolution in two ways. The VXDPI functions convert a 96-DPI value on the
 * spot, for the current resolution or a given one. TypeTailleSelonDPI instead stores each size
 * with its DPI and leaves the conversion to Lire at every read, so the stored number is never
 * rewritten and truncation does not build up over successive changes of resolution.
 */
#include "ui/drawing/dpi/ValeursDpi.h"

#include "ui/drawing/couleurs/JeuxCouleurs.h"
#include "ui/drawing/texte/DessinTexte.h"
#include "ui/window/Dpi.h"
#include "ui/window/MetriquesSysteme.h"
#include "ui/window/controles/Controle.h"
#include "ui/window/controles/Fiche.h"
#include "ui/window/fiches/OrdreFenetres.h"

namespace vx {

namespace VXDPI {

int GetDPICourant() {
    return DpiCourant();
}

bool EstHautDPI() {
    return GetDPICourant() > kDpiReference;
}

int ValeurSelonDPI(int AValeur) {
    return ValeurSelonDPIDonne(AValeur, GetDPICourant());
}

// Small buttons and glyphs, in pixels at 96 DPI.
constexpr int kLargeurStandard = 20;

int ValeurSelonDPIDonne(int AValeur, int ADPI) {
    // Multiplying first, in double, keeps the fraction until the cast: 20 at 120 DPI gives 25, 5
    // gives 6 and -5 gives -6.
    return static_cast<int>(static_cast<double>(AValeur) * ADPI / kDpiReference);
}

int LargeurStandardSelonDPI() {
    return ValeurSelonDPI(kLargeurStandard);
}

int LargeurStandardSelonDPIDonne(int ADPI) {
    return ValeurSelonDPIDonne(kLargeurStandard, ADPI);
}

int ValeurSelonHauteurPolice(int AValeur) {
    if (!EstHautDPI()) return AValeur;
    TFont police;
    VXJeuxCouleurs::InitialiserPoliceStandard(&police);
    const TSize taille = VXDrawText::TaillePoliceSelonDPI(&police, u"0", GetDPICourant());
    // With a "0" 21 pixels high, 20 becomes 30.
    return static_cast<int>(static_cast<double>(AValeur) * taille.cy / 14);
}

int HauteurCocheMenu() {
    const TCustomForm* principale = FormePrincipale();
    return GetSystemMetricsForDpi(SM_CYMENUCHECK,
                                  principale ? principale->CurrentPPI() : GetDPICourant());
}

}  // namespace VXDPI

namespace {

bool EnConception(const TControl* AControl) {
    return AControl->EtatContient(csDesigning);
}

int Lire(const TControl* AControl, int AValeur, int ADpi) {
    // In the designer the raw number is returned, so what is read is exactly what was entered.
    if (EnConception(AControl)) return AValeur;
    // A value stored at design time (DPI 0) is one of 96 DPI.
    const int dpi = ADpi == 0 ? kDpiReference : ADpi;
    // A width of 100 stored with DPI 0 reads as 150 on a control at 144 DPI; 150 stored at 144
    // reads as 100 at 96.
    return static_cast<int>(static_cast<double>(AControl->CurrentPPI()) * AValeur / dpi);
}

}  // namespace

// The control must not be null and has to outlive the structure, since the setters and getters go
// through it.
TypeTailleSelonDPI TypeTailleSelonDPI::Create(TControl* AControl) {
    TypeTailleSelonDPI t;
    t.DpiLargeur = t.DpiHauteur = AControl->CurrentPPI();
    t.Controle = AControl;
    return t;
}

// The stored resolutions and the control are kept; zero reads as zero at any of them.
void TypeTailleSelonDPI::Init() {
    Largeur = 0;
    Hauteur = 0;
}

void TypeTailleSelonDPI::SetLargeur(int AValeur) {
    Largeur = AValeur;
    DpiLargeur = EnConception(Controle) ? 0 : Controle->CurrentPPI();
}

void TypeTailleSelonDPI::SetHauteur(int AValeur) {
    Hauteur = AValeur;
    DpiHauteur = EnConception(Controle) ? 0 : Controle->CurrentPPI();
}

int TypeTailleSelonDPI::GetLargeur() const {
    return Lire(Controle, Largeur, DpiLargeur);
}

int TypeTailleSelonDPI::GetHauteur() const {
    return Lire(Controle, Hauteur, DpiHauteur);
}

}  // namespace vx
