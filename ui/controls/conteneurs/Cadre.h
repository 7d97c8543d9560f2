#pragma once
// Skinned frames: every screen of the console is one, a form-like
// container placed inside a window or a tab.
//
// TVXCustomFrame paints the skin background and an optional caption, fires
// OnPostResize once after a series of size changes (window timer 1 of the
// frame, 1 ms, restarted by each WM_SIZE; none while loading), shows its
// scroll bars exactly when its content is larger than it, and can scroll
// with the mouse wheel. TVXSkinFrame takes part in the skin and offers
// creation, destruction, loading, showing and skin events to the screens.
//
// A frame is made with CreerCadre so that OnCreate runs once the whole
// object exists:
//
//   auto* ecran = CreerCadre<TMonEcran>(owner);

#include <cstdint>
#include <functional>
#include <memory>

#include "ui/controls/communs/RedimensionDifferee.h"
#include "ui/controls/conteneurs/ShowCaption.h"
#include "ui/controls/skin/SkinData.h"
#include "ui/window/controles/ControleDefilant.h"

namespace vx {

using TFrameEvent = std::function<void()>;
using TScrollEventVX =
    std::function<void(TControl* ASender, std::uint16_t AScrollCode, int& AScrollPos)>;

inline constexpr std::uintptr_t kMinuteriePostResize = TRedimensionDifferee::kIdMinuterie;

class TVXCustomFrame : public TScrollingWinControl {
public:
    explicit TVXCustomFrame(TComponent* AOwner);

    // Mouse-wheel scrolling of the vertical bar.
    bool DefilementMolette = false;
    // Called on WM_HSCROLL / WM_VSCROLL before the scrolling, with the whole
    // position (PositionMessage); may change it.
    TScrollEventVX OnDefilementHorizontal, OnDefilementVertical;
    // Fired once after a series of size changes.
    TNotifyEvent OnPostResize;

    const String& ShowCaption() const { return FShowCaption; }
    void SetShowCaption(String ATexte);
    TypePCaptionFormat ShowCaptionFormat() const { return FShowCaptionFormat; }
    void SetShowCaptionFormat(TypePCaptionFormat AFormat);
    TAlignment ShowCaptionHAlign() const { return FShowCaptionHAlign; }
    void SetShowCaptionHAlign(TAlignment AAlign);
    TVerticalAlignment ShowCaptionVAlign() const { return FShowCaptionVAlign; }
    void SetShowCaptionVAlign(TVerticalAlignment AAlign);
    // Where the caption was last drawn (empty when none).
    const TRect& RectCaption() const { return FRectCaption; }
    // Whether the post-resize timer runs.
    bool PostResizeEnAttente() const { return FRedimension.EnAttente(); }

    void ChangeScale(int AM, int AD) override;
    void Dispatch(TMessage& AMessage) override;

protected:
    virtual void DoPostResize();
    virtual void DessinerCaption();
    // The canvas while the frame paints (nullptr otherwise).
    TCanvas* Canvas() const { return FCanvas; }
    void PaintWindow(TCanvas& ACanvas) override;
    void AdjustClientRect(TRect& ARect) override;
    void AlignControls(TControl* AControl, TRect& ARect) override;
    bool DoMouseWheel(TShiftState AShift, int ADelta, TPoint APoint) override;
    void AjusterBarresDefilement();

private:
    TRect FRectCaption;
    TypePCaptionFormat FShowCaptionFormat = pcfDefault;
    TAlignment FShowCaptionHAlign = taCenter;
    TVerticalAlignment FShowCaptionVAlign = vaCenter;
    String FShowCaption;
    TCanvas* FCanvas = nullptr;
    TRedimensionDifferee FRedimension{*this};
};

class TVXFrame : public TVXCustomFrame {
public:
    using TVXCustomFrame::TVXCustomFrame;
};

class TVXSkinFrame : public TVXFrame, public ISkinnable {
public:
    explicit TVXSkinFrame(TComponent* AOwner);
    // As the plain constructor, the holder receiving ASkinData (which
    // propagates it and fires OnPostInitSkinData) before InitialiserApresCreation.
    TVXSkinFrame(TComponent* AOwner, TVXSkinData* ASkinData);
    ~TVXSkinFrame() override;

    VX_DELEGUER_SKINNABLE(FSkinnable.get())

    TFrameEvent OnCreate, OnDestroy, OnLoaded, OnShowingChanged;
    // After skin data was assigned; the sender is the skin data.
    std::function<void(TVXSkinData* ASender)> OnPostInitSkinData;

    // Once the object is whole (CreerCadre calls it): InitialiserApresCreation,
    // then OnCreate. The hook runs here rather than in the constructor so
    // that a descendant's override is the one called.
    virtual void AfterConstruction();
    // Before the frame goes: OnDestroy. The destructor calls it when nobody
    // did; a descendant whose OnDestroy uses its own members calls it first
    // thing in its own destructor, while they still exist.
    virtual void BeforeDestruction();
    void Loaded() override;
    void SetParent(TWinControl* AParent) override;
    void Dispatch(TMessage& AMessage) override;

protected:
    // For descendants: the end of the construction.
    virtual void InitialiserApresCreation() {}
    virtual void DoShowingChanged();

private:
    void CreerHolder();

    std::unique_ptr<TVXCustomSkinnable> FSkinnable;
    bool FAvantDestructionFaite = false;
};

// A frame made and completed (AfterConstruction: OnCreate).
template <class T, class... A>
T* CreerCadre(A&&... AArgs) {
    T* cadre = new T(std::forward<A>(AArgs)...);
    cadre->AfterConstruction();
    return cadre;
}

}  // namespace vx
