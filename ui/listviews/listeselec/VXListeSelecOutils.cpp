// The setters of the grid's tool buttons whose clicks the selection list
// handles: the expand button, the families button (the rows grouped by
// family or listed plainly) and the CSV export button.

#include "ui/controls/boutons/VXFlatBoutonImage.h"
#include "ui/controls/saisies/GestionSaisies.h"
#include "ui/grid/panneau/VXSkinListe.h"
#include "ui/listviews/listeselec/ContenuSelec.h"
#include "ui/listviews/listeselec/VXListeSelec.h"

namespace vx {

namespace {

// A button enabled or disabled loses its pressed state: it is put back.
void ActiverSansRelacher(TVXFlatBoutonImage& ABouton, bool AEnabled, bool ADown) {
    ABouton.SetEnabled(AEnabled);
    ABouton.SetDownSansEvenement(ADown);
}

}  // namespace

void TListeSelec::SetBoutonDeploiement(bool AVisible, bool ADown, const String& AHint) {
    ListeChoix->SetAvecBouton(bDeploiement, AVisible);
    TVXFlatBoutonImage* bouton = ListeChoix->GetBouton(bDeploiement);
    bouton->SetDownSansEvenement(ADown);
    if (!AHint.empty()) bouton->Hint = AHint;
}

void TListeSelec::SetBoutonFamilles(bool ADown, bool AEnabled, TProcFamilles AProc) {
    const bool visible = static_cast<bool>(AProc);
    FProcFamilles = std::move(AProc);
    ListeChoix->SetAvecBouton(bCumulEnListe, visible);
    // A hidden button keeps no handler into the list.
    ListeChoix->OnBoutonFamillesClick =
        visible ? TNotifyEvent([this](TControl* ASender) { BoutonFamillesClick(ASender); })
                : TNotifyEvent();
    ActiverSansRelacher(*ListeChoix->GetBouton(bCumulEnListe), AEnabled, ADown);
}

void TListeSelec::SetBoutonFamillesActif(bool AEnabled) {
    TVXFlatBoutonImage& bouton = *ListeChoix->GetBouton(bCumulEnListe);
    ActiverSansRelacher(bouton, AEnabled, bouton.GetDown());
}

void TListeSelec::BoutonFamillesClick(TControl*) {
    TVXFlatBoutonImage* bouton = ListeChoix->GetBouton(bCumulEnListe);
    // The click has already toggled the button: an entry that had to be
    // closed first takes the click, which is undone.
    if (TSingletonGestionSaisies::SortirSiEnSaisie(false)) {
        bouton->SetDownSansEvenement(!bouton->GetDown());
        return;
    }
    if (FContenu) FContenu->SurChangementTri(this);
    if (FProcFamilles) FProcFamilles(this, bouton->GetDown());
    if (FContenu) FContenu->ApresChangementTri(this);
}

void TListeSelec::SetAvecExportCSV(bool AVisible) {
    ListeChoix->SetAvecBouton(bExport, AVisible);
}

}  // namespace vx
