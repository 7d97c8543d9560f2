#pragma once
// TSessionsClientsHttpAppGraphique: the sessions object of the programs
// that have a user in front of them. Over the base class it asks the user
// for a proxy's credentials (the shared login prompt) and shows the proxy
// configuration dialog. The console registers it under ISessionsClientsHttp
// in place of the base class (InscrireSessionsClientsHttpAppGraphique); the
// update mode keeps the base class, which never asks anybody.
//
//   if (auto g = Supports<ISessionsClientsHttpAppGraphique>(sessions))
//       g->AfficherConfigClientsHttp(fenetre, attente, false);
//
// UI thread only.

#include <functional>
#include <vector>

#include "console/menus/ConfigClientsHttp.h"
#include "foundation/core/ChaineRessource.h"
#include "foundation/services/ServiceVelmont.h"
#include "http/sessions/SessionsClientsHttp.h"

namespace vx {

class IDossierSpecial;
class IInformationApplication;
class TWinControl;

VX_RESOURCESTRING(SessionsClientsHttp_RS_AuthentificationNecessaire, u"Demande d'authentification");
VX_RESOURCESTRING(SessionsClientsHttp_RS_AuthentificationNecessaire_S,
                  u"Veuillez vous authentifier auprès du serveur proxy %s");
VX_RESOURCESTRING(I_SessionsClientsHttpAppGraphique_RS_MenuConfigClientsHttp,
                  u"Configuration HTTP...");

class ISessionsClientsHttpAppGraphique : public IInterface {
public:
    static constexpr TGUID IID = Guid("{112C7F90-F6DB-4A5B-B7B4-E38926F86DEF}");

    // Shows the proxy configuration dialog modally over AParent, AAttente
    // serving its long operations; with ARechercherAutresConfig the dialog
    // looks for better configurations as soon as it is shown.
    virtual void AfficherConfigClientsHttp(TWinControl* AParent, IAttente* AAttente,
                                           bool ARechercherAutresConfig) = 0;

protected:
    ~ISessionsClientsHttpAppGraphique() = default;
};

class TSessionsClientsHttpAppGraphique
    : public Implements<TSessionsClientsHttp, ISessionsClientsHttpAppGraphique,
                        IAfficheurConfigClientsHttp> {
public:
    using Implements::Implements;

    // The login prompt, titled "Demande d'authentification", naming AProxy,
    // no login preset; the typed values enciphered at once.
    bool DemanderAuthProxy(const String& AProxy, TypeInfoAuthHttp& AInfoAuth) override;

    // ISessionsClientsHttpAppGraphique. Before the dialog, the browsers'
    // settings and the network's script URL (DHCP, then DNS) are looked for
    // on the configuration thread; while it is open, an idle service brings
    // what the thread changed (found proxies, a file re-read) to this object
    // and the dialog.
    void AfficherConfigClientsHttp(TWinControl* AParent, IAttente* AAttente,
                                   bool ARechercherAutresConfig) override;

    // IAfficheurConfigClientsHttp: the configuration menu's command, on this
    // object whatever sessions it is handed (there is one per process).
    void AfficherConfigClientsHttp(TComponent* AProprietaire, IAttente* AAttente,
                                   IInterface* ASessionsHttp) override;

    // The treatments queued before the dialog: the browsers' settings, then
    // WPAD by DHCP (1) and by DNS (2); nobody is woken by their end.
    std::vector<RefPtr<ITraitementConfigClientsHttp>> CreerRecherchesPreliminaires();
};

// What shows the dialog (creates it, shows it modally, frees it): the
// dialog's unit registers it; tests may put their own. Answers the one
// replaced. With none, AfficherConfigClientsHttp raises an Exception.
using TAfficheurFicheConfigClientsHttp =
    std::function<void(TWinControl* AParent, ISessionsClientsHttp* ASessions, IAttente* AAttente,
                       bool ARechercherAutresConfig)>;
TAfficheurFicheConfigClientsHttp DefinirAfficheurFicheConfigClientsHttp(
    TAfficheurFicheConfigClientsHttp AAfficheur);

// The idle service that takes in the configuration thread's changes while
// the dialog is open.
class TServiceVerificationChangementConfig : public TServiceVelmontNonReentrant {
public:
    explicit TServiceVerificationChangementConfig(TSessionsClientsHttpAppGraphique* ASessions)
        : FSessions(ASessions) {}
    bool Executer() override;

private:
    TSessionsClientsHttpAppGraphique* FSessions;  // not counted
};

// The console's start-up, and the elevated Windows-administration copy's,
// make their sessions object as this class (on the shared configuration
// file, the machine's name in the user agent).
void InscrireSessionsClientsHttpAppGraphique();
RefPtr<ISessionsClientsHttp> CreerSessionsClientsHttpAppGraphique(
    IInformationApplication& AInformation, IDossierSpecial& ADossiers);

}  // namespace vx
