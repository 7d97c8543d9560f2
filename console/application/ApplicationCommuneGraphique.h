#pragma once
// TApplicationCommuneGraphique: the application class of the product's
// programs with skinned windows. Phase 1 registers the message-box stack
// (before the inherited phase), then the skin manager and the image cache,
// installs the hint manager, the factories lower layers use and the
// assertion handler, and checks that the user can write in the
// application's data folder; phase 3 takes them away again in the reverse
// order.

#include <memory>

#include "application/commune/ApplicationCommuneVelmont.h"
#include "foundation/core/ChaineRessource.h"
#include "ui/controls/bulles/VXHint.h"

namespace vx {

class IGestionSkin;

// %s: the folder.
VX_RESOURCESTRING(ApplicationCommuneGraphique_RS_DroitsEcritureDossier_S,
                  u"Vous devez avoir les droits en écriture sur le dossier \"%s\" pour "
                  u"continuer.\r\nVoulez-vous corriger les droits sur ce dossier en tant "
                  u"qu'administrateur Windows ?");
VX_RESOURCESTRING(ApplicationCommuneGraphique_RS_AttributionDesDroits, u"Attribution des droits");
VX_RESOURCESTRING(ApplicationCommuneGraphique_RS_DroitsInsuffisants, u"Droits insuffisants");

class TApplicationCommuneGraphique : public TApplicationCommuneVelmont {
public:
    using TApplicationCommuneVelmont::TApplicationCommuneVelmont;
    ~TApplicationCommuneGraphique() override;

    const RefPtr<IGestionSkin>& GestionSkin() const { return FGestionSkin; }

protected:
    void Initialiser() override;
    void Terminer() override;

    // Whether the user can really write in the data folder; a test of the
    // process's rights by default.
    virtual bool PeutEcrireDans(const String& ADossier);
    // The question put when the folder is not writable (Yes: True).
    virtual bool AccepterCorrectionDroits(const String& AQuestion);

private:
    void VerifierDroitsEcriture();

    RefPtr<IGestionSkin> FGestionSkin;
    std::unique_ptr<THintManager> FHintMgr;
    bool FAssertionsInstallees = false;
};

}  // namespace vx
