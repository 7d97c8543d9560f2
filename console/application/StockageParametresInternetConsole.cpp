#include "console/application/StockageParametresInternetConsole.h"

#include "application/identite/I_InformationApplication.h"
#include "console/application/ApplicationAdminServeur.h"
#include "console/application/RecensementApplicationConsole.h"
#include "console/principale/FormePrincipaleAdminServeur.h"
#include "console/serveurs/GestionServeurAdministre.h"
#include "foundation/services/I_Attente.h"
#include "http/sessions/SessionsClientsHttp.h"
#include "mail/ecrans/ImplAncienEditeurParametresEmails.h"
#include "mail/stockage/StockageParametresInternet.h"

namespace vx {

namespace {

// The e-mail services of the administered server the main window shows,
// asked each time the editor opens: none while no window or no
// administered server is shown, or when that server offers none. The
// application makes the store in phase 1 and removes it in phase 3, so it
// outlives the editor's uses.
class TServicesEMailServeurAffiche
    : public Implements<TObjetInterfacable, IFournisseurServicesEMail> {
public:
    explicit TServicesEMailServeurAffiche(TApplicationAdminServeur& AApplication)
        : FApplication(AApplication) {}

    RefPtr<IServiceProfilsMessagerie> GetServiceProfilsMessagerie() override {
        return Service<IServiceProfilsMessagerie>();
    }
    RefPtr<IServiceEnvoiMailServeur> GetServiceEnvoiMailServeur() override {
        return Service<IServiceEnvoiMailServeur>();
    }

private:
    template <Interface I>
    RefPtr<I> Service() {
        TFormePrincipaleAdminServeur* fenetre = FApplication.FormePrincipale();
        auto* serveur =
            fenetre ? dynamic_cast<TGestionServeurAdministre*>(fenetre->EntiteAffichee()) : nullptr;
        RefPtr<I> service;
        if (serveur) serveur->TryGetService(service);
        return service;
    }

    TApplicationAdminServeur& FApplication;
};

}  // namespace

void InscrireStockageParametresInternetConsole() {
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
        // No connected identity; the displayed server's e-mail services
        // (its sending choices, its journal, its messaging profiles); the
        // older TLS versions are offered.
        stockage->SetEditeurParametresEMails(Creer<TAncienEditeurParametresEmails>(
            sessions, information, nullptr, attente, true,
            RefPtr<IFournisseurServicesEMail>(Creer<TServicesEMailServeurAffiche>(AApplication))));
        return RefPtr<IInterface>(static_cast<IStockageParametresInternet*>(stockage.get()));
    };
}

}  // namespace vx
