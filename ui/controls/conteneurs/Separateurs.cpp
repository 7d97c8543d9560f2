/*
 * Lets the user resize an aligned control by dragging a bar, and draws a fixed-thickness separator
 * line; both are painted as two adjacent one-pixel lines. A drag runs from MouseDown, which picks
 * the neighbour and notes its starting size, through MouseMove, which computes the new size from
 * that start, to MouseUp, which forgets the neighbour. FRedimensionne being null means that no
 * drag is going on. Both controls put their thickness back when alignment or resizing changes it.
 */
#include "ui/controls/conteneurs/Separateurs.h"

#include <algorithm>

#include "ui/drawing/couleurs/JeuxCouleurs.h"
#include "ui/window/Souris.h"

namespace vx {

namespace {

inline constexpr int kEpaisseurSplitter = 8;
inline constexpr int kEpaisseurLigne = 2;

// Two one-pixel lines side by side, ALongueur long from the edge:
// ACouleur1 at APosition and ACouleur2 just after, down when AVertical,
// across otherwise. LineTo leaves its end point out, so a control's width
// or height as ALongueur runs its whole length.
void DessinerDoubleTrait(TCanvas& ACanvas, bool AVertical, int APosition, int ALongueur,
                         TColor ACouleur1, TColor ACouleur2) {
    ACanvas.Pen.Style = psSolid;
    ACanvas.Pen.Width = 1;
    int position = APosition;
    for (TColor couleur : {ACouleur1, ACouleur2}) {
        ACanvas.Pen.Color = couleur;
        if (AVertical) {
            ACanvas.MoveTo(position, 0);
            ACanvas.LineTo(position, ALongueur);
        } else {
            ACanvas.MoveTo(0, position);
            ACanvas.LineTo(ALongueur, position);
        }
        ++position;
    }
}

}  // namespace

// Splitter.

TVXSplitter::TVXSplitter(TComponent* AOwner) : TGraphicControl(AOwner) {
    SetBounds(0, 0, 3, 100);
    SetAlign(alLeft);
    Cursor = crHSplit;
}

void TVXSplitter::RequestAlign() {
    TGraphicControl::RequestAlign();
    Cursor = (Align() == alTop || Align() == alBottom) ? crVSplit : crHSplit;
    if (Align() == alTop || Align() == alBottom) {
        // The size is set only when it differs, so that a change of size leading to another
        // alignment request finds nothing left to do.
        if (Height() != kEpaisseurSplitter) SetHeight(kEpaisseurSplitter);
    } else if (Width() != kEpaisseurSplitter) {
        SetWidth(kEpaisseurSplitter);
    }
}

void TVXSplitter::Dispatch(TMessage& AMessage) {
    TGraphicControl::Dispatch(AMessage);
    // The grip's colour is worked out while painting and no hover state is kept, so entering and
    // leaving must each cause a repaint.
    if (AMessage.Msg == CM_MOUSEENTER || AMessage.Msg == CM_MOUSELEAVE) Repaint();
}

TColor TVXSplitter::CouleurPoignee() const {
    const TPoint origine = ClientOrigin();
    const TPoint souris = GetCursorPos();
    // The right and bottom edges are left out: a splitter 8 pixels wide at screen X 100 covers 100
    // to 107.
    const bool dessus = souris.X >= origine.X && souris.X < origine.X + Width() &&
                        souris.Y >= origine.Y && souris.Y < origine.Y + Height();
    return dessus ? CouleursNeutres[8] : VXJeuxCouleurs::CouleurBordure();
}

void TVXSplitter::Paint() {
    // The cursor set by RequestAlign doubles as the orientation: changing Cursor elsewhere would
    // also turn the grip.
    const bool vertical = Cursor == crHSplit;
    // Position 3 puts the lines on pixels 3 and 4, the middle of the 8-pixel thickness.
    DessinerDoubleTrait(*Canvas(), vertical, 3, vertical ? Height() : Width(), CouleurPoignee(),
                        clWhite);
}

TControl* TVXSplitter::ControleRedimensionne() const {
    TWinControl* parent = Parent();
    if (!parent) return nullptr;
    for (int i = 0; i < parent->ControlCount(); ++i) {
        TControl* c = parent->Controls(i);
        if (c == this || !c->Visible() || c->Align() != Align()) continue;
        // The edges must meet exactly: aligned left, a sibling at Left 0 with Width 120 touches a
        // splitter at Left 120, but not one at 121. The first match in child order is taken; with
        // none, the drag does nothing.
        const bool touche = (Align() == alLeft && c->Left() + c->Width() == Left()) ||
                            (Align() == alRight && c->Left() == Left() + Width()) ||
                            (Align() == alTop && c->Top() + c->Height() == Top()) ||
                            (Align() == alBottom && c->Top() == Top() + Height());
        if (touche) return c;
    }
    return nullptr;
}

void TVXSplitter::MouseDown(TMouseButton AButton, TShiftState AShift, int X, int Y) {
    TGraphicControl::MouseDown(AButton, AShift, X, Y);
    if (AButton != mbLeft) return;
    FRedimensionne = ControleRedimensionne();
    if (!FRedimensionne) return;
    // Kept in screen coordinates because the splitter itself moves as its neighbour is resized,
    // which shifts the client coordinates under a still pointer.
    FDepart = ClientToScreen({X, Y});
    FTailleDepart = (Align() == alLeft || Align() == alRight) ? FRedimensionne->Width()
                                                              : FRedimensionne->Height();
}

void TVXSplitter::MouseMove(TShiftState AShift, int X, int Y) {
    TGraphicControl::MouseMove(AShift, X, Y);
    if (!FRedimensionne || ResizeStyle == rsNone) return;
    const TPoint p = ClientToScreen({X, Y});
    // Each move starts again from the size at the press, so that steps lost to MinSize do not add
    // up. For alRight the control grows as the pointer goes left: from 200, a move from X 500 to
    // 460 gives 200 - (-40) = 240.
    int taille = FTailleDepart;
    switch (Align()) {
        case alLeft:
            taille += p.X - FDepart.X;
            break;
        case alRight:
            taille -= p.X - FDepart.X;
            break;
        case alTop:
            taille += p.Y - FDepart.Y;
            break;
        case alBottom:
            taille -= p.Y - FDepart.Y;
            break;
        default:
            return;
    }
    // With MinSize 30, a drag that would leave 12 pixels gives 30.
    taille = std::max(taille, MinSize);
    if (Align() == alLeft || Align() == alRight)
        FRedimensionne->SetWidth(taille);
    else
        FRedimensionne->SetHeight(taille);
}

void TVXSplitter::MouseUp(TMouseButton AButton, TShiftState AShift, int X, int Y) {
    TGraphicControl::MouseUp(AButton, AShift, X, Y);
    if (AButton == mbLeft) FRedimensionne = nullptr;
}

// Separator line.

TVXLineSep::TVXLineSep(TComponent* AOwner) : TGraphicControl(AOwner) {
    SetBounds(0, 0, 50, 50);
    SetVertical(false);
}

void TVXLineSep::SetVertical(bool AVertical) {
    // Set before the size changes, since Resize reads it to know which dimension to hold. The
    // length is left as it is.
    FVertical = AVertical;
    if (AVertical) {
        FShape = bsLeftLine;
        SetWidth(kEpaisseurLigne);
    } else {
        FShape = bsTopLine;
        SetHeight(kEpaisseurLigne);
    }
    Invalidate();
}

void TVXLineSep::Resize() {
    TGraphicControl::Resize();
    if (FVertical) {
        // The comparison ends the recursion: when SetWidth comes back through Resize, the width is
        // already 2.
        if (Width() != kEpaisseurLigne) SetWidth(kEpaisseurLigne);
    } else if (Height() != kEpaisseurLigne) {
        SetHeight(kEpaisseurLigne);
    }
}

void TVXLineSep::Paint() {
    // An engraved line: shadow, then light.
    const bool vertical = FShape == bsLeftLine;
    // From position 0 the two lines fill pixels 0 and 1, the whole thickness.
    DessinerDoubleTrait(*Canvas(), vertical, 0, vertical ? Height() : Width(), clBtnShadow,
                        clBtnHighlight);
}

}  // namespace vx
