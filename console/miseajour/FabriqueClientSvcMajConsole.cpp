#include "console/miseajour/FabriqueClientSvcMajConsole.h"

#include "application/dossiers/I_DossierSpecial.h"
#include "application/parametres/I_PersistanceParametresApplicatif.h"
#include "console/application/ApplicationAdminServeur.h"
#include "console/application/RecensementApplicationConsole.h"
#include "foundation/services/I_Attente.h"
#include "http/sessions/SessionsClientsHttp.h"
#include "ui/forms/patience/PatienceInterlocuteur.h"
#include "updates/contrat/ParamClientSvcMaj.h"

namespace vx {

namespace {

String DossierDe(const String& AChemin) {
    const auto fin = AChemin.find_last_of(u"/\\");
    return fin == String::npos ? String() : AChemin.substr(0, fin);
}

}  // namespace

TypeElementsClientSvcMajConsole ElementsClientSvcMajConsole(
    TApplicationAdminServeur& AApplication) {
    TypeElementsClientSvcMajConsole e;
    e.Information = AApplication.Get<IInformationApplication>();
    e.Attente = AApplication.Get<IAttente>();
    e.Parametres = AApplication.FichierCommun();
    RefPtr<ISessionsClientsHttp> sessions;
    if (AApplication.TryGet(sessions)) e.ConfigHttp = RefPtr<IConfigClientsHttp>(sessions.get());
    e.Processus = ProcessusCourantSvcMaj();
    // The versions of the product are installed side by side: a compatible
    // version lies beside the running one's folder.
    e.Confiance.DossierInstallation = DossierDe(DossierDe(e.Processus.NomExecutable));
    e.Confiance.UidCompteService = 0;
    e.Liaison.UidCompteService = e.Confiance.UidCompteService;
    return e;
}

RefPtr<TClientSvcMajGraphiqueSecondaire> CreerClientSvcMajConsole(
    const TypeElementsClientSvcMajConsole& AElements) {
    const RefPtr<TClientBasNiveauSvcMajGraphique> basNiveau =
        Creer<TClientBasNiveauSvcMajGraphique>(AElements.Information, AElements.Parametres,
                                               ParamClientSvcMajParDefaut(), AElements.Processus,
                                               AElements.Confiance, nullptr, AElements.Reference);
    // The service's calls are short but may come while the administrator
    // works: past three seconds a wait window shows; an install under way
    // is not to be broken off, so the window offers no interruption.
    LierClientSvcMaj(*basNiveau, AElements.Attente,
                     RefPtr<IGestionAttenteMaxInterlocuteur>(Creer<TPatienceInterlocuteur>(false)),
                     AElements.Liaison);
    basNiveau->SuivreConfigHttp(AElements.ConfigHttp);
    RefPtr<TClientSvcMajGraphiqueSecondaire> client =
        Creer<TClientSvcMajGraphiqueSecondaire>(RefPtr<IClientBasNiveauSvcMaj>(basNiveau.get()));
    basNiveau->Demarrer();
    return client;
}

void RecenserClientSvcMajConsole() {
    RecensementApplicationConsole().CreerClientSvcMaj = [](TApplicationAdminServeur& AApplication) {
        return RefPtr<IClientSvcMajSecondaire>(
            CreerClientSvcMajConsole(ElementsClientSvcMajConsole(AApplication)).get());
    };
}

}  // namespace vx
