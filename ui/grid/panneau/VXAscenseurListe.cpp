// The scroll-bar band of a list panel: its bar, its tool buttons and its
// layout.
#include "ui/grid/panneau/VXAscenseurListe.h"

#include <algorithm>

#include "ui/controls/barres/VXScrollBar.h"
#include "ui/controls/boutons/VXFlatBoutonImage.h"
#include "ui/drawing/couleurs/JeuxCouleurs.h"
#include "ui/grid/moteur/VelmontListe.h"
#include "ui/grid/panneau/VXCustomSkinListe.h"

namespace vx {

TVXAscenseurListe::TVXAscenseurListe(TComponent* AOwner, TVXCustomSkinListe* AListe,
                                     TScrollBarKind AKind)
    : TVXSkinPanel(AOwner),
      FListe(AListe),
      FGrille(AListe ? AListe->Grille() : nullptr),
      FKind(AKind),
      FAscenseur(new TVXScrollBar(this)) {
    FAscenseur->SetKind(AKind);
    FAscenseur->SetParent(this);
    FAscenseur->OnScroll = [this](TControl*, TScrollCode ACode, int& APosition) {
        DefilementAscenseur(ACode, APosition);
    };
    FAscenseur->OnKeyDown = [this](TControl*, WORD& AKey, TShiftState AShift) {
        ToucheAscenseur(AKey, AShift);
    };
    FAscenseur->OnChange = [this](TControl*) { ChangementAscenseur(); };
    OnResize = [this](TControl*) { Disposer(); };
    SetColor(VXJeuxCouleurs::CouleurGrisMoyen());
}

TVXFlatBoutonImage* TVXAscenseurListe::AjouterBouton() {
    auto* bouton = new TVXFlatBoutonImage(this);
    bouton->SetParent(this);
    FBoutons.push_back(bouton);
    Disposer();
    return bouton;
}

void TVXAscenseurListe::Disposer() {
    const bool vertical = FKind == sbVertical;
    const int epaisseur = vertical ? Width() : Height();
    const int longueur = vertical ? Height() : Width();
    const int nombre = static_cast<int>(FBoutons.size());
    // The bar keeps what the buttons leave, never less than nothing.
    const int barre = std::max(longueur - nombre * epaisseur, 0);
    int debut = barre;
    for (TVXFlatBoutonImage* bouton : FBoutons) {
        if (vertical)
            bouton->SetBounds(0, debut, epaisseur, epaisseur);
        else
            bouton->SetBounds(debut, 0, epaisseur, epaisseur);
        debut += epaisseur;
    }
    if (vertical)
        FAscenseur->SetBounds(0, 0, epaisseur, barre);
    else
        FAscenseur->SetBounds(0, 0, barre, epaisseur);
}

void TVXAscenseurListe::DefilementAscenseur(TScrollCode ACode, int& /*APosition*/) {
    if (ACode == scEndScroll) RendreFocusGrille();
}

void TVXAscenseurListe::ToucheAscenseur(WORD& /*AKey*/, TShiftState /*AShift*/) {
    RendreFocusGrille();
}

void TVXAscenseurListe::ChangementAscenseur() {
    if (!FGrille) return;
    const int position = FAscenseur->Position();
    if (FKind == sbVertical)
        FGrille->MoveTopLeft(FGrille->LeftCol(), FGrille->FixedRows() + position);
    else
        FGrille->MoveTopLeft(FGrille->FixedCols() + position, FGrille->TopRow());
}

void TVXAscenseurListe::RendreFocusGrille() {
    if (FGrille && FGrille->CanFocus()) FGrille->SetFocus();
}

}  // namespace vx
