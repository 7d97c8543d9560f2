#pragma once
// TApplicationConfigAdminWindows: the elevated copy of the console, made by
// the start-up chooser for the first word "CONFIG_ADMIN_WINDOWS". Phase 1
// registers the skin manager, the message boxes, the image cache and the
// HTTP client sessions (made by the maker registered with
// DefinirCreateurSessionsConfigAdminWindows, else the base class, which
// never asks the user), then reads the request from the second argument
// (CAW3 text; none: both pages titled with the program's file name) and
// checks it; a malformed or refused request fails phase 1 with its message.
// A request that asks for the update service to be told (its
// SignalementSvcMiseAJour) gets the program's update-service client, over
// the program's settings file, registered as IClientSvcMaj: a service
// started or stopped here is then known to the update service. The client
// is the silent one: this copy proposes no update.
// Phase 2 shows the window until it is closed, or does a silent request
// and ends. Phase 3 removes what phase 1 registered, in reverse order.

#include <functional>
#include <memory>

#include "application/phases/ApplicationVelmontVcl.h"
#include "console/serveurhttp/adminwindows/ParamConfigAdminWindows.h"

namespace vx {

class IClientSvcMaj;
class IDossierSpecial;
class IGestionSkin;
class IInformationApplication;
class ISessionsClientsHttp;
class TFicheConfigAdminWindows;
class TLiaisonSvcMaj;

// The maker of the copy's HTTP client sessions. The sessions that can ask
// the user for a proxy's credentials stand above the console's screens:
// their layer registers its maker at start-up, as it does the console's
// (so that a proxy demanding credentials while this copy copies the
// settings gets the login prompt here too). Empty: the base class. Gives
// back the former maker.
using TCreateurSessionsConfigAdminWindows = std::function<RefPtr<ISessionsClientsHttp>(
    IInformationApplication& AInformation, IDossierSpecial& ADossiers)>;
TCreateurSessionsConfigAdminWindows DefinirCreateurSessionsConfigAdminWindows(
    TCreateurSessionsConfigAdminWindows ACreateur);

class TApplicationConfigAdminWindows : public TApplicationVelmontVcl {
public:
    TApplicationConfigAdminWindows(RefPtr<IInformationApplication> AInformation,
                                   const String& AParametre,
                                   RefPtr<IBouclePrincipale> ABoucle = nullptr);
    ~TApplicationConfigAdminWindows() override;

    const TypeParamConfigAdminWindows& Parametres() const { return FParam; }
    TFicheConfigAdminWindows* FicheConfig() const { return FFicheConfig.get(); }

protected:
    void Initialiser() override;
    void Terminer() override;
    void PreparerExecution() override;
    void FinExecution() override;

private:
    void CreerClientSvcMaj();

    RefPtr<IInformationApplication> FInformation;
    String FParamStr;
    TypeParamConfigAdminWindows FParam;
    std::unique_ptr<TFicheConfigAdminWindows> FFicheConfig;
    RefPtr<IGestionSkin> FGestionSkin;
    RefPtr<IClientSvcMaj> FClientSvcMaj;
    RefPtr<TLiaisonSvcMaj> FLiaisonSvcMaj;
};

}  // namespace vx
