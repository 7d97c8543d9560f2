#pragma once
// TFicheASOngletsPublication: the web server's "Paramètres de publication"
// tab, a page control over the publication's pages: the publication
// addresses, the connection of web users, the information-panel displays
// and the embedded timetables. It is refreshed at every pass of the entity
// and refreshes its pages in that order, except while an in-place entry
// is open anywhere, so that a refresh never disturbs a value being typed.
// The first page is the active one after creation.
//
// The displays' page is the only one that asks the server as it is made:
// when it cannot (no such service, the server out of reach) the page shows
// the failure's message in its place and is tried again at the next
// refresh, the other pages being there all the same.
//
// UI thread only.

#include "application/actualisation/ServiceVelmontActualisation.h"
#include "console/onglets/InstanciateurFrameAS.h"
#include "foundation/core/ChaineRessource.h"
#include "ui/controls/conteneurs/Cadre.h"

namespace vx {

class TFrameASAdressesPanneauxLumineux;
class TFrameAS_ParametresAdresseConnexion;
class TFrameASParametresHttpIntegration;
class TFrameOV_ParametresPublicationServeurHttp;
class TGestionServeurAdministreServeurHttpOV;
class TTabSheet;
class TVXLabel;
class TVXPageControl;
class TVXSkinPanel;

VX_RESOURCESTRING(FrameAS_OngletsPublication_RS_AdressesDePublication, u"Adresses de publication");
VX_RESOURCESTRING(FrameAS_OngletsPublication_RS_AdressesConnexion, u"Connexion des internautes");
VX_RESOURCESTRING(FrameAS_OngletsPublication_RS_PanneauxLumineux, u"Panneaux lumineux");
VX_RESOURCESTRING(FrameAS_OngletsPublication_RS_IntegrationKLX, u"Intégration des KLX");

class TFicheASOngletsPublication : public TVXSkinFrame, public IActualisable {
public:
    // AEntite outlives the frame.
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
    // In the displays' page, shown instead of it when it could not be made
    // or refreshed: the failure's message.
    TVXLabel* LabelErreurPanneaux = nullptr;

    TFrameOV_ParametresPublicationServeurHttp* FrameParametresPublication() const {
        return FParametresPublication;
    }
    TFrameAS_ParametresAdresseConnexion* FrameAdressesConnexion() const {
        return FAdressesConnexion;
    }
    // Null while the displays' page could not be made.
    TFrameASAdressesPanneauxLumineux* FramePanneauxLumineux() const { return FPanneaux; }
    TFrameASParametresHttpIntegration* FrameIntegration() const { return FIntegration; }

private:
    // The displays' page made when it is not, refreshed otherwise; a
    // failure shown in its place.
    void ActualiserPanneaux();

    TGestionServeurAdministreServeurHttpOV* FEntite;
    // Owned by this frame (its components).
    TFrameOV_ParametresPublicationServeurHttp* FParametresPublication = nullptr;
    TFrameAS_ParametresAdresseConnexion* FAdressesConnexion = nullptr;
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
