#pragma once
// Hints: the tip shown when the mouse rests on a control.
//
// The pipeline, when a hint is due for a control: a THintInfo record is
// filled with defaults (the control's hint, the point under the cursor,
// the control's client rectangle, the application's colour and time-outs),
// the control may change any field or refuse (its CM_HINTSHOW, through
// ISourceBulle::DemanderBulle), then the application's OnShowHint may too;
// a hint window is made by the record's HintWindowClass (the application's
// by default: replaceable), measured (CalcHintRect), placed at HintPos
// inside the monitor's work area and shown without taking the focus. It is
// hidden after HideTimeout ms (-1: never), and the pipeline runs again
// after ReshowTimeout ms when that is not 0 (a control whose hint follows
// the cursor). On the main thread only.

#include <QTimer>
#include <QWidget>
#include <functional>
#include <memory>

#include "foundation/core/Rect.h"
#include "foundation/core/Types.h"
#include "ui/window/Canvas.h"
#include "ui/window/Couleurs.h"
#include "ui/window/Police.h"

namespace vx {

class THintWindow;
using TFabriqueFenetreBulle = std::function<std::unique_ptr<THintWindow>()>;

// What a control hands its hint window beside the text (the point a hint
// is placed from, say). The hint's record owns it: it goes with the record
// whether the hint shows or not, and a window only reads it, through a
// dynamic_cast to the kind it knows.
class TDonneesBulle {
public:
    virtual ~TDonneesBulle() = default;
};

struct THintInfo {
    void* HintControl = nullptr;  // the ISourceBulle asked
    TFabriqueFenetreBulle HintWindowClass;
    TPoint HintPos;        // screen: the hint's top-left corner
    int HintMaxWidth = 0;  // text wider than this wraps
    TColor HintColor = clInfoBk;
    TRect CursorRect;       // control's client coordinates: leaving it ends the hint
    TPoint CursorPos;       // control's client coordinates
    int ReshowTimeout = 0;  // ms; 0: no reshow
    int HideTimeout = 0;    // ms; -1: never hidden
    String HintStr;
    std::unique_ptr<TDonneesBulle> HintData;
};

// What the hint pipeline asks of a control.
class ISourceBulle {
public:
    virtual ~ISourceBulle() = default;
    virtual String GetHint() = 0;
    virtual bool GetShowHint() = 0;
    virtual TRect GetClientRect() = 0;
    virtual TPoint ClientToScreen(TPoint APoint) = 0;
    // The control's CM_HINTSHOW: it may change the record; False refuses
    // the hint.
    virtual bool DemanderBulle(THintInfo& AInfo) = 0;
};

// The hint window: a frameless tip that never takes the focus. Derive from
// it to draw hints differently (HTML text, pictures). It measures and draws
// its text in Font (the system's hint font unless changed; a change shows
// at the next CalcHintRect or ActivateHint, which give the QWidget that
// font) on Color.
class THintWindow : public QWidget {
public:
    THintWindow();
    TFont Font;
    TColor Color = clInfoBk;
    String Caption() const { return FCaption; }
    // The size the hint needs, as a rectangle at (0, 0).
    virtual TRect CalcHintRect(int AMaxWidth, const String& AHint, const TDonneesBulle* AData);
    // Shows the hint in the rectangle (screen).
    virtual void ActivateHint(const TRect& ARect, const String& AHint);
    virtual void ActivateHintData(const TRect& ARect, const String& AHint,
                                  const TDonneesBulle* AData);
    void ReleaseHandle() { hide(); }

protected:
    void paintEvent(QPaintEvent* AEvenement) override;
    virtual void Paint(QPainter& APainter);
    // Gives the QWidget the font of Font.
    void AppliquerPolice();

private:
    String FCaption;
};

class TGestionBulles {
public:
    TGestionBulles();
    ~TGestionBulles();
    TGestionBulles(const TGestionBulles&) = delete;
    TGestionBulles& operator=(const TGestionBulles&) = delete;

    bool ShowHint = true;
    TColor HintColor = clInfoBk;
    int HintPause = 500;
    int HintShortPause = 50;
    int HintHidePause = 2500;
    // The application's word on every hint; CanShow False refuses it.
    std::function<void(String& AHintStr, bool& ACanShow, THintInfo& AInfo)> OnShowHint;
    // The window every hint is shown in, unless the control's record names
    // another (nullptr: THintWindow).
    void SetHintWindowClass(TFabriqueFenetreBulle AFabrique);

    // The mouse moved on a control (screen point): a hint is due after the
    // pause, or at once when one is showing and the cursor left its
    // rectangle.
    void Survol(ISourceBulle* ASource, TPoint AEcran);
    // Runs the pipeline now for the control, the cursor at the screen point.
    void ActivateHint(ISourceBulle* ASource, TPoint AEcran);
    // Hides the hint and forgets the control under the mouse.
    void CancelHint();
    // The control is going away.
    void Oublier(ISourceBulle* ASource);

    // The window showing the hint, nullptr when none shows.
    THintWindow* FenetreBulle() const;
    const THintInfo& DerniereInfo() const { return FInfo; }

private:
    void Cacher();

    TFabriqueFenetreBulle FFabrique;
    std::unique_ptr<THintWindow> FFenetre;
    ISourceBulle* FSource = nullptr;
    TPoint FEcran;
    THintInfo FInfo;
    QTimer FPause;
    QTimer FMasquage;
    QTimer FReaffichage;
};

// The application's hint manager.
TGestionBulles& Bulles();

}  // namespace vx
