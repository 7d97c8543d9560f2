/*
 * Shows or hides a top-level window, at once or by animating its opacity. A window number is
 * resolved to its widget, any earlier fade is dropped, then the change goes through the form when
 * there is one, else straight to the widget. A showing fade shows the window first and then raises
 * its opacity; a hiding fade lowers it and hides at the end.
 */
#include "ui/window/fiches/AnimationFenetre.h"

#include <QPropertyAnimation>
#include <QWidget>

#include "ui/window/Application.h"
#include "ui/window/Fenetres.h"
#include "ui/window/controles/Fiche.h"
#include "ui/window/fiches/OrdreFenetres.h"

namespace vx {

namespace {

TCustomForm* FormeDe(HWND AFenetre) {
    for (TCustomForm* f : FormesVivantes())
        if (f->HandleAllocated() && f->Handle() == AFenetre) return f;
    return nullptr;
}

void Montrer(HWND AFenetre, QWidget* AWidget, bool AActiver) {
    if (TCustomForm* f = FormeDe(AFenetre)) {
        f->Show();
        if (AActiver) AWidget->activateWindow();
        return;
    }
    AWidget->show();
    if (AActiver) AWidget->activateWindow();
}

void Cacher(HWND AFenetre, QWidget* AWidget) {
    if (TCustomForm* f = FormeDe(AFenetre))
        f->Hide();
    else
        AWidget->hide();
}

}  // namespace

bool AnimateWindow(HWND AFenetre, std::uint32_t ADureeMs, std::uint32_t AFlags) {
    IFenetreInscrite* fenetre = TrouverFenetre(AFenetre);
    QWidget* w = fenetre ? fenetre->WidgetFenetre() : nullptr;
    if (!w || !w->isWindow()) return false;
    const bool cacher = (AFlags & AW_HIDE) != 0;
    // Hiding needs a visible window, showing a hidden one; otherwise a running fade is left
    // untouched.
    if (w->isVisible() != cacher) return false;
    // A fade already running is over: its end state would undo this one.
    for (auto* ancienne : w->findChildren<QPropertyAnimation*>(Qt::FindDirectChildrenOnly))
        if (ancienne->propertyName() == "windowOpacity") {
            // Disconnected first, so that the old fade's hiding cannot run while it is stopped and
            // deleted.
            QObject::disconnect(ancienne, nullptr, nullptr, nullptr);
            ancienne->stop();
            delete ancienne;
        }
    const bool fondu = (AFlags & AW_BLEND) && ADureeMs > 0;
    if (!fondu) {
        w->setWindowOpacity(1.0);
        if (cacher)
            Cacher(AFenetre, w);
        else
            Montrer(AFenetre, w, (AFlags & AW_ACTIVATE) != 0);
        return true;
    }
    auto* animation = new QPropertyAnimation(w, "windowOpacity", w);
    animation->setDuration(static_cast<int>(ADureeMs));
    animation->setStartValue(cacher ? 1.0 : 0.0);
    animation->setEndValue(cacher ? 0.0 : 1.0);
    if (cacher) {
        // With w as context, the connection goes when the widget does.
        QObject::connect(animation, &QPropertyAnimation::finished, w, [AFenetre, w] {
            Application().Proteger([&] { Cacher(AFenetre, w); });
            // Opaque again once hidden, or a later plain show would display nothing.
            w->setWindowOpacity(1.0);
        });
    } else {
        // Transparent before it is shown, to avoid a flash at full opacity.
        w->setWindowOpacity(0.0);
        Montrer(AFenetre, w, (AFlags & AW_ACTIVATE) != 0);
    }
    animation->start(QAbstractAnimation::DeleteWhenStopped);
    return true;
}

}  // namespace vx
