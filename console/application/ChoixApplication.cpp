/*
 * Turns the command line into one application object. Modes this layer links against are
 * constructed directly, while the configuration and update modes go through the factories recorded
 * in the census, so their layers must have registered before this runs. When no mode matches, the
 * console itself is built.
 */
#include "console/application/ChoixApplication.h"

#include "application/identite/InformationApplicationCommune.h"
#include "application/modes/ApplicationFermetureApplicationSoeurs.h"
#include "application/modes/ApplicationImportCertificat.h"
#include "application/modes/ApplicationInstallationAdminADistance.h"
#include "console/application/ApplicationAdminServeurHttpOV.h"
#include "console/application/RecensementApplicationConsole.h"
#include "foundation/core/Exception.h"
#include "foundation/lignecommande/LigneDeCommande.h"

namespace vx {

namespace {

// Looks the word up with find, so an unknown mode does not add an empty entry to the shared map. A
// missing entry and an empty function raise the same exception, before the factory is called.
std::unique_ptr<TApplicationVelmont> ModeRecense(const String& AMot,
                                                 RefPtr<IInformationApplication> AIdentite,
                                                 const String& AParametre) {
    const auto& modes = RecensementApplicationConsole().Modes;
    const auto trouve = modes.find(AMot);
    if (trouve == modes.end() || !trouve->second)
        throw Exception(ChoixApplication_RS_ModeIndisponible_S, {AMot});
    std::unique_ptr<TApplicationVelmont> application =
        trouve->second(std::move(AIdentite), AParametre);
    // A factory may also return null; raising here means the caller never receives an empty
    // pointer from a registered mode.
    if (!application) throw Exception(ChoixApplication_RS_ModeIndisponible_S, {AMot});
    return application;
}

}  // namespace

RefPtr<IInformationApplication> CreerIdentiteConsole() {
    return RefPtr<IInformationApplication>(Creer<TInformationApplicationCommuneVelmont>(
        PZX_OV, GAI_AdminServeurHttp, true, FRANCE, TypeSourceEnvironnement{0}));
}

std::unique_ptr<TApplicationVelmont> CreerApplication(RefPtr<IBouclePrincipale> ABoucle) {
    return CreerApplication(CreerIdentiteConsole(), std::move(ABoucle));
}

std::unique_ptr<TApplicationVelmont> CreerApplication(RefPtr<IInformationApplication> AIdentite,
                                                      RefPtr<IBouclePrincipale> ABoucle) {
    const String premier = TLigneDeCommande::ParamStr(1);
    if (premier == kModeConfigAdminWindows)
        return ModeRecense(premier, AIdentite, TLigneDeCommande::ParamStr(2));
    if (premier == kModeImportCertificat)
        return std::make_unique<TApplicationImportCertificat>(AIdentite.get(), ABoucle);
    // The position of this test decides mixed command lines: "IMPORT_CERTIFICAT -maj" has already
    // gone to the import, whereas "FERMETUREAPPSOEURS -maj" starts the update.
    if (TLigneDeCommande::ParametrePresent(kModeMiseAJour))
        return ModeRecense(kModeMiseAJour, AIdentite, String());
    if (premier == kModeInstallationAdminADistance)
        return std::make_unique<TApplicationInstallationAdminADistance>(AIdentite.get(), ABoucle);
    if (premier == kModeFermetureApplicationsSoeurs)
        return std::make_unique<TApplicationFermetureApplicationSoeurs>();
    return std::make_unique<TApplicationAdminServeurHttpOV>(AIdentite, ABoucle);
}

}  // namespace vx
