#pragma once
// A refreshable object of the tests: each refresh notes its name in a
// journal, then runs Lever when set (to raise, or to act during a pass).

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "application/actualisation/ServiceVelmontActualisation.h"
#include "foundation/objects/ObjetInterfacable.h"

namespace vx::tests {

class TActualisableEssai : public Implements<TObjetInterfacable, IActualisable> {
public:
    TActualisableEssai(std::vector<std::string>& AJournal, std::string ANom)
        : FJournal(AJournal), FNom(std::move(ANom)) {}
    void Actualiser() override {
        FJournal.push_back(FNom);
        if (Lever) Lever();
    }
    std::function<void()> Lever;

private:
    std::vector<std::string>& FJournal;
    std::string FNom;
};

}  // namespace vx::tests
