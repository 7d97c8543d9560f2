#pragma once
// The test server's double of IServiceAdministrationApplicatifServeur: the
// server's name and description (from its command line, --nom and
// --description), whether its application is in service, and whether its
// error reports go out without asking. One object for the process, served
// on each of its end points:
//   AffecterLibelles        both labels, as sent;
//   StopperApplication      the application out of service (the server
//                           itself goes on serving);
//   GenererException        raises the test exception of the reports;
//   Get/SetConfigRapportErreur  the reports' flag.
// For the tests it also serves IServiceScriptAdministrationApplicatifEssai:
// what it holds read back, and a refusal of the next call (an Exception
// that travels back to the caller, nothing changed).

#include <functional>

#include "application/administration/ServiceAdministrationApplicatifServeur.vxd.h"
#include "foundation/objects/ObjetInterfacable.h"
#include "invocation/proxies/ListeProxiesServicesInvocables.h"
#include "testing/serveur_essai/administration/ServiceAdministrationApplicatifEssai.vxd.h"

namespace vx::essai {

VX_RESOURCESTRING(ServiceAdministrationApplicatifEssai_RS_ExceptionTest,
                  u"Exception de test du rapport d'erreur (serveur d'essai)");

class TServiceAdministrationApplicatifEssai
    : public Implements<TObjetInterfacable, IServiceAdministrationApplicatifServeur,
                        IServiceScriptAdministrationApplicatifEssai> {
public:
    TServiceAdministrationApplicatifEssai(String ANom, String ADescription)
        : FNom(std::move(ANom)), FDescription(std::move(ADescription)) {}

    void AffecterLibelles(const String& ANom, const String& ADescription) override;
    void StopperApplication() override;
    void GenererException() override;
    bool GetConfigRapportErreur() override;
    void SetConfigRapportErreur(bool AActiveAuto) override;

    void LireLibelles(String& ANom, String& ADescription) override;
    bool EstEnService() override { return FEnService; }
    void RefuserProchainAppel(const String& AMessage) override { FRefus = AMessage; }

    // Both interfaces' proxies added to the peer's list.
    void Servir(TListeProxiesServicesInvocables& AProxies);

    // Told the labels AffecterLibelles set (to tell the consoles).
    void SurChangementLibelles(std::function<void(const String&, const String&)> AAbonne) {
        FSurChangementLibelles = std::move(AAbonne);
    }

private:
    // Raises the scripted refusal, once.
    void Refuser();

    String FNom;
    String FDescription;
    bool FEnService = true;
    bool FRapportAuto = false;
    String FRefus;
    std::function<void(const String&, const String&)> FSurChangementLibelles;
};

}  // namespace vx::essai
