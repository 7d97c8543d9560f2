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

#include <cstdint>
#include <functional>
#include <memory>
#include <unordered_map>
#include <vector>

#include "foundation/containers/TypeEnsemble.h"
#include "foundation/containers/TypeListe.h"
#include "foundation/core/Rect.h"
#include "foundation/core/Types.h"
#include "foundation/objects/Possede.h"
#include "ui/controls/dessines/DrawControls.h"
#include "ui/drawing/couleurs/TypeJeuCouleur.h"
#include "ui/grid/colonnes/GrilleColonnes.h"
#include "ui/grid/moteur/Etendues.h"
#include "ui/grid/moteur/InfosDessin.h"
#include "ui/grid/moteur/PanneauGrille.h"
#include "ui/lists/I_PersistanceColonnesVXSkinListe.h"
#include "ui/lists/InterfaceurListe.h"
#include "ui/lists/ParseurListe.h"
#include "ui/lists/TypesListeVelmont.h"
#include "ui/window/Bitmap.h"
#include "ui/window/controles/ControleFenetre.h"

namespace vx {

class TAbstractInfoColonne;
class TAutoCloseListBoxAbstractLinker;
class TCanvasExportCSV;
class TDragControlVelmont;
class THtmlContent;
class THtmlDocument;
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

// Window timers of the engine.
inline constexpr std::uintptr_t kTimerSurvol = 1;
inline constexpr std::uintptr_t kTimerRectsAnimes = 2;
inline constexpr std::uintptr_t kTimerDefilementDrag = 3;
inline constexpr std::uintptr_t kTimerRecherche = 4;
inline constexpr std::uintptr_t kTimerMessage = 5;

class TVelmontListe : public TCustomControl, public IGrilleColonnes {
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
    std::int32_t LargeurCaractere() const { return FLargeurCaractere; }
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
    // The incremental search starts again from nothing; stops timer 4.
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

protected:
    // One part of the grid for painting: columns [PremiereColonne,
    // FinColonnes) from x = X while x < XMax, rows likewise; Fixe when the
    // fixed rows' or columns' options and colours apply.
    struct TRegionGrille {
        std::int32_t PremiereColonne = 0, FinColonnes = 0, X = 0, XMax = 0;
        std::int32_t PremiereLigne = 0, FinLignes = 0, Y = 0, YMax = 0;
        bool Fixe = false;
    };
    TRegionGrille RegionGrille(bool AColonnesFixes, bool ALignesFixes,
                               const TypeInfosDessin& AInfo);
    void DessinerLignesRegion(TCanvas& ACanvas, const TRegionGrille& ARegion,
                              const TypeInfosDessin& AInfo);
    void DessinerTitresRegion(TCanvas& ACanvas, const TRegionGrille& ARegion,
                              const TypeInfosDessin& AInfo);
    // The paint pass on the drawing canvas (the bitmap sized to the client).
    void PeindreGrille();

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
    bool FDragInitie = false, FDansDebutDrag = false;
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
};

}  // namespace vx
