/*
 * Provides a skinned list box, a drop-down list built on it that closes itself, and a linker that
 * puts that list behind an abstract interface. DeroulerListe measures, places and shows the list
 * and gives it the focus; from then on the messages, keys and mouse moves reaching the overrides
 * lead to Masquer, directly or through Accepter. Showing and hiding share the imposed rectangle,
 * the number of the current drop and the popup registration flag. The linker reaches its list
 * through a guardian component that forgets it once freed, so its members forward, fall back to a
 * default or, for the font and canvas, throw.
 */
#include "ui/controls/listes/VXListBox.h"

#include <QGuiApplication>
#include <QWidget>
#include <optional>

#include "ui/controls/styles/CrochetsStyle.h"
#include "ui/drawing/couleurs/JeuxCouleurs.h"
#include "ui/drawing/dpi/PreparationSkin.h"
#include "ui/drawing/dpi/ValeursDpi.h"
#include "ui/window/Ecrans.h"
#include "ui/window/Fenetres.h"
#include "ui/window/ListesSurgissantes.h"
#include "ui/window/MetriquesSysteme.h"
#include "ui/window/Souris.h"
#include "ui/window/controles/ErreursControles.h"
#include "ui/window/controles/HoteQt.h"
#include "ui/window/saisie/Focus.h"

namespace vx {

namespace {

const TInscriptionCrochetStyle kCrochetListe{u"TVXListBox", u"TListBoxStyleHook"};

}  // namespace

TVXListBox::TVXListBox(TComponent* AOwner) : TCustomListBox(AOwner) {
    VXDPI::PreparerControleSkin(this, StyleElementsBordure);
    // Its own font, not its parent's, from the start: the items are
    // measured before the list has a window.
    VXJeuxCouleurs::InitialiserPoliceGras(&Font(), clWindowText);
    FontChanged();
    SetColor(VXJeuxCouleurs::CouleurFondSaisie(false));
}

void TVXListBox::CreateWnd() {
    TCustomListBox::CreateWnd();
    // The font's points become pixels at the resolution of the window's screen.
    Font().SetPixelsPerInch(CurrentPPI());
    // Applied a second time now that the pixel density is set; the constructor's call ran before
    // any window existed.
    VXJeuxCouleurs::InitialiserPoliceGras(&Font(), clWindowText);
    FontChanged();
}

bool TVXListBox::EssayerDonnerFocus() {
    // Without the vx:: qualifier the name would find this member, which takes no argument, and the
    // call would not compile.
    return vx::EssayerDonnerFocus(this);
}

// TAutoCloseListBox.

namespace {

// Posted to itself when the focus went elsewhere: the list hides once the
// focus change is over.
constexpr std::uint32_t kMessageMasquer = 0x2400;

}  // namespace

TAutoCloseListBox::TAutoCloseListBox(TComponent* AOwner) : TVXListBox(AOwner) {
    SetVisible(false);
    // Dropped by its owner, never reached with Tab.
    TabStop = false;
    ControlStyle = ControlStyle | csCaptureMouse | csClickEvents;
    // All rows share one height, the one DeroulerListe computes and passes to SetItemHeight.
    SetStyle(lbOwnerDrawFixed);
    SetExtendedSelect(false);
}

TAutoCloseListBox::~TAutoCloseListBox() {
    // Withdrawn here because a virtual call made from a base destructor no longer reaches this
    // class's DestroyWnd.
    Inscrire(false);
}

QWidget* TAutoCloseListBox::CreerWidget(QWidget* /*AParent*/) {
    // Above the parent's window (or the owner's), and gone with it.
    auto* dessus = Parent() ? Parent() : dynamic_cast<TWinControl*>(Owner());
    // With neither a parent nor an owner that is a control with a widget, the list is created
    // without a parent window.
    QWidget* fenetre = dessus && dessus->Widget() ? dessus->Widget()->window() : nullptr;
    QWidget* liste = TVXListBox::CreerWidget(fenetre);
    liste->setWindowFlags(Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    // The application deactivated closes the list as a click elsewhere would.
    QObject::connect(qApp, &QGuiApplication::applicationStateChanged, liste,
                     [this, liste](Qt::ApplicationState AEtat) {
                         // The connection lasts as long as the widget, so the widget must still
                         // name this list as its control before any member is used.
                         auto* hote = dynamic_cast<IHoteControle*>(liste);
                         if (!hote || hote->Controle() != this) return;
                         Application().Proteger([&] {
                             // Every state other than active gives 0, which Dispatch answers by
                             // hiding a visible list; 1 changes nothing there.
                             Perform(WM_ACTIVATEAPP, AEtat == Qt::ApplicationActive ? 1 : 0, 0);
                         });
                     });
    return liste;
}

void TAutoCloseListBox::DestroyWnd() {
    // Before the base call, because the registration is withdrawn by the widget that call takes
    // down.
    Inscrire(false);
    TVXListBox::DestroyWnd();
}

void TAutoCloseListBox::Inscrire(bool AOui) {
    // Makes repeated calls harmless: Masquer, DestroyWnd and the destructor may each withdraw, and
    // only the first after a registration goes further.
    if (AOui == FInscrite) return;
    // FInscrite stays false here, so a later call can still register once the window exists.
    if (AOui && !HandleAllocated()) return;
    if (AOui)
        InscrireListeSurgissante(Widget());
    else
        RetirerListeSurgissante(Widget());
    FInscrite = AOui;
}

int TAutoCloseListBox::LargeurContenu() {
    TCanvas& canvas = Canvas();
    const int marge = canvas.TextHeight(u"0");
    if (Count() == 0) return 5 * marge;
    int largeur = 0;
    for (int i = 0; i < Count(); ++i) largeur = std::max(largeur, canvas.TextWidth(Item(i)));
    // Example: a "0" 13 pixels high, a widest text of 120, 10 items for a limit of 8 and a
    // 17-pixel scroll bar give 120 + 17 + 13 = 150. An empty list would have returned 65.
    if (Count() > FDropDownCount) largeur += GetSystemMetricsForDpi(SM_CXVSCROLL, CurrentPPI());
    return largeur + marge;
}

void TAutoCloseListBox::DeroulerListe(TPoint APos, const std::vector<TTexteObjet>& AItems,
                                      int ARefWidth, int ARefHeight, int AItemIndex) {
    // The window comes first: the resolution and the canvas used for measuring below are read from
    // it.
    HandleNeeded();
    ++FDeroulement;
    const int m = VXDPI::ValeurSelonDPIDonne(4, CurrentPPI());
    const int hauteurLigne = Canvas().TextHeight(u"0") + m;
    // The items must be in place before LargeurContenu and Count are used for the size.
    SetItems(AItems);

    // Turns APos into screen coordinates; without a parent APos is taken as a screen position
    // already.
    const TPoint origine = Parent() ? Parent()->ClientOrigin() : TPoint{0, 0};
    const int gauche = APos.X + origine.X, hautReference = APos.Y + origine.Y;
    const int largeur = std::max(LargeurContenu(), ARefWidth);
    // With a text height of 13 and m = 4 a row takes 17 pixels, so 3 items need 3 * 17 + 4 = 55.
    // Beyond FDropDownCount items the height stops growing.
    int hauteur = hauteurLigne * std::min(Count(), FDropDownCount) + m;
    int haut = hautReference + ARefHeight + 1;

    std::optional<TMonitor> moniteur;
    if (Parent() && Parent()->Widget()) moniteur = Screen::MonitorFromWindow(Parent()->Widget());
    if (!moniteur) moniteur = Screen::MonitorFromPoint({gauche, haut});
    // Example: work area from 0 to 1040, reference top 1000 and height 20, list height 140. The
    // list would run from 1021 to 1161; there are 19 pixels below and 1000 above, so it opens
    // upwards from 860 to 1000. When no monitor is found the wanted place is kept.
    if (moniteur && haut + hauteur > moniteur->WorkareaRect.Bottom) {
        const TRect& travail = moniteur->WorkareaRect;
        // Above, the list ends at the reference's top: the room there
        // stops at it, not at the top of the list below it.
        const int dessous = travail.Bottom - haut, dessus = hautReference - travail.Top;
        if (dessus > dessous) {
            hauteur = std::min(hauteur, dessus);
            haut = hautReference - hauteur;
        } else {
            // Also taken when both sides offer the same room. The room below is negative when the
            // reference already lies under the work area, hence the floor of 0.
            hauteur = std::min(hauteur, std::max(0, dessous));
        }
    }
    // Stored before the list is shown and moved: BoundsChanged compares against this rectangle and
    // would otherwise put the list back at its previous place.
    FBoundsRect = {gauche, haut, gauche + largeur, haut + hauteur};

    SetItemHeight(hauteurLigne);
    SetVisible(true);
    SetBoundsRect(FBoundsRect);
    Widget()->show();
    Widget()->raise();
    Inscrire(true);
    SetItemIndex(AItemIndex);
    FPremierVisible = TopIndex();
    // The list is a window of its own, so it is activated before it asks for the focus, whose loss
    // will later close it.
    Widget()->activateWindow();
    EssayerDonnerFocus();
}

void TAutoCloseListBox::Masquer() {
    // Emptied before the focus moves, so that a focus loss caused below finds no point inside it.
    // The hide FocusPerdu may then post is ignored, the list being hidden or in a later drop by
    // then. The owner sets the rectangle again for the next drop.
    FComboRect = {};
    const bool visible = Visible();
    // A list that was already hidden leaves the focus where it is, yet still fires OnHide below.
    if (visible) vx::EssayerDonnerFocus(Parent());
    SetVisible(false);
    Inscrire(false);
    FItemSurvole = -1;
    Declencher(OnHide, this);
}

void TAutoCloseListBox::Accepter() {
    // Hidden first, so the handler runs with the list closed; Masquer leaves the item index alone,
    // so the choice can still be read.
    Masquer();
    Declencher(OnCloseAccept, this);
}

void TAutoCloseListBox::Deplacer(bool ASuivant) {
    // Without items the upper bound below would be -1, under the lower one, which std::clamp does
    // not allow.
    if (Count() == 0) return;
    const int courant = ItemIndex() + (ASuivant ? 1 : -1);
    // With 5 items, next from 4 stays at 4; from -1, next gives 0 and previous gives -2, brought
    // back to 0.
    SetItemIndex(std::clamp(courant, 0, Count() - 1));
}

void TAutoCloseListBox::FocusPerdu() {
    // The focus may have come back by the time the message is handled.
    if (Focused()) return;
    // The cursor is brought into the parent's client coordinates, those of FComboRect.
    const TPoint curseur = Parent() ? Parent()->ScreenToClient(GetCursorPos()) : GetCursorPos();
    const TRect& r = FComboRect;
    if (curseur.X >= r.Left && curseur.X < r.Right && curseur.Y >= r.Top && curseur.Y < r.Bottom) {
        // The owner's own press: it decides whether the list closes.
        vx::EssayerDonnerFocus(Parent());
        return;
    }
    PostMessage(Handle(), kMessageMasquer, static_cast<WPARAM>(FDeroulement), 0);
}

void TAutoCloseListBox::Dispatch(TMessage& AMessage) {
    TVXListBox::Dispatch(AMessage);
    // Tested after the base handling, which can run handlers that hide the list.
    if (!Visible()) return;
    switch (AMessage.Msg) {
        case WM_KILLFOCUS:
            FocusPerdu();
            break;
        case kMessageMasquer:
            // Not a message left from an earlier drop of the list.
            if (AMessage.WParam == static_cast<WPARAM>(FDeroulement)) Masquer();
            break;
        case WM_ACTIVATEAPP:
            if (AMessage.WParam == 0) Masquer();
            break;
        case WM_NCLBUTTONDOWN:
            // Kept until the next press on the items, so the release that ends a scroll-bar drag
            // is not taken for a choice.
            FClicNonClient = true;
            break;
        case WM_LBUTTONDOWN:
            FClicNonClient = false;
            break;
        case WM_LBUTTONUP:
            if (!FClicNonClient) {
                Accepter();
                Masquer();
            }
            break;
        case WM_VSCROLL:
        case WM_MOUSEWHEEL:
        case CM_SHOWINGCHANGED:
            FPremierVisible = TopIndex();
            break;
        default:
            break;
    }
}

void TAutoCloseListBox::KeyUp(WORD& AKey, TShiftState AShift) {
    TVXListBox::KeyUp(AKey, AShift);
    if (!Visible()) return;
    if (AKey == VK_RETURN) {
        // AKey is the caller's variable: zero tells it the key has been used.
        AKey = 0;
        Accepter();
    } else if (AKey == VK_ESCAPE) {
        AKey = 0;
        Masquer();
    }
}

void TAutoCloseListBox::MouseMove(TShiftState AShift, int X, int Y) {
    TVXListBox::MouseMove(AShift, X, Y);
    if (!Visible()) return;
    const int survole = ItemAtPos({X, Y});
    // Moves within one row stop here; the rows are repainted only when the framed one changes.
    if (survole == FItemSurvole) return;
    FItemSurvole = survole;
    RepeindreLignes();
}

void TAutoCloseListBox::LigneDessinee(TCanvas& ACanvas, int AIndex, const TRect& ARect) {
    // Every row framed: the background's colour wipes a former hover frame.
    ACanvas.Brush.Style = bsSolid;
    ACanvas.Brush.Color =
        AIndex == FItemSurvole ? clHighlight : VXJeuxCouleurs::CouleurFondSaisie(false);
    ACanvas.FrameRect(ARect);
}

void TAutoCloseListBox::BoundsChanged() {
    TVXListBox::BoundsChanged();
    // The list stays where it was dropped, whoever moves it.
    if (!Visible() || FImposition || FBoundsRect.EstVide() || BoundsRect() == FBoundsRect) return;
    FImposition = true;
    SetBoundsRect(FBoundsRect);
    FImposition = false;
}

// TAutoCloseListBoxAbstractLinker.

// Hears the list go when its owner frees it first.
class TAutoCloseListBoxAbstractLinker::TGardien : public TComponent {
public:
    explicit TGardien(TAutoCloseListBox* AListe) : TComponent(nullptr), Liste(AListe) {
        // Asks the list to report its own destruction to this component.
        AListe->FreeNotification(this);
    }
    ~TGardien() override {
        // A list that outlives the guardian must not notify a destroyed component.
        if (Liste) Liste->RemoveFreeNotification(this);
    }
    TAutoCloseListBox* Liste;

protected:
    void Notification(TComponent* AComponent, TOperation AOperation) override {
        TComponent::Notification(AComponent, AOperation);
        if (AOperation == opRemove && AComponent == Liste) Liste = nullptr;
    }
};

TAutoCloseListBoxAbstractLinker::TAutoCloseListBoxAbstractLinker(TWinControl* AOwner) {
    // AOwner may delete the list before the linker goes, which is why it is held through the
    // guardian and not by a bare pointer.
    auto* liste = new TAutoCloseListBox(AOwner);
    liste->SetParent(AOwner);
    FGardien = std::make_unique<TGardien>(liste);
}

TAutoCloseListBoxAbstractLinker::~TAutoCloseListBoxAbstractLinker() {
    // Read before the reset, as ListBox() goes through the guardian. The guardian then
    // unsubscribes before the list is deleted; if the owner freed the list first, the pointer is
    // null and the delete does nothing.
    TAutoCloseListBox* liste = ListBox();
    FGardien.reset();
    delete liste;
}

TAutoCloseListBox* TAutoCloseListBoxAbstractLinker::ListBox() const {
    return FGardien->Liste;
}

namespace {

VX_RESOURCESTRING(Listes_RS_ListeDisparue, u"La liste déroulante n'existe plus");

TAutoCloseListBox& ListeVivante(TAutoCloseListBox* AListe) {
    // The font and canvas are returned by reference, which has no null value to stand for a
    // missing list.
    if (!AListe) throw EInvalidOperation(Listes_RS_ListeDisparue);
    return *AListe;
}

}  // namespace

TNotifyEvent TAutoCloseListBoxAbstractLinker::GetOnCloseAccept() const {
    return ListBox() ? ListBox()->OnCloseAccept : nullptr;
}
void TAutoCloseListBoxAbstractLinker::SetOnCloseAccept(TNotifyEvent AEvenement) {
    if (ListBox()) ListBox()->OnCloseAccept = std::move(AEvenement);
}
TNotifyEvent TAutoCloseListBoxAbstractLinker::GetOnHide() const {
    return ListBox() ? ListBox()->OnHide : nullptr;
}
void TAutoCloseListBoxAbstractLinker::SetOnHide(TNotifyEvent AEvenement) {
    if (ListBox()) ListBox()->OnHide = std::move(AEvenement);
}
TAbstractAutoCloseListBox::TDrawItemEvent TAutoCloseListBoxAbstractLinker::GetOnDrawItem() const {
    return ListBox() ? ListBox()->OnDrawItem : nullptr;
}
void TAutoCloseListBoxAbstractLinker::SetOnDrawItem(TDrawItemEvent AEvenement) {
    if (ListBox()) ListBox()->OnDrawItem = std::move(AEvenement);
}
int TAutoCloseListBoxAbstractLinker::GetItemIndex() const {
    return ListBox() ? ListBox()->ItemIndex() : -1;
}
void TAutoCloseListBoxAbstractLinker::SetItemIndex(int AIndex) {
    if (ListBox()) ListBox()->SetItemIndex(AIndex);
}
TFont& TAutoCloseListBoxAbstractLinker::GetFont() {
    return ListeVivante(ListBox()).Font();
}
TCanvas& TAutoCloseListBoxAbstractLinker::GetCanvas() {
    return ListeVivante(ListBox()).Canvas();
}
void TAutoCloseListBoxAbstractLinker::SetDropDownCount(int ACount) {
    if (ListBox()) ListBox()->SetDropDownCount(ACount);
}
void TAutoCloseListBoxAbstractLinker::SetBoundsRect(const TRect& ARect) {
    // Records the rectangle without moving anything: BoundsChanged applies it at the next change
    // of a visible list's bounds, and DeroulerListe overwrites it.
    if (ListBox()) ListBox()->SetRectListe(ARect);
}
void TAutoCloseListBoxAbstractLinker::SetComboRect(const TRect& ARect) {
    if (ListBox()) ListBox()->SetComboRect(ARect);
}
bool TAutoCloseListBoxAbstractLinker::DroppedDown() const {
    return ListBox() && ListBox()->Visible();
}
void TAutoCloseListBoxAbstractLinker::Hide() {
    if (ListBox()) ListBox()->Masquer();
}
void TAutoCloseListBoxAbstractLinker::DropDown(TPoint APos, const std::vector<TTexteObjet>& AItems,
                                               int ARefWidth, int ARefHeight, int AItemIndex) {
    if (ListBox()) ListBox()->DeroulerListe(APos, AItems, ARefWidth, ARefHeight, AItemIndex);
}

}  // namespace vx
