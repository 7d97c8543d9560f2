#pragma once
// The factory of a web server's banner (FrameBandeauServeurHttpOV.h),
// registered by the console's application for the web servers and asked
// once per web server shown. It keeps the two application services it is
// given and hands them to each banner.
//
//   RefPtr<IInstanciateurFrameAdminServeur> fabrique(
//       Creer<TInstanciateurFrameBandeauServeurHttpOV>(sessionsHttp, attente));
//
// UI thread only.

#include <vector>

#include "console/menus/InstanciateurFrameAdminServeur.h"

namespace vx {

class TInstanciateurFrameBandeauServeurHttpOV
    : public Implements<TObjetInterfacable, IInstanciateurFrameAdminServeur> {
public:
    TInstanciateurFrameBandeauServeurHttpOV(RefPtr<IInterface> ASessionsHttp,
                                            RefPtr<IInterface> AAttente)
        : FSessionsHttp(std::move(ASessionsHttp)), FAttente(std::move(AAttente)) {}

    // AEntite must be a web server (anything else raises). AMenus receives
    // the "Fichier" menu; the configuration menu's about item is bound to
    // the banner while it lives. No assistance actions yet (nil).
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
