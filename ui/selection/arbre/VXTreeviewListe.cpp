/*
 * Shows a tree as a flat, one-column grid: a table object holds the nodes and numbers the visible
 * lines, and the control turns grid rows into lines, then lines into node numbers. Changes go to
 * the table, whose refresh listener calls ActualiserLignes to match the grid's row count and
 * heights. The column object paints a row from its node and runs caption entry, while mouse, key,
 * button and drag handlers find the node first and then raise the control's events. Lines shift
 * whenever a branch opens, closes or moves, so code that must outlive such a change keeps node
 * numbers and looks lines up again afterwards.
 */
#include "ui/selection/arbre/VXTreeviewListe.h"

#include <algorithm>
#include <cmath>

#include "database/tables/CustomXi.h"
#include "foundation/objects/GardeSortie.h"
#include "foundation/objects/ObjetInterfacable.h"
#include "serialisation/extensions/DictionnaireExtensions.h"
#include "ui/drawing/couleurs/JeuxCouleurs.h"
#include "ui/drawing/etats/GdiPlus.h"
#include "ui/forms/utilitaires/ControlsUtils.h"
#include "ui/grid/moteur/VelmontListe.h"
#include "ui/grid/panneau/InfosLibelle.h"
#include "ui/grid/saisies/SaisiesListe.h"
#include "ui/html/DrawHTML.h"
#include "ui/html/HTMLUtils.h"
#include "ui/icones/DessinOrnafont.h"
#include "ui/selection/arbre/RegleArbreListe.h"
#include "ui/selection/arbre/VXTreeTabAffList.h"
#include "ui/window/Canvas.h"
#include "ui/window/Touches.h"

namespace vx {

namespace {

// Row height in pixels at 96 dpi; AppliquerHauteurLigne scales it for other densities.
constexpr std::int32_t kHauteurLigne96 = 16;
constexpr std::int32_t kLongueurLibelleMax = 255;

// Carries the description of the dragged node inside the drag object, where a drop target can find
// it by interface identifier. It holds the copy taken when the drag began, so later changes to the
// tree do not show in it.
class TTreeViewDragInfo : public Implements<TObjetInterfacable, ITreeviewDragInfo> {
public:
    explicit TTreeViewDragInfo(TypeNodeInfo AOrigine) : FOriginNodeInfo(std::move(AOrigine)) {}
    TypeNodeInfo GetOriginNodeInfo() override { return FOriginNodeInfo; }

private:
    TypeNodeInfo FOriginNodeInfo;
};

// Translates a node into what the box drawing routines expect. A box looks inactive when the node
// is disabled or when its check is locked, and any type other than ncCheck is flagged round.
TypeEtatCase EtatCaseNoeud(const TypeTreeNode& ANoeud) {
    TypeEtatCase etat;
    etat.Coche = ANoeud.Checked;
    etat.Actif = ANoeud.Enabled && !ANoeud.LockEnableCheck;
    etat.Rond = ANoeud.CheckType != ncCheck;
    return etat;
}

}  // namespace

// --- The tree column ------------------------------------------------------------------

TInfoColonneTreeList::TInfoColonneTreeList(TVXTreeviewListe* ATreeview)
    : TAbstractInfoColonne(u"0", 0, String()), FTreeview(ATreeview) {}

// Rebuilds the row's options from nothing on each call, so a change of option or of handler answer
// takes effect at the next request. DoMouseUpGrille calls it too, to measure a row, so
// OnNodeChanging can run several times for one node and cannot count on one call per selection.
bool TInfoColonneTreeList::CompleterInfosCumul(std::uint32_t ANumero, TypeInfoCumul& AInfosCumul,
                                               TypeInfosCell&) {
    AInfosCumul.OptionsCumul = {};
    if (!FTreeview->FLockButtons) AInfosCumul.OptionsCumul.Inclure(ocDeployable);
    AInfosCumul.GestionFlecheSansFils = gfssInvisible;
    const TKlxOptions& options = FTreeview->KlxOptions();
    if (options.Contient(AvecDragDrop)) AInfosCumul.OptionsCumul.Inclure(ocDraggable);
    if (options.Contient(AvecModification)) AInfosCumul.OptionsCumul.Inclure(ocEditable);
    // A row is selectable unless a handler refuses it; without a handler, or when the node cannot
    // be read, the row stays selectable.
    bool accepte = true;
    TypeTreeNode noeud;
    if (FTreeview->OnNodeChanging && FTreeview->GetNoeud(ANumero, noeud))
        FTreeview->OnNodeChanging(FTreeview, ANumero, noeud, accepte);
    if (accepte) AInfosCumul.OptionsCumul.Inclure(ocSelectionnable);
    return true;
}

// Draws the images of one side of a caption and returns the x where the next item may start. The
// same indexes are looked up twice, first among the glyphs and then among the icons, and an index
// outside a list is skipped for that list, so one list of indexes serves both sources.
int TInfoColonneTreeList::DessinerImages(TCanvas& ACanvas, const TypeListe<std::int32_t>& AIndex,
                                         int AX, const TRect& ALigne, int AMarge) {
    const int debut = AX;
    // The images are squares one pixel short of the row at top and bottom: a row of 16 gives a
    // side of 14.
    const int cote = std::max(ALigne.Hauteur() - 2, 0);
    int x = AX;
    const std::vector<std::int32_t> index = AIndex.Items();
    for (std::int32_t i : index) {
        if (i < 0 || i >= static_cast<std::int32_t>(FTreeview->FGlyphes.size())) continue;
        const TRect case_{x, ALigne.Top + 1, x + cote, ALigne.Bottom - 1};
        const TRect dessine =
            DessinerInfoChar(ACanvas, case_, FTreeview->FGlyphes[i], taCenter, vaCenter, clNone);
        // A glyph may come out wider than its square; taking the larger right edge keeps the next
        // one from overlapping it.
        x = std::max(dessine.Right, case_.Right) + AMarge / 2;
    }
    if (!index.empty()) x += AMarge / 2;
    if (!FTreeview->FVariableIconSpacing) {
        // Fixed slots: captions of siblings with fewer images line up.
        const std::int32_t n = std::max(FTreeview->FArbre->GetNombreImagesGaucheMax(),
                                        static_cast<std::int32_t>(index.size()));
        // With a side of 14, a margin of 4 and at most 2 images per node, the slots take (14 + 2)
        // * 2 + 2 = 34 pixels. A node with one image or none still moves on by 34, and max() keeps
        // any wider glyphs already drawn.
        x = std::max(x, debut + (cote + AMarge / 2) * n + (n > 0 ? AMarge / 2 : 0));
    }
    const auto& icones = FTreeview->FIcones;
    for (std::int32_t i : index) {
        if (i < 0 || i >= static_cast<std::int32_t>(icones.size()) || !icones[i]) continue;
        const TRect case_{x, ALigne.Top + 1, x + cote, ALigne.Bottom - 1};
        icones[i]->Dessiner(ACanvas, case_, 255);
        x = case_.Right + AMarge / 2;
    }
    return x;
}

// Draws the count that follows a caption. The check count has priority: when it is on, the child
// count is not drawn, even if the check text is empty.
void TInfoColonneTreeList::DessinerCompteur(TCanvas& ACanvas, std::uint32_t ANumero,
                                            const TypeTreeNode& ANoeud, TRect R,
                                            const TRect& ALineRect, TListKlxDrawState AState) {
    TVelmontListe* grille = FTreeview->Grille();
    TTableAffTreeList& arbre = *FTreeview->FArbre;
    const TColor gris = VXJeuxCouleurs::CouleurGrisClair(AState.Contient(gdSelected));
    if (FTreeview->FShowCheckCount) {
        const String compteur = TexteCompteurNoeud(arbre, ANumero, true, false);
        if (!compteur.empty())
            grille->DrawStdCell(R, compteur, AState, taLeftJustify, {fsBold, fsItalic}, gris,
                                bsClear, vaCenter, 0);
        return;
    }
    if (!FTreeview->FShowChildCount || arbre.GetNombreFils(ANumero) <= 0) return;
    TypeInfosCell cellule;
    // A handler can replace the whole cell: text, font, colour and alignment. Returning an
    // uninitialised cell hides the count for that node.
    if (FTreeview->OnNodeCountInfos) {
        cellule = FTreeview->OnNodeCountInfos(FTreeview, ANumero, ANoeud);
    } else {
        cellule = TypeInfosCell::CreateStd(TexteCompteurNoeud(arbre, ANumero, false, true),
                                           taLeftJustify, String());
        cellule.FFontStyle = {fsBold, fsItalic};
        cellule.FFontColor = clNone;
    }
    if (!cellule.Initialized()) return;
    // clNone stands for no colour chosen, and the grey that suits the row's selection state
    // replaces it. The standard cell built above relies on this.
    if (cellule.FFontColor == clNone) cellule.FFontColor = gris;
    cellule.FVAlign = vaCenter;
    if (cellule.FTxtHAlign == taRightJustify) {
        // Measured as it is drawn: the cell's style (a grouping row's text
        // is bold) and face.
        const TFont avant = ACanvas.Font;
        TFontStyles style = cellule.FFontStyle;
        style.Inclure(fsBold);
        ACanvas.Font.SetStyle(style);
        ACanvas.Font.SetName(NomsPolices[cellule.FontName]);
        const int largeur = ACanvas.TextWidth(cellule.FTexte);
        ACanvas.Font = avant;
        // Places the text against the row's right edge instead of after the caption. For a row
        // ending at 300, a text of 20 and a margin of 4, drawing starts at 300 - 20 - 12 = 268.
        R.Left = ALineRect.Right - largeur - 3 * grille->GetMargeCellule();
    }
    grille->DessinerContenuCellule(R, cellule, AState, true);
}

// Paints a node row from left to right: check box, left images, caption, right images, count.
// r.Left is the running position: each step draws from it and moves it past what was drawn, so the
// order of the steps is the order on screen.
void TInfoColonneTreeList::DessinerCumulPersonnalise(std::uint32_t ANumero, const TRect&,
                                                     const TRect& ALineRect,
                                                     TListKlxDrawState AState,
                                                     const TypeInfoCumul&) {
    TypeTreeNode noeud;
    TCanvas* canvas = GetCanvas();
    TVelmontListe* grille = FTreeview->Grille();
    if (!canvas || !FTreeview->GetNoeud(ANumero, noeud)) return;
    const int m = grille->GetMargeCellule();
    TRect r = ALineRect;
    const int hauteur = grille->DefaultRowHeight();

    // A node without a box of its own can still carry AlignAsCheckType. The space of that box is
    // then kept but nothing is drawn in it, and the caption lines up with those of nodes that have
    // one.
    if (noeud.CheckType != ncNone || noeud.AlignAsCheckType != ncNone) {
        const TypeNodeCheck genre =
            noeud.CheckType != ncNone ? noeud.CheckType : noeud.AlignAsCheckType;
        // A toggle takes twice the width of the other boxes. The size comes from the default row
        // height and not from this row's, so a box in a row three lines high keeps its size and is
        // centred vertically.
        const int largeur = genre == ncToggle ? 2 * hauteur : hauteur;
        const int haut = r.Top + (r.Hauteur() - hauteur) / 2;
        TRect carre{r.Left, haut, r.Left + largeur, haut + hauteur};
        // Insets the box by half a margin on each side. With a height of 16 and a margin of 4, a
        // check box covers 12 pixels from r.Left + 2 to r.Left + 14, and the next item starts at
        // r.Left + 18.
        carre = {carre.Left + m / 2, carre.Top + m / 2, carre.Right - m / 2, carre.Bottom - m / 2};
        if (noeud.CheckType != ncNone) {
            // The grid leaves its own pen (grid lines, dotted or wide): the
            // box's frame is one plain pixel.
            const TPen plume = canvas->Pen;
            canvas->Pen = TPen{};
            // The guard puts the grid's pen back when the block ends, whichever way it is left.
            TGardeSortie retablir([&] { canvas->Pen = plume; });
            TGPGraphics g = CreerGraphicsLisse(*canvas);
            const TypeEtatCase etat = EtatCaseNoeud(noeud);
            switch (noeud.CheckType) {
                case ncRadio:
                    DessinerBoutonRadio(g, *canvas, carre, etat);
                    break;
                case ncToggle:
                    DessinerInterrupteur(g, *canvas, carre, etat, 1);
                    break;
                default:
                    DessinerCaseACocher(g, *canvas, carre, etat);
                    break;
            }
        }
        r.Left = carre.Right + m;
    }

    // The expanded images replace the normal ones only on an open node that has some; an open node
    // without them keeps its normal images.
    const TypeListe<std::int32_t>& gauche =
        !noeud.LeftImageIndexExpanded.IsEmpty() && noeud.EstDeploye ? noeud.LeftImageIndexExpanded
                                                                    : noeud.LeftImageIndex;
    r.Left = DessinerImages(*canvas, gauche, r.Left, ALineRect, m);

    // A font colour of 0 counts as not set and gives way to the theme's text colour, which depends
    // on whether the node is enabled.
    const TColor couleur = noeud.FontColor != TColor{0}
                               ? noeud.FontColor
                               : VXJeuxCouleurs::CouleurTexte(noeud.Enabled);
    TRect texte;
    if (THtmlDocument* document = noeud.HtmlDocument) {
        // An HTML caption is laid out by the engine, in the node's colour
        // when it has one, greyed as the node is.
        document->FOverrideFtClr = noeud.FontColor;
        // The node is a local copy but the document is reached through a pointer, so both settings
        // are written again before each draw to match the node's present state.
        document->FVClEnabled = noeud.Enabled;
        TRect zone = r;
        if (noeud.NombreLignes > 1) zone.Top -= m;
        zone.Left -= m;
        texte = grille->DrawStdHTMLCache(zone, document, AState, nullptr, true);
    } else {
        texte = grille->DrawStdCell(r, noeud.Caption, AState, taLeftJustify, noeud.FontStyles,
                                    couleur, bsClear, vaCenter, 0);
    }
    // The caption's rectangle may end before the place where it began, for instance when there is
    // no text. The maximum keeps the running position from going backwards.
    r.Left = std::max(texte.Right, r.Left) + m;

    r.Left = DessinerImages(*canvas, noeud.RightImageIndex, r.Left, ALineRect, m);

    DessinerCompteur(*canvas, ANumero, noeud, r, ALineRect, AState);
}

// Draws the path of the first selected node in the title row, which exists when SetShowNodePath is
// on. The cell's width and a function that measures with the current font go to TitreCheminNoeud.
// Without a selection nothing is drawn.
void TInfoColonneTreeList::DessinerCelluleTitre(std::int32_t, std::int32_t, TRect& ARect,
                                                TListKlxDrawState AState) {
    TCanvas* canvas = GetCanvas();
    const std::uint32_t noeud = FTreeview->GetDernierNoeudSelectionne() ? [this] {
        const std::vector<std::uint32_t> noeuds = FTreeview->GetNoeudsSelectionnes();
        return noeuds.empty() ? 0u : noeuds.front();
    }()
                                                                          : 0u;
    if (!canvas || noeud == 0) return;
    const String titre = TitreCheminNoeud(
        *FTreeview->FArbre, noeud,
        [canvas](const String& ATexte) { return canvas->TextWidth(ATexte); }, ARect.Largeur());
    FTreeview->Grille()->DrawFixedCell(ARect, titre, AState, taLeftJustify);
}

// Runs the whole edit of a caption: OnNodeEditing may refuse it or change the proposed text,
// SaisieLibelle takes the input, the table stores the result, then OnNodeEdited is raised. Any
// early return leaves the node unchanged and raises no OnNodeEdited; EditerLibelle depends on that
// to tell a validated edit from an abandoned one.
void TInfoColonneTreeList::AppliquerProcedureEdition(std::int32_t, std::int32_t ARow,
                                                     TypeToucheDeValidation& AToucheFinale,
                                                     bool& AContinuerEdition) {
    AContinuerEdition = false;
    TVelmontListe* grille = FTreeview->Grille();
    const std::int32_t ligne = ARow - grille->FixedRows() + 1;
    const std::uint32_t n = FTreeview->NoeudDeLigne(ligne);
    TypeTreeNode noeud;
    if (!FTreeview->GetNoeud(n, noeud) || !noeud.Enabled || noeud.LockEnableCheck) return;
    bool accepte = true;
    String texte = noeud.Caption;
    if (FTreeview->OnNodeEditing) FTreeview->OnNodeEditing(FTreeview, n, noeud, texte, accepte);
    if (!accepte) return;
    if (!FTreeview->SaisieLibelle(*grille, 0, ARow, kLongueurLibelleMax, AToucheFinale, texte))
        return;
    // The node is read a second time because handlers and input have run since the first read.
    // Storing the earlier copy would undo what they changed, and a node deleted meanwhile ends the
    // edit here.
    TypeTreeNode actuel;
    if (!FTreeview->GetNoeud(n, actuel)) return;
    actuel.Caption = texte;
    FTreeview->FArbre->ModifierNoeud(n, actuel);
    grille->Invalidate();
    if (FTreeview->OnNodeEdited) FTreeview->OnNodeEdited(FTreeview, n, actuel);
}

// --- The control ----------------------------------------------------------------------

TVXTreeviewListe::TVXTreeviewListe(TComponent* AOwner)
    : TVXCustomSkinListe(AOwner), FArbre(CreerPossede<TTableAffTreeList>()) {
    // Caption entry goes through a replaceable function, and this default opens a text entry in
    // the cell. An implementation returns false when the text is not to be kept, and otherwise
    // leaves the new text in ATexte.
    SaisieLibelle = [](TVelmontListe& AGrille, std::int32_t ACol, std::int32_t ARow,
                       std::int32_t ALongueurMax, TypeToucheDeValidation& ATouche, String& ATexte) {
        return SaisiesListe::SaisirTexteDansCellule(AGrille, ACol, ARow, ALongueurMax, true, false,
                                                    {}, ATouche, ATexte, {});
    };
    ConfigureTreeview();
}

TVXTreeviewListe::~TVXTreeviewListe() {
    // The table goes first: its listener must not reach a half-gone panel.
    FArbre->SetEcouteurRafraichissement(nullptr);
    // The base class is destroyed after this class's members. Letting go of the table's interface
    // here keeps the panel from holding it once the table has gone.
    SetInterfaceur(nullptr);
}

// Puts the grid in its starting state, then links table, column and panel. The callbacks test the
// control's events when they run, so handlers may be set, changed or removed at any time after
// construction.
void TVXTreeviewListe::ConfigureTreeview() {
    TVelmontListe* grille = Grille();
    SetOptions({});
    SetFixedRows(0);
    SetFixedCols(0);
    SetRowCount(0);
    SetKlxOptions({});
    AppliquerHauteurLigne();
    grille->SetColor(VXJeuxCouleurs::CouleurFondGrise());
    grille->ShowHint = true;
    SetScrollBars(ssVertical);

    FArbre->SurAvantDeplier = [this](TTableAffTreeList*, std::uint32_t N, TypeTreeNode& ANoeud,
                                     bool& AAccepter) {
        if (OnNodeExpanding) OnNodeExpanding(this, N, ANoeud, AAccepter);
    };
    FArbre->SurAvantReplier = [this](TTableAffTreeList*, std::uint32_t N, TypeTreeNode& ANoeud,
                                     bool& AAccepter) {
        if (OnNodeCollapsing) OnNodeCollapsing(this, N, ANoeud, AAccepter);
    };
    // A node the table reports as left without children goes through the same callback as a
    // collapse, so OnNodeCollapsing is raised for it as well.
    FArbre->SurNoeudSansFils = FArbre->SurAvantReplier;
    // The handler can tell the node that was changed directly (ccUserAction) from those the table
    // changed by propagation (ccConstraints).
    FArbre->SurChangementCoche = [this](TTableAffTreeList*, std::uint32_t N, TypeTreeNode& ANoeud,
                                        bool AParPropagation) {
        if (OnNodeChecked)
            OnNodeChecked(this, N, ANoeud, AParPropagation ? ccConstraints : ccUserAction);
    };
    FArbre->SurAvantSuppression = [this](TTableAffTreeList*, std::span<const std::uint32_t> N,
                                         bool& AAccepter) {
        if (OnNodeDeleting) OnNodeDeleting(this, N, AAccepter);
    };
    // Each refresh the table announces rebuilds the rows, which is why the methods that change
    // nodes need not adjust the row count themselves.
    FArbre->SetEcouteurRafraichissement([this] { ActualiserLignes(); });

    auto colonne = std::make_unique<TInfoColonneTreeList>(this);
    // The plain pointer is taken before the move: the panel owns the column from the next line on,
    // and FColonne serves to call it directly.
    FColonne = colonne.get();
    AjouterColonne(std::move(colonne));

    SurSuppression = [this](TComponent*) { SupprimerSelection(); };
    SurSelection = [this](TComponent*) { SurSelectionPanneau(); };
    TTableAffTreeList* arbre = FArbre.get();
    // Gives the panel both directions of the lookup, line to node and node to line. It is set
    // before the interface is handed over, so the panel's first requests already find it. The
    // functions capture the table and not the control.
    arbre->Interfaceur()->ServirLignesPlates(
        [arbre](std::int32_t ALigne) { return arbre->NumeroDeLigne(ALigne); },
        [arbre](std::uint32_t ANumero) { return arbre->LigneDeNumero(ANumero); });
    SetInterfaceur(FArbre->GetInterfaceur());
    OnBoutonPlusClick = [this](TComponent*) { CreerNoeud(); };
    OnBoutonCrayonClick = [this](TComponent*) { EditerNoeudCourant(); };

    if (TInfosLibelle* l = GetLibelleExtraction()) l->SetVisible(false);
    if (TInfosLibelle* l = GetLibelleSelection()) l->SetVisible(false);
    SetAvecBouton(bDeploiement, true);
    AjusterLargeurColonne();
}

void TVXTreeviewListe::AjusterLargeurColonne() {
    TVelmontListe* grille = Grille();
    // The grid's frame and lines take what the column cannot, and so does
    // the vertical band beside the grid: a column as wide as the panel
    // would put the rows' right end (a counter aligned right) under it.
    const int horsColonnes =
        std::max(grille->Width() - grille->ClientWidth(), 0) + grille->ListLineWidth();
    const int horsGrille = EstAscenseurVVisible() ? GetLargeurAscenseurV() + 1 : 2;
    // The column is found by the name its constructor gives it. For a panel of 300 with a scroll
    // bar of 17 and 3 pixels of frame and lines, it gets 300 - 18 - 3 = 279; a panel too narrow
    // gives 0 and not a negative width.
    grille->SetLargeurColonneParNom(u"0", std::max(Width() - horsGrille - horsColonnes, 0));
}

// Scales the row height with the grid's density, rounding to the nearest pixel: 120 dpi gives 20,
// 144 gives 24, and 100 gives 17 from 16.67.
void TVXTreeviewListe::AppliquerHauteurLigne() {
    const int ppi = Grille()->CurrentPPI();
    SetDefaultRowHeight(ppi == 96
                            ? kHauteurLigne96
                            : static_cast<std::int32_t>(std::lround(kHauteurLigne96 * ppi / 96.0)));
}

// The base class rescales first, since the row height is computed from the grid's density. The
// rows are then rebuilt because variable heights are multiples of the default height that has just
// changed.
void TVXTreeviewListe::ChangeScale(int AM, int AD) {
    TVXCustomSkinListe::ChangeScale(AM, AD);
    AppliquerHauteurLigne();
    AjusterLargeurColonne();
    TVerrouMaj verrou(*this);
    ActualiserLignes();
}

void TVXTreeviewListe::DoCouleursChangees(const TJeuxCouleurs& AJeu,
                                          const TCouleursEtatsCellule& AEtats) {
    TVXCustomSkinListe::DoCouleursChangees(AJeu, AEtats);
    // The plain, not hovered cell's colour: a node row of any depth looks
    // like a row of a flat list.
    Grille()->SetCouleurNiveauxCumul(AEtats[7]);
}

void TVXTreeviewListe::Resize() {
    TVXCustomSkinListe::Resize();
    AjusterLargeurColonne();
}

// --- Nodes ----------------------------------------------------------------------------

std::uint32_t TVXTreeviewListe::AjouterNoeud(std::uint32_t AParent, std::int32_t APosition,
                                             const TypeTreeNode& ANode) {
    // Returns the number of the new node; CreerNoeud takes 0 to mean that nothing was added.
    return FArbre->AjouterFils(AParent, APosition, ANode);
}

std::uint32_t TVXTreeviewListe::AjouterNoeudFils(std::uint32_t AParent, const TypeTreeNode& ANode) {
    return AjouterNoeud(AParent, 3, ANode);
}

// Replaces a node's content with the caller's copy while keeping what the tree manages. The caller
// can therefore read a node, change some fields and write it back, even if the tree has moved or
// opened it in between. An unknown number is ignored.
void TVXTreeviewListe::ModifierNoeud(std::uint32_t N, const TypeTreeNode& ANode) {
    TypeTreeNode noeud;
    if (!GetNoeud(N, noeud)) return;
    const bool cocheChangee = noeud.Checked != ANode.Checked || noeud.CheckType != ANode.CheckType;
    // Its place in the tree, depth and expansion are the tree's, not the
    // caller's copy.
    TypeTreeNode nouveau = ANode;
    nouveau.ChampTri = noeud.ChampTri;
    nouveau.Visible = noeud.Visible;
    nouveau.NumeroPere = noeud.NumeroPere;
    nouveau.EstDeploye = noeud.EstDeploye;
    nouveau.Level = noeud.Level;
    nouveau.NumerosFils = noeud.NumerosFils;
    nouveau.AlignAsCheckType = noeud.AlignAsCheckType;
    nouveau.GroupIndex = noeud.GroupIndex;
    // The old check state is stored first and the new one applied through CocherNoeud. Writing it
    // directly would bypass the table's own handling of checks, and the table would see no change
    // to act on.
    nouveau.Checked = noeud.Checked;
    FArbre->ModifierNoeud(N, nouveau);
    if (cocheChangee) FArbre->CocherNoeud(N, ANode.Checked, true);
    Rafraichir();
}

// Number 0 means no node throughout this control, so it is refused without asking the table, and
// ANode is then left as it was. Callers must test the result before using the node.
bool TVXTreeviewListe::GetNoeud(std::uint32_t N, TypeTreeNode& ANode) {
    return N != 0 && FArbre->LireNoeud(N, ANode);
}

// Variant for callers that expect the node to exist: a missing one raises an exception instead of
// returning false.
TypeTreeNode TVXTreeviewListe::LireNoeud(std::uint32_t N) {
    TypeTreeNode noeud;
    if (!GetNoeud(N, noeud)) throw EExceptionArticleInexistant(FArbre.get(), N);
    return noeud;
}

std::uint32_t TVXTreeviewListe::GetNumeroPere(std::uint32_t N) {
    return FArbre->GetNumeroPere(N);
}

std::vector<std::uint32_t> TVXTreeviewListe::GetNumerosFils(std::uint32_t N) {
    TypeTreeNode noeud;
    if (!GetNoeud(N, noeud)) return {};
    // A node can be marked as having children while its list is still empty. The result is then a
    // single 0, which tells the caller that children exist but have no numbers yet; it must not be
    // used as a node number.
    if (noeud.NumerosFils.IsEmpty() && noeud.HasChildren) return {0};
    return noeud.NumerosFils.Items();
}

std::uint32_t TVXTreeviewListe::GetFrereSuivant(std::uint32_t N) {
    return FArbre->GetFrereSuivant(N);
}

std::uint32_t TVXTreeviewListe::GetFrerePrecedent(std::uint32_t N) {
    return FArbre->GetFrerePrecedent(N);
}

// The order of the arguments matters: DoDropInfos passes the destination first and the moved node
// second, to refuse a drop into the moved node's own branch.
bool TVXTreeviewListe::EstAncetre(std::uint32_t N, std::uint32_t A) {
    return EstAncetreNoeud(*FArbre, N, A);
}

std::vector<std::uint32_t> TVXTreeviewListe::GetNumerosNoeuds() {
    return FArbre->GetNumerosNoeuds();
}

std::int32_t TVXTreeviewListe::GetNombreNoeuds() {
    return FArbre->GetNombreNoeuds();
}

std::uint32_t TVXTreeviewListe::GetPremierNoeud() {
    return FArbre->GetPremierNoeud();
}

std::int32_t TVXTreeviewListe::GetNiveauMax() {
    return FArbre->GetNiveauMax();
}

// Searches the nodes one by one and compares addresses, not contents. If several nodes share the
// same object, the first in the table's order is returned. A null pointer gives 0 at once, since
// it would otherwise match any node without data.
std::uint32_t TVXTreeviewListe::GetNumeroNoeudDeData(const TObject* AData) {
    if (!AData) return 0;
    for (std::uint32_t n : FArbre->GetNumerosNoeuds()) {
        TypeTreeNode noeud;
        if (FArbre->LireNoeud(n, noeud) && noeud.Data == AData) return n;
    }
    return 0;
}

void TVXTreeviewListe::DeployerNoeud(std::uint32_t N, bool ARecursif) {
    TVerrouMaj verrou(*this);
    FArbre->Deplier(N, ARecursif);
}

// Does nothing on a node without a check box or on a disabled one. DoMouseUpGrille asks
// OnNodeChecking before calling it.
void TVXTreeviewListe::InverserCoche(std::uint32_t N) {
    TypeTreeNode noeud;
    if (!GetNoeud(N, noeud) || noeud.CheckType == ncNone || !noeud.Enabled) return;
    FArbre->CocherNoeud(N, !noeud.Checked, false);
    Rafraichir();
}

void TVXTreeviewListe::ViderArbre() {
    FArbre->Vider();
    ActualiserLignes();
}

// Deletes under one update lock, so a group of nodes is handled as a single change. The table asks
// OnNodeDeleting through the callback set in ConfigureTreeview, so nodes may still exist after
// this call.
void TVXTreeviewListe::SupprimerNoeuds(std::span<const std::uint32_t> ANumeros) {
    TVerrouMaj verrou(*this);
    FArbre->SupprimerNoeuds(ANumeros);
}

// --- Rows and selection ---------------------------------------------------------------

void TVXTreeviewListe::SetOnNodeAccederHint(TProcNodeStringEvent AEvent) {
    FOnNodeAccederHint = std::move(AEvent);
    // Clearing the event also removes the panel's hook, so the panel goes back to having no hint
    // source instead of one with nothing to call.
    if (!FOnNodeAccederHint) {
        SurAccederHint = nullptr;
        return;
    }
    SurAccederHint = [this](TComponent*, std::int32_t, std::int32_t ALigne, const String&,
                            std::int32_t&) -> String {
        TypeTreeNode noeud;
        const std::uint32_t n = NoeudDeLigne(ALigne);
        if (!n || !GetNoeud(n, noeud)) return {};
        // The caption is the default hint, and a handler that leaves the text alone shows it as
        // is. A line without a node gives an empty hint.
        String texte = noeud.Caption;
        FOnNodeAccederHint(this, n, noeud, texte);
        return texte;
    };
}

void TVXTreeviewListe::SetOnNodeForcerHint(TProcAcceptNodeEvent AEvent) {
    FOnNodeForcerHint = std::move(AEvent);
    if (!FOnNodeForcerHint) {
        SurForcerHint = nullptr;
        return;
    }
    SurForcerHint = [this](TComponent*, std::int32_t ALigne, const String&) {
        TypeTreeNode noeud;
        const std::uint32_t n = NoeudDeLigne(ALigne);
        // The hint is forced only if the handler says so; a line without a node answers no without
        // calling it.
        bool forcer = false;
        if (n && GetNoeud(n, noeud)) FOnNodeForcerHint(this, n, noeud, forcer);
        return forcer;
    };
}

std::uint32_t TVXTreeviewListe::NoeudDeLigne(std::int32_t ALigne) {
    return ALigne > 0 ? FArbre->NumeroDeLigne(ALigne) : 0;
}

// Gives 0 when the node has no line, whether the number is 0 or the table finds no line for it.
// Callers test for 0 before selecting or editing.
std::int32_t TVXTreeviewListe::LigneDeNoeud(std::uint32_t N) {
    return N ? std::max(FArbre->LigneDeNumero(N), 0) : 0;
}

bool TVXTreeviewListe::InfoNoeudDeLigne(std::int32_t ALigne, TypeNodeInfo& AInfo) {
    // Clearing first ensures that a failed lookup does not leave the number or position of an
    // earlier row in the result.
    AInfo = {};
    const std::uint32_t n = NoeudDeLigne(ALigne);
    if (!GetNoeud(n, AInfo.Node)) return false;
    AInfo.Numero = n;
    AInfo.AbsoluteIndex = ALigne - 1;
    AInfo.Index = FArbre->GetIndexDansParent(n);
    return true;
}

// Brings the grid in line with the table: first the number of lines, then each row's height when
// heights vary. It runs at every refresh of the table, and the usual case of equal heights stops
// after the first step.
void TVXTreeviewListe::ActualiserLignes() {
    SetNombreLignes(FArbre->GetNombreLignes(), 0, 0);
    if (!FVariableRowHeight) return;
    // The panel's bracket alone: heights need no update of the table, and
    // ending one would renumber it and rebuild these rows again.
    const bool ouvert = TVXCustomSkinListe::DebutMaj();
    // The bracket is closed only if this call opened it; closing one that belongs to a caller
    // would end its update too early.
    TGardeSortie fin([&] {
        if (ouvert) TVXCustomSkinListe::FinMaj();
    });
    TVelmontListe* grille = Grille();
    for (std::int32_t l = 1; l <= FArbre->GetNombreLignes(); ++l) {
        TypeTreeNode noeud;
        // Heights are whole multiples of the default: with 16, a caption of three lines gets 48. A
        // line count of 0 is treated as one line, so no row vanishes.
        if (GetNoeud(NoeudDeLigne(l), noeud))
            SetRowHeight(l + grille->FixedRows() - 1,
                         grille->DefaultRowHeight() * std::max(noeud.NombreLignes, 1));
    }
}

// No repaint is requested while the table is in update, when the lines on the grid may not match
// the nodes yet.
void TVXTreeviewListe::Rafraichir() {
    if (!FArbre->EstEnMiseAJour()) Grille()->Invalidate();
}

bool TVXTreeviewListe::DebutMaj() {
    // The panel's bracket and the table's are not always opened together:
    // a bracket begun while the panel's is already open (by the panel
    // itself, or by a handler it runs) opens the table's alone, and its
    // end must close that one, or the table stays in update and stops
    // renumbering.
    const bool panneau = TVXCustomSkinListe::DebutMaj();
    const bool table = FArbre->DebutMiseAJour();
    // False means that neither bracket was opened and no record was kept, so the caller must not
    // call FinMaj. Each true, on the other hand, needs its own FinMaj.
    if (!panneau && !table) return false;
    TOuvertureMaj ouverture{panneau, table, {}};
    // Each bracket keeps its own: one opened while an outer one ends sees
    // rows the table has just renumbered.
    if (table)
        for (std::uint32_t n : GetNoeudsSelectionnes()) ouverture.Selection.Add(n);
    FOuverturesMaj.push_back(std::move(ouverture));
    return true;
}

void TVXTreeviewListe::FinMaj() {
    // Without a record of ours, the call ends a bracket begun on the panel alone, so it goes to
    // the base class.
    if (FOuverturesMaj.empty()) {
        TVXCustomSkinListe::FinMaj();
        return;
    }
    // The record leaves the stack before the table's update ends, because that end runs the
    // refresh listener and possibly handlers that open brackets of their own. Left in place, it
    // could be taken for theirs.
    const TOuvertureMaj ouverture = std::move(FOuverturesMaj.back());
    FOuverturesMaj.pop_back();
    if (ouverture.Table) {
        // The order matters: the table renumbers its lines, the selection is then rebuilt on the
        // new lines, and the panel's bracket closes last, so that the selection changes while the
        // panel is still in update.
        FArbre->FinMiseAJour();
        if (ouverture.Selection.Count() > 0) {
            Grille()->ViderSelection();
            // Nodes that were deleted or now lie in a closed branch have no line and drop out of
            // the selection.
            for (std::uint32_t n : ouverture.Selection.Items())
                if (const std::int32_t l = LigneDeNoeud(n)) SelectionnerLigne(l);
        }
    }
    if (ouverture.Panneau) TVXCustomSkinListe::FinMaj();
}

// Selections are counted from 1 and kept by the grid as lines. Those without a node are left out,
// so the result can be shorter than GetNombreSelections.
std::vector<std::uint32_t> TVXTreeviewListe::GetNoeudsSelectionnes() {
    std::vector<std::uint32_t> noeuds;
    for (std::int32_t i = 1; i <= GetNombreSelections(); ++i)
        if (const std::uint32_t n =
                NoeudDeLigne(static_cast<std::int32_t>(GetLigneSelectionnee(i))))
            noeuds.push_back(n);
    return noeuds;
}

std::uint32_t TVXTreeviewListe::GetDernierNoeudSelectionne() {
    const std::vector<std::uint32_t> noeuds = GetNoeudsSelectionnes();
    return noeuds.empty() ? 0 : noeuds.back();
}

// Selects the node alone and scrolls to it. Its ancestors are opened before the line is looked up,
// since a node in a closed branch has none. An unknown number returns before the selection is
// touched.
void TVXTreeviewListe::RendreNoeudVisible(std::uint32_t N) {
    TypeTreeNode noeud;
    if (!GetNoeud(N, noeud)) return;
    FArbre->DeplierAscendants(N);
    Grille()->ViderSelection();
    if (const std::int32_t l = LigneDeNoeud(N)) {
        SelectionnerLigne(l);
        RendreSelectionVisible();
    }
    Rafraichir();
}

void TVXTreeviewListe::SelectionnerNoeud(std::uint32_t N) {
    // Clearing here and not just in RendreNoeudVisible gives number 0 a meaning: that method
    // returns at once for 0, so SelectionnerNoeud(0) simply empties the selection.
    Grille()->ViderSelection();
    RendreNoeudVisible(N);
    if (LigneDeNoeud(N) > 0 && OnNodeChange) OnNodeChange(this, N, LireNoeud(N));
    Rafraichir();
}

// Replaces the selection with the given nodes, skipping unknown ones. Unlike SelectionnerNoeud, it
// does not call OnNodeChange itself.
void TVXTreeviewListe::SelectionnerNoeuds(std::span<const std::uint32_t> ANumeros) {
    Grille()->ViderSelection();
    for (std::uint32_t n : ANumeros) {
        TypeTreeNode noeud;
        if (!GetNoeud(n, noeud)) continue;
        FArbre->DeplierAscendants(n);
    }
    // Rows are numbered once every branch is open.
    for (std::uint32_t n : ANumeros)
        if (const std::int32_t l = LigneDeNoeud(n)) SelectionnerLigne(l);
    RendreSelectionVisible();
    Rafraichir();
}

// Passes a change of selection in the panel on to OnNodeChange. An empty selection is reported as
// number 0 with a blank node, so handlers must accept 0; with several nodes, the first one is
// reported.
void TVXTreeviewListe::SurSelectionPanneau() {
    if (!OnNodeChange) return;
    const std::vector<std::uint32_t> noeuds = GetNoeudsSelectionnes();
    if (noeuds.empty()) {
        OnNodeChange(this, 0, TypeTreeNode{});
        return;
    }
    TypeTreeNode noeud;
    if (GetNoeud(noeuds.front(), noeud)) OnNodeChange(this, noeuds.front(), noeud);
}

// Edits the caption of a grid row, not of a line, and tells whether the text was validated. The
// column's procedure returns nothing, so OnNodeEdited is wrapped for the length of the call: it
// runs only after the caption is stored, and the wrapper notes that before calling the user's
// handler.
bool TVXTreeviewListe::EditerLibelle(std::int32_t ARow) {
    const std::uint32_t n = NoeudDeLigne(ARow - Grille()->FixedRows() + 1);
    TypeTreeNode avant;
    if (!GetNoeud(n, avant)) return false;
    TypeToucheDeValidation touche{};
    bool continuer = false;
    bool valide = false;
    // A copy is needed because the member is overwritten on the next line. The wrapper refers to
    // local variables, so the guard below must restore the event before this method is left, even
    // by an exception.
    const TProcNodeEvent edite = OnNodeEdited;
    OnNodeEdited = [&](TVXTreeviewListe* ASender, std::uint32_t AN, const TypeTreeNode& ANoeud) {
        valide = true;
        if (edite) edite(ASender, AN, ANoeud);
    };
    TGardeSortie retablir([&] { OnNodeEdited = edite; });
    FColonne->AppliquerProcedureEdition(0, ARow, touche, continuer);
    return valide;
}

bool TVXTreeviewListe::EditerNoeudCourant() {
    const std::vector<std::uint32_t> noeuds = GetNoeudsSelectionnes();
    if (noeuds.empty()) return false;
    const std::int32_t l = LigneDeNoeud(noeuds.front());
    if (l <= 0) return false;
    const bool valide = EditerLibelle(l + Grille()->FixedRows() - 1);
    // The focus returns to the grid whether the entry was validated or abandoned, so the keyboard
    // keeps working on the list.
    VXControlsUtils::EssayerDonnerFocus(Grille());
    return valide;
}

// Adds an empty node under the first selected one, or at the root without a selection, and starts
// the entry of its caption at once. The node has to exist before the entry, since editing needs a
// row, so giving up means deleting it again.
void TVXTreeviewListe::CreerNoeud() {
    const std::vector<std::uint32_t> selection = GetNoeudsSelectionnes();
    const std::uint32_t pere = selection.empty() ? 0 : selection.front();
    const std::uint32_t n = AjouterNoeud(pere, 2, TypeTreeNode::DefaultTreeNode(String(), nullptr));
    if (n == 0) return;
    // The new node has no line while its parent is closed, and without a line it could not be
    // edited.
    if (pere) FArbre->Deplier(pere, false);
    const std::int32_t l = LigneDeNoeud(n);
    if (l > 0 && EditerLibelle(l + Grille()->FixedRows() - 1)) {
        Grille()->ViderSelection();
        // The line is looked up again: the OnNodeEdited handler has run since and may have changed
        // the tree.
        SelectionnerLigne(LigneDeNoeud(n));
        Rafraichir();
        return;
    }
    // A creation the user gave up leaves no empty node behind.
    const std::uint32_t cree[] = {n};
    SupprimerNoeuds(cree);
}

// Deletes the selected nodes, then settles the selection. If the last of them still exists because
// the deletion was refused, it is selected again; otherwise 0 is passed and the selection is
// emptied.
void TVXTreeviewListe::SupprimerSelection() {
    const std::vector<std::uint32_t> noeuds = GetNoeudsSelectionnes();
    const std::uint32_t dernier = noeuds.empty() ? 0 : noeuds.back();
    SupprimerNoeuds(noeuds);
    SelectionnerNoeud(GetNoeud(dernier, FOrigineGlisser.Node) ? dernier : 0);
}

// --- Keys and mouse -------------------------------------------------------------------

bool TVXTreeviewListe::TraiterToucheListe(WORD& AKey, TShiftState AShift) {
    // Space toggles the first selected node and returns true to mark the key as handled. Without a
    // selection the key goes on to the base class.
    if (AKey == VK_SPACE) {
        const std::vector<std::uint32_t> noeuds = GetNoeudsSelectionnes();
        if (!noeuds.empty()) {
            InverserCoche(noeuds.front());
            return true;
        }
    } else if (AKey == VK_ADD && ActiverCreation()) {
        CreerNoeud();
        return true;
    } else if (AKey == VK_F2 && ActiverEdition()) {
        // The key works only when editing is enabled, and is otherwise left to the base class, as
        // the plus key is when creation is off.
        EditerNoeudCourant();
        return true;
    }
    return TVXCustomSkinListe::TraiterToucheListe(AKey, AShift);
}

// Notes whether the press fell on the node that is last in the selection once the base class has
// handled the click. DoMouseUpGrille reads this flag to decide whether a release on the caption
// starts an edit.
void TVXTreeviewListe::DoMouseDownGrille(TMouseButton AButton, TShiftState AShift, int X, int Y) {
    TVXCustomSkinListe::DoMouseDownGrille(AButton, AShift, X, Y);
    FAppuiSurSelection = false;
    // The flag is already cleared at this point, so the second press of a double click or another
    // button cannot lead to an edit.
    if (AButton != mbLeft || (AShift & ssDouble) != 0) return;
    const TListCoord c = Grille()->CalcCoordFromPoint(X, Y);
    const std::uint32_t n = NoeudDeLigne(c.Y - Grille()->FixedRows() + 1);
    FAppuiSurSelection = n != 0 && n == GetDernierNoeudSelectionne();
}

// Decides what a left click means from the place of its release: on the check box it toggles, and
// beyond it, when the press was on the selected node, it edits the caption. A release away from
// any node does nothing more than the base class.
void TVXTreeviewListe::DoMouseUpGrille(TMouseButton AButton, TShiftState AShift, int X, int Y) {
    TVXCustomSkinListe::DoMouseUpGrille(AButton, AShift, X, Y);
    if (AButton != mbLeft) return;
    TVelmontListe* grille = Grille();
    const TListCoord c = grille->CalcCoordFromPoint(X, Y);
    const std::uint32_t n = NoeudDeLigne(c.Y - grille->FixedRows() + 1);
    TypeTreeNode noeud;
    TypeInfoCumul cumul;
    if (!GetNoeud(n, noeud) || !FArbre->GetInfosCumul(n, cumul)) return;
    TypeInfosCell brouillon;
    // The row is measured with the same options the column gives for its display, so that the
    // start of the content found here matches what is on screen.
    FColonne->CompleterInfosCumul(n, cumul, brouillon);
    const int l = grille->GetLargeurCumul(cumul);
    const int h = grille->DefaultRowHeight();
    const bool avecCoche = noeud.CheckType != ncNone;
    // With content starting at 20 and a row height of 16, a click from 20 to 36 toggles the box.
    // If OnNodeChecking refuses, the click still ends here and cannot turn into an edit.
    if (avecCoche && X >= l && X <= l + h) {
        bool accepte = true;
        if (OnNodeChecking) OnNodeChecking(this, n, noeud, accepte);
        if (accepte) InverserCoche(n);
        FAppuiSurSelection = false;
        return;
    }
    // The caption zone starts after the box when there is one, and otherwise directly where the
    // content starts.
    if (FAppuiSurSelection && X >= (avecCoche ? l + h : l)) {
        FAppuiSurSelection = false;
        EditerLibelle(c.Y);
    }
}

void TVXTreeviewListe::DoDeploiement(bool ADeployer, std::uint32_t ACle) {
    // The base class acts first. The node is then read again, so the event follows the state the
    // node is really in and not the one asked for by ADeployer.
    TVXCustomSkinListe::DoDeploiement(ADeployer, ACle);
    TypeTreeNode noeud;
    GetNoeud(ACle, noeud);
    const TProcNodeEvent& e = noeud.EstDeploye ? OnNodeExpanded : OnNodeCollapsed;
    if (e) e(this, ACle, noeud);
}

// Moves a single selected node among its siblings, down for 1 and up for -1. With another
// selection or tag, only the base class's handling takes place.
void TVXTreeviewListe::DoBoutonFlecheClick(std::int32_t ATag) {
    const std::vector<std::uint32_t> noeuds = GetNoeudsSelectionnes();
    if (noeuds.size() == 1 && (ATag == 1 || ATag == -1)) {
        TypeNodeInfo origine;
        const std::uint32_t n = noeuds.front();
        if (InfoNoeudDeLigne(LigneDeNoeud(n), origine)) {
            bool accepte = true;
            const std::uint32_t frere =
                ATag > 0 ? FArbre->GetFrereSuivant(n) : FArbre->GetFrerePrecedent(n);
            TypeNodeInfo destination;
            // The handler is asked about a move only when there is a sibling to change places
            // with. At either end of the list it is not called, and MonterDescendre decides alone.
            if (OnNodeUpDown && frere != 0 && GetNoeud(frere, destination.Node)) {
                destination.Numero = frere;
                destination.Index = FArbre->GetIndexDansParent(frere);
                destination.AbsoluteIndex = LigneDeNoeud(frere) - 1;
                OnNodeUpDown(this, origine, destination, accepte);
            }
            if (accepte && FArbre->MonterDescendre(n, ATag)) {
                // The node's line has changed with the move, so the selection is set again from
                // its number.
                Grille()->ViderSelection();
                if (const std::int32_t l = LigneDeNoeud(n)) SelectionnerLigne(l);
            }
        }
    }
    TVXCustomSkinListe::DoBoutonFlecheClick(ATag);
}

// A handler, when present, decides both buttons alone. Otherwise they stay off unless exactly one
// node is selected, and the table then says which moves are possible.
bool TVXTreeviewListe::DoUpdateEtatBoutonsFleches(bool& ABasEnabled, bool& AHautEnabled) {
    const std::vector<std::uint32_t> noeuds = GetNoeudsSelectionnes();
    if (OnNodeAcceptUpDown) {
        OnNodeAcceptUpDown(this, noeuds, ABasEnabled, AHautEnabled);
        return true;
    }
    ABasEnabled = false;
    AHautEnabled = false;
    if (noeuds.size() == 1)
        FArbre->GetDeplacementsPossibles(noeuds.front(), ABasEnabled, AHautEnabled);
    return true;
}

// --- Drag and drop --------------------------------------------------------------------

bool TVXTreeviewListe::DoDragCreate(TWinControl* AGrille, TListCoord& ASource,
                                    std::shared_ptr<TDragControlVelmont>& ADragObject) {
    // A drag cannot start from a row without a node, such as the title row. FOrigineGlisser keeps
    // the description of the node the drag starts from.
    if (!InfoNoeudDeLigne(ASource.Y - Grille()->FixedRows() + 1, FOrigineGlisser)) return false;
    if (ADragObject) {
        ADragObject->SetLookDragAction(dlaChangerPosition);
        // A drag object begun again names the node of this start.
        TDictionnaireExtensions& extensions = ADragObject->DicoExtensions();
        if (extensions.Connait(ITreeviewDragInfo::IID))
            extensions.SupprimerExtension(ITreeviewDragInfo::IID);
        // The local reference keeps the new object alive while it is added to the drag object's
        // extensions.
        const RefPtr<ITreeviewDragInfo> info(Creer<TTreeViewDragInfo>(FOrigineGlisser));
        extensions.AjouterExtension(ITreeviewDragInfo::IID, info.get());
        // A caption is text: one that looks like mark-up is shown escaped,
        // never laid out as HTML.
        const String& libelle = FOrigineGlisser.Node.Caption;
        ADragObject->Title =
            VXHTMLUtils::EstTexteHTML(libelle)
                ? VXHTMLUtils::AjouterMarqueurHTML(VXHTMLUtils::EncoderHTML(libelle), 0)
                : libelle;
    }
    return TVXCustomSkinListe::DoDragCreate(AGrille, ASource, ADragObject);
}

// Updates the look of the drag while it passes over a row. The built-in rule sets acceptance,
// action, line and hint first, then OnTreeDragInfos runs and can change any of them. When the
// source or the target has no node, the rule is skipped and the handler receives a blank
// description for it.
void TVXTreeviewListe::DoDragInfos(TDragControlVelmont* ADragObject, TDragState AState,
                                   TListCoord ASource, TListCoord ACible) {
    TVelmontListe* grille = Grille();
    const std::int32_t fixes = grille->FixedRows();
    TypeNodeInfo origine, destination;
    const bool avecOrigine = InfoNoeudDeLigne(ASource.Y - fixes + 1, origine);
    const bool avecDestination = InfoNoeudDeLigne(ACible.Y - fixes + 1, destination);
    if (ADragObject && avecOrigine && avecDestination) {
        const TRect rect = grille->CellRect(0, ACible.Y, false);
        // The drag position is in screen coordinates while the row's rectangle is in the grid's,
        // so it is converted before the two are compared.
        const TPoint curseur = grille->ScreenToClient(ADragObject->DragPos);
        const TypeDecisionDepot d = EvaluerDepot(*FArbre, origine.Numero, ASource.Y,
                                                 destination.Numero, ACible.Y, rect, curseur.Y);
        // Here the answer depends on where the pointer is inside the row, so the grid is told to
        // ask again at each movement and not just on a change of row.
        if (d.ParMouvement) {
            grille->EvaluerDragAChaqueMouvement();
            ADragObject->OverlayRect = rect;
        }
        ADragObject->SetAcceptDrag(d.Accepte);
        ADragObject->SetLookDragAction(d.Action);
        ADragObject->OverlayLine = d.Ligne;
        ADragObject->Hint = d.Hint;
    }
    if (OnTreeDragInfos) OnTreeDragInfos(this, ADragObject, origine, destination);
    TVXCustomSkinListe::DoDragInfos(ADragObject, AState, ASource, ACible);
}

// Carries out a move of a node within the tree: the kind of drop is worked out, the handler may
// refuse or change it, the table moves the node, and the selection follows it to its new line.
void TVXTreeviewListe::DoDropInfos(TDragControlVelmont* ADragObject, TDropTargetInfo AInfo,
                                   TListCoord ASource, TListCoord ACible) {
    const std::int32_t fixes = Grille()->FixedRows();
    TypeNodeInfo origine, destination;
    if (AInfo == dtiExchangePos && ADragObject && ACible.Y >= 0 && ACible.Y != ASource.Y &&
        InfoNoeudDeLigne(ASource.Y - fixes + 1, origine) &&
        InfoNoeudDeLigne(ACible.Y - fixes + 1, destination)) {
        // Unless the drop goes inside the target, the direction decides: from row 5 to row 2 the
        // node is placed before the target (position 0), from row 2 to row 5 after it (position
        // 1). Inside is position 2.
        TypeDropKind genre = ADragObject->DragAction() == dlaInsererDedans ? dkInside
                             : ASource.Y > ACible.Y                        ? dkUp
                                                                           : dkBottom;
        bool accepte = true;
        if (OnTreeDropInfos) OnTreeDropInfos(this, origine, destination, genre, accepte);
        // The handler may have changed the destination: the rule still holds.
        if (accepte && !EstAncetre(destination.Numero, origine.Numero) &&
            origine.Numero != destination.Numero &&
            FArbre->DeplacerNoeud(origine.Numero, destination.Numero,
                                  genre == dkInside ? 2
                                  : genre == dkUp   ? 0
                                                    : 1)) {
            // The target is opened so that the moved node has a line and can be selected below.
            if (genre == dkInside) FArbre->Deplier(destination.Numero, false);
            Grille()->ViderSelection();
            if (const std::int32_t l = LigneDeNoeud(origine.Numero)) SelectionnerLigne(l);
            Rafraichir();
        }
    } else if (AInfo != dtiExchangePos && OnTreeDropInfos) {
        // Other kinds of drop are only reported, with blank descriptions of both nodes; the
        // handler's answer moves nothing in the tree.
        TypeDropKind genre = dkInside;
        bool accepte = false;
        OnTreeDropInfos(this, origine, destination, genre, accepte);
    }
    TVXCustomSkinListe::DoDropInfos(ADragObject, AInfo, ASource, ACible);
}

// --- Display --------------------------------------------------------------------------

void TVXTreeviewListe::SetShowChildCount(bool AValue) {
    FShowChildCount = AValue;
    Rafraichir();
}

void TVXTreeviewListe::SetShowCheckCount(bool AValue) {
    FShowCheckCount = AValue;
    Rafraichir();
}

void TVXTreeviewListe::SetShowLines(bool AValue) {
    FShowLines = AValue;
    Rafraichir();
}

void TVXTreeviewListe::SetShowNodePath(bool AValue) {
    // Setting the same value again must do nothing, since the row count would otherwise be
    // adjusted a second time.
    if (FShowNodePath == AValue) return;
    FShowNodePath = AValue;
    TVelmontListe* grille = Grille();
    if (AValue) {
        // The grid must have at least one row before one can be fixed, even when the tree is
        // empty. Removal goes the other way: the row is released first, then taken off the count.
        SetRowCount(std::max(grille->RowCount(), 1));
        SetFixedRows(1);
        // One line of path: the title row keeps the nodes' height.
        SetSansCalculHauteursTitres(true);
        SetRowHeight(0, grille->DefaultRowHeight());
    } else {
        SetFixedRows(0);
        SetRowCount(std::max(grille->RowCount() - 1, 0));
    }
    ActualiserLignes();
}

void TVXTreeviewListe::SetLockButtons(bool AValue) {
    FLockButtons = AValue;
    Rafraichir();
}

void TVXTreeviewListe::SetVariableRowHeight(bool AValue) {
    const bool avant = FVariableRowHeight;
    FVariableRowHeight = AValue;
    // ActualiserLignes leaves heights alone once the option is off, so the tall rows must be
    // brought back to the default here. The loop starts after the fixed rows and leaves the title
    // row as it is.
    if (avant && !AValue) {
        const bool ouvert = TVXCustomSkinListe::DebutMaj();
        TGardeSortie fin([&] {
            if (ouvert) TVXCustomSkinListe::FinMaj();
        });
        TVelmontListe* grille = Grille();
        for (std::int32_t r = grille->FixedRows(); r < grille->RowCount(); ++r)
            SetRowHeight(r, grille->DefaultRowHeight());
    }
    ActualiserLignes();
}

void TVXTreeviewListe::SetVariableIconSpacing(bool AValue) {
    FVariableIconSpacing = AValue;
    ActualiserLignes();
    Rafraichir();
}

bool TVXTreeviewListe::ActiverCreation() const {
    // There is no separate flag: the presence of the plus button is the setting itself, and the
    // key handler reads it from here.
    return AvecBouton(bPlus);
}

void TVXTreeviewListe::SetActiverCreation(bool AValue) {
    SetAvecBouton(bPlus, AValue);
}

namespace {

// The options are read as a set, changed and written back whole, so that the others are kept and
// the panel learns of the change through its setter.
void ChangerOption(TVXCustomSkinListe& AListe, TKlxOption AOption, bool AValeur) {
    TKlxOptions options = AListe.KlxOptions();
    if (AValeur)
        options.Inclure(AOption);
    else
        options.Exclure(AOption);
    AListe.SetKlxOptions(options);
}

}  // namespace

bool TVXTreeviewListe::ActiverDragDrop() const {
    return KlxOptions().Contient(AvecDragDrop);
}

void TVXTreeviewListe::SetActiverDragDrop(bool AValue) {
    ChangerOption(*this, AvecDragDrop, AValue);
}

bool TVXTreeviewListe::ActiverEdition() const {
    return KlxOptions().Contient(AvecModification);
}

// Sets the option and shows or hides the pencil button together. ActiverEdition reads the option
// alone, so changing only the button elsewhere would not change its answer.
void TVXTreeviewListe::SetActiverEdition(bool AValue) {
    ChangerOption(*this, AvecModification, AValue);
    SetAvecBouton(bCrayon, AValue);
}

bool TVXTreeviewListe::ActiverMultiSelection() const {
    return KlxOptions().Contient(AvecMultiSelec);
}

void TVXTreeviewListe::SetActiverMultiSelection(bool AValue) {
    ChangerOption(*this, AvecMultiSelec, AValue);
}

bool TVXTreeviewListe::ActiverSuppression() const {
    return KlxOptions().Contient(AvecSuppression);
}

void TVXTreeviewListe::SetActiverSuppression(bool AValue) {
    ChangerOption(*this, AvecSuppression, AValue);
    SetAvecBouton(bPoubelle, AValue);
}

// --- Lines ----------------------------------------------------------------------------

void TVXTreeviewListe::DoFinLignes() {
    TVXCustomSkinListe::DoFinLignes();
    DessinerLignes();
}

// Draws the dotted lines that join nodes, straight onto the finished rows. Nothing is kept between
// rows: each one works out its part from the table, so a list scrolled to the middle of a branch
// still gets the right lines.
void TVXTreeviewListe::DessinerLignes() {
    TVelmontListe* grille = Grille();
    TCanvas* canvas = grille->GetCanvasDessin();
    // Lines belong to the picture on the screen: not to an export, nor to
    // a measuring pass.
    if (!FShowLines || !canvas || FArbre->GetNombreLignes() == 0 || !grille->PeintureEnCours() ||
        grille->EstCanvasExport())
        return;
    const std::int32_t fixes = grille->FixedRows();
    // The title row has no node, so drawing starts below it even when the grid is at the top.
    const std::int32_t premiere = std::max(grille->TopRow(), fixes);
    const int b = grille->GetTailleCarreDeploiement(false);
    const int basVisible = grille->ClientHeight();

    // Gives the x of the vertical line of a level, at the middle of its expansion box. It asks the
    // grid for the indentation of a made-up row of that level, so the lines follow the grid's own
    // spacing.
    auto xNiveau = [&](std::int32_t ANiveau) {
        TypeInfoCumul k;
        k.FLevel = ANiveau;
        k.FLevelMax = ANiveau + 1;
        return grille->GetLargeurIndentation(k, true) + b / 2;
    };
    // Dots on even coordinates of the grid: the segments of adjoining rows
    // keep one pattern.
    auto vertical = [&](int AX, int AHaut, int ABas) {
        // An odd start is moved to the next even pixel: from 17, the dots fall on 18, 20, 22 and
        // so on.
        for (int y = AHaut + (AHaut & 1); y <= ABas; y += 2) canvas->SetPixel(AX, y, clGray);
    };

    // Row by row, only the visible ones: each row draws its own share of
    // the lines (its connector, its node's line to the next sibling, the
    // lines of its ancestors that go on below it).
    for (std::int32_t r = premiere; r < grille->RowCount(); ++r) {
        const TRect cellule = grille->CellRect(0, r, false);
        // Rows come from top to bottom, so the first one below the visible area ends the work.
        if (cellule.Top >= basVisible) break;
        if (cellule.Hauteur() <= 0) continue;
        const std::uint32_t n = NoeudDeLigne(r - fixes + 1);
        TypeInfoCumul k;
        TypeTreeNode noeud;
        if (!FArbre->GetInfosCumul(n, k) || !GetNoeud(n, noeud)) continue;
        const int x = xNiveau(k.FLevel);
        const int milieu = cellule.Top + cellule.Hauteur() / 2;
        // The connector runs from the vertical line towards the node on even pixels too. With x at
        // 9 and a box of 9, the start 11 becomes 12 and the dots fall on 12, 14, 16 and 18.
        for (int px = x + 2 + ((x + 2) & 1); px <= x + b; px += 2)
            canvas->SetPixel(px, milieu, clGray);
        // The very first row starts the lines at its middle.
        const int haut = r == fixes ? milieu : cellule.Top;
        const bool premierNoeud = r == fixes && FArbre->GetFrerePrecedent(n) == 0;
        // A node with a next sibling has its line run to the bottom of the row, where the
        // following row takes it up. The last sibling's line stops at the middle and forms a
        // corner with the connector; the very first node without a sibling gets no vertical line.
        if (FArbre->GetFrereSuivant(n) != 0)
            vertical(x, premierNoeud ? milieu : haut, cellule.Bottom);
        else if (!premierNoeud)
            vertical(x, haut, milieu);
        // Ancestors with a next sibling: their line passes through this row.
        std::int32_t niveau = k.FLevel;
        // Climbs from the parent towards the root, one level to the left each time. For a node of
        // level 3, the parent is tested at level 2 and its own parent at level 1. An ancestor that
        // is the last of its siblings leaves its column empty.
        for (std::uint32_t a = noeud.NumeroPere; a != 0 && niveau > 1;
             a = FArbre->GetNumeroPere(a)) {
            --niveau;
            if (FArbre->GetFrereSuivant(a) != 0) vertical(xNiveau(niveau), haut, cellule.Bottom);
        }
    }
}

}  // namespace vx
