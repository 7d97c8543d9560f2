#pragma once
// The services of the test server as a whole, one set for the process,
// served on each of its end points: its remote-administration settings
// (AdministrationDistanceEssai.h), kept in "serveur.xcfg" in the server's
// folder.

#include <string>

#include "invocation/communication/ConnecteurServiceCommunication.h"
#include "invocation/communication/InterlocuteurServiceCommunication.h"
#include "testing/serveur_essai/administration/ServiceAdministrationApplicatifEssai.h"
#include "testing/serveur_essai/serveur/AdministrationDistanceEssai.h"

namespace vx::essai {

class TServicesServeurEssai {
public:
    // ADossier: the server's folder (empty: settings in memory only).
    TServicesServeurEssai(const std::string& ADossier,
                          TServiceAdministrationApplicatifEssai& AAdministration);

    // Adds the services to the peer of one end point.
    void Servir(TInterlocuteurServiceCommunication& APeer);

    TAdministrationDistanceEssai& AdministrationDistance() { return *FAdministrationDistance; }

private:
    RefPtr<TAdministrationDistanceEssai> FAdministrationDistance;
};

}  // namespace vx::essai
