#include "application/modes/ApplicationImportCertificat.h"

#include "foundation/securite/SecuriteProcessus.h"
#include "transport/certificats/DialoguesCertificats.h"

namespace vx {

TApplicationImportCertificat::TApplicationImportCertificat(IInformationApplication* AInformation,
                                                           RefPtr<IBouclePrincipale> ABoucle)
    : TApplicationVelmontVcl(u"ImportCertificat", AInformation, nullptr, std::move(ABoucle)) {}

void TApplicationImportCertificat::PreparerExecution() {
    TApplicationVelmontVcl::PreparerExecution();
    if (EstMembreAdministrateurs()) {
        auto magasin = OuvrirMagasinSysteme(u"MY", true);
        ImporterCertificatParAssistant(
            nullptr, ChargerChaineRessource(ApplicationImportCertificat_RS_ImportCertificats),
            magasin, true);
    }
    // Posted work still waiting runs before the loop sees the end.
    TerminerApplication();
}

}  // namespace vx
