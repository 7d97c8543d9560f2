/*
 * Runs a form's life as a window: its native widget, showing and placing, closing, the modal loop,
 * and the focus among its controls. Visibility changes lead to Montrer or Cacher, which fire the
 * events around the widget's own show and hide. Closing passes through CloseQuery and DoClose,
 * directly for a plain form and from the loop of ShowModal for a modal one. The form enters the
 * shared window order when constructed and leaves it when destroyed, and reports its activation
 * there.
 */
#include "ui/window/controles/Fiche.h"

#include <QGuiApplication>
#include <QWindow>

#include "foundation/objects/GardeSortie.h"
#include "foundation/objects/ObjetInterfacable.h"
#include "foundation/services/BouclePrincipale.h"
#include "foundation/services/I_Attente.h"
#include "ui/window/Ecrans.h"
#include "ui/window/controles/Bouton.h"
#include "ui/window/controles/ErreursControles.h"
#include "ui/window/controles/HoteQt.h"
#include "ui/window/fiches/OrdreFenetres.h"
#include "ui/window/fiches/PlacementFiche.h"

namespace vx {

namespace {

// The end of a modal loop: a result, or the application ending.
class TConditionModale : public Implements<TObjetInterfacable, IConditionFinDAttente> {
public:
    // The form is held by plain pointer: the condition is made and used inside ShowModal, while
    // the form is alive.
    explicit TConditionModale(const TCustomForm* AForme) : FForme(AForme) {}
    bool AttenteTerminee(bool AArretEnCours, bool /*AAuRepos*/) override {
        return AArretEnCours || FForme->ModalResult() != mrNone;
    }

private:
    const TCustomForm* FForme;
};

// Every control under AParent, depth first.
template <class F>
void PourTousLesControles(TWinControl* AParent, F&& AAction) {
    // The count is read again at each step, and a control is visited before its own children.
    for (int i = 0; i < AParent->ControlCount(); ++i) {
        TControl* c = AParent->Controls(i);
        AAction(c);
        if (auto* w = dynamic_cast<TWinControl*>(c)) PourTousLesControles(w, AAction);
    }
}

}  // namespace

TCustomForm::TCustomForm(TComponent* AOwner) : TScrollingWinControl(AOwner) {
    UseWheelForScrolling = false;
    VisibiliteInitiale(false);
    // From here on FormesVivantes() includes the form, although it has no widget yet.
    InscrireForme(this);
}

TCustomForm::~TCustomForm() {
    Destroying();
    // Out of the lists first, so that the loop below and the handlers run during the teardown no
    // longer find this form among the live ones.
    RetirerForme(this);
    // A form that named this one as its owner would otherwise keep a dangling pointer and use it
    // when its widget is made.
    for (TCustomForm* f : FormesVivantes())
        if (f->PopupParent == this) f->PopupParent = nullptr;
    // The owned components may still speak to the form: they go while it is one.
    DestroyComponents();
    // Here, not in the base's destructor: DestroyWnd is still the form's.
    DestroyHandle();
}

void TCustomForm::CreateParams(TCreateParams& AParams) {
    if (BorderStyle == bsToolWindow) AParams.ExStyle |= WS_EX_TOOLWINDOW;
}

void TCustomForm::SetParent(TWinControl* AParent) {
    // A top-level window and an embedded form need different widgets, so crossing from one to the
    // other drops the existing handle. Moving from one parent to another keeps it: both sides of
    // the comparison are then false.
    if ((AParent == nullptr) != (Parent() == nullptr) && HandleAllocated()) DestroyHandle();
    TScrollingWinControl::SetParent(AParent);
}

QWidget* TCustomForm::CreerWidget(QWidget* AParent) {
    // An embedded form is an ordinary scrolling control, without window flags or frame.
    if (Parent()) return TScrollingWinControl::CreerWidget(AParent);
    // Kept in a field, because Montrer and ActivationChangee read ExStyle long after the widget is
    // made.
    FParams = {};
    CreateParams(FParams);
    auto* widget = new THoteControle<QWidget>(this, PopupParent ? PopupParent->Widget() : nullptr);
    Qt::WindowFlags drapeaux = Qt::Window;
    if (FParams.ExStyle & WS_EX_TOOLWINDOW) drapeaux = Qt::Tool;
    if (BorderStyle == bsNone || (FParams.Style & WS_POPUP)) {
        drapeaux |= Qt::FramelessWindowHint;
    } else {
        // CustomizeWindowHint turns off Qt's default decorations, so just the buttons named here
        // appear. With biSystemMenu and biMaximize, a bsSizeable form gets close and maximise,
        // while a bsDialog form gets close alone.
        drapeaux |= Qt::CustomizeWindowHint | Qt::WindowTitleHint;
        if (BorderIcons & biSystemMenu)
            drapeaux |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
        if ((BorderIcons & biMaximize) && BorderStyle == bsSizeable)
            drapeaux |= Qt::WindowMaximizeButtonHint;
    }
    // OrdreFenetres reads this flag back from the widget to keep topmost windows ahead of the
    // others.
    if (FParams.ExStyle & WS_EX_TOPMOST) drapeaux |= Qt::WindowStaysOnTopHint;
    // Never activated: neither when shown nor when clicked (the keys stay
    // with the window that has them, a popup list's edit for one).
    if (FParams.ExStyle & WS_EX_NOACTIVATE) drapeaux |= Qt::WindowDoesNotAcceptFocus;
    widget->setWindowFlags(drapeaux);
    AjouterBarresNatives(widget);
    widget->setAttribute(Qt::WA_ShowWithoutActivating, (FParams.ExStyle & WS_EX_NOACTIVATE) != 0);
    widget->setWindowTitle(QString::fromStdU16String(Caption()));
    // Equal minimum and maximum sizes are what stop the user from resizing; BoundsChanged renews
    // them when code changes the size.
    if (BorderStyle == bsSingle || BorderStyle == bsDialog) widget->setFixedSize(Width(), Height());
    return widget;
}

// Qt deletes child widgets along with their parent, and other forms' windows can be children of
// this one, through PopupParent or ShowModal. They are detached before the base destroys the
// widget.
void TCustomForm::DestroyWnd() {
    if (QWidget* w = Widget())
        for (TCustomForm* f : FormesVivantes())
            if (f != this && f->Widget() && f->Widget()->parentWidget() == w) {
                // Read before setParent, which hides the widget it moves, and put back afterwards.
                const bool visible = f->Widget()->isVisible();
                f->Widget()->setParent(nullptr, f->Widget()->windowFlags());
                f->Widget()->setVisible(visible);
            }
    TScrollingWinControl::DestroyWnd();
}

// Showing and hiding.

void TCustomForm::VisibleChanged() {
    // An embedded form shows and hides like any control: the form's own path, with OnShow,
    // placement and activation, is for top-level windows.
    if (Parent()) {
        TScrollingWinControl::VisibleChanged();
        return;
    }
    if (Visible())
        Montrer();
    else
        Cacher();
}

// The order matters: the widget must exist first, OnShow runs while the window is still hidden,
// and Placer comes after it so that a size set by the handler is the one centred. The widget is
// shown once it is in place.
void TCustomForm::Montrer() {
    HandleNeeded();
    DoShow();
    Perform(WM_SHOWWINDOW, 1, 0);
    Placer();
    QWidget* w = Widget();
    if (FEtatFenetre == wsMaximized)
        w->showMaximized();
    else
        w->show();
    const bool sansActivation = (FParams.ExStyle & WS_EX_NOACTIVATE) != 0;
    // Done even without activation: the form shown last leads its group in the order.
    MettreAuPremierPlan(this);
    if (!sansActivation) {
        w->raise();
        w->activateWindow();
        // The focus goes to the active control, else to the first tab stop.
        TWinControl* focus = FActiveControl ? FActiveControl : FindNextControl(nullptr, true, true);
        if (focus && focus->CanFocus()) focus->SetFocus();
    }
    Perform(CM_SHOWINGCHANGED, 0, 0);
}

void TCustomForm::Cacher() {
    if (!Widget()) return;
    DoHide();
    Perform(WM_SHOWWINDOW, 0, 0);
    Widget()->hide();
    Perform(CM_SHOWINGCHANGED, 0, 0);
}

// Works out the position anew at each showing. Designed and default positions keep the current
// bounds; the centred ones move the form without resizing it.
void TCustomForm::Placer() {
    const TCustomForm* centre = nullptr;
    switch (Position) {
        case poOwnerFormCenter:
            centre = PopupParent;
            break;
        case poMainFormCenter:
            centre = FormePrincipale();
            break;
        default:
            break;
    }
    if (Position == poDefault || Position == poDefaultPosOnly || Position == poDefaultSizeOnly)
        return;
    // Centring on a form needs another form: with no PopupParent, or when this is itself the main
    // form, the monitor's work area is used instead.
    if (Position == poScreenCenter || Position == poDesktopCenter ||
        (Position != poDesigned && (!centre || centre == this))) {
        const TMonitor moniteur = MoniteurParDefaut(DefaultMonitor, *this);
        SetBoundsRect(CentrerDansZone(moniteur.WorkareaRect, Width(), Height()));
    } else if (centre) {
        // Halves the difference in size: a form 300 wide over one 800 wide at Left 100 goes to 100
        // + (800 - 300) / 2 = 350. A form wider than its reference sticks out on both sides.
        SetBounds(centre->Left() + (centre->Width() - Width()) / 2,
                  centre->Top() + (centre->Height() - Height()) / 2, Width(), Height());
    }
}

TWindowState TCustomForm::WindowState() const {
    if (Widget() && Widget()->isVisible()) {
        // The console never minimises a window itself, but the user may,
        // through the system.
        if (Widget()->isMinimized()) return wsMinimized;
        return Widget()->isMaximized() ? wsMaximized : wsNormal;
    }
    // Without a visible widget, the answer is the state the next showing will use.
    return FEtatFenetre;
}

void TCustomForm::SetWindowState(TWindowState AEtat) {
    // Never minimised: the system's windows have no minimise button.
    FEtatFenetre = AEtat == wsMaximized ? wsMaximized : wsNormal;
    QWidget* w = Widget();
    // While hidden, the state is just remembered; Montrer applies it.
    if (!w || !w->isVisible()) return;
    if (FEtatFenetre == wsMaximized) {
        w->showMaximized();
    } else {
        w->showNormal();
        // FRectNormal holds the bounds from before the maximising.
        SetBoundsRect(FRectNormal);
    }
}

void TCustomForm::BoundsChanged() {
    // A window the user may not resize still takes the sizes given in code.
    if (Widget() && (BorderStyle == bsSingle || BorderStyle == bsDialog))
        Widget()->setFixedSize(Width(), Height());
    TScrollingWinControl::BoundsChanged();
    // Not updated while maximised, so the rectangle to restore survives the full-screen bounds.
    if (!Widget() || !Widget()->isMaximized()) FRectNormal = BoundsRect();
}

TWindowPlacement TCustomForm::Placement() const {
    TWindowPlacement p;
    p.Maximise = WindowState() == wsMaximized;
    // For a maximised form this is the rectangle it would return to, not the one it fills now.
    p.rcNormalPosition = p.Maximise ? FRectNormal : BoundsRect();
    return p;
}

void TCustomForm::SetPlacement(const TWindowPlacement& APlacement) {
    // Back to normal first, so that BoundsChanged records the new rectangle as the normal one;
    // maximising comes last for the same reason.
    if (WindowState() == wsMaximized) SetWindowState(wsNormal);
    SetBoundsRect(APlacement.rcNormalPosition);
    SetWindowState(APlacement.Maximise ? wsMaximized : wsNormal);
}

namespace {

TCustomForm* FormeDe(HWND AFenetre) {
    // Null both for an unknown number and for a window that is not a form.
    return dynamic_cast<TCustomForm*>(TrouverFenetre(AFenetre));
}

}  // namespace

bool GetWindowPlacement(HWND AFenetre, TWindowPlacement& APlacement) {
    TCustomForm* forme = FormeDe(AFenetre);
    if (!forme) return false;
    APlacement = forme->Placement();
    return true;
}

bool SetWindowPlacement(HWND AFenetre, const TWindowPlacement& APlacement) {
    TCustomForm* forme = FormeDe(AFenetre);
    if (!forme) return false;
    forme->SetPlacement(APlacement);
    return true;
}

void TCustomForm::DoShow() {
    Declencher(OnShow, this);
}

void TCustomForm::DoHide() {
    Declencher(OnHide, this);
}

void TCustomForm::BringToFront() {
    if (!Widget()) return;
    MettreAuPremierPlan(this);
    Widget()->raise();
}

// Closing and modality.

bool TCustomForm::CloseQuery() {
    // With no handler to say otherwise, the form may close.
    bool peutFermer = true;
    Declencher(OnCloseQuery, this, peutFermer);
    return peutFermer;
}

bool TCustomForm::IsShortCut(WORD AKey, TShiftState AShift) {
    bool traite = false;
    Declencher(OnShortCut, AKey, AShift, traite);
    return traite;
}

void TCustomForm::DoClose(TCloseAction& AAction) {
    Declencher(OnClose, this, AAction);
}

void TCustomForm::Close() {
    // A modal form just records the cancel here. The loop in ShowModal sees the result and calls
    // FermerModale, which asks CloseQuery, so the question is not put twice.
    if (FModale) {
        FModalResult = mrCancel;
        return;
    }
    if (!CloseQuery()) return;
    // Hiding is the default that OnClose may change; any action other than caHide and caFree
    // leaves the window as it is.
    TCloseAction action = caHide;
    DoClose(action);
    if (action == caHide)
        Hide();
    else if (action == caFree)
        Release();
}

void TCustomForm::Release() {
    // Posted rather than deleted here, since the caller may be one of the form's own handlers;
    // Dispatch deletes the form when the message arrives.
    PostMessage(Handle(), CM_RELEASE, 0, 0);
}

// Decides whether a modal result stands. A refusal from CloseQuery, or caNone from OnClose, sets
// the result back to mrNone, which keeps the loop in ShowModal going.
void TCustomForm::FermerModale() {
    TCloseAction action = caHide;
    if (!CloseQuery()) {
        FModalResult = mrNone;
        return;
    }
    DoClose(action);
    if (action == caNone) FModalResult = mrNone;
    if (action == caFree && FModalResult != mrNone) Release();
}

// Shows the form and pumps the main loop until a result is accepted. For example, a button sets
// mrOk, the turn ends, and FermerModale runs: if OnCloseQuery refuses, the result is mrNone again
// and the loop takes another turn; if it agrees, mrOk is returned.
TModalResult TCustomForm::ShowModal() {
    if (Visible() || FModale) throw EInvalidOperation(Controles_RS_ModaleVisible);
    RefPtr<IBouclePrincipale> boucle = BouclePrincipale();
    if (!boucle) throw EInvalidOperation(Controles_RS_SansBoucle);
    FModalResult = mrNone;
    FModale = true;
    // Without an owner of its own, a modal form stays above the form that was active.
    if (!PopupParent) {
        TCustomForm* active = DerniereFormeActive();
        if (active && active != this && active->Widget()) {
            HandleNeeded();
            // As a child window in Qt's sense it stays above its parent; the flags are passed
            // again because setParent would otherwise replace them.
            Widget()->setParent(active->Widget(), Widget()->windowFlags());
        }
    }
    const TFenetresDesactivees desactivees = DesactiverFenetres(this);
    {
        // Set up before Show, so that an exception from a handler still hides the form and enables
        // the other windows again.
        TGardeSortie terminer([&] {
            FModale = false;
            if (Widget()) Hide();
            ReactiverFenetres(desactivees);
        });
        Show();
        RefPtr<IConditionFinDAttente> condition(Creer<TConditionModale>(this));
        for (;;) {
            boucle->TraiterUnTour(condition.get(), 0);
            if (boucle->EstTermine()) {
                // The application is ending: callers get mrCancel rather than mrNone, and the
                // close events are not asked.
                if (FModalResult == mrNone) FModalResult = mrCancel;
                break;
            }
            if (FModalResult != mrNone) {
                FermerModale();
                if (FModalResult != mrNone) break;
            }
        }
    }
    return FModalResult;
}

bool TCustomForm::FermetureDemandee() {
    Close();
    // Close hides the window itself when it may.
    return false;
}

void TCustomForm::ActivationChangee(bool AActive) {
    if (AActive && (FParams.ExStyle & WS_EX_NOACTIVATE)) {
        // A window system that activated it anyway: the activation goes back.
        TCustomForm* precedente = DerniereFormeActive();
        if (precedente && precedente != this && precedente->Widget())
            precedente->Widget()->activateWindow();
        return;
    }
    // Repeated notices of the same state fire no event.
    if (FActive == AActive) return;
    FActive = AActive;
    // Recorded before the events, so that FormeActive() already answers correctly inside
    // OnActivate and OnDeactivate.
    FormeActivee(this, AActive);
    if (AActive) {
        MettreAuPremierPlan(this);
        Declencher(OnActivate, this);
    } else {
        Declencher(OnDeactivate, this);
    }
}

// Focus.

void TCustomForm::SetActiveControl(TWinControl* AControl) {
    // On a visible form the real focus moves; otherwise the control is recorded, and Montrer
    // focuses it when the form is shown.
    if (AControl && AControl != this && Visible() && AControl->CanFocus())
        AControl->SetFocus();
    else
        ControleFocalise(AControl);
}

// FActiveControl is the control that has the focus, FControleEntre the one told CM_ENTER and not
// yet CM_EXIT. Going from A to B, if A's exit handler takes the focus back, the inner call enters
// A again without telling B anything; the outer call then finds FActiveControl is A, not B, and
// skips B's CM_ENTER.
void TCustomForm::ControleFocalise(TWinControl* AControl) {
    if (AControl == FActiveControl) return;
    FActiveControl = AControl;
    // An OnExit that takes the focus back comes in here again before the
    // new control was entered: that one must not be told it is left.
    if (TWinControl* ancien = std::exchange(FControleEntre, nullptr))
        ancien->Perform(CM_EXIT, 0, 0);
    if (AControl && FActiveControl == AControl) {
        FControleEntre = AControl;
        AControl->Perform(CM_ENTER, 0, 0);
    }
    Perform(CM_FOCUSCHANGED, 0, reinterpret_cast<LPARAM>(FActiveControl));
}

// Forgets a control that is going, or one inside it, without sending it CM_EXIT.
void TCustomForm::ControleRetire(TWinControl* AControl) {
    if (FActiveControl && AControl->ContainsControl(FActiveControl)) FActiveControl = nullptr;
    if (FControleEntre && AControl->ContainsControl(FControleEntre)) FControleEntre = nullptr;
}

void TCustomForm::SelectNext(TWinControl* ACurrent, bool AForward, bool ACheckTabStop) {
    if (TWinControl* suivant = FindNextControl(ACurrent, AForward, ACheckTabStop))
        suivant->SetFocus();
}

// Enter clicks the default button, Escape the cancel one. The first visible and enabled match in
// depth-first order wins.
bool TCustomForm::ToucheDialogue(WORD AKey) {
    TButton* choisi = nullptr;
    PourTousLesControles(this, [&](TControl* c) {
        auto* b = dynamic_cast<TButton*>(c);
        if (!choisi && b && b->Visible() && b->Enabled() &&
            ((AKey == VK_RETURN && b->Default) || (AKey == VK_ESCAPE && b->Cancel)))
            choisi = b;
    });
    if (!choisi) return false;
    // Clicked after the walk, not during it, since a click handler may change the controls being
    // walked.
    choisi->Click();
    return true;
}

void TCustomForm::Dispatch(TMessage& AMessage) {
    switch (AMessage.Msg) {
        case WM_SYSCOMMAND:
            // The low four bits are not part of the command, so they are masked off before
            // comparing.
            if ((AMessage.WParam & 0xFFF0) == SC_CLOSE) {
                Close();
                return;
            }
            // Dragging the window by its client area: the window system moves it.
            if (AMessage.WParam == SC_DRAGMOVE) {
                if (Widget() && Widget()->windowHandle())
                    Widget()->windowHandle()->startSystemMove();
                return;
            }
            break;
        case WM_CLOSE:
            Close();
            return;
        case CM_DIALOGKEY:
            // A result of 1 says that a button took the key.
            AMessage.Result = ToucheDialogue(static_cast<WORD>(AMessage.WParam)) ? 1 : 0;
            return;
        case CM_RELEASE:
            // Nothing may touch the form after this, so the base's Dispatch is not reached.
            delete this;
            return;
        case WM_ACTIVATEAPP:
            // A tool window closes when the application loses the activation. Even with caFree the
            // deletion is posted, so the form is still there for the base's Dispatch below.
            if (AMessage.WParam == 0 && FenetreOutil() && Visible()) Close();
            break;
        case WM_CONTEXTMENU:
            // The end of the way up: not passed to a window holding the form.
            return;
        default:
            break;
    }
    TScrollingWinControl::Dispatch(AMessage);
}

}  // namespace vx
