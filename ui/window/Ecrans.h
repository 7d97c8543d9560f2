#pragma once
// The monitors of the desktop: bounds, work area, DPI, primary, and which
// one is nearest a point, a rectangle or a window. Fed by Qt's screens, or
// by a fake that tests fill (several monitors at 96, 120, 144 DPI).
//
// All rectangles are in device pixels of the virtual desktop.
//
//   auto fictifs = RefPtr<TEcransFictifs>(Creer<TEcransFictifs>());
//   fictifs->Ajouter({0, 0, 1920, 1080}, {0, 0, 1920, 1040}, 96);
//   auto ancienne = DefinirSourceEcrans(fictifs);

#include <cstdint>
#include <optional>
#include <vector>

#include "foundation/core/Interface.h"
#include "foundation/core/Rect.h"
#include "foundation/objects/ObjetInterfacable.h"
#include "ui/window/Canvas.h"

class QWidget;

namespace vx {

struct TMonitor {
    int MonitorNum = 0;
    TRect BoundsRect;
    TRect WorkareaRect;
    int PixelsPerInch = 96;
    bool Primary = false;
    friend bool operator==(const TMonitor&, const TMonitor&) = default;
};

// What a lookup answers when no monitor holds the point or rectangle.
enum TMonitorDefaultTo { mdNearest, mdNull, mdPrimary };

// Which monitor a window goes to when it has no place of its own: the one
// it stands on (dmDesktop), the primary one, or the one of the main or the
// active form (the primary one when there is no such form).
enum TDefaultMonitor : std::uint8_t { dmDesktop, dmPrimary, dmMainForm, dmActiveForm };

// Where the monitors come from.
class ISourceEcrans : public IInterface {
public:
    static constexpr TGUID IID = Guid("{6B1F2D84-93A7-4C5E-8E21-7F04D9B3A6C2}");
    // In order, the primary one flagged; never empty while a desktop exists.
    virtual std::vector<TMonitor> GetMoniteurs() = 0;
};

// Monitors given by the test; the first added is primary unless another
// says so.
class TEcransFictifs : public Implements<TObjetInterfacable, ISourceEcrans> {
public:
    void Ajouter(const TRect& ABornes, const TRect& AZoneTravail, int APixelsParPouce,
                 bool APrincipal = false);
    std::vector<TMonitor> GetMoniteurs() override;

private:
    std::vector<TMonitor> FMoniteurs;
};

// The source in force (Qt's screens by default) and its replacement
// (nullptr puts Qt's back); returns the former one.
RefPtr<ISourceEcrans> SourceEcrans();
RefPtr<ISourceEcrans> DefinirSourceEcrans(RefPtr<ISourceEcrans> ASource);

namespace Screen {

int MonitorCount();
std::vector<TMonitor> Monitors();
// The primary monitor (a 1920×1080 one at 96 DPI when there is no desktop).
TMonitor PrimaryMonitor();
// The union of the monitors' bounds.
TRect DesktopRect();
// The primary monitor's work area and DPI.
TRect WorkAreaRect();
int PixelsPerInch();
std::optional<TMonitor> MonitorFromPoint(TPoint APoint, TMonitorDefaultTo ADefaut = mdNearest);
// The monitor sharing the most area with the rectangle.
std::optional<TMonitor> MonitorFromRect(const TRect& ARect, TMonitorDefaultTo ADefaut = mdNearest);
// By the window's frame on the desktop.
std::optional<TMonitor> MonitorFromWindow(const QWidget* AFenetre,
                                          TMonitorDefaultTo ADefaut = mdNearest);

}  // namespace Screen

// Placement: a rectangle of that size centred in the area (an odd pixel
// left over goes to the right and bottom); one larger than the area starts
// at its top-left corner, so that the title stays reachable.
TRect CentrerDansZone(const TRect& AZone, int ALargeur, int AHauteur);
// The DPI of the monitor a window stands on (the nearest one).
int PixelsParPouceFenetre(const QWidget* AFenetre);
int PixelsParPouceRect(const TRect& ARect);

}  // namespace vx
