#pragma once
// The showcase of the update settings frame (--vitrine-config-maj): four
// frames over clients of the showcase's own that answer fixed states:
// simple mode at a fixed hour with a service that cannot download (orange),
// simple mode as soon as possible with a newer version to install, the
// advanced mode (connected, in green), and a client that cannot reach the
// service (both buttons disabled). The focus is on the first frame's box.

#include "ui/window/controles/Fiche.h"

namespace vx {

class TFrameConfigMaj;

class TVitrineConfigMaj : public TForm {
public:
    static constexpr int kLargeur = 980;
    static constexpr int kHauteur = 640;

    explicit TVitrineConfigMaj(TComponent* AOwner);

    void MontrerFocus();

private:
    TFrameConfigMaj* FPremier = nullptr;
};

}  // namespace vx
