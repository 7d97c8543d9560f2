#pragma once
// TVXPieLegend: the values of a linked TVXPieGraph as a table (colour box,
// name, value, percentage), the members of the "Autres" group under it, the
// values that are 0 or missing under "Valeurs nulles", and a "Total" line.
// With AutoSize it sizes itself to its content: a measuring pass of the
// drawing computes Sizes, then the control takes that size, except along
// the side its alignment fixes. Hovering a row makes its value the chart's
// hot value; the hints are the chart's.

#include <cstdint>

#include "foundation/core/EnsembleEnum.h"
#include "ui/drawing/graphiques/ObjetsGraphiques.h"
#include "ui/drawing/texte/TypesDessin.h"
#include "ui/drawing/zones/ControleDoubleTampon.h"

namespace vx {

class TVXPieGraph;

enum TBevelEdge : std::uint8_t { beLeft, beTop, beRight, beBottom };
using TBevelEdges = EnsembleEnum<TBevelEdge>;

class TVXPieLegend : public TVXDoubleBufferedCtrl {
public:
    enum TColumn : std::uint8_t { colVal, colPercent };
    using TColumns = EnsembleEnum<TColumn>;

    explicit TVXPieLegend(TComponent* AOwner);
    ~TVXPieLegend() override;

    // The legend's own switch (the control's inherited auto-size stays off).
    bool AutoSize = true;
    TBevelEdges Edges() const { return FEdges; }
    void SetEdges(TBevelEdges A) {
        FEdges = A;
        Repaint();
    }
    TColor EdgeClr() const { return FEdgeClr; }
    void SetEdgeClr(TColor A) {
        FEdgeClr = A;
        Repaint();
    }
    TColumns Columns() const { return FColumns; }
    void SetColumns(TColumns A) {
        FColumns = A;
        Repaint();
    }
    bool DrawNullValues = true;
    // The measured content size.
    TSize Sizes() const { return FSizes; }
    TVXPieGraph* PieGraph() const { return FPieGraph; }

    String NameText(TGraphValue* AValue);
    String ValueText(TGraphValue* AValue);
    static String PercentText(double APercent);
    TGraphValue* ValueAtLegend(int X, int Y);
    void Assign(const TVXPieLegend& ASource);

    void Repaint() override;
    void Dispatch(TMessage& AMessage) override;

protected:
    void DrawBuffer(int AWidth, int AHeight) override;
    void MouseMove(TShiftState AShift, int X, int Y) override;

private:
    friend class TVXPieGraph;
    struct TLargeurs {
        int Box = 0;
        int Name = 0;
        int Value = 0;
        int Percent = 0;
        int CharHeight = 0;
    };
    enum TGenreLigne : std::uint8_t { glNormale, glNulle, glTitreNuls };
    void DrawRow(TCanvas& ACanvas, TGraphValue& AValue, int& Y, const TLargeurs& ALargeurs,
                 bool ABox, bool AColumns, bool ABold, TGenreLigne AGenre);

    TVXPieGraph* FPieGraph = nullptr;
    bool FMeasuring = false;
    TBevelEdges FEdges;
    TColor FEdgeClr{0};
    TColumns FColumns{colVal, colPercent};
    TSize FSizes{0, 0};
};

}  // namespace vx
