/*
 * Answers questions about the monitors: which one holds a point, a rectangle or a window, how far
 * the desktop extends and what resolution applies. The Screen functions start from Monitors(),
 * which asks the current source for a new list at each call, so nothing is cached here. That
 * source is the one shared state, guarded by a mutex; it is Qt's screens unless
 * DefinirSourceEcrans puts another in place. The searches try containment or overlap first and
 * turn to ParDefaut when nothing matches.
 */
#include "ui/window/Ecrans.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <mutex>
#include <utility>

#include "ui/window/Dpi.h"
#include "ui/window/RectanglesQt.h"

namespace vx {

namespace {

// Qt's screens, as the window system reports them.
class TSourceEcransQt : public Implements<TObjetInterfacable, ISourceEcrans> {
public:
    std::vector<TMonitor> GetMoniteurs() override {
        std::vector<TMonitor> moniteurs;
        // Without an application object there are no screens to ask for: the list is empty and the
        // callers use their fallbacks.
        if (qGuiApp == nullptr) return moniteurs;
        const QScreen* principal = QGuiApplication::primaryScreen();
        for (const QScreen* ecran : QGuiApplication::screens()) {
            TMonitor moniteur;
            moniteur.MonitorNum = static_cast<int>(moniteurs.size());
            moniteur.BoundsRect = VersTRect(ecran->geometry());
            moniteur.WorkareaRect = VersTRect(ecran->availableGeometry());
            const int dpi = static_cast<int>(std::lround(ecran->logicalDotsPerInch()));
            moniteur.PixelsPerInch = dpi > 0 ? dpi : kDpiReference;
            moniteur.Primary = ecran == principal;
            moniteurs.push_back(moniteur);
        }
        return moniteurs;
    }
};

std::mutex& Verrou() {
    static std::mutex verrou;
    return verrou;
}
// Built on first use. Read or replace it only with Verrou() held, as SourceEcrans and
// DefinirSourceEcrans do.
RefPtr<ISourceEcrans>& Courante() {
    static RefPtr<ISourceEcrans> source(Creer<TSourceEcransQt>());
    return source;
}

// The squared distance from a point to a rectangle (0 inside).
std::int64_t Distance2(TPoint APoint, const TRect& ARect) {
    // Right and Bottom are outside the rectangle. With Left 0 and Right 1920, X = 1919 gives 0 and
    // X = 1920 gives 1, so a point on the border of two adjacent monitors belongs to just one of
    // them.
    const std::int64_t dx = APoint.X < ARect.Left     ? ARect.Left - APoint.X
                            : APoint.X >= ARect.Right ? APoint.X - (ARect.Right - 1)
                                                      : 0;
    const std::int64_t dy = APoint.Y < ARect.Top       ? ARect.Top - APoint.Y
                            : APoint.Y >= ARect.Bottom ? APoint.Y - (ARect.Bottom - 1)
                                                       : 0;
    return dx * dx + dy * dy;
}

// The squared distance between two rectangles (0 when they touch or overlap).
std::int64_t Distance2(const TRect& A, const TRect& B) {
    // Widened before subtracting, so far apart coordinates cannot overflow an int. At most one of
    // the two differences is positive for ordinary rectangles: A ending at 100 and B starting at
    // 130 give 30.
    const std::int64_t dx =
        std::max<std::int64_t>({0, std::int64_t{A.Left} - B.Right, std::int64_t{B.Left} - A.Right});
    const std::int64_t dy =
        std::max<std::int64_t>({0, std::int64_t{A.Top} - B.Bottom, std::int64_t{B.Top} - A.Bottom});
    return dx * dx + dy * dy;
}

std::int64_t AireCommune(const TRect& A, const TRect& B) {
    const std::int64_t l = std::max(A.Left, B.Left), r = std::min(A.Right, B.Right);
    const std::int64_t t = std::max(A.Top, B.Top), b = std::min(A.Bottom, B.Bottom);
    // Without this test, two negative sides would multiply into a positive area for rectangles
    // that are apart on both axes.
    return (r > l && b > t) ? (r - l) * (b - t) : 0;
}

// The choice when no monitor matches. An empty list gives nullopt even for mdPrimary, and must be
// ruled out before min_element is dereferenced. At equal distances the monitor listed first wins.
std::optional<TMonitor> ParDefaut(const std::vector<TMonitor>& AMoniteurs,
                                  TMonitorDefaultTo ADefaut,
                                  const std::function<std::int64_t(const TMonitor&)>& ADistance) {
    if (AMoniteurs.empty() || ADefaut == mdNull) return std::nullopt;
    if (ADefaut == mdPrimary) return Screen::PrimaryMonitor();
    return *std::min_element(
        AMoniteurs.begin(), AMoniteurs.end(),
        [&](const TMonitor& A, const TMonitor& B) { return ADistance(A) < ADistance(B); });
}

}  // namespace

void TEcransFictifs::Ajouter(const TRect& ABornes, const TRect& AZoneTravail, int APixelsParPouce,
                             bool APrincipal) {
    if (APrincipal)
        for (auto& moniteur : FMoniteurs) moniteur.Primary = false;
    // The first monitor added is primary whatever APrincipal says, so a list that isn't empty has
    // exactly one primary.
    TMonitor moniteur{static_cast<int>(FMoniteurs.size()), ABornes, AZoneTravail, APixelsParPouce,
                      APrincipal || FMoniteurs.empty()};
    FMoniteurs.push_back(moniteur);
}

std::vector<TMonitor> TEcransFictifs::GetMoniteurs() {
    return FMoniteurs;
}

// Returns a counted reference taken under the lock; the source is then queried with the lock
// released, and stays alive even if it is replaced meanwhile.
RefPtr<ISourceEcrans> SourceEcrans() {
    std::lock_guard verrou(Verrou());
    return Courante();
}

// Returns the former source so that the caller can put it back later. A null source means a new
// one on Qt's screens.
RefPtr<ISourceEcrans> DefinirSourceEcrans(RefPtr<ISourceEcrans> ASource) {
    if (!ASource) ASource = Creer<TSourceEcransQt>();
    std::lock_guard verrou(Verrou());
    return std::exchange(Courante(), std::move(ASource));
}

namespace Screen {

std::vector<TMonitor> Monitors() {
    return SourceEcrans()->GetMoniteurs();
}

int MonitorCount() {
    return static_cast<int>(Monitors().size());
}

// Falls back on the first monitor when none is marked primary, then on a made-up 1920 by 1080 one,
// so callers always get a monitor.
TMonitor PrimaryMonitor() {
    const auto moniteurs = Monitors();
    for (const auto& moniteur : moniteurs)
        if (moniteur.Primary) return moniteur;
    if (!moniteurs.empty()) return moniteurs.front();
    return TMonitor{0, {0, 0, 1920, 1080}, {0, 0, 1920, 1080}, kDpiReference, true};
}

TRect DesktopRect() {
    const auto moniteurs = Monitors();
    if (moniteurs.empty()) return PrimaryMonitor().BoundsRect;
    // Starts from a real monitor, not from an empty rectangle, which would pull the origin into
    // the result. Monitors spanning -1280 to 0 and 0 to 1920 give -1280 to 1920.
    TRect bureau = moniteurs.front().BoundsRect;
    for (const auto& moniteur : moniteurs) {
        bureau.Left = std::min(bureau.Left, moniteur.BoundsRect.Left);
        bureau.Top = std::min(bureau.Top, moniteur.BoundsRect.Top);
        bureau.Right = std::max(bureau.Right, moniteur.BoundsRect.Right);
        bureau.Bottom = std::max(bureau.Bottom, moniteur.BoundsRect.Bottom);
    }
    return bureau;
}

TRect WorkAreaRect() {
    return PrimaryMonitor().WorkareaRect;
}

int PixelsPerInch() {
    return PrimaryMonitor().PixelsPerInch;
}

std::optional<TMonitor> MonitorFromPoint(TPoint APoint, TMonitorDefaultTo ADefaut) {
    const auto moniteurs = Monitors();
    for (const auto& moniteur : moniteurs)
        if (Distance2(APoint, moniteur.BoundsRect) == 0) return moniteur;
    return ParDefaut(moniteurs, ADefaut, [&](const TMonitor& AMoniteur) {
        return Distance2(APoint, AMoniteur.BoundsRect);
    });
}

std::optional<TMonitor> MonitorFromRect(const TRect& ARect, TMonitorDefaultTo ADefaut) {
    const auto moniteurs = Monitors();
    const TMonitor* meilleur = nullptr;
    std::int64_t aireMeilleure = 0;
    // The largest shared area wins. A window from 1800 to 2100 across a border at 1920 has 120
    // columns on the left and 180 on the right, so the right monitor is taken. The strict
    // comparison keeps the first on a tie and leaves meilleur null when nothing overlaps.
    for (const auto& moniteur : moniteurs)
        if (const auto aire = AireCommune(ARect, moniteur.BoundsRect); aire > aireMeilleure) {
            aireMeilleure = aire;
            meilleur = &moniteur;
        }
    if (meilleur) return *meilleur;
    // An empty rectangle is a point.
    if (ARect.EstVide()) return MonitorFromPoint({ARect.Left, ARect.Top}, ADefaut);
    return ParDefaut(moniteurs, ADefaut, [&](const TMonitor& AMoniteur) {
        return Distance2(ARect, AMoniteur.BoundsRect);
    });
}

std::optional<TMonitor> MonitorFromWindow(const QWidget* AFenetre, TMonitorDefaultTo ADefaut) {
    if (AFenetre == nullptr)
        return ADefaut == mdNull ? std::nullopt : std::optional(PrimaryMonitor());
    // A child widget is placed by its top-level window, frame included, so it gets the same
    // monitor as the window around it.
    const QWidget* fenetre = AFenetre->window();
    return MonitorFromRect(VersTRect(fenetre->frameGeometry()), ADefaut);
}

}  // namespace Screen

// The size is kept even when it exceeds the zone: the offset stops at 0, so the top left corner
// stays in view and the excess runs off right and bottom. In a zone 1920 wide from 0, a width of
// 800 gives 560 to 1360, and 2000 gives 0 to 2000.
TRect CentrerDansZone(const TRect& AZone, int ALargeur, int AHauteur) {
    const int gauche = AZone.Left + std::max(0, (AZone.Largeur() - ALargeur) / 2);
    const int haut = AZone.Top + std::max(0, (AZone.Hauteur() - AHauteur) / 2);
    return {gauche, haut, gauche + ALargeur, haut + AHauteur};
}

int PixelsParPouceFenetre(const QWidget* AFenetre) {
    const auto moniteur = Screen::MonitorFromWindow(AFenetre);
    return moniteur ? moniteur->PixelsPerInch : kDpiReference;
}

int PixelsParPouceRect(const TRect& ARect) {
    const auto moniteur = Screen::MonitorFromRect(ARect);
    return moniteur ? moniteur->PixelsPerInch : kDpiReference;
}

}  // namespace vx
