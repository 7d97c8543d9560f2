#pragma once
// TFrameASParametresHttpIntegration: the web server's "Intégration des KLX"
// page. For each kind of timetable another site may embed (teachers,
// students, degree classes, rooms) a check box switches its publication
// on the server, beside the read-only address of such a page, in which the
// administrator puts an identifier in place of the quoted placeholder.
// Without the students' space its row is hidden and the rows below move
// up. Each click goes at once to the server through the spaces extension;
// the boxes show the extension's cache again at the next refresh.
//
// UI thread only.

#include <array>

#include "application/actualisation/ServiceVelmontActualisation.h"
#include "foundation/core/ChaineRessource.h"
#include "ui/controls/conteneurs/Cadre.h"

namespace vx {

class TGestionASPublicationEspacesOV;
class TGestionASPublicationServeurHttp;
class TGestionServeurAdministre;
class TVXCheckBox;
class TVXEdit;
class TVXLabel;
class TVXPanelTitre;
class TVXSkinPanel;

VX_RESOURCESTRING(Chaines_Clients_RS_IntegrationKLX, u"Intégration des KLX dans un autre site");
VX_RESOURCESTRING(FrameASParametresHttpIntegration_RS_Utiliser,
                  u"Utiliser les emplois du temps publiés par ORVANNE.net pour les intégrer dans "
                  u"un autre site ...");
VX_RESOURCESTRING(FrameASParametresHttpIntegration_RS_PourLesEnseignants, u"pour les enseignants");
VX_RESOURCESTRING(FrameASParametresHttpIntegration_RS_PourLesEtudiants, u"pour les étudiants");
VX_RESOURCESTRING(FrameASParametresHttpIntegration_RS_PourLesPromotions, u"pour les promotions");
VX_RESOURCESTRING(FrameASParametresHttpIntegration_RS_PourLesSalles, u"pour les salles");

class TFrameASParametresHttpIntegration : public TVXSkinFrame, public IActualisable {
public:
    // AEntite outlives the frame and holds the spaces and publication
    // extensions (raises otherwise).
    TFrameASParametresHttpIntegration(TComponent* AOwner, TGestionServeurAdministre* AEntite);

    // Every state and text from the extensions' caches.
    void Initialiser();
    // IActualisable: Initialiser again.
    void Actualiser() override;
    HRESULT QueryInterface(const TGUID& AIid, void** AObjet) override;
    std::int32_t _AddRef() override { return -1; }
    std::int32_t _Release() override { return -1; }

    // A box clicked (its tag, 1 to 4, tells the row): its field enabled
    // as it is checked, its state sent to the server. Other tags do
    // nothing.
    void ModifierCheckBoxPourLes(TControl* ASender);

    TVXSkinPanel* PanelIntegration = nullptr;
    TVXPanelTitre* PanelTitre = nullptr;
    TVXLabel* Labelutiliselesemploisdutemps = nullptr;
    std::array<TVXCheckBox*, 4> CheckBoxPourLes{};
    std::array<TVXEdit*, 4> EditAdresseKlx{};

private:
    TGestionASPublicationEspacesOV* FEspaces;
    TGestionASPublicationServeurHttp* FPublication;
};

}  // namespace vx
