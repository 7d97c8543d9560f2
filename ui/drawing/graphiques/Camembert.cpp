/*
 * Draws a series of values as a pie or a ring with labels, a title and two mode buttons, and
 * handles its mouse and keyboard input. Each paint goes through DrawBuffer: DrawPie computes the
 * percentages, lays the slices out in series order and stores angles, anchor points and label
 * rectangles in the values, then DrawHighlight and DrawModeButtons paint on top. Hit testing uses
 * the centre, radius and label rectangles left by the last layout. Setting the mode, the start
 * angle, the hot value or the selection asks for a Repaint, which runs that path again.
 */
#include "ui/drawing/graphiques/Camembert.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "foundation/text/Format.h"
#include "foundation/time/VXTickCount.h"
#include "ui/drawing/couleurs/Couleur.h"
#include "ui/drawing/couleurs/JeuxCouleurs.h"
#include "ui/drawing/graphiques/LegendeCamembert.h"
#include "ui/drawing/texte/DessinTexte.h"
#include "ui/window/MetriquesSysteme.h"
#include "ui/window/TexteGdi.h"
#include "ui/window/bulles/Bulles.h"

namespace vx {

namespace {

constexpr double kDegre = std::numbers::pi / 180.0;
// The hot slice sticks out by this many degrees on each side.
constexpr float kElargissementChaud = 5.0f;
// One turn of the mouse wheel turns the chart by this many degrees.
constexpr double kPasMolette = 6.0;

TRect Gonfle(const TRect& R, int D) {
    return {R.Left - D, R.Top - D, R.Right + D, R.Bottom + D};
}

bool Contient(const TRect& R, int X, int Y) {
    return X >= R.Left && X < R.Right && Y >= R.Top && Y < R.Bottom;
}

// Empty rectangles meet nothing, so a ValRect cleared by LayoutSlice drops out of the overlap
// search. Rectangles that only touch don't meet either.
bool SeRencontrent(const TRect& A, const TRect& B) {
    return !A.EstVide() && !B.EstVide() && A.Left < B.Right && B.Left < A.Right &&
           A.Top < B.Bottom && B.Top < A.Bottom;
}

// True when both ends of a slice fall on nearly the same pixel. A tiny slice and a whole turn both
// do that, so DrawSlice and DrawValueLabel also look at the sweep angle.
bool Proches(TPoint A, TPoint B) {
    return std::abs(A.X - B.X) <= 1 && std::abs(A.Y - B.Y) <= 1;
}

bool EstNul(TPoint A) {
    return A.X == 0 && A.Y == 0;
}

TRect CarreAutour(TPoint ACentre, int ARayon) {
    return {ACentre.X - ARayon, ACentre.Y - ARayon, ACentre.X + ARayon, ACentre.Y + ARayon};
}

// Integers without a decimal part, others with one decimal.
String NombreBulle(double AValeur) {
    if (AValeur != std::trunc(AValeur)) return Format(u"%.1f", {AValeur});
    return Format(u"%.0f", {AValeur});
}

}  // namespace

TVXPieGraph::TVXPieGraph(TComponent* AOwner)
    : TVXDoubleBufferedCtrl(AOwner),
      FSerie(std::make_unique<TSerie>()),
      FOthers(std::make_unique<TGraphValue>()) {
    ControlStyle |= csCaptureMouse | csClickEvents | csDoubleClicks;
    SetColor(TColor{0xF8F8F8});
    FTitleColor = Color();
    FTitleFontColor = VXJeuxCouleurs::CouleurTexte(true);
    VXJeuxCouleurs::InitialiserPoliceStandard(&Font());
    // A change of the series recomputes the percentages at once. Any action but an addition drops
    // both pointers, whichever value it concerns. The callback holds this, so the destructor has
    // to clear it.
    FSerie->OnNotify = [this](const TGraphValue*, TCollectionNotification AAction) {
        if (AAction != cnAdded) {
            // A value leaving the list is no longer hot nor selected.
            FHotValue = nullptr;
            FSelectedValue = nullptr;
        }
        CalcPercents();
    };
}

// The legend is detached while this object is still whole, so it keeps no pointer to a dead chart.
// The series loses its callback because members are destroyed after this body, when a late
// notification would reach a half-destroyed object.
TVXPieGraph::~TVXPieGraph() {
    SetLegend(nullptr);
    FSerie->OnNotify = nullptr;
}

TColor TVXPieGraph::SliceBorderColor() const {
    return FSliceBorderColor == clNone ? Color() : FSliceBorderColor;
}

// Keeps the link two-sided: the legend points back to the chart that holds it. Both ends change
// together here, along with the free notification that lets Notification clear the link when the
// legend is destroyed.
void TVXPieGraph::SetLegend(TVXPieLegend* ALegend) {
    if (ALegend == FLegend) return;
    TVXPieLegend* ancienne = FLegend;
    if (ancienne) {
        ancienne->FPieGraph = nullptr;
        RemoveFreeNotification(ancienne);
        ancienne->Repaint();
    }
    FLegend = ALegend;
    if (FLegend) {
        // A legend still serving another chart is taken from it first. That inner call resets the
        // legend's FPieGraph, so this chart's pointer must be written after it.
        if (FLegend->FPieGraph && FLegend->FPieGraph != this)
            FLegend->FPieGraph->SetLegend(nullptr);
        FLegend->FPieGraph = this;
        FreeNotification(FLegend);
        FLegend->Repaint();
    }
}

void TVXPieGraph::Notification(TComponent* AComponent, TOperation AOperation) {
    TVXDoubleBufferedCtrl::Notification(AComponent, AOperation);
    if (AOperation == opRemove && FLegend && AComponent == FLegend) {
        FLegend->FPieGraph = nullptr;
        FLegend = nullptr;
    }
}

// Pie mode turns labels, lines and values all back on, even if they had been switched off and even
// if the chart was already a pie. Ring mode leaves the three flags alone.
void TVXPieGraph::SetDonutMode(bool AValue) {
    FDonutMode = AValue;
    if (!AValue) {
        FDrawLabels = true;
        FDrawLines = true;
        FDrawValues = true;
    }
    Repaint();
}

// Brings the angle into 0 to 360: -90 becomes 270, while 400 is cut to 360, not wrapped to 40.
// ValueAtAngle needs this range, since it corrects by one turn at most.
void TVXPieGraph::SetStartAtAngle(double AValue) {
    double a = std::clamp(AValue, -360.0, 360.0);
    if (a < 0) a += 360.0;
    FStartAtAngle = a;
    Repaint();
}

// FOthers lives outside the series, so it doesn't count as an own value and SelectValue won't
// select it.
bool TVXPieGraph::IsOwnValue(const TGraphValue* AValue) const {
    return AValue && FSerie->IndexOf(AValue) >= 0;
}

// Adds to the selection: ValSelected of the other values stays, so a caller wanting a single one
// calls ClearSelection first, as SelectNext does. A null or foreign value just leaves
// FSelectedValue null. The event receives the chart's centre as its position.
void TVXPieGraph::SelectValue(TGraphValue* AValue, bool AFire) {
    FSelectedValue = nullptr;
    if (IsOwnValue(AValue)) {
        FSelectedValue = AValue;
        AValue->ValSelected = true;
        if (AFire && OnValueClick) OnValueClick(this, AValue, FCenter.X, FCenter.Y);
    }
    Repaint();
}

void TVXPieGraph::ClearSelection() {
    for (const auto& v : *FSerie) v->ValSelected = false;
    FSelectedValue = nullptr;
    Repaint();
}

void TVXPieGraph::SelectNext() {
    const int n = FSerie->Count();
    if (n == 0) return;
    // The index must be read before ClearSelection, which forgets FSelectedValue. With nothing
    // selected the first value is taken, and the last one wraps round to it.
    const int i = FSelectedValue ? (FSerie->IndexOf(FSelectedValue) + 1) % n : 0;
    ClearSelection();
    SelectValue((*FSerie)[i], true);
}

void TVXPieGraph::SelectPrevious() {
    const int n = FSerie->Count();
    if (n == 0) return;
    // Adding n keeps the remainder from going negative: with 4 values, index 0 gives (0 - 1 + 4) %
    // 4 = 3.
    const int i = FSelectedValue ? (FSerie->IndexOf(FSelectedValue) - 1 + n) % n : 0;
    ClearSelection();
    SelectValue((*FSerie)[i], true);
}

void TVXPieGraph::SetHotValue(TGraphValue* AValue) {
    if (AValue == FHotValue) return;
    FHotValue = AValue;
    Repaint();
}

void TVXPieGraph::CalcPercents() {
    FTotal = 0;
    for (const auto& v : *FSerie) FTotal += v->ValDoubleNoNan();
    if (FTotal != 0) {
        for (const auto& v : *FSerie) v->ValPerCent = v->ValDoubleNoNan() * 100.0 / FTotal;
    }
}

// Turns a running sum of values into a point at AFactor times the radius. Y grows downwards on the
// screen, so positive angles turn clockwise: with start 0, total 200 and a sum of 50 the angle is
// 90 and the point lies right below the centre, or right above it in counterclockwise order.
TPoint TVXPieGraph::PointAtValue(double ACumul, double AFactor) const {
    if (FTotal == 0) return FCenter;
    const double a = FOrientation == CounterClockWise ? -FStartAtAngle - ACumul * 360.0 / FTotal
                                                      : FStartAtAngle + ACumul * 360.0 / FTotal;
    const double r = FRadius * AFactor;
    return {FCenter.X + static_cast<int>(std::nearbyint(r * std::cos(a * kDegre))),
            FCenter.Y + static_cast<int>(std::nearbyint(r * std::sin(a * kDegre)))};
}

// Without values the name alone is given, whether FDrawLabels is on or not. The handler can run
// several times for one value in a paint: DrawPie measures the labels before DrawValueLabel asks
// for the text again, so a varying answer would not fit the size computed.
String TVXPieGraph::LabelText(TGraphValue* AValue) {
    String texte;
    if (!FDrawValues)
        texte = AValue->ValName;
    else if (FDrawLabels)
        texte = Format(u"%s - (%.2f%%)", {AValue->ValName, AValue->ValPerCent});
    else
        texte = Format(u"(%.2f%%)", {AValue->ValPerCent});
    if (OnValueDrawTxtEvent) OnValueDrawTxtEvent(this, AValue, texte);
    return texte;
}

String TVXPieGraph::HintText(TGraphValue* AValue) {
    if (!AValue) return {};
    String texte =
        Format(u"%s\r\n%s/%s (%.1f%%)", {AValue->ValName, NombreBulle(AValue->ValDoubleNoNan()),
                                         NombreBulle(FTotal), AValue->ValPerCent});
    bool montrer = true;
    if (OnValueHint) OnValueHint(this, AValue, montrer, texte);
    if (!montrer) texte.clear();
    return texte;
}

void TVXPieGraph::SetValueColors(TCanvas& ACanvas, const TGraphValue* AValue) {
    ACanvas.Brush.Style = AValue->ValBrushStyle;
    if (AValue->ValSelected) {
        ACanvas.Brush.Color = FSelectionColor;
        ACanvas.Pen.Color = clHighlightText;
    } else {
        ACanvas.Brush.Color = AValue->ValColor;
        ACanvas.Pen.Color = SliceBorderColor();
    }
}

// The order matters: DrawHighlight uses the angles and rectangles DrawPie has just stored, and
// both it and the buttons must lie on top. Printing leaves them out, so the button rectangles stay
// those of the last screen paint.
void TVXPieGraph::DrawBuffer(int AWidth, int AHeight) {
    TVXDoubleBufferedCtrl::DrawBuffer(AWidth, AHeight);
    RecreateGraphics();
    DrawingCanvas().ArcDirection =
        FOrientation == CounterClockWise ? adCounterClockwise : adClockwise;
    DrawPie();
    if (!IsPrinting()) {
        DrawHighlight();
        DrawModeButtons();
    }
}

void TVXPieGraph::DrawPie() {
    TCanvas& canvas = DrawingCanvas();
    const TRect zone = BufferRect();
    const int largeur = zone.Largeur();
    const int hauteur = zone.Hauteur();
    const bool donut = DonutMode();

    int bandeau = 0;
    int largeurTitre = 0;
    TPoint extTitre;
    if (Caption().empty()) {
        FTextHeight = canvas.TextHeight(u"0");
    } else {
        canvas.Font.SetSize(TitleFontSize);
        canvas.Font.SetStyle({fsBold});
        extTitre = canvas.TextExtent(Caption());
        FTextHeight = extTitre.Y;
        largeurTitre = static_cast<int>(extTitre.X * 1.5);
        bandeau = static_cast<int>(extTitre.Y * 1.5);
    }

    const int m = donut && UseGDIPlus() ? ScaleValue(2) : 0;
    // The shorter side counts, once the title's strip is taken off. For 400 by 300 with a strip of
    // 30 and no margin the diameter is 270: a ring gets a radius of 135, a pie only 67, which
    // leaves room for labels.
    FDiameter = largeur < hauteur - bandeau ? largeur - m : hauteur - m - bandeau;
    FRadius = donut ? FDiameter / 2 : FDiameter / 4;
    FCenter = {largeur / 2 + zone.Left, bandeau + zone.Top + (hauteur - bandeau) / 2};
    FPieRect = CarreAutour(FCenter, FRadius);
    canvas.Pen.Color = SliceBorderColor();
    canvas.Pen.Width = 1;

    // FOthers is one value reused for each paint, so its sum has to restart from 0. If it stays 0,
    // DrawValueLabel skips it.
    FOthers->ValDouble = 0;
    FOthers->ValName = u"Autres";
    FOthers->ValColor = FOthersColor;
    CalcPercents();

    if (FTotal != 0) {
        for (const auto& v : *FSerie) {
            // The limit is compared with a percentage, not an angle: with a limit of 3, a value of
            // 2.5 % is merged into FOthers.
            v->ValPieInfo.ValGrouped = v->ValPerCent < RegroupAngleLessThan;
            if (v->ValPieInfo.ValGrouped) FOthers->ValDouble += v->ValDoubleNoNan();
        }
        if (FOthers->ValDouble > 0) FOthers->ValPerCent = FOthers->ValDouble * 100.0 / FTotal;
        // Labels beside the pie need room: the pie shrinks until the widest
        // one fits between it and the control's edge (down to half its size).
        if (!donut && TextStyle == tsNormal && (FDrawLabels || FDrawValues)) {
            canvas.Font.SetStyle({});
            int largeurLibelle = 0;
            for (const auto& v : *FSerie)
                if (!v->ValPieInfo.ValGrouped && v->ValDoubleNoNan() != 0)
                    largeurLibelle =
                        std::max(largeurLibelle, canvas.TextExtent(LabelText(v.get())).X);
            if (FOthers->ValDouble > 0)
                largeurLibelle =
                    std::max(largeurLibelle, canvas.TextExtent(LabelText(FOthers.get())).X);
            // Labels are anchored at ecart times the radius, so half the width must hold that
            // distance plus the widest label. For a width of 400, a label of 90 and a spacing of
            // 20 %: (200 - 90 - 2) / 1.2 = 90, and a radius of 100 becomes 90.
            const double ecart = 1 + ValuesSpacePerCent / 100.0;
            const int place = static_cast<int>((largeur / 2 - largeurLibelle - 2) / ecart);
            const int rayon = std::max(FRadius / 2, std::min(FRadius, place));
            if (rayon != FRadius) {
                FRadius = rayon;
                FPieRect = CarreAutour(FCenter, FRadius);
            }
        }
        // cumul and precedent run through all the calls, so that a slice starts on the very pixel
        // where the former one ended. FOthers comes last, and ValueAtAngle counts on that order.
        double cumul = 0;
        TPoint precedent = PointAtValue(0, 1);
        for (const auto& v : *FSerie) LayoutSlice(*v, cumul, precedent);
        if (FOthers->ValDouble > 0) LayoutSlice(*FOthers, cumul, precedent);
    } else {
        canvas.Brush.Style = bsClear;
        Ellipse(FPieRect, 0, 53);
        canvas.Brush.Style = bsSolid;
    }

    FHoleRect = {};
    if (!donut && (FDrawLabels || FDrawLines || FDrawValues)) {
        // Labels wait until all slices are laid out: no slice drawn here can then cover one, and
        // the label rectangles of the previous paint have been emptied.
        for (const auto& v : *FSerie) DrawValueLabel(*v);
        DrawValueLabel(*FOthers);
    }

    if (!Caption().empty()) {
        canvas.Font.SetColor(FTitleFontColor);
        canvas.Font.SetStyle({fsBold});
        canvas.Font.SetSize(TitleFontSize);
        canvas.Brush.Style = bsSolid;
        canvas.Brush.Color = FTitleColor;
        canvas.Pen.Color = FTitleColor;
        const int gauche = zone.Left + (largeur - largeurTitre) / 2;
        canvas.Rectangle(gauche, 1, gauche + largeurTitre, bandeau);
        canvas.Brush.Style = bsClear;
        canvas.TextOut(zone.Left + (largeur - extTitre.X) / 2, (bandeau - extTitre.Y) / 2 + 1,
                       Caption());
        canvas.Font.SetStyle({});
        canvas.Font.SetSize(Font().Size());
        canvas.Font.SetColor(Font().Color());
    }

    if (donut) {
        // The ring is a full pie with a disc of the background colour painted over its middle, at
        // half the radius.
        const int d = FRadius / 2;
        canvas.Brush.Style = bsSolid;
        canvas.Brush.Color = Color();
        FHoleRect = CarreAutour(FCenter, d);
        canvas.Pen.Color = SliceBorderColor();
        canvas.Pen.Width = 1;
        Ellipse(FHoleRect, 0, 53);
    }

    if (FLegend && !IsMetafileCanvas()) FLegend->Repaint();
}

// Gives a value its angles and points, advances the running sum, and paints the slice unless it is
// hot. A grouped value leaves early with zeroed anchors and an empty rectangle; it doesn't advance
// the sum, so it takes no room on the circle.
void TVXPieGraph::LayoutSlice(TGraphValue& AValue, double& ACumul, TPoint& APrevious) {
    auto& info = AValue.ValPieInfo;
    info.ValM1 = {};
    info.ValM2 = {};
    info.ValMedianAngle = 0;
    AValue.ValRect = {};
    if (info.ValGrouped) return;

    const double v = AValue.ValDoubleNoNan();
    // Despite its name this is a position in the running sum, not degrees: a value of 100 after a
    // sum of 50 gives 100. PointAtValue and DrawAngularLabel do the conversion.
    info.ValMedianAngle = static_cast<float>(ACumul + v / 2);
    if (FOrientation == CounterClockWise) {
        info.ValStartAngle = static_cast<float>(-FStartAtAngle - ACumul * 360.0 / FTotal);
        info.ValSweepAngle = static_cast<float>(-360.0 * std::abs(v) / FTotal);
    } else {
        info.ValStartAngle = static_cast<float>(FStartAtAngle + ACumul * 360.0 / FTotal);
        info.ValSweepAngle = static_cast<float>(360.0 * std::abs(v) / FTotal);
    }
    ACumul += v;
    info.ValANG1 = APrevious;
    APrevious = PointAtValue(ACumul, 1);
    info.ValANG2 = APrevious;

    // The hot slice is only laid out here; DrawHighlight paints it later, above its neighbours.
    if (&AValue != FHotValue) {
        DrawSlice(AValue);
    } else if (FSerie->Count() > 1) {
        // Widens the slice on both sides: clockwise, start 90 and sweep 40 become 85 and 50;
        // counterclockwise, -90 and -40 become -85 and -50. The angles are recomputed at each
        // layout, so the widening doesn't add up.
        const float sens = FOrientation == CounterClockWise ? -1.0f : 1.0f;
        info.ValStartAngle -= sens * kElargissementChaud;
        info.ValSweepAngle += sens * 2 * kElargissementChaud;
    }
    info.ValM1 = PointAtValue(info.ValMedianAngle, 1);
    info.ValM2 = PointAtValue(info.ValMedianAngle, 1 + ValuesSpacePerCent / 100.0);
}

void TVXPieGraph::DrawSlice(TGraphValue& AValue) {
    TCanvas& canvas = DrawingCanvas();
    const auto& info = AValue.ValPieInfo;
    SetValueColors(canvas, &AValue);
    // Ends on the same pixel mean either a whole turn, drawn as a disc, or a slice too thin for a
    // wedge, drawn as a single radius. From the end points alone the two can't be told apart.
    if (Proches(info.ValANG1, info.ValANG2)) {
        if (AValue.ValDoubleNoNan() == FTotal || std::abs(info.ValSweepAngle) > 350.0f) {
            Ellipse(FPieRect, 0, 53);
        } else {
            MoveTo(FCenter.X, FCenter.Y);
            LineTo(info.ValANG2.X, info.ValANG2.Y);
        }
        return;
    }
    TRect r = FPieRect;
    if (DonutMode())
        r = Gonfle(r, -(FTextHeight / 2));
    else if (AValue.ValSelected)
        r = Gonfle(r, FTextHeight / 2);
    Pie(r, info.ValANG1, info.ValANG2, info.ValStartAngle, info.ValSweepAngle, 0, 53);
}

void TVXPieGraph::DrawLabelText(int X, int Y, const String& AText, bool AHighlight) {
    TCanvas& canvas = DrawingCanvas();
    if (AHighlight) {
        canvas.Brush.Style = bsSolid;
        canvas.Brush.Color = FSelectionColor;
        canvas.Font.SetColor(CouleurTexteContrastee(FSelectionColor));
    } else {
        canvas.Brush.Style = bsClear;
        canvas.Font.SetColor(Font().Color());
    }
    if (ContrastedText)
        VXDrawText::TextOutContour(canvas, X, Y, AText, clBlack, clWhite);
    else
        canvas.TextOut(X, Y, AText);
}

void TVXPieGraph::DrawValueLabel(TGraphValue& AValue) {
    auto& info = AValue.ValPieInfo;
    if (AValue.ValDoubleNoNan() == 0 || info.ValGrouped || EstNul(info.ValM1) || EstNul(info.ValM2))
        return;
    // A slice too thin to see gets no label. A whole turn also has coinciding ends, but it sweeps
    // 360 degrees and keeps its label.
    if (Proches(info.ValANG1, info.ValANG2) && std::abs(info.ValSweepAngle) < 1.0f) return;
    TCanvas& canvas = DrawingCanvas();
    SetValueColors(canvas, &AValue);
    TPoint finTrait = info.ValM2;
    if (FDrawValues || FDrawLabels) {
        canvas.Font.SetStyle({});
        const String texte = LabelText(&AValue);
        if (TextStyle == tsAngular) {
            DrawAngularLabel(AValue, texte);
            finTrait = info.ValM2;
        } else {
            finTrait = DrawNormalLabel(AValue, texte);
        }
    }
    if (FDrawLines) {
        SetValueColors(canvas, &AValue);
        MoveTo(info.ValM1.X, info.ValM1.Y);
        LineTo(finTrait.X, finTrait.Y);
    }
}

void TVXPieGraph::DrawAngularLabel(TGraphValue& AValue, const String& AText) {
    TCanvas& canvas = DrawingCanvas();
    const auto& info = AValue.ValPieInfo;
    const bool gauche = info.ValM2.X < FCenter.X;
    const bool haut = info.ValM2.Y < FCenter.Y;
    // The text runs along the slice's middle, read from the centre outwards
    // on the right and turned half a turn on the left, so it is never upside down.
    int e = FOrientation == CounterClockWise
                ? static_cast<int>(
                      std::trunc(info.ValMedianAngle * 3600.0 / FTotal + FStartAtAngle * 10))
                : static_cast<int>(
                      std::trunc(-info.ValMedianAngle * 3600.0 / FTotal - FStartAtAngle * 10));
    // Font orientation counts tenths of a degree counterclockwise, the reverse of the screen
    // angles. Clockwise from 0, a median at a quarter of the total gives -900, text running down;
    // at half it gives -1800, and the extra half turn makes -3600, horizontal again.
    if (gauche) e -= 1800;
    const TFontStyles style = canvas.Font.Style();
    const int orientation = canvas.Font.Orientation();
    const std::uint32_t alignement = canvas.TextAlign;
    canvas.Font.SetStyle({fsBold});
    canvas.Font.SetOrientation(e);
    // With TA_UPDATECP Windows writes at the current position and ignores the coordinates of the
    // call, hence the MoveTo before DrawLabelText. On the left the text has to end at the anchor,
    // so it is aligned right.
    canvas.TextAlign = gauche ? TA_BOTTOM | TA_RIGHT | TA_UPDATECP : TA_UPDATECP;
    const int h = canvas.TextHeight(AText);
    TPoint p = info.ValM2;
    if (gauche && haut)
        p.X -= h / 2;
    else if (gauche)
        p.Y += h / 2;
    else if (haut)
        p.Y -= h / 2;
    else
        p.X += h / 2;
    canvas.MoveTo(p.X, p.Y);
    DrawLabelText(p.X, p.Y, AText, AValue.ValSelected);
    // The canvas is shared with the labels that follow; a leftover alignment or orientation would
    // displace or turn them.
    canvas.TextAlign = alignement;
    canvas.Font.SetOrientation(orientation);
    canvas.Font.SetStyle(style);
}

// Places a horizontal label from ValM2, trying to avoid the pie and the earlier labels, slides it
// inside the control, draws it and returns the end point for its line. The final ValM2 and ValRect
// are stored; later labels and ValueAt read the rectangle.
TPoint TVXPieGraph::DrawNormalLabel(TGraphValue& AValue, const String& AText) {
    TCanvas& canvas = DrawingCanvas();
    auto& info = AValue.ValPieInfo;
    const String& texte = AText;
    {
        const TPoint taille = canvas.TextExtent(texte);
        const bool gaucheCentre = info.ValM2.X < FCenter.X;
        const bool auDessus = info.ValM2.Y < FCenter.Y;
        // Far enough to the side, the text starts or ends at the anchor. Nearly above or below the
        // centre, where the horizontal distance doesn't exceed the text's height, it is centred on
        // the anchor.
        const bool lateral = taille.Y < std::abs(info.ValM2.X - FCenter.X);
        auto rectPour = [&](TPoint AAncre) {
            int x = AAncre.X;
            int y = AAncre.Y;
            if (lateral) {
                if (gaucheCentre) x -= taille.X;
            } else {
                x -= taille.X / 2;
                if (auDessus) y -= taille.Y;
            }
            return TRect{x - 1, y - 1, x + taille.X + 1, y + taille.Y + 1};
        };
        const int rayon2 = FRadius * FRadius;
        auto dansCercle = [&](TPoint P) {
            const int dx = P.X - FCenter.X;
            const int dy = P.Y - FCenter.Y;
            return dx * dx + dy * dy < rayon2;
        };
        // Moves the anchor outwards until the label meets no label placed
        // before it (the earlier values keep theirs).
        auto placer = [&](bool AInverse) {
            TPoint ancre = info.ValM2;
            TRect r = rectPour(ancre);
            const int pasX = gaucheCentre ? -1 : 1;
            const int hautM1 = info.ValM1.Y + (gaucheCentre ? FTextHeight : 0);
            int pasY = hautM1 < FCenter.Y ? -1 : 1;
            if (AInverse) pasY = -pasY;
            // ValId is taken as the number of values before this one in the series, and the bounds
            // keep the index valid whatever it holds.
            const int limite = AValue.ValId < 0 ? 0 : std::min(AValue.ValId, FSerie->Count());
            // The anchor moves one pixel on both axes at a time, so the label slides diagonally.
            // The count bounds the search; if it runs out, the last position is used.
            for (int garde = 0; garde < 10000; ++garde) {
                bool conflit = dansCercle(ancre);
                for (int k = 0; k < limite && !conflit; ++k) {
                    const int j = AInverse ? limite - 1 - k : k;
                    const TGraphValue* autre = (*FSerie)[j];
                    conflit = SeRencontrent(r, autre->ValRect);
                }
                if (!conflit) break;
                ancre.X += pasX;
                ancre.Y += pasY;
                r = rectPour(ancre);
            }
            return std::pair{ancre, r};
        };
        // The "Autres" slice and the first value never move.
        auto [ancre, r] = std::pair{info.ValM2, rectPour(info.ValM2)};
        if (&AValue != FOthers.get() && AValue.ValId > 0) {
            auto direct = placer(false);
            ancre = direct.first;
            r = direct.second;
            // A label at the side may also slide the other way vertically. The result nearer to
            // the slice's rim wins, the second attempt on a tie.
            if (lateral) {
                auto inverse = placer(true);
                auto distance = [&](TPoint P) {
                    const double dx = P.X - info.ValM1.X;
                    const double dy = P.Y - info.ValM1.Y;
                    return dx * dx + dy * dy;
                };
                if (distance(inverse.first) <= distance(direct.first)) {
                    ancre = inverse.first;
                    r = inverse.second;
                }
            }
        }
        // A label longer than the room beside the pie would be cut by the
        // control's edge: it is slid back inside, its line following it.
        const TRect zone = BufferRect();
        int decalageX = 0;
        // The left edge is handled last and wins when the label is too wide. In a zone from 0 to
        // 400, a label from 350 to 430 moves by -30; one from 10 to 430 would then start at -20,
        // so it moves by -10 and starts at 0.
        if (r.Right > zone.Right) decalageX = zone.Right - r.Right;
        if (r.Left + decalageX < zone.Left) decalageX = zone.Left - r.Left;
        int decalageY = 0;
        if (r.Bottom > zone.Bottom) decalageY = zone.Bottom - r.Bottom;
        if (r.Top + decalageY < zone.Top) decalageY = zone.Top - r.Top;
        r = {r.Left + decalageX, r.Top + decalageY, r.Right + decalageX, r.Bottom + decalageY};
        ancre = {ancre.X + decalageX, ancre.Y + decalageY};
        info.ValM2 = ancre;
        AValue.ValRect = r;
        DrawLabelText(r.Left + 1, r.Top + 1, texte, AValue.ValSelected);
        // The line stops in the middle of the label's side that faces the centre.
        if (lateral) return {gaucheCentre ? r.Right : r.Left, (r.Top + r.Bottom) / 2};
        return {(r.Left + r.Right) / 2, auDessus ? r.Bottom : r.Top};
    }
}

void TVXPieGraph::DrawHighlight() {
    TCanvas& canvas = DrawingCanvas();
    const bool donut = DonutMode();
    // A grouped value gets no angles from LayoutSlice, so there is no slice to enlarge.
    if (FHotValue && FTotal != 0 && !FHotValue->ValPieInfo.ValGrouped) {
        const auto& info = FHotValue->ValPieInfo;
        SetValueColors(canvas, FHotValue);
        canvas.Pen.Width = 2;
        // With a radius of 160, the hot slice reaches 20 pixels beyond the pie, or stays 10 pixels
        // inside the ring's outer square.
        const TRect r = donut ? Gonfle(FPieRect, -(FRadius / 16)) : Gonfle(FPieRect, FRadius / 8);
        if (Proches(info.ValANG1, info.ValANG2))
            Ellipse(r, 0, 53);
        else
            Pie(r, info.ValANG1, info.ValANG2, info.ValStartAngle, info.ValSweepAngle, 0, 53);
        canvas.Pen.Width = 1;
        if (donut) {
            // The hole is painted over the widened slice again.
            canvas.Brush.Style = bsSolid;
            canvas.Brush.Color = Color();
            canvas.Pen.Color = SliceBorderColor();
            Ellipse(FHoleRect, 0, 53);
        }
    }
    if (!donut) return;

    TGraphValue* v = FHotValue;
    if (!v) {
        for (const auto& candidat : *FSerie) {
            if (!candidat->ValSelected) continue;
            if (v) {
                v = nullptr;  // several selected: nothing to show
                break;
            }
            v = candidat.get();
        }
        if (!v) return;
    }
    // Slightly smaller than the hole, so that the hole's own border stays visible around it.
    const TRect trou = Gonfle(FHoleRect, -(FRadius / 16));
    canvas.Brush.Style = bsSolid;
    canvas.Brush.Color = Color();
    canvas.Pen.Color = Color();
    Ellipse(trou, 0, 53);
    const auto& info = v->ValPieInfo;
    if (!info.ValGrouped) {
        canvas.Pen.Color = SliceBorderColor();
        canvas.Pen.Width = 2;
        Arc(trou, info.ValANG1, info.ValANG2, info.ValStartAngle, info.ValSweepAngle);
        canvas.Pen.Width = 1;
    }
    String valeur = Format(u"%.1f", {v->ValDoubleNoNan()});
    String description = LabelText(v);
    if (OnValueDonut && !OnValueDonut(this, v, valeur, description)) return;

    canvas.Brush.Style = bsClear;
    canvas.Font.SetSize(24);
    canvas.Font.SetStyle({fsBold});
    // Both texts are measured before either is drawn, so that together they are centred: a value
    // 40 high, a description 20 high and a centre at 150 put the top at 120 and the description
    // from 160 to 180.
    const TPoint extValeur = canvas.TextExtent(valeur);
    canvas.Font.SetSize(12);
    const TRect mesureDesc{0, 0, trou.Largeur(), 0};
    TRect r = mesureDesc;
    canvas.DrawText(description, r, DT_CALCRECT | DT_WORDBREAK | DT_CENTER);
    const int hauteurDesc = description.empty() ? 0 : r.Hauteur();
    const int haut = FCenter.Y - (extValeur.Y + hauteurDesc) / 2;

    canvas.Font.SetSize(24);
    const TColor couleur = v->ValColor == clNone ? clBlack : v->ValColor;
    const int xValeur = FCenter.X - extValeur.X / 2;
    if (CouleurTexteContrastee(couleur) == clBlack)
        VXDrawText::TextOutContour(canvas, xValeur, haut, valeur, couleur,
                                   AssombrirCouleur(couleur, 80));
    else {
        canvas.Font.SetColor(couleur);
        canvas.TextOut(xValeur, haut, valeur);
    }
    if (!description.empty()) {
        canvas.Font.SetSize(12);
        canvas.Font.SetColor(clBlack);
        const TRect zoneDesc{trou.Left, haut + extValeur.Y, trou.Right,
                             haut + extValeur.Y + hauteurDesc};
        VXDrawText::DessinerTexteDansRect(canvas, zoneDesc, description, 2, {fsBold}, {}, clNone);
    }
    canvas.Font.SetSize(Font().Size());
    canvas.Font.SetStyle({});
    canvas.Font.SetColor(Font().Color());
}

void TVXPieGraph::DrawModeIcon(const TRect& ARect, bool AActive, bool ADonut) {
    TCanvas& canvas = DrawingCanvas();
    const TColor couleur = AActive ? clHighlight : TColor{0xC0C0C0};
    const int a = ScaleValue(2);
    canvas.Pen.Color = couleur;
    canvas.Pen.Width = 1;
    canvas.Brush.Style = bsClear;
    Ellipse(ARect, 0, 53);
    canvas.Brush.Style = bsSolid;
    canvas.Brush.Color = couleur;
    const int r = ARect.Largeur() / 2;
    const TPoint c{ARect.Left + r, ARect.Top + r};
    // Angles here run counterclockwise, hence the minus on Y. The wedge from 135 to 205 is the
    // same as the start of -135 and sweep of -70 passed beside the points.
    auto point = [&](double ADegres) {
        return TPoint{c.X + static_cast<int>(std::lround(r * std::cos(ADegres * kDegre))),
                      c.Y - static_cast<int>(std::lround(r * std::sin(ADegres * kDegre)))};
    };
    const TArcDirection sens = canvas.ArcDirection;
    // The two points are given in counterclockwise order whatever the chart's orientation. With
    // the other direction they would enclose the rest of the disc instead of the wedge.
    canvas.ArcDirection = adCounterClockwise;
    Pie(ARect, point(135), point(205), -135.0f, -70.0f, 0, 53);
    canvas.ArcDirection = sens;
    if (ADonut) {
        canvas.Brush.Color = Color();
        canvas.Pen.Color = couleur;
        Ellipse(Gonfle(ARect, -2 * a), 0, 53);
    }
    if (AActive) {
        TRect cadre = Gonfle(ARect, a);
        cadre.Right += 1;
        cadre.Bottom += 1;
        DrawFrame(cadre, clHighlight);
    }
}

// Places both icons from the right edge; the mouse and hint handlers test the rectangles stored
// here. For a width of 400, a size of 16 and a gap of 4, the ring's icon spans 380 to 396 and the
// pie's 360 to 376.
void TVXPieGraph::DrawModeButtons() {
    const int s = ScaleValue(16);
    const int g = ScaleValue(4);
    const int largeur = BufferRect().Largeur();
    FDonutModeButtonRect = {largeur - s - g, g, largeur - g, g + s};
    FPieModeButtonRect = {largeur - 2 * s - 2 * g, g, largeur - s - 2 * g, g + s};
    const bool donut = DonutMode();
    DrawModeIcon(FPieModeButtonRect, !donut, false);
    DrawModeIcon(FDonutModeButtonRect, donut, true);
}

// Finds a value by angle inside the circle and by label rectangle outside it. The hole of a ring
// gives null, and so does the exact centre, which has no angle.
TGraphValue* TVXPieGraph::ValueAt(int X, int Y) {
    const int dx = X - FCenter.X;
    const int dy = Y - FCenter.Y;
    const double distance = std::sqrt(static_cast<double>(dx) * dx + static_cast<double>(dy) * dy);
    if (DonutMode() && distance <= FHoleRect.Largeur() / 2.0) return nullptr;
    if (dx == 0 && dy == 0) return nullptr;
    double angle;
    if (dx == 0)
        angle = dy < 0 ? 270.0 : 90.0;
    else
        angle = std::atan2(dy, dx) / kDegre;
    if (distance <= FRadius) return ValueAtAngle(angle);
    for (const auto& v : *FSerie) {
        if (Contient(v->ValRect, X, Y)) return v.get();
    }
    return nullptr;
}

// Replays LayoutSlice's running sum in degrees and returns the first value whose end reaches the
// angle. Grouped values are skipped as they were in the layout; over the FOthers slice the loop
// runs out and the result is null.
TGraphValue* TVXPieGraph::ValueAtAngle(double AAngle) {
    if (FTotal == 0) return nullptr;
    double x = AAngle;
    double cumul = 0;
    if (FOrientation == ClockWise) {
        if (x < 0) x += 360.0;
        // With a start of 90 and slices of 90, 180 and 90 degrees, a pointer at 45 gives -45, then
        // 315; the sums 90, 270 and 360 pick the third slice.
        x -= FStartAtAngle;
        if (x < 0) x += 360.0;
        for (const auto& v : *FSerie) {
            if (v->ValPieInfo.ValGrouped) continue;
            cumul += v->ValDoubleNoNan() * 360.0 / FTotal;
            if (cumul >= x) return v.get();
        }
    } else {
        // The mirror image, with angles brought to zero or below. With a start of 90, a pointer
        // right above the centre, at 270, becomes -90, then 0, and falls in the first slice.
        if (x > 0) x -= 360.0;
        x += FStartAtAngle;
        if (x > 0) x -= 360.0;
        for (const auto& v : *FSerie) {
            if (v->ValPieInfo.ValGrouped) continue;
            cumul -= v->ValDoubleNoNan() * 360.0 / FTotal;
            if (cumul <= x) return v.get();
        }
    }
    return nullptr;
}

void TVXPieGraph::Assign(const TVXPieGraph& ASource) {
    TVXPieGraph& source = const_cast<TVXPieGraph&>(ASource);
    Font() = source.Font();
    SetBounds(ASource.Left(), ASource.Top(), ASource.Width(), ASource.Height());
    SetCaption(ASource.Caption());
    SetColor(ASource.Color());
    ShowHint = ASource.ShowHint;
    FTitleColor = ASource.FTitleColor;
    FTitleFontColor = ASource.FTitleFontColor;
    FOthersColor = ASource.FOthersColor;
    FSelectionColor = ASource.FSelectionColor;
    RegroupAngleLessThan = ASource.RegroupAngleLessThan;
    FOrientation = ASource.FOrientation;
    FSliceBorderColor = ASource.SliceBorderColor();
    FDrawLabels = ASource.FDrawLabels;
    FDrawLines = ASource.FDrawLines;
    FDrawValues = ASource.FDrawValues;
    ContrastedText = ASource.ContrastedText;
    TextStyle = ASource.TextStyle;
    FStartAtAngle = ASource.FStartAtAngle;
    ValuesSpacePerCent = ASource.ValuesSpacePerCent;
    // Both point into the list that is about to be replaced, so they are dropped before it
    // changes.
    FHotValue = nullptr;
    FSelectedValue = nullptr;
    FSerie->Assign(*ASource.FSerie);
    Repaint();
}

void TVXPieGraph::Loaded() {
    TVXDoubleBufferedCtrl::Loaded();
    // Sample slices for the form designer only; their sum of 90 makes them about 16.7, 22.2, 27.8
    // and 33.3 %.
    if (EtatContient(csDesigning)) {
        FSerie->AddValue(u"DESIGN1", 15, TColor{0x0000FF});
        FSerie->AddValue(u"DESIGN2", 20, TColor{0xFFFF00});
        FSerie->AddValue(u"DESIGN3", 25, TColor{0x00FFFF});
        FSerie->AddValue(u"DESIGN4", 30, TColor{0x008000});
    }
}

void TVXPieGraph::MouseDown(TMouseButton AButton, TShiftState AShift, int X, int Y) {
    TVXDoubleBufferedCtrl::MouseDown(AButton, AShift, X, Y);
    if (EtatContient(csDesigning) || AButton != mbLeft) return;
    FMouseDownPos = {X, Y};
    if (CanFocus()) SetFocus();
    if (Contient(FPieModeButtonRect, X, Y))
        SetDonutMode(false);
    else if (Contient(FDonutModeButtonRect, X, Y))
        SetDonutMode(true);
}

void TVXPieGraph::MouseMove(TShiftState AShift, int X, int Y) {
    TVXDoubleBufferedCtrl::MouseMove(AShift, X, Y);
    if (EtatContient(csDesigning)) return;
    // The buttons lie above the chart, so the hot value is left as it is while the pointer is over
    // one.
    if (Contient(FPieModeButtonRect, X, Y) || Contient(FDonutModeButtonRect, X, Y)) {
        Cursor = crHandPoint;
    } else {
        Cursor = crDefault;
        SetHotValue(ValueAt(X, Y));
    }
}

void TVXPieGraph::MouseUp(TMouseButton AButton, TShiftState AShift, int X, int Y) {
    TVXDoubleBufferedCtrl::MouseUp(AButton, AShift, X, Y);
    if (EtatContient(csDesigning) || AButton != mbLeft) return;
    if (!OnValueClick && !OnValueDblClick) return;
    TGraphValue* v = ValueAt(X, Y);
    if (!v) return;
    // Without a double-click handler there are no clicks to pair, so each one is reported as a
    // single click.
    if (!OnValueDblClick) {
        if (OnValueClick) OnValueClick(this, v, X, Y);
        return;
    }
    const std::int64_t maintenant = VXTickCount::TickCount64();
    const int ppi = CurrentPPI();
    // Compares the places where the button went down, not where it was released, with the system's
    // limits at the control's pixel density.
    const bool double_ =
        FClickPending && maintenant - FLastClickTime <= GetDoubleClickTime() &&
        std::abs(FMouseDownPos.X - FLastClickPos.X) <=
            GetSystemMetricsForDpi(SM_CXDOUBLECLK, ppi) &&
        std::abs(FMouseDownPos.Y - FLastClickPos.Y) <= GetSystemMetricsForDpi(SM_CYDOUBLECLK, ppi);
    if (double_) {
        // Stops a third quick click from pairing with the second: three clicks give a click, a
        // double click and a click.
        FClickPending = false;
        OnValueDblClick(this, v, X, Y);
    } else {
        FLastClickTime = maintenant;
        FLastClickPos = FMouseDownPos;
        FClickPending = true;
        if (OnValueClick) OnValueClick(this, v, X, Y);
    }
}

bool TVXPieGraph::DoMouseWheel(TShiftState AShift, int ADelta, TPoint APoint) {
    if (TVXDoubleBufferedCtrl::DoMouseWheel(AShift, ADelta, APoint)) return true;
    if (EtatContient(csDesigning)) return false;
    double angle = FStartAtAngle;
    if (ADelta > 0) {
        angle += kPasMolette;
        // A step up from 354 goes to 6 and a step down from 6 goes to 354. The size of ADelta
        // doesn't count, only its sign.
        if (angle >= 360.0) angle = kPasMolette;
    } else {
        angle -= kPasMolette;
        if (angle <= 0.0) angle = 360.0 - kPasMolette;
    }
    FStartAtAngle = angle;
    // The slices moved under the mouse: lay them out, then ask again.
    RedrawBuffer(Width(), Height());
    // The wheel gives the pointer in screen coordinates.
    const TPoint p = ScreenToClient(APoint);
    // Set directly, since SetHotValue returns without repainting when the value is unchanged, and
    // the turned chart has to be shown in any case.
    FHotValue = ValueAt(p.X, p.Y);
    Repaint();
    return true;
}

void TVXPieGraph::Dispatch(TMessage& AMessage) {
    if (EtatContient(csDesigning)) {
        TVXDoubleBufferedCtrl::Dispatch(AMessage);
        return;
    }
    switch (AMessage.Msg) {
        case CN_KEYDOWN:
            if (AMessage.WParam == VK_LEFT || AMessage.WParam == VK_RIGHT) {
                if (AMessage.WParam == VK_LEFT)
                    SelectNext();
                else
                    SelectPrevious();
                // The key counts as used, and the return keeps it from the base class.
                AMessage.Result = 1;
                return;
            }
            break;
        case CM_MOUSELEAVE:
            TVXDoubleBufferedCtrl::Dispatch(AMessage);
            SetHotValue(nullptr);
            return;
        case CM_HINTSHOW: {
            // The base class goes first, so that the hint fields set below have the last word.
            TVXDoubleBufferedCtrl::Dispatch(AMessage);
            auto* info = reinterpret_cast<THintInfo*>(AMessage.LParam);
            if (info) {
                info->HintMaxWidth = 600;
                info->HideTimeout = 1000;
                const TPoint p = info->CursorPos;
                if (Contient(FPieModeButtonRect, p.X, p.Y))
                    info->HintStr = u"Mode camembert";
                else if (Contient(FDonutModeButtonRect, p.X, p.Y))
                    info->HintStr = u"Mode beignet";
                else
                    info->HintStr = HintText(ValueAt(p.X, p.Y));
                info->ReshowTimeout = info->HintStr.empty() ? 0 : 100;
            }
            AMessage.Result = 0;
            return;
        }
        default:
            break;
    }
    TVXDoubleBufferedCtrl::Dispatch(AMessage);
}

}  // namespace vx
