/*
 * Records in the census a factory that assembles the e-mail settings store and its editor. Nothing
 * is built at registration: the factory runs later, with the application it is given, and takes
 * its services from there.
 */
#include "console/application/StockageParametresInternetConsole.h"

#include "application/identite/I_InformationApplication.h"
#include "console/application/ApplicationAdminServeur.h"
#include "console/application/RecensementApplicationConsole.h"
#include "foundation/services/I_Attente.h"
#include "http/sessions/SessionsClientsHttp.h"
#include "mail/ecrans/ImplAncienEditeurParametresEmails.h"
#include "mail/stockage/StockageParametresInternet.h"

namespace vx {

void InscrireStockageParametresInternetConsole() {
    // This assignment replaces a factory recorded earlier. The lambda captures nothing, so it
    // depends only on the application passed to it.
    RecensementApplicationConsole().CreerStockageParametresInternet =
        [](TApplicationAdminServeur& AApplication) -> RefPtr<IInterface> {
        const auto information = AApplication.Get<IInformationApplication>();
        const auto dossiers = AApplication.Get<IDossierSpecial>();
        const auto attente = AApplication.Get<IAttente>();
        const auto sessions = AApplication.Get<ISessionsClientsHttp>();
        const auto fichiers = AApplication.Get<IListePersistanceParametresApplicatif>();
        RefPtr<TStockageParametresInternet> stockage(Creer<TStockageParametresInternet>(
            kStockageFichier, kOptionSansEnvoiParLeServeur, dossiers.get(), sessions.get(),
            attente.get(), fichiers.get()));
        // No connected identity and no server services in the console;
        // the older TLS versions are offered.
        stockage->SetEditeurParametresEMails(Creer<TAncienEditeurParametresEmails>(
            sessions, information, nullptr, attente, true, nullptr));
        // The cast picks the IStockageParametresInternet base before the pointer is wrapped as a
        // plain IInterface, so whoever receives it can count on which interface it came from.
        return RefPtr<IInterface>(static_cast<IStockageParametresInternet*>(stockage.get()));
    };
}

}  // namespace vx
