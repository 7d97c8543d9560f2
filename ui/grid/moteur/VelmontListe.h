#pragma once
// TVelmontListe: the grid engine under every list of the console.
//
// The engine holds the grid's dimensions, its column widths and row heights
// (extents blocks, Etendues.h), the current cell and the selection, the
// column descriptors in three tables, an off-screen bitmap and the drawing
// state; it paints, scrolls, selects and edits cells on behalf of the list
// panel that owns it (TVXCustomSkinListe, FListe), through which every
// event of the grid goes. The engine sees its panel as IPanneauGrille and
// is seen by its column descriptors as IGrilleColonnes.
//
// Life cycle. The panel makes its one engine with CreateListe (never
// directly) and names it "Liste". The constructor gives a 5 × 5 grid with
// one fixed row and column; the panel then sets the row height and the two
// title heights. Destruction saves the column layout to a bound column
// store before anything is freed, then unbinds the data source and frees
// the columns.
//
// Numbering. Grid rows are 0..RowCount - 1 with the FixedRows title rows
// first; data row n (1-based, the number the data source and the selection
// use) is grid row FixedRows - 1 + n. Grid column c shows the descriptor
// at index c of the visible table; a descriptor's Numero is its 1-based
// place in creation order.
//
// Updates. Between DebutMaj and FinMaj setters only record what is pending
// (FMajEnAttente: 1 column widths, 2 row heights, 4 columns), applied once
// at the end.
//
// Painting goes to GetCanvasDessin (the export canvas while exporting, the
// alternate canvas while printing, else the off-screen bitmap) and is then
// copied to the window; the feedback that follows the mouse (sizing and
// moving lines, the marching ants) is drawn on the window's image
// (GetCanvasControle) and wiped by the next copy.
//
// Window timers: 1 hover tracking, 2 marching ants, 3 scrolling while
// dragging, 4 end of the incremental search, 5 end of the panel's
// transient message.
//
// UI thread only.

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <unordered_map>
#include <utility>
#include <vector>

#include "foundation/containers/TypeEnsemble.h"
#include "foundation/containers/TypeListe.h"
#include "foundation/core/Rect.h"
#include "foundation/core/Types.h"
#include "foundation/objects/Possede.h"
#include "ui/controls/dessines/DrawControls.h"
#include "ui/controls/saisies/GestionSaisies.h"
#include "ui/controls/saisies/HoteSaisieEnPlace.h"
#include "ui/drawing/couleurs/TypeJeuCouleur.h"
#include "ui/drawing/debug/I_InfoDebug.h"
#include "ui/drawing/texte/DessinTexte.h"
#include "ui/drawing/texte/TypesDessin.h"
#include "ui/grid/colonnes/GrilleColonnes.h"
#include "ui/grid/moteur/Etendues.h"
#include "ui/grid/moteur/InfosDessin.h"
#include "ui/grid/moteur/PanneauGrille.h"
#include "ui/icones/InfoChar.h"
#include "ui/lists/ElementInfo.h"
#include "ui/lists/I_PersistanceColonnesVXSkinListe.h"
#include "ui/lists/InfosCell.h"
#include "ui/lists/InterfaceurListe.h"
#include "ui/lists/ParseurListe.h"
#include "ui/lists/TypesListeVelmont.h"
#include "ui/window/Bitmap.h"
#include "ui/window/controles/ControleFenetre.h"
#include "ui/window/glisser/Glisser.h"

namespace vx {

class TAbstractInfoColonne;
class TAutoCloseListBoxAbstractLinker;
class TCanvasExportCSV;
enum TModeExport : std::uint8_t;
class TDragControlVelmont;
class TGraphic;
class THtmlContent;
class THtmlDocument;
class THtmlDebugButton;
class TImageList;
class TTableInfoColonneOrdonnee;
class TTableInfoColonneOrdreCreation;
class TVelmontListe;

// The owner's column factory: a descriptor for a column name of a stored
// layout (nil when the owner has none for that name).
using TFabriqueColonnes = std::function<TAbstractInfoColonne*(
    const String& ANom, IPersistanceColonnes* APersistance, TVelmontListe* AGrille)>;
// Called while a column is resized, after the resize feedback is drawn.
using TSurDessinerRedimensionnement = std::function<void(
    TComponent* Sender, TCanvas& ACanvas, std::int32_t AColonne, const TRect& ARect)>;
// Painting stage hook: 0 before the body, 1 after the background, 2 after
// the body; AContinuer := false skips what follows the stage.
using TSurEtapePeinture =
    std::function<void(TComponent* Sender, std::int32_t AEtape, bool& AContinuer)>;

// The kinds of pending updates kept while updates are locked.
inline constexpr std::uint8_t kMajLargeurs = 1;
inline constexpr std::uint8_t kMajHauteurs = 2;
inline constexpr std::uint8_t kMajColonnes = 4;

// The grid's states while the mouse works on it.
inline constexpr std::uint8_t kGridNormal = 0;
inline constexpr std::uint8_t kGridRowSizing = 1;
inline constexpr std::uint8_t kGridColSizing = 2;
inline constexpr std::uint8_t kGridRowMoving = 3;
inline constexpr std::uint8_t kGridColMoving = 4;
inline constexpr std::uint8_t kGridSelecting = 5;

// What a column layout save writes (bits of its flags): each column's
// rank, its widths (only when the user sizes columns), its visibility,
// availability, editability and sort key; once, the cumul choice and the
// levels. The engine's own saves use kDispositionGrille.
inline constexpr std::uint8_t kDispositionRang = 1;
inline constexpr std::uint8_t kDispositionLargeurs = 2;
inline constexpr std::uint8_t kDispositionVisible = 4;
inline constexpr std::uint8_t kDispositionDisponible = 8;
inline constexpr std::uint8_t kDispositionEditable = 16;
inline constexpr std::uint8_t kDispositionTri = 32;
inline constexpr std::uint8_t kDispositionCumul = 64;
inline constexpr std::uint8_t kDispositionNiveaux = 128;
inline constexpr std::uint8_t kDispositionGrille = 231;

// What FActionsEnAttente holds: a row being created, a deletion by
// dragging out, an edit running, a drag and drop.
inline constexpr std::uint8_t kActionCreation = 4;
inline constexpr std::uint8_t kActionSuppression = 8;
inline constexpr std::uint8_t kActionEdition = 16;
inline constexpr std::uint8_t kActionGlisser = 64;

// The private message that fits a column to its content after a double
// click on its border (WParam: x, LParam: y).
inline constexpr std::uint32_t kMessageAjusterColonne = 0x2400;

// The paint spy, shared by every grid of the process: while on, each cell
// records the paint procedures that drew it.
extern bool EspionPeinturesActif;

// Window timers of the engine.
inline constexpr std::uintptr_t kTimerSurvol = 1;
inline constexpr std::uintptr_t kTimerRectsAnimes = 2;
inline constexpr std::uintptr_t kTimerDefilementDrag = 3;
inline constexpr std::uintptr_t kTimerRecherche = 4;
inline constexpr std::uintptr_t kTimerMessage = 5;

class TVelmontListe : public TCustomControl,
                      public IGrilleColonnes,
                      public IHoteSaisieEnPlace,
                      public ISourceGlisser,
                      public ICibleGlisser {
public:
    // The selected cells when the grid selects by cell (X grid column, Y
    // grid row).
    class TGridCellsSelection : public std::vector<TListCoord> {
    public:
        // Some cell of grid row AY is selected.
        bool ContainsY(std::int32_t AY) const;
        // That exact cell is selected.
        bool Contains(const TListCoord& AListCoord) const;
    };

    // One hint zone recorded while painting.
    struct TypeDrawHint {
        bool FPicto = false;  // the zone is a pictogram
        String FTexte;
        TRect FRect;  // client coordinates
        static TypeDrawHint CreateHint(const String& AText, const TRect& ARect, bool APicto);
    };

    // The constructor the panel uses: the grid belongs to AListe, which
    // receives its events.
    static TVelmontListe* CreateListe(IPanneauGrille* AListe);
    ~TVelmontListe() override;

    // --- Dimensions and options -------------------------------------------
    std::int32_t ColCount() const { return FColCount; }
    void SetColCount(std::int32_t AValue);
    std::int32_t RowCount() const { return FRowCount; }
    void SetRowCount(std::int32_t AValue);
    std::int32_t FixedCols() const { return FFixedCols; }
    void SetFixedCols(std::int32_t AValue);
    std::int32_t FixedRows() const { return FFixedRows; }
    void SetFixedRows(std::int32_t AValue);
    std::int32_t DefaultColWidth() const { return FDefaultColWidth; }
    void SetDefaultColWidth(std::int32_t AValue);
    std::int32_t DefaultMinColWidth() const { return FDefaultMinColWidth; }
    std::int32_t DefaultRowHeight() const { return FDefaultRowHeight; }
    void SetDefaultRowHeight(std::int32_t AValue);
    std::int32_t ListLineWidth() const { return FGridLineWidth; }
    void SetListLineWidth(std::int32_t AValue);
    const TListOptions& Options() const { return FOptions; }
    void SetOptions(const TListOptions& AValue);
    const TKlxOptions& KlxOptions() const { return FKlxOptions; }
    void SetKlxOptions(const TKlxOptions& AValue);
    bool Editable() const { return FEditable; }
    void SetEditable(bool AValue) { FEditable = AValue; }
    TColor FixedColor() const { return FFixedColor; }
    TColor CouleurFond() const { return FCouleurFond; }
    TColor CouleurLignes() const { return FCouleurLignes; }
    TColor CouleurLignesFixes() const { return FCouleurLignesFixes; }
    TColor CouleurLigneCreation() const { return FCouleurLigneCreation; }
    void SetCouleurLigneCreation(TColor AValue);
    TCursor HintCursor() const { return FHintCursor; }
    TCursor NormalCursor() const { return FNormalCursor; }
    std::int32_t NombreNiveaux() const { return FNombreNiveaux; }
    std::int32_t HauteurTitre() const { return FHauteurTitre; }
    std::int32_t HauteurTitreSecondaire() const { return FHauteurTitreSecondaire; }
    void SetHauteursTitres(std::int32_t AHauteurTitre, std::int32_t AHauteurTitreSecondaire);
    std::int32_t MargeBrisure() const { return FMargeBrisure; }
    bool ColonneCoche() const override { return FColonneCoche; }
    void SetColonneCoche(bool AValue) { FColonneCoche = AValue; }
    bool LignesTitreSelonGroupes() const { return FLignesTitreSelonGroupes; }
    void SetLignesTitreSelonGroupes(bool AValue) { FLignesTitreSelonGroupes = AValue; }
    bool EchelleAppliquee() const { return FEchelleAppliquee; }
    bool PeintureSuspendue() const { return FPeintureSuspendue; }
    double RapportZoomTexte() const { return FRapportZoomTexte; }
    double RapportZoomCellule() const { return FRapportZoomCellule; }
    std::int32_t NiveauZoom() const { return FNiveauZoom; }
    const TListCoord& Current() const { return FCurrent; }
    const TListCoord& Anchor() const { return FAnchor; }
    const TListCoord& TopLeft() const { return FTopLeft; }
    const TEtendues& ColWidthsBloc() const { return FColWidths; }
    const TEtendues& RowHeightsBloc() const { return FRowHeights; }
    const TypeEnsemble<std::uint32_t>& LignesSelectionnees() const { return FLignesSelectionnees; }
    IPanneauGrille* Liste() const { return FListe; }

    // Sets the width of grid column ACol (0..ColCount - 1), creating the
    // extents block on first need.
    void SetColWidth(std::int32_t ACol, std::int32_t AWidth);
    void SetRowHeight(std::int32_t ARow, std::int32_t AHeight);

    // Both counts at once: emptied column cells, the panel told of the
    // change, the fixed counts kept within the new ones, the extents
    // resized; on a failure both counts come back and the failure goes on.
    void ChangeSize(std::int32_t ANewColCount, std::int32_t ANewRowCount,
                    bool ARestoreSelection = false);
    // A resolution change: row heights (unless the user sizes rows) and
    // column widths follow AM / AD, or columns take their default width at
    // the new resolution when the user sizes columns.
    void ChangeScale(int AM, int AD) override;
    void ChangeScale(int AM, int AD, bool AIsDpiChange);

    // Update bracket (nested): the first DebutMaj locks, the last FinMaj
    // applies what became pending.
    void DebutMaj();
    void FinMaj();
    // The bracket on every exit path: TVerrouMaj verrou(*this);
    class TVerrouMaj {
    public:
        explicit TVerrouMaj(TVelmontListe& AGrille) : FGrille(AGrille) { FGrille.DebutMaj(); }
        ~TVerrouMaj() { FGrille.FinMaj(); }
        TVerrouMaj(const TVerrouMaj&) = delete;
        TVerrouMaj& operator=(const TVerrouMaj&) = delete;

    private:
        TVelmontListe& FGrille;
    };
    bool MajBloquee() const { return FMajBloquee; }
    std::uint8_t MajEnAttente() const { return FMajEnAttente; }

    // Canvases: the window image (feedback drawn outside painting), and the
    // canvas painting goes to.
    TCanvas* GetCanvasControle() override;
    TCanvas* GetCanvasDessin() override;
    TBitmap& Bitmap() { return FBitmap; }
    void SetCanvasAlternatif(TCanvas* ACanvas) { FCanvasAlternatif = ACanvas; }
    void SetCanvasExport(TCanvasExportCSV* ACanvas) { FCanvasExport = ACanvas; }

    // The column store (the layout is saved to it when the grid goes) and
    // the owner's column factory.
    void SetPersistanceColonnes(RefPtr<IPersistanceColonnes> APersistance);
    IPersistanceColonnes* PersistanceColonnes() const { return FPersistanceColonnes.get(); }
    void SetFabriqueColonnes(TFabriqueColonnes AFabrique) {
        FFabriqueColonnes = std::move(AFabrique);
    }
    // Writes the grid's resolution, every column's rank (names stored for
    // columns the grid lacks keep their place), its visibility and, when
    // columns can be sized, its widths in pixels and millimetres.
    void SauverDispositionColonnes();
    void SetInterfaceur(RefPtr<IInterfaceurListe> AInterfaceur);
    IInterfaceurListe* Interfaceur() const { return FInterfaceur.get(); }

    // --- Virtual operations -------------------------------------------------
    void Invalidate() override;
    virtual void Zoom(std::int32_t ADelta);
    // A drop on the grid, to the panel, with the cell where the drag began
    // (in the source grid when the drag comes from another grid).
    virtual void DropInfos(TDragControlVelmont* ADragObject, TDropTargetInfo AInfo);
    // Asks the panel's OnSelectCell; True without a handler.
    virtual bool SelectCell(std::int32_t ACol, std::int32_t ARow);
    virtual void TopLeftChanged();
    virtual void RowCountChanging();
    virtual void RowCountChanged();
    virtual void TopLeftChanging(TListCoord AOld, TListCoord ANew);
    virtual bool AvecEditionOuCreation();
    virtual void Creation();
    // Painting is suspended while the owner's handler runs, and comes back
    // (with a repaint) even when the handler raises.
    virtual void Modification();
    virtual void Suppression();
    // No caller in the engine itself: a hook for descendants.
    virtual bool CrochetDescendant() { return true; }
    virtual bool PeutTraiterTouche(WORD AKey, TShiftState AShift);
    virtual void RowHeightsChanged();
    virtual void DessinerCadreCelluleCourante();
    // A drag over the grid, to the panel.
    void DragInfos(TDragControlVelmont* ADragObject, TDragState AState);
    const TListCoord& CelluleSourceDrag() const { return FCelluleSourceDrag; }

    // --- Columns ------------------------------------------------------------
    // Takes the descriptor over; the number of columns after it. Keep the
    // descriptor's pointer (get()) before handing it over to use it after.
    std::int32_t AjouterColonne(std::unique_ptr<TAbstractInfoColonne> AColonne);
    bool SupprimerColonne(std::int32_t ANumero);
    void ViderColonnes();
    void AppliquerColonnes();
    void ReconstruireColonnesVisibles();
    void SetRangColonne(std::int32_t ANumero, std::int32_t ARang);
    void SetRangColonneParNom(StringView ANom, std::int32_t ARang);
    std::int32_t GetRangColonneParNom(StringView ANom);
    std::int32_t GetRangColonne(std::int32_t ANumero);
    std::int32_t GetPositionVisible(std::int32_t ANumero);
    void SetColonneVisible(std::int32_t ANumero, bool AVisible) override;
    void SetColonneVisibleParNom(StringView ANom, bool AVisible);
    bool ColonneVisible(std::int32_t ANumero);
    bool ColonneVisibleParNom(StringView ANom);
    std::int32_t GetNumeroColonne(StringView ANom);
    std::int32_t GetLargeurColonne(std::int32_t ANumero);
    std::int32_t GetLargeurColonneParNom(StringView ANom);
    void SetLargeurColonne(std::int32_t ANumero, std::int32_t ALargeur);
    void SetLargeurColonneParNom(StringView ANom, std::int32_t ALargeur);
    String GetNomColonne(std::int32_t ANumero);
    String GetNomColonneVisible(std::int32_t APosition);
    TAbstractInfoColonne* GetColonne(std::int32_t ANumero);
    TAbstractInfoColonne* GetColonneParNom(StringView ANom);
    TAbstractInfoColonne* GetColonneOrdonnee(std::int32_t AIndex);
    TAbstractInfoColonne* GetColonneGrille(std::int32_t ACol);
    TAbstractInfoColonne* GetColonneVisible(std::int32_t APosition);
    TAbstractInfoColonne* GetColonneVisibleParNom(StringView ANom);
    std::int32_t GetNumeroColonneVisible(std::int32_t APosition);
    std::int32_t GetNumeroColonneOrdonnee(std::int32_t APosition);
    std::int32_t NombreColonnes();
    String ColonneEnX(std::int32_t AX);
    std::int32_t XDeColonne(StringView ANom);
    void ReinitialiserLargeurs();
    void RecopierLargeurs();
    std::int32_t LargeurColonneCoche();
    void DefinirSequenceCreation(std::int32_t ANumero, std::int32_t APosition);
    const TypeListe<std::int32_t>& SequenceCreation() const { return FSequenceCreation; }
    bool AvecGroupesColonnes() override;
    // False empties the column groups; True changes nothing (groups come
    // from DefinirGroupeColonnes).
    void SetAvecGroupesColonnes(bool AValue);
    // The grid's cell margin (4 pixels at the current resolution) and the
    // extent of "0" in its font.
    std::int32_t MargeCellule() override;
    std::int32_t LargeurCaractere() const override { return FLargeurCaractere; }
    std::int32_t HauteurCaractere() const override { return FHauteurCaractere; }
    int ResolutionGrille() const override { return CurrentPPI(); }
    TWinControl* FenetreGrille() override { return this; }
    // The drawing canvas's font back to the grid's font at its zoomed size,
    // without style.
    void ReinitialiserPoliceCanvas() override;
    TTableInfoColonneOrdreCreation& ColonnesOrdreCreation() { return *FColonnesOrdreCreation; }
    TTableInfoColonneOrdonnee& ColonnesOrdonnees() { return *FColonnesOrdonnees; }
    TTableInfoColonneOrdonnee& ColonnesVisibles() { return *FColonnesVisibles; }
    // Registers a drawn control of the grid (owned from then on); its index.
    std::int32_t AjouterControleDessine(Possede<TDrawControl> AControl) override;
    void RetirerControleDessine(TDrawControl* AControl) override;
    std::int32_t NombreControlesDessines() const {
        return static_cast<std::int32_t>(FDrawControls.size());
    }

    // --- Geometry -----------------------------------------------------------
    // The draw information for the client size (AClientWidth 0) or the size
    // given; CalcDrawInfo also gives each visible descriptor its display
    // rectangle (empty for a column not shown).
    void CalcFixedInfo(TypeInfosDessin& AInfo, std::int32_t AClientWidth = 0);
    // Only the widths of the lines after each column and each row: the grid
    // line's width where the options draw that kind of line, else 0.
    void CalcLargeursLignes(TypeInfosDessin& AInfo) const;
    void CalcDrawInfo(TypeInfosDessin& AInfo);
    void CalcDrawInfo(TypeInfosDessin& AInfo, std::int32_t AWidth, std::int32_t AHeight);
    // The cell under a client point; (-1, -1) when none.
    TListCoord CalcCoordFromPoint(std::int32_t X, std::int32_t Y);
    TListCoord CalcCoordFromPoint(std::int32_t X, std::int32_t Y, const TypeInfosDessin& AInfo);
    // Client rectangle of a range of cells; empty for a range scrolled out
    // of view. Clipped, it stops at the column and row cut by the client's
    // edges (empty past them); unclipped, it is where the range would be.
    TRect BoxRect(std::int32_t ALeft, std::int32_t ATop, std::int32_t ARight, std::int32_t ABottom,
                  bool AIncludeLines, bool AClip);
    TRect CellRect(std::int32_t ACol, std::int32_t ARow, bool AClip = true);
    TRect CellRectEcran(std::int32_t ACol, std::int32_t ARow, bool AClip = true);
    // The smallest top-left cell that shows ACoord whole.
    TListCoord CalcMaxTopLeft(const TListCoord& ACoord, const TypeInfosDessin& AInfo);
    void GetNombreVisibles(const TypeInfosDessin& AInfo, std::int32_t& AColonnes,
                           std::int32_t& ALignes);
    std::int32_t GetNombreColonnesVisibles();
    std::int32_t GetColWidths(std::int32_t ACol);
    std::int32_t GetRowHeights(std::int32_t ARow);
    // The data rows shown (from FixedRows on, rows of height 0 left out):
    // how many, and the sum of their heights. A scroll bar's range asks it
    // at each layout: without a heights block it is counted, with one it is
    // kept from one call to the next, followed through SetRowHeight and
    // walked again after any other change of the block or of the counts.
    struct TLignesMontrees {
        std::int32_t Nombre = 0;
        std::int64_t Hauteurs = 0;
    };
    TLignesMontrees LignesDonneesMontrees();
    bool TitresAutomatiques();
    // Scrolls so that the cell is shown whole; the panel hears of it only
    // when the top-left cell moves (OnPreTopLeftChanged with the field
    // already changed, then OnTopLeftChanged).
    void ClampInView(const TListCoord& ACoord);
    void MoveTopLeft(std::int32_t ALeft, std::int32_t ATop);
    void InitTopLeft();
    // Moves the current cell when the panel lets it be selected; the anchor
    // follows unless a range is being extended (goRangeSelect without
    // AMoveAnchor), spanning the row unless the grid selects cells.
    void FocusCell(std::int32_t ACol, std::int32_t ARow, bool AMoveAnchor);
    static void LimiterCoord(TListCoord& ACoord, std::int32_t AMinX, std::int32_t AMinY,
                             std::int32_t AMaxX, std::int32_t AMaxY);
    std::int32_t XFinColonnes(const TypeInfosDessin& AInfo);
    TAbstractInfoColonne* GetColonneSousX(std::int32_t X);
    std::int32_t HauteurTitres(const TypeInfosDessin& AInfo);
    // The column border (in the title rows) or row border (in the fixed
    // columns) under the mouse, when the options allow sizing it and, for
    // a column, the panel accepts; state kGridNormal and index -1 otherwise.
    void CalcSizingState(std::int32_t X, std::int32_t Y, std::uint8_t& AState, std::int32_t& AIndex,
                         std::int32_t& ASizingPos, std::int32_t& ASizingOfs,
                         TypeInfosDessin& AInfo);
    std::int32_t LargeurElementsCellule(const TypeInfosCell& AInfosCell);
    // The point of the last button press (client coordinates), which
    // SansDeplacementSouris compares with; (-1, -1) when none.
    void NoterPointSouris(std::int32_t X, std::int32_t Y) { FPointSouris = TPoint{X, Y}; }
    void ReinitialiserPointSouris();
    bool SansDeplacementSouris(std::int32_t X, std::int32_t Y);

    // --- Column groups ------------------------------------------------------
    std::int32_t DefinirGroupeColonnes(const String& ANomColonne, std::int32_t AID,
                                       std::int32_t ARow, const String& ATitre);
    void DefinirTitreGroupe(std::int32_t AID, const String& ATitre, std::int32_t ARow);
    bool TrouverGroupeParNom(StringView ANomColonne, TGroupeColonne& AGroupe,
                             std::int32_t ARow) override;
    bool TrouverGroupeParId(std::int32_t AID, TGroupeColonne& AGroupe, std::int32_t ARow);
    void MajGroupe(const TGroupeColonne& AGroupe) override;
    // The title rectangle of the column at grid position ACol1 (grid column
    // + 1) on title row ARow, ARect being its title cell at entry: across
    // its group's neighbouring members (the group's ID is returned), or,
    // with no group there, over the free title rows above and below (0).
    std::int32_t CalculerRectTitre(const String& ANomColonne, std::int32_t ACol1, TRect& ARect,
                                   std::int32_t ARow, bool AEtendreVerticalement, bool AClientSeul);
    void AppliquerOrdreColonnes(const std::vector<std::int32_t>& ANumeros,
                                const std::vector<bool>& AVisibles);
    std::vector<String> NomsColonnesVisibles();
    const std::vector<TGroupeColonne>& GroupesColonnes() const { return FGroupesColonnes; }

    // --- Window feedback and timers -----------------------------------------
    // Window timers on the engine's window (made when needed); starting an
    // id that runs restarts it. Stopping does nothing without a window.
    void DemarrerTimer(std::uintptr_t AId, std::uint32_t APeriode);
    void ArreterTimer(std::uintptr_t AId);
    // Wipes the feedback drawn on the window, when some is.
    void EffacerRetourVisuel();
    // The line of a row (FGridState 1) or the band and triangles of a
    // column (2) being resized at FSizingPos, then SurDessinerRedimensionnement.
    void DessinerRetourTaille(const TypeInfosDessin& AInfo);
    // The image of the row (3) or column (4) FMoveIndex shown at its target
    // FMovePos, the rows or columns in between moved aside.
    void DessinerRetourDeplacement();
    // Replaces the rectangles framed by running dashes (timer 2 runs while
    // there are some); emptying them repaints the grid.
    void SetRectsAnimes(const std::vector<TRect>& ARects);
    // The dashed frames at the current phase, on the window.
    void DessinerRectsAnimes();
    // Frames ARect and the bands that lead to it from the title row and the
    // fixed columns.
    void DessinerCadreCroix(TCanvas& ACanvas, const TRect& ARect);
    // Copies the bitmap to the window image, wiping the feedback drawn
    // there.
    void PresenterFenetre();
    // Copies the bitmap's client part onto ACible; no feedback is then left
    // on the window.
    void PresenterSur(TCanvas& ACible);
    // Marks that hover overlays are drawn on the window; starts timer 1.
    void MarquerSuperpositions();
    // The hover state forgotten (no hovered cell, control, link or button);
    // stops timer 1.
    void ReinitialiserSurvol();
    // Ends the incremental search: its text, kind, range and method
    // forgotten; when a search was running, timer 4 stops and its box is
    // wiped from the window.
    void ReinitialiserRecherche();
    const String& TexteRecherche() const { return FTexteRecherche; }
    void SetTexteRecherche(const String& ATexte);
    // Timer 4 for the text typed so far: the search resets 1.3 to 2.5 s
    // after the last key, longer texts getting more time.
    void DemarrerTimerRecherche();
    // Timer 5, when the panel shows its transient message: 2.5 s later the
    // message goes and the grid takes the focus back.
    void DemarrerTimerMessage();
    // Timer 3, from the start of a drag to its end.
    void DemarrerDefilementDrag();
    // One step of the scrolling while dragging for the cursor at APoint
    // (client coordinates): towards the side of the scrolling part the
    // cursor stands beyond, when it is near enough the grid.
    void DefilementAutomatique(TPoint APoint);
    // The colour of the current-cell frame and of the feedback.
    TColor CouleurCadre() const;
    // The mouse handling's states, for the feedback: a row or column border
    // being dragged (kGridRowSizing, kGridColSizing) to APosition, a row or
    // column (kGridRowMoving, kGridColMoving) whose bitmap area is
    // ARectDeplacement dragged to APosition.
    void DefinirRedimensionnement(std::uint8_t AEtat, std::int32_t AIndex, std::int32_t APosition);
    void DefinirDeplacement(std::uint8_t AEtat, std::int32_t AIndex, std::int32_t APosition,
                            const TRect& ARectDeplacement);
    std::uint8_t GridState() const { return FGridState; }
    const std::vector<TRect>& RectsAnimes() const { return FRectsAnimes; }
    std::int32_t PhaseAnimation() const { return FPhaseAnimation; }
    std::int32_t LongueurTiret() const { return FLongueurTiret; }
    bool RetourVisuelAffiche() const { return FRetourVisuelAffiche; }
    const TListCoord& CelluleSurvolee() const { return FCelluleSurvolee; }
    void Dispatch(TMessage& AMessage) override;

    // ========================================================================
    // Painting. Each section below belongs to one source file; a section's
    // declarations, fields aside, stay inside it.
    // ========================================================================

    // --- Draw states, colours and metrics (VelmontListeCouleurs.cpp) --------
    // Stores the colour set and fills the colour table from it (light or
    // dark by the library's option at the time of the call).
    void AppliquerJeuCouleurs(const TJeuxCouleurs& AJeu);
    const TJeuxCouleurs& JeuCouleurs() const { return FJeuCouleurs; }
    // Background of a cell in a draw state: the accent colour of this paint
    // when selected, else the state's entry of the state table.
    TColor CouleurFondEtat(const TListKlxDrawState& AState) const;
    // Font colour of a draw state; AColor clDefault is the main text colour.
    TColor CouleurPoliceEtat(const TListKlxDrawState& AState, TColor AColor) const;
    // clHighlight while the grid (or its panel, or a control inside them) is
    // the form's active control or a cell is open for editing; else grey.
    TColor CouleurAccent();
    // The accent colour stored by the paint pass.
    TColor CouleurSelectionCourante() const { return FCouleurSelectionCourante; }
    void SetCouleurSelectionCourante(TColor AValue) { FCouleurSelectionCourante = AValue; }
    // Grouping rows: ALevels -1 is the grid's number of levels.
    TColor CouleurFondCumul(const TListKlxDrawState& AState, std::int32_t ALevel,
                            std::int32_t ALevels) const;
    TColor CouleurPoliceCumul(const TListKlxDrawState& AState, std::int32_t ALevel,
                              std::int32_t ALevels) const;
    // Every grouping level's background, whatever the number of levels,
    // becomes ACouleur (until the next colour set).
    void SetCouleurNiveauxCumul(TColor ACouleur);
    static bool EstNiveauIntermediaire(std::int32_t ALevel, std::int32_t ALevels) {
        return ALevels - ALevel > 0 || ALevels <= 0;
    }
    void CouleursTotal(const TListKlxDrawState& AState, TypeTotalStyle AStyle, TColor& ABackground,
                       TColor& AFont) const;
    TColor CouleurFondTitre() const { return FTableCouleurs.FondTitre; }
    TColor CouleurPoliceTitre() const { return FTableCouleurs.PoliceTitre; }
    TColor CouleurFondOmbre() const { return FTableCouleurs.FondOmbre; }
    TColor CouleurPoliceOmbre() const { return FTableCouleurs.PoliceOmbre; }
    TColor CouleurFondDesactive() const { return FTableCouleurs.FondDesactive; }
    TColor CouleurGlypheCreation() const { return FTableCouleurs.GlypheCreation; }
    // The text colour of grouping rows where a cell gives none.
    TColor CouleurTexteCumul() const { return clBlack; }
    // The ten grouping-button colours, ANumero 1 to 10 in their table order.
    TColor CouleurBoutonGroupement(std::int32_t ANumero) const;
    // Metrics at the grid's resolution and zoom.
    std::int32_t ValeurZoom(std::int32_t AValeur) const;
    std::int32_t ValeurZoomDPI(std::int32_t AValeur) const;
    std::int32_t GetMargeCellule() const { return ValeurZoomDPI(4); }
    std::int32_t GetEcartImageTitre() const { return ValeurZoomDPI(3); }
    std::int32_t GetEcartElements() const { return ValeurZoomDPI(2); }
    std::int32_t HauteurAvecMarges(std::int32_t AHeight) const;
    // The paint-procedure trace, recorded only while the paint spy is on.
    void DebutProcedureDessin(const String& ANom);
    void FinProcedureDessin();
    // The trace of one painter on every exit path: TTracePeinture t(*this, u"DrawStdCell");
    class TTracePeinture {
    public:
        TTracePeinture(TVelmontListe& AGrille, const String& ANom) : FGrille(AGrille) {
            FGrille.DebutProcedureDessin(ANom);
        }
        ~TTracePeinture() { FGrille.FinProcedureDessin(); }
        TTracePeinture(const TTracePeinture&) = delete;
        TTracePeinture& operator=(const TTracePeinture&) = delete;

    private:
        TVelmontListe& FGrille;
    };
    const TypeListe<String>& ProceduresPeinture() const { return FProceduresPeinture; }
    std::int32_t CompteurPeintures() const { return FCompteurPeintures; }
    std::int32_t MaxPeintures() const { return FMaxPeintures; }
    const TListCoord& PireCellule() const { return FPireCellule; }
    const std::vector<String>& MotsRecherche() const { return FMotsRecherche; }
    void SetMotsRecherche(std::vector<String> AMots) { FMotsRecherche = std::move(AMots); }
    std::uint8_t PariteLigne() const { return FPariteLigne; }
    void SetPariteLigne(std::uint8_t AValue) { FPariteLigne = AValue; }

    // --- The export offer (VelmontListeExport.cpp) ---------------------------
    // The drawing canvas is the export canvas (a measurement or an export
    // runs); in size measurement; collecting cell contents.
    bool EstCanvasExport() const { return FCanvasExport != nullptr; }
    bool EnCalculTaille() const;
    bool EnInfoCellule() const;
    TCanvasExportCSV* CanvasExport() const { return FCanvasExport; }
    // The first step of every painter: while exporting, the text is handed
    // to the export canvas at (cell left + AIndent, cell top), ADrawn is
    // where it landed (the cell when nothing was measured) and the answer
    // is True: the painter stops there. False on screen.
    bool OffrirTexteExport(const TRect& ARect, std::int32_t AIndent, const String& AText,
                           const TFontStyles& AFontStyle, TColor AFontColor, TColor ABrushColor,
                           TRect& ADrawn);
    bool OffrirTexteExportPoint(std::int32_t X, std::int32_t Y, const String& AText,
                                const TFontStyles& AFontStyle, TColor AFontColor,
                                TColor ABrushColor);

    // --- Cell painters: text
    //     (VelmontListePeintresTexte.cpp, VelmontListeTexteCellule.cpp) -------
    // Every painter returns the rectangle its text occupies (zero width at
    // the cell's left when it drew none). AIndent is in 96-DPI pixels, -1
    // meaning the cell margin; the shared text painter takes it in pixels,
    // -1 meaning no inset.
    TRect DessinerTexteCellule(const TRect& ARect, const String& AText,
                               const TListKlxDrawState& AState, std::int32_t AIndent,
                               TAlignment ATxtHAlign, TVerticalAlignment AVAlign,
                               const TFontStyles& AFontStyle, TDrawTextOptions AOptions);
    TRect DrawStdCell(const TRect& ARect, const String& AText, const TListKlxDrawState& AState,
                      TAlignment ATxtHAlign = taLeftJustify, const TFontStyles& AFontStyle = {},
                      TColor AFontColor = clDefault, TBrushStyle ABrushStyle = bsSolid,
                      TVerticalAlignment AVAlign = vaCenter, std::int32_t AIndent = -1);
    TRect DrawFixedCell(const TRect& ARect, const String& AText, const TListKlxDrawState& AState,
                        TAlignment ATxtHAlign = taLeftJustify, const TFontStyles& AFontStyle = {},
                        TColor AFontColor = clDefault, TBrushStyle ABrushStyle = bsSolid);
    void FillStdCell(const TRect& ARect, const TListKlxDrawState& AState);
    TRect DessinerCelluleEditable(const TRect& ARect, const String& AText,
                                  const TListKlxDrawState& AState, TColor ABandColor,
                                  TAlignment ATxtHAlign, TColor AFontColor,
                                  const TFontStyles& AFontStyle);
    TRect DrawShadeCell(const TRect& ARect, const String& AText, const TListKlxDrawState& AState,
                        TAlignment ATxtHAlign = taLeftJustify, const TFontStyles& AFontStyle = {},
                        std::int32_t AIndent = -1);
    void DrawDeactivatedCell(const TRect& ARect);
    TRect DrawTotalCell(const TRect& ARect, const String& AText, const TListKlxDrawState& AState,
                        TAlignment ATxtHAlign, TypeTotalStyle AStyle,
                        const TFontStyles& AFontStyle = {}, TColor AFontColor = clDefault);
    TRect DrawEditableTotalCell(const TRect& ARect, const String& AText,
                                const TListKlxDrawState& AState, TAlignment ATxtHAlign,
                                TypeTotalStyle AStyle, const TFontStyles& AFontStyle = {},
                                TColor AFontColor = clDefault);
    TRect DrawStdCumul(const TRect& ARect, const String& AText, const TListKlxDrawState& AState,
                       std::int32_t ALevel, std::int32_t ALevels,
                       TAlignment ATxtHAlign = taLeftJustify, const TFontStyles& AFontStyle = {},
                       TColor AFontColor = clDefault);
    TRect DrawEditableCumul(const TRect& ARect, const String& AText,
                            const TListKlxDrawState& AState, TAlignment ATxtHAlign,
                            std::int32_t ALevel, std::int32_t ALevels,
                            const TFontStyles& AFontStyle = {});
    TRect DrawTitle(const TRect& ARect, const String& ALongTitle, const String& AShortTitle);
    TRect DrawTitleExt(const TRect& ARect, const String& AText, TColor AFrameColor = clNone,
                       TAlignment ATxtHAlign = taCenter, TVerticalAlignment AVAlign = vaCenter);
    TListKlxDrawState AjouterEtatAlterne(std::int32_t ARow, const TListKlxDrawState& AState) const;
    std::int32_t HauteurLigneTexte(std::int32_t AWidth, const String& AText);
    std::int32_t HauteurLigneHTML(std::int32_t AWidth, const String& AHTML);
    bool MesurerHTML(std::int32_t AWidth, const String& AHTML, std::int32_t& AHeight);
    static bool TientAvecMarges(const TRect& ARect, std::int32_t AMargin,
                                std::int32_t ALineHeight) {
        return ARect.Hauteur() >= ALineHeight + 2 * AMargin;
    }
    TRect RectTexteCellule(std::int32_t ACol, std::int32_t ARow, std::int32_t AMargin,
                           bool AEffacer);
    TRect RectTexteSousEditeur(const TRect& AEditorRect) override;
    // The text size of the cells at the current zoom: the standard size +
    // the zoom level - 1.
    int TaillePoliceSaisie() const override;
    // Hint zones of this paint pass (not while exporting, not for an empty
    // text or an uninitialised glyph or shape).
    void AjouterZoneHint(const String& AText, const TRect& ARect, bool APicto);
    void AjouterZoneHint(const TypeInfoChar& AInfoChar, const TRect& ARect);
    void AjouterZoneHint(const TShapeInfos& AShape, const TRect& ARect);
    const std::vector<TypeDrawHint>& Hints() const { return FHints; }
    // What the text painter hands to the HTML engine for a text that wraps
    // under a search: the text escaped in a div aligned like the cell.
    static String HTMLTexteCellule(const String& AText, TAlignment ATxtHAlign);

protected:
    // Where the text painter writes: the cell less its margins, and the
    // vertical alignment kept (centre in a cell too low for its margins).
    struct TZoneTexte {
        TRect Rect;
        TVerticalAlignment Vertical = vaCenter;
    };
    TZoneTexte ZoneTexte(const TRect& ARect, std::int32_t AIndent, TAlignment ATxtHAlign,
                         TVerticalAlignment AVAlign) const;
    static TRect RectSansTexte(const TRect& ARect) {
        return {ARect.Left, ARect.Top, ARect.Left, ARect.Bottom};
    }
    // One line of text over a box per character, light blue where the
    // character belongs to a searched word; False (nothing drawn) when no
    // word occurs in the text.
    bool DessinerTexteSurligne(const TRect& ARect, std::int32_t ATop, const String& AText,
                               const TListKlxDrawState& AState, TAlignment ATxtHAlign,
                               TRect& ADrawn);
    TRect DessinerTexteEnHTML(const TRect& ARect, const String& AText,
                              const TListKlxDrawState& AState, TAlignment ATxtHAlign,
                              const TFontStyles& AFontStyle);
    // The title font: the grid's zoomed font in bold.
    void AppliquerPoliceTitre();
    // The text rectangle of a cell on a grouping row above its last level:
    // after the row's buttons, across the grid for a row drawn as a line.
    TRect RectTexteCumul(std::int32_t ACol, const TRect& ARect, const TypeInfoCumul& ACumul);

public:
    // --- Cell painters: pictures, glyphs, shapes, check boxes, HTML
    //     (VelmontListePeintresImages.cpp, VelmontListePeintreHTML.cpp) ------
    // What a picture painter drew: its text, its picture, and whether the
    // two were squeezed into a cell too narrow for them.
    struct TResultatPicto {
        TRect RectTexte;
        TRect RectImage;
        bool Comprime = false;
    };
    // What a title painter with a picture drew.
    struct TResultatTitrePicto {
        TRect RectTexte;
        TRect RectImage;
        bool TitreLongTropLarge = false;
        bool TexteRenvoye = false;  // wrapped
    };
    // How the HTML painter works: a plain cell (the engine's document), a
    // cached cell (its own document), the text painter's fallback.
    enum class TModeCelluleHTML : std::uint8_t { Simple, Cache, Texte };
    TResultatPicto DessinerCellulePicto(const TRect& ARect, const TGraphic* AGraphic,
                                        const TypeInfoChar* AInfoChar, const TShapeInfos* AShape,
                                        TAlignment APicHAlign, TVerticalAlignment APicVAlign,
                                        const TListKlxDrawState& AState, const String& AText,
                                        TAlignment ATxtHAlign, const TFontStyles& AFontStyle,
                                        TColor AFontColor, TBrushStyle ABrushStyle,
                                        bool AAvecMarge);
    TResultatPicto DrawPicCell(const TRect& ARect, const TGraphic* AGraphic,
                               const TListKlxDrawState& AState, TAlignment APicHAlign,
                               TVerticalAlignment APicVAlign, const String& AText = {},
                               TAlignment ATxtHAlign = taLeftJustify,
                               const TFontStyles& AFontStyle = {}, TColor AFontColor = clDefault,
                               TBrushStyle ABrushStyle = bsSolid);
    TResultatPicto DrawOrnafontCell(const TRect& ARect, const TypeInfoChar& AInfoChar,
                                    const TListKlxDrawState& AState, TAlignment APicHAlign,
                                    TVerticalAlignment APicVAlign, const String& AText = {},
                                    TAlignment ATxtHAlign = taLeftJustify,
                                    const TFontStyles& AFontStyle = {},
                                    TColor AFontColor = clDefault,
                                    TBrushStyle ABrushStyle = bsSolid);
    TResultatPicto DrawShapeCell(const TRect& ARect, const TShapeInfos& AShape,
                                 const TListKlxDrawState& AState, TAlignment APicHAlign,
                                 TVerticalAlignment APicVAlign, const String& AText = {},
                                 TAlignment ATxtHAlign = taLeftJustify,
                                 const TFontStyles& AFontStyle = {}, TColor AFontColor = clDefault,
                                 TBrushStyle ABrushStyle = bsSolid);
    TRect DrawOrnafontType(const TRect& ARect, const TypeInfoChar& AInfoChar,
                           const TListKlxDrawState& AState, TAlignment APicHAlign,
                           TVerticalAlignment APicVAlign, TColor ABkgColor = clDefault);
    TRect DrawShapeOrnafont(const TRect& ARect, const TypeInfoChar& AInfoChar,
                            const TShapeInfos& AShape, const TListKlxDrawState& AState,
                            TAlignment APicHAlign, TVerticalAlignment APicVAlign);
    TRect DrawShapeText(const TRect& ARect, const String& AText, const TShapeInfos& AShape,
                        const TListKlxDrawState& AState, TAlignment APicHAlign,
                        TVerticalAlignment APicVAlign);
    TRect DrawStdCoche(const TRect& ARect, TypeCocheSelec ACoche, bool AFille);
    TRect DrawStdCocheTitle(const TRect& ARect, TypeCocheSelec ACoche);
    // The picture of a check box kind, normal or small; nil for
    // csPasDeCoche or a picture the image cache lacks.
    const TGraphic* ImageCoche(TypeCocheSelec ACoche, bool APetit);
    TResultatTitrePicto DrawPicTitle(const TRect& ARect, const TGraphic* AGraphic,
                                     TPicTextPosition APosition, const String& ALongTitle,
                                     const String& AShortTitle);
    // Whether DrawPicTitle would write the title's text (the long one, or
    // the short one without a long one) whole beside the picture in ARect:
    // the text in the title font, the gap and the picture, no wider than
    // ARect. False without a text. The canvas's font is left as it was.
    bool TexteTitreTientAcoteImage(const TRect& ARect, const TGraphic* AGraphic,
                                   const String& ALongTitle, const String& AShortTitle);
    TResultatTitrePicto DrawOrnafontTitle(const TRect& ARect, const TypeInfoChar& AInfoChar,
                                          TPicTextPosition APosition, const String& ALongTitle,
                                          const String& AShortTitle);
    TResultatPicto DrawPicCumul(const TRect& ARect, const TGraphic* AGraphic, TAlignment APicHAlign,
                                TVerticalAlignment APicVAlign, const TListKlxDrawState& AState,
                                const String& AText, std::int32_t ALevel, std::int32_t ALevels,
                                TAlignment ATxtHAlign);
    TResultatPicto DrawPicEditableCumul(const TRect& ARect, const TGraphic* AGraphic,
                                        TAlignment APicHAlign, TVerticalAlignment APicVAlign,
                                        const TListKlxDrawState& AState, const String& AText,
                                        std::int32_t ALevel, std::int32_t ALevels,
                                        TAlignment ATxtHAlign);
    TResultatPicto DrawPicShadeCell(const TRect& ARect, const TGraphic* AGraphic,
                                    TAlignment APicHAlign, TVerticalAlignment APicVAlign,
                                    const TListKlxDrawState& AState, const String& AText,
                                    TAlignment ATxtHAlign, const TFontStyles& AFontStyle,
                                    std::int32_t AIndent);
    TRect DrawStdHTML(const TRect& ARect, const String& AHTML, const TListKlxDrawState& AState,
                      bool ATransparent = false);
    TRect DrawStdHTMLCache(const TRect& ARect, THtmlDocument* ADoc, const TListKlxDrawState& AState,
                           THtmlContent* ALinkNode = nullptr, bool ATransparent = false);
    TRect DessinerCelluleHTML(const TRect& ARect, THtmlDocument& ADoc,
                              const TListKlxDrawState& AState, THtmlContent* ALinkNode,
                              TModeCelluleHTML AMode, bool ATransparent);
    // The engine's own document (made on first use) takes AHTML.
    void DefinirHTML(const String& AHTML);
    THtmlDocument& DocumentHtml();
    // The HTML of a cell's text for hints and the panel: a marked div.
    String TexteHTMLCellule(const String& AText, const std::vector<TColor>& AColors,
                            const TFontStyles& AFontStyles);
    String TexteHTMLCelluleLargeur(const String& AHTML, const std::vector<TColor>& AColors,
                                   const TFontStyles& AFontStyles, std::int32_t AWidth);
    // The cached documents drawn during this paint pass.
    const std::vector<THtmlDocument*>& DocumentsHtml() const { return FDocumentsHtml; }
    // The resource name of a check box kind's picture, normal or small
    // (empty for csPasDeCoche).
    static String NomImageCoche(TypeCocheSelec ACoche, bool APetit);

protected:
    // The drawing state the HTML painter keeps: its host over the drawing
    // canvas and what it left on each document (VelmontListePeintreHTML.cpp).
    struct TPeintureHtml;
    // A picture cell offered to the export; AResultat gets where its text
    // and its picture stand.
    void ExporterCellulePicto(const TRect& ARect, const TGraphic* AGraphic,
                              const TypeInfoChar* AInfoChar, const TShapeInfos* AShape,
                              TAlignment APicHAlign, TAlignment ATxtHAlign, const String& AText,
                              const TFontStyles& AFontStyle, bool AAvecMarge,
                              TResultatPicto& AResultat);
    // Fills ARect with the list's background when it lies in the check-box
    // column.
    void FondColonneCoche(const TRect& ARect);
    // The picture cell layout. ACouleurTelle: the text is drawn in
    // AFontColor as it is (grouping rows and shaded cells choose a colour
    // for their own background), else in the state's colour for it.
    TResultatPicto PeindreCellulePicto(const TRect& ARect, const TGraphic* AGraphic,
                                       const TypeInfoChar* AInfoChar, const TShapeInfos* AShape,
                                       TAlignment APicHAlign, TVerticalAlignment APicVAlign,
                                       const TListKlxDrawState& AState, const String& AText,
                                       TAlignment ATxtHAlign, const TFontStyles& AFontStyle,
                                       TColor AFontColor, TBrushStyle ABrushStyle, bool AAvecMarge,
                                       bool ACouleurTelle);
    // The width a picture, glyph or shape takes in a cell of height
    // AHauteur (the picture cell layout).
    std::int32_t LargeurPicto(TCanvas& ACanvas, const TGraphic* AGraphic,
                              const TypeInfoChar* AInfoChar, const TShapeInfos* AShape,
                              std::int32_t AHauteur, const TRect& APlace);
    // The shared layout of the two title painters with a picture: APicture
    // draws the picture (or glyph) in the rectangle it is given.
    TResultatTitrePicto DessinerTitrePicto(const TRect& ARect, TSize ATaillePicto,
                                           bool ATailleSelonTexte,
                                           const std::function<TRect(const TRect&)>& APicture,
                                           TPicTextPosition APosition, const String& ALongTitle,
                                           const String& AShortTitle);
    TPeintureHtml& PeintureHtml();
    void AppliquerDefautsHtml(THtmlDocument& ADoc);

public:
    // --- Cumul rows, deployment and merged cells (VelmontListeCumul.cpp) -----
    // (DeployerLigne to DeployerJusquAuNiveau, the selection around them and
    // the source's row count: VelmontListeDeploiement.cpp.)
    // A merged span of cells on one row.
    struct TypeFusionCellule {
        std::int32_t PremiereColonne = 0;
        std::int32_t DerniereColonne = 0;
        TRect RectFusion;
        std::int32_t NombreColonnes = 1;
        bool Tronquee = false;  // cut at the last column or the fixed part's end
    };
    bool GetCleLigne(std::int32_t ARow, std::uint32_t& ACle, bool ASuiviFils = false);
    bool GetInfosCellule(std::int32_t ACol, std::int32_t ARow, const TRect& ARect,
                         TypeInfosCell& AInfos);
    bool GetInfosCumulLigne(std::int32_t ARow, TypeInfoCumul& AInfosCumul);
    bool GetInfosCumulCellule(std::int32_t ACol, std::int32_t ARow, TypeInfoCumul& AInfosCumul,
                              TypeInfosCell& AInfos);
    bool ALigneDesFils(std::uint32_t ACle);
    std::int32_t GetLargeurIndentation(const TypeInfoCumul& AInfosCumul, bool AAvecMarge);
    std::int32_t GetLargeurCumul(const TypeInfoCumul& AInfosCumul);
    std::int32_t GetTailleCarreDeploiement(bool ADeploye) const;
    bool EstSurZoneDeploiement(const TypeInfoCumul& AInfosCumul, std::int32_t X);
    std::int32_t GetLargeurBoutonCumul();
    std::int32_t GetEspaceBoutonsCumul() const { return GetEcartImageTitre(); }
    std::int32_t GetPositionBoutonCumul(const TypeInfoCumul& AInfosCumul, TypeBoutonCumul ABouton);
    std::int32_t GetBoutonCumulSous(const TypeInfoCumul& AInfosCumul, std::int32_t X,
                                    TypeBoutonCumul& ABouton);
    std::int32_t GetFinBoutonsCumul(const TypeInfoCumul& AInfosCumul);
    void DessinerBoutonCumul(TCanvas& ACanvas, const TRect& ARect, const TypeInfoCumul& AInfosCumul,
                             const TListKlxDrawState& AState, TypeBoutonCumul ABouton,
                             bool ASurligne);
    TRect DessinerBoutonsCumul(const TRect& ARect, const TypeInfoCumul& AInfosCumul,
                               const TListKlxDrawState& AState);
    TRect DessinerTriangleDeploiement(TCanvas& ACanvas, std::uint32_t ACle, const TRect& ARect,
                                      const TypeInfoCumul& AInfosCumul,
                                      const TListKlxDrawState& AState, bool ASurligne);
    bool DeployerLigne(const TypeInfoCumul& AInfosCumul, bool ADeployer);
    void ToutDeployer(bool ADeployer);
    bool DeployerJusquAuNiveau(std::int32_t ANiveau);
    std::int32_t GetNombreColonnesFusion(const TListCoord& ACellule);
    bool GetFusionCellule(const TListCoord& ACellule, TypeFusionCellule& AFusion,
                          bool ADepuisDebut = true);
    TListCoord GetCelluleOrigineFusion(const TListCoord& ACellule);
    String GetTexteCellule(const TListCoord& ACellule, std::int32_t& ALargeur);
    // The selection memorised by the rows' keys before a deployment change:
    // ACles the keys, AEtat False, ALignes the selected data rows.
    void GetEtatSelection(TClesArticle& ACles, bool& AEtat, TNumerosXi& ALignes);
    // After a deployment change of ACle (0: every row): the rows resized to
    // the source's, the panel laid out, the selection set to ALignes when
    // AEtat, else found again by ACles; then the panel is told.
    void AppliquerDeploiement(bool ADeployer, std::uint32_t ACle, const TClesArticle& ACles,
                              bool AEtat, const TNumerosXi& ALignes);
    // The number of levels of the list's grouping rows.
    void SetNombreNiveaux(std::int32_t AValue) { FNombreNiveaux = AValue; }
    // The selected data rows become exactly ALignes (1-based), those the
    // grid has.
    void RemplacerLignesSelectionnees(std::span<const std::uint32_t> ALignes);

private:
    // The rows a search shows are not changed under it: no deployment
    // while the panel's search bar is visible.
    bool RechercheAffichee() const { return FListe && FListe->BarreRechercheVisible(); }
    // The keys of the selected rows (GetEtatSelection's keys).
    TClesArticle ClesSelectionnees();
    // The rows the data source shows now (its index's count, else the
    // last row that has a key).
    std::int32_t NombreLignesSource();
    // Selects again the rows (or moves the selected cells to the rows) of
    // the keys memorised by GetEtatSelection.
    void ReselectionnerParCles(const TClesArticle& ACles);
    // The widths, lines included, of the grid columns [0, AFin) that are
    // shown.
    std::int32_t LargeurColonnesAvant(std::int32_t AFin);
    // The rectangle of the span [APremiere, ADerniere] of row ARow that
    // covers grid column ACol.
    TRect RectFusion(std::int32_t APremiere, std::int32_t ACol, std::int32_t ADerniere,
                     std::int32_t ARow);

public:
    // --- Cell drawing dispatcher (VelmontListeDessinCellule.cpp) -------------
    // Paints one cell reached by the paint loop, then tells the panel
    // (OnDrawCell). AInfos receives the cell information used.
    void DessinerCellule(const TypeInfosDessin& AInfo, std::int32_t ACol, std::int32_t ARow,
                         const TRect& ARect, TListKlxDrawState AState, TypeInfosCell& AInfos);
    void DessinerContenuCellule(TRect ARect, TypeInfosCell& AInfos, TListKlxDrawState AState,
                                bool APourCumul);
    // Draws AElements from FPlacementElements.Position on. ADirection: 0
    // left to right, 1 right to left, each element taking its own width; 2
    // a single element, placed in the whole cell by the placement's
    // alignment (more elements would be drawn over one another).
    void DessinerElementsCellule(std::span<const TElementInfo> AElements, std::int32_t ADirection);
    void AppliquerEtatsInfos(const TypeInfosCell& AInfos, TListKlxDrawState& AState) const;
    // The red hatched plate of a cell whose painting failed; the failure
    // itself is dropped with a trace line by the caller.
    void DessinerCelluleErreur(const TRect& ARect);
    void DessinerCelluleTitreProtegee(TAbstractInfoColonne& AColonne, std::int32_t ACol,
                                      std::int32_t ARow, TRect& ARect, TListKlxDrawState AState);
    // Check-box metrics (AStyle 1 to 3 for the glyph squares).
    std::int32_t GetTailleCase() const;
    std::int32_t GetMargeCase(std::int32_t AStyle) const;
    TRect GetCarreCase(std::int32_t AStyle, const TRect& ARect) const;
    // Spreadsheet-style names: "A".."Z", "AA".."ZZ", "AAA"... and the data row
    // number.
    String NomCellule(std::int32_t ACol, std::int32_t ARow) const;
    static String NomColonneTableur(std::int32_t ACol);
    String NumeroLigneTableur(std::int32_t ARow) const;

protected:
    // One data cell of a grouping row on its way through the dispatcher.
    struct TCelluleCumul {
        const TypeInfosDessin& Info;
        std::int32_t Col, Row;
        TAbstractInfoColonne& Colonne;
        std::uint32_t Cle;
        TListKlxDrawState& Etat;
        TypeInfosCell& Infos;
        TypeInfoCumul Cumul;
    };
    // Where DessinerElementsCellule places the elements of the cell being
    // painted: Position moves as they are drawn.
    struct TPlacementElements {
        TRect Cellule;
        std::int32_t Position = 0;
        std::int32_t LargeurElement = 0;  // the widest a self-sizing control gets
        std::int32_t LargeurCarre = 0;    // a glyph, shape or picture square
        std::int32_t Ecart = 0;
        TAlignment Alignement = taCenter;  // of a single element
        TListKlxDrawState Etat;
        TColor CouleurFond = clNone;
        TColor CouleurPolice = clNone;
    };
    void PreparerCanvasDonnees();
    void PreparerCanvasTitre();
    void DessinerCelluleDonnees(const TypeInfosDessin& AInfo, std::int32_t ACol, std::int32_t ARow,
                                TAbstractInfoColonne& AColonne, TRect AW, TListKlxDrawState& AState,
                                TypeInfosCell& AInfos);
    void DessinerTraitRedimensionnement(const TypeInfosDessin& AInfo, std::int32_t ACol,
                                        const TRect& ARect);
    // AColonne's description of the cell of row ACle, asked with
    // FDansGetInfosCell set.
    bool DemanderInfosCell(TAbstractInfoColonne& AColonne, std::uint32_t ACle,
                           TListKlxDrawState& AEtat, TypeInfosCell& AInfos);
    void DessinerCelluleOrdinaire(std::int32_t ACol, std::int32_t ARow,
                                  TAbstractInfoColonne& AColonne, const TRect& AW,
                                  TListKlxDrawState& AState, TypeInfosCell& AInfos);
    void DessinerCumulLigne(TCelluleCumul& ACellule, TRect AW, const TRect& ARect);
    void DessinerCumulCellule(TCelluleCumul& ACellule, TRect AW, const TRect& ARect);
    void DessinerFondCumul(TCelluleCumul& ACellule, const TRect& ARect);
    std::int32_t DessinerTriangleEtBoutons(TCelluleCumul& ACellule, const TRect& ARect);
    void DessinerContenuCumul(TCelluleCumul& ACellule, const TRect& ARect);
    bool EstRepetition(TCelluleCumul& ACellule, TRect& ARect);
    bool SousEditeurOuvert(std::int32_t ACol, std::int32_t ARow);
    void NoterEspionPeintures(std::int32_t ACol, std::int32_t ARow, const TRect& ARect);
    // FPlacementElements set for the elements of the cell ACellule (the
    // whole cell for one element, from its left edge), its colours from
    // AEtat and AInfos; a grouping row's cell keeps the canvas's
    // background.
    TPlacementElements& PreparerPlacementElements(const TRect& ACellule,
                                                  const TypeInfosCell& AInfos,
                                                  const TListKlxDrawState& AEtat,
                                                  TAlignment AAlignement, bool APourCumul);
    // Draws AElement in AZone with AAlignement; returns where it drew.
    TRect DessinerElement(const TElementInfo& AElement, const TRect& AZone, TAlignment AAlignement);
    void DessinerGenreCellule(const TRect& ARect, TypeInfosCell& AInfos,
                              const TListKlxDrawState& AState, const TFontStyles& AStyle,
                              bool APourCumul);

public:
    // --- The paint pass
    //     (VelmontListePeinture.cpp, VelmontListeDecorsPeinture.cpp) ---------
    // Moves the top-left back as far as the last column and row stay shown.
    void RecadrerSurDerniereCellule();
    // A pass runs (a paint request that comes meanwhile is only counted).
    bool PeintureEnCours() const { return FPeintureEnCours; }
    // The selection as the paint pass reads it: selected data rows (1-based)
    // and, with goCellSelect, selected cells (grid coordinates).
    void SetLignesSelectionnees(const TypeEnsemble<std::uint32_t>& ALignes);
    void SetCellulesSelectionnees(const TGridCellsSelection& ACellules);
    // Current-cell mode: the active cell and its rectangle (client
    // coordinates), framed after each pass; AEnEdition false leaves it.
    void SetModeCelluleCourante(bool AEnEdition, const TListCoord& ACellule, const TRect& ARect);
    bool EnEdition() const { return FEnEdition; }
    // A disabled grid is veiled in grey when set.
    bool VoileSiDesactive() const { return FVoileSiDesactive; }
    void SetVoileSiDesactive(bool AValue);
    // The sort arrow's size for a title cell (odd, from the height of "0"
    // in the canvas font) and its top; the arrow of sort key ACle (1 or 2).
    std::int32_t TailleFlecheTri(const TRect& ARect, std::int32_t& ATop);
    void DessinerFlecheTri(const TRect& ARect, std::int32_t ANumeroCle);
    // With the library option debug, each HTML document drawn in a pass
    // gets a button ("DebugHtml") at the bottom right of its drawn area;
    // a click opens the document's source (OnShowSourceButtonClick).
    const std::vector<TDrawControl*>& BoutonsDebugHtml() const { return FBoutonsDebugHtml; }

protected:
    // One part of the grid for painting: columns [PremiereColonne,
    // FinColonnes) from x = X while x < XMax, rows likewise; Fixe when the
    // fixed rows' or columns' options and colours apply.
    struct TRegionGrille {
        std::int32_t PremiereColonne = 0, FinColonnes = 0, X = 0, XMax = 0;
        std::int32_t PremiereLigne = 0, FinLignes = 0, Y = 0, YMax = 0;
        bool Fixe = false;
        bool Vide() const { return XMax <= X || YMax <= Y; }
    };
    // A cell of a title row, kept until the row's backgrounds are all down.
    struct TTitreADessiner {
        std::int32_t Col = 0;
        TRect Rect;
        TListKlxDrawState Etat;
        TColor Fond = clNone, Police = clNone;
    };
    static void RemplirRect(TCanvas& ACanvas, const TRect& R, TColor ACouleur);
    TRegionGrille RegionGrille(bool AColonnesFixes, bool ALignesFixes,
                               const TypeInfosDessin& AInfo);
    // The strip of the column cut by the client's right edge that lies
    // past that edge (the bitmap reaches there), over the title rows or
    // the scrolling rows.
    TRegionGrille RegionBordDroit(bool ALignesFixes, const TypeInfosDessin& AInfo);
    void DessinerLignesRegion(TCanvas& ACanvas, const TRegionGrille& ARegion,
                              const TypeInfosDessin& AInfo);
    // The cells of one region (the base state gdFixed + gdNotEditable in a
    // fixed region); the x and y where its last column and row end.
    void DessinerCellulesRegion(TCanvas& ACanvas, const TRegionGrille& ARegion,
                                const TypeInfosDessin& AInfo, std::int32_t& AXFin,
                                std::int32_t& AYFin);
    // The cell rectangle grown over the grid lines its column's borders
    // and DrawLines give up.
    void AjusterRectSelonLignes(TRect& ARect, std::int32_t ACol, bool AFixe,
                                const TypeInfosDessin& AInfo);
    TListKlxDrawState EtatCellule(std::int32_t ACol, std::int32_t ARow,
                                  const TListKlxDrawState& ABase);
    void FondEtPoliceCellule(std::int32_t ACol, std::int32_t ARow, const TListKlxDrawState& AEtat,
                             TColor& AFond, TColor& APolice);
    // Steps after the cells: the fills round the grid, the frozen
    // position, the title underlines and sort arrows, highlighted columns.
    void DessinerFondsHorsGrille(TCanvas& ACanvas, const TypeInfosDessin& AInfo, std::int32_t AXFin,
                                 std::int32_t AYFin);
    void DessinerPositionFigee(TCanvas& ACanvas);
    void DessinerSoulignementTitres(TCanvas& ACanvas, const TypeInfosDessin& AInfo);
    void DessinerFlechesTri(const TypeInfosDessin& AInfo);
    void DessinerColonnesSurlignees(TCanvas& ACanvas);
    void PeindreControlesDessinesGrille();
    void SupprimerBoutonsDebugHtml();
    void CreerBoutonsDebugHtml();
    // The paint pass on the drawing canvas (the bitmap sized to the client).
    void PeindreGrille();
    // The last title row (the creation row aside); -1 without titles.
    std::int32_t DerniereLigneTitre() const;

    // ========================================================================
    // The grid as screens drive it. Each section below belongs to one source
    // file (or the files it names); a section's declarations, fields aside,
    // stay inside it.
    // ========================================================================

public:
    // --- Dimension setters (VelmontListeDimensions.cpp) ---------------------
    // (The setters declared with the dimensions above are defined there too.)
    void SetDefaultMinColWidth(std::int32_t AValue);
    std::int32_t TopRow() const { return FTopLeft.Y; }
    std::int32_t LeftCol() const { return FTopLeft.X; }
    void SetTopRow(std::int32_t AValue);
    void SetLeftCol(std::int32_t AValue);
    // ANombre data rows; ALigneHaut > 0 scrolls that data row to the top;
    // AModeSelection 2 shows the selection.
    void SetNombreLignes(std::int32_t ANombre, std::int32_t AModeSelection,
                         std::int32_t ALigneHaut);
    // Both are displayed column (row) indexes. ColumnMoved moves the
    // descriptor at AFrom of the visible table to ATo, and in the display
    // order to the place of the descriptor that was at ATo (the caller has
    // moved the width itself, MoveExtent); then the panel's OnColumnMoved.
    // An index outside the visible columns raises "Indice de grille hors
    // limites".
    virtual void ColumnMoved(std::int32_t AFrom, std::int32_t ATo);
    virtual void RowMoved(std::int32_t AFrom, std::int32_t ATo);

    // The cursors shown over cells with a hint, over the rest of the grid,
    // and while a cell is dragged.
    void SetHintCursor(TCursor AValue) { FHintCursor = AValue; }
    void SetNormalCursor(TCursor AValue) { FNormalCursor = AValue; }
    TCursor DragCursor() const { return FDragCursor; }
    void SetDragCursor(TCursor AValue) { FDragCursor = AValue; }

private:
    // The widths changed: copied back to the descriptors and repainted, or
    // kMajLargeurs recorded while updates are locked; the heights likewise
    // (RowHeightsChanged, kMajHauteurs).
    void LargeursChangees();
    void HauteursChangees();
    // LignesDonneesMontrees's last walk of the heights block, for the counts
    // it was made with; OublierLignesMontrees drops it at every change of
    // the block but SetRowHeight's, which SuivreHauteurLigne follows.
    struct TCacheLignesMontrees {
        bool Valide = false;
        std::int32_t RowCount = 0, FixedRows = 0, DefaultRowHeight = 0;
        TLignesMontrees Lignes;
    };
    TCacheLignesMontrees FCacheLignesMontrees;
    void OublierLignesMontrees() { FCacheLignesMontrees.Valide = false; }
    bool CacheLignesMontreesAJour() const;
    void SuivreHauteurLigne(std::int32_t ARow, std::int32_t AAvant, std::int32_t AApres);

public:
    // --- Selection model (VelmontListeSelection.cpp,
    //     VelmontListeMemoSelection.cpp) -------------------------------------
    bool PeutSelectionnerCellule(const TListCoord& ACoord, bool AVerifierColonneFixe);
    bool PeutAtteindreCellule(const TListCoord& ACoord, bool AVerifierColonneFixe);
    void AffecterSelectionLignes(const TypeEnsemble<std::uint32_t>& ASelection);
    void SelectionnerUniquementLigne(const TListCoord& ACoord);
    void SelectionnerUniquementCellule(const TListCoord& ACoord);
    void SelectionnerBlocCellules(const TListCoord& AAncre, const TListCoord& ACible);
    void EtendreSelectionLignes(const TListCoord& ACoord);
    void BasculerSelectionLigne(const TListCoord& ACoord);
    bool SelectionnerAuClic(const TListCoord& ACoord, TShiftState AShift);
    bool SelectionnerLigne(std::int32_t ALigne);
    bool DeselectionnerLigne(std::int32_t ALigne);
    void SelectionnerLignes(std::span<const std::int32_t> ALignes);
    void ViderSelection();
    void AnnulerSelection();
    void ToutSelectionner();
    std::uint32_t GetLigneSelectionnee(std::int32_t AIndice);
    std::int32_t GetNombreLignesSelectionnees() const;
    bool EstLigneSelectionnee(std::int32_t ALigne) const;
    void RendreSelectionVisible();
    void EffacerSelectionColonnes();
    bool LigneSelectionnableSuivante(TListCoord& ACoord);
    bool LigneSelectionnablePrecedente(TListCoord& ACoord);
    void DefinirSelectionColonne(std::int32_t AIndex, bool ASelected);
    void SelectionnerUniquementColonne(std::int32_t AIndex);
    void SelectionnerBlocColonnes(std::int32_t A, std::int32_t B);
    void DemanderSuppressionSelection();
    const TGridCellsSelection& CellulesSelectionnees() const { return FCellulesSelectionnees; }
    std::uint32_t LigneAncre() const { return FLigneAncre; }
    // The information of one cell as the statistics see it (AMode 2: lower
    // case, no accents), and of every selected cell (the caller frees none:
    // the list is returned by value).
    void GetInfosCelluleCapturee(TypeInfosCell& AInfos, const TypeInfosDessin& AInfo,
                                 const TListCoord& ACoord, std::int32_t AMode);
    std::vector<TypeInfosCell> GetInfosCellulesSelectionnees();
    void NotifierSelectionTableur();
    // The selection kept across a reload of the rows: by keys for a flat
    // source, by tree paths for a tree source.
    void MemoriserSelection();
    void MemoriserSelectionArbre();
    void RestaurerSelection();
    void RestaurerSelectionParCles(std::span<const std::uint32_t> ACles);
    // The keys MemoriserSelection kept (data row -> key, or index of the
    // path for a tree source).
    const std::unordered_map<std::int32_t, std::uint32_t>& ClesLignesSelectionnees() const {
        return FClesLignesSelectionnees;
    }
    // What the engine gives its data source to select by keys and paths.
    RefPtr<ISelectionManager> GestionnaireSelection();
    // ISelectionManager's reads (0 or empty when nothing is selected).
    std::uint32_t GetCleSelectionnee();
    TClesArticle GetClesSelectionnees();
    TClesArticle GetCheminSelectionne();
    std::vector<TClesArticle> GetCheminsSelectionnes();
    void SelectionnerCle(std::uint32_t ACle);
    void SelectionnerCles(std::span<const std::uint32_t> ACles);
    void SelectionnerChemin(std::span<const std::uint32_t> AChemin);
    void SelectionnerChemins(std::span<const TClesArticle> AChemins);
    // The deferred tree memo, for a tree source about to rebuild its rows
    // (and for the editing loop): the paths are kept, and the memo of a
    // reload leaves them alone until they are restored, by
    // RestaurerSelectionDifferee or by the first reload keeping the
    // selection that finds data rows.
    void MemoriserSelectionArbreDifferee();
    // Restores a deferred tree memo (nothing when none is pending).
    void RestaurerSelectionDifferee();
    bool RestaurationSelectionDifferee() const { return FRestaurationSelectionFaite; }
    // For a source about to change its rows (the data source's notice that
    // it is about to empty them takes it): the selection is memorised now,
    // by keys or paths, while the rows are still the ones selected; the next
    // reload keeping the selection that finds data rows restores this memo
    // instead of taking one from the changed rows.
    void MemoriserSelectionAvantRechargement();
    bool MemoSelectionEnAttente() const {
        return FMemoClesEnAttente || FRestaurationSelectionFaite;
    }

protected:
    class TGestionnaireSelection;
    // The engine's ISelectionManager, made on first demand; cut from the
    // engine when the engine goes, so that a data source still holding it
    // reaches nothing.
    struct TLienGestionnaireSelection {
        TLienGestionnaireSelection() = default;
        TLienGestionnaireSelection(const TLienGestionnaireSelection&) = delete;
        TLienGestionnaireSelection& operator=(const TLienGestionnaireSelection&) = delete;
        ~TLienGestionnaireSelection();
        TGestionnaireSelection* Objet = nullptr;
        RefPtr<ISelectionManager> Reference;
    };
    // Steps 1 to 3 of the selectability rule (the spreadsheet mode, then
    // SansSelection, the row's height and range and the fixed columns).
    bool CelluleAtteignable(const TListCoord& ACoord, bool AVerifierColonneFixe);
    // The restore that follows a reload keeping the selection.
    void RestaurerSelectionApresRechargement();
    // Drops the data rows no selection may hold: rows the grid does not
    // have, and hidden rows.
    void RetirerLignesInsaisissables(std::vector<std::uint32_t>& ALignes);
    // The key restore of a flat source.
    void RestaurerSelectionClesPlates(std::span<const std::uint32_t> ACles);
    // The memo is rebuilt from the selected data rows, then the distinct
    // data rows of the selected cells: AEntree gives a row's entry (its key,
    // or the index of its path), or nothing when the row has none.
    void MemoriserLignesSelectionnees(
        const std::function<std::optional<std::uint32_t>(std::int32_t)>& AEntree);
    // The selection goes back to the rows ALigne gives for the memo's
    // entries (0: gone): the rows of AEntrees, or each cell at its row's.
    void RestaurerDepuisMemo(std::span<const std::uint32_t> AEntrees,
                             const std::function<std::int32_t(std::uint32_t)>& ALigne);

public:
    // --- Data source binding and stored layout (VelmontListeSource.cpp) -----
    // (SetInterfaceur and SauverDispositionColonnes, declared above, are
    // defined there too.)
    void DetacherInterfaceur();
    void SurNotificationInterfaceur(std::int32_t AGenre);
    void SurDestructionInterfaceur();
    // Writes the layout with AFlags (the sum of the kDisposition* bits).
    void EcrireColonnes(IPersistanceColonnes& AStore, std::uint8_t AFlags);
    // A save with the caller's flags (the engine's own saves use 231).
    void SauverColonnes(IPersistanceColonnes& AStore, std::uint8_t AFlags);
    static std::vector<String> FusionnerNomsColonnes(const std::vector<String>& ACurrent,
                                                     const std::vector<String>& AStored);
    // (name, visible) pairs in display order.
    void AppliquerDispositionColonnes(const std::vector<std::pair<String, bool>>& AListe);
    // What the engine gives its data source for the controls drawn in cells
    // (one object for the engine's life: the same each time).
    RefPtr<IDrawControlManager> GestionnaireControlesDessines();

protected:
    // Gives every name of the merged order (display order, then the stored
    // names the list no longer has) its 1-based rank in AStore.
    void EcrireRangsFusionnes(IPersistanceColonnes& AStore);

public:
    // --- Keyboard, incremental search, wheel and zoom (VelmontListeClavier.cpp,
    //     VelmontListeRecherche.cpp, VelmontListeZoom.cpp) -------------------
    // Zoom (declared with the virtual operations) is defined there too: one
    // step of ADelta levels (1 to 6), the rows and the text scaled from the
    // heights captured at level 1; refused while the zoom is not allowed
    // or the panel shares a CSV export.
    //
    // Back to level 1 with the captured heights written back (called when
    // the row count or the default row height changes under a zoom).
    void ReinitialiserZoom();
    // The drawing canvas's font at the zoom level's size (the application's
    // base size + level - 1), plain or bold.
    void AppliquerPoliceZoom();
    void AppliquerPoliceZoomGras();
    // FocusCell, then the grid's click (the panel's OnClick).
    void FocusCellEtClic(std::int32_t ACol, std::int32_t ARow, bool AMoveAnchor);
    // The visible column of the panel's sort key 1; nil when the panel has
    // no sort key or that column is not shown.
    TAbstractInfoColonne* ColonneTriPrincipale();
    // The data source sorts its first key in descending order.
    bool TriDecroissant();
    // The data source's grouping information for ACle, completed by the
    // visible columns (the first that answers ends it); True only for a
    // row that stays deployable.
    bool GetInfosCumulTouche(std::uint32_t ACle, TypeInfoCumul& AInfosCumul);
    // Ctrl pressed: the cell under the mouse becomes the hovered cell and is
    // framed with its cross-hair; True when it did.
    virtual bool SurvolerCelluleSouris();
    const TMatchParse& ResultatRecherche() const { return FResultatRecherche; }
    std::uint8_t ModeRecherche() const { return FModeRecherche; }
    std::int32_t PremiereLigneRecherche() const { return FPremiereLigneRecherche; }
    std::int32_t DerniereLigneRecherche() const { return FDerniereLigneRecherche; }
    // The cells of the search column as the type-ahead search reads them
    // (filled on first need, emptied when the grid changes size).
    const std::vector<TypeInfosCell>& CellulesColonne() const { return FCellulesColonne; }
    TypeDrawCell TypeCellulesColonne() const { return FTypeCellulesColonne; }
    const std::vector<std::int32_t>& HauteursAvantZoom() const { return FHauteursAvantZoom; }
    std::int32_t SeuilHauteurZoom() const { return FSeuilHauteurZoom; }
    bool ZoomAutorise() const { return FZoomAutorise; }
    void SetZoomAutorise(bool AValue) { FZoomAutorise = AValue; }

protected:
    // The navigation keys; the grid's OnKeyDown and then the panel's key
    // handling run first.
    void KeyDown(WORD& AKey, TShiftState AShift) override;
    // The type-ahead search.
    void KeyPress(Char& AKey) override;
    // A shift key let go no longer holds back the characters typed after it
    // (a character may come without a key of its own, from an input method);
    // then the panel's shortcuts.
    void KeyUp(WORD& AKey, TShiftState AShift) override;
    // ADelta > 0 is the wheel turned up (away from the user), 120 a notch:
    // Ctrl zooms, otherwise the rows scroll by one per notch.
    bool DoMouseWheel(TShiftState AShift, int ADelta, TPoint APoint) override;

private:
    // The key's target when the arrows act on grouping rows: a folded row
    // deploys (Right) and a deployed one folds (Left) in place, otherwise
    // the target moves to the first child or to the parent.
    void DeplierOuReplierTouche(TListCoord& ACible, bool ADroite);
    // The target's column past the merged span it stands in, towards the
    // right or the left (cell selection); unchanged at the grid's edges.
    void ColonneApresFusion(TListCoord& ACible, bool ADroite);
    // The rows a search starting on row ADepart looks in: those of its
    // group when it has one. False when the search has nowhere to go.
    bool LimiterRechercheAuGroupe(std::int32_t ADepart);
    // FCellulesColonne and its dominant kind for grid column ACol.
    void RemplirCellulesColonne(std::int32_t ACol);
    // The extent of "0" in the grid's face at ATaille points, without style.
    TPoint EtendueZero(std::int32_t ATaille);
    void CapturerHauteursZoom();
    void AppliquerHauteursZoom();

public:
    // --- Mouse handling (VelmontListeSouris.cpp, VelmontListeSourisRelache.cpp)
    // Readies a press at (X, Y): the press point noted, the search reset,
    // the focus taken; False (the press goes no further) while a cell
    // editor is open or when the grid cannot take the focus.
    bool PreparerAppui(std::int32_t X, std::int32_t Y);
    // Before editing ACoord: scrolls it into view when columns can be sized
    // and it is not the last column.
    void FaireDefilerPourEdition(const TListCoord& ACoord);
    // A release on a drawn control: the control's click, then the panel's
    // drawn-control click with the row key and column under the point.
    void CliquerDrawControl(TDrawControl* AControl, std::int32_t X, std::int32_t Y);
    // The embedded form control (input, select, text area) of an HTML cell
    // on screen under (X, Y); nil when none.
    THtmlContent* TrouverControleHtml(std::int32_t X, std::int32_t Y);
    // Offers the blocks and inlines of ADocument under (X, Y) to the
    // panel's HTML node handler for moves (AMouvement) or releases, when
    // the panel has one; whether any node lay under the point.
    bool ActionHtml(THtmlDocument& ADocument, std::int32_t X, std::int32_t Y, bool AMouvement);
    // A click on the title of column ANomColonne at (X, Y): the panel may
    // refuse; with one sort key the key's column reverses its direction
    // (with a data source) and another column takes the key ascending;
    // with two keys the panel's sort menu opens.
    void CliquerTitre(const String& ANomColonne, std::int32_t X, std::int32_t Y);
    // Right presses select the row or cell under them (on by default).
    bool ClicDroitSelectionne() const { return FClicDroitSelectionne; }
    void SetClicDroitSelectionne(bool AValue) { FClicDroitSelectionne = AValue; }
    std::uint8_t ActionsEnAttente() const { return FActionsEnAttente; }
    bool DoubleClicSurBordure() const { return FCocheDoubleClicTaille; }
    // Told which column a double click on its border fitted to its
    // content.
    std::function<void(TVelmontListe* Sender, std::int32_t ACol)> SurAjusterColonne;
    const TPoint& PointAppui() const { return FPointSouris; }
    // A click on the grid is the panel's click; every double click is also
    // the panel's.
    void Click() override;
    void DblClick() override;

protected:
    void MouseDown(TMouseButton AButton, TShiftState AShift, int X, int Y) override;
    void MouseMove(TShiftState AShift, int X, int Y) override;
    void MouseUp(TMouseButton AButton, TShiftState AShift, int X, int Y) override;
    // The column border double-clicked at (X, Y) (message 0x2400): the
    // column fits its content (AjusterLargeurColonne), then
    // SurAjusterColonne is told.
    void AjusterColonneDoubleClic(std::int32_t X, std::int32_t Y);
    // Where a drag and drop of cells starts once the mouse left the click
    // tolerance; True when a drag began (the move is then handled).
    virtual bool DebuterGlisserSouris(TShiftState AShift, std::int32_t X, std::int32_t Y);

private:
    // A grid state (or the cursor's) that sizes, or moves, a row or column.
    static bool EstTaille(std::uint8_t AEtat) {
        return AEtat == kGridRowSizing || AEtat == kGridColSizing;
    }
    static bool EstDeplacement(std::uint8_t AEtat) {
        return AEtat == kGridRowMoving || AEtat == kGridColMoving;
    }
    // The control the press captured, when the grid still has it: a paint
    // pass may have removed it since (the HTML debug buttons are made again
    // at each pass).
    TDrawControl* ControleDessineCapture();
    // The first visible, enabled drawn control of the grid under (X, Y).
    TDrawControl* ControleDessineSous(std::int32_t X, std::int32_t Y);
    // Whether a click with AShift starts the edit of column AColonne for
    // row ARow (without a column: a double click).
    bool ActionEditionCorrespond(TAbstractInfoColonne* AColonne, std::int32_t ARow,
                                 TShiftState AShift);
    // The press on a cell of a grouping row (ACumul); True when the press
    // ends there.
    bool AppuyerSurCumul(TShiftState AShift, std::int32_t X, std::int32_t Y, const TListCoord& P,
                         const TypeInfoCumul& ACumul);
    // A left press over the cells (sizing, check column, grouping rows,
    // edit on click, selection, creation row, moves).
    void AppuyerGauche(TShiftState AShift, std::int32_t X, std::int32_t Y);
    void AppuyerDroit(std::int32_t X, std::int32_t Y);
    // The end of a press: the focus, the panel's press (whatever it raises
    // is dropped), the hovered cell forgotten.
    void TerminerAppui(TMouseButton AButton, TShiftState AShift, std::int32_t X, std::int32_t Y);
    void DeplacerSelection(std::int32_t X, std::int32_t Y);
    void DeplacerTaille(std::int32_t X, std::int32_t Y);
    void DeplacerLigneOuColonne(std::int32_t X, std::int32_t Y);
    // The link (the "a" element with an address) of an HTML cell on screen
    // under (X, Y); nil when none. *ADocument, when given, receives the
    // first document the point falls on a node of.
    THtmlContent* LienHtmlSous(std::int32_t X, std::int32_t Y, THtmlDocument** ADocument = nullptr);
    // The cursor over mail and link cells and the HTML links of the cells
    // on screen; True when the move's handling ends there.
    bool SuivreLiens(TShiftState AShift, std::int32_t X, std::int32_t Y);
    // Steps of a release before its end; False for the short end (no call
    // of the panel's release). AEdition becomes False when no title click
    // may follow.
    bool TraiterRelachement(TMouseButton AButton, TShiftState AShift, std::int32_t X,
                            std::int32_t Y, bool ASansDeplacement, bool& AEdition);
    void AppliquerTaille();
    void AppliquerDeplacement();
    void RelacherSurCellule(TMouseButton AButton, TShiftState AShift, std::int32_t X,
                            std::int32_t Y, const TListCoord& P);
    // Ctrl+click on a mail or link cell: opens it when its text is a safe
    // address.
    void OuvrirLienCellule(const TListCoord& P);
    // The HTML documents of the cells on screen offered the release at
    // (X, Y); True when one handled it.
    bool OffrirRelachementHtml(std::int32_t X, std::int32_t Y);
    // The end every release shares: the state, the press point and the
    // hovered cell forgotten, the drawn controls' presses ended; then the
    // title click when one may follow.
    void TerminerRelachement(TMouseButton AButton, std::int32_t X, std::int32_t Y, bool AEdition,
                             bool ASansDeplacement);

public:
    // --- Creation row, active cell and requests (VelmontListeCreation.cpp) --
    bool DemanderCreation(const TListCoord& ACell);
    bool DemanderModification(const TListCoord& ACell);
    bool DemanderSuppression(const TListCoord& ACell);
    bool DemanderDeplacement(const TListCoord& ACell);
    std::int32_t DebutZoneCreation();
    TRect RectLibelleCreation(const TypeInfosDessin& AInfo);
    void DessinerLibelleCreation(const TypeInfosDessin& AInfo);
    void EntrerLigneCreation(std::int32_t ACol);
    void ActiverCellule(const TListCoord& ACell);
    void DesactiverCellule();
    // The step to the next cell of the editing loop after an edit ended
    // with ATouche, when the owner gives none; while a row is created only
    // Enter and Tab go on, to the next column.
    TPoint DeplacementApresSaisie(TypeToucheDeValidation ATouche);
    const String& LibelleCreationCourt() const { return FLibelleCreationCourt; }
    const String& LibelleCreationLong() const { return FLibelleCreationLong; }
    void SetLibellesCreation(const String& ACourt, const String& ALong);
    std::int32_t PremiereColonneCreation() const { return FPremiereColonneCreation; }
    void SetPremiereColonneCreation(std::int32_t AValue) { FPremiereColonneCreation = AValue; }
    const TListCoord& CelluleEditee() const { return FCelluleEditee; }
    const TRect& RectEdition() const { return FRectEdition; }
    // The edit rectangle in screen coordinates.
    const TRect& RectEditionEcran() const { return FRectEditionEcran; }
    bool EnSaisie() const { return FEnSaisie; }

private:
    // One pass of the creation sequence over the creation row; whether the
    // last edit was validated. AColonneEditee: some column of the sequence
    // was edited.
    bool PasseCreation(bool& AColonneEditee);

public:
    // --- In-place editing loop (VelmontListeEdition.cpp) --------------------
    // Edits ACoord and the cells after it; True when the last edit ended
    // with the validating key.
    bool EditerCellule(const TListCoord& ACoord);

private:
    // The editing loop's next cell after ACellule, whose edit ended with
    // ATouche: made current and selected, its column in AColonne; False
    // when the loop ends there.
    bool CelluleSuivanteEdition(TListCoord& ACellule, TypeToucheDeValidation ATouche,
                                TAbstractInfoColonne*& AColonne);
    // ALigne moves to the |APas|-th data row of height above 0 in the
    // step's direction; False when there is none.
    bool LigneVisibleSelonPas(std::int32_t& ALigne, std::int32_t APas);
    // Grid column ACol has a column that edits with its edit procedure.
    bool ColonneEditable(std::int32_t ACol);

public:
    // --- Export, CSV, clipboard copy and auto-fit (VelmontListeExport.cpp,
    //     VelmontListeExportCSV.cpp, VelmontListeAjustement.cpp) -------------
    // (VelmontListeExport.cpp, VelmontListeExportCSV.cpp,
    // VelmontListeAjustement.cpp)
    // An export canvas over the drawing canvas, in the cell font, with the
    // hourglass on the screen until FinExport frees it. One at a time:
    // False, and nothing done, while another export or collection runs.
    [[nodiscard]] bool DebutExport(TModeExport AMode);
    void FinExport();
    // A new cell in the export canvas; the rectangle being drawn.
    void PreparerCelluleExport(const TRect& ARect);
    void MajRectExport(const TRect& ARect);
    // What the current export cell received (0, nil, empty without export).
    std::int32_t LargeurExport() const;
    const TGraphic* GraphicExport() const;
    String TexteExport() const;

    // Turns a picture without text into words (nil: none).
    using TConvertisseurImageExport = std::function<String(const TGraphic&)>;
    // The text of one cell as its painter shows it; a picture without text
    // takes the converter's words, the panel's hint (data rows) or the
    // column's default title hint. A data column that still has no text is
    // added to AColonnesSansTexte once.
    String TexteCelluleExport(std::int32_t ACol, std::int32_t ARow, const TypeInfosDessin& AInfo,
                              const TConvertisseurImageExport& AConvertisseur,
                              std::vector<String>* AColonnesSansTexte);
    // The grid's lines as delimited text: the titles, the data rows of
    // non-zero height (the selection only with ASelectionSeule, one level
    // only with AFiltreNiveau >= 0), then the panel's fixed bottom rows.
    // The panel's DoIndexationLigne is asked before each data cell. A
    // tab-delimited export is for spreadsheets: its cells that would run
    // as formulas are guarded (ProtectionFormules.h). Nothing when a
    // column is hidden from the visible columns. With ACopier the text goes
    // to the clipboard through the panel and the answer is empty.
    std::vector<String> ExporterLignes(Char ADelimiter,
                                       const TConvertisseurImageExport& AConvertisseur,
                                       std::vector<String>* AColonnesSansTexte,
                                       std::int32_t AFiltreNiveau, bool ASelectionSeule,
                                       bool ACopier);
    // One line from its fields: a field holding the delimiter, a double
    // quote or a character up to the space is quoted, inner quotes doubled;
    // a line of one empty field is "".
    static String JoindreChampsCSV(std::span<const String> AChamps, Char ADelimiter);
    // The lines as the clipboard takes them: each ended by CR LF.
    static String TexteLignesExport(const std::vector<String>& ALignes);
    // The rows' information the level filter reads (their Level), one per
    // data row; empty: no filter information.
    void SetInfosLignesExport(std::vector<TypeInfosCell> AInfos) {
        FInfosLignesExport = std::move(AInfos);
    }

    // FCellulesColonne and FTypeCellulesColonne of grid column ACol, by
    // painting its cells (inside a running meCalcInfoCell export, with its
    // canvas).
    void CalculerInfosColonne(std::int32_t ACol);
    // The width grid column ACol needs (0 when refused or not a column);
    // applied with AAppliquer.
    std::int32_t AjusterLargeurColonne(std::int32_t ACol, bool AAppliquer);
    std::int32_t LimiterLargeurColonne(std::int32_t ACol, std::int32_t AWidth);
    // Widens AWidth to the panel's fixed bottom rows' texts of the column;
    // ALargeurDispo the width the panel gives its columns.
    void LargeurLignesBasFixes(std::int32_t ACol, std::int32_t& AWidth,
                               std::int32_t& ALargeurDispo);

    // --- Cells of statistics (VelmontListeStatistiques.cpp) -----------------
    // The information of the cell of visible column AIndex (0-based) on
    // every data row, captured as a selection's cells are.
    std::vector<TypeInfosCell> GetInfosCellulesColonne(std::int32_t AIndex);
    // Frames the cells (X grid column, Y grid row) a statistic came from,
    // over a fresh paint, after scrolling the first one into view.
    void MontrerCellules(std::span<const TPoint> ACellules);

    // --- Debug views and cell buttons (VelmontListeDebug.cpp) ---------------
    // The hint of the cell under (X, Y) followed by a table of how the cell
    // is built (column, coordinates, data source, cumul, cell information),
    // marked as HTML.
    String TexteInfoDebugCellule(const String& AHint, std::int32_t X, std::int32_t Y);
    // Posts the opening of the source window over the button's document
    // to the main loop (nothing without one): the click returns first. A
    // grid or a document gone by then opens nothing.
    void OnShowSourceButtonClick(THtmlDebugButton* ASender);
    // The modal source window over ADocument, when it is one of the last
    // pass's documents; each "Apply" puts the edited HTML in the document
    // (still there) and repaints the grid.
    void MontrerSourceDocument(THtmlDocument* ADocument);

private:
    // Export, CSV and auto-fit: the canvas DebutExport made (FCanvasExport while it runs).
    TCanvasExportCSV* FExportPropre = nullptr;
    std::vector<TypeInfosCell> FInfosLignesExport;
    // The element of an exported line: its key, when the source has one,
    // and whether it is a grouping row.
    struct TLigneExport {
        bool AvecCle = false;
        bool EstCumul = false;
        std::uint32_t Cle = 0;
    };
    // The engine's own field of data cell (ACol, ARow) into AChamps: the
    // number of columns it covers (a span's), 0 when it ends the line.
    std::int32_t AjouterChampCellule(std::int32_t ACol, std::int32_t ARow,
                                     const TLigneExport& ALigne, const TypeInfosDessin& AInfo,
                                     const TConvertisseurImageExport& AConvertisseur,
                                     std::vector<String>* AColonnesSansTexte,
                                     std::vector<String>& AChamps);
    String TexteDefiniExport(const TypeInfosCell& AInfos, std::int32_t ACol, std::int32_t ARow);

    // Cells of statistics.
    std::vector<TypeInfosCell> CapturerInfosCellules(std::span<const TListCoord> ACellules);

public:
    // --- Hover tracking and window overlays (owner: H) ----------------------
    // (VelmontListeSurvol.cpp: hover tracking; VelmontListeSuperpositions.cpp:
    // presentation, search box, selection marks.)
    //
    // The bits of FEtatsSurvol: what the overlays on the window show.
    static constexpr std::uint8_t kSurvolControle = 1;      // a drawn control is hot
    static constexpr std::uint8_t kSurvolOverlay = 2;       // a column's cell overlay
    static constexpr std::uint8_t kSurvolCadre = 4;         // the hover frame
    static constexpr std::uint8_t kSurvolRepeinture = 8;    // the hovered cell's cross-hair
    static constexpr std::uint8_t kSurvolTitre = 16;        // a sortable title
    static constexpr std::uint8_t kSurvolBoutonCumul = 32;  // a deploy zone or cumul button

    // Follows the mouse at (X, Y): the drawn control, link, grouping-row
    // button, cell, row or title under it is shown hot on the window. Never
    // raises; does nothing in current-cell mode or while suspended.
    void SurvolSouris(TShiftState AShift, std::int32_t X, std::int32_t Y);
    // The hovered cell framed on the window with its cross-hair (bit 8);
    // on a title row only its row number comes back; -1 when nothing.
    std::int32_t RedessinerCelluleSurvolee();
    // The cell under the mouse cursor becomes the hovered cell and is
    // framed; False over no cell or while a frame is already pending.
    bool SurvolSousCurseur();
    // ARect blended on the window with the accent colour at alpha 30 (grey
    // without selection), no frame.
    void DessinerSurvol(const TRect& ARect);
    // The row's rectangle in the last fixed column (the first column
    // without fixed columns, merged cells taken whole), from x = 0.
    TRect RectEnteteLigne(std::int32_t ARow);
    // The row headers of the rows holding selected cells, marked on the
    // drawing canvas.
    void DessinerMarquesSelection();
    // Forgets the hovered cell only.
    void OublierCelluleSurvolee() { FCelluleSurvolee = {-1, -1}; }
    std::uint8_t EtatsSurvol() const { return FEtatsSurvol; }
    bool SurvolSuspendu() const { return FSurvolSuspendu; }
    const TRect& RectBoutonCumulSurvole() const { return FRectBoutonCumulSurvole; }
    TDrawControl* DrawControlSurvole() const { return FDrawControlSurvole; }
    THtmlContent* ZoneHtmlSurvolee() const { return FZoneHtmlSurvolee; }
    // The colour the creation row is framed in when hovered with
    // modification allowed.
    TColor CouleurSurvolCreation() const { return FCouleurSurvolCreation; }
    void SetCouleurSurvolCreation(TColor AValue) { FCouleurSurvolCreation = AValue; }

    // --- end of H's public block

    // --- Draw controls, title-click sorting and cell actions (owner: K) -----

    // The first drawn control, in the order they were registered, whose kind
    // is in AKinds, that is visible, reacts to the hover (any, with
    // AToutes) and holds (X, Y); nil when none.
    TDrawControl* ControleSousPoint(std::int32_t X, std::int32_t Y, TypeDrawCtrlKinds AKinds,
                                    bool AToutes);
    // What the grid answers its drawn controls (AjouterControleDessine
    // binds them). A control belongs to the grid or to its panel (its
    // host); any other control is answered no.
    // No painting during an export; a control of the grid neither while
    // painting is suspended nor during a paint pass (the pass paints it),
    // one of the panel not while the panel paints its fixed areas.
    bool PeutDessinerControle(TDrawControl* AControl);
    // The control may move: it is the grid's or its panel's, and no column
    // is computing a cell's information.
    bool ControleActif(TDrawControl* AControl);
    // After a control painted itself: the grid's window shows it, or the
    // panel repaints its own controls.
    void RafraichirControle(TDrawControl* AControl);
    // The font a control paints with: the bold title font in the title's
    // colour over the title rows (unless it rejects the title look), the
    // cell font in the main text colour elsewhere and for the panel's.
    void PreparerCanvasControle(TDrawControl* AControl);
    // APoint, given in the control's own zone, in the panel's coordinates:
    // a control of the fixed bottom rows or right columns is offset by the
    // origin of its area; the grid's cells keep the point.
    void DecalageControle(TDrawControl* AControl, TPoint& APoint);
    // The controls shown only on hover take the hover look when APoint is
    // over them and lose it otherwise (those placed off the client area are
    // left alone).
    void TransmettreSurvolControles(const TPoint& APoint);
    // Runs AColonne's edit procedure on cell (ACol, ARow) with the panel's
    // pop-up menu detached (given back however the edit ends), an entry
    // still open elsewhere ended first, and the grid repainted after.
    void AppliquerProcedureEdition(TAbstractInfoColonne& AColonne, std::int32_t ACol,
                                   std::int32_t ARow, TypeToucheDeValidation& AResultat,
                                   bool& AContinuer);
    // The panel's fixed bottom rows get one cell per grid column and its
    // fixed right columns one per row under the title rows (their footers
    // kept after them). Done whenever the grid's counts change.
    void SynchroniserZonesFixes();
    // --- end of K's public block

    // --- Drag and drop (owner: G) -------------------------------------------
    // A cell (in practice a row) dragged within the grid, onto another
    // control, or out of the grid to delete it, on the window layer's drag
    // manager; what a drop means is the panel's (DoDragCreate, DoDragInfos,
    // DoDropInfos). VelmontListeGlisser.cpp, the drop feedback in
    // VelmontListeRetourDepot.cpp.

    // Posted when a drag begins with the cursor outside the grid: the grid
    // then forgets any cell under the drag and shows no feedback.
    static constexpr std::uint32_t kMessageDebutDrag = 0x2401;

    // The drag manager's source and target sides.
    void DoStartDrag(std::shared_ptr<TDragObject>& ADragObject) override;
    void DoEndDrag(ICibleGlisser* ATarget, int X, int Y) override;
    void DragCanceled() override;
    using TCustomControl::ScreenToClient;
    TPoint ScreenToClient(TPoint AEcran) override { return TCustomControl::ScreenToClient(AEcran); }
    void DragOver(TDragObject* ASource, int X, int Y, TDragState AState, bool& AAccept) override;
    void DragDrop(TDragObject* ASource, int X, int Y) override;
    // No cell under the drag nor where it began.
    void ReinitialiserCellulesDrag();
    TDragControlVelmont* ObjetDrag() const { return FObjetDrag; }
    bool DragInitie() const { return FDragInitie; }
    const TListCoord& CelluleSurvolDrag() const { return FCelluleSurvolDrag; }
    // Called by the panel from DoDragInfos when its answer depends on where
    // the cursor stands inside the cell: the cell is asked again at every
    // move over it, until the cursor reaches another cell.
    void EvaluerDragAChaqueMouvement() { FDragChaqueMouvement = true; }

    // --- end of G's public block

    // --- Window messages, hints, context menu and debug commands (owner: W) ---
    // (VelmontListeMessages.cpp, VelmontListeBulle.cpp,
    // VelmontListeMenuContextuel.cpp, VelmontListeInfosDebug.cpp)
    // The text of the hint zones recorded by the last paint under the
    // client point: the last recorded pictogram zone there, else the last
    // recorded zone there; empty when none.
    String GetTexteZoneHint(TPoint APoint) const;
    // The grid's hint (CM_HINTSHOW) into AInfo, for the cursor at
    // AInfo.CursorPos (client coordinates).
    void ConstruireBulle(THintInfo& AInfo);
    // The context menu at a screen point; kPointMenuClavier (the menu key)
    // or a point outside the grid opens it under the first selected cell.
    // It opens only on the selection, and not at all without one.
    static constexpr TPoint kPointMenuClavier{-1, -1};
    void AfficherMenuContextuel(TPoint APointEcran, TPopupMenu* AMenu);
    // Paints the cell once, into a capture, the paint spy on, so that
    // ProceduresPeinture lists what painted it (empty for no displayed
    // column).
    void EnregistrerProceduresCellule(const TListCoord& ACellule);
    // The developer's commands on the grid: the paint spy on, off, and the
    // search for the cell that takes the most paint procedures.
    TDbgCommandList GetCommandesDebug();
    void BasculerEspionPeintures(const TDbgCommand& ACommande);
    // Turns the spy on, paints every data cell once to count its
    // procedures, then scrolls to the worst one and selects its row.
    void ClampInViewPireCellule();
    // The report of the grid's columns and column groups, in HTML.
    std::unique_ptr<TypeDicoDebug> GetInfosDebug();
    // The debug interfaces (ICommandesDebug, IInfoDebug) for the debug
    // windows that ask for them; the grid is not counted by references.
    HRESULT QueryInterface(const TGUID& AIid, void** AObjet);
    // --- end of W's public block

    // --- In-cell controls factory (list panel I) (owner: C) -----------------
    // (VelmontListeFabriqueControles.cpp: the creations and removals of
    // IDrawControlManager; VelmontListePlacementControles.cpp: the standard
    // sizes, lookups, kinds, placement and the ready-made buttons.)
    //
    // Each creation makes the control on the host and canvases of its kind
    // (the grid, its bitmap and its window for the cells; the panel, its
    // picture of the fixed bottom rows and its window for those rows),
    // registers it (AjouterControleDessine) and answers it; nil for
    // dckFixedRightCells (no area shows such controls) and for a value
    // outside the enumeration.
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
    // The control's former index; -1, nothing done, when not the grid's.
    std::int32_t SupprimerDrawControl(TDrawControl* AControl);
    // From the end of the list, so that the indexes still to visit hold.
    void SupprimerDrawControlsDeClasse(const TPredicatDrawControl& AClasse);

    // The side of the standard square of size class AClasse (0 to 3, a
    // class outside counts as the nearest): the default row height, at most
    // 22 pixels, less 2, less twice 1, 3, 4 or 5 pixels, all at the grid's
    // resolution and zoom (the margins at its resolution only).
    std::int32_t CoteTailleStandard(std::int32_t AClasse) const;
    // The first control, in registration order, of the class with that
    // name; nil when none.
    TDrawControl* TrouverDrawControl(const String& ANom, const TPredicatDrawControl& AClasse);
    template <class T>
    T* TrouverDrawControl(const String& ANom) {
        return static_cast<T*>(TrouverDrawControl(ANom, DrawControlDeClasse<T>()));
    }
    TDrawButton* TrouverDrawButton(const String& ANom);
    // Where a control lives, read from its host and canvas: the grid's is in
    // the cells (their overlay when drawn directly on the window), the
    // panel's on the fixed bottom rows' picture is in those rows; any other
    // is answered dckInnerCells.
    TypeDrawCtrlKind GetTypeDrawControl(TDrawControl* AControl);
    // Places AControl in ACellRect and shows it: AHorz 0 left, 1 right, 2
    // centre, AVert 0 top, 1 bottom, 2 centre; the cell margin on the sides
    // with AAvecMarge (half of it for a control that keeps margins, else
    // none). Answers the rectangle given to the control.
    TRect PlacerDrawControl(TDrawControl& AControl, const TRect& ACellRect, std::int32_t AHorz,
                            bool AAvecMarge, std::int32_t AVert);
    // The ready-made buttons of a cell, made in AButton when it is nil
    // (nameless, standard size, in the cells), else only given the hint:
    // a glyph button whose caption is ACaption at every call; the settings
    // button (U+F013, "Ouvrir les paramètres" for an empty hint); the
    // options button (U+F107, "Afficher les options"), which drops
    // APopupMenu when made.
    void BoutonInfoCaractere(const TypeInfoChar& AInfo, const String& AHint,
                             TNotifyEventCmd ASurClic, const String& ACaption,
                             TDrawButton*& AButton);
    void BoutonParametres(const String& AHint, TNotifyEventCmd ASurClic, TDrawButton*& AButton);
    void BoutonOptions(TPopupMenu* APopupMenu, const String& AHint, TNotifyEventCmd ASurClic,
                       TDrawButton*& AButton);
    // The grid's shared drop-down list exists and shows.
    bool ListeDeroulanteVisible() const;
    // Closes the shared drop-down list when it shows (a relayout moves the
    // cell it belongs to).
    void MasquerListeDeroulante();

    // --- end of C's public block

    // --- Panel operations (list panel I) (owner: O) -------------------------
    // (VelmontListeOperationsPanneau.cpp)
    // The copy to the clipboard with its message: nothing for an empty
    // text (it would wipe what the user had there); else the clipboard
    // takes the text and the panel shows the message until timer 5 hides
    // it.
    void CopierDansPressePapier(const String& AText, const String& AMessage);
    // Hides the copied message when the panel shows it; unless the engine
    // goes, the timer stops, the window is repainted and the grid takes the
    // focus back. True when a message was hidden.
    bool MasquerMessageCopie();
    // The width grid column ACol asks for: the panel's OnCalcColWidth when
    // it answers one (0 when it refuses), else the widest content of its
    // cells measured on the export canvas (0 when nothing can be
    // measured). Outside the grid: 0.
    std::int32_t GetLargeurNaturelle(std::int32_t ACol);
    // The width the widest content of grid column ACol needs over its rows
    // (title rows included, margins not), measured as GetLargeurNaturelle
    // measures but without asking the panel: 0 outside the grid, for an
    // empty column, or inside a running export that refuses the measure.
    std::int32_t LargeurContenuColonne(std::int32_t ACol);
    // The configurable-list frame that owns the engine (not owned; nil:
    // none).
    TComponent* ListeParametrable() const { return FListeParametrable; }
    void SetListeParametrable(TComponent* AListe) { FListeParametrable = AListe; }

    // --- end of O's public block

private:
    // --- H's private members and fields
    // The search box of a running incremental search on ACanvas.
    void DessinerBoiteRecherche(TCanvas& ACanvas);
    // What follows every copy of the bitmap to the window.
    void ApresPresentation();
    // The steps of SurvolSouris; each True when tracking ends there.
    bool SurvolerControleDessine(TShiftState AShift, std::int32_t X, std::int32_t Y);
    bool SurvolerLienHtml(TShiftState AShift, std::int32_t X, std::int32_t Y);
    bool SurvolerCumul(const TListCoord& ACellule, std::int32_t X);
    void SurvolerCellule(const TListCoord& ACellule, std::int32_t X, std::int32_t Y);
    void SurvolerTitre(const TListCoord& ACellule, std::int32_t X, std::int32_t Y);
    // The hovered cell's column draws its own overlay in ARect on the
    // window; whether it drew one (a failing column draws none).
    bool DessinerOverlayColonne(const TListCoord& ACellule, const TRect& ARect,
                                bool ASurLigneCreation);
    // The cells' drawn controls under (X, Y) made hot, the others cold, and
    // those shown only under the mouse told where it is
    // (TransmettreSurvolControles); whether a cell's control changed state.
    bool SurvolControlesCellules(TShiftState AShift, std::int32_t X, std::int32_t Y);
    // A child control inserted into the grid (AInsertion) or leaving it.
    void ControleChange(TControl* AControl, bool AInsertion);
    // After the inherited key-up: the pending cross-hair wiped, the
    // spreadsheet mode's statistics fed.
    void TerminerToucheSurvol();

    // --- end of H's private block

    // --- K's private members and fields
    // Whether AControl is hosted by the grid, or by its panel.
    bool ControleDeLaGrille(const TDrawControl* AControl) const;
    bool ControleDuPanneau(const TDrawControl* AControl) const;

    // --- end of K's private block

    // --- G's private members and fields
    // The window is registered with the drag manager as a drop target.
    void CreateWnd() override;
    // The cell under the drag for a point of the client area: clamped to the
    // cells, the first data cell above or left of them.
    TListCoord CelluleCibleDrag(std::int32_t X, std::int32_t Y);
    // The caption of a drag from ACellule when the panel gives none.
    String TitreDragParDefaut(const TListCoord& ACellule);
    // The drop feedback of the drag object, on the window.
    void DessinerRetourDepot(const TDragControlVelmont& ADrag);
    // Where the drag manager last saw the mouse lies outside the grid.
    bool DragHorsGrille() const;
    // The handler of kMessageDebutDrag.
    void TraiterDebutDragHors();
    // Timer 3 stopped and every trace of the drag cleared.
    void TerminerDrag();
    // Owns the drag object from the drag start until the manager shares it.
    std::shared_ptr<TDragControlVelmont> FObjetDragPossede;

    // --- end of G's private block

    // --- W's private members and fields
    // The messages of the grid that are neither presses nor timers; True
    // when answered here (Dispatch then stops).
    bool TraiterMessageFenetre(TMessage& AMessage);
    // The hint's sources before the panel's: an HTML node's title or link,
    // a drawn control in a cell, a recorded hint zone.
    String TexteBulleHtml(TPoint APoint);
    String TexteBulleControle(TPoint APoint);
    // The text followed by the numbered list of the cell's paint
    // procedures (unchanged when there are none).
    String AjouterProceduresPeinture(const String& ATexte, const TListCoord& ACellule);
    // The first selected cell (row mode: column 0 of the first selected
    // row); False without a selection.
    bool CibleMenuClavier(TListCoord& ACible);
    bool EstCelluleSelectionnee(const TListCoord& ACellule);
    // The two debug interfaces, answered for the grid.
    TInterfacesDebugDe<TVelmontListe> FInterfacesDebug{*this};
    // --- end of W's private block

    // --- C's private members and fields
    // Where a kind of control lives; nothing for a kind no area shows.
    struct TZoneControle {
        TWinControl* Hote = nullptr;
        TCanvas* Canvas = nullptr;
        TCanvas* CanvasAlterne = nullptr;
        bool Direct = false;
    };
    std::optional<TZoneControle> ZoneControle(TypeDrawCtrlKind AGenre);
    // Makes a T of the kind's zone with the click cursor, named and hinted,
    // of the kind; nil for a kind without zone. The caller registers it.
    template <class T>
    Possede<T> CreerControle(TypeDrawCtrlKind AGenre, const String& ANom, const String& AHint);
    // Registers AControl and answers it.
    template <class T>
    T* Enregistrer(Possede<T> AControl);
    // The shared drop-down list, made on first need.
    TAutoCloseListBoxAbstractLinker& ListeDeroulante();
    // A point of a fixed bottom control's zone in the grid's client
    // coordinates, where its drop-down list is placed.
    void PositionListeZoneFixe(TDrawControl* AControl, TPoint& APoint);
    // What the data source holds: it forwards to the grid until the grid
    // goes, and then does nothing.
    class TGestionnaireControlesDessines;
    struct TLienGestionnaireControles {
        TLienGestionnaireControles() = default;
        TLienGestionnaireControles(const TLienGestionnaireControles&) = delete;
        TLienGestionnaireControles& operator=(const TLienGestionnaireControles&) = delete;
        ~TLienGestionnaireControles();
        TGestionnaireControlesDessines* Objet = nullptr;
        RefPtr<IDrawControlManager> Reference;
    };
    TLienGestionnaireControles FLienGestionnaireControles;
    // Whether AControl is a column's title button (left to its column).
    bool EstBoutonTitreColonne(const TDrawControl* AControl) const;
    // While a control's event is dispatched (its handler may remove it, or
    // all the cell controls), the removed controls are out of the list but
    // kept alive here, and freed when the outermost dispatch returns.
    class TGardeDispatchControle {
    public:
        explicit TGardeDispatchControle(TVelmontListe& AGrille);
        ~TGardeDispatchControle();
        TGardeDispatchControle(const TGardeDispatchControle&) = delete;
        TGardeDispatchControle& operator=(const TGardeDispatchControle&) = delete;

    private:
        TVelmontListe& FGrille;
    };
    std::int32_t FDispatchControle = 0;
    std::vector<Possede<TDrawControl>> FControlesRetires;

    // --- end of C's private block

    // --- O's private members and fields
    TComponent* FListeParametrable = nullptr;
    // The widest content of grid column ACol, its cells painted on the
    // export canvas; -1 when a running export refuses the measure.
    std::int32_t MesurerLargeurContenu(std::int32_t ACol);

    // --- end of O's private block

public:
    TSurDessinerRedimensionnement SurDessinerRedimensionnement;
    TSurEtapePeinture SurEtapePeinture;

protected:
    explicit TVelmontListe(IPanneauGrille* AListe);
    void Paint() override;
    // Window timer ids 1 to 5.
    void TraiterTimer(std::uintptr_t AId);

    // Geometry helpers.
    std::int32_t PositionColonne(std::int32_t ACol, bool AClip, const TypeInfosDessin& AInfo);
    std::int32_t PositionLigne(std::int32_t ARow, bool AClip, const TypeInfosDessin& AInfo);
    void TopLeftMoved(const TListCoord& AOld);

public:
    // --- The panel's fixed bottom rows (VelmontListeLignesBas.cpp) ----------
    // The default row height as it is at zoom level 1: a zoom of a grid
    // whose rows all take the default changes the default itself.
    std::int32_t HauteurDefautAvantZoom() const;
    // What the descriptor of grid column ACol draws in bottom row ALigne
    // (its value cell, or with ATitre the merged title it draws), captured
    // on an export canvas: nothing reaches the screen. Empty without such
    // a column.
    String TexteFixedBottom(const TZonesFixesPanneau& AZones, std::int32_t ALigne,
                            std::int32_t ACol, bool ATitre);
    // Bottom row ALigne as an exported line: the title in the last title
    // column's field, each value in its own column's, joined by tabs and
    // never quoted, whatever the delimiter of the rows above; with
    // AProtegerFormules (a copy for a spreadsheet) no field may run as a
    // formula.
    String LigneFixedBottomExport(const TZonesFixesPanneau& AZones, std::int32_t ALigne,
                                  bool AProtegerFormules);
    // The drawn control at AIndex in registration order (nil out of range),
    // and the alternate canvas painting goes to (nil when none).
    TDrawControl* ControleDessine(std::int32_t AIndex) const;
    TCanvas* CanvasAlternatif() const { return FCanvasAlternatif; }

private:
    friend class TAbstractInfoColonne;

    void MajFixedRowsSelonGroupes();
    void LibererColonnes();
    void MesurerCaractere();

    // Fields, in the order the grid's description gives them.
    TCanvasExportCSV* FCanvasExport = nullptr;  // set only while exporting
    TListCoord FAnchor;
    std::int32_t FColCount = 0;
    TEtendues FColWidths;
    TListCoord FCurrent;
    std::int32_t FDefaultColWidth = 0;
    std::int32_t FDefaultRowHeight = 0;
    std::unique_ptr<THtmlDocument> FDocumentHtml;
    THtmlContent* FLienSurvole = nullptr;  // a node of a cell's document
    std::int32_t FFixedCols = 0;
    std::int32_t FFixedRows = 0;
    TColor FFixedColor = clNone;
    std::int32_t FGridLineWidth = 0;
    TListOptions FOptions;
    std::int32_t FRowCount = 0;
    TEtendues FRowHeights;
    TListCoord FTopLeft;
    std::int32_t FSizingIndex = 0, FSizingPos = 0, FSizingOfs = 0;
    std::int32_t FMoveIndex = 0, FMovePos = 0;
    bool FClicDroitSelectionne = false;
    bool FEchelleAppliquee = false;
    bool FMajBloquee = false;
    std::uint8_t FMajEnAttente = 0;
    std::int32_t FDefaultMinColWidth = 0;
    TColor FCouleurLigneCreation = clNone;
    TKlxOptions FKlxOptions;
    TPoint FPointHitTest;
    bool FEditable = false;
    bool FEnEdition = false;
    bool FPeintureSuspendue = false;
    bool FDansGetInfosCell = false;
    TypeEnsemble<std::uint32_t> FLignesSelectionnees;
    TGridCellsSelection FCellulesSelectionnees;
    std::uint32_t FLigneAncre = 0;
    String FTexteRecherche;
    std::uint8_t FModeRecherche = 0;
    std::int32_t FPremiereLigneRecherche = 0, FDerniereLigneRecherche = 0;
    TMatchParse FResultatRecherche;
    TypeDrawCell FTypeCellulesColonne = dwDefault;
    std::vector<TypeInfosCell> FCellulesColonne;
    std::unordered_map<std::int32_t, std::uint32_t> FClesLignesSelectionnees;
    TypeListe<TClesArticle> FCheminsSelection;
    bool FRestaurationSelectionFaite = false;
    TColor FCouleurFond = clNone;
    TColor FCouleurLignes = clNone;
    TColor FCouleurLignesFixes = clNone;
    TColor FCouleurSelectionCourante = clNone;
    String FLibelleCreationCourt, FLibelleCreationLong;
    bool FRetourVisuelAffiche = false;
    TListCoord FCelluleEditee{-1, -1};
    TRect FRectEdition, FRectEditionEcran;
    bool FEffacerAvantCadre = false;
    bool FCocheDoubleClicTaille = false;
    std::uint8_t FPariteLigne = 2;
    bool FVoileSiDesactive = false;
    bool FColonneCoche = false;
    TFabriqueColonnes FFabriqueColonnes;
    RefPtr<IPersistanceColonnes> FPersistanceColonnes;
    std::unique_ptr<TAutoCloseListBoxAbstractLinker> FListeDeroulante;
    std::vector<TGroupeColonne> FGroupesColonnes;
    bool FLignesTitreSelonGroupes = false;
    TypeListe<std::int32_t> FSequenceCreation;
    std::unique_ptr<TTableInfoColonneOrdreCreation> FColonnesOrdreCreation;
    std::unique_ptr<TTableInfoColonneOrdonnee> FColonnesOrdonnees;
    std::unique_ptr<TTableInfoColonneOrdonnee> FColonnesVisibles;
    RefPtr<IInterfaceurListe> FInterfaceur;
    std::int32_t FLargeurCaractere = 0, FHauteurCaractere = 0;
    std::int32_t FNombreNiveaux = 0;
    bool FZoomEnCours = false;
    std::int32_t FNiveauZoom = 0;
    std::vector<std::int32_t> FHauteursAvantZoom;
    double FRapportZoomTexte = 1.0, FRapportZoomCellule = 1.0;
    std::int32_t FSeuilHauteurZoom = 0;
    bool FZoomAutorise = false;
    std::unique_ptr<TImageList> FImagesDrag;
    TDragControlVelmont* FObjetDrag = nullptr;
    bool FDragInitie = false, FDansDebutDrag = false, FDragChaqueMouvement = false;
    TListCoord FCelluleSurvolDrag{-1, -1}, FCelluleSourceDrag{-1, -1};
    TCursor FNormalCursor = crDefault, FHintCursor = crDefault;
    TCanvas* FCanvasAlternatif = nullptr;
    TBitmap FBitmap;
    TRect FRectDeplacement;
    bool FLigneDeplacementDessinee = false, FLigneTailleDessinee = false;
    TPoint FPointSouris{-1, -1};
    TListCoord FCelluleSurvol;
    std::uint8_t FEtatCurseur = 0;
    std::vector<String> FMotsRecherche;
    std::vector<TRect> FRectsAnimes;
    std::int32_t FPhaseAnimation = 0, FLongueurTiret = 0;
    std::vector<THtmlDocument*> FDocumentsHtml;  // not owned
    // The colour set the grid paints with.
    TJeuxCouleurs FJeuCouleurs{};
    std::uint8_t FGridState = kGridNormal;
    std::uint8_t FActionsEnAttente = 0;
    std::int32_t FPremiereColonneCreation = 0;
    bool FEnSaisie = false;
    std::int32_t FCompteurPeintures = 0, FMaxPeintures = 0;
    TListCoord FPireCellule;
    TypeListe<String> FProceduresPeinture;
    std::vector<Possede<TDrawControl>> FDrawControls;
    std::vector<TypeDrawHint> FHints;
    bool FPeintureEnCours = false;
    std::int32_t FPeinturesImbriquees = 0;
    std::int32_t FHauteurTitre = 0, FHauteurTitreSecondaire = 0;
    std::int32_t FMargeBrisure = 0;
    IPanneauGrille* FListe = nullptr;
    TListCoord FCelluleSurvolee{-1, -1};
    TDrawControl* FDrawControlSurvole = nullptr;
    TDrawControl* FDrawControlCapture = nullptr;
    THtmlContent* FZoneHtmlSurvolee = nullptr;
    TRect FRectBoutonCumulSurvole;
    std::uint8_t FEtatsSurvol = 0;
    bool FSurvolSuspendu = false;
    TColor FCouleurSurvolCreation = clNone;
    // Nested DebutMaj calls.
    std::int32_t FNiveauMaj = 0;

    // The colour table filled from the colour set (AppliquerJeuCouleurs).
    struct TTableCouleursGrille {
        TColor CumulN2 = clNone;
        std::array<TColor, 4> CumulN5{};  // levels 1, 2, 3, 4 and deeper
        std::array<TColor, 5> CumulN6{};  // levels 1 to 4, 5 and deeper
        TColor GlypheCreation = clNone;
        std::array<TColor, 10> BoutonsGroupement{};
        // plain, alternate 1, alternate 2, font
        std::array<TColor, 4> TotalFonce{}, TotalMoyen{}, TotalClair{};
        TColor FondOmbre = clNone, PoliceOmbre = clNone;
        TColor FondDesactive = clNone;
        TColor FondTitre = clNone, PoliceTitre = clNone;
        // not editable + alternate 1, + alternate 2, + fixed, plain; then
        // the same four editable
        std::array<TColor, 8> FondsEtats{};
    };
    TTableCouleursGrille FTableCouleurs;

    // (paint pass: fields added here)
    // A title row's cells, kept from pass to pass for their storage.
    std::vector<TTitreADessiner> FTitresRangee;
    // The HTML debug buttons of the last pass (owned by FDrawControls).
    std::vector<TDrawControl*> FBoutonsDebugHtml;

    // (cell painters, pictures and HTML: fields added here)
    // Made on first use; cached documents hold only a weak reference to it
    // in their destruction event, so that a document outliving the grid
    // finds nothing to tell.
    std::shared_ptr<TPeintureHtml> FPeintureHtml;

    // (cell dispatcher: fields added here)
    TPlacementElements FPlacementElements;

    // (dimension setters: fields added here)
    TCursor FDragCursor = crDrag;

    // (selection model: fields added here)
    TLienGestionnaireSelection FLienGestionnaireSelection;
    // A key memo taken before the source changed its rows, for the next
    // reload keeping the selection.
    bool FMemoClesEnAttente = false;

    // (data source and stored layout: fields added here)

    // (keyboard, search and zoom: fields added here)
    // The shift state of the last key pressed, for the character it types.
    TShiftState FEtatTouches = 0;
    // The wheel's turn not yet worth a notch.
    std::int32_t FResteMolette = 0;
    // The heights were captured with a row-height block.
    bool FHauteursZoomParLigne = false;
    // The column (its Numero) whose cells the search put in FCellulesColonne.
    std::int32_t FNumeroColonneCellules = -1;

    // (mouse handling: fields added here)
    // The column whose border was double-clicked, until the posted message
    // that fits it arrives (-1: none).
    std::int32_t FColonneDoubleClic = -1;

    // (creation row and editing loop: fields added here)

public:
    // Sort keys and the column chooser (VelmontListeTri.cpp).
    // The cells the engine keeps of its columns (the search column's and
    // each column's statistics cells), stale once the rows are reordered.
    void ViderCellulesStatistiques();
    // The default column layout the chooser offers: every column shown
    // (as far as it is allowed), in creation order.
    void MiseEnPageDefaut();

    // Drag redirection to the panel: the grid's own answers
    // to a drag over it and to the end of its drag, before the panel hears
    // of them.
    void DragOverCellules(TDragObject* ASource, int X, int Y, TDragState AState, bool& AAccept);
    void TerminerDragCellules(ICibleGlisser* ATarget);

public:
    // The hint of a link (an HTML link's address, a link or mail cell's
    // text), for the grid and its panel: the text, escaped, in the link
    // colour and underlined, "<br />", then the Ctrl-click advice in
    // italics, marked as HTML.
    static String TexteBulleLien(const String& ALien);

public:
    // --- Spreadsheet mode: header selection (VelmontListeSelectionEntetes.cpp)
    // A drag over the panel's row numbers or column letters is selecting:
    // the statistics wait for its end (the state stays "selecting").
    void DebuterSelectionEntetes();
    bool SelectionEntetesEnCours() const { return FSelectionEntetes; }
    // The mouse state back to normal; when a header selection was in
    // progress, the statistics follow the selection now.
    void TerminerSelectionEntetes();

private:
    bool FSelectionEntetes = false;
};

}  // namespace vx
