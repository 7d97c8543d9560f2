#pragma once
// How the structure spy asks a control for what it publishes for debugging
// (IInfoDebug, ICommandesDebug) and for its pop-up menu. The window layer's
// base control knows nothing of either, and the kit's controls that publish
// them answer through a QueryInterface of their own class: the spy keeps a
// table of classes, each entry a cast to that class and the question put
// to it. The kit's own classes are in the table from the start; a class
// added elsewhere joins it once, at start-up:
//
//   InscrireClasseDebug<TMonPanneau>();                       // QueryInterface
//   InscrireMenuSurgissant<TMonPanneau>([](TMonPanneau& P) { return P.Menu(); });
//
// The latest entry that knows the control answers first, so that a class
// can answer for itself before a base class registered earlier.

#include <functional>

#include "foundation/core/Guid.h"
#include "foundation/core/Interface.h"
#include "ui/drawing/debug/I_InfoDebug.h"

namespace vx {

class TControl;
class TPopupMenu;

// S_OK and the interface in *AObjet when the entry knows the control and
// the control answers for AIid; anything else passes to the next entry.
using TInterrogationDebug =
    std::function<HRESULT(TControl* AControle, const TGUID& AIid, void** AObjet)>;
// The control's pop-up menu; nullptr when the entry does not know it or it
// has none.
using TLecteurMenuSurgissant = std::function<TPopupMenu*(TControl* AControle)>;

void InscrireInterrogationDebug(TInterrogationDebug AInterrogation);
void InscrireLecteurMenuSurgissant(TLecteurMenuSurgissant ALecteur);

template <class T>
void InscrireClasseDebug() {
    InscrireInterrogationDebug([](TControl* C, const TGUID& AIid, void** AObjet) -> HRESULT {
        auto* t = dynamic_cast<T*>(C);
        if (!t) return E_NOINTERFACE;
        return t->QueryInterface(AIid, AObjet);
    });
}

template <class T>
void InscrireMenuSurgissant(std::function<TPopupMenu*(T&)> ALecteur) {
    InscrireLecteurMenuSurgissant([ALecteur = std::move(ALecteur)](TControl* C) -> TPopupMenu* {
        auto* t = dynamic_cast<T*>(C);
        return t ? ALecteur(*t) : nullptr;
    });
}

// What the control publishes; null when it publishes nothing of the kind.
RefPtr<IInfoDebug> InfosDebugDe(TControl* AControle);
RefPtr<ICommandesDebug> CommandesDebugDe(TControl* AControle);
TPopupMenu* MenuSurgissantDe(TControl* AControle);

}  // namespace vx
