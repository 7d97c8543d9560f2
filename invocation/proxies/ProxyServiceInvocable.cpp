#include "invocation/proxies/ProxyServiceInvocable.h"

#include "foundation/core/Exception.h"
#include "invocation/descriptions/InfoParametreServiceInvocable.h"

namespace vx {

TProxyServiceInvocable::TProxyServiceInvocable(bool ALibererSurDernierRelease)
    : Implements(ALibererSurDernierRelease) {}

TProxyServiceInvocable::TProxyServiceInvocable(const TGUID& AGuidService, std::int32_t ATypesClient,
                                               bool AAsynchronePossible)
    : Implements(true),
      FGuidService(AGuidService),
      FTypesClient(ATypesClient),
      FAsynchronePossible(AAsynchronePossible) {}

Octets TProxyServiceInvocable::Invoquer(std::int32_t, const RefPtr<IInterface>&, const Octets&,
                                        std::int32_t, IJournalInvocationsServices*) {
    throw Exception(ProxyServiceInvocable_RS_SansImplementation, {GuidEnTexte(FGuidService)});
}

bool TProxyServiceInvocable::ToutesMethodesSansSortie() {
    return false;
}

Octets TProxyServiceInvocable::InvoquerParInvocateur(std::int32_t AIndiceMethode,
                                                     Octets& AParametres,
                                                     std::int32_t AAutorisations) {
    if (!FInvocateur)
        throw Exception(ProxyServiceInvocable_RS_SansInvocateur, {GuidEnTexte(FGuidService)});
    Octets reponse;
    FInvocateur->Invoquer(reponse, FGuidService, AIndiceMethode, AParametres, AAutorisations,
                          FAsynchronePossible);
    Octets().swap(AParametres);
    return reponse;
}

void TProxyServiceInvocable::Serialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation) {
    AFormateur->WriteGUID(FGuidService);
    AFormateur->WriteBoolean(FAsynchronePossible);
}

void TProxyServiceInvocable::Deserialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation) {
    FGuidService = AFormateur->ReadGUID();
    FAsynchronePossible = AFormateur->ReadBoolean();
}

void TProxyServiceInvocable::SerialiserPourTrace(IFormatter* F, TypeClasseFormatSerialisation) {
    EcrireElementTrace(F, u"Classe", [&] { F->WriteString(ClassType().Nom); });
    EcrireElementTrace(F, u"Service", [&] { F->WriteGUID(FGuidService); });
    EcrireElementTrace(F, u"AsynchronePossible", [&] { F->WriteBoolean(FAsynchronePossible); });
}

}  // namespace vx
