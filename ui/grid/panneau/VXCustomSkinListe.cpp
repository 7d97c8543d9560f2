#include "ui/grid/panneau/VXCustomSkinListe.h"

#include <algorithm>
#include <initializer_list>

#include "ui/controls/barres/VXScrollBar.h"
#include "ui/drawing/couleurs/JeuxCouleurs.h"
#include "ui/grid/moteur/VelmontListe.h"
#include "ui/grid/panneau/CurseurTri.h"
#include "ui/grid/panneau/GenStatsObjectListe.h"
#include "ui/grid/panneau/InfosLibelle.h"
#include "ui/grid/panneau/InfosZoneLibre.h"
#include "ui/grid/panneau/VXAscenseurHListe.h"
#include "ui/grid/panneau/VXAscenseurVListe.h"
#include "ui/window/menus/Menus.h"

namespace vx {

namespace {

// The background of the creation row's caption zone: a light cream that
// sets it apart from the title rows.
constexpr TColor kCouleurLigneCreation{0xE6F5FF};

}  // namespace

TVXCustomSkinListe::TVXCustomSkinListe(TComponent* AOwner,
                                       std::function<TVelmontListe*(TVXCustomSkinListe&)> AFabrique)
    : TVXCustomSkinPanel(AOwner) {
    MesurerAscenseurs();
    // Every relayout asked for while the panel is being made is dropped at
    // the end: the first one comes with the window or the first setter.
    FMajEnCours = true;
    try {
        FGrille = AFabrique ? AFabrique(*this) : CreerVelmontListe(*this);
        FGrille->SetName(u"Liste");
        FGrille->SetParent(this);
        SetJeuxCouleurs(VXJeuxCouleurs::JeuNeutre());
        // The bands take no room until the panel lays them out.
        FAscenseurV = new TVXAscenseurVListe(this, this);
        FAscenseurH = new TVXAscenseurHListe(this, this);
        for (TVXAscenseurListe* barre :
             std::initializer_list<TVXAscenseurListe*>{FAscenseurV, FAscenseurH}) {
            barre->SetParent(this);
            barre->SetBounds(0, 0, 0, 0);
            // The grid keeps the keyboard: focus never steps onto a bar.
            barre->TabStop = false;
        }
        FZoneLibre = std::make_unique<TInfosZoneLibre>(this);
        FLibelleExtraction = std::make_unique<TInfosLibelle>(this, FAscenseurH->LabelExtraction());
        FLibelleSelection = std::make_unique<TInfosLibelle>(this, FAscenseurH->LabelSelection());
        SetScrollBars(ssBoth);
        SetColor(VXJeuxCouleurs::CouleurFond());
        ShowHint = true;
        SetAvecBoutonExportCSV(true);
        FGrille->SetColor(VXJeuxCouleurs::EstModeSombre() ? clBlack : clWhite);
        FGrille->SetCouleurLigneCreation(kCouleurLigneCreation);
        InitialiserHauteurs(1);
        // The panel round the engine's default cells until the owner gives
        // bounds (the engine was sized before it had its row height).
        FGrille->SetBounds(0, 0, FGrille->ColCount() * FGrille->DefaultColWidth(),
                           FGrille->RowCount() * FGrille->DefaultRowHeight());
        SetBounds(Left(), Top(), FGrille->Width(), FGrille->Height());
        if (FGrille->NiveauZoom() > 1) FGrille->Zoom(1 - FGrille->NiveauZoom());
    } catch (...) {
        // The engine calls back into the panel while it goes: it must go
        // while the panel's members are still whole.
        delete FGrille;
        FGrille = nullptr;
        throw;
    }
    FMajDifferee = 0;
    FMajEnCours = false;
}

TVelmontListe* TVXCustomSkinListe::CreerVelmontListe(TVXCustomSkinListe& AListe) {
    return TVelmontListe::CreateListe(&AListe);
}

TVXCustomSkinListe::~TVXCustomSkinListe() {
    // From here on Invalidate does nothing: the engine and the bands call
    // back into a panel that is going.
    Destroying();
    // An open keys' menu outlives the panel and clicks the chosen item once
    // it closes: its items must no longer reach the panel.
    if (FPopupTri) {
        TMenuItem& racine = FPopupTri->Items();
        for (int i = 0; i < racine.Count(); ++i) {
            racine.Items(i)->OnClick = nullptr;
            racine.Items(i)->Detacher();
        }
        racine.Clear();
    }
    // The statistics window calls back into the panel: it goes first, and
    // the mode with it (the options left as they are).
    FermerStatistiques();
    DesactiverModeTableur();
    // The statistics pages may outlive the panel: their object must no
    // longer reach the grid.
    if (FSourceStatistiques) FSourceStatistiques->Detacher();
    // The table view calls back into the panel: it goes first.
    FermerVisuTableAff();
    // The grid saves its layout and calls back into the panel while it
    // goes: it must go while the panel is still whole.
    delete FGrille;
    FGrille = nullptr;
}

void TVXCustomSkinListe::DoSelectCell(std::int32_t ACol, std::int32_t ARow, bool& ACanSelect) {
    if (OnSelectCell) OnSelectCell(this, ACol, ARow, ACanSelect);
}

void TVXCustomSkinListe::DoPreTopLeftChanged(TListCoord AOld, TListCoord ANew) {
    if (OnPreTopLeftChanged) OnPreTopLeftChanged(this, AOld, ANew);
}

void TVXCustomSkinListe::DoTopLeftChanged() {
    // The bars follow the grid, whoever scrolled it.
    ActualiserAscenseurs();
    SuivreDefilementFixedBottomRows();
    if (OnTopLeftChanged) OnTopLeftChanged(this);
}

void TVXCustomSkinListe::DoRowCountChanging() {}

void TVXCustomSkinListe::DoRowCountChanged() {
    // The arrows and the search button depend on the rows there are,
    // whoever changed their number.
    ActualiserEtatBoutons();
    AvantRowCountChanged();
    // The bars' range follows the rows and columns.
    ActualiserAscenseurs();
    AfficherInfos();
    if (OnRowCountChanged) OnRowCountChanged(this);
}

void TVXCustomSkinListe::DoRowHeightsChanged() {
    SuivreHauteursFixedBottomRows();
    ActualiserAscenseurs();
    if (OnRowHeightsChanged) OnRowHeightsChanged(this);
}

void TVXCustomSkinListe::DoColWidthsChanged() {
    SuivreLargeursFixedBottomRows();
    ActualiserAscenseurs();
    if (OnColWidthsChanged) OnColWidthsChanged(this);
    ApresColWidthsChanged();
}

void TVXCustomSkinListe::DoTailleColonneChangee(std::int32_t ANumero) {
    AvantTailleColonneChangee();
    if (SurTailleColonneChangee) SurTailleColonneChangee(this, ANumero);
}

void TVXCustomSkinListe::DoAutoriserChangerTailleColonne(std::int32_t ACol, bool& AAccept) {
    if (SurAutoriserChangerTailleColonne) SurAutoriserChangerTailleColonne(this, ACol, AAccept);
}

void TVXCustomSkinListe::DoCreation() {
    if (SurCreation) SurCreation(this);
}

void TVXCustomSkinListe::DoModification() {
    if (SurModification) SurModification(this);
}

void TVXCustomSkinListe::DoSuppression() {
    if (SurSuppression) SurSuppression(this);
    ActualiserEtatBoutons();
}

void TVXCustomSkinListe::DoDragInfos(TDragControlVelmont* ADragObject, TDragState AState,
                                     TListCoord ASource, TListCoord ACible) {
    if (OnDragInfos) OnDragInfos(this, ADragObject, AState, ASource, ACible);
}

void TVXCustomSkinListe::DoDropInfos(TDragControlVelmont* ADragObject, TDropTargetInfo AInfo,
                                     TListCoord ASource, TListCoord ACible) {
    // A drop handler may have moved or deleted rows: the arrows follow.
    if (!OnDropInfos) return;
    OnDropInfos(this, ADragObject, AInfo, ASource, ACible);
    ActualiserEtatBoutons();
}

void TVXCustomSkinListe::ContenuChange(bool AAvecInterfaceur, bool ANombreLignesInchange) {
    ContenuChangeRecherche(AAvecInterfaceur, ANombreLignesInchange);
}

void TVXCustomSkinListe::ColonneMasquee(std::int32_t /*ANumero*/) {}

void TVXCustomSkinListe::SuivreSurvol(TPoint APoint) {
    // The mouse left the grid: in the spreadsheet mode the headers' light
    // follows the cursor over the panel, starting afresh.
    if (!FModeTableurStatistiques) return;
    FCelluleSurvolee = TListCoord{-1, -1};
    EffacerSurlignageTableur();
    SurvolTableur(0, APoint.X, APoint.Y);
}

// --- Painting and grouping rows ---------------------------------------------

void TVXCustomSkinListe::SetBarreRecherche(bool AVisible, const String& ATexte) {
    FBarreRechercheVisible = AVisible;
    FTexteBarreRecherche = AVisible ? ATexte : String();
    FGrille->Invalidate();
}

void TVXCustomSkinListe::DoDeploiement(bool ADeployer, std::uint32_t) {
    if (SurDeploiement) SurDeploiement(this, ADeployer);
    ActualiserEtatBoutons();
}

void TVXCustomSkinListe::SurSauverPointeurs() {
    if (SurSauverPointeursEvent) SurSauverPointeursEvent(this);
}

void TVXCustomSkinListe::SurAccederAuPremier(std::int32_t ACol, std::int32_t ARow) {
    if (SurAccederAuPremierEvent) SurAccederAuPremierEvent(this, ACol, ARow);
}

void TVXCustomSkinListe::SurRestaurerPointeurs() {
    if (SurRestaurerPointeursEvent) SurRestaurerPointeursEvent(this);
}

void TVXCustomSkinListe::DoDrawCell(std::int32_t ACol, std::int32_t ARow, const TRect& ARect,
                                    const TListKlxDrawState& AState) {
    if (OnDrawCell) OnDrawCell(this, ACol, ARow, ARect, AState);
}

void TVXCustomSkinListe::DoDebutLignes(std::int32_t ARow) {
    if (OnDebutLignes) OnDebutLignes(this, ARow);
}

void TVXCustomSkinListe::DoLigneSuivante(std::int32_t ARow) {
    if (OnLigneSuivante) OnLigneSuivante(this, ARow);
}

void TVXCustomSkinListe::DoFinLignes() {
    if (OnFinLignes) OnFinLignes(this);
}

void TVXCustomSkinListe::SetPositionFigee(std::int32_t AValue, bool ADecalee) {
    FPositionFigee = AValue;
    FPositionFigeeDecalee = ADecalee;
    FGrille->Invalidate();
}

// --- Shared by the engine's interaction code --------------------------------

void TVXCustomSkinListe::NotifierChangementSelection() {
    FGrille->Invalidate();
    SignalerSelectionVisuTableAff();
    AfficherInfos();
    if (FModeTableurStatistiques) {
        if (FGrille->GridState() != kGridSelecting) FGrille->NotifierSelectionTableur();
    } else if (SurSelection) {
        SurSelection(this);
    }
    // The layout does not depend on the selection: only the fixed areas'
    // picture is stale.
    FZonesFixesARepeindre = true;
    Invalidate();
}

void TVXCustomSkinListe::DoColumnMoved(std::int32_t AFrom, std::int32_t ATo) {
    Actualiser();
    if (OnColumnMoved) OnColumnMoved(this, AFrom, ATo);
}

void TVXCustomSkinListe::DoRowMoved(std::int32_t AFrom, std::int32_t ATo) {
    if (OnRowMoved) OnRowMoved(this, AFrom, ATo);
}

}  // namespace vx
