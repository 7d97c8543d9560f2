#pragma once
// TListeSelec: the selection list, a skinned frame around one list panel
// (ListeChoix) under an optional sort row (PanelTri: LabelPar and
// ComboBoxTri). The list owns the presentation (columns and their widths,
// title rows, the rows the user ticked or chose, the grid selection, the
// creation line, the sort columns, its own size); everything about the data
// is asked of its content (TContenuSelec), always passing the list, and what
// happens is told to its container (IContainerListeSelec, may be null).
//
//   TListeSelec* liste = TListeSelec::Create(ecran, container);
//   liste->Placer(panneau, 0, 0);
//   liste->DefinirColonnes({0, 1}, {120, -40});
//   liste->SetContenu(contenu, {cSelecAvecCheck});
//
// Coordinates: a row is the content's 0-based data row (-1 the creation
// line); grid row = row + FixedRows. The grid's selection counts data rows
// from 1, so row r is selection number r + 1. A column is the content's
// column number (a key, not a position); its rank is its position among the
// shown columns (-1 when hidden), its grid column the rank, plus one in a
// check list (the "Check" column comes first).
//
// The list never owns its content: whoever attached it frees it. While no
// content is attached (before the first SetContenu, after DetacherContenu)
// nothing asks one: events are ignored and the queries answer empty.
//
// The frame is a component owned by its owner; IListeSelec is answered
// without counting, and releasing it never deletes the list.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <unordered_map>
#include <utility>
#include <vector>

#include "foundation/containers/TypeEnsemble.h"
#include "foundation/containers/TypeListe.h"
#include "foundation/core/ChaineRessource.h"
#include "foundation/core/Types.h"
#include "foundation/types/Ensemble.h"
#include "ui/controls/conteneurs/Cadre.h"
#include "ui/lists/EvenementsListe.h"
#include "ui/lists/I_PersistanceColonnesVXSkinListe.h"
#include "ui/listviews/selection/I_ListeSelec.h"
#include "ui/listviews/selection/TypesListeSelec.h"

namespace vx {

class TCanvas;
class TContenuSelec;
class TControleParesseuxBase;
class TInfoColonneListeSelec;
struct TypeOptionsAffichageCellule;
class THtmlContent;
class TTimer;
class TTransparentZoneClick;
class TVelmontListe;
struct TNoeudsHtmlSouris;
class TVXComboBox;
class TVXLabel;
class TVXPopupMenu;
class TVXSkinListe;
class TVXSkinPanel;
class TWinControl;

VX_RESOURCESTRING(VXListeSelec_RS_RegrouperPar, u"Regrouper par :");
VX_RESOURCESTRING(VXListeSelec_RS_Nouveau, u"Nouveau");

class TListeSelec;

// A set of check states (state n = bit n).
using TypeEtatsCoches = TEnsemble<TypeEtatCoche, 0, 4>;
// Called with the 0-based position of the item chosen in the sort combo box
// (-1 when none).
using TProcChangementTri = std::function<void(TListeSelec* AListe, std::int32_t ANumero)>;
// Fills the context menu of the list for the rows the row actions apply to.
using TPopupMenuProc =
    std::function<void(TVXPopupMenu* AMenu, TListeSelec* AListe, const TLignesSelec& ALignes)>;
// A predicate on a row, for the filtered row queries.
using TFiltreLigneSelec = std::function<bool(std::int32_t ALigne)>;

class TListeSelec : public TVXSkinFrame, public IListeSelec {
public:
    // The grid name of a check list's check column; saved layouts know it
    // by that name.
    static constexpr char16_t kNomColonneCoche[] = u"Check";

    // The frame with its defaults, then the grid's standard metrics of rows
    // of 18 pixels at 96 DPI. Made through CreerCadre, as every frame.
    static TListeSelec* Create(TComponent* AOwner, IContainerListeSelec* AContainer);
    // The same defaults, then: no row limit on the ideal height, no minimum
    // width, the CSV export button with its menu, vertical scroll bar only.
    static TListeSelec* CreateAvecExportCSV(TComponent* AOwner, IContainerListeSelec* AContainer);

    TListeSelec(TComponent* AOwner, IContainerListeSelec* AContainer, bool AAvecExportCSV = false);
    // Frees the list's own dictionaries, sets and lists; the content is not
    // freed.
    ~TListeSelec() override;

    // The designed children.
    TVXSkinListe* ListeChoix = nullptr;
    TVXSkinPanel* PanelTri = nullptr;
    TVXLabel* LabelPar = nullptr;
    TVXComboBox* ComboBoxTri = nullptr;

    // The creation line's captions, short and long; screens set them before
    // attaching the content.
    String FLibelleCreationCourt;
    String FLibelleCreationLong;

    // --- Construction and attachment -----------------------------------------
    // Stores the options; a check list without a row action (edit, pencil,
    // bin, deletion, read-only, arrows) loses multi-selection and does not
    // colour its selection.
    void SetOptions(const TypeOptionsListeSelec& AOptions);
    const TypeOptionsListeSelec& GetOptions() const { return FOptions; }
    bool AOption(TypeOptionListeSelec AOption) const { return FOptions.Contient(AOption); }
    // A check list that also keeps a row selection.
    bool AvecSelectionLignes() const { return FAvecSelectionLignes; }
    // Attaches a content, fills the list and sets the grid up; False when
    // the content filled nothing (the content stays attached, the grid is
    // not set up).
    bool SetContenu(TContenuSelec* AContenu, const TypeOptionsListeSelec& AOptions);
    // Attaches a content whose ANbLignes rows the caller counts, with one
    // chosen row (-1: none), for single-choice lists: never a check list nor
    // a multi-selection list. ALargeur > 0 sizes the single column.
    void SetContenuSimple(TContenuSelec* AContenu, std::int32_t ANbLignes,
                          std::int32_t ALigneChoisie, const TypeOptionsListeSelec& AOptions,
                          std::int32_t ALargeur);
    // Unhooks the content and returns it (nothing is freed).
    TContenuSelec* DetacherContenu();
    TContenuSelec* GetContenu() const { return FContenu; }
    // Applies the options to the grid and snapshots the initial check states.
    virtual void InitialiserListe();
    bool EstInitialisee() const { return FInitialisee; }

    // --- Refresh, layout and size --------------------------------------------
    // Refills from the content; True when the content filled the list.
    bool Actualiser(bool AGarderSelection);
    // The same, with rows appended to the ticked and unticked sets before
    // the content sees them.
    bool ActualiserAvecAjouts(bool AGarderSelection, const TLignesSelec& ACoches,
                              const TLignesSelec& ADecoches);
    bool ActualiserEnGardant(const TLignesSelec& ACoches, const TLignesSelec& ADecoches);
    // Repaints the grid.
    void Rafraichir();
    void Reorganiser() { ReorganiserAvecHauteur(0); }
    // The layout pass; AHauteur > 0 imposes the height (within the minimum
    // and the maximum).
    void ReorganiserAvecHauteur(std::int32_t AHauteur);
    bool EnReorganisation() const { return FEnReorganisation; }
    void GetTailleIdeale(std::int32_t& ALargeur, std::int32_t& AHauteur);
    std::int32_t GetLargeurIdeale();
    std::int32_t GetHauteurIdeale();
    // What a row's width needs besides the data columns: their lines, the
    // vertical scroll bar (or the frame), the check column.
    std::int32_t GetLargeurHorsColonnes();
    // The frame grows to AValeur when lower.
    void SetHauteurMinimale(std::int32_t AValeur);
    // The data rows the measured minimum height holds (2 unless told): a
    // minimum the list measured is measured again with it, one a screen
    // gave stays.
    void SetNbLignesMin(std::int32_t AValeur);
    std::int32_t GetNbLignesMin() const { return FNbLignesMin; }
    void SetHauteurMaximale(std::int32_t AValeur) { FHauteurMaximale = AValeur; }
    void SetNbLignesMaxAffichees(std::int32_t AValeur) { FNbLignesMaxAffichees = AValeur; }
    std::int32_t GetHauteurMinimale() const { return FHauteurMinimale; }
    std::int32_t GetHauteurMaximale() const { return FHauteurMaximale; }
    std::int32_t GetNbLignesMaxAffichees() const { return FNbLignesMaxAffichees; }
    // The rows the present height of ListeChoix holds, at least 2; kept as
    // both the most rows the ideal height counts and the fewest the minimum
    // height shows.
    std::int32_t AjusterNbLignesAHauteur();
    // Moves the frame into APanel at (ALeft, ATop), taking its anchors.
    void Placer(TWinControl* APanel, std::int32_t ALeft, std::int32_t ATop);
    // After a resize: the columns refitted (unless a layout pass runs or the
    // widths are not fitted automatically), the row heights, then the
    // frame's own hook (OnPostResize).
    void AjusterApresRedimensionnement();
    // After any change of ticks or choice: the content adjusts and corrects
    // the choice, the grid selection follows on a plain list, the container
    // is told; the content's CorrigerChoix answer.
    bool SurChangementCoches(bool ACoche, bool AAvecLiees);

    // --- Choice and selection queries ----------------------------------------
    std::int32_t GetNbLignes() const { return FNbLignes; }
    TLignesSelec GetLignesSelectionnees() override;
    std::vector<TypeCoordListeSelec> GetCellulesSelectionnees() override;
    // Empties the selected cells, the list's and the grid's.
    void ViderCellulesSelectionnees();
    void SelectionnerLignes(const TLignesSelec& ALignes) override;
    TComponent* GetListeSelec() override;
    // The grid's selected rows, 0-based, in the set's order.
    TLignesSelec GetLignesSelectionGrille();
    bool EstLigneNouveau(std::int32_t ALigne) const;
    bool EstLigneInvalide(std::int32_t ALigne) const;
    // The text's extent on the grid's canvas.
    TPoint GetTailleTexte(const String& ATexte);
    // The current cell as the selection request last accepted it (-1).
    std::int32_t GetRangCourant() const { return FRangCourant; }
    std::int32_t GetLigneCourante() const { return FLigneCourante; }

    // --- Coordinates ---------------------------------------------------------
    std::int32_t GetLigneGrille(std::int32_t ALigne) const;
    // Selection number (1-based data row) to row.
    static std::int32_t NumeroSelectionEnLigne(std::uint32_t ANumero) {
        return static_cast<std::int32_t>(ANumero) - 1;
    }
    std::int32_t GetRangColonne(std::int32_t AColonne) const;
    std::int32_t RangEnColonneGrille(std::int32_t ARang) const;
    std::int32_t ColonneGrilleEnRang(std::int32_t AColonneGrille) const;
    std::int32_t GetColonneGrille(std::int32_t AColonne) const;
    // -1 for a grid column outside the shown columns.
    std::int32_t GetColonneDeColonneGrille(std::int32_t AColonneGrille) const;
    bool EstColonneAffichee(std::int32_t AColonne) const;
    TLignesSelec GetColonnesAffichees() const;
    TLignesSelec GetColonnes() const;
    std::int32_t GetNbColonnes() const;
    std::int32_t GetNbColonnesAffichees() const;

    // --- Rectangles ----------------------------------------------------------
    TRect GetRectCellule(std::int32_t ALigne, std::int32_t AColonne);
    // From the first data grid column to the last grid column of the row.
    TRect GetRectLigne(std::int32_t ALigne);
    // Scrolls until the cell (grid coordinates) shows, then its rectangle
    // in the frame's client coordinates.
    TRect GetRectCelluleVisible(std::int32_t AColonneGrille, std::int32_t ALigneGrille);

    // Forwards its arguments to the content's DessinerTitrePersonnalise.
    virtual void DessinerTitreContenu(std::int32_t ATitre, std::int32_t AColonne, TCanvas* ACanvas,
                                      const TRect& ARect);

    // --- Check states and validation -----------------------------------------
    // The ticked (or chosen) and unticked sets as arrays / replaced by them.
    void GetCoches(TLignesSelec& ACoches, TLignesSelec& ADecoches) const;
    void SetCoches(const TLignesSelec& ACoches, const TLignesSelec& ADecoches);
    // SetCoches, then the change notification.
    void SetEtatsCoches(const TLignesSelec& ACoches, const TLignesSelec& ADecoches);
    TypeEnsemble<std::int32_t> GetEnsembleCoches() override;
    TypeEnsemble<std::int32_t> GetEnsembleDecoches() override;
    TLignesSelec GetLignesCochees() override;
    bool EstCochee(std::int32_t ALigne);
    TypeEtatCoche GetEtatCoche(std::int32_t ALigne);
    // AMode 0 untick, 1 tick, 2 back to the initial state; AAffichage 2: no
    // display update.
    void ChangerEtatCoche(std::int32_t ALigne, std::int32_t AMode, std::int32_t AAffichage,
                          bool AExclusif);
    void InverserCoche(std::int32_t ALigne, std::int32_t AMode);
    void DecocherIncompatibles(std::int32_t ALigne);
    void DecocherSiIncompatible(std::int32_t ALigneCochee, std::int32_t ALigneNouvelle);
    void MajAffichageCoches(bool ACoche);
    void SetLignesCochees(const TLignesSelec& ALignes) override;
    void ChoisirTout();
    TLignesSelec GetLignesChoisissables() override;
    TLignesSelec FiltrerLignesVisibles(const TLignesSelec& ALignes);
    bool AuMoinsUneCoche() override;
    String GetLibelleSelectionAvecCheck();
    bool EstSansModification() const;
    virtual std::int32_t GetNbChoix();
    TLignesSelec GetLignesAvecCoche();
    TLignesSelec GetLignesCochesEditables();
    TLignesSelec GetLignesCocheesNonEditables();
    TLignesSelec GetLignesDEtatCocheInitial(TypeEtatCoche AEtatInitial);
    TLignesSelec GetLignesDEtatsCoches(const TypeEtatsCoches& AEtats);
    TLignesSelec GetLignesFiltrees(const TFiltreLigneSelec& APredicat);
    void DessinerCoche(const TRect& ARect, TypeEtatCoche AEtat, bool AParam, bool AInactif,
                       bool ATitre);
    bool EstValidable() override;
    void DemanderValidation();

    // --- Columns, title rows, widths and sort columns ------------------------
    // Widths in 96-DPI pixels, signed (negative: a fixed width); ANoms names
    // the grid columns (empty: class name, "_" and the number).
    void DefinirColonnes(const std::vector<std::int32_t>& AColonnes,
                         const std::vector<std::int32_t>& ALargeurs,
                         const std::vector<std::int32_t>& AColonnesMasquees = {},
                         const std::vector<String>& ANoms = {});
    void SetColonnesEditables(const std::vector<std::int32_t>& AColonnesEditables,
                              const std::vector<std::int32_t>& AColonnesCreation = {});
    void SetHauteursLignesTitre(const std::vector<double>& AHauteurs);
    void SetLargeurColonne(std::int32_t AColonne, std::int32_t ALargeur, bool ACourante);
    void AjusterLargeursColonnes(std::int32_t ALargeur, bool AInterieure, std::int32_t ALargeurMin);
    std::int32_t GetLargeurColonnes(bool ADeclarees);
    std::int32_t GetLargeurCourante(std::int32_t AColonne) const;
    std::int32_t GetLargeurDeclaree(std::int32_t AColonne) const;
    std::int32_t GetLargeurUtileColonne(std::int32_t AColonne);
    String GetNomColonne(std::int32_t AColonne) const;
    std::int32_t GetNumeroColonneParNom(StringView ANom) const;
    void CreerColonnes();
    void AjouterColonneCoche();
    void DefinirColonnesTri(std::int32_t AColonne1, std::int32_t AColonne2 = -1);
    void AfficherColonnesTri();
    // AChangements bit 1: key 1, bit 2: key 2.
    void SurChangementTriGrille(std::int32_t AChangements);
    void SetColonnesToujoursVisibles(const std::vector<std::int32_t>& AColonnes);
    void SetPersistanceColonnes(RefPtr<IPersistanceColonnes> AStore, bool AAvecBoutonCle,
                                const String& AHint, bool AValeur);
    void GetRectsColonnes(std::vector<TRect>& ARects, const std::vector<std::int32_t>& AColonnes,
                          std::int32_t ALigneDebut, std::int32_t ALigneFin,
                          std::vector<std::int32_t>& APremieres);
    std::int32_t GetLargeurGroupeColonne(const std::vector<std::int32_t>& AColonnes,
                                         std::int32_t& AColonne);
    std::int32_t GetColonneTri1() const { return FColonneTri1; }
    std::int32_t GetColonneTri2() const { return FColonneTri2; }
    const std::vector<double>& GetHauteursLignesTitre() const { return FHauteursLignesTitre; }

    // --- Tool buttons, sort chooser and context menu ---------------------------
    // The bin and the pencil are enabled by the rows the row actions apply
    // to (the pencil by an editable cell of theirs in a shown column); the
    // combo box takes the width its items need within the grid's width.
    void MajBoutons();
    // The arrows' states: each enabled when exactly one row is selected,
    // the search bar is closed, and the content has a neighbour on that
    // side and allows the move there.
    void GetEtatBoutonsFleches(bool& ABasEnabled, bool& AHautEnabled);
    // Fills the sort combo box, selects item ANumero (none when outside),
    // keeps AProc for the user's changes.
    void SetChoixTri(const std::vector<String>& ATextes, std::int32_t ANumero,
                     TProcChangementTri AProc);
    // The sort label's caption; the combo box stands after it.
    void SetLibelleTri(const String& ATexte);
    bool AvecChoixTri() const;
    void SetPopupMenuProc(TPopupMenuProc AProc);

    // --- Column layouts --------------------------------------------------------
    // Without a layout store: nothing saved, nothing loaded (False).
    void EnregistrerDisposition();
    // True when the store knew one of the columns; the column lists are
    // then read back from the grid, and the sort columns from its keys.
    bool ChargerDisposition();
    // What the store keeps: 5 with the key button (order and shown
    // columns), else 1 when columns move; 2 with column sizing; $20 when
    // sorted.
    std::uint8_t GetOptionsDisposition() const;
    // The declared and shown columns again in the grid's order (and, with
    // AAvecLargeurs, the shown columns' current widths from the grid).
    void RelireOrdreColonnes(bool AAvecLargeurs);
    // A check list whose grid has its "Check" column.
    bool AvecColonneCoche() const;

    // --- Row heights and cell controls -------------------------------------------
    // Only with cSelecAdapterHauteurLignes once set up.
    void AjusterHauteursLignes();
    // Releases the lazily created cell controls, then tells the content.
    void PurgerControlesParesseux();
    // A cell control created on demand, released at the next purge (or
    // with the list).
    void InscrireControleParesseux(TControleParesseuxBase* AControle);
    // A new content: clickable zones emptied, both labels back to their
    // automatic captions, the grid's drawn cell controls emptied.
    void ReinitialiserAffichage();

    // --- Cell display ------------------------------------------------------------
    // The grid engine inside ListeChoix.
    TVelmontListe* GetMoteurListe() const { return FMoteurListe; }
    // A merged cell of row ALigne: ARect becomes the merged rectangle and
    // AColonne the merge's first column; False when the merge does not
    // hold the cell (ARect and AColonne then stay the cell's).
    bool CalculerRectFusion(std::int32_t ALigne, TRect& ARect, std::int32_t& AColonne,
                            const TypeOptionsAffichageCellule& AOptions);
    // The run of adjacent shown columns among AColonnes, over rows
    // ALigneDebut to ALigneFin, that holds the cell ARect: ARect becomes
    // the run's rectangle and AColonne its first column; False (both
    // unchanged) when no run holds the cell.
    bool TrouverFusionContenant(const std::vector<std::int32_t>& AColonnes,
                                std::int32_t ALigneDebut, std::int32_t ALigneFin, TRect& ARect,
                                std::int32_t& AColonne);
    // The current width of the cell, merged columns included; AColonne
    // becomes the merge's first column.
    std::int32_t GetLargeurCelluleFusionnee(std::int32_t ALigne, std::int32_t& AColonne,
                                            const TypeOptionsAffichageCellule& AOptions);
    // The content's height of row ALigne; on the first row of a row merge
    // the following rows' heights are added (ASupplement: the added part);
    // ACouverte: a later row of the merge.
    std::int32_t GetHauteurLigneFusionnee(std::int32_t ALigne,
                                          const TypeOptionsAffichageCellule& AOptions,
                                          std::int32_t& ASupplement, bool& ACouverte);
    // Fits row ALigne's height to its cells' texts (cSelecAdapterHauteurLignes
    // only); AMasquer hides the grid before a change, AEncadrer brackets the
    // grid's update.
    void AjusterHauteurLigne(std::int32_t ALigne, bool AMasquer, bool AEncadrer);
    // Whether the cell may be edited in place: not in a disabled or
    // read-only list; an editable column, edited by double click or pencil,
    // and a cell the content does not keep read-only.
    bool EstCelluleEditable(std::int32_t AColonne, std::int32_t ALigne);
    // The clickable zone of cell (AColonne, ALigne) that gives a picture or
    // a glyph its hint, made on first need, placed on ARect; none for an
    // empty hint nor while the grid exports.
    void PlacerZoneCliquable(std::int32_t AColonne, std::int32_t ALigne, const String& AHint,
                             const TRect& ARect);
    // The zones leave the grid.
    void ViderZonesCliquables();
    // The HTML element shown selected in a selected cell (may be null).
    THtmlContent* GetContenuHtmlSelectionne() const { return FContenuHtmlSelectionne; }
    void SetContenuHtmlSelectionne(THtmlContent* AContenu) { FContenuHtmlSelectionne = AContenu; }
    // Whether a double click on a chosen row may validate the list.
    bool GetDoubleClicValidant() const { return FDoubleClicValidant; }
    void SetDoubleClicValidant(bool AValeur) { FDoubleClicValidant = AValeur; }

    // --- Editing, creation line, deletion and row moves ------------------------
    // Every change goes through the content, which answers whether it did;
    // the list brackets the work for its container (SurEdition), reports
    // it (SurModificationLigne), refreshes and keeps the ticks with the rows.
    // Which cells may be edited: EstCelluleEditable above.
    // The rows one column may be edited over: the grid's selected rows
    // (check lists keeping a row selection, AColonne not -1) or the chosen
    // rows, each kept when its cell is editable.
    TLignesSelec GetLignesEditablesColonne(std::int32_t AColonne);
    // One cell edited by the content, which may move the row (ALigne
    // follows it). AFinirEdition closes the container's bracket, so that
    // a caller can chain edits.
    bool ModifierCellule(std::int32_t& ALigne, std::int32_t AColonne, bool AFinirEdition);
    // The editable cells of one row edited in turn, inside the content's
    // EditerPlusieurs phases.
    bool ModifierLigne(std::int32_t& ALigne);
    // Each selected row edited in turn (pencil button, F2).
    void BoutonCrayonClick(TControl* ASender);
    // One column of the creation line entered; the last creation column
    // ends the row's creation.
    bool SaisirCelluleCreation(std::int32_t AColonne, bool AFinirEdition);
    // Whether entering AColonne on the creation line ends the new row.
    bool EstDerniereColonneCreation(std::int32_t AColonne) const;
    // The creation line's state: 0 idle, 1 in progress, 2 refused, 3
    // finished (back to 0 once the new row was reported).
    std::uint8_t GetEtatCreation() const { return FEtatCreation; }
    // When the last cell edit started (tick count, ms; 0: none).
    std::int64_t GetInstantEdition() const { return FInstantEdition; }
    // The selected rows deleted through the content.
    void SupprimerLignes();
    // The bin button: SupprimerLignes, unless the list is read-only.
    void BoutonPoubelleClick(TControl* ASender);
    // The selected row moved up (ADirection <= 0) or down by the content;
    // its ticks and the selection follow it.
    void BoutonFlecheClick(TComponent* ASender, std::int32_t ADirection);
    // When exactly one of the two rows is in the set, it is replaced by the
    // other; otherwise the set is left alone.
    static void EchangerDansEnsemble(TypeEnsemble<std::int32_t>& AEnsemble, std::int32_t ALigne1,
                                     std::int32_t ALigne2);

    // Counted references do not keep the frame alive: its owner frees it.
    HRESULT QueryInterface(const TGUID& AIid, void** AObjet) override;
    std::int32_t _AddRef() override { return -1; }
    std::int32_t _Release() override { return -1; }

    // --- Tool buttons, sort chooser and search -----------------------------------
    // The sort combo box's change: the content hears of it before and
    // after the procedure of SetChoixTri; a check list with a row selection
    // loses it; then the layout pass, and the focus goes to the grid.
    void ComboBoxTriChange();
    // The expand button shown pressed or released (no click follows).
    void SetDeploye(bool ADeploye);
    // The procedure of SetPopupMenuProc with the grid's pop-up menu and the
    // rows the row actions apply to; nothing without a procedure.
    void AppelerPopupMenuProc();
    // The content's own search (GetLigneDeTexte): a row, or -2 when the
    // content leaves the search to the list (RechercherLigne).
    std::int32_t ChercherLigneDeTexte(const String& ATexte);
    // The list's own search over the content's search texts of column
    // AColonne, from row ADebut, among the rows AFiltre accepts (all when
    // empty), ignoring case in the user's locale. AParOrdre: the first row
    // whose text does not sort before ATexte, else the last accepted row;
    // otherwise the first row whose text starts with ATexte. -1: none.
    std::int32_t RechercherLigne(const String& ATexte, bool AParOrdre, std::int32_t ADebut,
                                 std::int32_t AColonne, const TFiltreLigneSelec& AFiltre);

    // --- Column chooser and layouts ------------------------------------------------
    // What the key button does (the list it belongs to).
    using TProcBoutonCle = std::function<void(TListeSelec* AListe)>;
    // Shows the key button; its click runs AProc, or the column chooser
    // (ChoisirColonnes) when AProc is empty. AAvecTitresCourts: the chooser
    // offers the columns' short titles.
    void SetBoutonCle(TProcBoutonCle AProc, const String& AHint, bool AAvecTitresCourts);
    // Runs the column chooser ("Personnalisation de la liste") over the
    // declared columns and applies the user's order and shown columns;
    // True when the user validated. False, and nothing changes, when the
    // user cancels or the application registered no chooser.
    bool ChoisirColonnes();
    // The grid's column events (grid columns and positions).
    // A check list's check column neither moves nor takes another column.
    bool ListeChoixSurAutoriserDeplacementColonne(std::int32_t ACol, std::int32_t APosColDest);
    // A column declared with a negative (fixed) width is not resized.
    void AutoriserTailleColonne(std::int32_t ACol, bool& AAccept);
    // The column lists follow the user's move, which is saved.
    void SurColonneDeplacee(std::int32_t AFrom, std::int32_t ATo);
    // At the end of a user's resize: the current widths follow the grid,
    // the last column keeps its width (at least 20 pixels), the layout is
    // saved.
    void SurColonneRedimensionnee();
    // With manual columns, pcParDefaut gives every column its declared
    // width at the screen's DPI and answers False (done); otherwise True
    // (the grid's own action).
    bool ListeChoixActionPersoColonne(TActionPersoColonne AAction);
    // A shown column's automatic width is the content's to allow.
    void ListeChoixCalcColWidth(std::int32_t ACol, std::int32_t& AColWidth, bool& AAccept);

    // --- Grid events: mouse, keys and selection ---------------------------------
    // Chooses the grid's cursor while the mouse moves over it: the content's
    // row and column under the mouse, AHors when that is no data cell.
    using TFiltreSurvolCellule =
        std::function<void(TListeSelec* AListe, std::int32_t ALigne, std::int32_t AColonne,
                           bool AHors, TCursor& ACurseur)>;
    // The grid cell under a point of ListeChoix (the grid's own client
    // coordinates when ASender is the grid engine): ALigne the data row
    // (-1 the creation line), ALigneTitre the title row (-1 nearest the
    // data, 0 for a data row or the creation line), AColonne the column
    // number (-1 for the check column or outside the shown columns). False
    // outside any cell.
    bool GetCelluleSouris(TControl* ASender, int X, int Y, std::int32_t& AColonne,
                          std::int32_t& ALigne, std::int32_t& ALigneTitre);
    // A press on the grid (X, Y in ListeChoix's coordinates): the anchor of
    // Shift ranges, the content's click notice, then in a check list the
    // tick, the general box, the Shift range, the double press that
    // validates a first choice or edits an editable cell.
    void ListeChoixMouseDown(TControl* ASender, TMouseButton AButton, TShiftState AShift, int X,
                             int Y);
    // A double click on a chosen row of a list without check boxes asks for
    // the validation, unless Shift or Ctrl is held or the click started an
    // edit.
    void ListeChoixDblClick(TControl* ASender);
    // The hover filter (when set) chooses the grid's cursor.
    void ListeChoixMouseMove(TControl* ASender, TShiftState AShift, int X, int Y);
    void SetFiltreSurvolCellule(TFiltreSurvolCellule AFiltre) {
        FFiltreSurvolCellule = std::move(AFiltre);
    }
    // Delete deletes (cSelecSupprSansInfoFantome, not read-only), F2 runs
    // the pencil (cSelecEditableCrayon); every key then goes to the content.
    void ListeChoixKeyDown(TControl* ASender, WORD& AKey, TShiftState AShift);
    // May the grid cell become current: the content's editability of it
    // (and its permission, unless Shift extends a multi-selection); always
    // with cSelecSansColorierSelection.
    bool ListeChoixSurRequeteSelection(TComponent* ASender, TListCoord ACellule);
    // The grid's selection changed: the chosen rows (or cells) follow it,
    // incompatible rows are deselected, the change is told.
    void ListeChoixSurSelection(TControl* ASender);
    // The content chooses how a data cell selects (cSelecSelectionCellule).
    void ListeChoixSelectKind(TComponent* ASender, std::int32_t ACol, std::int32_t ARow,
                              TypeCellSelectKind& AKind);
    // A block selection forgets the selected HTML element.
    void ListeChoixSurRequeteSelectionBloc(TControl* ASender);
    // Without asking the content (the selection request unhooked): one more
    // selected grid row / exactly these rows selected.
    void SelectionnerLigneGrilleSansRequete(std::int32_t ALigne);
    void SelectionnerLignesGrilleSansRequete(const TLignesSelec& ALignes);
    // These rows selected without request, the buttons updated, the
    // container told.
    void ReselectionnerLignes(const TLignesSelec& ALignes);
    // Shift held in a multi-selection list without check boxes.
    bool EstExtensionSelectionShift() const;
    // Neither check boxes nor multi-selection.
    bool EstSelectionUnique() const;
    // The general box's state by default: unticked when nothing is ticked,
    // ticked when every row with a box that the search shows is, else
    // mixed.
    TypeEtatCoche CalculerEtatCocheGeneral();
    // --- end of the mouse, keys and selection events ---------------------------------

    // --- Grid events: hints, requests, drags, expand, HTML, sort and search ------
    // The grid's events, each as the grid calls it (grid columns and rows,
    // unless said otherwise); bound once when the list is made, the HTML
    // ones only with cSelecAvecDocumentHtml.
    // Hints. AColonne and ALigne are 1-based; the content's hint shows only
    // when its text does not fit the cell, unless the content forces it
    // (ALargeurSup: what a merge adds to the column's width). A plain cell's
    // text is never read as mark-up.
    String ListeChoixSurAccederHint(TComponent* ASender, std::int32_t AColonne, std::int32_t ALigne,
                                    const String& ANomCol, std::int32_t& ALargeurSup);
    // Whether the content forces the hint of the cell of column ANomCol on
    // 1-based row ANumLigne.
    bool ListeChoixSurForcerHint(TComponent* ASender, std::int32_t ANumLigne,
                                 const String& ANomCol);
    // A title's hint; its title row is numbered as the title's drawing
    // numbers it.
    String ListeChoixHintTitre(TComponent* ASender, std::int32_t ACol, std::int32_t ARow);
    String ListeChoixBoutonCumulHint(std::uint32_t ANumero, TypeBoutonCumul ABouton);
    // The title row (-1 nearest the data, with or without a creation line)
    // of a grid row above the data.
    std::int32_t LigneTitreDeLigneGrille(std::int32_t ALigneGrille) const;

    // Requests and notices of the grid's editing.
    bool ListeChoixSurRequeteCreation(TComponent* ASender);
    // True outside the shown columns.
    bool ListeChoixSurRequeteModification(TComponent* ASender, TListCoord ACellule);
    // The content's message of a refused deletion becomes the drag's caption.
    bool ListeChoixSurRequeteSuppression(TComponent* ASender);
    void ListeChoixSurSuppression(TComponent* ASender);
    void ListeChoixSurTerminerEdition(TComponent* ASender);

    // Drags. A grid cell as the content's drag and move operations take it:
    // (-1, -1), past the end of the grid, is (0, the row after the last);
    // another is (its column, or -1 outside the shown columns, its row).
    TypeCoordListeSelec CoordonneesEnCellule(TListCoord ACellule) const;
    // Rows are moved by dragging them (cSelecDropAvecInfoFantome with
    // cSelecAvecBoutonsFleches): such a drag is an edit for the container,
    // from its start to its end, whichever way it ends.
    bool DeplacementParGlisser() const;
    bool ListeChoixDragCreate(TControl* ASender, TListCoord AOrigin,
                              TDragControlVelmont* ACustomDragCtrl);
    void ListeChoixDragInfos(TComponent* ASender, TDragControlVelmont* ADragInfos,
                             TDragState AState, TListCoord AOrigin, TListCoord ADestination);
    void ListeChoixOnDropInfos(TComponent* ASender, TDragControlVelmont* ADragInfos,
                               TDropTargetInfo ATargetInfo, TListCoord AOrigin,
                               TListCoord ADestination);
    // The content's caption, else the last deletion request's message,
    // else "Sélection".
    String ListeChoixDragTitle(TComponent* ASender, std::int32_t ACol, std::int32_t ARow);
    // Any drag of the grid ended (dropped, refused or abandoned).
    void ListeChoixEndDrag(TComponent* ASender);

    // Expand, grouping rows and HTML cells.
    void ListeChoixSurDeploiement(TComponent* ASender, bool ADeployer);
    void ListeChoixBoutonDeploiementClick(TControl* ASender);
    void ListeChoixBoutonCumulClick(TComponent* ASender, std::uint32_t ANumero,
                                    TypeBoutonCumul ABouton, const TRect& ABoundsRect);
    // A link of an HTML cell: ABrowse arrives True only for a link the web
    // opener takes (http, https, a plain mailto), False for any other; the
    // content may change it. The grid opens only such links, so another
    // kind of link is followed only by a content that does it itself.
    void ListeChoixHtmlBeforeBrowse(TComponent* ASender, std::int32_t ACol, std::int32_t ARow,
                                    THtmlContent* ALien, bool& ABrowse);
    void ListeChoixHtmlNodeMouseUp(TComponent* ASender, const TNoeudsHtmlSouris& ANoeuds);

    // Sort and typed-text search.
    // Never on a check list's "Check" column; otherwise the content's.
    void ListeChoixSurAutoriserTri(TComponent* ASender, std::int32_t AX, std::int32_t AY,
                                   const String& AColName, bool& AAccept);
    // The row for a typed text (-1: none): the content's search, else the
    // list's by order on the first sort column (or the first shown one).
    // A plain list answers the grid's 1-based row; a check list tells the
    // content (SurLigneTrouvee) and answers the row.
    std::int32_t ListeChoixSurParseur(TComponent* ASender, const String& AChaine);
    // --- end of the hints, requests and drags events ---------------------------------

    // --- Grid events: scrolling, lazy controls, labels, tool buttons -------------
    // The lazy cell controls' requests, posted to the list's window with
    // the control in LParam: create it (registered, then DoCreer with
    // WParam), place it again (only while it is registered).
    static constexpr std::uint32_t kMessageCreerControleParesseux = 0x449;
    static constexpr std::uint32_t kMessageReplacerControleParesseux = 0x44A;
    // Posts the creation request; the list owns the control from then on
    // (a control whose request the list never handled goes with the list).
    // False, and the control stays the caller's, when the list has no
    // window.
    bool DemanderCreationControleParesseux(TControleParesseuxBase* AControle,
                                           std::intptr_t AParametre);
    // Posts the placing request of a registered control.
    bool DemanderReplacementControleParesseux(TControleParesseuxBase* AControle);
    void Dispatch(TMessage& AMessage) override;

    // A scroll begins (the vertical or horizontal band): the lazy controls
    // go and the scroll's end is awaited 500 ms.
    void ListeChoixOnBeforeScroll(TControl* ASender);
    // The top-left cell changes: the same, its end awaited 50 ms.
    void ListeChoixPreTopLeftChanged(TComponent* ASender, TListCoord AAncien, TListCoord ANouveau);
    // The scroll's end (timer, or the band's scroll ends): the grid and its
    // children repainted, the lazy controls released.
    void OnTimeoutScroll(TTimer* ASender);
    void ListeChoixScrollBarMouseUp(TControl* ASender);
    void ListeChoixRowHeightsChanged(TControl* ASender);
    // The grid's new size: lazy controls released (with a repaint), the
    // sort combo box as wide as its items within the grid.
    void ListeChoixResize(TControl* ASender);
    bool EnDefilement() const { return FEnDefilement; }
    // The scroll's end timer: whether it runs, and its delay in ms.
    bool FinDefilementAttendue() const;
    std::uint32_t DelaiFinDefilement() const;

    // The grid's labels take the providers' texts at each refresh of the
    // labels (an empty provider leaves its caption alone): the extraction
    // label and its hint, the selection label, the free caption zone.
    using TFournisseurTexte = std::function<String()>;
    void ListeChoixSurAfficherInfos(TControl* ASender);
    void SetTexteExtraction(TFournisseurTexte AFournisseur);
    void SetHintExtraction(TFournisseurTexte AFournisseur);
    void SetTexteSelection(TFournisseurTexte AFournisseur);
    void SetTexteZoneLibre(TFournisseurTexte AFournisseur);
    const TFournisseurTexte& GetTexteExtraction() const { return FTexteExtraction; }
    const TFournisseurTexte& GetHintExtraction() const { return FHintExtraction; }
    const TFournisseurTexte& GetTexteSelection() const { return FTexteSelection; }
    const TFournisseurTexte& GetTexteZoneLibre() const { return FTexteZoneLibre; }

    // The expand button shown or hidden, pressed or released without a
    // click; its hint when one is given.
    void SetBoutonDeploiement(bool AVisible, bool ADown, const String& AHint);
    // What the families button does (the list, the button's down state).
    using TProcFamilles = std::function<void(TListeSelec* AListe, bool ADown)>;
    // The families button shows exactly when AProc is given.
    void SetBoutonFamilles(bool ADown, bool AEnabled, TProcFamilles AProc);
    void SetBoutonFamillesActif(bool AEnabled);
    // An open in-place entry is closed first, and then the click is undone;
    // otherwise the content hears of a sort change around the procedure.
    void BoutonFamillesClick(TControl* ASender);
    void SetAvecExportCSV(bool AVisible);
    // --- end of the scrolling, labels and tool buttons events ------------------------

protected:
    void DoPostResize() override;
    // The current widths are in the frame's pixels: they follow it to a
    // new resolution, a fixed width keeping its sign; so do the minimum and
    // maximum heights a screen gave. A list sized to its rows by its last
    // layout pass then takes its ideal size at the new resolution.
    void ChangeScale(int AM, int AD) override;

private:
    // The grid's rows emptied of their selection, then the rows of FCoches
    // selected again (plain lists), with the selection request off.
    void SelectionnerGrilleSansRequete(const TLignesSelec& ALignes);
    // The list after the content moved row ALigne to ANouvelle (-1: not
    // moved): the ticks and the selection follow the row, AFinirEdition
    // closes a drag's edit bracket, then the refresh and the notice.
    void SuivreDeplacementLigne(std::int32_t ALigne, std::int32_t ANouvelle, bool AFinirEdition);
    // The layout pass's steps.
    void AppliquerHauteursLignesTitre();
    void AppliquerTaille(std::int32_t ALargeur, std::int32_t AHauteur);
    // The ideal size (AHauteur > 0 imposes the height) within the minimum
    // and maximum heights, the width at least ALargeurMin; then the columns
    // fitted to the width unless told not to.
    void PrendreTaille(std::int32_t AHauteur, std::int32_t ALargeurMin);
    // At a new resolution, a list sized to its rows: the row heights and
    // the size measured again, the width kept when larger.
    void ReprendreTailleAuxLignes();
    // InitialiserListe's steps.
    void InitialiserEtatsCochesInitiaux();
    // The snapshot taken again after a refill of a set-up check list.
    void ReprendreEtatsCochesInitiaux();
    void AppliquerOptionsGrille();
    void AppliquerBoutonsOptions();
    void AppliquerBarresDefilement();
    void InitialiserGrille();
    // The height of the fixed rows (sum of row height + horizontal line).
    std::int32_t GetHauteurLignesTitre() const;
    std::int32_t GetHauteurTri() const;
    bool AvecBarreHorizontale() const;

    // --- Check states and validation: private members ------------------------
    bool EstListeCoches() const { return FOptions.Contient(cSelecAvecCheck); }
    // The set-up's snapshot of a row's initial state; False when it lacks
    // the row (no box at set-up, or added by a later refill).
    bool LireEtatInitialPris(std::int32_t ALigne, TypeEtatCoche& AEtat) const;
    // The initial state the tick tests read: the snapshot's, else the
    // content's answer.
    TypeEtatCoche EtatInitialRetenu(std::int32_t ALigne);
    // The one walk of the row queries: rows 0..FNbLignes-1 in increasing
    // order, AVisiteur(row) for each row APredicat(row) holds for, until
    // AVisiteur answers False. Predicates may keep forward cursors.
    template <class TPredicat, class TVisiteur>
    void ParcourirLignes(TPredicat&& APredicat, TVisiteur&& AVisiteur);
    // The rows APredicat holds for, in increasing order; AReserve: an upper
    // bound of their number.
    template <class TPredicat>
    TLignesSelec FiltrerLignes(TPredicat&& APredicat, std::size_t AReserve);
    template <class TPredicat>
    std::int32_t CompterLignes(TPredicat&& APredicat);
    std::int32_t CompterLignesCommeCochees();
    // The check list's selection label takes what its text provider gives
    // (the content's FLibelleSelection, else GetLibelleSelectionAvecCheck),
    // when it shows and the panel does not write its own count into it.
    void AfficherLibelleSelection();
    String TexteLibelleSelection();
    void SignalerValidation(TypeEtatValidation AEtat);
    // --- end of the check states' private members ----------------------------

    // --- Cell display: private members ------------------------------------------
    // A grouping row of the grid's data source drawn across the row.
    bool EstLigneCumulDessineeEnLigne(std::int32_t ALigne);
    THtmlContent* FContenuHtmlSelectionne = nullptr;  // not owned
    bool FDoubleClicValidant = true;
    // --- end of the cell display's private members -------------------------------

    // --- Editing: private members ---------------------------------------------
    // The cells of one row among AColonnes edited in turn with AMode;
    // cValidationOk when at least one was tried and every tried one was
    // stored.
    TypeEtatValidation ModifierCellulesLigne(TypeModeEditionSelec AMode, std::int32_t ALigne,
                                             const TypeListe<std::int32_t>& AColonnes);
    // May ModifierCellulesLigne edit the cell.
    bool EstCelluleEditableDansLigne(std::int32_t AColonne, std::int32_t ALigne);
    // The container told, when there is one.
    void SignalerEdition(bool AEnCours);
    void SignalerModificationLigne(std::int32_t AGenre, std::int32_t ALigne);
    // --- end of the editing's private members --------------------------------

    // --- Columns, title rows, widths and sort columns: private members -------
    // SurChangementTriGrille's changes: key 1, key 2.
    static constexpr std::int32_t kChangementTri1 = 2;
    static constexpr std::int32_t kChangementTri2 = 4;
    // Switches the grid's sort-change callback off for its lifetime.
    class TCoupureTriGrille;
    // The grid's sort-change callback is SurChangementTriGrille.
    void AccrocherTriGrille();
    // DefinirColonnes's storing step; answers the sort keys whose column it
    // replaced (kChangementTri1, kChangementTri2).
    std::int32_t EnregistrerColonnes(const std::vector<std::int32_t>& AColonnes,
                                     const std::vector<std::int32_t>& ALargeurs,
                                     const std::vector<std::int32_t>& AColonnesMasquees,
                                     const std::vector<String>& ANoms);
    // The grid columns of the shown columns among AColonnes, ascending,
    // each once.
    std::vector<std::int32_t> ColonnesGrilleTriees(
        const std::vector<std::int32_t>& AColonnes) const;
    // Short titles in the column chooser (the key button's flag).
    bool FAvecTitresCourts = false;
    // --- end of the columns' private members ---------------------------------

    TContenuSelec* FContenu = nullptr;
    IContainerListeSelec* FContainer = nullptr;
    TVelmontListe* FMoteurListe = nullptr;
    TypeOptionsListeSelec FOptions;
    bool FOptionsDefinies = false;
    bool FInitialisee = false;
    bool FEnReorganisation = false;
    std::int32_t FNbLignes = 0;
    TypeEnsemble<std::int32_t> FCoches;
    TypeEnsemble<std::int32_t> FDecoches;
    // The initial state of each row that has a check, by row (empty: the
    // row has none, or came after the snapshot); read for nearly every row
    // of the row walks, hence a plain array.
    std::vector<std::optional<TypeEtatCoche>> FEtatsCochesInitiaux;
    std::size_t FNbEtatsCochesInitiaux = 0;
    std::vector<TypeCoordListeSelec> FCellulesSelectionnees;
    bool FAvecSelectionLignes = false;
    TypeListe<std::int32_t> FColonnes;
    TypeListe<std::int32_t> FColonnesAffichees;
    TypeEnsemble<std::int32_t> FColonnesToujoursVisibles;
    TypeListe<std::int32_t> FColonnesEditables;
    TypeListe<std::int32_t> FColonnesCreation;
    std::unordered_map<std::int32_t, std::int32_t> FLargeursColonnes;
    std::unordered_map<std::int32_t, std::int32_t> FLargeursCourantes;
    std::unordered_map<std::int32_t, String> FNomsColonnes;
    std::vector<double> FHauteursLignesTitre;
    std::int32_t FColonneTri1 = -1;
    std::int32_t FColonneTri2 = -1;
    std::int32_t FNbLignesMaxAffichees = 25;
    std::int32_t FNbLignesMin = 2;
    std::int32_t FHauteurMinimale = 0;
    // The minimum above is the list's own measure (not a screen's).
    bool FHauteurMinimaleCalculee = false;
    // The last layout pass sized the list to its rows (no imposed height,
    // not aligned to its parent without a container).
    bool FTailleAuxLignes = false;
    std::int32_t FHauteurMaximale = INT32_MAX;
    std::int32_t FLargeurMinColonne = 10;
    std::int32_t FNbNiveaux = 2;
    std::uint8_t FEtatCreation = 0;
    std::int64_t FInstantEdition = 0;
    std::int32_t FRangCourant = -1;
    std::int32_t FLigneCourante = -1;
    std::int32_t FLigneAncre = -1;
    RefPtr<IPersistanceColonnes> FPersistanceColonnes;
    TPopupMenuProc FPopupMenuProc;
    TProcChangementTri FProcChangementTri;
    // Clickable zones of cells by (column, row); the grid owns them, as all
    // its drawn controls (ViderZonesCliquables takes them out of it).
    std::map<std::pair<std::int32_t, std::int32_t>, TTransparentZoneClick*> FZonesCliquables;
    // The column utilities that create columns on demand (each answers the
    // dynamic-column interface of the column chooser).
    std::vector<RefPtr<IInterface>> FUtilitairesColonnes;
    // Ends a scroll (OnTimeoutScroll); disabled at rest. Owned by the frame.
    TTimer* FTimerScroll = nullptr;
    // The lazily created cell controls, owned from their registration.
    TypeListe<TControleParesseuxBase*> FControlesParesseux;
    String FTitreGlisser;

    // --- Tool buttons, sort chooser and search: private members ----------------------
    // The sort combo box's change and the frame's new skin, bound once.
    void AccrocherChoixTri();
    // The combo box stands 3 pixels (at 96 DPI) after the sort label.
    void PlacerComboTri();
    // --- end of the tool buttons' private members ---------------------------------

    // --- Column chooser and layouts: private members ---------------------------------
    // The grid's column events bound to the list, once.
    void AccrocherDisposition();
    // The lazy controls freed and forgotten.
    void LibererControlesParesseux();
    // The end of a user's column resize reaches SurColonneRedimensionnee.
    void AccrocherRedimensionnementColonnes();
    // May a sort key take column AColonne: a declared column (not the
    // check column) the content lets sort.
    bool EstTriAutorise(std::int32_t AColonne);
    // After the chooser: a key on the check column, on the other key's
    // column or on a refused one moves to the first shown column that fits;
    // True when a sort column changed.
    bool ReplacerClesTri();
    // A shown column's current width becomes the grid's, unless it is
    // fixed (negative).
    void RelireLargeurCourante(std::int32_t AColonne);
    TProcBoutonCle FProcBoutonCle;
    // --- end of the column chooser's private members -------------------------------

    // --- Grid events: mouse, keys and selection: private members ------------------
    // The mouse, key and selection events bound once (constructor); those
    // that depend on the options bound or unbound by InitialiserListe.
    void AccrocherEvenementsSouris();
    void AppliquerEvenementsSourisOptions();
    // ListeChoixMouseDown's steps past the click notice, for a left press.
    void RouterAppuiListeCoches(TShiftState AShift, std::int32_t AColonne, std::int32_t ALigne,
                                std::int32_t ALigneTitre, bool AAncrePosee, TPoint APoint);
    // A double press in a check list: the validation of a first choice, or
    // the edit of an editable cell.
    void TraiterDoublePression(std::int32_t AColonne, std::int32_t ALigne);
    // A Shift click from the anchor to ALigne.
    void CocherPlageDepuisAncre(std::int32_t ALigne);
    // A column edited in place by double click.
    bool EstColonneEditableDoubleClic(std::int32_t AColonne) const;
    // The container hears of a selection change (unless cSelecEditionPure).
    void SignalerChangementSelection();
    // The content rewrote the choice after a selection change: the list
    // refreshes once the library's delay has passed, unless it is refilled
    // or freed meanwhile (the UI thread is not held for it).
    void DiffererActualisation();
    void AbandonnerActualisationDifferee();
    // The last single click made the first choice of an untouched check
    // list: a double press soon after validates.
    bool FPremierChoixParClic = false;
    TFiltreSurvolCellule FFiltreSurvolCellule;
    // Owned by the frame; made on first need.
    TTimer* FTimerActualisation = nullptr;
    // --- end of the mouse, keys and selection private members ------------------------

    // --- Grid events: hints, requests, drags: private members --------------------
    // The grid's hint, drag, request, expand, sort and search events bound
    // to the list, once.
    void AccrocherEvenementsRequetes();
    // The HTML cells' events, bound exactly while cSelecAvecDocumentHtml
    // holds.
    void AppliquerEvenementsRequetesOptions();
    // A plain cell's hint: shown as written, never as mark-up.
    static String HintTexteSimple(const String& ATexte);
    // The drag that moves rows keeps the container's edit bracket open;
    // closed once, when the drop is handled or the drag ends.
    void FermerEditionGlisser();
    bool FEditionGlisser = false;
    // --- end of the hints, requests and drags private members ------------------------

    // --- Grid events: scrolling, labels, tool buttons: private members ------------
    // The scrolling, size and label events, bound once.
    void AccrocherEvenementsDefilement();
    // Either start of a scroll.
    void DebuterDefilement(std::uint32_t ADelai);
    // The grid engine and its child controls repainted.
    void InvaliderGrille();
    // The sort combo box as wide as its items, within the grid's width.
    void AjusterLargeurComboTri();
    // Fits the columns once the list shows.
    void DoShowingChanged() override;
    // The selection label's colour: grey while nothing counts as ticked.
    void ColorerLibelleSelection();
    void TraiterCreationControleParesseux(TMessage& AMessage);
    void TraiterReplacementControleParesseux(TMessage& AMessage);
    bool FEnDefilement = false;
    // Posted for creation, not yet handled: freed with the list.
    TypeListe<TControleParesseuxBase*> FControlesParesseuxDemandes;
    TFournisseurTexte FTexteExtraction;
    TFournisseurTexte FHintExtraction;
    TFournisseurTexte FTexteSelection;
    TFournisseurTexte FTexteZoneLibre;
    TProcFamilles FProcFamilles;
    // --- end of the scrolling, labels and tool buttons private members ---------------
};

}  // namespace vx
