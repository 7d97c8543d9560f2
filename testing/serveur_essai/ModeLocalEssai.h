#pragma once
// The test server as a server installed on this machine (--local): its
// entry written in the machine's list of local servers, as the console of
// the same product, version and country reads it, and its start signalled
// to that console's "<prefix>\Declaration" pipe; the entry removed when the
// server stops. Started by the service manager (its name in
// $VELMONT_SERVICE), it also reports its state to it: running once it
// listens, stopped when it ends.
//
// The list's folder is the machine's common data folder (the override
// "CSIDL_COMMON_APPDATA" of the machine registry store when set, which
// $VELMONT_REGISTRE_MACHINE moves with the rest of that store) and its
// lock the machine locks' folder ($VELMONT_VERROUS_MACHINE): a test moves
// both into its temporary folder for the server as for the console.

#include <string>

#include "application/identite/I_InformationApplication.h"
#include "foundation/services/I_Attente.h"
#include "testing/serveur_essai/OptionsServeurEssai.h"

namespace vx::essai {

// The console's identity that the server's version, product and country
// make: the one whose list and pipes the server uses.
RefPtr<IInformationApplication> InformationConsoleLocale(const OptionsServeurEssai& AOptions);

// The service identifier the entry is written under: --service, else the
// service manager's name for the process, else the pipe's name.
std::string IdentifiantServiceLocal(const OptionsServeurEssai& AOptions);

class TModeLocalEssai {
public:
    // AGuid: the server's GUID. Writes the entry (raises when the list
    // cannot be written).
    TModeLocalEssai(const OptionsServeurEssai& AOptions, const String& AGuid);
    // Removes the entry; reports the stop to the service manager.
    ~TModeLocalEssai();
    TModeLocalEssai(const TModeLocalEssai&) = delete;
    TModeLocalEssai& operator=(const TModeLocalEssai&) = delete;

    // Once the server listens: the start signalled (False when no console
    // took it), the service reported running. AEssais: the tries made.
    bool Annoncer(const RefPtr<IAttente>& AAttente, int& AEssais);

private:
    RefPtr<IInformationApplication> FConsole;
    std::string FIdentifiant;
    std::string FNomService;
};

}  // namespace vx::essai
