/*
 * Shows the running program's controls as a tree and lets the selected ones be read and changed on
 * the spot. The constructor makes the tree, then the buttons, menu, inspector, debug report and
 * drag rules that work on it. Showing the form, toggling the invisibles or dropping a control
 * posts a rebuild message, which Dispatch turns into a call to Reconstruire. A change of selection
 * comes back through NodeChange, which reloads the inspector and the report. Property edits go the
 * other way: a handler writes to the controls through AppliquerAuxControles, then
 * RafraichirInspecteur reads them back.
 */
#include "support/espion/FicheEspionStructureF11.h"

#include <QApplication>
#include <QWidget>
#include <fstream>

#include "foundation/text/Format.h"
#include "foundation/text/Utf.h"
#include "support/espion/CarteSources.h"
#include "support/espion/InfosDebugEspion.h"
#include "support/espion/WCtrlFrameRect.h"
#include "ui/controls/boutons/VXButton.h"
#include "ui/controls/boutons/VXFlatBoutonImage.h"
#include "ui/controls/cases/VXRadioCheck.h"
#include "ui/controls/conteneurs/Cadre.h"
#include "ui/controls/conteneurs/PanneauSkin.h"
#include "ui/controls/glisser/DragControlVelmont.h"
#include "ui/controls/libelles/VXLabel.h"
#include "ui/controls/menus/VXPopupMenu.h"
#include "ui/controls/messages/I_MessageSimple.h"
#include "ui/controls/saisies/ComboSkin.h"
#include "ui/controls/saisies/EditionSkin.h"
#include "ui/controls/saisies/SpinEdit.h"
#include "ui/controls/visionneuse/VisionneuseHtml.h"
#include "ui/drawing/couleurs/JeuxCouleurs.h"
#include "ui/forms/couleurs/VXColorDialog.h"
#include "ui/forms/fichiers/DialogueSystemeFichiers.h"
#include "ui/grid/panneau/VXCustomSkinListe.h"
#include "ui/listviews/inspection/InspectionControles.h"
#include "ui/selection/arbre/VXTreeviewListe.h"
#include "ui/window/Fenetres.h"
#include "ui/window/MetriquesSysteme.h"
#include "ui/window/Touches.h"
#include "ui/window/controles/ControleDefilant.h"
#include "ui/window/controles/Fiche.h"
#include "ui/window/controles/Panneau.h"
#include "ui/window/curseurs/Curseurs.h"
#include "ui/window/menus/Menus.h"
#include "ui/window/saisie/Focus.h"
#include "ui/window/systeme/SystemeFenetresQt.h"

namespace vx {

namespace {

constexpr char16_t kTitre[] = u"Emplacement contrôle sous le curseur";
// Reconstruire replaces %d with the tree's greatest level, which is known once the tree is filled;
// the hint is therefore set again at each rebuild.
constexpr char16_t kHintProfond[] = u"Afficher le noeud le plus profond dans l'arbre [%d]";
constexpr char16_t kAucunConseil[] = u"Aucun conseil disponible dans cet arbre";
constexpr char16_t kSuggestions[] = u"Suggestions";

// A tool button of the tree: the character drawn as its icon and its hint. The click is not part
// of the entry, as CreerBoutons binds it by position.
struct TypeBoutonOutil {
    TypeCodeChar Glyphe;
    const char16_t* Hint;
};

// The order matters: CreerBoutons binds the clicks by index, Reconstruire rewrites the hint of
// index 3, and index 4 is set up as a toggle. Moving an entry means moving those indexes too.
constexpr TypeBoutonOutil kBoutons[5] = {
    {0xF090, u"Aller au contrôle qui était focused au moment de l'apparition de cette fiche"},
    {0xF245,
     u"Cette fiche déploie et sélectionne automatiquement le contrôle placé sous le curseur lors "
     u"de son apparition.\r\nCliquer ici pour resélectionner ce contrôle."},
    {0xF059,
     u"Sélectionner tous les noeuds représentant des contrôles avec de potentielles anomalies "
     u"détectées"},
    {0xF0CB, kHintProfond},
    {0xF070, u"Afficher/Masquer les invisibles"},
};

constexpr int kLargeur = 1020;
constexpr int kHauteur = 620;

// The position of a text is cast to TDrawingType when the user picks it, and the saved type is
// used as the index to select it again. The order must therefore match the enumeration; a text
// inserted in the middle would shift the choices after it.
constexpr const char16_t* kTypesDessin[] = {
    u"Ctrl + (Fils directs avec leur TabOrder)",
    u"Ctrl + Margins/Padding",
    u"Zone cliente et non cliente du Ctrl",
    u"Voir tous les ctrl identiques de la fiche/frame/scrollbox",
    u"Voir tous les ctrl identiques de la treeview",
    u"Sans surimpression",
};

// Same rule as above, with TAlign: the index chosen in CBAlign is cast to the alignment, and a
// control's alignment is shown by using it as the index.
constexpr const char16_t* kAlignements[] = {u"alNone",  u"alTop",    u"alBottom", u"alLeft",
                                            u"alRight", u"alClient", u"alCustom"};

// "Caption", "Hint", "Name": the text EdCaption edits, and its placeholder.
constexpr const char16_t* kTextes[] = {u"Caption", u"Hint", u"Name"};
// Read with the same index as kTextes, so both lists keep the same length and order.
constexpr const char16_t* kIndicatifs[] = {u"<pas de caption défini>", u"<pas de hint défini>",
                                           u"[PAS DE NOM]"};

}  // namespace

// The tree is created inside the initialiser list because FEspion is bound to it at its own
// construction. The order of the body counts as well: the parts that fill PanelBottom or hang on
// TVControls come after these two exist.
TFicheEspionStructureF11::TFicheEspionStructureF11(TComponent* AOwner, TypeParametresF11& AParams)
    : TVXSkinForm(AOwner, kTitre, 1),
      FParams(AParams),
      FEspion(*(TVControls = new TVXTreeviewListe(this))) {
    SetName(u"FicheEspionStructureF11");
    SetResizeable(true);
    SetMaximiser(true);
    // Lets the form's KeyDown see a key before the focused child does, so that Escape closes the
    // form from the tree or from an edit.
    KeyPreview = true;
    SetPosition(poScreenCenter);

    PanelBottom = new TVXSkinPanel(this);
    PanelBottom->SetName(u"PanelBottom");
    PanelBottom->SetParent(this);
    PanelBottom->SetAlign(alBottom);
    PanelBottom->SetHeight(24);
    LblInfos = new TVXLabel(this);
    LblInfos->SetName(u"LblInfos");
    LblInfos->SetParent(PanelBottom);
    LblInfos->SetAlign(alClient);
    LblInfos->SetLayout(tlCenter);

    TVControls->SetName(u"TVControls");
    TVControls->SetParent(this);
    TVControls->SetAlign(alClient);
    TVControls->SetActiverEdition(false);
    TVControls->SetActiverMultiSelection(true);
    TVControls->SetAvecBoutonRecherche(true);
    // The node received is not used: the refresh asks the tree for its last selected node, so a
    // multiple selection shows the properties of one control.
    TVControls->OnNodeChange = [this](TVXTreeviewListe*, std::uint32_t, const TypeTreeNode&) {
        NodeChange();
    };
    TVControls->SetOnNodeAccederHint([this](TVXTreeviewListe*, std::uint32_t N, const TypeTreeNode&,
                                            String& ATexte) { ATexte = FEspion.Hint(N); });
    TArbreEspion::InitialiserImages(*TVControls);
    CreerBoutons();
    CreerMenu();
    CreerInspecteur();
    CreerInfosDebug();
    CreerGlissement();
    // The saved overlay choice is restored by hand, once CreerInspecteur has made the combo.
    // SetTypeDessin would also refresh the inspector, and that needs FSurimpression, which is
    // created just below.
    FTypeDessin = FParams.DrawingType;
    CBCtrlInfos->SetItemIndex(FTypeDessin);
    FSurimpression = std::make_unique<TWCtrlFrameRect>();
    FSurimpression->SetArbre(TVControls);
    SetClientSize(kLargeur, kHauteur);
}

TFicheEspionStructureF11::~TFicheEspionStructureF11() {
    // The tree outlives this object's fields while the form frees its
    // children: nothing it tells may reach them.
    TVControls->OnNodeChange = nullptr;
    TVControls->OnTreeDragInfos = nullptr;
    TVControls->OnTreeDropInfos = nullptr;
    TVControls->SetOnNodeAccederHint(nullptr);
    // The overlay was given the tree through SetArbre, so it is destroyed here, while the tree
    // still exists.
    FSurimpression.reset();
    // A request still waiting has pushed an hourglass that Dispatch will no longer take off.
    // Without this line the whole application would keep that cursor after the form is gone.
    if (FReconstructionDemandee) QApplication::restoreOverrideCursor();
}

void TFicheEspionStructureF11::CreerBoutons() {
    for (int i = 0; i < 5; ++i) {
        TVXFlatBoutonImage* b = TVControls->AjouterBouton(/*AVertical*/ true, i);
        b->SetCaractereOrnafont(kBoutons[i].Glyphe, clNone);
        b->Hint = kBoutons[i].Hint;
        b->ShowHint = true;
        Boutons[i] = b;
    }
    Boutons[0]->OnClick = [this](TControl*) { AllerAuFocus(); };
    Boutons[1]->OnClick = [this](TControl*) { ReselectionnerCurseur(); };
    Boutons[2]->OnClick = [this](TControl*) { SelectionnerAnomalies(); };
    Boutons[3]->OnClick = [this](TControl*) { AfficherNoeudLePlusProfond(); };
    // A toggle that can come up again.
    Boutons[4]->SetGroupIndex(1);
    Boutons[4]->SetAllowAllUp(true);
    // Set without its event: the click handler asks for a rebuild, which has no place while the
    // form is still being built.
    Boutons[4]->SetDownSansEvenement(FParams.ShowInvisibles);
    Boutons[4]->OnClick = [this](TControl*) { BasculerInvisibles(Boutons[4]->GetDown()); };
}

// Adds the commands to the popup menu supplied by the tree instead of putting another menu in its
// place.
void TFicheEspionStructureF11::CreerMenu() {
    TVXPopupMenu* menu = TVControls->GetPopupMenu();
    // Gives back a plain pointer for the fields to keep. The menu holds the reference that keeps
    // the item alive, so the pointer is good for as long as the item stays in the menu.
    auto ajouter = [&](const char16_t* ACaption, const char16_t* ANom,
                       TMenuItem::TSurClic AClic) -> TMenuItem* {
        RefPtr<TMenuItem> item = NouvelElementMenu(ACaption, std::move(AClic), ANom);
        TMenuItem* r = item.get();
        menu->Items().Add(item);
        return r;
    };
    MnuBringToFront =
        ajouter(u"BringToFront", u"MnuBringToFront", [this](TMenuItem*) { AmenerAuPremierPlan(); });
    MnuSendToBack =
        ajouter(u"SendToBack", u"MnuSendToBack", [this](TMenuItem*) { EnvoyerALArrierePlan(); });
    MnuRemoveSizeConstraints = ajouter(u"Remove size constraints", u"MnuRemoveSizeConstraints",
                                       [this](TMenuItem*) { RetirerContraintesTaille(); });
    ajouter(u"-", u"", {});
    MnuExpandChilds =
        ajouter(u"Expand Childs", u"MnuExpandChilds", [this](TMenuItem*) { DeployerFils(); });
    MnuExportChilds =
        ajouter(u"Export Childs", u"MnuExportChilds", [this](TMenuItem*) { ExporterFils(); });
    ajouter(u"-", u"", {});
    // Has no action of its own: RefreshInfosDebug hands this item to RemplirCommandesDebug each
    // time the selected control's report is renewed.
    CmdDebug = ajouter(u"Commandes debug", u"CmdDebug", {});
}

// Stores the two pointers without rebuilding. Call it before the form is shown, since the rebuild
// requested by DoShow passes them to FEspion; later rebuilds pass the same two again.
void TFicheEspionStructureF11::SetControles(TControl* ACurseur, TControl* AFocus) {
    FCurseur = ACurseur;
    FFocus = AFocus;
}

void TFicheEspionStructureF11::DoShow() {
    TVXSkinForm::DoShow();
    DemanderReconstruction();
}

// The rebuild is posted, not run at once, so a click or drop handler of the tree returns before
// the nodes under it are replaced. Qt stacks override cursors and each push needs its own pop: the
// flag limits the push to the first request. Two requests in a row give one hourglass, two
// messages and one rebuild.
void TFicheEspionStructureF11::DemanderReconstruction() {
    if (!FReconstructionDemandee) QApplication::setOverrideCursor(CurseurQt(crHourGlass));
    FReconstructionDemandee = true;
    PostMessage(Handle(), WM_ESPION_RECONSTRUIRE, 0, 0);
}

void TFicheEspionStructureF11::Dispatch(TMessage& AMessage) {
    if (AMessage.Msg == WM_ESPION_RECONSTRUIRE) {
        // Several requests may wait: the first rebuilds, the others find
        // nothing left to do.
        if (!FReconstructionDemandee) return;
        // Lowered before the rebuild, not after, so that a request made while Reconstruire runs
        // pushes its own cursor and is served by its own message.
        FReconstructionDemandee = false;
        QApplication::restoreOverrideCursor();
        Reconstruire();
        return;
    }
    TVXSkinForm::Dispatch(AMessage);
}

// Fills the tree, then selects the control under the cursor, then the memorised one if it has a
// node; the later choice wins. A node number of 0 means that the control has no node. FMemorise is
// not cleared here, so later rebuilds return to the same control until another is memorised.
void TFicheEspionStructureF11::Reconstruire() {
    FNumeros = FEspion.Construire(FCurseur, FFocus, FMemorise, FParams.ShowInvisibles);
    Boutons[3]->Hint = Format(kHintProfond, {TVControls->GetNiveauMax()});
    LblInfos->SetCaption(TexteRessources());
    ReselectionnerCurseur();
    if (FMemorise && FNumeros.Memorise != 0) TVControls->SelectionnerNoeud(FNumeros.Memorise);
    EssayerDonnerFocus(TVControls);
}

// When the focused control has no node, the selection stays as it was.
void TFicheEspionStructureF11::AllerAuFocus() {
    if (FNumeros.Focus != 0) TVControls->SelectionnerNoeud(FNumeros.Focus);
}

void TFicheEspionStructureF11::ReselectionnerCurseur() {
    if (FNumeros.Curseur != 0) TVControls->SelectionnerNoeud(FNumeros.Curseur);
}

// With no anomaly to show, a message says so and the current selection is kept.
void TFicheEspionStructureF11::SelectionnerAnomalies() {
    const std::vector<std::uint32_t> noeuds = FEspion.NoeudsAnomalies();
    if (noeuds.empty()) {
        I_MessageSimple::AfficherMessage(true, kAucunConseil, kSuggestions, tmsInformation,
                                         TypeBoutonsMessageSimple{bmsOK}, nullptr, true, true, 0,
                                         0);
        return;
    }
    // The nodes are brought into view one by one, then selected in a single call. Selecting
    // several at once relies on the multiple selection switched on in the constructor.
    for (const std::uint32_t n : noeuds) TVControls->RendreNoeudVisible(n);
    TVControls->SelectionnerNoeuds(noeuds);
}

void TFicheEspionStructureF11::AfficherNoeudLePlusProfond() {
    // Cleared before the search, so a tree that yields no deepest node ends with nothing selected.
    TVControls->SelectionnerNoeuds({});
    if (const std::uint32_t n = FEspion.NoeudLePlusProfond(); n != 0)
        TVControls->SelectionnerNoeud(n);
}

// Remembers the selected control itself and not its node number: numbers belong to one filling of
// the tree, while the control can be found again in the next. The setting is stored first because
// Reconstruire reads it from FParams.
void TFicheEspionStructureF11::BasculerInvisibles(bool AAfficher) {
    FParams.ShowInvisibles = AAfficher;
    FMemorise = ControleSelectionne();
    DemanderReconstruction();
}

// Nodes that stand for no control are skipped, so the result can be shorter than the selection, or
// empty. Group edits work on this list.
std::vector<TControl*> TFicheEspionStructureF11::ControlesSelectionnes() const {
    std::vector<TControl*> r;
    for (const std::uint32_t n : TVControls->GetNoeudsSelectionnes())
        if (TControl* c = FEspion.Controle(n)) r.push_back(c);
    return r;
}

// The control of the node selected last, whose properties the inspector shows. Callers must expect
// null, as a node may have no control.
TControl* TFicheEspionStructureF11::ControleSelectionne() const {
    return FEspion.Controle(TVControls->GetDernierNoeudSelectionne());
}

// Acts on the Qt widget directly: raise() puts it above its siblings. A control without a parent
// has no siblings here and is left alone, and one that is not a TWinControl is dropped by the
// cast. The parent is repainted because what overlaps inside it has changed.
void TFicheEspionStructureF11::AmenerAuPremierPlan() {
    auto* w = dynamic_cast<TWinControl*>(ControleSelectionne());
    if (w && w->Parent() && w->Widget()) w->Widget()->raise();
    if (w && w->Parent()) w->Parent()->Invalidate();
}

// The reverse of AmenerAuPremierPlan, under the same conditions: lower() puts the widget beneath
// its siblings.
void TFicheEspionStructureF11::EnvoyerALArrierePlan() {
    auto* w = dynamic_cast<TWinControl*>(ControleSelectionne());
    if (w && w->Parent() && w->Widget()) w->Widget()->lower();
    if (w && w->Parent()) w->Parent()->Invalidate();
}

// Gives each selected window control an empty set of constraints in place of its own; other kinds
// of control are passed over.
void TFicheEspionStructureF11::RetirerContraintesTaille() {
    for (TControl* c : ControlesSelectionnes())
        if (dynamic_cast<TWinControl*>(c)) c->SetConstraints({});
}

void TFicheEspionStructureF11::DeployerFils() {
    if (const std::uint32_t n = TVControls->GetDernierNoeudSelectionne(); n != 0)
        TVControls->DeployerNoeud(n, false);
}

// Asks for the path and leaves the writing to ExporterFilsVers, which can also be called with a
// known path and no dialogue. A cancelled dialogue returns false, like a failed export.
bool TFicheEspionStructureF11::ExporterFils() {
    String chemin;
    if (!TVXDialogueFichiers::ChoisirFichierPourSauvegarde(chemin, u"Texte (*.txt)|*.txt", u".txt",
                                                           u"", u"", u"", {}, this))
        return false;
    return ExporterFilsVers(chemin);
}

// Writes the lines of the last selected node as UTF-8. Returns false silently when nothing is
// selected, and false after an error message when the file cannot be opened or written.
bool TFicheEspionStructureF11::ExporterFilsVers(const String& AChemin) {
    const std::uint32_t n = TVControls->GetDernierNoeudSelectionne();
    if (n == 0) return false;
    // Binary mode keeps the '\n' written below as a single byte on Windows too; trunc replaces the
    // content of an existing file.
    std::ofstream f(Utf16VersUtf8(AChemin), std::ios::binary | std::ios::trunc);
    if (!f) {
        I_MessageSimple::AfficherErreur(u"Impossible d'écrire le fichier " + AChemin);
        return false;
    }
    for (const String& ligne : FEspion.LignesExport(n)) f << Utf16VersUtf8(ligne) << '\n';
    // The stream buffers what it is given, so a write error such as a full disk may appear only
    // when the buffer is emptied. Flushing first makes the test below cover the last lines as
    // well.
    f.flush();
    if (!f) {
        I_MessageSimple::AfficherErreur(u"Impossible d'écrire le fichier " + AChemin);
        return false;
    }
    return true;
}

void TFicheEspionStructureF11::NodeChange() {
    RafraichirInspecteur();
    RefreshInfosDebug();
    // The focus stays where it is while the search bar is open. Otherwise a search that moves the
    // selection would take the focus from the bar in the middle of typing.
    if (!TVControls->BarreRechercheVisible()) EssayerDonnerFocus(TVControls);
}

// Only Escape without a modifier closes the form; Shift+Escape, for example, goes on to the base
// class. Setting AKey to 0 marks the key as handled, so nothing further acts on it.
void TFicheEspionStructureF11::KeyDown(WORD& AKey, TShiftState AShift) {
    if (AKey == VK_ESCAPE && AShift == 0) {
        SetModalResult(mrCancel);
        AKey = 0;
        return;
    }
    TVXSkinForm::KeyDown(AKey, AShift);
}

}  // namespace vx

namespace vx {

namespace {

// Creates a control that AOwner owns and AParent displays, so callers keep the pointer without
// having to delete it.
template <class T>
T* PlacerControle(TComponent* AOwner, TWinControl* AParent, const char16_t* ANom, int X, int Y,
                  int L, int H) {
    auto* c = new T(AOwner);
    c->SetName(ANom);
    c->SetParent(AParent);
    c->SetBounds(X, Y, L, H);
    return c;
}

// The height of 20 is that of the edits placed beside these labels; with the text centred
// vertically, label and edit line up.
TVXLabel* Libelle(TComponent* AOwner, TWinControl* AParent, const char16_t* ATexte, int X, int Y,
                  int L) {
    auto* l = PlacerControle<TVXLabel>(AOwner, AParent, u"", X, Y, L, 20);
    l->SetCaption(ATexte);
    l->SetLayout(tlCenter);
    return l;
}

}  // namespace

// Lays out the bottom panel (names, texts, info lines) and the right panel (properties). Positions
// are fixed numbers; on the right, y is the running top of the next row, so a row added there must
// advance it to push the following ones down.
void TFicheEspionStructureF11::CreerInspecteur() {
    // The name grid and the info lines, above the resource counters.
    PanelBottom->SetHeight(172);
    LblInfos->SetAlign(alBottom);
    LblInfos->SetHeight(20);
    auto* grille = PlacerControle<TVXSkinPanel>(this, PanelBottom, u"GridNames", 0, 0, 420, 170);
    grille->SetAlign(alLeft);
    // The three arrays go together by index: entry i gives the label, the field and the name of
    // row i, whose top is 4 + i * 24. The fifth row (i = 4) starts at 100 and ends at 120, just
    // above the text row placed at 126.
    const char16_t* libelles[] = {u"Name", u"Unit ", u"Class Unit ", u"Owner", u"Class "};
    // Addresses of the members, so that the loop below fills the fields themselves.
    TVXEdit** edits[] = {&EdName, &EdUnit, &EdClassUnit, &EdOwner, &EdClassName};
    const char16_t* noms[] = {u"EdName", u"EdUnit", u"EdClassUnit", u"EdOwner", u"EdClassName"};
    for (int i = 0; i < 5; ++i) {
        Libelle(this, grille, libelles[i], 4, 4 + i * 24, 76);
        *edits[i] = PlacerControle<TVXEdit>(this, grille, noms[i], 82, 4 + i * 24, 330, 20);
        (*edits[i])->SetReadOnly(true);
    }
    // The source files of the two classes, opened from the build's table.
    EdUnit->SetWidth(210);
    // Narrowed from 330 to make room on the row: the field starts at 82 and now ends at 292, and
    // the buttons begin at 296.
    EdClassUnit->SetWidth(210);
    // Sized to the grid, not to their captions.
    auto bouton = [&](const char16_t* ANom, const char16_t* ATexte, int X, int Y, int L) {
        auto* b = new TVXButton(this);
        b->SetName(ANom);
        b->SetParent(grille);
        b->SetAutoSize(false);
        b->SetCaption(ATexte);
        b->SetBounds(X, Y, L, 24);
        return b;
    };
    // The widths add up to the right edge of the long fields, 82 + 330 = 412: this button runs
    // from 296 to 388 and the arrow beside it from 388 to 412, while the button of the next row
    // covers 296 to 412 alone.
    BtnOpenUnit = bouton(u"BtnOpenUnit", u"OPEN UNIT", 296, 26, 92);
    BtnOpenUnit->OnClick = [this](TControl*) { OuvrirUnite(); };
    // What the unit's files include, grouped by their comments.
    BtnDropDownUses = bouton(u"BtnDropDownUses", u"▼", 388, 26, 24);
    BtnDropDownUses->Hint = u"Uses";
    BtnDropDownUses->ShowHint = true;
    PopupMenuUses = Creer<TVXPopupMenu>();
    // The menu is filled again at each click because it depends on the selected control; nothing
    // pops up when there is nothing to list. The point {0, Height()} is the button's lower left
    // corner, turned into screen coordinates for Popup.
    BtnDropDownUses->OnClick = [this](TControl*) {
        if (!RemplirMenuUses()) return;
        const TPoint p = BtnDropDownUses->ClientToScreen({0, BtnDropDownUses->Height()});
        PopupMenuUses->Popup(p.X, p.Y);
    };
    BtnOpenClassUnit = bouton(u"BtnOpenClassUnit", u"OPEN CLASS UNIT", 296, 50, 116);
    BtnOpenClassUnit->OnClick = [this](TControl*) { OuvrirUniteClasse(); };
    CBChangeString = PlacerControle<TVXComboBox>(this, grille, u"CBChangeString", 4, 126, 76, 20);
    for (const char16_t* t : kTextes) CBChangeString->Add(t);
    // Chosen before OnChange is connected, so that no event can reach AfficherTexte while
    // EdCaption does not exist yet.
    CBChangeString->SetItemIndex(0);
    CBChangeString->OnChange = [this](TControl*) { AfficherTexte(); };
    EdCaption = PlacerControle<TVXEdit>(this, grille, u"EdCaption", 82, 126, 210, 20);
    BtnApplyString = PlacerControle<TVXButton>(this, grille, u"BtnApplyString", 296, 124, 116, 24);
    BtnApplyString->SetCaption(u"▶ Appliquer Texte");
    BtnApplyString->OnClick = [this](TControl*) { AppliquerTexte(); };
    HVLog = new TVXHTMLViewer(this);
    HVLog->SetName(u"HVLog");
    HVLog->SetParent(PanelBottom);
    HVLog->SetAlign(alClient);
    HVLog->Font().SetName(u"Courier New");

    // The property panel.
    PanelRight = new TVXSkinPanel(this);
    PanelRight->SetName(u"PanelRight");
    PanelRight->SetParent(this);
    PanelRight->SetAlign(alRight);
    PanelRight->SetWidth(300);
    TWinControl* p = PanelRight;
    int y = 2;
    Libelle(this, p, u" Options", 2, y, 290);
    y += 22;
    // Makes a check box and binds its effect to the selected controls. ACase refers to the member
    // to fill, while the handler keeps its own copies of the pointer and the effect, since it
    // outlives this call. The state is read once before any control is touched, so the whole
    // selection gets the same value. An empty effect leaves a box without a handler, which merely
    // shows a state.
    auto caseACocher = [&](TVXCheckBox*& ACase, const char16_t* ANom, const char16_t* ATexte, int X,
                           int Y, int L, std::function<void(TControl*, bool)> AEffet) {
        ACase = PlacerControle<TVXCheckBox>(this, p, ANom, X, Y, L, 20);
        ACase->SetCaption(ATexte);
        TVXCheckBox* c = ACase;
        if (!AEffet) return;
        ACase->OnClick = [this, c, AEffet](TControl*) {
            const bool etat = c->Checked();
            AppliquerAuxControles(ControlesSelectionnes(),
                                  [&](TControl* AControle) { AEffet(AControle, etat); });
            TVControls->Invalidate();
            RafraichirInspecteur();
        };
    };
    caseACocher(CBEnabled, u"CBEnabled", u"Enabled", 4, y, 90,
                [](TControl* C, bool A) { C->SetEnabled(A); });
    caseACocher(CBVisible, u"CBVisible", u"Visible", 96, y, 90,
                [](TControl* C, bool A) { C->SetVisible(A); });
    caseACocher(CBShowHint, u"CBShowHint", u"ShowHint", 188, y, 100,
                [](TControl* C, bool A) { C->ShowHint = A; });
    y += 24;
    Libelle(this, p, u"FontSize", 4, y, 70);
    EdFontSize = PlacerControle<TVXSpinEdit>(this, p, u"EdFontSize", 76, y, 70, 20);
    EdFontSize->OnChange = [this](TControl*) {
        const int taille = static_cast<int>(EdFontSize->Value());
        AppliquerAuxControles(ControlesSelectionnes(),
                              [&](TControl* C) { C->Font().SetSize(taille); });
        RafraichirInspecteur();
    };
    y += 24;
    Libelle(this, p, u"Color", 4, y, 40);
    EdColor = PlacerControle<TVXEdit>(this, p, u"EdColor", 46, y, 206, 20);
    PColor = PlacerControle<TPanel>(this, p, u"PColor", 256, y, 30, 20);
    y += 24;
    Libelle(this, p, u"Font", 4, y, 40);
    EdFtClr = PlacerControle<TVXEdit>(this, p, u"EdFtClr", 46, y, 206, 20);
    PFtClr = PlacerControle<TPanel>(this, p, u"PFtClr", 256, y, 30, 20);
    EdColor->SetReadOnly(true);
    EdFtClr->SetReadOnly(true);
    // The field shows the colour's name and the small panel the colour itself; a double click on
    // either opens the same choice.
    for (TControl* c : {static_cast<TControl*>(EdColor), static_cast<TControl*>(PColor)})
        c->OnDblClick = [this](TControl*) { ChoisirCouleurFond(); };
    for (TControl* c : {static_cast<TControl*>(EdFtClr), static_cast<TControl*>(PFtClr)})
        c->OnDblClick = [this](TControl*) { ChoisirCouleurPolice(); };
    // One dialogue serves both the background and the font colour, so each choice puts its own
    // starting colour in it before Execute.
    VXColorDialog = new TVXColorDialog(this);
    y += 26;
    Libelle(this, p, u" Box Model", 2, y, 290);
    y += 22;
    CBAlign = PlacerControle<TVXComboBox>(this, p, u"CBAlign", 4, y, 100, 20);
    for (const char16_t* a : kAlignements) CBAlign->Add(a);
    CBAlign->OnChange = [this](TControl*) {
        const int i = CBAlign->ItemIndex();
        // No item chosen gives -1, which is no TAlign value and must not reach the cast below.
        if (i < 0) return;
        AppliquerAuxControles(ControlesSelectionnes(),
                              [&](TControl* C) { C->SetAlign(static_cast<TAlign>(i)); });
        RafraichirInspecteur();
    };
    caseACocher(CBAlignWithMargins, u"CBAlignWithMargins", u"AlignWithMargins", 110, y, 180,
                [](TControl* C, bool A) { C->SetAlignWithMargins(A); });
    y += 24;
    // Makes one number field of the box model. The range goes below zero because a control may lie
    // partly outside its parent. Any change applies the whole set through AppliquerBornes, then
    // the focus is put back on the edited field so that typing can go on.
    auto numerique = [&](TVXSpinEdit*& AEdit, const char16_t* ANom, int X, int Y) {
        AEdit = PlacerControle<TVXSpinEdit>(this, p, ANom, X, Y, 58, 20);
        AEdit->SetMinValue(-100000);
        AEdit->SetMaxValue(100000);
        TVXSpinEdit* e = AEdit;
        AEdit->OnChange = [this, e](TControl*) {
            AppliquerBornes();
            EssayerDonnerFocus(e);
        };
    };
    const char16_t* rangees[] = {u"Bounds", u"Margins", u"Padding"};
    // Rows follow rangees and columns run left to right at 58, 118, 178 and 238; the last one ends
    // at 296, inside the panel's 300. The last two columns hold a width and a height in the first
    // row, but right and bottom values in the other two.
    TVXSpinEdit** bornes[3][4] = {{&EdLeft, &EdTop, &EdWidth, &EdHeight},
                                  {&EdMgLeft, &EdMgTop, &EdMgRight, &EdMgBottom},
                                  {&EdPdLeft, &EdPdTop, &EdPdRight, &EdPdBottom}};
    const char16_t* nomsBornes[3][4] = {{u"EdLeft", u"EdTop", u"EdWidth", u"EdHeight"},
                                        {u"EdMgLeft", u"EdMgTop", u"EdMgRight", u"EdMgBottom"},
                                        {u"EdPdLeft", u"EdPdTop", u"EdPdRight", u"EdPdBottom"}};
    for (int r = 0; r < 3; ++r) {
        Libelle(this, p, rangees[r], 4, y, 54);
        for (int i = 0; i < 4; ++i) numerique(*bornes[r][i], nomsBornes[r][i], 58 + i * 60, y);
        y += 24;
    }
    // This title is too long for one row of 290. It is made like the others, then wrapped and
    // given a height of 34 for two lines. Automatic sizing goes off before the new bounds, or the
    // label could fit itself to its text again.
    TVXLabel* titre = Libelle(
        this, p, u" Informations affichées en surimpression pour le ctrl sélectionné", 2, y, 290);
    titre->SetAutoSize(false);
    titre->SetWordWrap(true);
    titre->SetBounds(2, y, 290, 34);
    y += 36;
    CBCtrlInfos = PlacerControle<TVXComboBox>(this, p, u"CBCtrlInfos", 4, y, 288, 20);
    for (const char16_t* t : kTypesDessin) CBCtrlInfos->Add(t);
    CBCtrlInfos->OnChange = [this](TControl*) {
        if (CBCtrlInfos->ItemIndex() >= 0)
            SetTypeDessin(static_cast<TDrawingType>(CBCtrlInfos->ItemIndex()));
    };
    y += 26;
    Libelle(this, p, u"StyleElements", 4, y, 100);
    y += 20;
    // The layer draws every part of every control in the skin: there is no
    // per-control choice of style elements to show or change.
    caseACocher(CBseBorder, u"CBseBorder", u"seBorder", 4, y, 90, {});
    caseACocher(CBseClient, u"CBseClient", u"seClient", 96, y, 90, {});
    caseACocher(CBseFont, u"CBseFont", u"seFont", 188, y, 90, {});
    for (TVXCheckBox* c : {CBseBorder, CBseClient, CBseFont}) {
        c->SetEnabled(false);
        c->Hint = u"n/a";
        c->ShowHint = true;
    }
    y += 24;
    // The test is made for each control: in a mixed selection, those whose automatic size cannot
    // be set are passed over. The same test greys the box in RafraichirInspecteur.
    caseACocher(CBAutosize, u"CBAutosize", u"Autosize", 4, y, 140, [](TControl* C, bool A) {
        if (AutosizeReglable(C)) C->SetAutoSize(A);
    });
    caseACocher(CBDoubleBuffered, u"CBDoubleBuffered", u"DoubleBuffered", 148, y, 140, {});
    // Every window here is double-buffered by the toolkit.
    CBDoubleBuffered->SetEnabled(false);
    CBDoubleBuffered->Hint = u"n/a";
    CBDoubleBuffered->ShowHint = true;
    y += 24;
    // Shared by the two scroll boxes, it reads both of them and ignores the state it receives,
    // because a list has a single style for the two directions. Ticking VScroll while HScroll is
    // ticked gives ssBoth; with neither ticked the style is ssNone. A scrolling container takes
    // its two bars separately, and other controls are left untouched.
    auto defilement = [this](TControl* C, bool) {
        const bool h = CBHScroll->Checked(), v = CBVScroll->Checked();
        if (auto* l = dynamic_cast<TVXCustomSkinListe*>(C)) {
            l->SetScrollBars(h && v ? ssBoth : h ? ssHorizontal : v ? ssVertical : ssNone);
            return;
        }
        auto* d = dynamic_cast<TScrollingWinControl*>(C);
        if (!d) return;
        // A range just beyond the client area, so that the bar shows.
        const int ppi = d->CurrentPPI();
        // With a client width of 400 and a bar of 17 pixels, for example, the range becomes 417,
        // which no longer fits in the view. A range of 0 leaves nothing to scroll.
        d->HorzScrollBar().SetRange(h ? d->ClientWidth() + GetSystemMetricsForDpi(SM_CXVSCROLL, ppi)
                                      : 0);
        d->HorzScrollBar().SetVisible(h);
        d->VertScrollBar().SetRange(
            v ? d->ClientHeight() + GetSystemMetricsForDpi(SM_CYVSCROLL, ppi) : 0);
        d->VertScrollBar().SetVisible(v);
    };
    caseACocher(CBHScroll, u"CBHScroll", u"HScroll", 4, y, 90, defilement);
    caseACocher(CBVScroll, u"CBVScroll", u"VScroll", 96, y, 90, defilement);
}

// Keeps three places in step: the field used for drawing, the saved setting and the combo. The
// refresh at the end redraws the overlay in the new type, or hides it when no control is selected.
void TFicheEspionStructureF11::SetTypeDessin(TDrawingType AType) {
    FTypeDessin = AType;
    FParams.DrawingType = AType;
    CBCtrlInfos->SetItemIndex(AType);
    RafraichirInspecteur();
}

// Draws the overlay for the control, or hides it when the type is dtNone. What to draw is worked
// out by CalculerSurimpression; the overlay then draws the result and supplies the width of a
// digit for that calculation.
void TFicheEspionStructureF11::DessinerSurimpression(TControl* C) {
    if (FTypeDessin == dtNone) {
        FSurimpression->Cacher();
        return;
    }
    FSurimpression->Montrer();
    FSurimpression->Dessiner(CalculerSurimpression(C, FTypeDessin, FEspion, *TVControls,
                                                   FSurimpression->LargeurChiffre()));
    // The overlay has just been shown over the program's windows; the spy comes back to the front
    // so that it stays within reach.
    BringToFront();
}

// A combo without a choice (-1) counts as 0, the caption. The placeholder follows the combo even
// when no control is selected; the text is then left as it was.
void TFicheEspionStructureF11::AfficherTexte() {
    TControl* c = ControleSelectionne();
    const int i = std::max(0, CBChangeString->ItemIndex());
    EdCaption->SetTexteIndicatif(kIndicatifs[i]);
    if (!c) return;
    EdCaption->SetText(i == 0 ? c->Caption() : i == 1 ? c->Hint : c->Name());
}

// Writes to the last selected control alone, unlike the check boxes, which act on the whole
// selection: a component's name has to be unique within its owner. The refresh then shows the text
// that the control really holds.
void TFicheEspionStructureF11::AppliquerTexte() {
    TControl* c = ControleSelectionne();
    if (!c) return;
    const int i = std::max(0, CBChangeString->ItemIndex());
    const String texte = EdCaption->Text();
    AppliquerAuxControles({c}, [&](TControl* C) {
        if (i == 0)
            C->SetCaption(texte);
        else if (i == 1)
            C->Hint = texte;
        else
            C->SetName(texte);
    });
    RafraichirInspecteur();
}

// The dialogue starts from the colour of the last selected control, and cancelling it changes
// nothing. The chosen colour goes to the labels of the selection; controls of other kinds keep
// theirs.
void TFicheEspionStructureF11::ChoisirCouleurFond() {
    TControl* c = ControleSelectionne();
    if (!c) return;
    VXColorDialog->Color = c->Color();
    if (!VXColorDialog->Execute()) return;
    const TColor couleur = VXColorDialog->Color;
    AppliquerAuxControles(ControlesSelectionnes(), [&](TControl* C) {
        if (auto* l = dynamic_cast<TVXLabel*>(C)) {
            // A transparent label does not paint its background, so the colour would not show
            // without this.
            l->SetTransparent(false);
            l->SetColor(couleur);
        }
    });
    RafraichirInspecteur();
}

// Works like the background choice, but the font colour goes to selected controls of any kind.
// Each is invalidated so that the new colour appears at once.
void TFicheEspionStructureF11::ChoisirCouleurPolice() {
    TControl* c = ControleSelectionne();
    if (!c) return;
    VXColorDialog->Color = c->Font().Color();
    if (!VXColorDialog->Execute()) return;
    const TColor couleur = VXColorDialog->Color;
    AppliquerAuxControles(ControlesSelectionnes(), [&](TControl* C) {
        C->Font().SetColor(couleur);
        C->Invalidate();
    });
    RafraichirInspecteur();
}

// Reads the twelve fields together, whichever of them was edited. In a multiple selection the
// controls therefore all receive the bounds and margins on display, not just the value that was
// typed.
void TFicheEspionStructureF11::AppliquerBornes() {
    auto v = [](TVXSpinEdit* E) { return static_cast<int>(E->Value()); };
    // TRect holds edges and not sizes, so width and height are added to the origin: Left 10 and
    // Width 200 give a right edge of 210.
    const TRect r{v(EdLeft), v(EdTop), v(EdLeft) + v(EdWidth), v(EdTop) + v(EdHeight)};
    const TMargins m{v(EdMgLeft), v(EdMgTop), v(EdMgRight), v(EdMgBottom)};
    const TPadding pd{v(EdPdLeft), v(EdPdTop), v(EdPdRight), v(EdPdBottom)};
    AppliquerAuxControles(ControlesSelectionnes(), [&](TControl* C) {
        C->SetMargins(m);
        // Padding belongs to window controls; on any other control the four padding fields are
        // ignored.
        if (auto* w = dynamic_cast<TWinControl*>(C)) w->SetPadding(pd);
        C->SetBoundsRect(r);
        C->Invalidate();
    });
    RafraichirInspecteur();
}

// Reads the last selected control into the fields of the inspector and redraws the overlay. It
// runs on each change of selection and again after property edits, so the fields show what the
// control kept, which may differ from what was typed. With nothing selected the overlay is hidden
// and the fields keep their last content.
void TFicheEspionStructureF11::RafraichirInspecteur() {
    TControl* c = ControleSelectionne();
    if (!c) {
        FSurimpression->Cacher();
        return;
    }
    // In view in every scrolling parent that shows, innermost first, so
    // that the overlay lands on the control itself.
    for (TControl* enfant = c; enfant->Parent(); enfant = enfant->Parent())
        if (auto* d = dynamic_cast<TScrollingWinControl*>(enfant->Parent()); d && d->Showing())
            d->ScrollInView(enfant);
    DessinerSurimpression(c);
    // Kept for later clicks: the open buttons and the Uses menu work from these two names, not
    // from the selection. The first is the class of the enclosing form or frame, the second that
    // of the control; they are equal when the control is itself a form.
    FClasseUnite = NomClasseControle(FicheOuCadreDe(c));
    FClasseControle = NomClasseControle(c);
    // FichierDeClasse returns an empty text for a class its table lacks; the field then shows n/a.
    auto fichier = [](const String& AClasse) {
        const String f = FichierDeClasse(AClasse);
        return f.empty() ? String(u"n/a") : f;
    };
    EdUnit->SetText(fichier(FClasseUnite));
    EdClassUnit->SetText(fichier(FClasseControle));
    EdFontSize->SetValue(c->Font().Size());
    EdName->SetText(NomOuPasDeNom(c));
    EdClassName->SetText(CheminClasses(c, u"TControl"));
    const TComponent* proprietaire = c->Owner();
    // An owner named Fiche1 of class TFiche reads "Fiche1 :TFiche", and a control without an owner
    // reads "nil". Applying typeid to the object, not to the pointer, gives the owner's real class
    // and not TComponent.
    EdOwner->SetText(proprietaire ? (proprietaire->Name().empty() ? String(u"[PAS DE NOM]")
                                                                  : proprietaire->Name()) +
                                        u" :" + NomClasseDeType(typeid(*proprietaire).name())
                                  : String(u"nil"));

    // Null for a control that is not a window: its padding fields are then greyed and show zeros.
    auto* w = dynamic_cast<TWinControl*>(c);
    // The alignment decides which of the four bounds may be typed; those it governs itself are
    // greyed.
    const TypeBornesLibres libres = BornesLibres(c->Align());
    EdLeft->SetEnabled(libres.Left);
    EdWidth->SetEnabled(libres.Width);
    EdTop->SetEnabled(libres.Top);
    EdHeight->SetEnabled(libres.Height);
    for (TVXSpinEdit* e : {EdPdLeft, EdPdTop, EdPdRight, EdPdBottom}) e->SetEnabled(w != nullptr);
    CBAlignWithMargins->SetEnabled(c->Align() != alNone);
    CBAlignWithMargins->SetCheckedSansEvenement(c->AlignWithMargins());
    // Reads the box set just above, so it must stay after it: the margins can be edited only while
    // AlignWithMargins is ticked.
    for (TVXSpinEdit* e : {EdMgLeft, EdMgTop, EdMgRight, EdMgBottom})
        e->SetEnabled(CBAlignWithMargins->Checked());

    // A scrolling container reports the bars that are visible, a list the style it was given. Any
    // other control leaves both false, with the two boxes greyed.
    bool barreH = false, barreV = false;
    auto* defilant = dynamic_cast<TScrollingWinControl*>(c);
    auto* liste = dynamic_cast<TVXCustomSkinListe*>(c);
    if (defilant) {
        barreH = defilant->HorzScrollBar().IsScrollBarVisible();
        barreV = defilant->VertScrollBar().IsScrollBarVisible();
    } else if (liste) {
        const TScrollStyle b = liste->ScrollBars();
        barreH = b == ssHorizontal || b == ssBoth;
        barreV = b == ssVertical || b == ssBoth;
    }
    CBHScroll->SetEnabled(defilant || liste);
    CBVScroll->SetEnabled(defilant || liste);
    CBHScroll->SetCheckedSansEvenement(barreH);
    CBVScroll->SetCheckedSansEvenement(barreV);
    CBAutosize->SetEnabled(AutosizeReglable(c));
    // Relies on the enabled state set on the line before: a control whose automatic size cannot be
    // set shows an unticked box, whatever its own AutoSize says.
    CBAutosize->SetCheckedSansEvenement(CBAutosize->Enabled() && c->AutoSize());

    // Filled without events. Otherwise setting EdLeft would run AppliquerBornes while the fields
    // after it still hold the previous control's values, and those would be written onto the new
    // control.
    EdLeft->SetValueSansEvenement(c->Left());
    EdTop->SetValueSansEvenement(c->Top());
    EdWidth->SetValueSansEvenement(c->Width());
    EdHeight->SetValueSansEvenement(c->Height());
    const TMargins& m = c->Margins();
    EdMgLeft->SetValueSansEvenement(m.Left);
    EdMgTop->SetValueSansEvenement(m.Top);
    EdMgRight->SetValueSansEvenement(m.Right);
    EdMgBottom->SetValueSansEvenement(m.Bottom);
    const TPadding pd = w ? w->Padding() : TPadding{0, 0, 0, 0};
    EdPdLeft->SetValueSansEvenement(pd.Left);
    EdPdTop->SetValueSansEvenement(pd.Top);
    EdPdRight->SetValueSansEvenement(pd.Right);
    EdPdBottom->SetValueSansEvenement(pd.Bottom);
    CBEnabled->SetCheckedSansEvenement(c->Enabled());
    CBVisible->SetCheckedSansEvenement(c->Visible());
    CBShowHint->SetCheckedSansEvenement(c->ShowHint);
    CBAlign->SetItemIndex(c->Align());
    EdColor->SetText(VXJeuxCouleurs::NomCouleurDebug(c->Color()));
    PColor->SetColor(c->Color());
    EdFtClr->SetText(VXJeuxCouleurs::NomCouleurDebug(c->Font().Color()));
    PFtClr->SetColor(c->Font().Color());
    AfficherTexte();

    FLignes = LignesInfos(c);
    FHtmlInfos = HtmlLignesInfos(FLignes);
    HVLog->SetHTMLString(FHtmlInfos);
}

}  // namespace vx

namespace vx {

// Builds the right-hand report: a strip of filter boxes above an HTML view. The boxes start from
// the saved choices, and RefreshInfosDebug reads them each time it composes the report.
void TFicheEspionStructureF11::CreerInfosDebug() {
    PanelFiltres = new TVXSkinPanel(this);
    PanelFiltres->SetName(u"PanelFiltres");
    PanelFiltres->SetParent(this);
    PanelFiltres->SetAlign(alRight);
    PanelFiltres->SetWidth(330);
    PanelTitreInfosDebug = new TVXSkinPanel(this);
    PanelTitreInfosDebug->SetName(u"PanelTitreInfosDebug");
    PanelTitreInfosDebug->SetParent(PanelFiltres);
    PanelTitreInfosDebug->SetAlign(alTop);
    PanelTitreInfosDebug->SetHeight(24);
    // The skin gives the panel its colour: the grey goes on after it.
    PanelTitreInfosDebug->SetColor(VXJeuxCouleurs::CouleurGrisMoyen());
    PanelTitreInfosDebug->OnPostInitSkinData = [this](TVXSkinData*) {
        PanelTitreInfosDebug->SetColor(VXJeuxCouleurs::CouleurGrisMoyen());
    };
    auto creer = [this](const char16_t* ANom, const char16_t* ATexte, bool AEtat) {
        auto* c = new TVXCheckBox(this);
        c->SetName(ANom);
        c->SetParent(PanelTitreInfosDebug);
        c->SetCaption(ATexte);
        // Set without its event: CBInfosDebugClick reads all the boxes, and the ones after this do
        // not exist yet.
        c->SetCheckedSansEvenement(AEtat);
        c->OnClick = [this, c](TControl*) { CBInfosDebugClick(c); };
        return c;
    };
    CBPictures = creer(u"CBPictures", kTitreImages, FParams.ShowPictures);
    CBEfficiency = creer(u"CBEfficiency", kTitreEfficience, FParams.ShowEfficiency);
    // Index i ties together the text, the saved state and the box, and RefreshInfosDebug passes
    // the box on as category i.
    for (int i = 0; i < 5; ++i)
        CBDebug[i] = creer(u"", kNomsDebugGenerique[i], FParams.CheckBoxDebugState[i]);
    HTMLViewer = new TVXHTMLViewer(this);
    HTMLViewer->SetName(u"HTMLViewer");
    HTMLViewer->SetParent(PanelFiltres);
    HTMLViewer->SetAlign(alClient);
    HTMLViewer->OnAfterDraw = [this](TControl*) { SignalerImagesNonDisposees(*HTMLViewer); };
    // The rows depend on the panel's width, so they are laid out again after each resize; the
    // direct call below places the boxes a first time without waiting for one.
    PanelFiltres->OnPostResize = [this](TControl*) { DisposerTitreInfosDebug(); };
    DisposerTitreInfosDebug();
}

// The order here is the order of the boxes on the strip, from left to right.
std::vector<TVXCheckBox*> TFicheEspionStructureF11::CasesInfosDebug() const {
    return {CBPictures, CBEfficiency, CBDebug[0], CBDebug[1], CBDebug[2], CBDebug[3], CBDebug[4]};
}

void TFicheEspionStructureF11::DisposerTitreInfosDebug() {
    // The height of one row, read on the first call only. The panel's height is later a multiple
    // of it, so reading it again would make the rows grow at each pass.
    if (FHauteurTitreInfosDebug == 0) FHauteurTitreInfosDebug = PanelTitreInfosDebug->Height();
    // The boxes flow left to right and wrap onto a new row when the
    // panel is too narrow for them all.
    const int largeur = std::max(1, PanelTitreInfosDebug->ClientWidth());
    const int h = FHauteurTitreInfosDebug;
    int x = 0, rangee = 0;
    for (TVXCheckBox* c : CasesInfosDebug()) {
        if (!c->Visible()) continue;
        const int l = c->Width() + 4;
        // On a width of 330 with boxes 100 wide, each takes 104: three fit (312) and the fourth
        // would reach 416, so it starts a new row. The test x > 0 lets a box wider than the panel
        // stay on the row it begins, with no empty row before it.
        if (x > 0 && x + l > largeur) {
            x = 0;
            ++rangee;
        }
        // Centred in its row: with rows of 24 and a box 18 high, the first row puts it at 3 and
        // the second at 27.
        c->SetBounds(x + 4, rangee * h + (h - c->Height()) / 2, c->Width(), c->Height());
        x += l;
    }
    PanelTitreInfosDebug->SetHeight(h * (rangee + 1));
}

// Alt with a click leaves the clicked box as the only one ticked, even if that click had just
// unticked it. The boxes are set without events, or this handler would run again for each. The
// states are then saved in FParams before the report is renewed.
void TFicheEspionStructureF11::CBInfosDebugClick(TVXCheckBox* ACase) {
    if (ModificateursEnfonces() & ssAlt) {
        for (TVXCheckBox* c : CasesInfosDebug()) c->SetCheckedSansEvenement(c == ACase);
    }
    for (int i = 0; i < 5; ++i) FParams.CheckBoxDebugState[i] = CBDebug[i]->Checked();
    FParams.ShowEfficiency = CBEfficiency->Checked();
    FParams.ShowPictures = CBPictures->Checked();
    RefreshInfosDebug();
}

// With no control selected, the last report and its commands stay in place.
void TFicheEspionStructureF11::RefreshInfosDebug() {
    TControl* c = ControleSelectionne();
    if (!c) return;
    TypeChoixInfosDebug choix;
    choix.Efficience = CBEfficiency->Checked();
    choix.Images = CBPictures->Checked();
    for (int i = 0; i < 5; ++i) choix.Categories[i] = CBDebug[i]->Checked();
    FHtmlInfosDebug = HtmlInfosDebug(c, choix);
    HTMLViewer->SetHTMLString(FHtmlInfosDebug);
    // Besides the control, the commands receive a function that looks up the selection at the
    // moment it is called, which may by then be another control.
    RemplirCommandesDebug(*CmdDebug, c, [this] { return ControleSelectionne(); });
}

}  // namespace vx

namespace vx {

void TFicheEspionStructureF11::CreerGlissement() {
    TVControls->SetActiverDragDrop(true);
    // Called while a node is dragged: it renews the title and says whether the node under the
    // pointer would be accepted. DepotAccepte is the test that Deposer applies at the drop, so
    // both follow one rule.
    TVControls->OnTreeDragInfos = [this](TVXTreeviewListe*, TDragControlVelmont* ADrag,
                                         const TypeNodeInfo& AOrigine, const TypeNodeInfo& ACible) {
        if (!ADrag) return;
        ADrag->Title = TitreGlissement();
        ADrag->SetAcceptDrag(DepotAccepte(AOrigine.Numero, ACible.Numero));
        ADrag->SetLookDragAction(dlaInsererDedans);
    };
    // The tree would move the node itself: the control moves instead, and
    // the tree is built again from the controls.
    TVControls->OnTreeDropInfos = [this](TVXTreeviewListe*, const TypeNodeInfo& AOrigine,
                                         TypeNodeInfo& ACible, TypeDropKind&, bool& AAccepte) {
        if (AAccepte) Deposer(AOrigine.Numero, ACible.Numero);
        AAccepte = false;
    };
}

// The name is taken from the inspector's field, which RafraichirInspecteur fills for the last
// selected control.
String TFicheEspionStructureF11::TitreGlissement() const {
    return u"Modifier le parent du contrôle " + EdName->Text();
}

// Refuses a node that stands for no control, and the main form, which is not to be placed inside
// another control.
bool TFicheEspionStructureF11::GlissementPermis(std::uint32_t AOrigine) const {
    const TControl* c = FEspion.Controle(AOrigine);
    return c && c != FichePrincipale();
}

// The target must be a window control, as no other kind can hold children. The walk starts at the
// target itself, so dropping a control on itself is refused as well. Dropping panel A on B, a
// child of A, climbs from B to A and stops there with false. A control's present parent is an
// accepted target.
bool TFicheEspionStructureF11::DepotAccepte(std::uint32_t AOrigine, std::uint32_t ACible) const {
    if (!GlissementPermis(AOrigine)) return false;
    const TControl* deplace = FEspion.Controle(AOrigine);
    const auto* cible = dynamic_cast<const TWinControl*>(FEspion.Controle(ACible));
    if (!cible) return false;
    // A control put inside itself or its own children would be its own
    // ancestor.
    for (const TControl* c = cible; c; c = c->Parent())
        if (c == deplace) return false;
    return true;
}

// Tests the pair again before acting, so it can be called without a drag having checked it first.
// The result is true only when the change of parent was carried out.
bool TFicheEspionStructureF11::Deposer(std::uint32_t AOrigine, std::uint32_t ACible) {
    if (!DepotAccepte(AOrigine, ACible)) return false;
    TControl* deplace = FEspion.Controle(AOrigine);
    auto* cible = dynamic_cast<TWinControl*>(FEspion.Controle(ACible));
    // A control without a parent, such as a form of its own, is not turned into a child.
    if (!deplace->Parent()) return false;
    bool fait = false;
    AppliquerAuxControles({deplace}, [&](TControl* C) {
        C->SetParent(cible);
        fait = true;
    });
    // Memorised so that the rebuild selects the moved control at its new place in the tree.
    FMemorise = deplace;
    DemanderReconstruction();
    return fait;
}

}  // namespace vx

namespace vx {

// Climbs from the control, itself included, to the nearest form or frame. A frame placed on a form
// is met first and wins. With neither above it the control itself is returned, and null gives
// null.
const TControl* FicheOuCadreDe(const TControl* AControle) {
    for (const TControl* c = AControle; c; c = c->Parent())
        if (dynamic_cast<const TCustomForm*>(c) || dynamic_cast<const TVXCustomFrame*>(c)) return c;
    return AControle;
}

String TFicheEspionStructureF11::OuvrirUnite() {
    return OuvrirSourceDe(FClasseUnite);
}

String TFicheEspionStructureF11::OuvrirUniteClasse() {
    return OuvrirSourceDe(FClasseControle);
}

// Shows the error, then returns it, so a caller can also test the outcome. An empty result means
// that the opening started, or that no control has been inspected yet and there is no class to
// open.
String TFicheEspionStructureF11::OuvrirSourceDe(const String& AClasse) {
    if (AClasse.empty()) return {};
    const String erreur = OuvrirSourceClasse(AClasse);
    if (!erreur.empty()) I_MessageSimple::AfficherErreur(erreur);
    return erreur;
}

}  // namespace vx

namespace vx {

// Clears the menu first, so entries of the previous class cannot remain. Returns true only when
// there is something to pop up: false covers no class known, a failed lookup (after its message)
// and a class whose files include nothing from the tree.
bool TFicheEspionStructureF11::RemplirMenuUses() {
    TMenuItem& racine = PopupMenuUses->Items();
    racine.Clear();
    if (FClasseUnite.empty()) return false;
    const TypeInclusionsClasse inclusions = InclusionsDeClasse(FClasseUnite);
    if (!inclusions.Erreur.empty()) {
        I_MessageSimple::AfficherErreur(inclusions.Erreur);
        return false;
    }
    // An empty list adds no submenu. Each group shows its own count and the submenu their sum:
    // groups of 3 and 5 files read (3) and (5) under a title ending in (8).
    auto sousMenu = [this, &racine](const char16_t* ATitre,
                                    const std::vector<TypeGroupeInclusions>& AGroupes) {
        if (AGroupes.empty()) return;
        RefPtr<TMenuItem> menu = NouvelElementMenu(ATitre);
        int total = 0;
        for (const TypeGroupeInclusions& g : AGroupes) {
            RefPtr<TMenuItem> groupe = NouvelElementMenu(
                g.Titre + Format(u" (%d)", {static_cast<int>(g.Fichiers.size())}));
            // Each action keeps its own copy of the path, because the list it comes from is local
            // and gone by the time the user clicks.
            for (const String& fichier : g.Fichiers)
                groupe->Add(NouvelElementMenu(fichier, [fichier](TMenuItem*) {
                    const String erreur = OuvrirFichierSources(fichier);
                    if (!erreur.empty()) I_MessageSimple::AfficherErreur(erreur);
                }));
            total += static_cast<int>(g.Fichiers.size());
            menu->Add(groupe);
        }
        // The title is completed here because the total is known only after the last group.
        menu->Caption += Format(u" (%d)", {total});
        racine.Add(menu);
    };
    sousMenu(u"Uses Interface", inclusions.Interface);
    sousMenu(u"Uses Implementation", inclusions.Implementation);
    return racine.Count() > 0;
}

}  // namespace vx
