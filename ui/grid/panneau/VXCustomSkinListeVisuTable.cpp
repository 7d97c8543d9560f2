// The table view of the panel's data source: a developer's window, made by
// the application's factory, that follows the panel's selection and
// selects in the panel the row the user picks in it.

#include <algorithm>

#include "foundation/objects/ObjetInterfacable.h"
#include "foundation/services/BouclePrincipale.h"
#include "ui/grid/moteur/VelmontListe.h"
#include "ui/grid/panneau/VXAscenseurVListe.h"
#include "ui/grid/panneau/VXCustomSkinListe.h"

namespace vx {

RefPtr<IInstanciateurFicheVisuTableAff> FabriqueVisuTableAff;

namespace {

// The window's calls back into the panel; cut (Couper) when the panel
// closes the window, so that a window kept alive elsewhere reaches nothing.
// It also keeps the window that told the panel it is closed, until that
// notice is over and the window can be freed (LibererFicheFermee).
class THandlerEventFicheVisuTableAff
    : public Implements<TObjetInterfacable, IHandlerEventFicheVisuTableAff> {
public:
    explicit THandlerEventFicheVisuTableAff(TVXCustomSkinListe* AListe)
        : Implements(true), FListe(AListe) {}
    void Couper() { FListe = nullptr; }
    void GarderFicheFermee(RefPtr<IFicheVisuTableAff> AFiche) { FFicheFermee = std::move(AFiche); }
    // Once only: the main loop's task and the panel may both come.
    void LibererFicheFermee() {
        RefPtr<IFicheVisuTableAff> fiche = std::move(FFicheFermee);
        FFicheFermee.reset();
        if (!fiche) return;
        fiche->SetSurFermeture(nullptr);
        fiche->Liberer();
    }

    bool SurLigneVisuTableAff(std::uint32_t ACle) override {
        return FListe && FListe->SelectionnerLigneVisuTableAff(ACle);
    }

private:
    TVXCustomSkinListe* FListe;  // not owned
    RefPtr<IFicheVisuTableAff> FFicheFermee;
};

THandlerEventFicheVisuTableAff* HandlerDe(const RefPtr<IHandlerEventFicheVisuTableAff>& AHandler) {
    return static_cast<THandlerEventFicheVisuTableAff*>(AHandler.get());
}

// Cuts the panel's handler and frees the closed window it still keeps.
void LibererHandler(RefPtr<IHandlerEventFicheVisuTableAff>& AHandler) {
    RefPtr<IHandlerEventFicheVisuTableAff> handler = std::move(AHandler);
    AHandler.reset();
    if (!handler) return;
    HandlerDe(handler)->Couper();
    HandlerDe(handler)->LibererFicheFermee();
}

}  // namespace

void TVXCustomSkinListe::AfficherVisuTableAff() {
    if (FFicheVisuTableAff) {
        FFicheVisuTableAff->AmenerAuPremierPlan();
        return;
    }
    if (!FabriqueVisuTableAff) return;
    // A window closed by the user and not freed yet goes before the next.
    LibererHandler(FHandlerVisuTableAff);
    // Beside the grid and its vertical band.
    const std::int32_t decalage =
        std::max(FGrille->Width(), FAscenseurV->Left() + FAscenseurV->Width());
    const TPoint origine = ClientToScreen(TPoint{decalage, 0});
    const TRect rect{origine.X, origine.Y, origine.X + Width(), origine.Y + Height()};
    auto* handler = Creer<THandlerEventFicheVisuTableAff>(this);
    FHandlerVisuTableAff = RefPtr<IHandlerEventFicheVisuTableAff>(handler);
    FFicheVisuTableAff =
        FabriqueVisuTableAff->CreerFiche(this, rect, RefPtr<IInterfaceurListe>(GetInterfaceur()),
                                         FHandlerVisuTableAff, FOptionVisuTableAff);
    if (!FFicheVisuTableAff) {
        LibererHandler(FHandlerVisuTableAff);
        return;
    }
    // The panel frees every window it forgets, its callback reset first: a
    // window's callback never outlives the panel it points to.
    IFicheVisuTableAff* ouverte = FFicheVisuTableAff.get();
    FFicheVisuTableAff->SetSurFermeture([this, ouverte] {
        // A window already forgotten, waiting to be freed, is told nothing.
        if (FFicheVisuTableAff.get() != ouverte) return;
        // This notice runs in the window's close and in this very callback:
        // neither may go before it returns. The panel forgets the window at
        // once and frees it from the main loop, or at the latest when it
        // opens the next one, closes it or goes.
        THandlerEventFicheVisuTableAff* h = HandlerDe(FHandlerVisuTableAff);
        h->Couper();
        h->GarderFicheFermee(std::move(FFicheVisuTableAff));
        FFicheVisuTableAff.reset();
        if (RefPtr<IBouclePrincipale> boucle = BouclePrincipale())
            boucle->Poster([garde = RefPtr<THandlerEventFicheVisuTableAff>(h)] {
                garde->LibererFicheFermee();
            });
    });
    SignalerSelectionVisuTableAff();
}

void TVXCustomSkinListe::FermerVisuTableAff() {
    // Taken first: whatever the window does while it goes finds the panel
    // without a window.
    RefPtr<IFicheVisuTableAff> fiche = std::move(FFicheVisuTableAff);
    FFicheVisuTableAff.reset();
    LibererHandler(FHandlerVisuTableAff);
    if (!fiche) return;
    fiche->SetSurFermeture(nullptr);
    fiche->Liberer();
}

bool TVXCustomSkinListe::SelectionnerLigneVisuTableAff(std::uint32_t ACle) {
    IInterfaceurListe* source = GetInterfaceur();
    if (!source) return false;
    const std::int32_t ligne = source->LigneDeCle(ACle);
    if (ligne <= 0) return false;
    TypeEnsemble<std::uint32_t> ensemble;
    ensemble.Add(static_cast<std::uint32_t>(ligne));
    // A hidden row is dropped by the engine; the notification still runs.
    FGrille->ViderSelection();
    FGrille->AffecterSelectionLignes(ensemble);
    FGrille->RendreSelectionVisible();
    return true;
}

void TVXCustomSkinListe::SignalerSelectionVisuTableAff() {
    if (!FFicheVisuTableAff) return;
    IInterfaceurListe* source = GetInterfaceur();
    if (!source || !source->AvecCles()) return;
    std::int32_t ligne = 0;
    if (FGrille->Options().Contient(goCellSelect)) {
        const auto& cellules = FGrille->CellulesSelectionnees();
        if (!cellules.empty()) ligne = cellules.front().Y - FGrille->FixedRows() + 1;
    } else if (FGrille->GetNombreLignesSelectionnees() > 0) {
        ligne = static_cast<std::int32_t>(FGrille->GetLigneSelectionnee(1));
    }
    FFicheVisuTableAff->SignalerCleSelectionnee(ligne > 0 ? source->GetCleDeLigne(ligne) : 0);
}

}  // namespace vx
