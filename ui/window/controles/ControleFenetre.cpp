#include "ui/window/controles/ControleFenetre.h"

#include <algorithm>

#include "foundation/objects/GardeSortie.h"
#include "ui/window/DemandeMenuContextuel.h"
#include "ui/window/Dpi.h"
#include "ui/window/Messages.h"
#include "ui/window/controles/ApparenceNative.h"
#include "ui/window/controles/ErreursControles.h"
#include "ui/window/controles/Fiche.h"
#include "ui/window/controles/HoteQt.h"

namespace vx {

TWinControl::TWinControl(TComponent* AOwner) : TControl(AOwner) {
    // A window's image is painted opaque: held premultiplied, Qt fills and
    // copies it without converting every pixel.
    FSurface.SetPremultiplie(true);
}

TWinControl::~TWinControl() {
    Destroying();
    // Children go with their parent, owned or not (each leaves its owner).
    while (!FControles.empty()) delete FControles.back();
    // Leaves the parent while still a windowed control (its tab order forgets it).
    if (Parent()) Parent()->RemoveControl(this);
    DestroyHandle();
}

// Window life.

HWND TWinControl::Handle() {
    HandleNeeded();
    return FHandle;
}

void TWinControl::HandleNeeded() {
    if (FHandle) return;
    if (Parent() && !EstFenetreHaute()) Parent()->HandleNeeded();
    if (FHandle) return;  // the parent made it with its children
    CreateWnd();
    CreerFenetresEnfants();
}

void TWinControl::CreateWnd() {
    // A top-level window designed at one resolution is shown at the screen's.
    if ((EstFenetreHaute() || !Parent()) && CurrentPPI() != DpiCourant())
        ChangeScale(DpiCourant(), CurrentPPI());
    QWidget* parent = (Parent() && !EstFenetreHaute()) ? Parent()->Widget() : nullptr;
    // Menus open from WM_CONTEXTMENU only: Qt's own event is kept from
    // every widget, ours and the native ones inside them.
    IgnorerMenusContextuelsQt();
    FWidget = CreerWidget(parent);
    AppliquerApparence(*FWidget, *this);
    FHandle = InscrireFenetre(this);
    FZoneInvalide = QRegion(0, 0, Width(), Height());
    PlacerWidget();
    const TRect cadre = CalculerCadre();
    if (cadre != FCadre) {
        FCadre = cadre;
        Realign();
    }
}

void TWinControl::CreerFenetresEnfants() {
    for (TControl* c : FControles)
        if (auto* w = dynamic_cast<TWinControl*>(c); w && !w->FHandle) {
            w->CreateWnd();
            w->CreerFenetresEnfants();
        }
}

void TWinControl::DestroyWnd() {
    RetirerFenetre(FHandle);
    FHandle = 0;
    QWidget* widget = std::exchange(FWidget, nullptr);
    if (auto* hote = dynamic_cast<IHoteControle*>(widget))
        hote->Abandonner();
    else
        delete widget;
}

void TWinControl::DestroyHandle() {
    if (!FHandle) return;
    for (TControl* c : FControles)
        if (auto* w = dynamic_cast<TWinControl*>(c)) w->DestroyHandle();
    DestroyWnd();
}

void TWinControl::RecreateWnd() {
    if (!FHandle) return;
    DestroyHandle();
    HandleNeeded();
}

QWidget* TWinControl::CreerWidget(QWidget* AParent) {
    return new THoteControle<QWidget>(this, AParent);
}

TWinControl* TWinControl::ControleDeWidget(const QWidget* AWidget) {
    for (const QWidget* w = AWidget; w; w = w->parentWidget())
        if (auto* hote = dynamic_cast<const IHoteControle*>(w)) return hote->Controle();
    return nullptr;
}

void TWinControl::PlacerWidget() {
    if (!FWidget) return;
    FSynchroWidget = true;
    const QRect cible = EstFenetreHaute() || !Parent()
                            ? QRect(Left(), Top(), Width(), Height())
                            : QRect(Parent()->Cadre().Left + Left(), Parent()->Cadre().Top + Top(),
                                    Width(), Height());
    if (FWidget->isWindow()) {
        FWidget->move(cible.topLeft());
        FWidget->resize(cible.size());
    } else {
        FWidget->setGeometry(cible);
    }
    AjusterSurface();
    FWidget->setEnabled(Enabled());
    if (!FWidget->isWindow()) FWidget->setVisible(Visible());
    FSynchroWidget = false;
}

void TWinControl::GeometrieChangeeParSysteme(int ALeft, int ATop, int AWidth, int AHeight) {
    if (FSynchroWidget) return;
    SetBounds(ALeft, ATop, AWidth, AHeight);
}

// Children.

void TWinControl::InsertControl(TControl* AControl) {
    AControl->FParent = this;
    // Its sizes are in its own resolution: brought to this one's.
    if (AControl->CurrentPPI() != CurrentPPI())
        AControl->ChangeScale(CurrentPPI(), AControl->CurrentPPI());
    if (auto* w = dynamic_cast<TWinControl*>(AControl)) w->FCadre = w->CalculerCadre();
    FControles.push_back(AControl);
    if (auto* w = dynamic_cast<TWinControl*>(AControl)) {
        FOrdreTabulation.push_back(w);
        if (FHandle && !w->FHandle) {
            w->CreateWnd();
            w->CreerFenetresEnfants();
        }
    }
    if (AControl->ParentColor()) AControl->SetParentColor(true);
    if (AControl->ParentFont()) AControl->SetParentFont(true);
    AControl->RequestAlign();
    // A child without a window is pixels of this one; a windowed child
    // shows itself.
    if (!dynamic_cast<TWinControl*>(AControl)) AControl->InvaliderPlace();
    Perform(CM_CONTROLCHANGE, reinterpret_cast<WPARAM>(AControl), 1);
}

namespace {

// Children go last made first: looked for from the end.
template <class T>
void RetirerDe(std::vector<T*>& AListe, const TControl* AControl) {
    const auto it = std::find(AListe.rbegin(), AListe.rend(), AControl);
    if (it != AListe.rend()) AListe.erase(std::next(it).base());
}

}  // namespace

void TWinControl::RemoveControl(TControl* AControl) {
    // Told while the control still counts among the children.
    if (!EtatContient(csDestroying))
        Perform(CM_CONTROLCHANGE, reinterpret_cast<WPARAM>(AControl), 0);
    const bool graphique = !dynamic_cast<TWinControl*>(AControl);
    if (!graphique) {
        auto* w = static_cast<TWinControl*>(AControl);
        if (auto* forme = FormeParente()) forme->ControleRetire(w);
        w->DestroyHandle();
        RetirerDe(FOrdreTabulation, w);
    }
    if (graphique && !EtatContient(csDestroying)) AControl->InvaliderPlace();
    RetirerDe(FControles, AControl);
    AControl->FParent = nullptr;
    if (!EtatContient(csDestroying) && AControl->Align() != alNone) Realign();
}

TControl* TWinControl::ControleGraphiqueEn(TPoint APoint) const {
    for (auto it = FControles.rbegin(); it != FControles.rend(); ++it) {
        TControl* c = *it;
        if (dynamic_cast<TWinControl*>(c) || !c->Visible()) continue;
        const TRect r = c->BoundsRect();
        if (APoint.X >= r.Left && APoint.X < r.Right && APoint.Y >= r.Top && APoint.Y < r.Bottom)
            return c;
    }
    return nullptr;
}

bool TWinControl::ContainsControl(const TControl* AControl) const {
    for (const TControl* c = AControl; c; c = c->Parent())
        if (c == this) return true;
    return false;
}

// Frame and client area.

TRect TWinControl::CalculerCadre() {
    TRect client{0, 0, Width(), Height()};
    Perform(WM_NCCALCSIZE, 0, reinterpret_cast<LPARAM>(&client));
    return {client.Left, client.Top, Width() - client.Right, Height() - client.Bottom};
}

void TWinControl::RecalculerCadre() {
    const TRect cadre = CalculerCadre();
    if (cadre == FCadre) {
        Invalidate();
        return;
    }
    FCadre = cadre;
    for (TControl* c : FControles)
        if (auto* w = dynamic_cast<TWinControl*>(c)) w->PlacerWidget();
    Realign();
    Invalidate();
}

TRect TWinControl::ClientRect() const {
    return {0, 0, std::max(Width() - FCadre.Left - FCadre.Right, 0),
            std::max(Height() - FCadre.Top - FCadre.Bottom, 0)};
}

TPoint TWinControl::ClientOrigin() const {
    if (EstFenetreHaute() || !Parent()) {
        TPoint o{Left(), Top()};
        if (FWidget && FWidget->isWindow()) {
            const QPoint g = FWidget->mapToGlobal(QPoint(0, 0));
            o = {g.x(), g.y()};
        }
        return {o.X + FCadre.Left, o.Y + FCadre.Top};
    }
    const TPoint p = Parent()->ClientOrigin();
    return {p.X + Left() + FCadre.Left, p.Y + Top() + FCadre.Top};
}

// Painting: PeintureFenetre.cpp.

void TWinControl::PaintWindow(TCanvas& ACanvas) {
    ACanvas.Brush.Color = Color();
    ACanvas.Brush.Style = bsSolid;
    ACanvas.FillRect(ClientRect());
}

void TCustomControl::PaintWindow(TCanvas& ACanvas) {
    FCanvas = &ACanvas;
    // The canvas is the paint's only: never kept past it.
    TGardeSortie oubli([this] { FCanvas = nullptr; });
    Paint();
}

void TCustomControl::Dispatch(TMessage& AMessage) {
    if (AMessage.Msg == WM_SETFOCUS || AMessage.Msg == WM_KILLFOCUS) InvalidateRect(nullptr);
    TWinControl::Dispatch(AMessage);
}

void TCustomControl::Paint() {
    FCanvas->Brush.Color = Color();
    FCanvas->Brush.Style = bsSolid;
    FCanvas->FillRect(ClientRect());
    Declencher(OnPaint, this);
}

// Messages.

void TWinControl::Dispatch(TMessage& AMessage) {
    switch (AMessage.Msg) {
        case WM_PAINT:
            PeindreClient(reinterpret_cast<const TPaintStruct*>(AMessage.LParam));
            return;
        case WM_NCHITTEST: {
            const TPoint p = ScreenToClient({LoWord(AMessage.LParam), HiWord(AMessage.LParam)});
            const TRect r = ClientRect();
            AMessage.Result = (p.X >= r.Left && p.X < r.Right && p.Y >= r.Top && p.Y < r.Bottom)
                                  ? HTCLIENT
                                  : HTBORDER;
            return;
        }
        case WM_SETCURSOR: {
            if (LoWord(AMessage.LParam) != HTCLIENT || !FWidget) return;
            TCursor curseur = Cursor;
            const TControl* g = ControleGraphiqueEn(ScreenToClient(PointSouris()));
            if (g && g->Cursor != crDefault) curseur = g->Cursor;
            if (curseur != crDefault)
                FWidget->setCursor(CurseurQt(curseur));
            else if (const auto* hote = dynamic_cast<const IHoteControle*>(FWidget))
                FWidget->setCursor(hote->CurseurParDefaut());
            AMessage.Result = 1;
            return;
        }
        case WM_COMMAND:
            // A child's notification goes back to the child that sent it.
            for (TControl* c : FControles) {
                auto* w = dynamic_cast<TWinControl*>(c);
                if (w && w->HandleAllocated() &&
                    static_cast<LPARAM>(w->Handle()) == AMessage.LParam) {
                    AMessage.Result = w->Perform(CN_COMMAND, AMessage.WParam, AMessage.LParam);
                    return;
                }
            }
            TControl::Dispatch(AMessage);
            return;
        case CM_SHOWINGCHANGED:
            // The visible windowed children appear or vanish with their parent.
            for (TControl* c : std::vector<TControl*>(FControles))
                if (auto* w = dynamic_cast<TWinControl*>(c); w && w->Visible())
                    w->Perform(CM_SHOWINGCHANGED, 0, 0);
            TControl::Dispatch(AMessage);
            return;
        case WM_SETFOCUS:
            if (auto* forme = FormeParente(); forme && forme != this) forme->ControleFocalise(this);
            return;
        case CM_COLORCHANGED:
        case CM_FONTCHANGED:
            if (FWidget) AppliquerApparence(*FWidget, *this);
            // The children that take their parent's colour or font follow it.
            for (TControl* c : std::vector<TControl*>(FControles)) {
                if (AMessage.Msg == CM_COLORCHANGED && c->ParentColor()) c->SetParentColor(true);
                if (AMessage.Msg == CM_FONTCHANGED && c->ParentFont()) c->SetParentFont(true);
            }
            TControl::Dispatch(AMessage);
            return;
        case CM_ENTER:
            Declencher(OnEnter, this);
            return;
        case CM_EXIT:
            Declencher(OnExit, this);
            return;
        default:
            TControl::Dispatch(AMessage);
    }
}

void TWinControl::BoundsChanged() {
    // A window that only moved keeps its picture: the screen shows it
    // elsewhere. A new size changes the image, which is painted anew.
    PlacerWidget();
    FCadre = CalculerCadre();
    const TRect client = ClientRect();
    Realign();
    Perform(WM_SIZE, 0, MakeLParam(client.Largeur(), client.Hauteur()));
}

void TWinControl::VisibleChanged() {
    // The window appears or vanishes by itself: the parent's pixels under
    // it are right as they are.
    if (FWidget && !FWidget->isWindow()) FWidget->setVisible(Visible());
    // A child shown or hidden inside a showing parent changes its own
    // showing state (a top-level window tells it when it is shown).
    if (!EstFenetreHaute() && Parent() && Parent()->Showing()) Perform(CM_SHOWINGCHANGED, 0, 0);
}

void TWinControl::EnabledChanged() {
    if (FWidget) FWidget->setEnabled(Enabled());
    TControl::EnabledChanged();
}

bool TWinControl::Showing() const {
    if (!Visible()) return false;
    if (EstFenetreHaute() || !Parent()) return FWidget && FWidget->isVisible();
    return Parent()->Showing();
}

void TWinControl::ChangeScale(int AM, int AD) {
    if (AM == AD || AM <= 0 || AD <= 0) return;
    DisableAlign();
    const TPadding p = FPadding;
    FPadding = {MulDiv(p.Left, AM, AD), MulDiv(p.Top, AM, AD), MulDiv(p.Right, AM, AD),
                MulDiv(p.Bottom, AM, AD)};
    // Scaled with this parent, a child's anchors start from where the
    // scaling leaves it (its own fit included) in this parent's scaled
    // size: a child moved by hand measures against the parent's former
    // size, and the next alignment would move it again by the growth.
    std::vector<TControl*> ancres;
    for (TControl* c : std::vector<TControl*>(FControles)) {
        const bool ancrageConnu = c->FAncrageConnu;
        c->ChangeScale(AM, AD);
        if (ancrageConnu) ancres.push_back(c);
    }
    TControl::ChangeScale(AM, AD);
    for (TControl* c : ancres) {
        c->FOrigineAncrage = c->BoundsRect();
        c->FTailleParentAncrage = {ClientWidth(), ClientHeight()};
        c->FAncrageConnu = true;
    }
    EnableAlign();
}

// Focus.

bool TWinControl::CanFocus() const {
    for (const TControl* c = this; c; c = c->Parent())
        if (!c->Visible() || !c->Enabled()) return false;
    const TCustomForm* forme = FormeParente();
    return !forme || (forme->Visible() && forme->Enabled());
}

void TWinControl::SetFocus() {
    if (!CanFocus() || EtatContient(csDestroying))
        throw EInvalidOperation(Controles_RS_FocusImpossible);
    HandleNeeded();
    if (auto* forme = FormeParente(); forme && forme != this) {
        forme->ControleFocalise(this);
        // The control left may have taken the focus back in its OnExit (a
        // field whose text is refused): moving the window's focus here
        // anyway would leave it a second time.
        if (forme->ActiveControl() != this) return;
    }
    FWidget->setFocus(Qt::OtherFocusReason);
}

bool TWinControl::Focused() const {
    return FWidget && FWidget->hasFocus();
}

int TWinControl::TabOrder() const {
    if (!Parent()) return -1;
    const auto& ordre = Parent()->FOrdreTabulation;
    return static_cast<int>(std::find(ordre.begin(), ordre.end(), this) - ordre.begin());
}

void TWinControl::SetTabOrder(int AOrdre) {
    if (!Parent()) return;
    auto& ordre = Parent()->FOrdreTabulation;
    std::erase(ordre, this);
    const auto i = static_cast<std::size_t>(std::clamp(AOrdre, 0, static_cast<int>(ordre.size())));
    ordre.insert(ordre.begin() + static_cast<std::ptrdiff_t>(i), this);
}

TWinControl* TWinControl::FindNextControl(TWinControl* AControl, bool AForward,
                                          bool ACheckTabStop) {
    // Every windowed descendant, depth first, each parent's children in tab order.
    std::vector<TWinControl*> liste;
    std::function<void(TWinControl*)> parcourir = [&](TWinControl* AParent) {
        for (TWinControl* w : AParent->FOrdreTabulation) {
            liste.push_back(w);
            parcourir(w);
        }
    };
    parcourir(this);
    if (liste.empty()) return nullptr;
    const auto n = static_cast<std::ptrdiff_t>(liste.size());
    std::ptrdiff_t i = std::find(liste.begin(), liste.end(), AControl) - liste.begin();
    if (i == n) i = AForward ? -1 : n;
    for (std::ptrdiff_t k = 0; k < n; ++k) {
        i = ((AForward ? i + 1 : i - 1) % n + n) % n;
        TWinControl* w = liste[static_cast<std::size_t>(i)];
        if (w == AControl) break;
        if ((!ACheckTabStop || w->TabStop) && w->CanFocus()) return w;
    }
    return nullptr;
}

}  // namespace vx
