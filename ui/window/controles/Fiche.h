#pragma once
// TCustomForm: a top-level window.
//
// Declared with the controls, whose code asks its form; the form's own code
// is in ui/window/fiches/, above them.
//
// Its client scrolls as a scrolling control's does (HorzScrollBar,
// VertScrollBar), with no bar until one is given a Range larger than the
// client; the wheel does not scroll it unless UseWheelForScrolling is set.
//
// Width and Height are the window's own rectangle, the system's title bar
// and borders (when BorderStyle asks for them) coming outside: they are
// known only once the window is mapped, and most of our boxes are
// frameless and paint their own frame.
//
// Showing runs, in order: OnShow, WM_SHOWWINDOW, the window shown,
// CM_SHOWINGCHANGED. A window made with WS_EX_NOACTIVATE (tool windows,
// toasts) is shown without taking the activation from the active one, and
// closes when the application is deactivated or the focus leaves it.
//
// ShowModal disables the other windows, shows the form and runs turns of
// the main loop (IBouclePrincipale: the posted work and idle services run
// meanwhile) until ModalResult is set or the application ends, then asks
// CloseQuery and OnClose, hides the form and enables the windows again.
// Close on a modal form sets ModalResult to mrCancel; the system's close
// (WM_SYSCOMMAND SC_CLOSE, the title bar's button) is Close.

#include <functional>

#include "ui/window/Ecrans.h"
#include "ui/window/controles/ControleDefilant.h"

namespace vx {

using TModalResult = int;
inline constexpr TModalResult mrNone = 0, mrOk = 1, mrCancel = 2, mrAbort = 3, mrRetry = 4,
                              mrIgnore = 5, mrYes = 6, mrNo = 7, mrClose = 8;

enum TCloseAction : std::uint8_t { caNone, caHide, caFree, caMinimize };
enum TFormBorderStyle : std::uint8_t { bsNone, bsSingle, bsSizeable, bsDialog, bsToolWindow };
enum TBorderIcon : std::uint8_t { biSystemMenu = 0x01, biMaximize = 0x02 };
using TBorderIcons = std::uint8_t;
// The default positions are the window system's choice (here: where the
// form stands); poDesktopCenter centres like poScreenCenter.
enum TPosition : std::uint8_t {
    poDesigned,
    poScreenCenter,
    poOwnerFormCenter,
    poMainFormCenter,
    poDefault,
    poDefaultPosOnly,
    poDefaultSizeOnly,
    poDesktopCenter
};

// The window's kind, in the system's style flags.
inline constexpr std::uint32_t WS_POPUP = 0x80000000u, WS_CHILD = 0x40000000u;
inline constexpr std::uint32_t WS_EX_TOPMOST = 0x00000008u, WS_EX_TOOLWINDOW = 0x00000080u,
                               WS_EX_NOACTIVATE = 0x08000000u;
struct TCreateParams {
    std::uint32_t Style = 0;
    std::uint32_t ExStyle = 0;
};

enum TWindowState : std::uint8_t { wsNormal, wsMinimized, wsMaximized };
// Where a window goes back to: its restored rectangle (screen coordinates)
// and whether it is maximised.
struct TWindowPlacement {
    TRect rcNormalPosition;
    bool Maximise = false;
};

using TCloseEvent = std::function<void(TControl* ASender, TCloseAction& AAction)>;
// A key pressed anywhere in the form, asked before its controls see it:
// AHandled set makes it the form's shortcut.
using TShortCutEvent = std::function<void(WORD AKey, TShiftState AShift, bool& AHandled)>;
using TCloseQueryEvent = std::function<void(TControl* ASender, bool& ACanClose)>;

class TCustomForm : public TScrollingWinControl {
public:
    explicit TCustomForm(TComponent* AOwner);
    ~TCustomForm() override;

    // Read when the window is made. bsSingle and bsDialog windows keep their
    // size; there is never a minimise button.
    TFormBorderStyle BorderStyle = bsSizeable;
    TBorderIcons BorderIcons = biSystemMenu | biMaximize;
    TPosition Position = poDesigned;
    // The monitor a form centred on the screen goes to.
    TDefaultMonitor DefaultMonitor = dmActiveForm;
    bool KeyPreview = false;
    // The window that owns this one (kept above it); nullptr: none.
    TCustomForm* PopupParent = nullptr;

    TModalResult ModalResult() const { return FModalResult; }
    void SetModalResult(TModalResult AResultat) { FModalResult = AResultat; }
    bool EstModale() const { return FModale; }
    TModalResult ShowModal();
    void Close();
    // Frees the form once the message being handled is over.
    void Release();
    void BringToFront();
    bool Active() const { return FActive; }
    // A window shown without taking the activation (tool windows, pop-up
    // lists): it closes when the application goes to the background or the
    // focus leaves it.
    bool FenetreOutil() const { return (FParams.ExStyle & WS_EX_NOACTIVATE) != 0; }
    TWindowState WindowState() const;
    // Taken when the window shows, at once when it is visible.
    void SetWindowState(TWindowState AEtat);
    TWindowPlacement Placement() const;
    void SetPlacement(const TWindowPlacement& APlacement);

    TWinControl* ActiveControl() const { return FActiveControl; }
    void SetActiveControl(TWinControl* AControl);
    // Moves the focus to the next (or previous) control in tab order.
    void SelectNext(TWinControl* ACurrent, bool AForward, bool ACheckTabStop);

    TNotifyEvent OnShow, OnHide, OnActivate, OnDeactivate;
    TCloseEvent OnClose;
    TCloseQueryEvent OnCloseQuery;
    TShortCutEvent OnShortCut;

    virtual bool CloseQuery();
    // Every key pressed in the form, before the focused control's handlers
    // (and before KeyPreview): True makes it a shortcut, which nothing
    // else then sees. Here, OnShortCut's answer.
    virtual bool IsShortCut(WORD AKey, TShiftState AShift);

    // From the controls: one of them got the focus, or is going.
    void ControleFocalise(TWinControl* AControl);
    void ControleRetire(TWinControl* AControl);

    bool FermetureDemandee() override;
    void ActivationChangee(bool AActive) override;
    void Dispatch(TMessage& AMessage) override;
    // Getting or losing a parent makes the window again, as a child or a
    // top-level one.
    void SetParent(TWinControl* AParent) override;

protected:
    virtual void CreateParams(TCreateParams& AParams);
    QWidget* CreerWidget(QWidget* AParent) override;
    // A form put in a parent is a child window there, like a panel: shown
    // and hidden with it, no placement, no activation of its own.
    bool EstFenetreHaute() const override { return Parent() == nullptr; }
    // Windows kept above this one let go of it first: Qt would free them with it.
    void DestroyWnd() override;
    void VisibleChanged() override;
    void BoundsChanged() override;
    virtual void DoShow();
    virtual void DoHide();
    virtual void DoClose(TCloseAction& AAction);

private:
    void Montrer();
    void Cacher();
    void Placer();
    void FermerModale();
    // Return and Escape for the default and cancel buttons.
    bool ToucheDialogue(WORD AKey);

    TModalResult FModalResult = mrNone;
    bool FModale = false;
    bool FActive = false;
    TWinControl* FActiveControl = nullptr;
    // The control that was last sent CM_ENTER and not yet CM_EXIT: only it
    // is owed an exit, whatever became active meanwhile.
    TWinControl* FControleEntre = nullptr;
    TCreateParams FParams;
    TWindowState FEtatFenetre = wsNormal;
    // The restored rectangle, kept while the window is maximised.
    TRect FRectNormal;
};

// The placement of a form's window by its number; False when the number
// is not a form's window.
bool GetWindowPlacement(HWND AFenetre, TWindowPlacement& APlacement);
bool SetWindowPlacement(HWND AFenetre, const TWindowPlacement& APlacement);

class TForm : public TCustomForm {
public:
    using TCustomForm::TCustomForm;
};

}  // namespace vx
