#pragma once
// The banner of the remote-servers node, at the top of the main window
// while the node is shown: its title, large and bold, on the colour the
// window gives. Its factory gives no menus of its own; in the
// configuration menu it adds the update-settings action (when the program
// has one, IFabriqueActionMiseAJour) to "SecteurAPropos" and makes
// "A propos ..." open the application's about box.
//
//   auto fabrique = Creer<TInstanciateurFrameBandeauListeServeursADistance>(
//       [] { AfficherAPropos(); }, String());
//
// UI thread only.

#include <functional>

#include "console/menus/InstanciateurFrameAdminServeur.h"
#include "foundation/core/ChaineRessource.h"
#include "ui/controls/conteneurs/Cadre.h"
#include "ui/window/actions/Actions.h"

namespace vx {

class TEntiteAdministrableListeServeursADistance;
class TVXLabel;
class TVXSkinPanel;

VX_RESOURCESTRING(BandeauListeServeursADistance_RS_Titre,
                  u"Gestion des serveurs administrés à distance");

// The update-settings action of the configuration menu, made by the update
// service's client when the program has one (registered in the process-wide
// dictionary of extensions).
class IFabriqueActionMiseAJour : public IInterface {
public:
    static constexpr TGUID IID = Guid("{6F0C4B9E-3A57-4C1D-9E2B-8D41A7C5F310}");
    virtual RefPtr<TAction> CreerActionMiseAJour() = 0;

protected:
    ~IFabriqueActionMiseAJour() = default;
};

class TFrameBandeauListeServeursADistance : public TVXSkinFrame {
public:
    // ATitre empty: the default title.
    TFrameBandeauListeServeursADistance(TComponent* AOwner, TVXSkinData* ASkinData, TColor ACouleur,
                                        const String& ATitre);

    TVXSkinPanel* PanelEtat = nullptr;
    TVXLabel* LabelGestionDesPlannings = nullptr;
    // The node shown, and the value the window gave with it.
    TEntiteAdministrableListeServeursADistance* Entite = nullptr;
    TMenuItem* Valeur = nullptr;
};

class TInstanciateurFrameBandeauListeServeursADistance
    : public Implements<TObjetInterfacable, IInstanciateurFrameAdminServeur> {
public:
    using TProcAPropos = std::function<void()>;
    // ATitre empty: the banner's default title.
    TInstanciateurFrameBandeauListeServeursADistance(TProcAPropos AAPropos, String ATitre);

    // AEntite must be the remote-servers node (anything else raises). No
    // menus; no assistance provider yet.
    TVXSkinFrame* CreerFrameBandeau(TComponent* AOwner, TMenuItem* AMenuPrincipal,
                                    TEntiteAdministrable* AEntite, TVXSkinData* ASkinData,
                                    TColor ACouleurFond, const String& ALogo,
                                    TGestionMenuConfiguration* AGestionMenuConfiguration,
                                    std::vector<TypeInfosMenus>& AMenus,
                                    RefPtr<IInterface>& AFournisseurActionsAssistance) override;

private:
    TProcAPropos FAPropos;
    String FTitre;
};

}  // namespace vx
