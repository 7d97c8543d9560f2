#include "application/modes/ApplicationInstallationAdminADistance.h"

#include "application/dossiers/I_DossierSpecial.h"
#include "application/parametres/PersistanceParametresApplicatif.h"
#include "application/serveursdistants/ListeServeursAdministresADistance.h"

namespace vx {

TApplicationInstallationAdminADistance::TApplicationInstallationAdminADistance(
    IInformationApplication* AInformation, RefPtr<IBouclePrincipale> ABoucle)
    : TApplicationVelmontVcl(u"InstallationAdminADistance", AInformation, nullptr,
                             std::move(ABoucle)) {}

void TApplicationInstallationAdminADistance::PreparerExecution() {
    TApplicationVelmontVcl::PreparerExecution();
    {
        // The console's own file, read and released here. No deferred-
        // treatments manager: nothing but the switch changes.
        const RefPtr<IPersistanceParametresApplicatif> persistance(
            TPersistanceParametresApplicatif::CreatePourApplication(Get<IDossierSpecial>().get(),
                                                                    nullptr));
        const RefPtr<IListeServeursAdministresADistance> liste(
            Creer<TListeServeursAdministresADistance>(persistance, nullptr,
                                                      std::vector<std::uint16_t>{}));
        liste->SetActive(true);
    }
    TerminerApplication();
}

}  // namespace vx
