#pragma once
// Drag and drop inside the program, between our own controls (not the
// desktop's drag and drop): a source control begins a drag, the control
// under the cursor is asked whether it accepts it (DragOver: enter, move,
// leave), the one that accepts receives the drop (DragDrop), and the source
// is told how it ended (DoEndDrag; DragCanceled first when Escape cancelled
// it).
//
// While a drag runs, the manager takes the mouse and Escape from the whole
// application: moves go to DragTo, the release drops, Escape cancels. The
// cursor shows the drag object's cursor (crDrag or crNoDrop by default).
// Exceptions of the handlers go to the main loop's handler; the drag state
// is cleared whatever they do. On the main thread only.
//
// Coordinates handed to the handlers are the target's client coordinates.

#include <functional>
#include <memory>

#include "ui/window/Canvas.h"
#include "ui/window/curseurs/Curseurs.h"

class QWidget;

namespace vx {

enum TDragState { dsDragEnter, dsDragLeave, dsDragMove };

// The drag id of the grids' row drags.
inline constexpr int kDragIdGrille = -255;

class ICibleGlisser;
class ISourceGlisser;

class TDragObject {
public:
    virtual ~TDragObject() = default;
    int DragId = 0;
    ICibleGlisser* DragTarget = nullptr;
    TPoint DragPos;           // screen
    TPoint DragTargetPos;     // the target's client coordinates
    bool Cancelling = false;  // Escape was pressed: the leave that follows is a cancel
    bool Dropped = false;
    virtual TCursor GetDragCursor(bool AAccepted, int /*X*/, int /*Y*/) {
        return AAccepted ? crDrag : crNoDrop;
    }
    // The control under the cursor changed (to nullptr when none).
    virtual void CibleChangee(ICibleGlisser* /*ANouvelle*/) {}
};

// A drag that started from a control.
class TDragControlObject : public TDragObject {
public:
    explicit TDragControlObject(ISourceGlisser* AControl, int ADragId = 0) : Control(AControl) {
        DragId = ADragId;
    }
    ISourceGlisser* Control;
};

class ICibleGlisser {
public:
    // A target that goes is forgotten by the drag manager: its windows are
    // no longer found, and a drag over it goes on without a target (no
    // leave: the control is already half gone).
    virtual ~ICibleGlisser();
    virtual TPoint ScreenToClient(TPoint AEcran) = 0;
    // Accept comes in False: the target says whether a drop here is welcome.
    virtual void DragOver(TDragObject* ASource, int X, int Y, TDragState AState, bool& AAccept) = 0;
    virtual void DragDrop(TDragObject* ASource, int X, int Y) = 0;
};

class ISourceGlisser {
public:
    virtual ~ISourceGlisser() = default;
    // The drag begins: the control may give its own drag object (a
    // TDragControlObject of it otherwise), or refuse with EndDrag(false).
    virtual void DoStartDrag(std::shared_ptr<TDragObject>& ADragObject) = 0;
    // The drag ended: on ATarget (which accepted it) at (X, Y) in its
    // client coordinates, or without target (X, Y on the screen).
    virtual void DoEndDrag(ICibleGlisser* ATarget, int X, int Y) = 0;
    virtual void DragCanceled() = 0;
};

class TGestionGlisser {
public:
    TGestionGlisser();
    ~TGestionGlisser();
    TGestionGlisser(const TGestionGlisser&) = delete;
    TGestionGlisser& operator=(const TGestionGlisser&) = delete;

    // Targets are found from the screen point: the widget under it, or its
    // nearest parent, registered as a target. The finder may be replaced
    // (nullptr: that one).
    void InscrireCible(QWidget* AWidget, ICibleGlisser* ACible);
    void RetirerCible(QWidget* AWidget);
    void DefinirRecherche(std::function<ICibleGlisser*(TPoint AEcran)> ARecherche);

    // Begins a drag from the source, the mouse at that screen point. Not
    // immediate, the targets are asked only once the mouse has moved more
    // than AThreshold pixels (-1: the default of 5).
    void BeginDrag(ISourceGlisser* ASource, TPoint AEcran, bool AImmediate, int AThreshold = -1);
    // The mouse is at that screen point.
    void DragTo(TPoint AEcran);
    // Ends the drag: dropped where the mouse is when ADrop, else abandoned.
    void EndDrag(bool ADrop);
    // Escape: the drag is cancelled.
    void CancelDrag();
    bool Dragging() const { return FObjet != nullptr; }
    TDragObject* DragObject() const { return FObjet.get(); }
    bool Accepte() const { return FAccepte; }

private:
    friend class ICibleGlisser;
    class TFiltre;
    ICibleGlisser* CibleEn(TPoint AEcran);
    void OublierCible(const ICibleGlisser* ACible);
    void Finir(bool ADrop, bool AAnnule);
    void MettreCurseur();

    std::function<ICibleGlisser*(TPoint)> FRecherche;
    std::unique_ptr<TFiltre> FFiltre;
    ISourceGlisser* FSource = nullptr;
    std::shared_ptr<TDragObject> FObjet;
    TPoint FDepart;
    int FSeuil = 5;
    bool FSeuilPasse = false;
    bool FAccepte = false;
    bool FCurseurPose = false;
};

// The application's drag manager.
TGestionGlisser& Glisser();

}  // namespace vx
