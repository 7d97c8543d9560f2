#pragma once
// TVXCustomSkinListe: the skinned list panel that owns one grid engine and
// raises the grid's events.
//
// The panel makes its engine in its constructor (TVelmontListe::CreateListe,
// named "Liste") and frees it with itself. The engine calls back into the
// panel for every event and for the few services a list panel gives its
// grid; each such member is virtual: it calls the published handler when
// one is bound and otherwise does what a panel does by default, so that a
// screen or a test can derive and watch the calls.
//
//   auto* liste = new TVXCustomSkinListe(fiche);
//   liste->SetParent(fiche);
//   liste->OnSelectCell = [](TComponent*, int32_t ACol, int32_t ARow, bool& AOk) {
//       AOk = ARow != 3;
//   };
//   TVelmontListe* grille = liste->Grille();

#include <cstdint>

#include "foundation/core/Types.h"
#include "ui/controls/conteneurs/PanneauSkin.h"
#include "ui/grid/moteur/PanneauGrille.h"
#include "ui/lists/EvenementsListe.h"
#include "ui/lists/TypesListeVelmont.h"

namespace vx {

class TVelmontListe;

class TVXCustomSkinListe : public TVXCustomSkinPanel, public IPanneauGrille {
public:
    explicit TVXCustomSkinListe(TComponent* AOwner);
    ~TVXCustomSkinListe() override;

    TVelmontListe* Grille() const { return FGrille; }
    TWinControl* ControlePanneau() override { return this; }

    // Published events the grid raises.
    TSelectCellEvent OnSelectCell;
    TTopLeftEvent OnPreTopLeftChanged;
    TNotifyEvent OnTopLeftChanged;
    TCountEvent OnRowCountChanged;
    TNotifyEvent OnRowHeightsChanged;
    TNotifyEvent OnColWidthsChanged;
    TSizeEvent SurTailleColonneChangee;
    TAutoriserSizeEvent SurAutoriserChangerTailleColonne;
    TCreationEvent SurCreation;
    TNotifyEvent SurModification;
    TNotifyEvent SurSuppression;
    TDragInfosEvent OnDragInfos;
    TDropInfosEvent OnDropInfos;
    TKlxDrawCellEvent OnDrawCell;
    TDeploiementEvent SurDeploiement;
    // The owner's data: saved, moved to a cell's data, put back (a cell's
    // text is painted from the owner's data).
    TNotifyEvent SurSauverPointeursEvent;
    std::function<void(TComponent* Sender, std::int32_t ACol, std::int32_t ARow)>
        SurAccederAuPremierEvent;
    TNotifyEvent SurRestaurerPointeursEvent;
    // The rows of a paint pass: the first data row, each further one, the
    // end.
    std::function<void(TComponent* Sender, std::int32_t ARow)> OnDebutLignes;
    std::function<void(TComponent* Sender, std::int32_t ARow)> OnLigneSuivante;
    TNotifyEvent OnFinLignes;

    // What the grid calls on its panel.
    void DoSelectCell(std::int32_t ACol, std::int32_t ARow, bool& ACanSelect) override;
    void DoPreTopLeftChanged(TListCoord AOld, TListCoord ANew) override;
    // The panel also refreshes its scroll bars.
    void DoTopLeftChanged() override;
    // The row count is about to change (no published event).
    void DoRowCountChanging() override;
    void DoRowCountChanged() override;
    void DoRowHeightsChanged() override;
    void DoColWidthsChanged() override;
    void DoTailleColonneChangee(std::int32_t ANumero) override;
    void DoAutoriserChangerTailleColonne(std::int32_t ACol, bool& AAccept) override;
    void DoCreation() override;
    void DoModification() override;
    void DoSuppression() override;
    void DoDragInfos(TDragControlVelmont* ADragObject, TDragState AState, TListCoord ASource,
                     TListCoord ACible) override;
    void DoDropInfos(TDragControlVelmont* ADragObject, TDropTargetInfo AInfo, TListCoord ASource,
                     TListCoord ACible) override;
    // The grid's content changes (ChangeSize): with a data source the panel
    // refreshes its search state; without, it is told whether the row count
    // stays.
    void ContenuChange(bool AAvecInterfaceur, bool ANombreLignesInchange) override;
    // Lays its fixed bottom rows and right columns out again after the grid
    // changed size.
    void RedimensionnerZonesFixes() override;
    // A column was hidden.
    void ColonneMasquee(std::int32_t ANumero) override;
    // The transient message (shown after a copy to the clipboard, hidden by
    // the grid's timer 5).
    bool MessageTransitoireAffiche() const override { return FMessageTransitoireAffiche; }
    void MasquerMessageTransitoire() override;
    void AfficherMessageTransitoire(const String& ATexte);
    const String& MessageTransitoire() const { return FMessageTransitoire; }
    // The title rows keep the heights given to them (no automatic heights).
    bool SansCalculHauteursTitres() const override { return FSansCalculHauteursTitres; }
    void SetSansCalculHauteursTitres(bool AValue) { FSansCalculHauteursTitres = AValue; }
    // Number of sort keys, 0 to 2.
    std::int32_t NombreTris() const override { return FNombreTris; }
    void SetNombreTris(std::int32_t AValue);
    // The grid's update bracket (nested), for the screens that hold the
    // panel.
    void DebutMaj() override;
    void FinMaj() override;
    // The mouse left the grid (timer 1): the panel forgets its hovered cell
    // and follows the cursor (APoint in the panel's coordinates) in its
    // spreadsheet mode.
    void SuivreSurvol(TPoint APoint) override;

    // Painting and grouping rows.
    bool BarreRechercheVisible() const override { return FBarreRechercheVisible; }
    String TexteBarreRecherche() const override { return FTexteBarreRecherche; }
    // The search bar as the panel's search shows it: visible, and its text.
    void SetBarreRecherche(bool AVisible, const String& ATexte);
    bool ModeTableurStatistiques() const override { return FModeTableurStatistiques; }
    void SetModeTableurStatistiques(bool AValue) { FModeTableurStatistiques = AValue; }
    void DoDeploiement(bool ADeployer, std::uint32_t ACle) override;
    // Relays the fixed areas out and repaints.
    void Actualiser() override;
    void SurSauverPointeurs() override;
    void SurAccederAuPremier(std::int32_t ACol, std::int32_t ARow) override;
    void SurRestaurerPointeurs() override;
    void DoDrawCell(std::int32_t ACol, std::int32_t ARow, const TRect& ARect,
                    const TListKlxDrawState& AState) override;
    void DoDebutLignes(std::int32_t ARow) override;
    void DoLigneSuivante(std::int32_t ARow) override;
    void DoFinLignes() override;
    // The panel has no fixed bottom rows, right columns or drawn controls
    // of its own yet: nothing to paint.
    void PeindreZonesFixes(TCanvas&) override {}
    void PeindreControlesDessines(TCanvas&) override {}
    std::int32_t PositionFigee() const override { return FPositionFigee; }
    bool PositionFigeeDecalee() const override { return FPositionFigeeDecalee; }
    void SetPositionFigee(std::int32_t AValue, bool ADecalee);
    void MajLibelleExtraction() override {}

    // (paint pass: members added here)
    String NomColonneTri(std::int32_t ACle) const override;
    // The column names of the two sort keys (empty: no key).
    void SetColonnesTri(const String& ACle1, const String& ACle2);

    // Shared by the engine's interaction code (VXCustomSkinListe.cpp).
    TNotifyEvent SurAfficherInfos;
    TNotifyEvent SurSelection;
    TMovedEvent OnColumnMoved;
    TMovedEvent OnRowMoved;
    void NotifierChangementSelection() override;
    void FermerRecherche(bool ARestaurerSelection) override;
    void RafraichirStatistiques() override {}
    // The panel's own Click (its OnClick).
    void DoClick() override { Click(); }
    void DoColumnMoved(std::int32_t AFrom, std::int32_t ATo) override;
    void DoRowMoved(std::int32_t AFrom, std::int32_t ATo) override;
    // Stand-ins until the panel's grouping levels, shared export and scroll
    // bars: no grouping, no shared export, a bar that scrolls.
    std::int32_t ChoixCumul() const override { return 0; }
    std::int32_t NiveauCourant() const override { return 0; }
    bool AvecExportMultiListes() const override { return false; }
    bool AscenseurVerticalActif() const override { return true; }

    // (dimension setters and programming interface: members added here;
    // VXCustomSkinListe.cpp and VXCustomSkinListeProprietes.cpp)

    // (selection model: members added here; VXCustomSkinListeSelection.cpp)
    TRequeteEvent SurRequeteSelection;
    TNotifyEvent SurRequeteSelectionBloc;
    TOnSelectKind OnSelectKind;
    // Stands for the spreadsheet mode's statistics until they come: it
    // receives the selected cells' information.
    TSurSelectionTableurEvent SurSelectionTableur;
    TSurAccederHintEvent SurAccederHint;
    bool RequeteSelection(TListCoord ACellule) override;
    void DoRequeteSelectionBloc() override;
    TypeCellSelectKind DoSelectKind(std::int32_t ACol, std::int32_t ARow) override;
    void DoSelectionTableur(const std::vector<TypeInfosCell>& ACellules,
                            std::int32_t ALigne) override;
    String DoAccederHint(std::int32_t AColonne, std::int32_t ALigne, const String& ANomColonne,
                         std::int32_t& ALargeurSup) override;

    // (data source and stored layout: members added here;
    // VXCustomSkinListeSource.cpp)
    // Each raises its event when one is bound, in place of the default.
    std::function<void(TComponent* Sender, bool AAvecSens)> SurReconstruireMenuTri;
    TNotifyEvent SurQuitterModeTableur;
    TNotifyEvent SurActiverRelanceRecherche;
    // Without a handler: the sort menu's captions (empty unless the panel
    // has two sort keys).
    void ReconstruireMenuTri(bool AAvecSens) override;
    const std::vector<String>& MenuTri() const { return FMenuTri; }
    // Without a handler: the mode is off.
    void QuitterModeTableur() override;
    // Without a handler: the search bar's relaunch button is enabled.
    void ActiverRelanceRecherche() override;
    bool RelanceRechercheActive() const { return FRelanceRechercheActive; }
    // The search runs (False) or its result may be stale (True).
    void SetRelanceRechercheActive(bool AValue) { FRelanceRechercheActive = AValue; }
    // The relaunch button's caption.
    static String LibelleRelanceRecherche();

    // (keyboard, search and zoom: members added here;
    // VXCustomSkinListeClavier.cpp)

    // (mouse handling: members added here; VXCustomSkinListeSouris.cpp)

    // (creation row and editing loop: members added here;
    // VXCustomSkinListeEdition.cpp)

private:
    // (each concern's fields follow its marker below)
    TVelmontListe* FGrille = nullptr;
    std::int32_t FNombreTris = 0;
    bool FSansCalculHauteursTitres = false;
    bool FMessageTransitoireAffiche = false;
    String FMessageTransitoire;
    bool FBarreRechercheVisible = false;
    String FTexteBarreRecherche;
    bool FModeTableurStatistiques = false;
    std::int32_t FPositionFigee = 0;
    bool FPositionFigeeDecalee = false;
    String FColonnesTri[2];

    // (dimension setters and programming interface: fields added here)

    // (selection model: fields added here)

    // (data source and stored layout: fields added here)
    std::vector<String> FMenuTri;
    bool FRelanceRechercheActive = false;

    // (keyboard, search and zoom: fields added here)

    // (mouse handling: fields added here)

    // (creation row and editing loop: fields added here)
};

}  // namespace vx
