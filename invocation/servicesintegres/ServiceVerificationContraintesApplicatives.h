#pragma once
// The service through which the other side asks a peer to have its
// application constraints checked for the caller (the peer's subscribers
// do the checking).

#include "invocation/proxies/ServiceInvocable.h"
#include "invocation/routage/IInterlocuteur.h"
#include "invocation/servicesintegres/InterfacesServicesIntegres.vxd.h"

namespace vx {

// The method's flag: built-in service.
inline constexpr std::int32_t kAutorisationsVerificationContraintes = 0x100;

// The description both sides build (same flags on both, or the call is
// refused).
RefPtr<IInfoServiceInvocable> DescriptionServiceVerificationContraintesApplicatives();

class TServiceVerificationContraintesApplicatives
    : public Implements<TServiceInvocable, IServiceVerificationContraintesApplicatives> {
    VX_CLASSE(TServiceVerificationContraintesApplicatives, TServiceInvocable)

public:
    // The peer outlives the service, which lives in its list.
    TServiceVerificationContraintesApplicatives(TListeProxiesServicesInvocables* AListeProxies,
                                                IInterlocuteur* AInterlocuteur);

    void VerifierContraintesApplicatives() override;

protected:
    void DefinirProxies() override;

private:
    IInterlocuteur* FInterlocuteur;
};

}  // namespace vx
