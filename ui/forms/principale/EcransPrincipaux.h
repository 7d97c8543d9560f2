#pragma once
// The look of the console's main screens: the coloured top bar that carries
// the tool bar and lets the user drag the window, the flat rounded text
// buttons laid on it, and the tool bar's colours as the window is active
// or not.
//
//   auto* bandeau = new TBorderPanel(fenetre);        // 24 px, at the top
//   auto* barre = new TVXToolBar(fenetre);
//   // droite: a 40-px panel at the tool bar's right end
//   auto* aide = new TBoutonSansImageEcranPrincipaux(droite, u"Assistance",
//                                                    TColor(0x4B4B4B), clWhite,
//                                                    TColor(0xC5C5C5));
//   aide->SetParent(droite);                          // 36 px high
//   auto couleurs = [=](bool AActive) {
//       AppliquerCouleursBarre(barre, AActive);
//       bandeau->SetCouleur(barre->FCouleurFond);
//   };
//   fenetre->OnActivate = [=](TControl*) { couleurs(true); };
//   fenetre->OnDeactivate = [=](TControl*) { couleurs(false); };
//
// The window frame belongs to the window manager here: nothing paints over
// it, so the bar's colour stops at the client area.

#include "ui/controls/boutons/VXFlatBoutonImage.h"
#include "ui/controls/conteneurs/PanneauSkin.h"

namespace vx {

class TCustomForm;
class TVXToolBar;

// The top bar of a main window: a plain coloured band over the window's
// width; a left-button press on it starts moving the window (the window
// system then follows the pointer), other buttons move nothing.
class TBorderPanel : public TVXSkinPanel {
public:
    static constexpr int kHauteur = 24;

    // Parented to AFenetrePrincipale at once, aligned to its top.
    explicit TBorderPanel(TCustomForm* AFenetrePrincipale);

    TCustomForm* FenetrePrincipale() const { return FFenetrePrincipale; }
    TColor Couleur() const { return FCouleur; }
    void SetCouleur(TColor AValue);

protected:
    void Paint() override;
    void MouseDown(TMouseButton AButton, TShiftState AShift, int X, int Y) override;

private:
    TCustomForm* FFenetrePrincipale;
    // The bar's dark grey until the window gives its own.
    TColor FCouleur;
};

// A flat text button of the main screens: a rounded white frame on its
// face colour, its caption centred in bold Tahoma 9, in one colour while
// hot or pressed and another otherwise. It takes no focus. Parented, it
// takes its caption's width and its parent's height minus 4; from then on
// its size is the caller's.
class TBoutonSansImageEcranPrincipaux : public TVXFlatBoutonImage {
public:
    static constexpr int kRayonCadre = 14;

    TBoutonSansImageEcranPrincipaux(TComponent* AOwner, String ACaption, TColor ACouleurFace,
                                    TColor ACouleurTexteSurvol, TColor ACouleurTexte);

    void SetParent(TWinControl* AParent) override;

    const String& Libelle() const { return FLibelle; }
    TColor CouleurTexteSurvol() const { return FCouleurTexteSurvol; }
    TColor CouleurTexte() const { return FCouleurTexte; }
    // The caption's colour in the button's present state.
    TColor CouleurTexteCourante() const;

protected:
    void Paint() override;

private:
    TColor FCouleurTexteSurvol;
    TColor FCouleurTexte;
    String FLibelle;
};

// The tool bar's colours for an active (True) or inactive window: the bar
// in the neutral dark grey, its captions white when active, light grey
// when not; the bar is repainted.
void AppliquerCouleursBarre(TVXToolBar* ABarre, bool AActive);

}  // namespace vx
