#pragma once
// TToolBar: a row of buttons showing their captions; TToolButton: one of
// them. The bar owns its buttons (AjouterBouton), lays them out from the
// left, each as wide as its caption and 16 pixels (or its Width when
// given), over the bar's whole height, and tracks the mouse itself: the
// button under it is hot, a pressed one is selected until the release,
// and a release over the pressed button clicks it.
//
// Drawing goes through CustomDrawButton, which a skinned bar overrides to
// draw its own look:
//
//   bool TMaBarre::CustomDrawButton(TToolButton* B, TCustomDrawState S,
//                                   TCanvas& C, TTBCustomDrawFlags& F) {
//       C.Brush.Color = S.Contient(cdsHot) ? clHighlight : Color();
//       C.FillRect(B->BoundsRect());
//       return true;   // drawn: the standard look is not added
//   }

#include <memory>
#include <vector>

#include "foundation/core/EnsembleEnum.h"
#include "ui/window/controles/ControleFenetre.h"

namespace vx {

class TToolBar;

enum TCustomDrawStateFlag : std::uint8_t { cdsSelected, cdsDisabled, cdsHot };
using TCustomDrawState = EnsembleEnum<TCustomDrawStateFlag>;
enum TTBCustomDrawFlag : std::uint8_t { tbNoEdges, tbHiliteHotTrack, tbNoOffset, tbNoMark };
using TTBCustomDrawFlags = EnsembleEnum<TTBCustomDrawFlag>;

class TToolButton {
public:
    const String& Caption() const { return FCaption; }
    void SetCaption(String ACaption);
    bool Enabled() const { return FEnabled; }
    void SetEnabled(bool AEnabled);
    // Shown held down (a checked button), whatever the mouse does.
    bool Down() const { return FDown; }
    void SetDown(bool ADown);
    // 0: as wide as the caption.
    int WidthDemandee() const { return FWidthDemandee; }
    void SetWidth(int AWidth);
    // The place on the bar (the bar's client coordinates).
    int Left() const { return FLeft; }
    int Width() const { return FWidth; }
    TRect BoundsRect() const;
    TToolBar& Barre() const { return FBarre; }
    std::intptr_t Tag = 0;
    TNotifyEvent OnClick;

private:
    friend class TToolBar;
    explicit TToolButton(TToolBar& ABarre) : FBarre(ABarre) {}
    TToolBar& FBarre;
    String FCaption;
    bool FEnabled = true;
    bool FDown = false;
    int FWidthDemandee = 0;
    int FLeft = 0;
    int FWidth = 0;
};

class TToolBar : public TCustomControl {
public:
    explicit TToolBar(TComponent* AOwner);
    ~TToolBar() override;

    TToolButton* AjouterBouton(String ACaption);
    int ButtonCount() const { return static_cast<int>(FBoutons.size()); }
    TToolButton* Buttons(int AIndex) const {
        return FBoutons.at(static_cast<std::size_t>(AIndex)).get();
    }
    // The hot button (under the mouse) and the one being pressed; nullptr when none.
    TToolButton* BoutonSurvole() const { return FSurvole; }
    TToolButton* BoutonPresse() const { return FPresse; }
    // The button under the client point, nullptr when none.
    TToolButton* BoutonEn(int X, int Y) const;
    // The state a button is drawn in now.
    TCustomDrawState EtatBouton(const TToolButton* AButton) const;
    // Places the buttons again (their captions or widths changed).
    void DisposerBoutons();

    void ChangeScale(int AM, int AD) override;

protected:
    // Draws AButton in AState on ACanvas (the bar's client coordinates);
    // True when drawn, False to get the standard look. The default draws
    // the standard look.
    virtual bool CustomDrawButton(TToolButton* AButton, TCustomDrawState AState, TCanvas& ACanvas,
                                  TTBCustomDrawFlags& AFlags);
    void DessinerBoutonStandard(TToolButton* AButton, TCustomDrawState AState, TCanvas& ACanvas);
    void Paint() override;
    void MouseDown(TMouseButton AButton, TShiftState AShift, int X, int Y) override;
    void MouseMove(TShiftState AShift, int X, int Y) override;
    void MouseUp(TMouseButton AButton, TShiftState AShift, int X, int Y) override;
    void Dispatch(TMessage& AMessage) override;
    void Resize() override;

private:
    friend class TToolButton;
    void Survoler(TToolButton* AButton);

    std::vector<std::unique_ptr<TToolButton>> FBoutons;
    TToolButton* FSurvole = nullptr;
    TToolButton* FPresse = nullptr;
};

}  // namespace vx
