/*
 * Builds a ready banner for one web server: it checks the entity's type, creates the frame,
 * attaches the entity, and fills the caller's menus and assistance provider. The order matters,
 * because the menus are made from the attached entity's actions.
 */
#include "console/serveurhttp/bandeau/InstanciateurFrameBandeauServeurHttpOV.h"

#include <memory>

#include "console/assistance/ActionsAssistanceAdminServeur.h"
#include "console/menus/GestionMenuConfiguration.h"
#include "console/serveurhttp/bandeau/FrameBandeauServeurHttpOV.h"
#include "console/serveurhttp/entite/GestionServeurAdministreServeurHttpOV.h"
#include "foundation/core/Exception.h"

namespace vx {

TVXSkinFrame* TInstanciateurFrameBandeauServeurHttpOV::CreerFrameBandeau(
    TComponent* AOwner, TMenuItem*, TEntiteAdministrable* AEntite, TVXSkinData* ASkinData,
    TColor ACouleurFond, const String& ALogo, TGestionMenuConfiguration* AGestionMenuConfiguration,
    std::vector<TypeInfosMenus>& AMenus, RefPtr<IInterface>& AFournisseurActionsAssistance) {
    // A null entity ends up in the same exception as one of another type.
    auto* entite = dynamic_cast<TGestionServeurAdministreServeurHttpOV*>(AEntite);
    if (!entite)
        throw EArgumentException(
            u"TInstanciateurFrameBandeauServeurHttpOV : l'entité n'est pas un serveur web");
    // Owned by AOwner once made; until then a failure must not leak it.
    auto bandeau = std::make_unique<TFrameBandeauServeurHttpOV>(AOwner, ASkinData);
    bandeau->SetColor(ACouleurFond);
    bandeau->ConserverServices(FSessionsHttp, FAttente);
    bandeau->Attacher(entite);
    AMenus.clear();
    AMenus = bandeau->CreerMenus();
    // Without a configuration menu or its about item, the banner is still made and nothing is
    // bound.
    if (AGestionMenuConfiguration && AGestionMenuConfiguration->Action_APropos)
        bandeau->LierAPropos(AGestionMenuConfiguration->Action_APropos);
    // The support window's actions of this entity, under the header picture
    // the main window was given.
    AFournisseurActionsAssistance = RefPtr<IInterface>(static_cast<IFournisseurActionsAssistance*>(
        Creer<TFournisseurActionsAssistanceAdminServeurOV>(entite, ALogo)));
    // Released last, once the steps that may throw are over.
    return bandeau.release();
}

}  // namespace vx
