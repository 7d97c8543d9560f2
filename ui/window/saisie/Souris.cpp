/*
 * Turns Qt mouse events into window messages for the controls, those without a window of their own
 * included. A press, a release or a move first records the buttons and the point, then has Cible
 * choose the target, and last performs the client or the frame message on it. One static
 * TEtatSouris holds the capture, the hovered control, the click history and the held buttons
 * between events. Its control pointers are bare, so OublierControleSouris must be called before a
 * control goes, or a later event would use a dead one.
 */
#include "ui/window/Souris.h"

#include <QApplication>
#include <QCursor>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QWheelEvent>
#include <cstdlib>

#include "ui/window/DemandeMenuContextuel.h"
#include "ui/window/MetriquesSysteme.h"
#include "ui/window/controles/ControleFenetre.h"

namespace vx {

namespace {

struct TEtatSouris {
    TPoint Point;  // where the mouse was last seen
    TControl* Capture = nullptr;
    TControl* Survole = nullptr;
    // The last press, for double clicks.
    TControl* DernierControle = nullptr;
    Qt::MouseButton DernierBouton = Qt::NoButton;
    std::uint64_t DernierInstant = 0;
    QPoint DernierPoint;
    bool DernierDouble = false;
    // The last double click, for a triple one (0: none pending).
    TControl* ControleDouble = nullptr;
    std::uint64_t InstantDouble = 0;
    // The buttons held, as the last mouse event over our windows said, and
    // the control the last press went to: once it is gone, its release
    // will not come to us.
    Qt::MouseButtons Enfonces;
    TControl* ControleEnfonce = nullptr;
};

TEtatSouris& Etat() {
    static TEtatSouris etat;
    return etat;
}

struct TCible {
    TControl* Controle = nullptr;
    TPoint Point;  // client coordinates of Controle
    // When set, Zone holds the hit-test answer and Point stays in screen coordinates, which the
    // non-client messages carry.
    bool CadreFenetre = false;
    LRESULT Zone = HTCLIENT;
};

TPoint PointEcran(const QMouseEvent* E) {
    const QPoint g = E->globalPosition().toPoint();
    Etat().Point = {g.x(), g.y()};
    return Etat().Point;
}

TPoint VersControle(const TControl* AControl, TPoint AEcran) {
    return AControl->ScreenToClient(AEcran);
}

// Who gets the event: the capture, else the frame, else the child without
// a window under the point, else the window's control.
TCible Cible(TWinControl& AFenetre, TPoint AEcran, bool AAvecCapture) {
    auto& etat = Etat();
    // The capture skips the hit test: the zone stays HTCLIENT even with the pointer outside the
    // window, and the client coordinates may then be negative.
    if (AAvecCapture && etat.Capture) return {etat.Capture, VersControle(etat.Capture, AEcran)};
    const LRESULT zone = AFenetre.Perform(WM_NCHITTEST, 0, MakeLParam(AEcran.X, AEcran.Y));
    if (zone != HTCLIENT) return {&AFenetre, AEcran, true, zone};
    const TPoint client = AFenetre.ScreenToClient(AEcran);
    // A disabled child is passed over and the window gets the event itself. For a child at (40,
    // 10), the client point (50, 30) becomes (10, 20).
    if (TControl* g = AFenetre.ControleGraphiqueEn(client); g && g->Enabled())
        return {g, {client.X - g->Left(), client.Y - g->Top()}};
    return {&AFenetre, client};
}

// A 0 stands for "no message for this button"; the frame branches pass it for the middle one and
// test the result.
std::uint32_t MessageBouton(Qt::MouseButton AB, std::uint32_t AGauche, std::uint32_t ADroit,
                            std::uint32_t AMilieu) {
    return AB == Qt::LeftButton ? AGauche : AB == Qt::RightButton ? ADroit : AMilieu;
}

TShiftState Etats(const QMouseEvent* E) {
    return EtatTouches(static_cast<int>(E->modifiers()), static_cast<int>(E->buttons()));
}

void Survoler(TControl* AControl) {
    auto& etat = Etat();
    if (etat.Survole == AControl) return;
    // The new control is stored before either message goes out, so a handler that comes back here
    // compares with the current state.
    TControl* ancien = std::exchange(etat.Survole, AControl);
    if (ancien) ancien->Perform(CM_MOUSELEAVE, 0, 0);
    if (AControl) AControl->Perform(CM_MOUSEENTER, 0, 0);
}

bool EstDoubleClic(TControl* AControl, const QMouseEvent* E) {
    auto& etat = Etat();
    const QPoint p = E->globalPosition().toPoint();
    const int dpi = AControl->CurrentPPI();
    // The metric is the full size of a rectangle centred on the first press: a width of 4 allows 2
    // pixels on either side.
    const int demiLargeur = GetSystemMetricsForDpi(SM_CXDOUBLECLK, dpi) / 2;
    const int demiHauteur = GetSystemMetricsForDpi(SM_CYDOUBLECLK, dpi) / 2;
    // A press that follows a double click never makes another double: four quick presses give
    // single, double, single, double.
    const bool double_ = !etat.DernierDouble && etat.DernierControle == AControl &&
                         etat.DernierBouton == E->button() &&
                         E->timestamp() - etat.DernierInstant <= GetDoubleClickTime() &&
                         std::abs(p.x() - etat.DernierPoint.x()) <= demiLargeur &&
                         std::abs(p.y() - etat.DernierPoint.y()) <= demiHauteur;
    // Recorded whatever the answer, so this must run exactly once per press; a second call would
    // compare the press with itself.
    etat.DernierControle = AControl;
    etat.DernierBouton = E->button();
    etat.DernierInstant = E->timestamp();
    etat.DernierPoint = p;
    etat.DernierDouble = double_;
    return double_;
}

// Called after EstDoubleClic: a left press within the double-click time of
// a double click on the same control is a third one. Only one per double.
bool EstTripleClic(TControl* AControl, const QMouseEvent* E, bool ADouble) {
    auto& etat = Etat();
    // A double click with another button drops the pending one.
    if (ADouble) {
        etat.ControleDouble = E->button() == Qt::LeftButton ? AControl : nullptr;
        etat.InstantDouble = E->timestamp();
        return false;
    }
    const bool triple = etat.ControleDouble && etat.ControleDouble == AControl &&
                        E->button() == Qt::LeftButton &&
                        E->timestamp() - etat.InstantDouble <= GetDoubleClickTime();
    // Any press that is not a double uses up the pending one, even when it comes too late or on
    // another control.
    etat.ControleDouble = nullptr;
    return triple;
}

// The window whose context menu a right release on AControl asks for:
// the control's own, or that of the window holding a control without one;
// none when the release falls outside its client area (a press dragged
// away).
TWinControl* FenetreDuMenu(TControl* AControl, TPoint AEcran) {
    auto* fenetre = dynamic_cast<TWinControl*>(AControl);
    if (!fenetre) fenetre = AControl->Parent();
    if (!fenetre) return nullptr;
    return fenetre->ClientRect().Contient(fenetre->ScreenToClient(AEcran)) ? fenetre : nullptr;
}

}  // namespace

bool BoutonSourisEnfonce(TMouseButton AButton) {
    const Qt::MouseButton b = AButton == mbLeft    ? Qt::LeftButton
                              : AButton == mbRight ? Qt::RightButton
                                                   : Qt::MiddleButton;
    // Either source is enough: the last event seen by our windows, or Qt's own state.
    return (Etat().Enfonces & b) || (QGuiApplication::mouseButtons() & b);
}

TPoint GetCursorPos() {
    const QPoint p = QCursor::pos();
    return {p.x(), p.y()};
}

HWND WindowFromPoint(TPoint APoint) {
    TWinControl* c = TWinControl::ControleDeWidget(QApplication::widgetAt(APoint.X, APoint.Y));
    return c && c->HandleAllocated() ? c->Handle() : 0;
}

TPoint PointSouris() {
    return Etat().Point;
}

TControl* ControleCapture() {
    return Etat().Capture;
}

void SetCapture(TControl* AControl) {
    // The control that held the capture is not told; only ReleaseCapture sends WM_CAPTURECHANGED.
    Etat().Capture = AControl;
}

void ReleaseCapture() {
    // Emptied before the message goes out: a handler that releases the capture again finds none,
    // and the message is not sent twice.
    TControl* ancien = std::exchange(Etat().Capture, nullptr);
    if (ancien) ancien->Perform(WM_CAPTURECHANGED, 0, 0);
}

// Only clears pointers: unlike Survoler and ReleaseCapture, it performs no message on a control
// that is going.
void OublierControleSouris(TControl* AControl) {
    auto& etat = Etat();
    if (etat.Capture == AControl) etat.Capture = nullptr;
    if (etat.Survole == AControl) etat.Survole = nullptr;
    if (etat.DernierControle == AControl) etat.DernierControle = nullptr;
    if (etat.ControleDouble == AControl) etat.ControleDouble = nullptr;
    if (etat.ControleEnfonce == AControl) {
        etat.ControleEnfonce = nullptr;
        // Otherwise BoutonSourisEnfonce could go on reporting a button whose release never
        // arrives.
        etat.Enfonces = Qt::NoButton;
    }
}

void SourisEnfoncee(TWinControl& AFenetre, QMouseEvent* E) {
    Etat().Enfonces = E->buttons() | E->button();
    const TPoint ecran = PointEcran(E);
    // A press goes to what lies under the pointer even during a capture, unlike a release or a
    // move.
    const TCible cible = Cible(AFenetre, ecran, false);
    Etat().ControleEnfonce = cible.Controle;
    // Both run before the frame branch returns, so frame presses enter the click history too.
    // EstTripleClic needs the answer of EstDoubleClic, hence the order.
    const bool double_ = EstDoubleClic(cible.Controle, E);
    const bool triple = EstTripleClic(cible.Controle, E, double_);
    if (cible.CadreFenetre) {
        const auto msg = double_
                             ? WM_NCLBUTTONDBLCLK
                             : MessageBouton(E->button(), WM_NCLBUTTONDOWN, WM_NCRBUTTONDOWN, 0);
        if (msg)
            cible.Controle->Perform(msg, static_cast<WPARAM>(cible.Zone),
                                    MakeLParam(ecran.X, ecran.Y));
        return;
    }
    // A control without csDoubleClicks receives a second plain press instead.
    const bool dblclk = double_ && (cible.Controle->ControlStyle & csDoubleClicks);
    const auto msg =
        dblclk ? MessageBouton(E->button(), WM_LBUTTONDBLCLK, WM_RBUTTONDBLCLK, WM_MBUTTONDBLCLK)
               : MessageBouton(E->button(), WM_LBUTTONDOWN, WM_RBUTTONDOWN, WM_MBUTTONDOWN);
    // A triple click is never also a double, so it travels as a plain press with ssTriple among
    // its states.
    const TShiftState etats = Etats(E) | (triple ? ssTriple : 0);
    cible.Controle->Perform(msg, etats, MakeLParam(cible.Point.X, cible.Point.Y));
}

void SourisRelachee(TWinControl& AFenetre, QMouseEvent* E) {
    Etat().Enfonces = E->buttons() & ~Qt::MouseButtons(E->button());
    const TPoint ecran = PointEcran(E);
    // With the capture, the control that took it gets the release wherever the pointer has gone.
    const TCible cible = Cible(AFenetre, ecran, true);
    if (cible.CadreFenetre) {
        const auto msg = MessageBouton(E->button(), WM_NCLBUTTONUP, WM_NCRBUTTONUP, 0);
        if (msg)
            cible.Controle->Perform(msg, static_cast<WPARAM>(cible.Zone),
                                    MakeLParam(ecran.X, ecran.Y));
        return;
    }
    const auto msg = MessageBouton(E->button(), WM_LBUTTONUP, WM_RBUTTONUP, WM_MBUTTONUP);
    TWinControl* menu =
        E->button() == Qt::RightButton ? FenetreDuMenu(cible.Controle, ecran) : nullptr;
    // Known before the release runs: its handler may free the control.
    const HWND fenetreMenu = menu && menu->HandleAllocated() ? menu->Handle() : 0;
    cible.Controle->Perform(msg, Etats(E), MakeLParam(cible.Point.X, cible.Point.Y));
    // The control pointers may be dead by now, so only the handle is used. The menu is asked for
    // after the release has been handled.
    if (fenetreMenu) DemanderMenuContextuel(fenetreMenu, ecran);
}

void SourisDeplacee(TWinControl& AFenetre, QMouseEvent* E) {
    Etat().Enfonces = E->buttons();
    const TPoint ecran = PointEcran(E);
    const TCible cible = Cible(AFenetre, ecran, true);
    // During a capture the hovered control and the cursor stay as they were.
    if (!Etat().Capture) {
        Survoler(cible.Controle);
        // The window chooses its cursor for the zone (a handler may choose per zone).
        if (AFenetre.HandleAllocated())
            AFenetre.Perform(WM_SETCURSOR, AFenetre.Handle(),
                             MakeLParam(static_cast<int>(cible.Zone), WM_MOUSEMOVE));
    }
    if (cible.CadreFenetre) {
        cible.Controle->Perform(WM_NCMOUSEMOVE, static_cast<WPARAM>(cible.Zone),
                                MakeLParam(ecran.X, ecran.Y));
        return;
    }
    cible.Controle->Perform(WM_MOUSEMOVE, Etats(E), MakeLParam(cible.Point.X, cible.Point.Y));
}

bool MoletteTournee(TWinControl& AFenetre, QWheelEvent* E) {
    const QPoint g = E->globalPosition().toPoint();
    const TShiftState etat =
        EtatTouches(static_cast<int>(E->modifiers()), static_cast<int>(E->buttons()));
    const int delta = E->angleDelta().y();  // 120 per notch, as Qt gives it
    // The delta fills the high word and the states the low one: a notch of -120 gives 0xFF88
    // above.
    const auto wparam = static_cast<WPARAM>((static_cast<std::uint32_t>(delta) << 16) | etat);
    // Climbs from the window to its parents until one answers other than 0. The point is in screen
    // coordinates, so it suits each of them.
    for (TControl* c = &AFenetre; c; c = c->Parent())
        if (c->Perform(WM_MOUSEWHEEL, wparam, MakeLParam(g.x(), g.y())) != 0) return true;
    return false;
}

void SourisEntree(TWinControl& AFenetre) {
    // The window itself counts as hovered until the next move finds a child under the pointer.
    if (!Etat().Capture) Survoler(&AFenetre);
}

void SourisSortie(TWinControl& AFenetre) {
    auto& etat = Etat();
    if (etat.Capture) return;
    // Acts only if the hovered control is this window or a direct child: when another window has
    // already taken the hover, a late leave must not undo it.
    if (etat.Survole && (etat.Survole == &AFenetre || etat.Survole->Parent() == &AFenetre))
        Survoler(nullptr);
}

}  // namespace vx
