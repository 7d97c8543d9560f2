#pragma once
// TVXAscenseurListe: the band a list panel puts beside its grid, made of a
// skinned scroll bar and the panel's tool buttons at its end. The bar
// moves the grid's first row (vertical band) or first scrolling column
// (horizontal band); the grid keeps the keyboard.

#include <cstdint>
#include <vector>

#include "ui/controls/conteneurs/PanneauSkin.h"
#include "ui/window/controles/BarreDefilement.h"

namespace vx {

class TVelmontListe;
class TVXCustomSkinListe;
class TVXFlatBoutonImage;
class TVXScrollBar;

class TVXAscenseurListe : public TVXSkinPanel {
public:
    TVXAscenseurListe(TComponent* AOwner, TVXCustomSkinListe* AListe, TScrollBarKind AKind);

    TVXCustomSkinListe* Liste() const { return FListe; }
    TVelmontListe* Grille() const { return FGrille; }
    TVXScrollBar* Ascenseur() const { return FAscenseur; }
    TScrollBarKind Kind() const { return FKind; }
    // The tool buttons, in the order they were added; the band owns them.
    const std::vector<TVXFlatBoutonImage*>& Boutons() const { return FBoutons; }
    // A new tool button at the end of the band (after those there).
    TVXFlatBoutonImage* AjouterBouton();

    // Lays the band out: the buttons, squares as thick as the band, at its
    // end (right or bottom), the bar over the rest.
    void Disposer();

protected:
    // The bar's scroll codes: once a scroll ends the grid takes the focus
    // back.
    virtual void DefilementAscenseur(TScrollCode ACode, int& APosition);
    // A key reaching the bar (it scrolls it) gives the focus back to the
    // grid, which keeps the keyboard.
    virtual void ToucheAscenseur(WORD& AKey, TShiftState AShift);
    // The bar's position moved: the grid's first row or first scrolling
    // column follows it.
    virtual void ChangementAscenseur();

private:
    void RendreFocusGrille();

    TVXCustomSkinListe* FListe;
    TVelmontListe* FGrille;
    TScrollBarKind FKind;
    TVXScrollBar* FAscenseur;
    std::vector<TVXFlatBoutonImage*> FBoutons;
};

}  // namespace vx
