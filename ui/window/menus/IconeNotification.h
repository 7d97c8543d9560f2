#pragma once
// TTrayIcon: the program's icon in the desktop's notification area, with
// its hint, the pop-up menu its right button opens and a double-click
// event. Hidden until SetVisible(true).
//
// A desktop without a notification area (a bare X server, the offscreen
// platform) shows nothing: the icon still keeps its state, so that the
// window that hid itself behind it can tell it is there and come back when
// asked (a double click, "Ouvrir ...", a second copy of the program). The
// program must therefore never hide its last window behind the icon where
// Affichee() answers False.
//
//   TTrayIcon icone;
//   icone.Hint = u"Administration";
//   icone.PopupMenu = &menu;             // not owned
//   icone.OnDblClick = [&](TTrayIcon*) { fenetre.Show(); icone.SetVisible(false); };
//   icone.SetVisible(true);
//
// UI thread only; made after the QApplication.

#include <QImage>
#include <functional>
#include <memory>

#include "foundation/core/Types.h"

class QSystemTrayIcon;

namespace vx {

class TPopupMenu;

class TTrayIcon {
public:
    TTrayIcon();
    ~TTrayIcon();
    TTrayIcon(const TTrayIcon&) = delete;
    TTrayIcon& operator=(const TTrayIcon&) = delete;

    String Hint;
    // The picture shown (the application's icon when null).
    QImage Icone;
    // Opened by the right button (not owned).
    TPopupMenu* PopupMenu = nullptr;
    std::function<void(TTrayIcon* AEmetteur)> OnDblClick;

    bool Visible() const { return FVisible; }
    void SetVisible(bool AVisible);
    // The desktop shows the icon now.
    bool Affichee() const;
    // The desktop has a notification area.
    static bool ZoneDisponible();

    // What the desktop's double click and right button do.
    void DoubleClic();
    void MenuContextuel();

private:
    void Creer();

    bool FVisible = false;
    std::unique_ptr<QSystemTrayIcon> FIcone;
};

}  // namespace vx
