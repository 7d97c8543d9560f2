// The panel's spreadsheet mode and its statistics: entering and leaving the
// mode, the statistics object over the grid, and the statistics window the
// application's factory makes.

#include <QWidget>

#include "foundation/objects/GardeSortie.h"
#include "foundation/services/BouclePrincipale.h"
#include "ui/grid/colonnes/InfoColonne.h"
#include "ui/grid/colonnes/TablesInfoColonne.h"
#include "ui/grid/moteur/VelmontListe.h"
#include "ui/grid/panneau/GenStatsObjectListe.h"
#include "ui/grid/panneau/VXAscenseurVListe.h"
#include "ui/grid/panneau/VXCustomSkinListe.h"

namespace vx {

namespace {

// The export menu's entry in each state of the mode.
constexpr const char16_t* kActiverModeTableur = u"Activer le mode \"Tableur et statistiques\"";
constexpr const char16_t* kQuitterModeTableur = u"Quitter le mode \"Tableur et statistiques\"";

}  // namespace

RefPtr<IDataSourceListe> TVXCustomSkinListe::SourceStatistiques() {
    if (!FSourceStatistiques) FSourceStatistiques = Creer<TGenStatsObjectListe>(FGrille);
    return RefPtr<IDataSourceListe>(FSourceStatistiques.get());
}

void TVXCustomSkinListe::SetModeTableurStatistiques(bool AValue) {
    if (AValue) {
        ActiverModeTableur();
        return;
    }
    if (FFicheStatistiques) FermerStatistiques();
    DesactiverModeTableur();
}

// --- The mode --------------------------------------------------------------------

void TVXCustomSkinListe::ActiverModeTableur() {
    if (FModeTableurStatistiques) return;
    // A window still holding the former object keeps it, cut from the grid.
    if (FSourceStatistiques) FSourceStatistiques->Detacher();
    FSourceStatistiques = Creer<TGenStatsObjectListe>(FGrille);
    FModeTableurStatistiques = true;
    TVelmontListe& g = *FGrille;
    {
        g.DebutMaj();
        TGardeSortie fin([&g] { g.FinMaj(); });
        FOptionsAvantTableur = g.Options();
        FKlxOptionsAvantTableur = g.KlxOptions();
        g.SetOptions(g.Options() + TListOptions{goRangeSelect, goCellSelect});
        g.SetKlxOptions(g.KlxOptions() + TKlxOptions{AvecMultiSelec, AvecSelectionFixedCol} -
                        TKlxOptions{SansSelection});
    }
    Actualiser();
    DoPostResize();
    Invalidate();
}

void TVXCustomSkinListe::DesactiverModeTableur() {
    if (!FModeTableurStatistiques || FFicheStatistiques) return;
    FModeTableurStatistiques = false;
    if (FSourceStatistiques) FSourceStatistiques->Detacher();
    FSourceStatistiques.reset();
    EffacerMarquesColonnes();
    OublierSurvolTableur();
    // A panel that is going keeps its grid's options: nobody sees them again
    // and the grid may be half gone.
    if (EtatContient(csDestroying)) return;
    TVelmontListe& g = *FGrille;
    g.SetCellulesSelectionnees({});
    g.SetOptions(FOptionsAvantTableur);
    g.SetKlxOptions(FKlxOptionsAvantTableur);
    Actualiser();
    DoPostResize();
    Invalidate();
}

void TVXCustomSkinListe::EffacerMarquesColonnes() {
    if (!FGrille) return;
    TTableInfoColonneOrdreCreation& colonnes = FGrille->ColonnesOrdreCreation();
    for (std::int32_t i = 0; i < colonnes.Count(); ++i) {
        TAbstractInfoColonne* colonne = colonnes.Items(i);
        if (!colonne) continue;
        colonne->LibererStatistiques();
        colonne->Selected = false;
        colonne->Highlighted = false;
    }
}

// --- What the statistics are told -----------------------------------------------

void TVXCustomSkinListe::NotifierSelectionTableur() {
    NotifierSelectionTableur(false);
}

void TVXCustomSkinListe::NotifierSelectionTableur(bool ASelectionEnCours) {
    // The grid empties its columns while the panel goes.
    if (EtatContient(csDestroying)) return;
    EffacerMarquesColonnes();
    if (!FModeTableurStatistiques) return;
    if (FFicheStatistiques) {
        FFicheStatistiques->Vider();
        if (ASelectionEnCours) FFicheStatistiques->SignalerSelectionEnCours();
    }
    if (FSourceStatistiques) FSourceStatistiques->Vider();
}

void TVXCustomSkinListe::DoSelectionTableur(const std::vector<TypeInfosCell>& ACellules,
                                            std::int32_t ALigne) {
    if (!FModeTableurStatistiques) return;
    SourceStatistiques()->GenererStats(ALigne, &ACellules);
}

void TVXCustomSkinListe::RafraichirStatistiques() {
    if (!FModeTableurStatistiques || !FFicheStatistiques) return;
    // While the mouse or the keys still extend the selection, the figures
    // would be stale at once: the window only learns that it is coming.
    if (FGrille->GridState() == kGridSelecting)
        FFicheStatistiques->SignalerSelectionEnCours();
    else
        FFicheStatistiques->Actualiser();
}

// --- The window ------------------------------------------------------------------

bool TVXCustomSkinListe::StatistiquesDisponibles() const {
    return InstanciateurStatsGlobal() != nullptr;
}

void TVXCustomSkinListe::OuvrirStatistiques() {
    if (FFicheStatistiques) return;
    RefPtr<IInstanciateurStatistiquesListe> fabrique = InstanciateurStatsGlobal();
    if (!fabrique) return;
    LibererFicheStatistiquesFermee();
    ActiverModeTableur();
    FFicheStatistiques =
        fabrique->CreerFicheStats(Widget(), RefPtr<IDataSourceListe>(FSourceStatistiques.get()));
    if (!FFicheStatistiques) {
        // A factory that makes nothing leaves no mode without its window.
        DesactiverModeTableur();
        return;
    }
    ActualiserLibelleModeTableur();
    if (QWidget* fiche = FFicheStatistiques->GetFiche()) {
        const TPoint coin = ClientToScreen(TPoint{Width(), 0});
        fiche->move(coin.X, coin.Y);
        fiche->show();
    }
    IFicheStats* ouverte = FFicheStatistiques.get();
    FFicheStatistiques->SetSurFermeture([this, ouverte] {
        // A window already forgotten, waiting to be freed, is told nothing.
        if (FFicheStatistiques.get() != ouverte) return;
        // This notice runs inside the window's close: the window may not go
        // before it returns. The panel forgets it now and frees it later.
        FFicheStatistiquesFermee = std::move(FFicheStatistiques);
        FFicheStatistiques.reset();
        if (RefPtr<IBouclePrincipale> boucle = BouclePrincipale())
            boucle->Poster([fiche = FFicheStatistiquesFermee] {
                fiche->SetSurFermeture(nullptr);
                fiche->Liberer();
            });
        ActualiserLibelleModeTableur();
        DesactiverModeTableur();
    });
    NotifierSelectionTableur();
    FGrille->NotifierSelectionTableur();
}

void TVXCustomSkinListe::FermerStatistiques() {
    // Taken first: whatever the window does while it goes finds the panel
    // without a window.
    RefPtr<IFicheStats> fiche = std::move(FFicheStatistiques);
    FFicheStatistiques.reset();
    LibererFicheStatistiquesFermee();
    if (!fiche) return;
    fiche->SetSurFermeture(nullptr);
    fiche->Liberer();
    ActualiserLibelleModeTableur();
    DesactiverModeTableur();
}

void TVXCustomSkinListe::LibererFicheStatistiquesFermee() {
    RefPtr<IFicheStats> fiche = std::move(FFicheStatistiquesFermee);
    FFicheStatistiquesFermee.reset();
    if (!fiche) return;
    fiche->SetSurFermeture(nullptr);
    fiche->Liberer();
}

void TVXCustomSkinListe::ActualiserLibelleModeTableur() {
    if (!FAscenseurV) return;
    if (TMenuItem* item = FAscenseurV->ItemModeTableur())
        item->Caption = FFicheStatistiques ? kQuitterModeTableur : kActiverModeTableur;
}

}  // namespace vx
