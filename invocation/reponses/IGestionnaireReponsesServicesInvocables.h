#pragma once
// Pending responses of a peer: whoever expects something back from a
// request (a synchronous call, a callback parameter) subscribes and gets
// the request number under which the response, the callbacks and the end
// of the wait are delivered.
//
// A subscription may name where its deliveries must come from (the peer
// that serves the request and the intermediary it is reached through).
// Deliveries that come off the wire carry their provenance and are dropped
// when it differs: numbers are sequential, so a third peer could otherwise
// answer, call back into or end someone else's pending call. Local
// deliveries (no provenance) are trusted.

#include <cstdint>
#include <exception>

#include "foundation/core/Guid.h"
#include "foundation/core/Types.h"
#include "serialisation/contexte/ContexteSerialisation.h"

namespace vx {

// Ordinal of a final result (any other ordinal is a callback).
inline constexpr std::int32_t IndiceMethodeResultat = -1;

// Where a delivery comes from, or where a subscription expects it from.
struct TypeProvenanceReponse {
    TGUID Source;                         // the peer that answers
    const void* Intermediaire = nullptr;  // the intermediary it arrives through
    bool EstVide() const { return Source == TGUID{} && Intermediaire == nullptr; }
    friend bool operator==(const TypeProvenanceReponse&, const TypeProvenanceReponse&) = default;
};

class IAbonneReponseServiceInvocable : public IInterface {
public:
    // This project's own GUID: none is given to the interface.
    static constexpr TGUID IID = Guid("{3F9C2B71-5A0E-4D8B-B6C3-8E1A7D2F4C90}");
    // A final result (ordinal -1) or a callback (the called-back method's
    // ordinal) with its bytes and flags.
    virtual void SurRetour(std::int32_t AIndiceMethode,
                           const RefPtr<IContexteSerialisation>& AContexte, const Octets& ADonnees,
                           std::int32_t AAutorisations) = 0;
    // The exception the response carries; the subscriber now owns it.
    virtual void SurException(std::exception_ptr E) = 0;
    // The subscription is over; AInterrompu: without a response, for
    // AMessage.
    virtual void SurFin(bool AInterrompu, const String& AMessage) = 0;
};

class IGestionnaireReponsesServicesInvocables : public IInterface {
public:
    static constexpr TGUID IID = Guid("{3F9C2B71-5A0E-4D8B-B6C3-8E1A7D2F4C91}");
    // The number of the new subscription: 1 to 2147483647, then 1 again,
    // skipping numbers still pending; never 0 (a request numbered 0 expects
    // no response).
    virtual std::int32_t Abonner(const RefPtr<IAbonneReponseServiceInvocable>& AAbonne,
                                 const TypeProvenanceReponse& AAttendue = {}) = 0;
    // Forgets which subscriptions were made since the last call (they stay).
    virtual void OublierAbonnementsRecents() = 0;
    // Ends, interrupted with AMessage, the subscriptions made since the last
    // OublierAbonnementsRecents that are still pending, in order.
    virtual void InterrompreAbonnementsRecents(const String& AMessage) = 0;
    // A callback leaves the subscription in place; a final result ends it.
    virtual void TransmettreRetour(std::int32_t ANumero, std::int32_t AIndiceMethode,
                                   const RefPtr<IContexteSerialisation>& AContexte,
                                   const Octets& ADonnees, std::int32_t AAutorisations,
                                   const TypeProvenanceReponse& AProvenance = {}) = 0;
    virtual void TransmettreException(std::int32_t ANumero, std::exception_ptr E,
                                      const TypeProvenanceReponse& AProvenance = {}) = 0;
    // Number 0 ends every subscription.
    virtual void Terminer(std::int32_t ANumero, bool AInterrompu, const String& AMessage,
                          const TypeProvenanceReponse& AProvenance = {}) = 0;
    virtual bool EstVide() = 0;
};

}  // namespace vx
