// The panel's side of the creation row and of in-place editing: the
// owner's answers to the grid's requests, the step to the next cell, the
// end of an edit or a creation, the edit rectangle, and the pop-up menu
// put aside while a cell is edited.

#include "ui/grid/moteur/VelmontListe.h"
#include "ui/grid/panneau/VXCustomSkinListe.h"

namespace vx {

bool TVXCustomSkinListe::DoRequeteCreation(TListCoord ACellule) {
    if (BarreRechercheVisible()) return false;
    return SurRequeteCreation ? SurRequeteCreation(FGrille, ACellule) : true;
}

bool TVXCustomSkinListe::DoRequeteModification(TListCoord ACellule) {
    return SurRequeteModification ? SurRequeteModification(FGrille, ACellule) : true;
}

bool TVXCustomSkinListe::DoRequeteSuppression(TListCoord ACellule) {
    const bool accepte = SurRequeteSuppression ? SurRequeteSuppression(FGrille, ACellule) : true;
    Actualiser();
    return accepte;
}

bool TVXCustomSkinListe::DoRequeteDeplacement(TListCoord ACellule) {
    return SurRequeteDeplacement ? SurRequeteDeplacement(FGrille, ACellule) : true;
}

bool TVXCustomSkinListe::DoContinuerEdition(TListCoord ACellule, TypeToucheDeValidation ATouche,
                                            TListCoord& AOffset) {
    if (!SurContinuerEdition) return false;
    SurContinuerEdition(FGrille, ACellule, ATouche, AOffset);
    return true;
}

void TVXCustomSkinListe::DoTerminerEdition() {
    if (SurTerminerEdition) SurTerminerEdition(FGrille);
    Actualiser();
    ActualiserEtatBoutons();
}

bool TVXCustomSkinListe::DoTerminerCreation() {
    const bool resultat = SurTerminerCreation ? SurTerminerCreation(FGrille) : true;
    // The rows created change what the arrows may do.
    ActualiserEtatBoutons();
    return resultat;
}

void TVXCustomSkinListe::DoEditCustomRect(std::int32_t ACol, std::int32_t ARow, TRect& ARect) {
    if (OnEditCustomRect) OnEditCustomRect(this, ACol, ARow, ARect);
}

RefPtr<TPopupMenu> TVXCustomSkinListe::DetacherMenuSurgissant() {
    return std::move(FMenuSurgissant);
}

void TVXCustomSkinListe::RendreMenuSurgissant(RefPtr<TPopupMenu> AMenu) {
    FMenuSurgissant = std::move(AMenu);
}

}  // namespace vx
