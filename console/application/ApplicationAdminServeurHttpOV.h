#pragma once
// TApplicationAdminServeurHttpOV: the console of the product's web servers.
// Its phase 1 checks ICU and registers the UDP search settings; its look is
// the product's, its servers are web servers, and its first entity is the
// list of remotely administered servers in remote mode, the controller
// entity otherwise.

#include "console/application/ApplicationAdminServeur.h"

namespace vx {

class IAttente;

VX_RESOURCESTRING(ApplicationAdminServeurHttpOV_RS_ConfirmationAjout,
                  u"Confirmez-vous l'ajout de cette publication .net ?");
VX_RESOURCESTRING(ApplicationAdminServeurHttpOV_RS_ConfirmationSuppressionSansService,
                  u"Confirmez-vous la suppression de ce ORVANNE.net ?");
VX_RESOURCESTRING(ApplicationAdminServeurHttpOV_RS_ConfirmationSuppressionAvecService,
                  u"Confirmez-vous la suppression de ce ORVANNE.net ainsi que le service windows "
                  u"associé ?");
VX_RESOURCESTRING(ApplicationAdminServeurHttpOV_RS_GestionServeursDistants,
                  u"Gestion des serveurs distants");

// The console's minimum size at 96 DPI.
inline constexpr int kLargeurMinimaleConsole = 1110;
inline constexpr int kHauteurMinimaleConsole = 750;

class TApplicationAdminServeurHttpOV : public TApplicationAdminServeur {
public:
    // The console: its identity, no execution context, the ports 21200 and
    // 21201 forbidden to remote servers.
    explicit TApplicationAdminServeurHttpOV(RefPtr<IInformationApplication> AInformation,
                                            RefPtr<IBouclePrincipale> ABoucle = nullptr);

protected:
    void Initialiser() override;
    void Terminer() override;
    void Personnaliser(
        RefPtr<IInterface> ASessionsHttp, RefPtr<IAttente> AAttente, bool AModeDistant,
        TypePersonnalisationAffichage& AAffichage,
        TypePersonnalisationInstanciationServeursAdministres& AInstanciation) override;
    TypePersonnalisationInstanciateurServeurs CreerPremiereEntite(RefPtr<IInterface> ASessionsHttp,
                                                                  RefPtr<IAttente> AAttente,
                                                                  bool AModeDistant) override;
};

}  // namespace vx
