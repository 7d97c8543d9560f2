// The pop-up calendar of a date edit: a window of its own above the edit's
// window, that closes (without accepting the day) on any key reaching it
// and when it loses the activation; the date edit decides what closing
// means.

#include <QWidget>
#include <algorithm>

#include "ui/controls/calendrier/CalendrierMois.h"
#include "ui/drawing/couleurs/JeuxCouleurs.h"
#include "ui/drawing/zones/ZoneDessin.h"
#include "ui/window/Messages.h"

namespace vx {

TVXPopupMonthCalendar::TVXPopupMonthCalendar(TWinControl* ADateEdit)
    : TVXCustomMonthCalendar(ADateEdit),
      FProprietaire(dynamic_cast<IProprietaireCalendrier*>(ADateEdit)) {
    SetVisible(false);
}

QWidget* TVXPopupMonthCalendar::CreerWidget(QWidget* /*AParent*/) {
    // Above the date edit's window, and gone with it.
    auto* dessus = Parent() ? Parent() : dynamic_cast<TWinControl*>(Owner());
    QWidget* fenetre = dessus && dessus->Widget() ? dessus->Widget()->window() : nullptr;
    QWidget* w = TVXCustomMonthCalendar::CreerWidget(fenetre);
    w->setWindowFlags(Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    w->setAttribute(Qt::WA_ShowWithoutActivating);
    return w;
}

void TVXPopupMonthCalendar::Afficher(TPoint APosition) {
    HandleNeeded();
    SetBounds(APosition.X, APosition.Y, Width(), Height());
    SetVisible(true);
    QWidget* w = Widget();
    w->show();
    w->raise();
    ZoneDessin()->Invalidate();
    // The focus activates the pop-up: from then on, losing the activation
    // closes it.
    w->activateWindow();
    SetFocus();
}

void TVXPopupMonthCalendar::Fermer() {
    if (FProprietaire && Visible()) FProprietaire->FermerCalendrier(false);
}

void TVXPopupMonthCalendar::KeyDown(WORD& AKey, TShiftState AShift) {
    TVXCustomMonthCalendar::KeyDown(AKey, AShift);
    if (AKey == 0) return;
    AKey = 0;
    Fermer();
}

void TVXPopupMonthCalendar::KeyPress(Char& AKey) {
    // A character without a key of its own (typed through an input method).
    TVXCustomMonthCalendar::KeyPress(AKey);
    if (AKey == 0) return;
    AKey = 0;
    Fermer();
}

void TVXPopupMonthCalendar::ActivationChangee(bool AActive) {
    TVXCustomMonthCalendar::ActivationChangee(AActive);
    if (!AActive) Fermer();
}

void TVXPopupMonthCalendar::Dispatch(TMessage& AMessage) {
    switch (AMessage.Msg) {
        case WM_CONTEXTMENU:
            // No context menu on the pop-up.
            return;
        case WM_NCCALCSIZE: {
            // A thin border: the pop-up stands over any background.
            auto* r = reinterpret_cast<TRect*>(AMessage.LParam);
            *r = {r->Left + 1, r->Top + 1, std::max(r->Left + 1, r->Right - 1),
                  std::max(r->Top + 1, r->Bottom - 1)};
            AMessage.Result = 0;
            return;
        }
        case WM_NCPAINT: {
            TCanvas& canvas = SurfaceFenetre().Canvas();
            canvas.Brush.Style = bsSolid;
            canvas.Brush.Color = VXJeuxCouleurs::CouleurBordure();
            canvas.FrameRect({0, 0, Width(), Height()});
            return;
        }
        default:
            TVXCustomMonthCalendar::Dispatch(AMessage);
    }
}

}  // namespace vx
