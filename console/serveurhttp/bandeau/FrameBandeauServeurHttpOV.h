#pragma once
// The banner the main window shows above a web server's tabs: the server's
// name and state in large type, a diode, a line on the link to the
// controller, a line on the database or the Windows service, and the
// button of the entity's action of the moment (delete, connect or
// publish), with the Windows-service button while the server cannot be
// reached. It declares the "Fichier" menu with the entity's Windows-service
// actions and handles the configuration menu's about item.
//
// Built by TInstanciateurFrameBandeauServeurHttpOV
// (InstanciateurFrameBandeauServeurHttpOV.h) each time a web server becomes
// the displayed entity, freed when another one is; the entity outlives it.
// UI thread only.

#include <cstdint>
#include <memory>
#include <vector>

#include "application/actualisation/ServiceVelmontActualisation.h"
#include "console/menus/InfosMenus.h"
#include "console/serveurhttp/bandeau/AffichageBandeauServeurHttp.h"
#include "console/serveurs/AbonnesGestionServeurAdministre.vxd.h"
#include "ui/controls/conteneurs/Cadre.h"
#include "ui/window/actions/Actions.h"

namespace vx {

class TBoutonBouclier;
class TGestionServeurAdministreServeurHttpOV;
class TImageTuile;
class TLienBoutonAction;
class TLienBandeauServeurAdministre;
class TVXLabel;
class TVXSkinPanel;

// The functions of the peer that carries the controller's information.
inline constexpr std::int32_t kFonctionsInterlocuteurControleurServeurHttp = 128;

class TFrameBandeauServeurHttpOV : public TVXSkinFrame, public IActualisable {
public:
    TFrameBandeauServeurHttpOV(TComponent* AOwner, TVXSkinData* ASkinData);
    ~TFrameBandeauServeurHttpOV() override;

    // Subscribes to the entity, joins its refresh passes and shows its
    // state; AEntite must outlive the banner.
    void Attacher(TGestionServeurAdministreServeurHttpOV* AEntite);
    // The "Fichier" menu: the stop-application action (group 40, after a
    // separator) and the Windows-service action (group 41, shield).
    std::vector<TypeInfosMenus> CreerMenus();
    // The configuration menu's about item: enabled while the server can be
    // reached, opening the product's box. Forgotten when the banner goes.
    void LierAPropos(RefPtr<TAction> AActionAPropos);
    // The two services the factory was given, kept for the banner's later
    // commands.
    void ConserverServices(RefPtr<IInterface> ASessionsHttp, RefPtr<IInterface> AAttente);

    // The buttons bound to the actions of the state, then the display.
    void ActualiserBoutons();
    // Texts and diode.
    void ActualiserAffichage();
    // The buttons at the right of PanelEtat.
    void PanelEtatPostResize();
    void AfficherAPropos();

    // The texts measured again and the diode sized at the new resolution
    // (the image cache gives pictures at the screen's).
    void ChangeScale(int AM, int AD) override;

    // IActualisable: the display.
    void Actualiser() override;
    HRESULT QueryInterface(const TGUID& AIid, void** AObjet) override;
    std::int32_t _AddRef() override { return -1; }
    std::int32_t _Release() override { return -1; }

    TVXSkinPanel* PanelEtat = nullptr;
    TVXLabel* LabelEtat = nullptr;
    TImageTuile* ImageDiode = nullptr;
    TVXLabel* LabelEtatConnexionServeur = nullptr;
    TVXLabel* LabelNomBase = nullptr;
    TBoutonBouclier* BtnAction = nullptr;
    TBoutonBouclier* BtnActnServiceWindows = nullptr;
    TVXSkinPanel* PanelNomBase = nullptr;
    TVXSkinPanel* PanelSeparation = nullptr;

    TGestionServeurAdministreServeurHttpOV* Entite() const { return FEntite; }
    // The resource name of the diode shown (empty: none).
    const String& DiodeAffichee() const { return FDiode; }
    // The actions the two buttons carry (nil: none).
    TAction* ActionBouton() const;
    TAction* ActionBoutonServiceWindows() const;

private:
    void SurChangementEtat();
    TypeEtatBandeauServeurHttp LireEtat();
    String NomSystemeServeurDonnees();
    // Binds ABouton to AAction unless it already carries it.
    static void Lier(std::unique_ptr<TLienBoutonAction>& ALien, TBoutonBouclier* ABouton,
                     TAction* AAction);

    TGestionServeurAdministreServeurHttpOV* FEntite = nullptr;
    RefPtr<IInterface> FSessionsHttp;
    RefPtr<IInterface> FAttente;
    std::unique_ptr<TLienBandeauServeurAdministre> FLien;
    std::unique_ptr<TLienBoutonAction> FLienAction;
    std::unique_ptr<TLienBoutonAction> FLienServiceWindows;
    RefPtr<TAction> FActionAPropos;
    String FDiode;
};

}  // namespace vx
