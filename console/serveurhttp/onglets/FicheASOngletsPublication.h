#pragma once
// TFicheASOngletsPublication: the web server's "Paramètres de publication"
// tab, a page control over the publication's pages: the publication
// addresses, the connection of web users, the information-panel displays
// and the embedded timetables. It is refreshed at every pass of the entity
// and refreshes its pages in that order, except while an in-place entry
// is open anywhere, so that a refresh never disturbs a value being typed.
// The first page is the active one after creation.
//
// The "Connexion des internautes" page holds nothing yet.
//
// UI thread only.

#include "application/actualisation/ServiceVelmontActualisation.h"
#include "console/onglets/InstanciateurFrameAS.h"
#include "foundation/core/ChaineRessource.h"
#include "ui/controls/conteneurs/Cadre.h"

namespace vx {

class TFrameASAdressesPanneauxLumineux;
class TFrameASParametresHttpIntegration;
class TFrameOV_ParametresPublicationServeurHttp;
class TGestionServeurAdministreServeurHttpOV;
class TTabSheet;
class TVXPageControl;
class TVXSkinPanel;

VX_RESOURCESTRING(FrameAS_OngletsPublication_RS_AdressesDePublication, u"Adresses de publication");
VX_RESOURCESTRING(FrameAS_OngletsPublication_RS_AdressesConnexion, u"Connexion des internautes");
VX_RESOURCESTRING(FrameAS_OngletsPublication_RS_PanneauxLumineux, u"Panneaux lumineux");
VX_RESOURCESTRING(FrameAS_OngletsPublication_RS_IntegrationKLX, u"Intégration des KLX");

class TFicheASOngletsPublication : public TVXSkinFrame, public IActualisable {
public:
    // AEntite outlives the frame. A page that cannot be made (the displays'
    // service missing) raises out of here.
    TFicheASOngletsPublication(TComponent* AOwner, TGestionServeurAdministreServeurHttpOV* AEntite);
    ~TFicheASOngletsPublication() override;

    // IActualisable: the pages refreshed in order, none while an entry is
    // open.
    void Actualiser() override;
    HRESULT QueryInterface(const TGUID& AIid, void** AObjet) override;
    std::int32_t _AddRef() override { return -1; }
    std::int32_t _Release() override { return -1; }

    TVXSkinPanel* ZuRPanelConteneur = nullptr;
    TVXPageControl* pgcPublication = nullptr;
    TTabSheet* TabSheetParametresPublication = nullptr;
    TTabSheet* TabSheetAdressesConnexion = nullptr;
    TTabSheet* TabSheetPanneauxLumineux = nullptr;
    TTabSheet* TabSheetIntegrationSite = nullptr;
    TVXSkinPanel* PanelParametresPublication = nullptr;
    TVXSkinPanel* PanelAdressesConnexion = nullptr;
    TVXSkinPanel* PanelPanneauxLumineux = nullptr;
    TVXSkinPanel* PanelIntegrationSite = nullptr;

    TFrameOV_ParametresPublicationServeurHttp* FrameParametresPublication() const {
        return FParametresPublication;
    }
    TFrameASAdressesPanneauxLumineux* FramePanneauxLumineux() const { return FPanneaux; }
    TFrameASParametresHttpIntegration* FrameIntegration() const { return FIntegration; }

private:
    TGestionServeurAdministreServeurHttpOV* FEntite;
    // Owned by this frame (its components).
    TFrameOV_ParametresPublicationServeurHttp* FParametresPublication = nullptr;
    TFrameASAdressesPanneauxLumineux* FPanneaux = nullptr;
    TFrameASParametresHttpIntegration* FIntegration = nullptr;
    bool FInscrit = false;
};

class TInstanciateurFrameASPublicationServeurHttp : public TInstanciateurFrameAS {
public:
    using TInstanciateurFrameAS::TInstanciateurFrameAS;
    // Raises when the entity is no web server.
    std::unique_ptr<TControl> CreerFrame(TComponent* AOwner) override;
};

// At start-up: every web-server entity made from now on gets its spaces
// and displays extensions, and its publication tab these pages.
void InscrireOngletsPublication();

}  // namespace vx
