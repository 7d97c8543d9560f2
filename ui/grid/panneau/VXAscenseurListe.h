#pragma once
// TVXAscenseurListe: the band a list panel puts beside its grid, made of a
// skinned scroll bar of one kind and the panel's tool buttons. The band
// routes its bar's scroll, key and change events and its own resizing to
// the operations below; how they map the bar to the grid and lay the band
// out is the list panel's own scrolling, built with it.

#include <memory>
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
    ~TVXAscenseurListe() override;

    TVXCustomSkinListe* Liste() const { return FListe; }
    TVelmontListe* Grille() const { return FGrille; }
    TVXScrollBar* Ascenseur() const { return FAscenseur; }
    TScrollBarKind Kind() const { return FKind; }
    // The tool buttons of the band, which frees them when it goes.
    std::vector<std::unique_ptr<TVXFlatBoutonImage>>& Boutons() { return FBoutons; }

protected:
    // Places the bar and the tool buttons in the band; run on each resize.
    virtual void Disposer();
    // A scroll action on the bar (its code, the position it asks for).
    virtual void DefilementAscenseur(TScrollCode ACode, int& APosition);
    // A key pressed on the bar.
    virtual void ToucheAscenseur(WORD& AKey, TShiftState AShift);
    // The bar's position changed.
    virtual void ChangementAscenseur();

private:
    TVXCustomSkinListe* FListe;
    TVelmontListe* FGrille;
    TScrollBarKind FKind;
    TVXScrollBar* FAscenseur;
    std::vector<std::unique_ptr<TVXFlatBoutonImage>> FBoutons;
};

}  // namespace vx
