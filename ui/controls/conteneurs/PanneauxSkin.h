#pragma once
// The flow panel and the grid panel made skinnable (they take part in the
// skin data) and bare: no bevel, no border, no caption, the parent's
// colour. The grid panel (whose background is the skin's) can frame each
// item's cells, adjacent frames sharing their border line.

#include "ui/controls/conteneurs/PanneauxDisposition.h"
#include "ui/controls/skin/SkinData.h"

namespace vx {

class TVXCustomFlowPanel : public TCustomFlowPanel, public ISkinnable {
public:
    explicit TVXCustomFlowPanel(TComponent* AOwner);
    ~TVXCustomFlowPanel() override;

    VX_DELEGUER_SKINNABLE(FSkinnable)

    void SetParent(TWinControl* AParent) override;
    void Dispatch(TMessage& AMessage) override;

protected:
    // Called when skin data arrives; for descendants.
    virtual void InitialiserSkinData(TVXSkinData* /*ASkinData*/) {}
    void Paint() override;

private:
    TVXCustomSkinnable* FSkinnable;  // owned
};

class TVXFlowPanel : public TVXCustomFlowPanel {
public:
    using TVXCustomFlowPanel::TVXCustomFlowPanel;
};

class TVXCustomGridPanel : public TCustomGridPanel, public ISkinnable {
public:
    explicit TVXCustomGridPanel(TComponent* AOwner);
    ~TVXCustomGridPanel() override;

    VX_DELEGUER_SKINNABLE(FSkinnable)

    bool DrawBorders() const { return FDrawBorders; }
    void SetDrawBorders(bool A);
    // The frame of an item: its cells, moved one pixel left (up) when it
    // is not in the first column (row); empty without item, or when its
    // column's or row's Value is 0.
    TRect RectCadreItem(const TControlItem* AItem) const;

    void SetParent(TWinControl* AParent) override;
    void Dispatch(TMessage& AMessage) override;

protected:
    virtual void InitialiserSkinData(TVXSkinData* /*ASkinData*/) {}
    void Paint() override;

private:
    TVXCustomSkinnable* FSkinnable;  // owned
    bool FDrawBorders = false;
};

class TVXGridPanel : public TVXCustomGridPanel {
public:
    using TVXCustomGridPanel::TVXCustomGridPanel;
};

}  // namespace vx
