#include "ui/controls/dessines/ControleDoubleTamponHote.h"

#include "ui/window/bulles/Bulles.h"

namespace vx {

TVXDoubleBufferedHote::TVXDoubleBufferedHote(TComponent* AOwner) : TVXDoubleBufferedCtrl(AOwner) {
    FRouteur.OnRestaurerEcran = [this] { PaintBufferToScreen(); };
}

TCanvas* TVXDoubleBufferedHote::CanvasControlesAlterne() {
    return HandleAllocated() ? &CanvasFenetre() : nullptr;
}

TDrawControl* TVXDoubleBufferedHote::AjouterDrawControl(Possede<TDrawControl> AControle) {
    return FRouteur.Ajouter(std::move(AControle));
}

TPoint TVXDoubleBufferedHote::OrigineEcran() {
    if (IsPrinting() || !HandleAllocated() || !Parent()) return {0, 0};
    return ClientToScreen({0, 0});
}

void TVXDoubleBufferedHote::Paint() {
    if (BufferDirty()) {
        for (const auto& c : FRouteur.Controles())
            c->SetCanvas(CanvasControles(), CanvasControlesAlterne());
        FRouteur.PreparerPeinture(OrigineEcran());
        RedrawBuffer(Width(), Height());
        if (!IsPrinting()) {
            // The extent of "0" in the control's font, as the buffer was
            // cleared with it.
            TCanvas& canvas = DrawingCanvas();
            const TFont police = canvas.Font;
            canvas.Font = Font();
            const TPoint zero = canvas.TextExtent(u"0");
            canvas.Font = police;
            FRouteur.PeindreVisibles({zero.X, zero.Y});
        }
    }
    PaintBufferToScreen();
}

void TVXDoubleBufferedHote::MouseDown(TMouseButton AButton, TShiftState AShift, int X, int Y) {
    TVXDoubleBufferedCtrl::MouseDown(AButton, AShift, X, Y);
    FRouteur.SourisEnfoncee(AButton, AShift, X, Y);
    // The pressed look, drawn on the window's image, shows at the next paint event.
    if (HandleAllocated()) CanvasFenetre();
}

void TVXDoubleBufferedHote::MouseMove(TShiftState AShift, int X, int Y) {
    TVXDoubleBufferedCtrl::MouseMove(AShift, X, Y);
    FRouteur.SourisDeplacee(AShift, X, Y);
    // A hover look drawn on the window's image shows at the next paint event.
    if (FRouteur.Survole() && HandleAllocated()) CanvasFenetre();
}

void TVXDoubleBufferedHote::MouseUp(TMouseButton AButton, TShiftState AShift, int X, int Y) {
    TVXDoubleBufferedCtrl::MouseUp(AButton, AShift, X, Y);
    FRouteur.SourisRelachee(AButton, AShift, X, Y);
    if (HandleAllocated()) CanvasFenetre();  // the look let go, likewise
}

void TVXDoubleBufferedHote::Dispatch(TMessage& AMessage) {
    if (AMessage.Msg == CM_MOUSELEAVE) {
        FRouteur.SourisSortie();
    } else if (AMessage.Msg == CM_HINTSHOW) {
        auto* info = reinterpret_cast<THintInfo*>(AMessage.LParam);
        TDrawControl* controle =
            info ? FRouteur.ControleA(info->CursorPos.X, info->CursorPos.Y, true) : nullptr;
        if (controle) {
            // Leaving the control asks again: its neighbour has its own hint.
            info->HintStr = controle->GetHintAt(info->CursorPos.X, info->CursorPos.Y);
            info->CursorRect = controle->GetBoundsRect();
            AMessage.Result = 0;
            return;
        }
    }
    TVXDoubleBufferedCtrl::Dispatch(AMessage);
}

}  // namespace vx
