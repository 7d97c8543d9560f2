// The selection list's scrolling, size and showing events: the lazily
// created cell controls stand over cells that move, so every scroll, new
// row heights and a new size release them, and the grid is repainted once
// the scroll is over (the cells then ask for their controls again).
//
// The grid's events reach these handlers from the window layer's Qt event
// handling, which already hands an escaping exception to
// Application().HandleException, as does the timer: no guard here.

#include <algorithm>

#include "ui/controls/saisies/ComboSkin.h"
#include "ui/grid/moteur/VelmontListe.h"
#include "ui/grid/panneau/VXSkinListe.h"
#include "ui/listviews/listeselec/VXListeSelec.h"
#include "ui/window/messages/Timer.h"

namespace vx {

namespace {

// How long after the last scroll step the scroll counts as over: a scroll
// started by a band, and a change of the top-left cell (keys, wheel,
// code), which comes in quick steps.
constexpr std::uint32_t kDelaiFinDefilement = 500;
constexpr std::uint32_t kDelaiFinChangementHautGauche = 50;

}  // namespace

void TListeSelec::AccrocherEvenementsDefilement() {
    FTimerScroll->SetOnTimer([this](TTimer* ASender) { OnTimeoutScroll(ASender); });
    ListeChoix->OnDebutDefilement = [this](TControl* ASender) {
        ListeChoixOnBeforeScroll(ASender);
    };
    ListeChoix->OnFinDefilement = [this](TControl* ASender) {
        ListeChoixScrollBarMouseUp(ASender);
    };
    ListeChoix->OnPreTopLeftChanged = [this](TComponent* ASender, TListCoord AAncien,
                                             TListCoord ANouveau) {
        ListeChoixPreTopLeftChanged(ASender, AAncien, ANouveau);
    };
    ListeChoix->OnRowHeightsChanged = [this](TControl* ASender) {
        ListeChoixRowHeightsChanged(ASender);
    };
    ListeChoix->OnResize = [this](TControl* ASender) { ListeChoixResize(ASender); };
    ListeChoix->SurAfficherInfos = [this](TControl* ASender) {
        ListeChoixSurAfficherInfos(ASender);
    };
}

// --- Scrolling -------------------------------------------------------------------------

void TListeSelec::DebuterDefilement(std::uint32_t ADelai) {
    if (!FEnDefilement) {
        PurgerControlesParesseux();
        FEnDefilement = true;
        FTimerScroll->SetEnabled(true);
    }
    // Only a new delay starts the timer again: further steps of the same
    // kind leave it running, so a long scroll ends that delay after its
    // start (or after its last change of kind), not after its last step.
    FTimerScroll->SetInterval(ADelai);
}

void TListeSelec::ListeChoixOnBeforeScroll(TControl*) {
    DebuterDefilement(kDelaiFinDefilement);
}

void TListeSelec::ListeChoixPreTopLeftChanged(TComponent*, TListCoord, TListCoord) {
    DebuterDefilement(kDelaiFinChangementHautGauche);
}

void TListeSelec::OnTimeoutScroll(TTimer*) {
    InvaliderGrille();
    PurgerControlesParesseux();
    FTimerScroll->SetEnabled(false);
    FEnDefilement = false;
}

void TListeSelec::ListeChoixScrollBarMouseUp(TControl*) {
    OnTimeoutScroll(FTimerScroll);
}

bool TListeSelec::FinDefilementAttendue() const {
    return FTimerScroll->Enabled();
}

std::uint32_t TListeSelec::DelaiFinDefilement() const {
    return FTimerScroll->Interval();
}

void TListeSelec::InvaliderGrille() {
    FMoteurListe->Invalidate();
    for (int i = 0; i < FMoteurListe->ControlCount(); ++i) FMoteurListe->Controls(i)->Invalidate();
}

// --- Size and showing ------------------------------------------------------------------

void TListeSelec::ListeChoixRowHeightsChanged(TControl*) {
    PurgerControlesParesseux();
}

void TListeSelec::ListeChoixResize(TControl*) {
    if (!FControlesParesseux.IsEmpty()) {
        InvaliderGrille();
        PurgerControlesParesseux();
    }
    AjusterLargeurComboTri();
}

void TListeSelec::AjusterLargeurComboTri() {
    const std::int32_t place = ListeChoix->Width() - ComboBoxTri->Left();
    if (place > 0) ComboBoxTri->SetWidth(std::min(place, ComboBoxTri->LargeurContenu()));
}

void TListeSelec::DoShowingChanged() {
    TVXSkinFrame::DoShowingChanged();
    // Widths fitted while hidden were fitted to a size the list may not
    // have once shown.
    if (FOptionsDefinies && !AOption(cSansAjusterLargeurAuto))
        AjusterLargeursColonnes(Width(), false, 0);
}

}  // namespace vx
