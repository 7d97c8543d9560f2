/*
 * Builds the settings and then the client entity that takes them, and runs the entity's state
 * machine before handing it over. The folder is read only for its path, but its QTemporaryDir must
 * outlive the use of the settings, because its destructor removes the folder.
 */
#include "app/demo/ControleurVitrine.h"

#include <QDir>
#include <QTemporaryDir>

#include "application/identite/InformationApplication.h"
#include "foundation/services/AttenteBouclePrincipale.h"
#include "foundation/services/BouclePrincipale.h"
#include "foundation/text/Utf.h"

namespace vx {

RefPtr<TPersistanceParametresApplicatif> CreerPersistanceConsoleVitrine(
    const QTemporaryDir& ADossier) {
    return TPersistanceParametresApplicatif::CreateFichier(
        Utf8VersUtf16(QDir(ADossier.path()).filePath("Console.xcfg").toStdString()), nullptr,
        String(u"1"));
}

RefPtr<TGestionServeurAdministreClientControleurServeurSecondaire> CreerEntiteControleurVitrine(
    TPersistanceParametresApplicatif* APersistance, TGestionTraitementDiffere* ATraitements) {
    RefPtr<TGestionServeurAdministreClientControleurServeurSecondaire> entite =
        Creer<TGestionServeurAdministreClientControleurServeurSecondaire>(
            RefPtr<IPersistanceParametresApplicatif>(APersistance), nullptr,
            RefPtr<IGestionTraitementDiffere>(ATraitements),
            Creer<TInformationApplication>(u"ORVANNE", PZX_OV, GAI_AdminServeurHttp,
                                           TypeVersion({2024, 1, 0, 5}), TypePlateforme::win64,
                                           FRANCE, 0),
            nullptr, String(), nullptr,
            RefPtr<IAttente>(Creer<TAttenteBouclePrincipale>(BouclePrincipale())), nullptr,
            GAI_AdminServeurHttp, GAI_ServeurHttp);
    TMachineAEtatsClientControleurOV& machine = *entite->Machine();
    // Set before the first tick, so that no tick below runs with it active.
    machine.SetPilotageActif(false);
    // Stops at the first true from Executer, or after ten ticks, so a machine that never answers
    // true cannot hold up the showcase; the entity is returned in both cases.
    for (int i = 0; i < 10 && !machine.Executer(); ++i) {
    }
    return entite;
}

}  // namespace vx
