#include "ui/window/Couleurs.h"

#include <array>
#include <atomic>
#include <forward_list>
#include <mutex>

namespace vx {

namespace {

// The platform's default system colours, by index ($00BBGGRR); the
// indexes with no colour are black.
constexpr TCouleursSysteme kCouleursSysteme = {
    RGB(200, 200, 200),  // scroll bar
    RGB(0, 0, 0),        // desktop
    RGB(153, 180, 209),  // active caption
    RGB(191, 205, 219),  // inactive caption
    RGB(240, 240, 240),  // menu
    RGB(255, 255, 255),  // window
    RGB(100, 100, 100),  // window frame
    RGB(0, 0, 0),        // menu text
    RGB(0, 0, 0),        // window text
    RGB(0, 0, 0),        // caption text
    RGB(180, 180, 180),  // active border
    RGB(244, 247, 252),  // inactive border
    RGB(171, 171, 171),  // application work space
    RGB(0, 120, 215),    // highlight
    RGB(255, 255, 255),  // highlight text
    RGB(240, 240, 240),  // button face
    RGB(160, 160, 160),  // button shadow
    RGB(109, 109, 109),  // grey text
    RGB(0, 0, 0),        // button text
    RGB(0, 0, 0),        // inactive caption text
    RGB(255, 255, 255),  // button highlight
    RGB(105, 105, 105),  // 3-D dark shadow
    RGB(227, 227, 227),  // 3-D light
    RGB(0, 0, 0),        // tooltip text
    RGB(255, 255, 225),  // tooltip background
    RGB(0, 0, 0),        // (no colour)
    RGB(0, 102, 204),    // hot-tracked item
    RGB(185, 209, 234),  // gradient of the active caption
    RGB(215, 228, 242),  // gradient of the inactive caption
    RGB(51, 153, 255),   // menu highlight
    RGB(240, 240, 240),  // menu bar
};

}  // namespace

namespace {

// Painting reads the table on every system colour: one atomic load. A
// replaced table is kept (a theme is chosen a few times at most per run),
// so that a reader still holding it never sees freed memory.
std::atomic<const TCouleursSysteme*> GCouleursSysteme{&kCouleursSysteme};
std::mutex GMutexTables;
std::forward_list<TCouleursSysteme> GTablesDefinies;

}  // namespace

const TCouleursSysteme& CouleursSystemeParDefaut() {
    return kCouleursSysteme;
}

TCouleursSysteme CouleursSystemeCourantes() {
    return *GCouleursSysteme.load(std::memory_order_acquire);
}

void DefinirCouleursSysteme(const TCouleursSysteme& ACouleurs) {
    if (ACouleurs == *GCouleursSysteme.load(std::memory_order_acquire)) return;
    if (ACouleurs == kCouleursSysteme) {
        GCouleursSysteme.store(&kCouleursSysteme, std::memory_order_release);
        return;
    }
    const std::lock_guard verrou(GMutexTables);
    for (const TCouleursSysteme& table : GTablesDefinies)
        if (table == ACouleurs) {
            GCouleursSysteme.store(&table, std::memory_order_release);
            return;
        }
    GTablesDefinies.push_front(ACouleurs);
    GCouleursSysteme.store(&GTablesDefinies.front(), std::memory_order_release);
}

TColor ColorToRGB(TColor C) {
    if (!EstCouleurSysteme(C)) return C;
    const std::uint32_t index = C.Valeur() & 0xFF;
    const TCouleursSysteme& table = *GCouleursSysteme.load(std::memory_order_acquire);
    return index < table.size() ? table[index] : clBlack;
}

QRgb CouleurVersQRgb(TColor C) {
    if (C == clNone || C == clDefault) return qRgba(0, 0, 0, 0);
    const TColor c = ColorToRGB(C);
    return qRgb(GetRValue(c), GetGValue(c), GetBValue(c));
}

TColor CouleurDepuisQRgb(QRgb ACouleur) {
    return RGB(qRed(ACouleur), qGreen(ACouleur), qBlue(ACouleur));
}

}  // namespace vx
