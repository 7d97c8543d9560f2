#pragma once
// The showcase of the Windows-administration window (--vitrine-admin-windows):
// its frame, designed at 96 DPI, for an administrator, over a configuration
// held in memory with three reservations and two certificate bindings; the
// bindings tab is shown and the port entry takes the focus (MontrerFocus,
// called by the capture).

#include <memory>

#include "ui/window/controles/Fiche.h"

namespace vx {

class TFrameConfigAdminWindows;

class TVitrineAdminWindows : public TForm {
public:
    static constexpr int kLargeur = 720;
    static constexpr int kHauteur = 460;

    explicit TVitrineAdminWindows(TComponent* AOwner);
    ~TVitrineAdminWindows() override;

    void MontrerFocus();

private:
    TFrameConfigAdminWindows* FFrame = nullptr;
};

}  // namespace vx
