// The band of a list panel: its scroll bar and the routing of the bar's
// events, the bar's range, the band's visibility and painting.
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
    : TVXCustomSkinPanel(AOwner),
      FListe(AListe),
      FVelmontListe(AListe ? AListe->Grille() : nullptr),
      FScrollBar(new TVXScrollBar(this)) {
    FScrollBar->SetKind(AKind);
    FScrollBar->SetParent(this);
    // The grid keeps the keyboard: focus never steps onto a bar.
    FScrollBar->TabStop = false;
    FScrollBar->OnBeforeChange = [this](TControl*, bool& AAccept) {
        AAccept = !GrilleSuitLaSouris();
    };
    FScrollBar->OnScroll = [this](TControl*, TScrollCode ACode, int& APosition) {
        Defiler(ACode, APosition);
    };
    FScrollBar->OnBeginScroll = [this](TControl*) {
        if (FListe && FListe->OnDebutDefilement) FListe->OnDebutDefilement(this);
    };
    // The mapping may leave the bar between two items: the end of the
    // scroll puts it back where the grid stands.
    FScrollBar->OnEndScroll = [this](TControl*) {
        ActualiserPosition();
        if (FListe && FListe->OnFinDefilement) FListe->OnFinDefilement(this);
    };
    OnPostResize = [this](TControl*) { Arranger(); };
    SetColor(VXJeuxCouleurs::CouleurGrisMoyen());
}

// The buttons and the bar go before the panel's own teardown, while they
// still have their parent to leave.
TVXAscenseurListe::~TVXAscenseurListe() {
    OnPostResize = nullptr;
    // Taken out of the list first: each button's going notifies the band,
    // which must not find it there while the list is being cleared.
    std::vector<std::unique_ptr<TVXFlatBoutonImage>> boutons = std::move(FBoutons);
    FBoutons.clear();
    for (const auto& bouton : boutons)
        if (bouton) RemoveFreeNotification(bouton.get());
    boutons.clear();
    delete FScrollBar;
    FScrollBar = nullptr;
}

bool TVXAscenseurListe::GrilleSuitLaSouris() const {
    // Only a selection dragged with the mouse held: the keyboard passes
    // through the same state for a moment, and the bar must follow it.
    return FVelmontListe && FVelmontListe->GridState() == kGridSelecting &&
           FVelmontListe->MouseCapture();
}

std::int32_t TVXAscenseurListe::LargeurLigneColonnes() const {
    TypeInfosDessin info;
    FVelmontListe->CalcLargeursLignes(info);
    return info.LargeurLigneCol;
}

std::int32_t TVXAscenseurListe::LargeurLigneLignes() const {
    TypeInfosDessin info;
    FVelmontListe->CalcLargeursLignes(info);
    return info.LargeurLigneLig;
}

void TVXAscenseurListe::ActualiserPlage() {
    if (!FVelmontListe) return;
    // No empty room past the last column or row: the range is measured
    // from where the grid will stand.
    FVelmontListe->RecadrerSurDerniereCellule();
    const std::int32_t maximum = std::max(1, TailleTotale());
    const std::int32_t page = std::max(1, std::min(maximum, EtendueVisible()));
    FScrollBar->SetEnabled(page < maximum);
    // A disabled bar takes the range too: kept from an earlier layout, its
    // page would still draw a thumb over rows that all fit.
    FScrollBar->DefinirParametres(0, maximum, FScrollBar->Enabled() ? FScrollBar->Position() : 0,
                                  page);
}

void TVXAscenseurListe::ActualiserVisibilite() {
    if (EtatContient(csDestroying) || !FListe || FListe->EtatContient(csDestroying)) return;
    if (FListe->DifererRafraichissementAscenseurs()) return;
    const bool voulue = VisibiliteVoulue();
    Arranger();
    if (voulue == Visible()) return;
    SetVisible(voulue);
    FListe->Actualiser();
}

void TVXAscenseurListe::InsererBouton(TVXFlatBoutonImage* ABouton, std::int32_t APosition) {
    if (!ABouton) return;
    const auto position = APosition < 0 || static_cast<std::size_t>(APosition) > FBoutons.size()
                              ? FBoutons.end()
                              : FBoutons.begin() + APosition;
    FBoutons.insert(position, std::unique_ptr<TVXFlatBoutonImage>(ABouton));
    ABouton->FreeNotification(this);
}

void TVXAscenseurListe::Notification(TComponent* AComponent, TOperation AOperation) {
    TVXCustomSkinPanel::Notification(AComponent, AOperation);
    if (AOperation != opRemove) return;
    const auto trouve = std::find_if(FBoutons.begin(), FBoutons.end(), [AComponent](const auto& b) {
        return static_cast<TComponent*>(b.get()) == AComponent;
    });
    if (trouve == FBoutons.end()) return;
    // Already being freed: the list lets it go without freeing it.
    static_cast<void>(trouve->release());
    FBoutons.erase(trouve);
    if (!EtatContient(csDestroying)) Arranger();
}

void TVXAscenseurListe::CreateWnd() {
    TVXCustomSkinPanel::CreateWnd();
    Arranger();
}

void TVXAscenseurListe::Paint() {
    TVXCustomSkinPanel::Paint();
    TCanvas& canvas = *Canvas();
    canvas.Brush.Color = VXJeuxCouleurs::CouleurBordure();
    canvas.Brush.Style = bsSolid;
    canvas.FillRect(ClientRect());
}

}  // namespace vx
