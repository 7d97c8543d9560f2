#pragma once
// The flow panel and the grid panel made skinnable (they take part in the
// skin data) and bare: no bevel, no border, no caption, the parent's
// colour. The grid panel (whose background is the skin's) can frame each
// item's cells, adjacent frames sharing their border line.

#include <memory>
#include <utility>

#include "ui/controls/conteneurs/PanneauxDisposition.h"
#include "ui/controls/skin/SkinData.h"

namespace vx {

// What both panels add to their layout to take part in the skin data:
// the holder, the ISkinnable operations delegated to it, and the two steps
// that look the data up (when parented, before painting).
template <class TPanneau>
class TVXPanneauHabille : public TPanneau, public ISkinnable {
public:
    explicit TVXPanneauHabille(TComponent* AOwner)
        : TPanneau(AOwner), FSkinnable(std::make_unique<TVXCustomSkinnable>(this)) {
        FSkinnable->SetOnInitialiseSkinData(
            [this](TVXSkinData* ASkinData) { InitialiserSkinData(ASkinData); });
    }
    // Cleared before it goes: the skin asks for it no more.
    ~TVXPanneauHabille() override { FSkinnable.reset(); }
    TVXPanneauHabille(const TVXPanneauHabille&) = delete;
    TVXPanneauHabille& operator=(const TVXPanneauHabille&) = delete;

    VX_DELEGUER_SKINNABLE(FSkinnable.get())

    void SetParent(TWinControl* AParent) override {
        TPanneau::SetParent(AParent);
        if (FSkinnable) FSkinnable->ApresSetParent();
    }
    void Dispatch(TMessage& AMessage) override {
        if (FSkinnable) FSkinnable->AvantMessage(AMessage);
        TPanneau::Dispatch(AMessage);
    }

protected:
    // Called when skin data arrives; for descendants.
    virtual void InitialiserSkinData(TVXSkinData* /*ASkinData*/) {}

private:
    std::unique_ptr<TVXCustomSkinnable> FSkinnable;
};

class TVXCustomFlowPanel : public TVXPanneauHabille<TCustomFlowPanel> {
public:
    explicit TVXCustomFlowPanel(TComponent* AOwner);

protected:
    void Paint() override;
};

class TVXFlowPanel : public TVXCustomFlowPanel {
public:
    using TVXCustomFlowPanel::TVXCustomFlowPanel;
};

class TVXCustomGridPanel : public TVXPanneauHabille<TCustomGridPanel> {
public:
    explicit TVXCustomGridPanel(TComponent* AOwner);

    bool DrawBorders() const { return FDrawBorders; }
    void SetDrawBorders(bool A);
    // The frame of an item: its cells, moved one pixel left (up) when it
    // is not in the first column (row); empty without item, or when its
    // column's or row's Value is 0.
    TRect RectCadreItem(const TControlItem* AItem) const;

protected:
    void Paint() override;

private:
    bool FDrawBorders = false;
};

class TVXGridPanel : public TVXCustomGridPanel {
public:
    using TVXCustomGridPanel::TVXCustomGridPanel;
};

}  // namespace vx
