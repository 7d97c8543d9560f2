#pragma once
// TSuiviDestruction: knows whether a component it watches is still there.
// An in-place entry runs a nested loop in which anything may happen, the
// form of the entry freed included (a posted release): what the entry
// holds across the loop is watched, never used once gone.
//
//   TSuiviDestruction suivi(champ, [] { /* the field is going */ });
//   ... the loop ...
//   if (suivi.Present()) champ->Hide();
//
// UI thread only.

#include <functional>

#include "ui/window/controles/Composant.h"

namespace vx {

class TSuiviDestruction : private TComponent {
public:
    // ASurDestruction runs while the watched component is being destroyed.
    explicit TSuiviDestruction(TComponent* ASuivi, std::function<void()> ASurDestruction = {});
    ~TSuiviDestruction() override;

    bool Present() const { return FSuivi != nullptr; }

protected:
    void Notification(TComponent* AComponent, TOperation AOperation) override;

private:
    TComponent* FSuivi;
    std::function<void()> FSurDestruction;
};

}  // namespace vx
