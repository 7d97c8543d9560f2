#include "invocation/servicesintegres/CreationServicesIntegres.h"

#include "invocation/servicesintegres/ServiceGestionProxies.h"
#include "invocation/servicesintegres/ServiceVerificationContraintesApplicatives.h"

namespace vx {

void CreerServicesIntegres(IInterlocuteur& AInterlocuteur,
                           TypeClasseFormatSerialisation AClasseFS) {
    // Each service registers itself in the list, which keeps it.
    Creer<TServiceGestionProxies>(&AInterlocuteur.GetListeProxies(),
                                  &AInterlocuteur.GetGestionnaireInvocateursMultiples(),
                                  &AInterlocuteur, AClasseFS);
    Creer<TServiceVerificationContraintesApplicatives>(&AInterlocuteur.GetListeProxies(),
                                                       &AInterlocuteur);
}

}  // namespace vx
