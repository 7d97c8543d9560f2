#pragma once
// Multicast invokers cached per type: one per subscriber interface (found
// by type description, or by GUID so that an invoker made for a service
// description serves the interface of that GUID too) and one per event
// signature. Every invoker it makes gets the manager's policy and its own
// queue. Invokers live as long as the manager (or any other reference).

#include <map>
#include <typeindex>

#include "invocation/multiples/InvocateurMultipleInterface.h"
#include "invocation/multiples/InvocateurMultipleMethode.h"

namespace vx {

class TGestionnaireInvocateursMultiples : public TObject {
public:
    explicit TGestionnaireInvocateursMultiples(
        TypeGestionExceptionInvocationMultiple AGestionException);

    // The invoker of the interface type AType; nullptr for any other kind.
    RefPtr<IInvocateurMultiple> GetInvocateurMultiple(PTypeInfo AType);
    // The invoker registered under the description's GUID, made when absent.
    RefPtr<IInvocateurMultiple> GetInvocateurMultipleDeService(
        const RefPtr<IInfoServiceInvocable>& AInfoService);

    template <Interface T>
    TInvocateurMultiple<T> GetInvocateurMultiple() {
        return TInvocateurMultiple<T>(GetInvocateurMultiple(TypeInfoDe<T>()));
    }
    template <Interface T>
    RefPtr<T> GetDiffuseur() {
        return GetInvocateurMultiple<T>().GetDiffuseur();
    }

    // The invoker of an event signature void(A...).
    template <class Signature>
    RefPtr<TObjInvocateurMultiplePtrMethode<Signature>> GetInvocateurMultipleMethode() {
        using Invocateur = TObjInvocateurMultiplePtrMethode<Signature>;
        RefPtr<TObjetInterfacable>& place = FDictParSignature[std::type_index(typeid(Signature))];
        if (!place) place = RefPtr<TObjetInterfacable>(Creer<Invocateur>(FGestionException));
        return RefPtr<Invocateur>(static_cast<Invocateur*>(place.get()));
    }
    template <class Signature>
    auto GetDiffuseurMethode() {
        return GetInvocateurMultipleMethode<Signature>()->GetDiffuseur();
    }

    TypeGestionExceptionInvocationMultiple GetGestionException() const { return FGestionException; }

private:
    TypeGestionExceptionInvocationMultiple FGestionException;
    std::map<PTypeInfo, RefPtr<IInvocateurMultiple>> FDictParTypeInfo;
    std::map<TGUID, RefPtr<IInvocateurMultiple>> FDictParGuid;
    std::map<std::type_index, RefPtr<TObjetInterfacable>> FDictParSignature;
};

}  // namespace vx
