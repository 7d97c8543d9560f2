#pragma once
// The showcase of the web server's "Intégration des KLX" page
// (--vitrine-integration-klx): a window, designed at 96 DPI, holding the
// page of a web server entity that no end point leads to (nothing read
// yet: no students' space, so three rows, and no timetable embedded). The
// first box takes the focus once shown (MontrerFocus, called by the
// capture).

#include <memory>

#include "ui/window/controles/Fiche.h"

namespace vx {

class TFrameASParametresHttpIntegration;

class TVitrineIntegrationKlx : public TForm {
public:
    static constexpr int kLargeur = 780;
    static constexpr int kHauteur = 200;

    explicit TVitrineIntegrationKlx(TComponent* AOwner);
    ~TVitrineIntegrationKlx() override;

    void MontrerFocus();

private:
    struct Donnees;
    std::unique_ptr<Donnees> FDonnees;
    TFrameASParametresHttpIntegration* FFrame = nullptr;
};

}  // namespace vx
