#pragma once
// TVXTreeviewListe: a tree view on the skinned list panel. The nodes live
// in a tree table (TTableAffTreeList); the panel shows the visible ones as
// the rows of one column, the tree column, which draws each node (check,
// images, caption, counter), the path in the title row and the dotted
// lines. Whatever the user does (expand, check, create, rename, delete,
// move, drag) goes through the table and is told by the node events.
//
//   auto* arbre = new TVXTreeviewListe(fiche);
//   arbre->SetParent(fiche);
//   arbre->DebutMaj();
//   const auto ecole = arbre->AjouterNoeudFils(0, TypeTreeNode::DefaultTreeNode(u"École",
//   nullptr)); arbre->AjouterNoeudFils(ecole, TypeTreeNode::DefaultTreeNode(u"CM2", nullptr));
//   arbre->FinMaj();
//   arbre->OnNodeChange = [](TVXTreeviewListe*, std::uint32_t N, const TypeTreeNode&) { ... };
//
// Node numbers: 0 is the invisible root (its children are the top level).
// An unknown number makes every operation do nothing or answer 0, False or
// empty; LireNoeud alone raises.

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <vector>

#include "foundation/containers/TypeEnsemble.h"
#include "foundation/core/Interface.h"
#include "foundation/objects/Possede.h"
#include "ui/grid/colonnes/InfoColonne.h"
#include "ui/grid/panneau/VXCustomSkinListe.h"
#include "ui/icones/InfoChar.h"
#include "ui/selection/arbre/TypeTreeNode.h"
#include "ui/window/Icone.h"

namespace vx {

class TTableAffTreeList;
class TVelmontListe;
class TVXTreeviewListe;

// A node as the drag, drop and arrow events hand it.
struct TypeNodeInfo {
    std::uint32_t Numero = 0;
    TypeTreeNode Node;
    std::int32_t Index = -1;          // among its parent's children
    std::int32_t AbsoluteIndex = -1;  // data row - 1
};

// Found in a drag's extension dictionary while a node of a tree list is
// dragged: a drop target learns which node it is.
class ITreeviewDragInfo : public IInterface {
public:
    static constexpr TGUID IID = Guid("{0E1BC676-25DB-4DD0-9DC4-970FA468E1E6}");
    virtual TypeNodeInfo GetOriginNodeInfo() = 0;
};

enum TypeCheckContext : std::uint8_t { ccUserAction, ccConstraints };
enum TypeDropKind : std::uint8_t { dkUp, dkBottom, dkInside };

// The tree column: one per tree list, named "0".
class TInfoColonneTreeList : public TAbstractInfoColonne {
public:
    explicit TInfoColonneTreeList(TVXTreeviewListe* ATreeview);

    bool CompleterInfosCumul(std::uint32_t ANumero, TypeInfoCumul& AInfosCumul,
                             TypeInfosCell& ASpecialiserCell) override;
    void DessinerCumulPersonnalise(std::uint32_t ANumero, const TRect& ACellRect,
                                   const TRect& ALineRect, TListKlxDrawState AState,
                                   const TypeInfoCumul& AInfosCumul) override;
    void DessinerCelluleTitre(std::int32_t ACol, std::int32_t ARow, TRect& ARect,
                              TListKlxDrawState AState) override;
    void AppliquerProcedureEdition(std::int32_t ACol, std::int32_t ARow,
                                   TypeToucheDeValidation& AToucheFinale,
                                   bool& AContinuerEdition) override;

private:
    // The images of one list of indexes from AX on (glyphs, then icons);
    // the x after them.
    int DessinerImages(TCanvas& ACanvas, const TypeListe<std::int32_t>& AIndex, int AX,
                       const TRect& ALigne, int AMarge);
    // The counter after a node with children, from R's left (or at the
    // line's right end for a cell aligned right).
    void DessinerCompteur(TCanvas& ACanvas, std::uint32_t ANumero, const TypeTreeNode& ANoeud,
                          TRect R, const TRect& ALineRect, TListKlxDrawState AState);

    TVXTreeviewListe* FTreeview;
};

class TVXTreeviewListe : public TVXCustomSkinListe {
public:
    explicit TVXTreeviewListe(TComponent* AOwner);
    ~TVXTreeviewListe() override;

    // --- Nodes --------------------------------------------------------------
    // APosition 2: first child, 3: last child. 0 when the parent is unknown.
    std::uint32_t AjouterNoeud(std::uint32_t AParent, std::int32_t APosition,
                               const TypeTreeNode& ANode);
    std::uint32_t AjouterNoeudFils(std::uint32_t AParent, const TypeTreeNode& ANode);
    // The node's own fields from ANode (its place in the tree, depth and
    // expansion kept); a changed check goes through the tree's rules.
    void ModifierNoeud(std::uint32_t N, const TypeTreeNode& ANode);
    bool GetNoeud(std::uint32_t N, TypeTreeNode& ANode);
    // Raises EExceptionArticleInexistant for an unknown node.
    TypeTreeNode LireNoeud(std::uint32_t N);
    std::uint32_t GetNumeroPere(std::uint32_t N);
    // [0] for a node whose children are not loaded yet (HasChildren).
    std::vector<std::uint32_t> GetNumerosFils(std::uint32_t N);
    std::uint32_t GetFrereSuivant(std::uint32_t N);
    std::uint32_t GetFrerePrecedent(std::uint32_t N);
    // A is a strict ancestor of N.
    bool EstAncetre(std::uint32_t N, std::uint32_t A);
    std::vector<std::uint32_t> GetNumerosNoeuds();
    std::int32_t GetNombreNoeuds();
    std::uint32_t GetPremierNoeud();
    std::int32_t GetNiveauMax();
    std::uint32_t GetNumeroNoeudDeData(const TObject* AData);
    void DeployerNoeud(std::uint32_t N, bool ARecursif);
    // A node with a check and enabled: its check the other way (the
    // user's action).
    void InverserCoche(std::uint32_t N);
    void ViderArbre();
    void SupprimerNoeuds(std::span<const std::uint32_t> ANumeros);

    // --- Selection ----------------------------------------------------------
    void RendreNoeudVisible(std::uint32_t N);
    void SelectionnerNoeud(std::uint32_t N);
    void SelectionnerNoeuds(std::span<const std::uint32_t> ANumeros);
    std::vector<std::uint32_t> GetNoeudsSelectionnes();
    std::uint32_t GetDernierNoeudSelectionne();
    // The caption entry on the first selected row; whether it was validated.
    bool EditerNoeudCourant();
    void Rafraichir();
    void ActualiserLignes();
    // The node of a data row (1-based), 0 when none; the data row of a
    // node, 0 when it has none.
    std::uint32_t NoeudDeLigne(std::int32_t ALigne);
    std::int32_t LigneDeNoeud(std::uint32_t N);
    bool InfoNoeudDeLigne(std::int32_t ALigne, TypeNodeInfo& AInfo);

    // The update bracket, over the table's: the selected nodes come back
    // selected when it closes.
    bool DebutMaj() override;
    void FinMaj() override;

    // --- Display ------------------------------------------------------------
    bool ShowChildCount() const { return FShowChildCount; }
    void SetShowChildCount(bool AValue);
    bool ShowCheckCount() const { return FShowCheckCount; }
    void SetShowCheckCount(bool AValue);
    bool ShowLines() const { return FShowLines; }
    void SetShowLines(bool AValue);
    bool ShowNodePath() const { return FShowNodePath; }
    void SetShowNodePath(bool AValue);
    bool LockButtons() const { return FLockButtons; }
    void SetLockButtons(bool AValue);
    bool VariableRowHeight() const { return FVariableRowHeight; }
    void SetVariableRowHeight(bool AValue);
    bool VariableIconSpacing() const { return FVariableIconSpacing; }
    void SetVariableIconSpacing(bool AValue);
    bool ActiverCreation() const;
    void SetActiverCreation(bool AValue);
    bool ActiverDragDrop() const;
    void SetActiverDragDrop(bool AValue);
    bool ActiverEdition() const;
    void SetActiverEdition(bool AValue);
    bool ActiverMultiSelection() const;
    void SetActiverMultiSelection(bool AValue);
    bool ActiverSuppression() const;
    void SetActiverSuppression(bool AValue);
    // Image index i draws glyph i when there is one, and icon i when there
    // is one (glyphs first, in their slots, then icons). Filled by the
    // screen; the icons are the tree's.
    std::vector<TypeInfoChar>& Glyphes() { return FGlyphes; }
    std::vector<std::unique_ptr<TIcon>>& Icones() { return FIcones; }

    TTableAffTreeList& Arbre() { return *FArbre; }
    TInfoColonneTreeList* ColonneArbre() const { return FColonne; }

    // --- Node events --------------------------------------------------------
    using TProcNodeEvent =
        std::function<void(TVXTreeviewListe* ASender, std::uint32_t ANumero, const TypeTreeNode&)>;
    using TProcAcceptNodeEvent = std::function<void(TVXTreeviewListe* ASender, std::uint32_t,
                                                    const TypeTreeNode&, bool& AAccept)>;
    using TProcCheckNodeEvent = std::function<void(TVXTreeviewListe* ASender, std::uint32_t,
                                                   const TypeTreeNode&, TypeCheckContext)>;
    using TProcAcceptEditingEvent =
        std::function<void(TVXTreeviewListe* ASender, std::uint32_t, const TypeTreeNode&,
                           String& AText, bool& AAccept)>;
    using TProcDeletingEvent = std::function<void(
        TVXTreeviewListe* ASender, std::span<const std::uint32_t> ANumeros, bool& AAccept)>;
    using TDropInfosEvent =
        std::function<void(TVXTreeviewListe* ASender, const TypeNodeInfo& AOrigin,
                           TypeNodeInfo& ADestination, TypeDropKind& ADropKind, bool& AAccept)>;
    using TUpDownEvent = std::function<void(TVXTreeviewListe* ASender, const TypeNodeInfo& AOrigin,
                                            const TypeNodeInfo& ADestination, bool& AAccept)>;
    using TAcceptUpDownEvent =
        std::function<void(TVXTreeviewListe* ASender, std::span<const std::uint32_t> ANumeros,
                           bool& AEtatFlecheBas, bool& AEtatFlecheHaut)>;
    using TDragInfosEvent =
        std::function<void(TVXTreeviewListe* ASender, TDragControlVelmont* ADragInfos,
                           const TypeNodeInfo& AOrigin, const TypeNodeInfo& ADestination)>;

    TProcNodeEvent OnNodeChange;
    TProcAcceptNodeEvent OnNodeChanging;
    TProcAcceptNodeEvent OnNodeExpanding;
    TProcAcceptNodeEvent OnNodeCollapsing;
    TProcNodeEvent OnNodeExpanded;
    TProcNodeEvent OnNodeCollapsed;
    TProcAcceptNodeEvent OnNodeChecking;
    TProcCheckNodeEvent OnNodeChecked;
    TProcAcceptEditingEvent OnNodeEditing;
    TProcNodeEvent OnNodeEdited;
    TProcDeletingEvent OnNodeDeleting;
    // Before an arrow button moves the node among its siblings; and, when
    // set, the arrows' states in place of the built-in rule.
    TUpDownEvent OnNodeUpDown;
    TAcceptUpDownEvent OnNodeAcceptUpDown;
    // With ShowChildCount (and not ShowCheckCount): the counter cell drawn
    // after a node with children in place of "(children)". A cell without
    // colour (clNone) takes the counter's grey; one aligned right goes to
    // the row's right end; an undescribed cell draws nothing.
    using TNodeCountEvent = std::function<TypeInfosCell(
        TVXTreeviewListe* ASender, std::uint32_t ANumero, const TypeTreeNode&)>;
    TNodeCountEvent OnNodeCountInfos;
    // A row's hint (AText starts as the node's caption) and whether it is
    // forced (AAccept starts False). Set through their setters: only an
    // event set is asked, in place of the panel's own hint questions.
    using TProcNodeStringEvent = std::function<void(TVXTreeviewListe* ASender, std::uint32_t,
                                                    const TypeTreeNode&, String& AText)>;
    void SetOnNodeAccederHint(TProcNodeStringEvent AEvent);
    void SetOnNodeForcerHint(TProcAcceptNodeEvent AEvent);
    const TProcNodeStringEvent& OnNodeAccederHint() const { return FOnNodeAccederHint; }
    const TProcAcceptNodeEvent& OnNodeForcerHint() const { return FOnNodeForcerHint; }
    TDragInfosEvent OnTreeDragInfos;
    TDropInfosEvent OnTreeDropInfos;

    // The in-place caption entry over a cell: True when validated, the
    // text in ATexte. The grid's text entry unless a test puts its own.
    using TSaisieLibelle = std::function<bool(TVelmontListe& AGrille, std::int32_t ACol,
                                              std::int32_t ARow, std::int32_t ALongueurMax,
                                              TypeToucheDeValidation& ATouche, String& ATexte)>;
    TSaisieLibelle SaisieLibelle;

    // Space, the numeric pad's plus and F2 (the grid's keys come first).
    bool TraiterToucheListe(WORD& AKey, TShiftState AShift) override;
    void DoMouseDownGrille(TMouseButton AButton, TShiftState AShift, int X, int Y) override;
    void DoMouseUpGrille(TMouseButton AButton, TShiftState AShift, int X, int Y) override;
    void DoDeploiement(bool ADeployer, std::uint32_t ACle) override;
    // The arrows move the one selected node among its siblings (1 down,
    // -1 up).
    void DoBoutonFlecheClick(std::int32_t ATag) override;
    bool DoUpdateEtatBoutonsFleches(bool& ABasEnabled, bool& AHautEnabled) override;
    bool DoDragCreate(TWinControl* AGrille, TListCoord& ASource,
                      std::shared_ptr<TDragControlVelmont>& ADragObject) override;
    void DoDragInfos(TDragControlVelmont* ADragObject, TDragState AState, TListCoord ASource,
                     TListCoord ACible) override;
    void DoDropInfos(TDragControlVelmont* ADragObject, TDropTargetInfo AInfo, TListCoord ASource,
                     TListCoord ACible) override;
    void DoFinLignes() override;
    void Resize() override;
    // The row height and the column follow the new resolution.
    void ChangeScale(int AM, int AD) override;
    // Every depth on one background: the grid's grouping levels all take
    // the plain cell colour of the set's mode.
    void DoCouleursChangees(const TJeuxCouleurs& AJeu,
                            const TCouleursEtatsCellule& AEtats) override;

    // The caption entry on grid cell (0, ARow) for its node; the entered
    // caption is stored. Whether it was validated.
    bool EditerLibelle(std::int32_t ARow);

private:
    TProcNodeStringEvent FOnNodeAccederHint;
    TProcAcceptNodeEvent FOnNodeForcerHint;

    void ConfigureTreeview();
    void AjusterLargeurColonne();
    void AppliquerHauteurLigne();
    void SurSelectionPanneau();
    void CreerNoeud();
    void SupprimerSelection();
    void DessinerLignes();

    friend class TInfoColonneTreeList;

    Possede<TTableAffTreeList> FArbre;
    TInfoColonneTreeList* FColonne = nullptr;
    std::vector<TypeInfoChar> FGlyphes;
    std::vector<std::unique_ptr<TIcon>> FIcones;
    // What each open bracket opened, innermost last, and the nodes that
    // were selected when it opened the table's update.
    struct TOuvertureMaj {
        bool Panneau, Table;
        TypeEnsemble<std::uint32_t> Selection;
    };
    std::vector<TOuvertureMaj> FOuverturesMaj;
    bool FAppuiSurSelection = false;
    bool FShowChildCount = false;
    bool FShowCheckCount = false;
    bool FShowLines = true;
    bool FShowNodePath = false;
    bool FLockButtons = false;
    bool FVariableRowHeight = false;
    bool FVariableIconSpacing = false;
    TypeNodeInfo FOrigineGlisser;
    bool FDansDeposer = false;
};

}  // namespace vx
