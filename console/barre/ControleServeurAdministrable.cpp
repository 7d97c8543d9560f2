/*
 * Builds the tiles of the server bar, keeps their texts in step with the administered entity and
 * runs the context menu of server tiles. A tile is created empty, gets its bar, entity and picture
 * from Associer, and is measured by Disposer once it has a parent. Clicks and mouse moves on the
 * children are sent back to the tile, which leaves the selection to the bar. Server notifications
 * refresh the texts first and then lay out the tile or the whole bar, since the refresh itself
 * places nothing. A tile can be destroyed while its menu is open, which decides the order of work
 * in the destructor and in the menu handling.
 */
#include "console/barre/ControleServeurAdministrable.h"

#include <algorithm>

#include "application/services/ServiceControlManager.h"
#include "console/barre/BarreServeursAdministrables.h"
#include "console/serveurs/GestionServeurAdministreSignale.h"
#include "ui/controls/libelles/VXLabel.h"
#include "ui/controls/menus/VXPopupMenu.h"
#include "ui/drawing/images/CacheImages.h"
#include "ui/window/DemandeMenuContextuel.h"
#include "ui/window/Dpi.h"
#include "ui/window/Graphic.h"
#include "ui/window/menus/AffichageListeActions.h"
#include "ui/window/menus/Menus.h"

namespace vx {

namespace {

// The children of a tile: their clicks are the tile's, and the mouse over
// them is over the tile.
template <class T>
T* EnfantTuile(TCustomControleServeurAdministrable* ATuile) {
    // The handlers capture the tile as a raw pointer, so a child must not outlive its tile.
    auto* enfant = new T(ATuile);
    enfant->SetParent(ATuile);
    enfant->Cursor = crHandPoint;
    // Calls the virtual Click, so a click on a child follows the same path as one on the tile's
    // bare surface, selection included.
    enfant->OnClick = [ATuile](TControl*) { ATuile->Click(); };
    // The pointer is over one control at a time: passing from the tile to
    // a child leaves the tile and enters the child at once.
    enfant->OnMouseEnter = [ATuile](TControl*) { ATuile->Perform(CM_MOUSEENTER, 0, 0); };
    enfant->OnMouseLeave = [ATuile](TControl*) { ATuile->Perform(CM_MOUSELEAVE, 0, 0); };
    return enfant;
}

TVXCustomLabel* LabelTuile(TCustomControleServeurAdministrable* ATuile) {
    auto* label = EnfantTuile<TVXLabel>(ATuile);
    label->SetCurseurAuto(false);
    label->SetAlignment(taCenter);
    // The tile's hint, not the caption's.
    label->ShowHint = false;
    return label;
}

}  // namespace

// --- TImageTuile ---------------------------------------------------------------------------

TImageTuile::TImageTuile(TComponent* AOwner) : TCustomControl(AOwner) {
    SetParentColor(true);
}

// Keeps the current bounds: callers follow with AjusterAImage when the size may differ. The
// pointer is kept, not copied, so the picture must outlive its use here.
void TImageTuile::SetImage(const TGraphic* AImage) {
    FImage = AImage;
    Invalidate();
}

// Changes the size and leaves the position alone. Without a picture, a side of 0 collapses the
// control, as done for a missing diode, while the main picture keeps a reserved square.
void TImageTuile::AjusterAImage(int ACoteSansImage) {
    const int largeur = FImage ? FImage->Width() : ACoteSansImage;
    const int hauteur = FImage ? FImage->Height() : ACoteSansImage;
    SetBounds(Left(), Top(), largeur, hauteur);
}

// The background is read from the parent at paint time, so a tile that changes colour has to
// invalidate its pictures but need not pass them the colour.
void TImageTuile::Paint() {
    TCanvas& canvas = *Canvas();
    canvas.Brush.Style = bsSolid;
    canvas.Brush.Color = Parent() ? Parent()->Color() : Color();
    canvas.FillRect(ClientRect());
    if (FImage) canvas.Draw(0, 0, *FImage);
}

// --- TCustomControleServeurAdministrable ----------------------------------------------------

TCustomControleServeurAdministrable::TCustomControleServeurAdministrable(TComponent* AOwner)
    : TCustomControl(AOwner) {
    // All four children must exist before the closing AppliquerSurbrillance, which writes to both
    // labels. The Disposer it triggers returns at once if the tile has no parent yet.
    Cursor = crHandPoint;
    ShowHint = true;
    FImage = EnfantTuile<TImageTuile>(this);
    FLabelNom = LabelTuile(this);
    FLabelNom->SetPointsDeSuspension(true);
    FImageEtat = EnfantTuile<TImageTuile>(this);
    FLabelEtat = LabelTuile(this);
    AppliquerSurbrillance(false);
}

// MulDiv rounds to the nearest integer: a margin of 3 at 120 PPI gives 3.75, hence 4.
int TCustomControleServeurAdministrable::Echelle(int ALongueur) const {
    return MulDiv(ALongueur, CurrentPPI(), 96);
}

void TCustomControleServeurAdministrable::Associer(TBarreServeursAdministrables* ABarre,
                                                   TEntiteAdministrable* AEntite,
                                                   const TGraphic* AImage,
                                                   const TJeuxCouleurs& AJeuxCouleurs,
                                                   TColor ACouleurSelection) {
    // FBarre has to be set before AppliquerCouleur, which takes the colour of an unselected tile
    // from the bar. Nothing here calls Disposer, so the caller must lay the tile out afterwards.
    FBarre = ABarre;
    FEntite = AEntite;
    FJeuxCouleurs = AJeuxCouleurs;
    FCouleurSelection = ACouleurSelection;
    SetImage(AImage);
    AppliquerCouleur(FSelectionne);
}

// The flag changes before the highlight is applied, because that call lays the tile out and can
// reach the bar's Disposer, which must find the new selection state. The bar is not told of the
// selection from here.
void TCustomControleServeurAdministrable::SetSelectionne(bool AValeur) {
    if (AValeur == FSelectionne) return;
    FSelectionne = AValeur;
    AppliquerSurbrillance(AValeur);
    AppliquerCouleur(AValeur);
}

void TCustomControleServeurAdministrable::SetImage(const TGraphic* AImage) {
    FImage->SetImage(AImage);
    FImage->AjusterAImage(Echelle(kCoteImageTuileAbsente));
}

// Serves both selection and mouse hover, so FSurbrillance is also true on a selected tile. The
// layout at the end is needed because bold text is wider and the state line is centred on its
// label's width.
void TCustomControleServeurAdministrable::AppliquerSurbrillance(bool AActive) {
    FSurbrillance = AActive;
    for (TVXCustomLabel* label : {FLabelNom, FLabelEtat}) {
        label->Font().SetColor(AActive ? clBlack : clWhite);
        label->Font().SetStyle(AActive ? TFontStyles{fsBold} : TFontStyles{});
        // An auto-sized label takes the width of its bold or regular text.
        label->FontChanged();
    }
    Disposer();
}

// Before Associer there is no bar, and an unselected tile then keeps the colour it has. The
// children are invalidated too, as the pictures paint the tile's colour behind them.
void TCustomControleServeurAdministrable::AppliquerCouleur(bool AActive) {
    if (AActive)
        SetColor(FCouleurSelection);
    else if (FBarre)
        SetColor(FBarre->Color());
    Invalidate();
    for (TControl* enfant : {static_cast<TControl*>(FImage), static_cast<TControl*>(FImageEtat),
                             static_cast<TControl*>(FLabelNom), static_cast<TControl*>(FLabelEtat)})
        enfant->Invalidate();
}

// Works from top to bottom, each position using the heights already settled above it. At 96 DPI,
// in a parent 100 wide with a 48 x 48 picture and a name 16 high, the picture goes to (26, 10) and
// the name to (2, 61), 98 wide.
void TCustomControleServeurAdministrable::Disposer() {
    if (!Parent()) return;
    const int margeImage = Echelle(kMargeHautImage);
    const int margeNom = Echelle(kMargeHautNom);
    const int gaucheNom = Echelle(kMargeGaucheNom);
    const int margeEtat = Echelle(kMargeEtat);
    const int largeur = Parent()->ClientWidth();
    // The pictures keep their own sizes whatever scaling did to the bounds.
    FImage->AjusterAImage(Echelle(kCoteImageTuileAbsente));
    FImageEtat->AjusterAImage(0);

    FImage->SetBounds((largeur - FImage->Width()) / 2, margeImage, FImage->Width(),
                      FImage->Height());
    const int hautNom = FImage->Top() + FImage->Height() + margeNom;
    FLabelNom->SetBounds(gaucheNom, hautNom, largeur - gaucheNom, FLabelNom->Height());
    if (FLabelNom->WordWrap()) {
        // Auto-sized within the width: the height follows the wrapped text.
        TRect taille;
        FLabelNom->CalculerTaille(taille, largeur - gaucheNom, false);
    }

    int hauteur = margeImage + FImage->Height() + margeEtat + FLabelNom->Height();
    FImageEtat->SetVisible(FAvecEtat && FImageEtat->Image());
    FLabelEtat->SetVisible(FAvecEtat);
    if (FAvecEtat) {
        hauteur += margeEtat + std::max(FLabelEtat->Height(), FImageEtat->Height());
        const int hautEtat = FLabelNom->Top() + FLabelNom->Height() + margeEtat;
        const bool avecIcone = FImageEtat->Visible();
        // Icon, gap and text are centred as one block. In a width of 100, a 16-wide icon and a
        // 40-wide text take 59 with the gap, so the icon starts at 20 and the text at 39. Without
        // an icon the gap goes as well.
        const int largeurIcone = avecIcone ? FImageEtat->Width() + margeEtat : 0;
        const int gaucheIcone = (largeur - (FLabelEtat->Width() + largeurIcone)) / 2;
        FImageEtat->SetBounds(gaucheIcone, hautEtat, FImageEtat->Width(), FImageEtat->Height());
        FLabelEtat->SetBounds(gaucheIcone + largeurIcone, hautEtat, FLabelEtat->Width(),
                              FLabelEtat->Height());
    }
    hauteur += margeEtat;
    // The old height is read before SetBounds, and the bar is called after it. If the bar lays
    // this tile out again, the height is then unchanged and the call does not repeat.
    const int ancienne = Height();
    SetBounds(Left(), Top(), largeur, hauteur);
    // A shown tile that grows or shrinks (its name wrapped again in bold)
    // moves the tiles under it.
    if (hauteur != ancienne && Visible() && FBarre) FBarre->Disposer();
}

// Goes through the bar rather than SetSelectionne so that the registry's subscribers hear of the
// change. A click on the selected tile announces nothing.
void TCustomControleServeurAdministrable::Click() {
    TCustomControl::Click();
    if (!FSelectionne && FBarre) FBarre->Selectionner(this, true);
}

void TCustomControleServeurAdministrable::Dispatch(TMessage& AMessage) {
    switch (AMessage.Msg) {
        case CM_MOUSEENTER:
            TCustomControl::Dispatch(AMessage);
            // A selected tile keeps its highlight whatever the mouse does. Testing FSurbrillance
            // as well spares a new layout when a child and the tile both report the same entry.
            if (!FSelectionne && !FSurbrillance) AppliquerSurbrillance(true);
            return;
        case CM_MOUSELEAVE:
            TCustomControl::Dispatch(AMessage);
            if (!FSelectionne && FSurbrillance) AppliquerSurbrillance(false);
            return;
        default:
            TCustomControl::Dispatch(AMessage);
    }
}

// --- TControleInstanciateurServeur -------------------------------------------------------

TControleInstanciateurServeur::TControleInstanciateurServeur(TComponent* AOwner)
    : TCustomControleServeurAdministrable(AOwner) {
    // Undoes the ellipsis and the hint set by the base constructor. Word wrap makes Disposer take
    // its measuring branch, so this tile grows with a long name instead of cutting it.
    LabelNom()->SetPointsDeSuspension(false);
    LabelNom()->SetWordWrap(true);
    LabelNom()->SetAutoSize(true);
    SetAvecEtat(false);
    ShowHint = false;
    Hint.clear();
}

// --- TControleServeurAdministrable -------------------------------------------------------

TControleServeurAdministrable::TControleServeurAdministrable(TComponent* AOwner)
    : TCustomControleServeurAdministrable(AOwner),
      FActions(Creer<TActionList>()),
      FActionModifierLibelles(
          Creer<TAction>(ChargerChaineRessource(ControleServeurAdministrable_RS_ModifierLibelles))),
      FActionSupprimer(
          Creer<TAction>(ChargerChaineRessource(ControleServeurAdministrable_RS_Supprimer))),
      FMenu(Creer<TVXPopupMenu>()) {
    // The name keeps one line, cut with an ellipsis.
    LabelNom()->SetAutoSize(false);
    {
        // The height is fixed from one line of the regular font, which the base constructor has
        // just applied. Turning the name bold on hover therefore does not change its height.
        TCanvas& canvas = CanvasMesure();
        canvas.Font = LabelNom()->Font();
        LabelNom()->SetHeight(canvas.TextHeight(u"0"));
    }
    SetAvecEtat(true);
    FActions->Ajouter(FActionModifierLibelles);
    FActions->Ajouter(FActionSupprimer);
    // The handlers capture this, and the menu may hold the actions longer than the tile lives; the
    // destructor clears them for that reason.
    FActionModifierLibelles->OnUpdate = [this](TAction*) { ActualiserModifierLibelles(); };
    FActionModifierLibelles->OnExecute = [this](TAction*) {
        if (FServeur) FServeur->ModifierLibelles();
    };
    FActionSupprimer->OnUpdate = [this](TAction*) { ActualiserSupprimer(); };
    FActionSupprimer->OnExecute = [this](TAction*) {
        if (FServeur && Barre()) Barre()->SupprimerServeur(FServeur);
    };
}

TControleServeurAdministrable::~TControleServeurAdministrable() {
    // The tile may go while its menu is open (the server removed by another
    // road): the menu keeps its items and their actions alive until it
    // closes, so nothing of them may call back into the freed tile.
    *FVivante = false;
    for (TAction* action : {FActionModifierLibelles.get(), FActionSupprimer.get()}) {
        action->OnExecute = nullptr;
        action->OnUpdate = nullptr;
    }
    FMenu->PopupComponent = nullptr;
    FMenu->Items().Detacher();
    if (FMenuOuvert) FermerMenusOuverts();
    // The server holds a pointer to this tile as subscriber, so it must be dropped before the tile
    // goes. FServeur is not owned and must still be alive here.
    if (FServeur)
        FServeur->GetAbonnesGestionServeurAdministre()->Desabonner(
            static_cast<IAbonneGestionServeurAdministre*>(this));
    // The image list belongs to the bar, while the reference-counted action list may survive the
    // tile.
    FActions->Images = nullptr;
}

void TControleServeurAdministrable::Associer(
    TBarreServeursAdministrables* ABarre, TGestionServeurAdministreSignale* AServeur,
    const TGraphic* AImage, const TJeuxCouleurs& AJeuxCouleurs, TColor ACouleurSelection,
    bool AOcculterModificationLibelles, TImageList* AImagesActions, int ARangImageBouclier) {
    TCustomControleServeurAdministrable::Associer(ABarre, AServeur, AImage, AJeuxCouleurs,
                                                  ACouleurSelection);
    FOcculterModificationLibelles = AOcculterModificationLibelles;
    SetAvecEtat(true);
    FActions->Images = AImagesActions;
    // Without an image list the rank is forced to -1, which is what ActualiserSupprimer tests
    // before showing a shield.
    FRangImageBouclier = AImagesActions ? ARangImageBouclier : -1;
    // Associating the same server again must not subscribe twice. With another server, the old
    // subscription is removed before the pointer is replaced.
    if (FServeur != AServeur) {
        if (FServeur)
            FServeur->GetAbonnesGestionServeurAdministre()->Desabonner(
                static_cast<IAbonneGestionServeurAdministre*>(this));
        FServeur = AServeur;
        if (FServeur)
            FServeur->GetAbonnesGestionServeurAdministre()->Abonner(
                static_cast<IAbonneGestionServeurAdministre*>(this), false);
    }
    MettreAJourLibelles();
}

// Replaces texts without placing anything: callers lay out afterwards, or the state line would
// stay centred on its old width.
void TControleServeurAdministrable::MettreAJourLibelles() {
    if (!FServeur) return;
    Hint = FServeur->GetLibelleComplet();
    LabelNom()->SetCaption(FServeur->Nom());
    MettreAJourEtat();
}

void TControleServeurAdministrable::MettreAJourEtat() {
    if (!FServeur) return;
    String diode, libelle;
    FServeur->GetDiodeEtLibelleEtat(diode, libelle);
    TImageTuile* icone = ImageEtat();
    // An empty diode name means no icon: the control is hidden and shrunk to nothing, and Disposer
    // then centres the text alone.
    icone->SetImage(diode.empty() ? nullptr : GetImageRessource(diode));
    icone->SetVisible(icone->Image() != nullptr);
    icone->AjusterAImage(0);
    LabelEtat()->SetCaption(libelle);
}

void TControleServeurAdministrable::ActualiserModifierLibelles() {
    FActionModifierLibelles->SetVisible(!FOcculterModificationLibelles);
    FActionModifierLibelles->SetEnabled(FServeur && !FServeur->EstInaccessible());
}

void TControleServeurAdministrable::ActualiserSupprimer() {
    // Without a queue to post it on, the removal would do nothing.
    if (!FServeur || !Barre() || !Barre()->PeutSupprimerServeur()) {
        FActionSupprimer->SetEnabled(false);
        return;
    }
    // The same action object serves each opening of the menu, so the image and the shield are
    // reset explicitly. A server that is not local needs no check of its service.
    if (!FServeur->EstLocal()) {
        FActionSupprimer->SetEnabled(true);
        FActionSupprimer->ImageIndex = -1;
        FActionSupprimer->SetAfficherBouclier(false);
        return;
    }
    // A local server is removed only while nothing of it runs: its service
    // started counts as running even before the server can be reached.
    FActionSupprimer->SetEnabled(FServeur->EstInaccessible() && !FServeur->ServiceWindowsDemarre());
    // The shield depends on the service being installed, not on the action being enabled. A local
    // server with an installed, stopped service that cannot be reached gives an enabled entry,
    // with a shield if the bar supplied a list and without one otherwise.
    const bool bouclier = FRangImageBouclier >= 0 && FServeur->ServiceWindowsInstalle();
    FActionSupprimer->ImageIndex = bouclier ? FRangImageBouclier : -1;
    FActionSupprimer->SetAfficherBouclier(bouclier);
}

void TControleServeurAdministrable::ConstruireMenu() {
    // Clearing first keeps entries from piling up at each opening. The actions are updated before
    // the items are built, so that the items reflect the server's present state.
    FMenu->Items().Clear();
    FMenu->Images = FActions->Images;
    FActions->MettreAJour();
    TUtilAffichageListeActions::ConstruireMenu(FActions.get(), &FMenu->Items(), false);
}

// Lays out the whole bar, whereas a change of state or labels lays out this tile and reaches the
// bar when its height changes. The server passed in is ignored: the texts come from FServeur.
void TControleServeurAdministrable::SurSignalement(const RefPtr<IGestionServeurAdministre>&) {
    MettreAJourLibelles();
    if (Barre()) Barre()->Disposer();
}

void TControleServeurAdministrable::SurChangementEtat(const RefPtr<IGestionServeurAdministre>&) {
    MettreAJourLibelles();
    Disposer();
}

void TControleServeurAdministrable::SurModificationLibelles(
    const RefPtr<IGestionServeurAdministre>&) {
    MettreAJourLibelles();
    Disposer();
}

HRESULT TControleServeurAdministrable::QueryInterface(const TGUID& AIid, void** AObjet) {
    // Both identifiers get the same subscriber pointer. The cast matters because the interface is
    // the second base, so its address differs from that of the control. AObjet is written on both
    // paths and must not be null.
    if (AIid == IAbonneGestionServeurAdministre::IID || AIid == IInterface::IID) {
        *AObjet = static_cast<IAbonneGestionServeurAdministre*>(this);
        return S_OK;
    }
    *AObjet = nullptr;
    return E_NOINTERFACE;
}

void TControleServeurAdministrable::Dispatch(TMessage& AMessage) {
    if (AMessage.Msg != WM_CONTEXTMENU) {
        TCustomControleServeurAdministrable::Dispatch(AMessage);
        return;
    }
    ConstruireMenu();
    // The halves are read as signed because screens left of or above the main one have negative
    // coordinates: 0xFF38 is -200, not 65336.
    TPoint point{static_cast<std::int16_t>(AMessage.LParam & 0xFFFF),
                 static_cast<std::int16_t>((AMessage.LParam >> 16) & 0xFFFF)};
    // Asked from the keyboard: under the tile's picture.
    if (point == kPointMenuClavier)
        point = ClientToScreen({Image()->Left(), Image()->Top() + Image()->Height()});
    FMenu->PopupComponent = this;
    // Set before Popup, which returns once the menu has closed, so that a destructor run in
    // between knows it has a menu to close.
    FMenuOuvert = true;
    // The menu's loop may free the tile.
    const std::shared_ptr<bool> vivante = FVivante;
    FMenu->Popup(point.X, point.Y);
    // The local copy of the shared flag outlives the tile. Once it reads false, no member may be
    // touched; AMessage belongs to the caller and can still be written.
    if (*vivante) FMenuOuvert = false;
    AMessage.Result = 1;
}

}  // namespace vx
