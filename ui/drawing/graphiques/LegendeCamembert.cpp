/*
 * Lays out the values of a linked chart as a table and turns mouse positions over it back into
 * values. With AutoSize, Repaint first runs DrawBuffer with FMeasuring set, which fills FSizes
 * without drawing, then resizes the control and asks the base class for the real drawing. That
 * drawing pass stores row rectangles in the values themselves, and ValueAtLegend reads them for
 * hovering and hints, so hits follow the last drawing. Without a linked chart there are no rows
 * and no hits.
 */
#include "ui/drawing/graphiques/LegendeCamembert.h"

#include <algorithm>
#include <cmath>

#include "foundation/text/Format.h"
#include "ui/drawing/couleurs/JeuxCouleurs.h"
#include "ui/drawing/graphiques/Camembert.h"
#include "ui/drawing/texte/DessinTexte.h"
#include "ui/window/TexteGdi.h"
#include "ui/window/bulles/Bulles.h"

namespace vx {

namespace {

// NaN compares unequal to 0, so it needs its own test. Negative values are not null and get a
// normal row.
bool EstNulle(const TGraphValue& AValue) {
    return AValue.ValDouble == 0 || std::isnan(AValue.ValDouble);
}

// Right and bottom are excluded: a rectangle from y 20 to 33 holds 20 to 32. An empty rectangle
// therefore contains no point, which is how rows are made impossible to hit.
bool Contient(const TRect& R, int X, int Y) {
    return X >= R.Left && X < R.Right && Y >= R.Top && Y < R.Bottom;
}

}  // namespace

TVXPieLegend::TVXPieLegend(TComponent* AOwner) : TVXDoubleBufferedCtrl(AOwner) {
    SetAutoSize(false);
    SetColor(TColor{0xF8F8F8});
    SetBounds(Left(), Top(), 200, 200);
    VXJeuxCouleurs::InitialiserPoliceStandard(&Font());
}

// Unlinks through the chart so that it does not keep a pointer to a destroyed legend.
TVXPieLegend::~TVXPieLegend() {
    if (FPieGraph) FPieGraph->SetLegend(nullptr);
}

// Runs once per value to measure the name column and again when the row is drawn, so a handler
// must give the same text each time or the column will not fit it.
String TVXPieLegend::NameText(TGraphValue* AValue) {
    String texte = AValue->ValName;
    if (FPieGraph && FPieGraph->OnValueDrawTxtEvent)
        FPieGraph->OnValueDrawTxtEvent(FPieGraph, AValue, texte);
    return texte;
}

String TVXPieLegend::ValueText(TGraphValue* AValue) {
    const double v = AValue->ValDoubleNoNan();
    // Decimals appear only when there is a fraction: 3 gives "3" and 3.25 gives "3.25". Reading
    // the value without NaN matters here, since NaN minus its truncation also differs from 0.
    String texte = v - std::trunc(v) != 0 ? Format(u"%.2f", {v})
                                          : Format(u"%d", {static_cast<long long>(std::trunc(v))});
    if (FPieGraph && FPieGraph->OnFormatColValEvent)
        FPieGraph->OnFormatColValEvent(FPieGraph, AValue, texte);
    return texte;
}

String TVXPieLegend::PercentText(double APercent) {
    // 25 gives "25%", 12.5 gives "12.50%" and 33.333 gives "33.33%".
    if (APercent - std::trunc(APercent) != 0) return Format(u"%.2f%%", {APercent});
    return Format(u"%d%%", {static_cast<long long>(std::trunc(APercent))});
}

// Searches the series only, so the row of Others answers null, as do the gaps between rows.
TGraphValue* TVXPieLegend::ValueAtLegend(int X, int Y) {
    if (!FPieGraph) return nullptr;
    for (const auto& v : FPieGraph->Serie()) {
        if (Contient(v->ValPieInfo.ValLgdRect, X, Y)) return v.get();
    }
    return nullptr;
}

void TVXPieLegend::Assign(const TVXPieLegend& ASource) {
    TVXPieLegend& source = const_cast<TVXPieLegend&>(ASource);
    Font() = source.Font();
    SetBounds(ASource.Left(), ASource.Top(), ASource.Width(), ASource.Height());
    SetCaption(ASource.Caption());
    SetColor(ASource.Color());
    ShowHint = ASource.ShowHint;
    FEdges = ASource.FEdges;
    FEdgeClr = ASource.FEdgeClr;
    // The link is made by the chart's SetLegend rather than by writing FPieGraph here, because
    // both sides hold a pointer to the other.
    if (ASource.FPieGraph) ASource.FPieGraph->SetLegend(this);
    FColumns = ASource.FColumns;
    Repaint();
}

void TVXPieLegend::Repaint() {
    int w = Width();
    int h = Height();
    if (AutoSize && Align() != alClient) {
        FMeasuring = true;
        DrawBuffer(w, h);
        FMeasuring = false;
        const int marge = DrawingCanvas().TextHeight(u"0");
        // A top or bottom alignment fixes the width and a left or right one the height, so only
        // the free side follows the content. One text height is added as margin: content 181 wide
        // with 13-pixel text gives 194.
        if (Align() != alTop && Align() != alBottom) w = marge + FSizes.cx;
        if (Align() != alLeft && Align() != alRight) h = marge + FSizes.cy;
    }
    if (FPieGraph) ShowHint = FPieGraph->ShowHint;
    if (w != Width() || h != Height()) SetBounds(Left(), Top(), w, h);
    // The qualified name is required: a plain Repaint() would call this override again without
    // end.
    TVXDoubleBufferedCtrl::Repaint();
}

// Draws one row and moves Y to the next. While measuring it only moves Y, because the widths come
// from ALargeurs; both passes must advance by the same amount or FSizes would not match the
// drawing.
void TVXPieLegend::DrawRow(TCanvas& ACanvas, TGraphValue& AValue, int& Y,
                           const TLargeurs& ALargeurs, bool ABox, bool AColumns, bool ABold,
                           TGenreLigne AGenre) {
    const int m2 = ScaleValue(2);
    const int m14 = ScaleValue(14);
    const int ch = ALargeurs.CharHeight;
    if (!FMeasuring) {
        int x = m2;
        ACanvas.Font.SetColor(Font().Color());
        FPieGraph->SetValueColors(ACanvas, &AValue);
        if (ABox) {
            if (AValue.ValColor == clNone)
                ACanvas.Brush.Style = bsClear;
            else
                ACanvas.Brush.Color = AValue.ValColor;
            ACanvas.Rectangle(x, Y, x + ALargeurs.Box, Y + ALargeurs.Box);
            if (AGenre == glTitreNuls) {
                ACanvas.MoveTo(x, Y);
                ACanvas.LineTo(x + ALargeurs.Box, Y + ALargeurs.Box);
                ACanvas.MoveTo(x + ALargeurs.Box - 1, Y);
                ACanvas.LineTo(x, Y + ALargeurs.Box - 1);
            }
        }
        x += ALargeurs.Box + m2;
        ACanvas.Font.SetStyle(ABold ? TFontStyles{fsBold} : TFontStyles{});
        ACanvas.Brush.Style = bsClear;
        // The heading is a temporary object and not a value of the chart, so its text bypasses the
        // OnValueDrawTxtEvent handler.
        const String nom = AGenre == glTitreNuls ? AValue.ValName : NameText(&AValue);
        ACanvas.TextOut(x, Y, nom);
        // Starts with zero height and gets a real bottom only from a value or percentage cell.
        // Rows drawn without columns, such as the null values, thus never answer a hit.
        TRect rect{0, Y, x + ACanvas.TextWidth(nom), Y};
        if (AColumns) {
            x += ALargeurs.Name + m14;
            if (FColumns.Contient(colVal)) {
                const TRect r{x, Y, x + ALargeurs.Value, Y + ch};
                VXDrawText::DessinerTexteDansRect(ACanvas, r, ValueText(&AValue), 1, {fsBold}, {},
                                                  clNone);
                rect.Right = r.Right;
                rect.Bottom = r.Bottom;
                x += ALargeurs.Value + m14;
            }
            if (FColumns.Contient(colPercent)) {
                const TRect r{x, Y, x + ALargeurs.Percent, Y + ch};
                VXDrawText::DessinerTexteDansRect(ACanvas, r, PercentText(AValue.ValPerCent), 1, {},
                                                  {}, clNone);
                rect.Right = r.Right;
                rect.Bottom = r.Bottom;
            }
        }
        AValue.ValPieInfo.ValLgdRect = rect;
        ACanvas.Font.SetStyle({});
    }
    Y += ch + m2;
}

// Serves both passes. Each step that moves y must stay outside the FMeasuring tests, so that the
// measured height equals the drawn one. With 13-pixel text, gaps of 2, no caption and three plain
// rows, y goes from 2 to 47, the half gap of 7 makes 54, and the "Total" line brings FSizes.cy to
// 69.
void TVXPieLegend::DrawBuffer(int AWidth, int AHeight) {
    const int m2 = ScaleValue(2);
    const int m14 = ScaleValue(14);
    const int half = m14 / 2;
    if (FMeasuring) {
        // With no chart linked the size stays 0 x 0, and Repaint then shrinks a free-standing
        // legend to its margin alone.
        FSizes = {0, 0};
        // Measured in the legend's font even before its first drawing.
        PrepareCanvas();
    } else {
        TVXDoubleBufferedCtrl::DrawBuffer(AWidth, AHeight);
    }
    if (!FPieGraph) return;

    TCanvas& canvas = DrawingCanvas();
    TSerie& serie = FPieGraph->Serie();
    // Must come before the widths are taken, since both the percentage column and the rows read
    // ValPerCent.
    FPieGraph->CalcPercents();
    canvas.Font.SetStyle({});
    const TPoint ext0 = canvas.TextExtent(u"0");
    TLargeurs l;
    l.CharHeight = ext0.Y;
    l.Box = ext0.Y;
    l.Name = canvas.TextWidth(u"Total");
    l.Value = ext0.X;
    l.Percent = ext0.X;
    for (const auto& v : serie) {
        canvas.Font.SetStyle({});
        l.Name = std::max(l.Name, canvas.TextWidth(NameText(v.get())));
        l.Percent = std::max(l.Percent, canvas.TextWidth(PercentText(v->ValPerCent)));
        // Value cells are drawn in bold, so they are measured in bold; the style is set back at
        // the top of the loop for the next name.
        canvas.Font.SetStyle({fsBold});
        l.Value = std::max(l.Value, canvas.TextWidth(ValueText(v.get())));
    }
    canvas.Font.SetStyle({});
    if (!FMeasuring) {
        // Rows not drawn this time cannot be hit.
        for (const auto& v : serie) v->ValPieInfo.ValLgdRect = {};
    }

    const int ch = l.CharHeight;
    int y = m2;
    int c = 0;
    if (!Caption().empty()) {
        canvas.Font.SetStyle({fsBold});
        // One m14 of padding on each side of the text: a 60-pixel caption gives 88, which starts
        // at 56 in a control 200 wide, with its text at 70.
        c = 2 * m14 + canvas.TextWidth(Caption());
        if (!FMeasuring) {
            const int gauche = (AWidth - c) / 2;
            canvas.Brush.Style = bsSolid;
            canvas.Brush.Color = FPieGraph->TitleColor();
            canvas.Pen.Color = FPieGraph->TitleColor();
            canvas.Font.SetColor(FPieGraph->TitleFontColor());
            canvas.Rectangle(gauche, m2, gauche + c, ch + m2);
            canvas.Brush.Style = bsClear;
            canvas.TextOut(gauche + m14, m2, Caption());
            canvas.Font.SetColor(Font().Color());
        }
        y = 2 * ch;
        canvas.Font.SetStyle({});
    }
    if (FMeasuring) {
        const int colonnes = l.Box + l.Name + l.Value;
        // With box 13, name 60, value 30 and percentage 40, and gaps of 2 and 14, the columns and
        // gaps need 181. The last cell ends at 175, leaving three small gaps on the right. A wider
        // caption wins.
        FSizes.cx = FColumns.Contient(colPercent)
                        ? std::max(c, colonnes + l.Percent + 5 * m2 + 2 * m14)
                        : std::max(c, colonnes + 4 * m2 + 2 * m14);
    }

    const int y0 = y;
    // A null value is kept out of this loop and of the grouped one, so it can appear only under
    // its own heading.
    for (const auto& v : serie) {
        if (!v->ValPieInfo.ValGrouped && !EstNulle(*v))
            DrawRow(canvas, *v, y, l, true, true, false, glNormale);
    }
    TGraphValue& autres = FPieGraph->Others();
    if (!EstNulle(autres)) {
        y += half;
        DrawRow(canvas, autres, y, l, true, true, true, glNormale);
        for (const auto& v : serie) {
            if (v->ValPieInfo.ValGrouped && !EstNulle(*v))
                DrawRow(canvas, *v, y, l, false, true, false, glNormale);
        }
    }
    if (DrawNullValues &&
        std::any_of(serie.begin(), serie.end(), [](const auto& v) { return EstNulle(*v); })) {
        y += half;
        TGraphValue titre;
        titre.ValName = u"Valeurs nulles";
        titre.ValColor = clNone;
        DrawRow(canvas, titre, y, l, true, false, true, glTitreNuls);
        for (const auto& v : serie) {
            if (EstNulle(*v)) DrawRow(canvas, *v, y, l, true, false, false, glNulle);
        }
    }
    if (FColumns.Contient(colVal)) {
        y += half;
        if (!FMeasuring) {
            // Right end of the name column, to which "Total" is aligned. With box 13, name 60 and
            // gaps of 2 it is 77; the separators then fall in the middle of the 14-pixel gaps, at
            // 84 and, for a value column of 30, at 128.
            const int xNoms = l.Box + 2 * m2 + l.Name;
            if (FPieGraph->Total() > 0) {
                canvas.Pen.Color = clSilver;
                canvas.Pen.Width = 1;
                const int x1 = xNoms + m14 / 2;
                canvas.MoveTo(x1, y0);
                canvas.LineTo(x1, y);
                if (FColumns.Contient(colPercent)) {
                    const int x2 = x1 + l.Value + m14;
                    canvas.MoveTo(x2, y0);
                    canvas.LineTo(x2, y);
                }
            }
            canvas.Brush.Color = Color();
            canvas.Brush.Style = bsClear;
            canvas.Font.SetColor(clBlack);
            canvas.Font.SetStyle({fsBold});
            canvas.TextOut(xNoms - canvas.TextWidth(u"Total"), y, u"Total");
            // The OnFormatColValEvent handler receives this temporary for the total, so it must
            // not keep the pointer.
            TGraphValue total;
            total.ValDouble = FPieGraph->Total();
            const int xValeurs = xNoms + m14;
            VXDrawText::DessinerTexteDansRect(canvas, {xValeurs, y, xValeurs + l.Value, y + ch},
                                              ValueText(&total), 2, {fsBold}, {}, clNone);
            canvas.Font.SetStyle({});
            canvas.Font.SetColor(Font().Color());
        }
        if (FMeasuring) FSizes.cy = y + ch + m2;
    } else if (FMeasuring) {
        // Without the "Total" line the content ends with the last row.
        FSizes.cy = y;
    }

    if (!FMeasuring && !FEdges.EstVide()) {
        canvas.Pen.Color = FEdgeClr;
        canvas.Pen.Width = 1;
        const int cx = FSizes.cx;
        const int cy = FSizes.cy;
        auto trait = [&](int X1, int Y1, int X2, int Y2) {
            canvas.MoveTo(X1, Y1);
            canvas.LineTo(X2, Y2);
        };
        if (FEdges.Contient(beLeft)) trait(0, 0, 0, cy);
        if (FEdges.Contient(beTop)) trait(0, 0, cx, 0);
        // The last column inside a width of cx is cx - 1; the bottom edge follows the same rule.
        if (FEdges.Contient(beRight)) trait(cx - 1, 0, cx - 1, cy);
        if (FEdges.Contient(beBottom)) trait(0, cy - 1, cx, cy - 1);
    }
}

void TVXPieLegend::MouseMove(TShiftState AShift, int X, int Y) {
    TVXDoubleBufferedCtrl::MouseMove(AShift, X, Y);
    if (EtatContient(csDesigning) || !FPieGraph) return;
    // Passes null between rows too, which clears the chart's hot value.
    FPieGraph->SetHotValue(ValueAtLegend(X, Y));
}

void TVXPieLegend::Dispatch(TMessage& AMessage) {
    TVXDoubleBufferedCtrl::Dispatch(AMessage);
    if (EtatContient(csDesigning)) return;
    if (AMessage.Msg == CM_MOUSELEAVE) {
        // No further MouseMove arrives once the mouse has left, so the hot value is cleared here.
        if (FPieGraph) FPieGraph->SetHotValue(nullptr);
    } else if (AMessage.Msg == CM_HINTSHOW) {
        auto* info = reinterpret_cast<THintInfo*>(AMessage.LParam);
        TGraphValue* v = info ? ValueAtLegend(info->CursorPos.X, info->CursorPos.Y) : nullptr;
        if (v && FPieGraph) {
            info->HintMaxWidth = 400;
            info->HideTimeout = 1000;
            info->ReshowTimeout = 1500;
            info->HintStr = FPieGraph->HintText(v);
        }
        // By the VCL convention 0 lets the hint appear. Away from a row, HintStr keeps the text it
        // came with.
        AMessage.Result = 0;
    }
}

}  // namespace vx
