#include "invocation/servicesintegres/ServiceVerificationContraintesApplicatives.h"

#include "invocation/automatique/SerialisationAuto.h"
#include "invocation/proxies/ProxyGeneriqueServiceInvocable.h"

namespace vx {

TServiceVerificationContraintesApplicatives::TServiceVerificationContraintesApplicatives(
    TListeProxiesServicesInvocables* AListeProxies, IInterlocuteur* AInterlocuteur)
    : Implements(AListeProxies), FInterlocuteur(AInterlocuteur) {}

RefPtr<IInfoServiceInvocable> DescriptionServiceVerificationContraintesApplicatives() {
    RefPtr<TInfoServiceInvocableAuto> description =
        Creer<TInfoServiceInvocableAuto>(TypeInfoDe<IServiceVerificationContraintesApplicatives>());
    description->GetMethodeParNom(u"VerifierContraintesApplicatives")->AutorisationsSpeciales =
        kAutorisationsVerificationContraintes;
    return RefPtr<IInfoServiceInvocable>(description.get());
}

void TServiceVerificationContraintesApplicatives::DefinirProxies() {
    // Every kind of client may ask.
    EnregistrerProxy(Creer<TProxyGeneriqueServiceInvocable>(
        DescriptionServiceVerificationContraintesApplicatives(), -1, false));
}

void TServiceVerificationContraintesApplicatives::VerifierContraintesApplicatives() {
    FInterlocuteur->VerifierContraintesApplicatives();
}

}  // namespace vx
