#include "application/modes/ApplicationInstallationAdminADistance.h"

#include <cstdio>
#include <string>

#include "application/dossiers/I_DossierSpecial.h"
#include "application/parametres/PersistanceParametresApplicatif.h"
#include "application/serveursdistants/ListeServeursAdministresADistance.h"
#include "foundation/text/Format.h"
#include "foundation/text/Utf.h"

namespace vx {

namespace {

void EcrireLigneErreur(const String& ATexte) {
    const std::string ligne = Utf16VersUtf8(ATexte) + "\n";
    std::fwrite(ligne.data(), 1, ligne.size(), stderr);
    std::fflush(stderr);
}

}  // namespace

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
        const RefPtr<TListeServeursAdministresADistance> liste(
            Creer<TListeServeursAdministresADistance>(persistance, nullptr,
                                                      std::vector<std::uint16_t>{}));
        liste->SetActive(true);
        // No window here and no one else to tell: the installer's log is
        // the only place the entries the save dropped can be reported.
        for (const String& entree : liste->GetEntreesIllisibles()) EcrireLigneErreur(entree);
        if (!liste->GetCopieDatee().empty())
            EcrireLigneErreur(Format(
                ChargerChaineRessource(ApplicationInstallationAdminADistance_RS_CopieDatee_S),
                {liste->GetCopieDatee()}));
    }
    TerminerApplication();
}

}  // namespace vx
