#pragma once
// The showcase of the remote-servers node (--vitrine-serveurs-distants): a
// window, designed at 96 DPI, with the node's banner on top and its tab
// under it: the grid of three remotely administered servers (a list of its
// own, in a settings file of a temporary folder), the creation line and
// the first row chosen, so that "Administrer" is enabled; the grid takes
// the focus once shown (MontrerFocus, called by the capture).

#include <memory>

#include "foundation/core/Interface.h"
#include "ui/window/controles/Fiche.h"

namespace vx {

class TControl;
class TEntiteAdministrableListeServeursADistance;
class TFrameASListeServeursADistance;
class TVXSkinFrame;

class TVitrineServeursADistance : public TForm {
public:
    static constexpr int kLargeur = 720;
    static constexpr int kHauteur = 420;

    explicit TVitrineServeursADistance(TComponent* AOwner);
    ~TVitrineServeursADistance() override;

    void MontrerFocus();

private:
    struct Donnees;
    std::unique_ptr<Donnees> FDonnees;
    TVXSkinFrame* FBandeau = nullptr;
    std::unique_ptr<TControl> FCadre;
};

}  // namespace vx
