#pragma once
// The modifier keys a test holds down: installed as the keyboard state for
// the test's scope, the default (no key held) put back at its end.
//
//   ClavierTenuEssai clavier(true, true);  // Shift and Ctrl held

#include "database/netbase/EtatClavier.h"
#include "foundation/objects/ObjetInterfacable.h"

namespace vx::tests {

class TClavierTenuEssai : public Implements<TObjetInterfacable, IEtatClavier> {
public:
    TClavierTenuEssai(bool AShift, bool AControle) : FShift(AShift), FControle(AControle) {}
    bool ShiftEnfonce() override { return FShift; }
    bool ControleEnfonce() override { return FControle; }

private:
    bool FShift;
    bool FControle;
};

struct ClavierTenuEssai {
    ClavierTenuEssai(bool AShift, bool AControle) {
        EtatClavier::Installer(Creer<TClavierTenuEssai>(AShift, AControle));
    }
    ~ClavierTenuEssai() { EtatClavier::Installer(nullptr); }
    ClavierTenuEssai(const ClavierTenuEssai&) = delete;
    ClavierTenuEssai& operator=(const ClavierTenuEssai&) = delete;
};

}  // namespace vx::tests
