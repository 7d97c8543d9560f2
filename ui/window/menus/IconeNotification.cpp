/*
 * Keeps the wanted visibility apart from the real tray icon, which is created at the first showing
 * where the desktop has a notification area. Its signals are passed on to the double-click handler
 * and the pop-up menu.
 */
#include "ui/window/menus/IconeNotification.h"

#include <QApplication>
#include <QCursor>
#include <QIcon>
#include <QPixmap>
#include <QSystemTrayIcon>

#include "ui/window/menus/Menus.h"

namespace vx {

TTrayIcon::TTrayIcon() = default;

TTrayIcon::~TTrayIcon() = default;

bool TTrayIcon::ZoneDisponible() {
    // QSystemTrayIcon needs a QApplication; the cast gives null for a lesser application object or
    // none.
    return qobject_cast<QApplication*>(QCoreApplication::instance()) &&
           QSystemTrayIcon::isSystemTrayAvailable();
}

void TTrayIcon::Creer() {
    FIcone = std::make_unique<QSystemTrayIcon>();
    QObject::connect(FIcone.get(), &QSystemTrayIcon::activated,
                     [this](QSystemTrayIcon::ActivationReason ARaison) {
                         if (ARaison == QSystemTrayIcon::DoubleClick) DoubleClic();
                         if (ARaison == QSystemTrayIcon::Context) MenuContextuel();
                     });
}

void TTrayIcon::SetVisible(bool AVisible) {
    FVisible = AVisible;
    if (!AVisible) {
        if (FIcone) FIcone->hide();
        return;
    }
    // Nothing to show on: the state alone is kept.
    if (!ZoneDisponible()) return;
    if (!FIcone) Creer();
    // Picture and hint are handed over only here, so a later change of either shows after another
    // SetVisible(true).
    FIcone->setIcon(Icone.isNull() ? QApplication::windowIcon() : QIcon(QPixmap::fromImage(Icone)));
    FIcone->setToolTip(QString::fromStdU16String(Hint));
    FIcone->show();
}

bool TTrayIcon::Affichee() const {
    return FVisible && FIcone && FIcone->isVisible();
}

void TTrayIcon::DoubleClic() {
    if (OnDblClick) OnDblClick(this);
}

void TTrayIcon::MenuContextuel() {
    if (!PopupMenu) return;
    const QPoint point = QCursor::pos();
    PopupMenu->Popup(point.x(), point.y());
}

}  // namespace vx
