// The table view of the panel's data source: a developer's window, made by
// the application's factory, that follows the panel's selection and
// selects in the panel the row the user picks in it.

#include <algorithm>

#include "foundation/objects/ObjetInterfacable.h"
#include "ui/grid/moteur/VelmontListe.h"
#include "ui/grid/panneau/VXAscenseurVListe.h"
#include "ui/grid/panneau/VXCustomSkinListe.h"

namespace vx {

RefPtr<IInstanciateurFicheVisuTableAff> FabriqueVisuTableAff;

namespace {

// The window's calls back into the panel; cut (Couper) when the panel
// closes the window, so that a window kept alive elsewhere reaches nothing.
class THandlerEventFicheVisuTableAff
    : public Implements<TObjetInterfacable, IHandlerEventFicheVisuTableAff> {
public:
    explicit THandlerEventFicheVisuTableAff(TVXCustomSkinListe* AListe)
        : Implements(true), FListe(AListe) {}
    void Couper() { FListe = nullptr; }

    bool SurLigneVisuTableAff(std::uint32_t ACle) override {
        return FListe && FListe->SelectionnerLigneVisuTableAff(ACle);
    }

private:
    TVXCustomSkinListe* FListe;  // not owned
};

}  // namespace

void TVXCustomSkinListe::AfficherVisuTableAff() {
    if (FFicheVisuTableAff) {
        FFicheVisuTableAff->AmenerAuPremierPlan();
        return;
    }
    if (!FabriqueVisuTableAff) return;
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
        handler->Couper();
        FHandlerVisuTableAff.reset();
        return;
    }
    FFicheVisuTableAff->SetSurFermeture([this] { FermerVisuTableAff(); });
    SignalerSelectionVisuTableAff();
}

void TVXCustomSkinListe::FermerVisuTableAff() {
    if (!FFicheVisuTableAff) return;
    // Taken first: the window's own close notice may come back here.
    RefPtr<IFicheVisuTableAff> fiche = std::move(FFicheVisuTableAff);
    FFicheVisuTableAff.reset();
    fiche->SetSurFermeture(nullptr);
    fiche->Liberer();
    if (FHandlerVisuTableAff)
        static_cast<THandlerEventFicheVisuTableAff*>(FHandlerVisuTableAff.get())->Couper();
    FHandlerVisuTableAff.reset();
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
