#pragma once
// Sizes are designed in pixels at 96 DPI and converted when used, by
// truncation toward zero, to the current resolution or to a control's own.
// TypeTailleSelonDPI remembers a width and a height with the resolution at
// which each was set, and reads them back at the control's resolution now.

namespace vx {

class TControl;

namespace VXDPI {

// The resolution the interface is drawn at (the window layer's current DPI).
int GetDPICourant();
bool EstHautDPI();
// AValeur × current DPI / 96, truncated toward zero.
int ValeurSelonDPI(int AValeur);
// AValeur × ADPI / 96, truncated toward zero.
int ValeurSelonDPIDonne(int AValeur, int ADPI);
// The standard width of small buttons and glyphs: 20 at 96 DPI.
int LargeurStandardSelonDPI();
// The same at a given resolution (a control's own).
int LargeurStandardSelonDPIDonne(int ADPI);
// Above 96 DPI, AValeur scaled by the height of "0" in the skin font over
// 14 (its height at 96 DPI); unchanged at 96 DPI or less.
int ValeurSelonHauteurPolice(int AValeur);
// The side of a menu item's check mark at the main form's resolution (the
// current one while there is no main form yet).
int HauteurCocheMenu();

}  // namespace VXDPI

struct TypeTailleSelonDPI {
    int DpiLargeur = 0;
    int DpiHauteur = 0;
    int Largeur = 0;
    int Hauteur = 0;
    TControl* Controle = nullptr;  // not owned

    static TypeTailleSelonDPI Create(TControl* AControl);
    void Init();
    // The DPI stored is 0 while the control is being designed.
    void SetLargeur(int AValeur);
    void SetHauteur(int AValeur);
    int GetLargeur() const;
    int GetHauteur() const;
};

}  // namespace vx
