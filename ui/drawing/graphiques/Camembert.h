#pragma once
// TVXPieGraph: one series of named values drawn as a pie (labels joined to
// their slices by lines) or as a donut (the hot or selected value written
// in the hole), with a title, a hot slice under the mouse, selectable
// slices, small values grouped into an "Autres" slice and the two mode
// buttons in the top-right corner. A TVXPieLegend can be linked to it.
//
// Angles are in degrees with y growing downwards: 0 is three o'clock.
// StartAtAngle turns the whole chart (the mouse wheel turns it by 6
// degrees). Values that are NaN count as 0.

#include <cstdint>
#include <functional>

#include "ui/drawing/graphiques/ObjetsGraphiques.h"
#include "ui/drawing/zones/ControleDoubleTampon.h"

namespace vx {

class TVXPieLegend;

class TVXPieGraph : public TVXDoubleBufferedCtrl {
public:
    enum TOrientation : std::uint8_t { CounterClockWise, ClockWise };
    enum TTextStyle : std::uint8_t { tsNormal, tsAngular };
    using TPerCent = int;  // 0..100
    using TValueClickEvent =
        std::function<void(TVXPieGraph* Sender, TGraphValue* Value, int X, int Y)>;
    using TValueDrawTxtEvent =
        std::function<void(TVXPieGraph* Sender, TGraphValue* AValue, String& AText)>;
    using TValueDonutEvent = std::function<bool(TVXPieGraph* Sender, TGraphValue* AValue,
                                                String& AValText, String& AValDesc)>;
    using TValueHintEvent =
        std::function<void(TVXPieGraph* Sender, TGraphValue* AValue, bool& AShow, String& AHint)>;

    explicit TVXPieGraph(TComponent* AOwner);
    ~TVXPieGraph() override;

    TSerie& Serie() { return *FSerie; }
    TGraphValue& Others() { return *FOthers; }
    double Total() const { return FTotal; }
    TPoint Center() const { return FCenter; }
    int Radius() const { return FRadius; }
    const TRect& PieRect() const { return FPieRect; }
    const TRect& HoleRect() const { return FHoleRect; }
    TGraphValue* HotValue() const { return FHotValue; }
    TGraphValue* SelectedValue() const { return FSelectedValue; }
    const TRect& PieModeButtonRect() const { return FPieModeButtonRect; }
    const TRect& DonutModeButtonRect() const { return FDonutModeButtonRect; }
    TColor TitleColor() const { return FTitleColor; }
    TColor TitleFontColor() const { return FTitleFontColor; }
    TColor OthersColor() const { return FOthersColor; }
    void SetOthersColor(TColor A) {
        FOthersColor = A;
        Repaint();
    }
    TColor SelectionColor() const { return FSelectionColor; }
    void SetSelectionColor(TColor A) {
        FSelectionColor = A;
        Repaint();
    }
    // clNone stands for the control's colour.
    TColor SliceBorderColor() const;
    void SetSliceBorderColor(TColor A) {
        FSliceBorderColor = A;
        Repaint();
    }

    TVXPieLegend* Legend() const { return FLegend; }
    void SetLegend(TVXPieLegend* ALegend);
    bool DonutMode() const { return FDonutMode || (!FDrawLabels && !FDrawValues); }
    // False also switches labels, lines and values back on.
    void SetDonutMode(bool AValue);
    TOrientation Orientation() const { return FOrientation; }
    void SetOrientation(TOrientation A) {
        FOrientation = A;
        Repaint();
    }
    bool DrawLabels() const { return FDrawLabels; }
    void SetDrawLabels(bool A) {
        FDrawLabels = A;
        Repaint();
    }
    bool DrawLines() const { return FDrawLines; }
    void SetDrawLines(bool A) {
        FDrawLines = A;
        Repaint();
    }
    bool DrawValues() const { return FDrawValues; }
    void SetDrawValues(bool A) {
        FDrawValues = A;
        Repaint();
    }
    bool ContrastedText = false;
    TTextStyle TextStyle = tsNormal;
    TPerCent ValuesSpacePerCent = 10;
    // A percentage of the total: smaller values join the "Autres" slice.
    double RegroupAngleLessThan = 0;
    double StartAtAngle() const { return FStartAtAngle; }
    // Held to -360..360, then brought into 0..360.
    void SetStartAtAngle(double AValue);
    int TitleFontSize = 8;

    TValueClickEvent OnValueClick;
    TValueClickEvent OnValueDblClick;
    TValueDrawTxtEvent OnValueDrawTxtEvent;
    TValueDrawTxtEvent OnFormatColValEvent;
    TValueDonutEvent OnValueDonut;
    TValueHintEvent OnValueHint;

    void SelectValue(TGraphValue* AValue, bool AFire);
    void ClearSelection();
    void SelectNext();
    void SelectPrevious();
    TGraphValue* ValueAt(int X, int Y);
    TGraphValue* ValueAtAngle(double AAngle);
    void SetHotValue(TGraphValue* AValue);
    String HintText(TGraphValue* AValue);
    String LabelText(TGraphValue* AValue);
    void SetValueColors(TCanvas& ACanvas, const TGraphValue* AValue);
    void CalcPercents();
    void Assign(const TVXPieGraph& ASource);

    void Loaded() override;
    void Notification(TComponent* AComponent, TOperation AOperation) override;
    void Dispatch(TMessage& AMessage) override;

protected:
    void DrawBuffer(int AWidth, int AHeight) override;
    void MouseDown(TMouseButton AButton, TShiftState AShift, int X, int Y) override;
    void MouseMove(TShiftState AShift, int X, int Y) override;
    void MouseUp(TMouseButton AButton, TShiftState AShift, int X, int Y) override;
    bool DoMouseWheel(TShiftState AShift, int ADelta, TPoint APoint) override;

private:
    friend class TVXPieLegend;
    TPoint PointAtValue(double ACumul, double AFactor) const;
    void DrawPie();
    void LayoutSlice(TGraphValue& AValue, double& ACumul, TPoint& APrevious);
    void DrawSlice(TGraphValue& AValue);
    void DrawLabelText(int X, int Y, const String& AText, bool AHighlight);
    void DrawValueLabel(TGraphValue& AValue);
    void DrawAngularLabel(TGraphValue& AValue, const String& AText);
    // Places the label clear of the earlier ones; answers where its line ends.
    TPoint DrawNormalLabel(TGraphValue& AValue, const String& AText);
    void DrawHighlight();
    void DrawModeButtons();
    void DrawModeIcon(const TRect& ARect, bool AActive, bool ADonut);
    bool IsOwnValue(const TGraphValue* AValue) const;

    std::unique_ptr<TSerie> FSerie;
    std::unique_ptr<TGraphValue> FOthers;
    TVXPieLegend* FLegend = nullptr;
    TColor FSliceBorderColor{0x808080};
    TColor FOthersColor{0x808080};
    TColor FSelectionColor = clHighlight;
    TColor FTitleColor;
    TColor FTitleFontColor;
    bool FDonutMode = false;
    TOrientation FOrientation = CounterClockWise;
    bool FDrawLabels = true;
    bool FDrawLines = true;
    bool FDrawValues = true;
    double FStartAtAngle = 0;
    int FTextHeight = 0;
    TRect FPieModeButtonRect;
    TRect FDonutModeButtonRect;
    TGraphValue* FHotValue = nullptr;
    TGraphValue* FSelectedValue = nullptr;
    TPoint FCenter;
    int FDiameter = 0;
    int FRadius = 0;
    TRect FPieRect;
    TRect FHoleRect;
    double FTotal = 0;
    TPoint FMouseDownPos;
    std::int64_t FLastClickTime = 0;
    // A click was stored that a second one may turn into a double click.
    bool FClickPending = false;
    // Where that click was pressed: the second press must be near it.
    TPoint FLastClickPos;
};

}  // namespace vx
