#include "ui/window/DemandeMenuContextuel.h"

#include <QApplication>
#include <QEvent>
#include <QObject>

#include "ui/window/Fenetres.h"

namespace vx {

namespace {

// Qt sends its context-menu event to the widget under the pointer (or to
// the focus for the keyboard): a native widget would open Qt's menu there,
// a second one beside the control's. Seen before any widget, it is
// dropped.
class TFiltreMenusQt : public QObject {
protected:
    bool eventFilter(QObject* /*AObjet*/, QEvent* E) override {
        if (E->type() != QEvent::ContextMenu) return false;
        E->accept();
        return true;
    }
};

}  // namespace

LRESULT DemanderMenuContextuel(HWND AFenetre, TPoint AEcran) {
    return SendMessage(AFenetre, WM_CONTEXTMENU, static_cast<WPARAM>(AFenetre),
                       MakeLParam(AEcran.X, AEcran.Y));
}

bool EstToucheMenuContextuel(WORD AKey, TShiftState AShift) {
    constexpr WORD kF10 = VK_F1 + 9;
    constexpr TShiftState kModificateurs = ssShift | ssCtrl | ssAlt;
    if (AKey == VK_APPS) return true;
    return AKey == kF10 && (AShift & kModificateurs) == ssShift;
}

void IgnorerMenusContextuelsQt() {
    static TFiltreMenusQt* filtre = nullptr;
    if (filtre || !qApp) return;
    filtre = new TFiltreMenusQt;  // lives as long as the process
    qApp->installEventFilter(filtre);
}

}  // namespace vx
