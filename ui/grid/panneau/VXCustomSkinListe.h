#pragma once
// TVXCustomSkinListe: the skinned list panel that owns one grid engine and
// raises the grid's events.
//
// The panel makes its engine in its constructor (CreerVelmontListe, or the
// factory a descendant passes, named "Liste") and frees it with itself. The engine calls back into
// the panel for every event and for the few services a list panel gives its grid; each such member
// is virtual: it calls the published handler when one is bound and otherwise does what a panel does
// by default, so that a screen or a test can derive and watch the calls.
//
//   auto* liste = new TVXCustomSkinListe(fiche);
//   liste->SetParent(fiche);
//   liste->OnSelectCell = [](TComponent*, int32_t ACol, int32_t ARow, bool& AOk) {
//       AOk = ARow != 3;
//   };
//   TVelmontListe* grille = liste->Grille();

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <unordered_map>
#include <vector>

#include "foundation/containers/TypeEnsemble.h"
#include "foundation/core/ChaineRessource.h"
#include "foundation/core/Types.h"
#include "ui/controls/colonnes/DescriptifColonne.h"
#include "ui/controls/conteneurs/PanneauSkin.h"
#include "ui/controls/services/I_Toast.h"
#include "ui/drawing/couleurs/JeuxCouleurs.h"
#include "ui/drawing/debug/I_InfoDebug.h"
#include "ui/grid/moteur/PanneauGrille.h"
#include "ui/grid/panneau/I_FabriqueVisuTableAff.h"
#include "ui/grid/panneau/TypeBoutonInterne.h"
#include "ui/lists/EvenementsListe.h"
#include "ui/lists/I_GenerationStatistiquesListe.h"
#include "ui/lists/I_GestionExportCSVMultiListes.h"
#include "ui/lists/I_PersistanceColonnesVXSkinListe.h"
#include "ui/lists/InterfaceurListe.h"
#include "ui/lists/TypesListeVelmont.h"
#include "ui/window/Bitmap.h"
#include "ui/window/controles/Memo.h"
#include "ui/window/menus/Menus.h"

namespace vx {

class TAbstractInfoColonne;
class TCurseurTri;
class TDrawControl;
class TInfosLibelle;
class TMenuContextuel;
class TVXPopupMenu;
class TGenStatsObjectListe;
class TInfosZoneLibre;
class TVelmontListe;
class TVXFlatBoutonImage;
class TVXAscenseurHListe;
class TVXAscenseurVListe;
class TVXScrollBar;
class TVXLabel;
class TListeSmartSearch;
class TSearchResults;
struct TypeInfosDessin;

VX_RESOURCESTRING(VXSkinListe_RS_HintRechercher,
                  u"Rechercher dans les lignes affichées (Ctrl + F)");
VX_RESOURCESTRING(VXSkinListe_RS_HintBoutonClef, u"Personnaliser les colonnes de la liste");
VX_RESOURCESTRING(VXSkinListe_RS_HintBoutonDeploiement, u"Tout réduire / Tout déployer");
VX_RESOURCESTRING(VXSkinListe_RS_HintBoutonFamillesUp, u"Ordonner par rubrique de famille");
VX_RESOURCESTRING(VXSkinListe_RS_HintBoutonFamillesDown, u"Présenter en liste simple");
VX_RESOURCESTRING(VXSkinListe_RS_ExportCSV, u"Copier dans le presse-papier (format CSV)");
VX_RESOURCESTRING(VXSkinListe_RS_ExportSelCSV,
                  u"Copier la sélection dans le presse-papier (format CSV)");
VX_RESOURCESTRING(VXSkinListe_RS_ModeMetriquesInconnu_D,
                  u"Mode de métriques de liste inconnu : %d (0, 1 ou 2 attendu)");
VX_RESOURCESTRING(VXSkinListe_RS_HintCollerListe, u"Importer la liste (format CSV)");
VX_RESOURCESTRING(VXSkinListe_RS_HintFlecheHaut, u"Intervertir cet élément avec le précédent");
VX_RESOURCESTRING(VXSkinListe_RS_HintFlecheBas, u"Intervertir cet élément avec le suivant");

// A data row's height as the search bar found it: the row's key when the
// data source gives keys for all rows, else the engine row.
struct TypeRowHeight {
    std::uint32_t Cle = 0;
    std::int32_t Hauteur = 0;
};

class TVXCustomSkinListe : public TVXCustomSkinPanel, public IPanneauGrille {
public:
    // AFabrique makes the engine of a descendant that needs one of its own
    // (a constructor cannot reach a descendant's override); empty: the
    // plain engine (CreerVelmontListe).
    explicit TVXCustomSkinListe(TComponent* AOwner,
                                std::function<TVelmontListe*(TVXCustomSkinListe&)> AFabrique = {});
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
    // With OnDropInfos: the handler, then the buttons' states.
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
    // the grid's timer 5): in the application's toast over the panel, or,
    // in a program without toasts, in a caption over the grid's bottom.
    bool MessageTransitoireAffiche() const override { return FMessageTransitoireAffiche; }
    void MasquerMessageTransitoire() override;
    void AfficherMessageTransitoire(const String& ATexte) override;
    const String& MessageTransitoire() const { return FMessageTransitoire; }
    // The caption that stands for the toast (nil until first needed).
    TVXLabel* LibelleMessageTransitoire() const { return FLibelleMessage; }
    // The title rows keep the heights given to them (no automatic heights).
    bool SansCalculHauteursTitres() const override { return FSansCalculHauteursTitres; }
    void SetSansCalculHauteursTitres(bool AValue) { FSansCalculHauteursTitres = AValue; }
    // Number of sort keys, 0 to 2 (other values are brought within); the
    // keys in use are made when missing and the keys' menu is rebuilt.
    std::int32_t NombreTris() const override { return FNombreTris; }
    void SetNombreTris(std::int32_t AValue);
    // The update bracket, over the engine's. It does not count: DebutMaj
    // answers True when it opened the bracket, False (changing nothing)
    // when one was already open; the first FinMaj closes it and does the
    // deferred work (bands re-arranged, one relayout, the buttons' states).
    // So only the caller whose DebutMaj answered True calls FinMaj.
    bool DebutMaj() override;
    void FinMaj() override;
    // The panel's bracket on every exit path: TVerrouMaj verrou(*this);
    // a guard opened inside another bracket leaves that one open.
    class TVerrouMaj {
    public:
        explicit TVerrouMaj(TVXCustomSkinListe& AListe)
            : FListe(AListe), FOuvert(AListe.DebutMaj()) {}
        ~TVerrouMaj() {
            if (FOuvert) FListe.FinMaj();
        }
        TVerrouMaj(const TVerrouMaj&) = delete;
        TVerrouMaj& operator=(const TVerrouMaj&) = delete;

    private:
        TVXCustomSkinListe& FListe;
        bool FOuvert;
    };
    // The mouse left the grid (timer 1): the panel forgets its hovered cell
    // and follows the cursor (APoint in the panel's coordinates) in its
    // spreadsheet mode.
    void SuivreSurvol(TPoint APoint) override;

    // Painting and grouping rows.
    bool BarreRechercheVisible() const override { return FBarreRechercheVisible; }
    String TexteBarreRecherche() const override { return FTexteBarreRecherche; }
    // The search bar's state as the engine reads it (shown, and the text
    // its painters highlight): the bar sets it as it opens, searches and
    // closes; setting it alone changes no row.
    void SetBarreRecherche(bool AVisible, const String& ATexte);
    bool ModeTableurStatistiques() const override { return FModeTableurStatistiques; }
    // On: ActiverModeTableur; off: the statistics window closes, then
    // DesactiverModeTableur.
    void SetModeTableurStatistiques(bool AValue);
    // SurDeploiement, then the buttons' states (the deploy button follows).
    void DoDeploiement(bool ADeployer, std::uint32_t ACle) override;
    // The layout of the engine, both bands and the free zone for the
    // panel's size; inside the update bracket it only asks for one at the
    // bracket's end.
    void Actualiser() override;
    void SurSauverPointeurs() override;
    void SurAccederAuPremier(std::int32_t ACol, std::int32_t ARow) override;
    void SurRestaurerPointeurs() override;
    void DoDrawCell(std::int32_t ACol, std::int32_t ARow, const TRect& ARect,
                    const TListKlxDrawState& AState) override;
    void DoDebutLignes(std::int32_t ARow) override;
    void DoLigneSuivante(std::int32_t ARow) override;
    void DoFinLignes() override;
    // The panel paints its fixed bottom rows itself, under the grid (Paint),
    // and has no right columns or drawn controls of its own: nothing to add
    // to the grid's picture.
    void PeindreZonesFixes(TCanvas&) override {}
    void PeindreControlesDessines(TCanvas&) override {}
    std::int32_t PositionFigee() const override { return FPositionFigee; }
    bool PositionFigeeDecalee() const override { return FPositionFigeeDecalee; }
    void SetPositionFigee(std::int32_t AValue, bool ADecalee);
    void MajLibelleExtraction() override {}

    // (paint pass: members added here)
    // The column of key ACle while the list sorts on it (ACle within
    // NombreTris); empty otherwise.
    String NomColonneTri(std::int32_t ACle) const override;
    // Both keys' columns by name at once (empty: the key has no column),
    // each taken as SetNomColonneTri takes it.
    void SetColonnesTri(const String& ACle1, const String& ACle2);

    // Shared by the engine's interaction code (VXCustomSkinListe.cpp).
    TNotifyEvent SurAfficherInfos;
    TNotifyEvent SurSelection;
    TMovedEvent OnColumnMoved;
    TMovedEvent OnRowMoved;
    void NotifierChangementSelection() override;
    void FermerRecherche(bool ARestaurerSelection) override;
    // In the mode: the statistics window shows the statistics object's
    // results, or learns that a selection is still being made.
    void RafraichirStatistiques() override;
    // The panel's own Click (its OnClick).
    void DoClick() override { Click(); }
    void DoColumnMoved(std::int32_t AFrom, std::int32_t ATo) override;
    void DoRowMoved(std::int32_t AFrom, std::int32_t ATo) override;
    // Stand-ins until the panel's grouping levels, shared export and scroll
    // bars: no grouping, no shared export, a bar that scrolls.
    std::int32_t ChoixCumul() const override { return 0; }
    std::int32_t NiveauCourant() const override { return FNiveauCourant; }
    bool AvecExportMultiListes() const override { return FGestionExportCSVMultiListes != nullptr; }
    // The vertical band and its bar are shown, and the bar is enabled.
    bool AscenseurVerticalActif() const override;

    // (dimension setters and programming interface: members added here;
    // VXCustomSkinListe.cpp and VXCustomSkinListeProprietes.cpp)
    // The grid's published state, read from the engine and set through its
    // setters; those that change the panel's layout lay it out again.
    std::int32_t ColCount() const;
    virtual void SetColCount(std::int32_t AValue);
    std::int32_t RowCount() const;
    virtual void SetRowCount(std::int32_t AValue);
    std::int32_t FixedCols() const;
    virtual void SetFixedCols(std::int32_t AValue);
    std::int32_t FixedRows() const;
    virtual void SetFixedRows(std::int32_t AValue);
    std::int32_t DefaultColWidth() const;
    virtual void SetDefaultColWidth(std::int32_t AValue);
    std::int32_t DefaultMinColWidth() const;
    virtual void SetDefaultMinColWidth(std::int32_t AValue);
    std::int32_t DefaultRowHeight() const;
    virtual void SetDefaultRowHeight(std::int32_t AValue);
    std::int32_t ListLineWidth() const;
    virtual void SetListLineWidth(std::int32_t AValue);
    const TListOptions& Options() const;
    virtual void SetOptions(const TListOptions& AValue);
    const TKlxOptions& KlxOptions() const;
    virtual void SetKlxOptions(const TKlxOptions& AValue);
    bool Editable() const;
    virtual void SetEditable(bool AValue);
    // Shows the vertical band's bar for ssVertical and ssBoth, the
    // horizontal band's for ssHorizontal and ssBoth (each band then shows
    // while it has anything to show); read back from the bars.
    TScrollStyle ScrollBars() const;
    virtual void SetScrollBars(TScrollStyle AValue);
    TVXAscenseurVListe* AscenseurVertical() const { return FAscenseurV; }
    TVXAscenseurHListe* AscenseurHorizontal() const { return FAscenseurH; }
    // Grouping levels, 0 to 9 (kept by the engine): other values and the
    // current count are ignored; otherwise the level buttons are made
    // again (which removes the no-totals button), and the current level
    // becomes 1 (0 levels leave it).
    std::int32_t NombreNiveaux() const;
    virtual void SetNombreNiveaux(std::int32_t AValue);
    // Taken within 0..NombreNiveaux when it changes, 0 only while the
    // no-totals button shows; nothing else happens (the level buttons'
    // clicks reach the screen through OnBoutonNiveauClick).
    virtual void SetNiveauCourant(std::int32_t AValue);
    // The no-totals button ("SansCumul") exists and is shown; it can be
    // shown only while there are levels.
    bool AvecBoutonSansCumul() const;
    virtual void SetAvecBoutonSansCumul(bool AValue);
    // The tool button exists and is shown.
    bool AvecBouton(TypeBoutonInterne ABouton) const;
    // Shows the button (made on first need) or hides it; the up arrow
    // brings the down one with it. The export and import buttons stay
    // hidden while CSV buttons are forbidden.
    virtual void SetAvecBouton(TypeBoutonInterne ABouton, bool AValue);
    bool AvecBoutonRecherche() const { return AvecBouton(bRecherche); }
    void SetAvecBoutonRecherche(bool A) { SetAvecBouton(bRecherche, A); }
    bool AvecBoutonCle() const { return AvecBouton(bCle); }
    void SetAvecBoutonCle(bool A) { SetAvecBouton(bCle, A); }
    bool AvecBoutonCrayon() const { return AvecBouton(bCrayon); }
    void SetAvecBoutonCrayon(bool A) { SetAvecBouton(bCrayon, A); }
    bool AvecBoutonPlus() const { return AvecBouton(bPlus); }
    void SetAvecBoutonPlus(bool A) { SetAvecBouton(bPlus, A); }
    bool AvecBoutonPoubelle() const { return AvecBouton(bPoubelle); }
    void SetAvecBoutonPoubelle(bool A) { SetAvecBouton(bPoubelle, A); }
    bool AvecBoutonDeploiement() const { return AvecBouton(bDeploiement); }
    void SetAvecBoutonDeploiement(bool A) { SetAvecBouton(bDeploiement, A); }
    bool AvecBoutonStat() const { return AvecBouton(bStat); }
    void SetAvecBoutonStat(bool A) { SetAvecBouton(bStat, A); }
    bool AvecBoutonFamilles() const { return AvecBouton(bCumulEnListe); }
    void SetAvecBoutonFamilles(bool A) { SetAvecBouton(bCumulEnListe, A); }
    bool AvecBoutonExportCSV() const { return AvecBouton(bExport); }
    void SetAvecBoutonExportCSV(bool A) { SetAvecBouton(bExport, A); }
    bool AvecBoutonImportCSV() const { return AvecBouton(bImport); }
    void SetAvecBoutonImportCSV(bool A) { SetAvecBouton(bImport, A); }
    // Both arrows together.
    bool AvecBoutonsFleches() const { return AvecBouton(bFlecheHaut); }
    void SetAvecBoutonsFleches(bool A) { SetAvecBouton(bFlecheHaut, A); }
    // The tool button of that kind, made (hidden) on first call.
    TVXFlatBoutonImage* GetBouton(TypeBoutonInterne ABouton);
    // The process-wide switch that forbids the CSV export and import
    // buttons (off by default); read when a button is shown.
    static bool BoutonsCSVInterdits() { return FBoutonsCSVInterdits; }
    static void SetBoutonsCSVInterdits(bool AValue) { FBoutonsCSVInterdits = AValue; }
    // The creation row's captions (the engine's).
    const String& LibelleCreationCourt() const;
    void SetLibelleCreationCourt(const String& AValue);
    const String& LibelleCreationLong() const;
    void SetLibelleCreationLong(const String& AValue);
    bool ShowHintTitre() const { return FShowHintTitre; }
    void SetShowHintTitre(bool AValue) { FShowHintTitre = AValue; }
    // The cursors, kept by the engine.
    TCursor CurseurGrille() const;
    void SetCurseurGrille(TCursor AValue);
    TCursor HintCursor() const;
    void SetHintCursor(TCursor AValue);
    TCursor NormalCursor() const;
    void SetNormalCursor(TCursor AValue);
    TCursor DragCursor() const;
    void SetDragCursor(TCursor AValue);
    // A CSV export shared by several lists; while set, the grid does not
    // zoom.
    IGestionExportCSVMultiListes* GestionExportCSVMultiListes() const {
        return FGestionExportCSVMultiListes.get();
    }
    void SetGestionExportCSVMultiListes(RefPtr<IGestionExportCSVMultiListes> AValue);
    // Row size class: rows of 18 (0), 22 (1) or 26 (any other) at 96 DPI,
    // titles of 30 and group captions of 16, the rows in proportion to the
    // font when the user chose a larger text size; the panel's font becomes
    // the standard font at that size.
    virtual void InitialiserHauteurs(std::uint8_t ATaille);
    // The standard metrics of a list: the rows of size class AMode (0, 1
    // or 2) and the standard font, as InitialiserHauteurs gives them; any
    // other mode raises EArgumentException before anything changes.
    void AppliquerMetriques(std::int32_t AMode);

    // Operations, each forwarded to the engine.
    // Binding a source also shows the table-view button while the
    // structure spy (EspionStructureVelmont) is on, and hides it otherwise;
    // unbinding leaves the button as it is.
    virtual void SetInterfaceur(RefPtr<IInterfaceurListe> AInterfaceur);
    IInterfaceurListe* GetInterfaceur() const;
    // ANombre data rows, the selection kept by key; ALigneHaut > 0 scrolls
    // that data row to the top, AModeSelection 2 brings the selection into
    // view. A search showing text is told its rows changed.
    virtual void SetNombreLignes(std::int32_t ANombre, std::int32_t AModeSelection,
                                 std::int32_t ALigneHaut);
    std::int32_t AjouterColonne(std::unique_ptr<TAbstractInfoColonne> AColonne);
    virtual void SupprimerColonnes();
    TAbstractInfoColonne* GetColonneParNumero(std::int32_t ANumero) const;
    void SetColonneVisibleParNom(StringView ANom, bool AVisible);
    void SetLargeurColonne(std::int32_t ANumero, std::int32_t ALargeur);
    void SetLargeurColonneParNom(StringView ANom, std::int32_t ALargeur);
    void SetRangColonne(std::int32_t ANumero, std::int32_t ARang);
    // Reads a stored layout back by column name: AOptions picks its parts
    // with the engine's kDisposition* bits (all of them by default); True
    // when the store knows at least one of the panel's columns
    // (VXCustomSkinListeChargement.cpp).
    virtual bool ChargerColonnes(IPersistanceColonnes& APersistance, std::int32_t AOptions = 0xFF);
    // Spreads the panel's width (less what is not columns) over the
    // columns in proportion to their natural widths (computed first when
    // their number is not the grid's), each within its bounds
    // (TVelmontListe::LimiterLargeurColonne): a column whose share is below
    // its minimum takes its minimum first, the others share the rest; what
    // rounding leaves goes to the first columns that can take it.
    virtual void AjusterLargeursColonnes();
    std::int32_t GetNombreSelections() const;
    // I: 1-based; 0 out of range.
    std::uint32_t GetLigneSelectionnee(std::int32_t AIndice) const;
    TypeEnsemble<std::uint32_t> GetEnsembleSelection() const;
    bool SelectionnerLigne(std::int32_t ALigne);
    // Empties the selected rows (no selection-changed notification), then
    // the tool buttons follow.
    virtual void ViderSelection();
    void RendreSelectionVisible();
    std::int32_t GetColWidth(std::int32_t ACol) const;
    void SetColWidth(std::int32_t ACol, std::int32_t AWidth);
    std::int32_t GetRowHeight(std::int32_t ARow) const;
    void SetRowHeight(std::int32_t ARow, std::int32_t AHeight);
    std::int32_t GetTopRow() const;
    void SetTopRow(std::int32_t ARow);
    std::int32_t GetLeftCol() const;
    void SetLeftCol(std::int32_t ACol);
    TColor GetCouleurLigneCreation() const;
    TRect GetCellRect(std::int32_t ACol, std::int32_t ARow, bool AClip = true) const;
    void CalcDrawInfo(TypeInfosDessin& AInfo) const;
    TListCoord CalcCoordFromPoint(std::int32_t X, std::int32_t Y) const;
    // Sort key 1 or 2 (made when missing by the setter, which chooses the
    // column as the key does); other keys give an empty name and are
    // ignored, and so is an unknown name.
    String GetNomColonneTri(std::int32_t ACle) const;
    void SetNomColonneTri(std::int32_t ACle, const String& ANom);
    // The search bar is shown.
    bool EstRechercheVisible() const { return FBarreRechercheVisible; }
    TCanvas* GetCanvas() const;
    // Sizes for the screens that size themselves to their list: the height
    // that shows every row (never below GetHauteurMinimale), the height for
    // ANombre rows of the default height, the width that shows every
    // column, and the width column ANumero needs for the columns to fill
    // the panel (0 for no such column). Each counts the grid's lines and a
    // scroll bar's size when that bar is shown (one pixel of border
    // otherwise).
    std::int32_t GetHauteurIdeale() const;
    std::int32_t GetHauteurPourNombreLignes(std::int32_t ANombre) const;
    std::int32_t GetLargeurIdeale() const;
    std::int32_t GetLargeurColonneAjustee(std::int32_t ANumero) const;
    // What the panel gives a data source to select by keys and to make the
    // controls drawn in cells: the engine's. The panel's own ten selection
    // members below forward to the same.
    RefPtr<ISelectionManager> GestionnaireSelection() const;
    RefPtr<IDrawControlManager> GestionnaireControlesDessines() const;

    // (selection model: members added here; VXCustomSkinListeSelection.cpp)
    TRequeteEvent SurRequeteSelection;
    TNotifyEvent SurRequeteSelectionBloc;
    TOnSelectKind OnSelectKind;
    TSurAccederHintEvent SurAccederHint;
    bool RequeteSelection(TListCoord ACellule) override;
    void DoRequeteSelectionBloc() override;
    TypeCellSelectKind DoSelectKind(std::int32_t ACol, std::int32_t ARow) override;
    // The statistics object computes over the selected cells' information.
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
    // Without a handler: the keys' pop-up menu (ConstruirePopupTri), with
    // directions when AAvecSens.
    void ReconstruireMenuTri(bool AAvecSens) override;
    // The captions of that menu's items (none unless the panel has two
    // sort keys).
    std::vector<String> MenuTri() const;
    // Without a handler: the mode is off.
    void QuitterModeTableur() override;
    // Without a handler: the search bar's relaunch button is enabled.
    void ActiverRelanceRecherche() override;
    bool RelanceRechercheActive() const { return FRelanceRechercheActive; }
    // The search runs (False) or its result may be stale (True).
    void SetRelanceRechercheActive(bool AValue) { FRelanceRechercheActive = AValue; }

    // (keyboard, search and zoom: members added here;
    // VXCustomSkinListeClavier.cpp)
    // The owner's type-ahead search: the data row (1-based) for a typed
    // text, -1 when none.
    TParseurEvent SurParseur;
    bool TraiterToucheListe(WORD& AKey, TShiftState AShift) override;
    bool AvecParseur() const override { return static_cast<bool>(SurParseur); }
    std::int32_t DoParseur(const String& AChaine) override;
    bool SansRechercheAutomatique() const override { return FSansRechercheAutomatique; }
    void SetSansRechercheAutomatique(bool AValue) { FSansRechercheAutomatique = AValue; }

    // (mouse handling: members added here; VXCustomSkinListeSouris.cpp)
    // The handler types of the mouse events below.
    using TAppuiCelluleEvent = std::function<void(TComponent* Sender, TMouseButton AButton,
                                                  TShiftState AShift, int X, int Y)>;
    using TDrawControlClickEvent =
        std::function<void(TComponent* Sender, TDrawControl* AControl, std::uint32_t ACle,
                           TAbstractInfoColonne* AColonne)>;
    using THtmlNodeMouseEvent =
        std::function<void(TComponent* Sender, const TNoeudsHtmlSouris& ANoeuds)>;
    using THtmlBeforeBrowseEvent =
        std::function<void(TComponent* Sender, std::int32_t ACol, std::int32_t ARow,
                           THtmlContent* ALien, bool& ABrowse)>;
    using TClicTitreEvent = std::function<void(TComponent* Sender, const String& ANomColonne, int X,
                                               int Y, bool& AAccept)>;
    using TTriTitreEvent =
        std::function<void(TComponent* Sender, std::int32_t ACle, const String& ANomColonne)>;
    using TMenuTriEvent = std::function<void(TComponent* Sender, TPoint APointEcran)>;

    // A press on the grid's cells before the grid handles it, once the
    // cell's selection kind has set or cleared goCellSelect.
    TAppuiCelluleEvent OnBeforeMouseDown;
    TProcBoutonClick OnBoutonCumulClick;
    TDrawControlClickEvent OnDrawControlClick;
    THtmlNodeMouseEvent OnHtmlNodeMouseMove;
    THtmlNodeMouseEvent OnHtmlNodeMouseUp;
    THtmlBeforeBrowseEvent OnHtmlBeforeBrowse;
    // Without a handler a column moves when the grid's options let columns
    // be moved.
    TAutoriserMoveEvent SurAutoriserDeplacementColonne;
    // A title click (AAccept False: no sort; SurAutoriserTri is asked
    // next), then the sort it made.
    TClicTitreEvent SurClicTitre;
    TTriTitreEvent SurTriTitre;
    // The sort menu of a list with two sort keys: bound, it opens in place
    // of the keys' pop-up menu, at that screen point.
    TMenuTriEvent SurMenuTri;

    // The panel opens no pop-up over its grid yet: there is none to close.
    bool PopupGrilleOuvert() const override { return false; }
    void FermerPopupGrille() override {}
    void DoAppuiCellule(TMouseButton AButton, TShiftState AShift, int X, int Y) override;
    void DoMouseDownGrille(TMouseButton AButton, TShiftState AShift, int X, int Y) override;
    void DoMouseMoveGrille(TShiftState AShift, int X, int Y) override;
    void DoMouseUpGrille(TMouseButton AButton, TShiftState AShift, int X, int Y) override;
    void DoDblClick() override;
    bool AvecBoutonCumulClick() const override { return static_cast<bool>(OnBoutonCumulClick); }
    void DoBoutonCumulClick(std::uint32_t ACle, TypeBoutonCumul ABouton,
                            const TRect& ACarre) override;
    bool AvecDrawControlClick() const override { return static_cast<bool>(OnDrawControlClick); }
    void DoDrawControlClick(TDrawControl* AControl, std::uint32_t ACle,
                            TAbstractInfoColonne* AColonne) override;
    bool AvecHtmlNodeMouse(bool AMouvement) const override;
    void DoHtmlNodeMouse(bool AMouvement, const TNoeudsHtmlSouris& ANoeuds) override;
    bool DoHtmlBeforeBrowse(std::int32_t ACol, std::int32_t ARow, THtmlContent* ALien) override;
    bool DoAutoriserDeplacementColonne(std::int32_t ACol, std::int32_t APosDest) override;
    bool DoClicTitre(const String& ANomColonne, int X, int Y) override;
    // The key takes the column in the data source's direction for it
    // (ascending without a source) and the rows are sorted again
    // (ChangerTri); then SurTriTitre.
    void TrierSelonTitre(std::int32_t ACle, const String& ANomColonne) override;
    void OuvrirMenuTri(TPoint APointEcran) override;

    // (creation row and editing loop: members added here;
    // VXCustomSkinListeEdition.cpp)
    // The owner's answers before a row is created from the creation row, a
    // cell modified, deleted from or dragged (True without a handler).
    TRequeteEvent SurRequeteCreation;
    TRequeteEvent SurRequeteModification;
    TRequeteEvent SurRequeteSuppression;
    TRequeteEvent SurRequeteDeplacement;
    // The editing loop's and the creation sequence's step to the next cell.
    TKlxContinuerEditionProc SurContinuerEdition;
    TKlxTerminerEditionProc SurTerminerEdition;
    TKlxTerminerCreationProc SurTerminerCreation;
    TOnEditCustomRect OnEditCustomRect;
    // Refused while the search bar shows: the rows shown are a search's.
    bool DoRequeteCreation(TListCoord ACellule) override;
    bool DoRequeteModification(TListCoord ACellule) override;
    // The panel lays itself out again after the owner answered.
    bool DoRequeteSuppression(TListCoord ACellule) override;
    bool DoRequeteDeplacement(TListCoord ACellule) override;
    // SurContinuerEdition's step; without it the grid takes its own.
    bool DoContinuerEdition(TListCoord ACellule, TypeToucheDeValidation ATouche,
                            TListCoord& AOffset) override;
    // Lays the panel out again after the owner's handler: once, at the end
    // of a loop or of a whole creation, not after each created row.
    void DoTerminerEdition() override;
    bool DoTerminerCreation() override;
    void DoEditCustomRect(std::int32_t ACol, std::int32_t ARow, TRect& ARect) override;
    // The menu the panel shows on a right click (nil: none): the control's
    // pop-up menu, GetPopupMenu's once it was asked for.
    TPopupMenu* MenuSurgissant() const { return FMenuSurgissant.get(); }
    void SetMenuSurgissant(RefPtr<TPopupMenu> AMenu) { FMenuSurgissant = std::move(AMenu); }
    RefPtr<TPopupMenu> DetacherMenuSurgissant() override;
    void RendreMenuSurgissant(RefPtr<TPopupMenu> AMenu) override;

    // --- Hover tracking and window overlays (owner: H) ----------------------
    // The rectangles of the hover frame, of a row header's hover and of the
    // selection marks, changed or emptied by the owner.
    TOnSelectCustomRect OnSelectCustomRect;
    // A title about to show its hover (AAccept False: none).
    TClicTitreEvent SurSurvolTitre;
    // Titles may be clicked (then SurClicTitre tells which): they are
    // tracked under the mouse.
    bool TitresCliquables = false;
    void DoSelectCustomRect(std::int32_t ACol, std::int32_t ARow, TypeCellSelectKind AKind,
                            TypeSelectRectDrawing AEtape, TRect& ARect) override;
    bool DoSurvolTitre(const String& ANomColonne, int X, int Y) override;
    bool TitreCliquable(std::int32_t ACol) override;

    // --- end of H's public block

    // --- Draw controls, title-click sorting and cell actions (owner: K) -----
    // Repainting the panel repaints the drawn controls it hosts.
    void RedessinerControlesDessines() override { Invalidate(); }
    // Where the fixed bottom rows and fixed right columns begin (client
    // coordinates), as the panel's layout placed them.
    TPoint OrigineZoneFixeBas() const override { return FOrigineZoneFixeBas; }
    TPoint OrigineZoneFixeDroite() const override { return FOrigineZoneFixeDroite; }
    void SetOriginesZonesFixes(TPoint ABas, TPoint ADroite);
    TZonesFixesPanneau* ZonesFixesModifiables() override { return &FZonesFixes; }
    // The 1-based number of the column whose title was last clicked; 0
    // before any.
    std::int32_t ColonneCliquee() const { return FColonneCliquee; }
    void SetColonneCliquee(std::int32_t ANumero) override { FColonneCliquee = ANumero; }
    // The swap mark of key ACle (1 or 2): the keys' menu swapped the two
    // keys' columns since the last title click (False without that key).
    bool InversionMenuTri(std::int32_t ACle) const;
    void SetInversionMenuTri(std::int32_t ACle, bool AValue);
    void EffacerInversionsMenuTri() override;
    // --- end of K's public block

    // --- Drag and drop (owner: G) -------------------------------------------
    // The caption of a drag from a cell (column, row); without handler, or
    // with an empty answer, the grid takes the cell's hint.
    TChaineEvent OnDragTitle;
    // Whether a drag may begin from a cell with that drag object (which the
    // handler may fill); without handler it may.
    TDragCreateEvent OnDragCreate;
    String DoDragTitle(TListCoord ACellule) override;
    bool DoDragCreate(TWinControl* AGrille, TListCoord& ASource,
                      std::shared_ptr<TDragControlVelmont>& ADragObject) override;

    // --- end of G's public block

    // --- Window messages, hints, context menu and debug commands (owner: W) ---
    // (VXCustomSkinListeMessages.cpp)
    // The words of a grouping row's button under the mouse.
    TFuncBoutonHint OnBoutonCumulHint;
    // Before the grid's context menu opens (screen point); AHandled := True
    // keeps it closed.
    std::function<void(TComponent* Sender, TPoint APointEcran, bool& AHandled)> OnContextPopup;
    void DoMouseEnterGrille() override;
    void DoMouseLeaveGrille() override;
    bool AvecBoutonCumulHint() const override { return static_cast<bool>(OnBoutonCumulHint); }
    String DoBoutonCumulHint(std::uint32_t ACle, TypeBoutonCumul ABouton) override;
    // The grid's cell hint: CalculerHintCellule.
    void DoHintCellule(THintInfo& AInfo, TPoint APoint, TListCoord ACellule) override;
    // The pop-up menu of the panel (MenuSurgissant) is the grid's.
    TPopupMenu* MenuContextuelGrille() const override { return FMenuSurgissant.get(); }
    void DoContextPopup(TPoint APointEcran, bool& AHandled) override;
    // --- end of W's public block

    // --- Export and clipboard copy (VXCustomSkinListeExport.cpp) -----------
    // The fixed bottom rows and right columns the copy writes after the grid.
    TZonesFixesPanneau& ZonesFixes() { return FZonesFixes; }
    const TZonesFixesPanneau* ZonesFixesExport() const override { return &FZonesFixes; }
    // Copies to the clipboard, tab-separated, the whole list (ANiveau -1)
    // or only the data rows of grouping level ANiveau, and says so on the
    // panel; a multi-list manager, when bound, gives the text instead.
    // Nothing for a list without column or row.
    void CopierListe(std::int32_t ANiveau);
    // A Boolean here is the former selection flag, never a level: the
    // keyboard's and the menu's copy is CopierSelection.
    void CopierListe(bool) = delete;
    void DoIndexationLigne(std::int32_t ACol, std::int32_t ADonnee, TypeIndexation& AType,
                           String& ATexte) override;
    bool DoCalcColWidth(std::int32_t ACol, std::int32_t& AWidth) override;
    std::int32_t LargeurDisponibleColonnes() override;
    void CopierTexteExport(const String& ATexte, const String& AMessage) override;
    // Asked before each data cell of the copy and of the search's words
    // (IndexationLigne.h); the sender is the panel.
    TOnIndexationLigne OnIndexationLigne;
    TOnCalcColWidth OnCalcColWidth;

    // --- Statistics ---------------------------------------------------------
    // The statistics object over this panel's grid: the spreadsheet mode's
    // (a new one each time the mode begins, dropped when it ends), else one
    // made on first need (the CSV menu's copies by level read its cells).
    RefPtr<IDataSourceListe> SourceStatistiques();

    // --- Structure, update bracket, layout and painting (owner: S) ----------
    // (VXCustomSkinListe.cpp, VXCustomSkinListeDisposition.cpp,
    // VXCustomSkinListePeinture.cpp, VXCustomSkinListeDebug.cpp)
    // The plain engine of AListe (the constructor names it "Liste" and
    // puts it in the panel).
    static TVelmontListe* CreerVelmontListe(TVXCustomSkinListe& AListe);
    // The update bracket is open (also while the panel is being made).
    bool MajEnCours() const { return FMajEnCours; }
    // Inside the bracket, records a re-arrangement of the bands for its end
    // and answers True; False (nothing recorded) when no bracket is open.
    bool DifererRafraichissementAscenseurs();
    // The sizes reserved for the two bands (the scroll-bar metric at the
    // panel's resolution, plus 2), and the free zone's height (0 when it
    // is hidden or empty), as the last layout found it.
    std::int32_t GetLargeurAscenseurV() const { return FLargeurAscenseurV; }
    std::int32_t GetHauteurAscenseurH() const { return FHauteurAscenseurH; }
    std::int32_t HauteurZoneLibre() const { return FHauteurZoneLibre; }
    // The total height of the fixed bottom rows the panel paints under its
    // grid (the layout leaves their room through this hook).
    virtual std::int32_t HauteurFixedBottomRows() const;
    bool EstAscenseurVVisible() const;
    // The free caption zone under the grid; SetZoneLibre sets its
    // visibility, then its caption.
    TInfosZoneLibre* GetZoneLibre() const { return FZoneLibre.get(); }
    void SetZoneLibre(bool AVisible, const String& ACaption);
    // The panel's own canvas while it paints (nil otherwise), as opposed
    // to the engine's drawing canvas.
    TCanvas* GetCanvasPanneau() const { return Canvas(); }
    // The frame round the grid and its bands (on by default).
    bool AvecCadre() const { return FAvecCadre; }
    void SetAvecCadre(bool AValue);
    // The off-screen picture of the fixed bottom rows must be made again
    // before the next paint (set by every relayout and invalidation).
    bool ZonesFixesARepeindre() const { return FZonesFixesARepeindre; }
    // The ratio of the user's chosen text size to the standard one, that
    // the last InitialiserHauteurs applied to the rows (1 at the first
    // size).
    double FacteurPolice() const { return FFacteurPolice; }
    // A colour set for the engine; then DoCouleursChangees.
    void SetJeuxCouleurs(const TJeuxCouleurs& AJeu);
    // After the engine took a new colour set: the set, and the cells'
    // backgrounds by drawing state the engine now uses. Nothing by
    // default: for descendants that colour their own parts.
    virtual void DoCouleursChangees(const TJeuxCouleurs& /*AJeu*/,
                                    const TCouleursEtatsCellule& /*AEtats*/) {}

    // The arrow buttons: OnBoutonFlecheClick (sender, the button's tag: -1
    // up, 1 down); SurUpdateEtatBoutonsFleches decides their states in
    // place of the panel (down arrow's flag first).
    std::function<void(TComponent* Sender, std::int32_t ATag)> OnBoutonFlecheClick;
    std::function<void(TComponent* Sender, bool& ABasEnabled, bool& AHautEnabled)>
        SurUpdateEtatBoutonsFleches;
    // OnBoutonFlecheClick, then the buttons' states, then the grid repaints.
    virtual void DoBoutonFlecheClick(std::int32_t ATag);
    // True when SurUpdateEtatBoutonsFleches is bound (it set both flags).
    virtual bool DoUpdateEtatBoutonsFleches(bool& ABasEnabled, bool& AHautEnabled);
    // What the arrows would be without a handler: up when the single
    // selected row may go up (not onto a title row, nor onto the creation
    // line), down when it is not the last; neither in spreadsheet mode.
    struct TEtatFleches {
        bool Haut = false;
        bool Bas = false;
    };
    TEtatFleches EtatFlechesParDefaut() const;
    // The list has data rows (the data source's own order when it has one).
    bool AvecLignesDonnees() const;
    // The enabled and pressed states of the arrow, deploy and search buttons.
    virtual void ActualiserEtatBoutons();

    // The developer's view of the panel: the engine's commands, and the
    // engine's report with the panel's own lines.
    TDbgCommandList GetCommandesDebug();
    std::unique_ptr<TypeDicoDebug> GetInfosDebug();
    // The debug interfaces (ICommandesDebug, IInfoDebug) for the debug
    // windows that ask the panel for them; not counted by references.
    HRESULT QueryInterface(const TGUID& AIid, void** AObjet);

    // Nothing once the panel is going; otherwise the panel, then the
    // engine, and the bottom rows' picture is to be made again.
    void Invalidate() override;
    // Fixed bottom rows of a height of their own follow the scale; both
    // bands re-arrange.
    void ChangeScale(int AM, int AD) override;

protected:
    // Then a relayout: the first one of a panel made outside a bracket.
    void CreateWnd() override;
    // OnResize, both bands re-arranged, then a relayout.
    void Resize() override;
    // The skinned panel, the bottom rows, the free zone, the frame, the
    // list breaks and the bands' corner.
    void Paint() override;
    // New skin data: its colour set to the engine, which repaints.
    void InitialiserSkinData(TVXSkinData* ASkinData) override;

public:
    // --- end of S's public block

    // --- Scroll bands (owner: B) --------------------------------------------
    // The range and position of both bands' bars from the grid's sizes and
    // first visible cell (after a relayout or a scroll of the grid).
    void ActualiserAscenseurs();
    // A scroll on either band begins, or ends (the band as sender); set in
    // code by the lists that follow their scrolling.
    TNotifyEvent OnDebutDefilement;
    TNotifyEvent OnFinDefilement;

    // --- end of B's public block

    // --- Tool buttons and their menus (owner: T) ----------------------------
    // The tool buttons' clicks (Sender: the panel). Without a handler the
    // edit, add, statistics, families, import and level buttons do nothing
    // more; the key button does nothing; the bin deletes the first
    // selected row (the owner asked); the CSV item copies the whole list;
    // a level button shows the rows down to its level.
    TNotifyEvent OnBoutonCleClick;
    TNotifyEvent OnBoutonCrayonClick;
    TNotifyEvent OnBoutonPlusClick;
    TNotifyEvent OnBoutonPoubelleClick;
    TNotifyEvent OnBoutonDeploiementClick;
    TNotifyEvent OnBoutonStatClick;
    TNotifyEvent OnBoutonFamillesClick;
    TNotifyEvent OnBoutonImportClick;
    TNotifyEvent OnBoutonCSVClick;
    TNotifyEvent OnBoutonNiveauClick;
    // The search bar, made on first use, over the top right corner of the
    // list (VXCustomSkinListeRecherche.cpp): nothing when there is no row
    // to search.
    virtual void OuvrirRecherche();
    // The spreadsheet mode with its statistics window, made by the
    // application's factory (InstanciateurStatsGlobal; nothing without one)
    // and placed at the panel's top right corner. Closing the window (here
    // or by the user) leaves the mode. Nothing while a window is open.
    virtual void OuvrirStatistiques();
    virtual void FermerStatistiques();
    // The application can open the spreadsheet mode's statistics window.
    virtual bool StatistiquesDisponibles() const;
    // AColonnesFixes: the names of the columns of the fixed positions.
    // The key button's chooser: PersonnaliserColonnes below with these
    // fixed columns, the default layout offered.
    virtual void PersonnaliserColonnes(const std::vector<String>& AColonnesFixes);
    // A button of the caller's on the vertical band (AVertical) or the
    // horizontal one, at APosition among the band's added buttons (at the
    // end when negative or beyond). The band owns it.
    TVXFlatBoutonImage* AjouterBouton(bool AVertical, std::int32_t APosition);

    // --- end of T's public block

    // --- In-cell controls (owner: C) ----------------------------------------
    // (VXCustomSkinListeControles.cpp.) The factory of drawn controls the
    // screens use, the same as the engine's (IDrawControlManager): each
    // call goes to the engine; GestionnaireControlesDessines (above) is
    // the engine's reference.
    TDrawButton* AjouterBoutonCellule(const String& ANom, const String& ARessourcePng,
                                      const String& AHint, TNotifyEventCmd ASurClic,
                                      TypeDrawCtrlKind AGenre);
    TDrawGroupButtons* AjouterBoutonsGroupes(const String& ANom, TNotifyEventCmd ASurClic,
                                             TypeDrawCtrlKind AGenre);
    TDrawZoneRects* AjouterZonesRects(TSurClicZonesRects ASurClic, TypeDrawCtrlKind AGenre);
    TDrawCombobox* AjouterComboCellule(const String& ANom, const String& AHint,
                                       TSurChangementComboCellule ASurChangement,
                                       TypeDrawCtrlKind AGenre);
    TDrawButton* AjouterBoutonMenu(const String& ANom, const String& AHint,
                                   TNotifyEventCmd ASurClic, TypeDrawCtrlKind AGenre);
    TDrawButton* AjouterBoutonCaractere(const String& ANom, TypeCodeChar ACode, const String& AHint,
                                        TNotifyEventCmd ASurClic, int ALargeur, int AHauteur,
                                        TypeDrawCtrlKind AGenre);
    TDrawButton* AjouterBoutonCaracteres(const String& ANom, TypeCodeChar ACode,
                                         TypeCodeChar ACodeEnfonce, const String& AHint,
                                         TNotifyEventCmd ASurClic, int ALargeur, int AHauteur,
                                         TypeDrawCtrlKind AGenre);
    TDrawButton* AjouterBoutonInfosCaracteres(const String& ANom, const TypeInfoChar& AGlyphe,
                                              const TypeInfoChar& AGlypheEnfonce,
                                              const String& AHint, TNotifyEventCmd ASurClic,
                                              int ALargeur, int AHauteur, TypeDrawCtrlKind AGenre);
    TDrawButton* AjouterBoutonInfoCaractere(const String& ANom, const TypeInfoChar& AGlyphe,
                                            const String& AHint, TNotifyEventCmd ASurClic,
                                            int ALargeur, int AHauteur, TypeDrawCtrlKind AGenre);
    TDrawCheckbox* AjouterCaseACocher(const String& ANom, const String& ACaption,
                                      const String& AHint, TNotifyEventCmd ASurClic,
                                      TypeDrawCtrlKind AGenre);
    TDrawRadioButton* AjouterBoutonRadio(const String& ANom, const String& ACaption,
                                         const String& AHint, int AGroupe, TNotifyEventCmd ASurClic,
                                         TypeDrawCtrlKind AGenre);
    TDrawToggleSwitch* AjouterInterrupteur(const String& ANom, const String& ATexte1,
                                           const String& ATexte2, const String& AHint,
                                           TNotifyEventCmd ASurClic, TypeDrawCtrlKind AGenre);
    TDrawImage* AjouterImageRessource(const String& ANom, const String& ARessourcePng,
                                      const String& AHint, TypeDrawCtrlKind AGenre);
    TDrawImage* AjouterImageCaractere(const String& ANom, const TypeInfoChar& AGlyphe,
                                      const String& AHint, int ATaille, TypeDrawCtrlKind AGenre);
    TTransparentZoneClick* AjouterZoneClic(const String& ANom, const String& AHint,
                                           TNotifyEventCmd ASurClic, TypeDrawCtrlKind AGenre);
    void SupprimerDrawControls();
    std::int32_t SupprimerDrawControl(TDrawControl* AControl);
    void SupprimerDrawControlsDeClasse(const TPredicatDrawControl& AClasse);
    // The picture the fixed bottom rows are painted on, and their drawn
    // controls with them; made empty on first use, kept while the panel
    // lives.
    TBitmap& ImageFixedBottomRows();
    TCanvas* CanvasImageFixedBottomRows(bool ACreer) override;

    // --- end of C's public block

    // --- Rows, selection, columns, sizes and the copied message (owner: O) ---
    // (VXCustomSkinListeColonnes.cpp, VXCustomSkinListeLargeurs.cpp,
    // VXCustomSkinListeLignes.cpp, VXCustomSkinListeTailles.cpp,
    // VXCustomSkinListeVisuTable.cpp)
    // Columns by number (creation order), rank (display order of all
    // columns) and position (among the displayed ones), all from 1; an
    // unknown number, name, rank or position answers -1 (an empty name).
    std::int32_t GetNombreColonnes() const;
    std::int32_t GetNumeroColonneAffichee(std::int32_t APosition) const;
    std::int32_t GetNumeroColonneParRang(std::int32_t ARang) const;
    std::int32_t GetRangColonneParNom(StringView ANom) const;
    // To rank min(ARang, column count); nothing for ARang <= 0.
    void SetRangColonneParNom(StringView ANom, std::int32_t ARang);
    std::int32_t GetNumeroColonne(StringView ANom) const;
    // 0 for a hidden column.
    std::int32_t GetPositionColonne(std::int32_t ANumero) const;
    std::int32_t GetRangColonne(std::int32_t ANumero) const;
    // The descriptor's Largeur; without such a column, the width of grid
    // column ANumero - 1 (by name: of grid column 0).
    std::int32_t GetLargeurColonne(std::int32_t ANumero) const;
    std::int32_t GetLargeurColonneParNom(StringView ANom) const;
    String GetNomColonne(std::int32_t ANumero) const;
    String GetNomColonneAffichee(std::int32_t APosition) const;
    bool EstColonneVisible(std::int32_t ANumero) const;
    bool EstColonneVisibleParNom(StringView ANom) const;
    std::int32_t GetLargeurColonneAjusteeParNom(StringView ANom) const;
    TAbstractInfoColonne* GetColonneParNom(StringView ANom) const;
    void SupprimerColonne(StringView ANom);
    // The grid columns again from the displayed descriptors (deferred to
    // the end of the engine's bracket).
    void AppliquerColonnes();
    // (name, visible) pairs in display order, as the column chooser gives.
    void AppliquerChoixColonnes(const std::vector<std::pair<String, bool>>& AChoix);
    // Unscrolled x coordinates: from the grid's left edge, every column
    // followed by its line, whatever the scrolling.
    String GetNomColonneEnX(std::int32_t X) const;
    std::int32_t GetXColonne(StringView ANom) const;
    // An x of the grid's client area in those coordinates.
    std::int32_t GetXSansDefilement(std::int32_t X) const;
    TRect GetRectCellule(std::int32_t ACol, std::int32_t ARow, bool AVisible) const;
    // (-1, -1) outside the cells.
    TListCoord GetCelluleEnPosition(std::int32_t X, std::int32_t Y) const;
    void GetMetriques(TypeInfosDessin& AMetriques, std::int32_t AWidth, std::int32_t AHeight) const;

    // The natural width of every grid column (the engine's
    // GetLargeurNaturelle), kept for AjusterLargeursColonnes; answers the
    // width the panel needs to show them all, never less than what its
    // horizontal band needs.
    std::int32_t CalculerLargeursNaturelles();
    const std::vector<std::int32_t>& LargeursNaturelles() const { return FLargeursNaturelles; }

    // Heights: the vertical band's buttons (0 while it is hidden), the
    // least that shows them, and the fixed bottom rows'.
    std::int32_t GetHauteurBoutons() const;
    std::int32_t GetHauteurMinimale() const;
    std::int32_t GetHauteurFixedBottomRows() const;

    // Selection.
    // True when data row ALigne was selected; no repaint.
    bool DeselectionnerLigne(std::int32_t ALigne);
    // Every selectable row (or cell, by cell) with AvecMultiSelec and
    // without SansSelection, then the selection-changed notification;
    // otherwise nothing at all.
    void SelectionnerTout();
    // Notes the selected rows' keys so that the selection comes back after
    // the rows are rebuilt.
    void MemoriserSelection();
    // The data source's selection by keys (ISelectionManager), forwarded to
    // the engine's.
    void SelectionnerCle(std::uint32_t ACle);
    void SelectionnerCles(std::span<const std::uint32_t> ACles);
    void SelectionnerChemin(std::span<const std::uint32_t> AChemin);
    void SelectionnerChemins(std::span<const TClesArticle> AChemins);
    std::uint32_t GetCleSelectionnee() const;
    TClesArticle GetClesSelectionnees() const;
    TClesArticle GetCheminSelectionne() const;
    std::vector<TClesArticle> GetCheminsSelectionnes() const;
    void MemoriserSelectionArbre();
    void RestaurerSelection();

    // The clipboard gets AText and the panel shows AMessage until the
    // engine's timer 5 hides it; an empty text changes nothing.
    void CopierDansPressePapier(const String& AText, const String& AMessage);
    void MasquerMessageCopie();

    // The engine's check-box column: switching it on makes FixedCols at
    // least 1; the panel repaints unless a bracket is open.
    bool GetAvecColonneCoche() const;
    void SetAvecColonneCoche(bool AValue);
    // The data columns kept from scrolling left of the others: the grid's
    // fixed columns less the check column (always fixed while there is
    // one). Negative counts give 0.
    std::int32_t NbColonnesFigees() const;
    void SetNbColonnesFigees(std::int32_t ANombre);
    bool ZoomAutorise() const;
    void SetZoomAutorise(bool AValue);
    void SetListeParametrable(TComponent* AListe);
    TColor GetCouleurEtat(const TListKlxDrawState& AEtat) const;
    // The active colour while the grid or the panel is the form's active
    // control (or a cell is edited), else the inactive one.
    TColor GetCouleurFocus() const;
    // The grid's offset from the panel's left edge.
    std::int32_t GetMargeGauche() const { return 1; }
    // The grouping setting kept for the column store.
    std::int32_t GetCumul() const { return FCumul; }
    void SetCumul(std::int32_t AValue) { FCumul = AValue; }

    // The table view of the bound data source (the developer button): made
    // by the application's factory (FabriqueVisuTableAff; nothing without
    // one), brought to the front when open. Every selection change tells
    // the open window the key of the first selected row.
    virtual void AfficherVisuTableAff();
    virtual void FermerVisuTableAff();
    IFicheVisuTableAff* FicheVisuTableAff() const { return FFicheVisuTableAff.get(); }
    // Given unchanged to the factory of the table-view window.
    bool OptionVisuTableAff() const { return FOptionVisuTableAff; }
    void SetOptionVisuTableAff(bool AValue) { FOptionVisuTableAff = AValue; }
    // The window's row event: the row of key ACle becomes the only selected
    // one, in view; False when the data source has no such row.
    bool SelectionnerLigneVisuTableAff(std::uint32_t ACle);

    // --- end of O's public block

    // --- Mouse, keyboard, hints, menus and drag (owner: M) -----------------
    // The panel's pop-up menu, made on first use and installed as the
    // control's; SetPopupMenuListe replaces the stored menu without
    // installing it (the stored menu is freed with the panel).
    TVXPopupMenu* GetPopupMenu();
    void SetPopupMenuListe(TVXPopupMenu* AMenu);
    TMenuContextuel* GetMenuContextuel();

    // The events of the hints, the presses and the drags (the owner's).
    using THintTitreEvent =
        std::function<String(TComponent* Sender, std::int32_t ACol, std::int32_t ARow)>;
    // The drop rectangle of a file dragged over cell (ACol, ARow) at APos
    // (grid coordinates); emptied, nothing is highlighted.
    using TFileListeCustomDrag = std::function<void(
        TComponent* ASender, TPoint APos, std::int32_t ACol, std::int32_t ARow, TRect& ADragRect)>;
    // A drag over any part of the list, a drop on it, the end of a drag the
    // list began, in the panel's client coordinates. ASource: the control
    // the drag began on, the panel itself when that control lies inside it
    // (nil when the source is not a control).
    using TDragOverListeEvent =
        std::function<void(TComponent* Sender, TDragObject* ADrag, TComponent* ASource, int X,
                           int Y, TDragState AState, bool& AAccept)>;
    using TDragDropListeEvent = std::function<void(TComponent* Sender, TDragObject* ADrag,
                                                   TComponent* ASource, int X, int Y)>;
    using TEndDragListeEvent =
        std::function<void(TComponent* Sender, ICibleGlisser* ATarget, int X, int Y)>;
    // A title's hint (with ShowHintTitre), before the column's own.
    THintTitreEvent OnHintTitre;
    // A data cell's hint shows even when its text fits.
    TSurForcerHintEvent SurForcerHint;
    TFileListeCustomDrag OnFileCustomDrag;
    TDragOverListeEvent OnDragOver;
    TDragDropListeEvent OnDragDrop;
    TEndDragListeEvent OnEndDrag;

    // What a click on ACell selects: the cell with goCellSelect, else its
    // row, as OnSelectKind may change it.
    TypeCellSelectKind GetTypeSelection(TListCoord ACell);
    // A grid cell's hint into AHintInfo (the cursor at CursorPos, grid
    // coordinates): shown only when the cell's text does not fit, unless
    // the owner forces it; a title's only with ShowHintTitre, except the
    // column-resize hint over a title border.
    virtual void CalculerHintCellule(THintInfo& AHintInfo);
    // Ctrl+A (spreadsheet mode), Ctrl+C / Ctrl+Shift+C, Ctrl+F, Ctrl+0 and
    // Ctrl+keypad +/- (zoom), none while a cell is edited in place.
    void SurToucheRelachee(WORD& AKey, TShiftState AShift) override;
    // The hint, mouse enter and leave and context menu of the panel's own
    // areas.
    void Dispatch(TMessage& AMessage) override;
    // The panel's own areas: fixed bottom rows, spreadsheet headers, free
    // zone (the grid's presses reach OnMouseDown directly).
    void MouseDown(TMouseButton AButton, TShiftState AShift, int X, int Y) override;
    void MouseMove(TShiftState AShift, int X, int Y) override;
    void MouseUp(TMouseButton AButton, TShiftState AShift, int X, int Y) override;
    // The wheel over the panel's own areas turns the grid's.
    bool DoMouseWheel(TShiftState AShift, int ADelta, TPoint APoint) override;

    // Drags over the panel: the engine and every child hand theirs here.
    void RedirigerDragOver(TDragObject* ASource, int X, int Y, TDragState AState,
                           bool& AAccept) override;
    void RedirigerDragDrop(TDragObject* ASource, int X, int Y) override;
    void RedirigerEndDrag(ICibleGlisser* ATarget, int X, int Y) override;
    // The control a drag began on, as the panel's events report it.
    TComponent* SourceGlisserVue(TDragObject* ADrag);

    // A file dragged from the desktop: entering, moving over (the target
    // cell highlighted), dropped, leaving (panel coordinates); each raises
    // its published event first. AEffet: 0 none, 1 copy, 2 move, 3 link.
    std::function<void(TComponent* Sender, TPoint APos)> OnFileDragEnter;
    std::function<void(TComponent* Sender, TPoint APos, int AEffet)> OnFileDragOver;
    std::function<void(TComponent* Sender, TPoint APos)> OnFileDrop;
    TNotifyEvent OnFileDragLeave;
    virtual void DoFileDragEnter(TPoint APos);
    virtual void DoFileDragOver(TPoint APos, int AEffet);
    virtual void DoFileDrop(TPoint APos);
    virtual void DoFileDragLeave();
    // The rectangle the last file drag highlighted (grid coordinates).
    const TRect& RectCibleDepot() const { return FRectCibleDepot; }
    // The drawn control of the panel's areas under the mouse; nil: none.
    TDrawControl* ControleDessineSurvole() const { return FDrawControlSurvole; }
    // The engine frees AControl: the panel no longer hovers it.
    void OublierControleDessine(TDrawControl* AControl) override;
    // --- end of M's public block

    // --- Search bar (owner: R) ----------------------------------------------
    // (VXCustomSkinListeRecherche.cpp.) Each row offers the bar one text,
    // its cells as the copy exports them, joined by spaces; a search keeps
    // the rows that match (and, with a tree, their ancestors) and gives the
    // others the height 0. Closing shows every row again.
    //
    // Refills the bar from the current rows and searches the same text
    // again; nothing while the bar is closed.
    void RelancerRecherche();
    // The heights the rows had when the bar opened, in row order (a sort
    // moves them with their rows).
    std::vector<TypeRowHeight>& HauteursAvantRecherche() { return FHauteursAvantRecherche; }
    // Builds or refills the bar (made on first use) from the rows: zoom
    // back to its first level, a tree expanded, the rows' heights and the
    // selection noted, the creation line hidden. False when there is
    // nothing to search (no data row, or nothing exported).
    bool PreparerRecherche();
    // The bar's search is done: every row that matches none of the results
    // (nor is an ancestor of one) gets the height 0; an empty text shows
    // every row again.
    void ResultatsRecherche(const String& AText, const TSearchResults& AResults);
    // Over the top right corner of the grid, against the vertical band's
    // right edge (only while the bar is shown).
    void PlacerRecherche();
    // The heights noted when the bar opened, given back by position; with
    // AAvecLigneCreation the creation line's too.
    void RestaurerHauteurs(bool AAvecLigneCreation);
    // The bar and its two controls (nil until the bar is first needed).
    TVXSkinPanel* PanelRecherche() const { return FPanelRecherche; }
    TListeSmartSearch* BoiteRecherche() const { return FRecherche; }
    TVXFlatBoutonImage* BoutonRelancerRecherche() const { return FBoutonRelancerRecherche; }
    // The selected data rows when the bar opened.
    const TypeEnsemble<std::uint32_t>& SelectionAvantRecherche() const {
        return FSelectionAvantRecherche;
    }
    // --- end of R's public block

    // --- Copy to the clipboard (owner: P) ----------------------------------
    // The keyboard's and the menu's copy: of the selection (True; the whole
    // list when nothing is selected) or of the whole list, while the export
    // button is shown and enabled; else the multi-list manager's text when
    // one is bound; else nothing.
    void CopierSelection(bool ASelectionSeule);
    // Shows the export button and builds its menu again.
    void PreparerBoutonExport();
    // The grouping level of each data row, as the copies by level filter
    // them: the statistics cells of the first displayed column, computed
    // when it has none, handed to the engine's export too. Nil when the
    // list shows no column or its levels cannot be told.
    const std::vector<TypeInfosCell>* PreparerNiveauxExport();
    // --- end of P's public block

    // --- Count labels, sort keys, levels and column chooser (owner: D) ------
    // The labels of the horizontal band: the rows' count and the
    // selection's.
    TInfosLibelle* GetLibelleExtraction() const;
    TInfosLibelle* GetLibelleSelection() const;
    // Both labels refreshed, then SurAfficherInfos.
    void AfficherInfos();
    // Sort key 1 or 2, made on first use; nil for any other.
    TCurseurTri* GetCurseurTri(std::int32_t ACle);
    // The key takes the column (number) and the direction (1 or -1), and
    // the rows are sorted again.
    void ChangerTri(TCurseurTri* ATri, std::int32_t ANumeroColonne, std::int32_t ASens);
    // Every key sets its own column again (a column that went away moves
    // the key to a valid one); the engine calls it after its columns
    // changed.
    void RevaliderTris() override;
    // Key ACle (1 or 2) made when missing, and the keys' menu rebuilt;
    // nothing for any other key.
    void AssurerCurseurTri(std::int32_t ACle);
    // The screen's say on a column becoming a sort column (AX, AY: the
    // click point, 0 otherwise); True without a handler.
    bool AutoriserTri(const String& ANomColonne, int AX, int AY);
    // The direction the data source holds for key ACle; ADefaut without a
    // source or when it holds none.
    std::int32_t SensTriSource(std::int32_t ACle, std::int32_t ADefaut) const;
    // The sort keys changed: the set of the keys whose column or direction
    // changed; the screen sorts its data source then.
    TTrisChangesEvent SurTrierColonnes;
    TTriAutoriseEvent SurAutoriserTri;
    // The keys' pop-up menu (two keys): for each key an ascending and a
    // descending item with a data source giving directions, one item
    // without; each item's Tag is its key, negative for descending. Built
    // when NombreTris is set and when a data source is bound; nil before.
    void ConstruirePopupTri();
    TPopupMenu* PopupTri() const { return FPopupTri.get(); }
    // A click on one of its items: key |Tag| takes the clicked column
    // (ColonneCliquee) in the item's direction; choosing the other key's
    // column swaps the two keys' columns. Nothing when the key already has
    // that column and direction.
    void ChoisirTriPopup(TMenuItem* AItem);

    // The column chooser's descriptions: one per column (creation order
    // in, the chooser's order out), with the group captions over the
    // column before its long title ("G1 > G2 > Titre"). AVisibles are
    // fixed columns, ACachees, AAvecImage and ACumulables mark the
    // columns of those names.
    std::vector<TypeDescriptifColonne> DecrireColonnes(const std::vector<String>& AVisibles,
                                                       const std::vector<String>& ACachees,
                                                       const std::vector<String>& AAvecImage,
                                                       const std::vector<String>& ACumulables,
                                                       bool& AAvecLibellesCourts,
                                                       std::int32_t& ANombreVisibles);
    // Runs the chooser the application registered
    // (InstanciateurFicheCPColonneGlobal): True when the user validated;
    // the columns then follow the user's order and visibility, and ANombre
    // takes the dialog's count. False at once without a chooser. With
    // AAvecDefaut the dialog offers the default layout:
    // OnActionPersoColonne(pcParDefaut), or, when that answers False or is
    // not bound, the engine's.
    bool PersonnaliserColonnes(const std::vector<String>& AVisibles,
                               const std::vector<String>& ACachees,
                               const std::vector<String>& AAvecImage,
                               const std::vector<String>& ACumulables, std::int32_t& ANombre,
                               std::int32_t AValeur, std::int32_t AOption, bool AAvecDefaut);
    TPersoColonneEvt OnActionPersoColonne;
    // --- end of D's public block

    // --- Layout loading and published interface (owner: L) ------------------
    // --- end of L's public block

    // --- Spreadsheet mode and statistics window (owner: F) -----------------
    // The point (panel coordinates) lies in the corner over the row
    // numbers and left of the column letters.
    bool EstDansCoinTableur(std::int32_t X, std::int32_t Y) const;
    // A left press over the headers in the mode: the header selection;
    // False when the point is not over a header (the ordinary handling
    // goes on).
    bool MouseDownTableur(TShiftState AShift, std::int32_t X, std::int32_t Y);
    // Header hover and header drag; True when it handled the move.
    bool SurvolTableur(TShiftState AShift, std::int32_t X, std::int32_t Y);
    // A left release in the mode: a header drag ends.
    void MouseUpTableur();
    // The mode itself: the grid selects cells, several at a time, fixed
    // columns included, whatever SansSelection said; leaving gives back the
    // options held before exactly. Leaving does nothing while the
    // statistics window is open, and touches no option once the panel is
    // going.
    void ActiverModeTableur();
    void DesactiverModeTableur();
    // Every column's statistics cells and its Selected and Highlighted
    // marks are cleared.
    void EffacerMarquesColonnes();
    // The content or the selection changes: the column marks go and, in the
    // mode, the window and the statistics object drop their figures; with
    // ASelectionEnCours the window also learns that the mouse is still
    // selecting.
    void NotifierSelectionTableur() override;
    void NotifierSelectionTableur(bool ASelectionEnCours);
    // Paints the row numbers, the column letters and the corner (in the
    // mode only), on the panel's canvas.
    void PeindreEntetesTableur(TCanvas& ACanvas);
    // The statistics object of the mode (nil outside it unless the CSV
    // menu asked for one) and the open window (nil when closed).
    TGenStatsObjectListe* Statistiques() const { return FSourceStatistiques.get(); }
    IFicheStats* FicheStatistiques() const { return FFicheStatistiques.get(); }
    // The anchor of a header selection: (column, 0) or (0, row), (-1, -1)
    // when none; the panel's area the mouse was last over, (-2, -2) for the
    // corner.
    TListCoord AncreTableur() const { return FAncreTableur; }
    TListCoord CelluleSurvolee() const { return FCelluleSurvolee; }
    // Both forgotten (a press, the mouse entering or leaving the panel).
    void OublierSurvolTableur();
    // --- end of F's public block

    // --- Fixed bottom rows (owner: G) ---------------------------------------
    // The bottom rows' count: new rows at the default height; then every
    // row gets one cell per grid column and the panel lays out again.
    std::int32_t NombreFixedBottomRows() const;
    void SetNombreFixedBottomRows(std::int32_t ANombre);
    // Where the bottom rows' picture is drawn (panel coordinates).
    TPoint GetOrigineFixedBottomRows() const;
    // The column descriptor under P (panel coordinates) and the cell:
    // (column, row) of the bottom rows, (-1, -1) and nil when none.
    TAbstractInfoColonne* GetCelluleFixedBottom(TPoint AP, TListCoord& ACell) const;
    // The first visible drawn control of the fixed areas under (X, Y)
    // (panel coordinates), among those that take the mouse unless ATous.
    TDrawControl* GetDrawControlEnPosition(std::int32_t X, std::int32_t Y, bool ATous) const;
    // Bottom row AIndex, from 0 at the top (AIndex within the count).
    TypeFixedBottomRow& FixedBottomRow(std::int32_t AIndex);
    // Every bottom row gets exactly one cell per grid column, then the
    // panel lays out again; the engine calls it (RedimensionnerZonesFixes)
    // whenever its column or row count changes.
    void AjusterCellulesFixedBottomRows();
    // The leading grid columns whose bottom cells merge into one title cell,
    // drawn by the next column's descriptor (0: no title cell).
    std::int32_t NombreColonnesTitreBas() const { return FZonesFixes.NombreColonnesTitreBas; }
    void SetNombreColonnesTitreBas(std::int32_t ANombre);
    // The picture of the bottom rows is being painted: their drawn controls
    // wait to be drawn onto it.
    bool PeintureZonesFixesEnCours() const override { return FPeintureZonesFixesEnCours; }
    // --- end of G's public block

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

    // (dimension setters and programming interface: fields added here)
    static inline bool FBoutonsCSVInterdits = false;
    std::int32_t FNiveauCourant = 0;
    bool FShowHintTitre = false;
    TVXAscenseurVListe* FAscenseurV = nullptr;
    TVXAscenseurHListe* FAscenseurH = nullptr;
    RefPtr<IGestionExportCSVMultiListes> FGestionExportCSVMultiListes;

    // What the grid's rows and columns do not fill of the ideal sizes.
    std::int32_t HorsLignes() const;
    std::int32_t HorsColonnes() const;

    // (selection model: fields added here)

    // (data source and stored layout: fields added here)
    bool FRelanceRechercheActive = false;

    // (keyboard, search and zoom: fields added here)
    bool FSansRechercheAutomatique = false;

    // (mouse handling: fields added here)

    // (creation row and editing loop: fields added here)
    RefPtr<TPopupMenu> FMenuSurgissant;

    // --- H's private members and fields

    // --- end of H's private block

    // --- K's private members and fields
    TPoint FOrigineZoneFixeBas;
    TPoint FOrigineZoneFixeDroite;
    std::int32_t FColonneCliquee = 0;

    // --- end of K's private block

    // --- G's private members and fields

    // --- end of G's private block

    // --- W's private members and fields

    // --- end of W's private block

    // (export and clipboard copy)
    TZonesFixesPanneau FZonesFixes;

    // (statistics)
    RefPtr<TGenStatsObjectListe> FSourceStatistiques;

    // --- S's private members and fields
    // What FinMaj does that was asked for inside the bracket.
    static constexpr std::uint8_t kMajActualiser = 0x01;
    static constexpr std::uint8_t kMajAscenseurs = 0x02;
    std::int32_t FLargeurAscenseurV = 0;
    std::int32_t FHauteurAscenseurH = 0;
    std::int32_t FHauteurZoneLibre = 0;
    bool FMajEnCours = false;
    std::uint8_t FMajDifferee = 0;
    std::unique_ptr<TInfosZoneLibre> FZoneLibre;
    bool FAvecCadre = true;
    bool FZonesFixesARepeindre = false;
    double FFacteurPolice = 1.0;
    bool FEnDisposition = false;
    bool FDispositionRedemandee = false;
    // Actualiser's work, outside the bracket and not re-entered.
    void Disposer();
    // The reserved band sizes from the scroll-bar metrics at the panel's
    // resolution.
    void MesurerAscenseurs();
    // The free zone's height for a grid of width ALargeur.
    std::int32_t CalculerHauteurZoneLibre(std::int32_t ALargeur);
    // Both bands re-arrange their buttons, labels and bar.
    void ArrangerAscenseurs();
    void PeindreZoneLibre(TCanvas& ACanvas, std::int32_t AY);
    void PeindreCadre(TCanvas& ACanvas);
    // The two debug interfaces, answered for the panel.
    TInterfacesDebugDe<TVXCustomSkinListe> FInterfacesDebug{*this};

    // --- end of S's private block

    // --- B's private members and fields

    // --- end of B's private block

    // --- T's private members and fields

    // --- end of T's private block

    // --- C's private members and fields
    std::unique_ptr<TBitmap> FImageFixedBottomRows;

    // --- end of C's private block

    // --- O's private members and fields
    std::int32_t FCumul = 0;
    std::vector<std::int32_t> FLargeursNaturelles;
    bool FOptionVisuTableAff = true;
    RefPtr<IFicheVisuTableAff> FFicheVisuTableAff;
    // Given to the open window; cut from the panel when the window closes.
    RefPtr<IHandlerEventFicheVisuTableAff> FHandlerVisuTableAff;
    TDetenteurToast FToast{this};
    TVXLabel* FLibelleMessage = nullptr;  // owned as a component
    // The first selected row's key told to the open table view.
    void SignalerSelectionVisuTableAff();

    // --- end of O's private block

    // --- M's private members and fields
    // Ctrl+F may open the search: its button is shown and enabled and the
    // bar is closed.
    bool RechercheOuvrableAuClavier();
    // A cell is being edited in place (the zoom keys wait).
    bool CelluleEnSaisie() const;
    // Steps of CalculerHintCellule.
    String HintTitre(TListCoord ACellule, TPoint APoint);
    String HintDonnee(TListCoord ACellule);
    // The panel's hint over its own areas (CM_HINTSHOW).
    void ConstruireBulleZones(THintInfo& AInfo);
    // A drawn control of the fixed areas: the point in that area's
    // coordinates.
    TPoint VersZoneControle(TDrawControl* AControl, TPoint APoint) const;
    // The panel's own drag target, so that a drag over any child without
    // one of its own (labels, buttons, bands) reaches the panel.
    void InscrireCibleGlisser();
    // The pop-up menu, its context-menu model and the drag target, made on
    // first need (VXCustomSkinListeMenus.cpp).
    struct TPiecesSouris;
    struct TLibererPiecesSouris {
        void operator()(TPiecesSouris* APieces) const;
    };
    TPiecesSouris& PiecesSouris();
    std::unique_ptr<TPiecesSouris, TLibererPiecesSouris> FPiecesSouris;
    TDrawControl* FDrawControlSurvole = nullptr;
    TRect FRectCibleDepot;
    // --- end of M's private block

    // --- R's private members and fields
    std::vector<TypeRowHeight> FHauteursAvantRecherche;
    TVXSkinPanel* FPanelRecherche = nullptr;                 // owned as a component
    TVXFlatBoutonImage* FBoutonRelancerRecherche = nullptr;  // owned by the bar
    TListeSmartSearch* FRecherche = nullptr;                 // owned by the bar
    TypeEnsemble<std::uint32_t> FSelectionAvantRecherche;
    std::int32_t FHauteurLigneCreationAvantRecherche = 0;
    bool FLigneCreationMasquee = false;
    void CreerBarreRecherche();
    // The bar's size from the grid's font.
    void DimensionnerRecherche();
    // The box chose a result: its row becomes the first shown.
    void AllerAuResultatRecherche();
    // The box lost the focus: an empty bar closes unless the grid took it.
    void PerteFocusRecherche();
    void ActiverBoutonRelance(bool AActif);
    // The search part of ContenuChange.
    void ContenuChangeRecherche(bool AAvecInterfaceur, bool ANombreLignesInchange);
    // --- end of R's private block

    // --- P's private members and fields
    // --- end of P's private block

    // --- D's private members and fields
    std::unique_ptr<TInfosLibelle> FLibelleExtraction;
    std::unique_ptr<TInfosLibelle> FLibelleSelection;
    std::array<std::unique_ptr<TCurseurTri>, 2> FCurseursTri;
    RefPtr<TPopupMenu> FPopupTri;
    // The bound data source gives sort directions (the menu's items then
    // have one per direction).
    bool FTriAvecSens = false;
    // The menu's items for either direction or none.
    void ConstruirePopupTri(bool AAvecSens);
    // Both labels' captions and colours.
    void AfficherInfoExtraction();
    void AfficherInfoSelection();
    // The rows of the new order get the heights their keys had (ChangerTri).
    void RemettreHauteurs(const std::vector<std::uint32_t>& AClesAvant,
                          const std::unordered_map<std::uint32_t, std::int32_t>& AHauteurs);
    // --- end of D's private block

    // --- L's private members and fields
    // (VXCustomSkinListeChargement.cpp) The steps of ChargerColonnes: each
    // column's stored parts and its wanted place (ATrouvee: the store knows
    // one of them), then the sort keys.
    struct TypeRangVisibilite;
    void LireColonnesStockees(IPersistanceColonnes& APersistance, std::int32_t AOptions,
                              std::vector<TypeRangVisibilite>& ARangs, bool& ATrouvee);
    void ChargerTris(IPersistanceColonnes& APersistance, std::vector<TypeRangVisibilite>& ARangs);
    // Each key takes its named column, or without a name the displayed
    // column of its number, and its direction.
    void ChoisirColonnesTris(const std::array<String, 2>& ANoms,
                             const std::array<std::int8_t, 2>& ASens);
    // (VXCustomSkinListeProprietes.cpp) The panel's own part of some
    // published events, before or after the handler.
    void AvantRowCountChanged();
    void AvantTailleColonneChangee();
    void ApresColWidthsChanged();
    // --- end of L's private block

    // --- F's private members and fields
    RefPtr<IFicheStats> FFicheStatistiques;
    // A window the user closed: freed from the main loop once its close
    // notice has returned, or at the latest at the next opening or when
    // the panel goes.
    RefPtr<IFicheStats> FFicheStatistiquesFermee;
    TListOptions FOptionsAvantTableur;
    TKlxOptions FKlxOptionsAvantTableur;
    TListCoord FAncreTableur{-1, -1};
    // The anchor is a row number's (a column letter's otherwise).
    bool FAncreSurLigne = false;
    TListCoord FCelluleSurvolee{-1, -1};
    // The header highlighted on the panel's window (panel coordinates).
    TRect FRectSurvolTableur;
    // The export menu's entry follows the mode.
    void ActualiserLibelleModeTableur();
    void LibererFicheStatistiquesFermee();
    // The header under (X, Y) as FCelluleSurvolee holds it: (C, 0) over a
    // column letter, (0, R) over a row number, else the grid cell there.
    TListCoord CelluleTableurEn(std::int32_t X, std::int32_t Y) const;
    // The rectangle of that header or cell in panel coordinates.
    TRect RectCelluleTableur(TListCoord ACellule, std::int32_t X, std::int32_t Y) const;
    void SurlignerTableur(const TRect& ARect);
    void EffacerSurlignageTableur();
    void SelectionnerColonneEntete(TShiftState AShift, std::int32_t ACol);
    void SelectionnerLigneEntete(TShiftState AShift, std::int32_t ARow);
    // --- end of F's private block

    // --- G's private members and fields
    bool FPeintureZonesFixesEnCours = false;
    // The picture of the bottom rows, as wide as the visible columns and as
    // high as the rows; each cell's rectangles noted in panel coordinates.
    void PeindreFixedBottomRows();
    void PeindreLigneFixedBottom(TypeFixedBottomRow& ALigne, std::int32_t AIndex, std::int32_t AY,
                                 const TypeInfosDessin& AInfo);
    // When asked for: the picture again, the rows' drawn controls drawn on it.
    void RepeindreZonesFixes();
    // Paint's part: the picture at its origin; answers the y where the free
    // zone begins.
    std::int32_t DessinerZonesFixes(TCanvas& ACanvas);
    // The grid's rows or columns changed: rows at the default height note
    // it, the picture is made again, and with bottom rows the panel lays
    // out again.
    void SuivreHauteursFixedBottomRows();
    void NoterHauteursParDefautFixedBottomRows();
    void SuivreLargeursFixedBottomRows();
    // The grid scrolled: the bottom rows follow its columns.
    void SuivreDefilementFixedBottomRows();
    // --- end of G's private block
};

}  // namespace vx
