#pragma once
// The factory of an entity's banner frame: the frame at the top of the
// main window, the menus it declares and the assistance actions it offers.
// Each kind of entity has one; the main window asks it at every change of
// the displayed entity.

#include <vector>

#include "console/menus/InfosMenus.h"
#include "foundation/core/Guid.h"
#include "foundation/objects/ObjetInterfacable.h"
#include "ui/window/Couleurs.h"

namespace vx {

class TComponent;
class TEntiteAdministrable;
class TGestionMenuConfiguration;
class TMenuItem;
class TVXSkinData;
class TVXSkinFrame;

class IInstanciateurFrameAdminServeur : public IInterface {
public:
    static constexpr TGUID IID = Guid("{1B9F5E7F-DCD6-4EB0-B831-CA4DB276641A}");

    // The banner of AEntite, owned by AOwner. AMenuPrincipal: the item
    // standing for the main menu. AMenus receives the declared menus (left
    // empty when the banner has none); the factory may also add actions to
    // AGestionMenuConfiguration and bind "A propos ...".
    // AFournisseurActionsAssistance receives the banner's assistance
    // actions provider, or nullptr.
    virtual TVXSkinFrame* CreerFrameBandeau(TComponent* AOwner, TMenuItem* AMenuPrincipal,
                                            TEntiteAdministrable* AEntite, TVXSkinData* ASkinData,
                                            TColor ACouleurFond, const String& ALogo,
                                            TGestionMenuConfiguration* AGestionMenuConfiguration,
                                            std::vector<TypeInfosMenus>& AMenus,
                                            RefPtr<IInterface>& AFournisseurActionsAssistance) = 0;

protected:
    ~IInstanciateurFrameAdminServeur() = default;
};

}  // namespace vx
