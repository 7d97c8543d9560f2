#pragma once
// What the layers above the console's screens give to its start-up. The
// console's application names objects of subsystems built over it (the
// internet settings store and the e-mail sending methods, the update
// client, the list factories, the structure spy, the classes that remote
// answers carry, two start-up modes); each of those layers fills its entry
// here from its own registration function, called by the program's main
// block before the application object is made. An entry left empty is a
// feature this program does not have: the console goes without it, and a
// mode nobody registered ends the program with a message naming it.
//
// Main thread only, filled before CreerApplication.

#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "foundation/core/Interface.h"
#include "foundation/core/Types.h"
#include "updates/client/ClientSvcMaj.h"

namespace vx {

class TApplicationAdminServeur;
class TApplicationVelmont;
class IInformationApplication;
class IDossierSpecial;
class ISessionsClientsHttp;

// The maker of a start-up mode's application object: the identity and the
// parameter that follows the mode's word (empty when there is none).
using TFabriqueModeDemarrage = std::function<std::unique_ptr<TApplicationVelmont>(
    RefPtr<IInformationApplication> AIdentite, const String& AParametre)>;

struct TypeRecensementApplicationConsole {
    // The internet settings store (its IStockageParametresInternet pointer), with the
    // older e-mail settings editor attached; registered as service 6.
    std::function<RefPtr<IInterface>(TApplicationAdminServeur& AApplication)>
        CreerStockageParametresInternet;
    // The console's update-service client, registered in remote mode under
    // both update interfaces (service 9); nil: none.
    std::function<RefPtr<IClientSvcMajSecondaire>(TApplicationAdminServeur& AApplication)>
        CreerClientSvcMaj;
    // Once the main window exists: the e-mail sending-method manager handed
    // to the internet settings store; and its detachment at the run's end.
    std::function<void(TApplicationAdminServeur& AApplication)> AttacherGestionnaireEnvoiEMail;
    std::function<void(TApplicationAdminServeur& AApplication)> DetacherGestionnaireEnvoiEMail;
    // The factories lower layers reach through globals (statistics window,
    // column chooser, table viewer of in-memory tables...), installed in
    // phase 1 after the graphic services.
    std::vector<std::function<void()>> InstallationsFabriques;
    // Declarations of the classes remote answers may carry, made in phase 1.
    std::vector<std::function<void()>> DeclarationsClassesSerialisables;
    // Start-up modes of other layers by their word: "CONFIG_ADMIN_WINDOWS"
    // (the elevated Windows-administration copy), "IMPORT_CERTIFICAT",
    // "maj" (the update mode).
    std::map<String, TFabriqueModeDemarrage> Modes;
    // Runs the elevated Windows-administration copy that repairs the rights
    // on a folder (title, folder); empty when the program cannot.
    std::function<void(const String& ATitre, const String& ADossier)> CorrigerDroitsDossier;
    // The HTTP client sessions object of phase 1 (registered under
    // ISessionsClientsHttp), one that can ask the user; empty: the base
    // class, which never asks.
    std::function<RefPtr<ISessionsClientsHttp>(IInformationApplication& AInformation,
                                               IDossierSpecial& ADossiers)>
        CreerSessionsClientsHttp;
};

TypeRecensementApplicationConsole& RecensementApplicationConsole();

}  // namespace vx
