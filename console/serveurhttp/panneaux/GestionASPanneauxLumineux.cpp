/*
 * Asks the server for its displays on each call and turns a failed call into an error box and an
 * empty result. The start-up function has each new web-server entity make its own instance.
 */
#include "console/serveurhttp/panneaux/GestionASPanneauxLumineux.h"

#include "console/serveurhttp/entite/GestionServeurAdministreServeurHttpOV.h"
#include "console/serveurhttp/entite/RecensementServeurHttp.h"
#include "ui/controls/messages/I_MessageSimple.h"

namespace vx {

TGestionASPanneauxLumineux::TGestionASPanneauxLumineux(TGestionServeurAdministre& AEntite)
    : TObjetInterfacable(false), FEntite(AEntite) {
    FEntite.AjouterExtension(this, false, false, true);
}

TypeTableauInfosPanneauxLumineux TGestionASPanneauxLumineux::GetInfos() {
    // The lookup stays outside the try so that a missing service reaches the caller, which can
    // show it in place of the page. Inside, it would end as an empty list.
    RefPtr<IServiceASPanneauxLumineux> service = FEntite.GetService<IServiceASPanneauxLumineux>();
    TypeTableauInfosPanneauxLumineux infos;
    try {
        service->GetInfos(infos);
    } catch (const Exception& e) {
        I_MessageSimple::AfficherErreur(e.Message());
        // The call may have filled part of the table before failing; a partial list is not
        // returned.
        infos.clear();
    }
    return infos;
}

void InscrirePanneauxLumineuxServeurHttp() {
    RecensementServeurHttp::DefinirEtape(EtapeServeurHttp::PanneauxLumineux,
                                         [](TGestionServeurAdministreServeurHttpOV& AEntite) {
                                             // Registers itself with the entity, which owns it.
                                             vx::Creer<TGestionASPanneauxLumineux>(AEntite);
                                         });
}

}  // namespace vx
