#pragma once
// The banner the main window shows above the controller entity's tabs: the
// title, the connection state in words and the connect button; it also
// declares the entity's menu actions (connect, change of password), binds
// the configuration menu's about item, opens the plannings tab once the
// administrator is logged in and lifts the console's lock when the link
// goes.
//
// Built by TInstanciateurFrameBandeauClientControleurOV each time the
// entity becomes the displayed one, freed when another one is. UI thread
// only.

#include <memory>
#include <vector>

#include "console/controleur/entite/BoutonAction.h"
#include "console/controleur/entite/GestionServeurAdministreClientControleur.h"
#include "console/menus/InstanciateurFrameAdminServeur.h"
#include "console/serveurs/LienBandeauServeurAdministre.h"
#include "ui/controls/conteneurs/Cadre.h"

namespace vx {

class TVXButton;
class TVXLabel;
class TVXSkinPanel;

VX_RESOURCESTRING(BandeauClientControleur_RS_ModifierMotDePasse, u"Modifier le mot de passe...");
VX_RESOURCESTRING(BandeauClientControleur_RS_Fichier, u"Fichier");
VX_RESOURCESTRING(BandeauClientControleur_RS_Utilitaires, u"Utilitaires");

// The functions of the peer the about box asks about.
inline constexpr std::int32_t kFonctionsInterlocuteurInformationsControleur = 128;

class TFrameBandeauClientControleurOV : public TVXSkinFrame, public IActualisable {
public:
    TFrameBandeauClientControleurOV(TComponent* AOwner, TVXSkinData* ASkinData);
    ~TFrameBandeauClientControleurOV() override;

    // Subscribes to the entity, joins its refresh passes and shows its
    // connect action; AEntite must be the controller entity and outlive
    // the banner.
    void Attacher(TEntiteAdministrable* AEntite, TMenuItem* AMenuPrincipal);
    // The two entries of the main menu.
    std::vector<TypeInfosMenus> Menus();

    // IActualisable: the state label.
    void Actualiser() override;
    HRESULT QueryInterface(const TGUID& AIid, void** AObjet) override;
    std::int32_t _AddRef() override { return -1; }
    std::int32_t _Release() override { return -1; }

    // The entity's state changed.
    void SurChangementEtat();
    // The configuration menu's about item.
    void AfficherAPropos();

    TVXSkinPanel* PanelEtat = nullptr;
    TVXLabel* LabelGestionDesPlannings = nullptr;
    TVXLabel* LabelEtat = nullptr;
    TVXSkinPanel* PanelSeparation = nullptr;
    TVXButton* BtnAction = nullptr;
    RefPtr<TAction> ActionModifierMotDePasse;
    // The configuration menu's about item while this banner handles it.
    RefPtr<TAction> ActionAPropos;

private:
    void PlacerBouton();

    TGestionServeurAdministreClientControleur* FEntite = nullptr;
    TMenuItem* FMenuPrincipal = nullptr;
    std::unique_ptr<TLienBandeauServeurAdministre> FLien;
    std::unique_ptr<TLienBoutonAction> FLienBouton;
};

class TInstanciateurFrameBandeauClientControleurOV
    : public Implements<TObjetInterfacable, IInstanciateurFrameAdminServeur> {
public:
    // Both services are handed on to the banners (kept for them).
    TInstanciateurFrameBandeauClientControleurOV(RefPtr<IInterface> ASessionsHttp,
                                                 RefPtr<IInterface> AAttente)
        : FSessionsHttp(std::move(ASessionsHttp)), FAttente(std::move(AAttente)) {}

    TVXSkinFrame* CreerFrameBandeau(TComponent* AOwner, TMenuItem* AMenuPrincipal,
                                    TEntiteAdministrable* AEntite, TVXSkinData* ASkinData,
                                    TColor ACouleurFond, const String& ALogo,
                                    TGestionMenuConfiguration* AGestionMenuConfiguration,
                                    std::vector<TypeInfosMenus>& AMenus,
                                    RefPtr<IInterface>& AFournisseurActionsAssistance) override;

private:
    RefPtr<IInterface> FSessionsHttp;
    RefPtr<IInterface> FAttente;
};

}  // namespace vx
