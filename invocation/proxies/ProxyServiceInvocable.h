#pragma once
// A service proxy: on the side that implements a service it holds the
// implementation and executes the requests that arrive for the service's
// GUID; on the side that uses it, it holds an invoker and sends the calls
// out. The marshalling itself is the generic proxy's.
//
// Serialised form: the service GUID (16 bytes), then AsynchronePossible
// (Boolean); the client-kind mask, the implementation and the invoker stay
// local.

#include <cstdint>

#include "invocation/annexes/DonneesAnnexes.h"
#include "serialisation/formats/InterfacesFormats.h"
#include "serialisation/metainfo/ObjetSerialisable.h"

namespace vx {

VX_RESOURCESTRING(
    ProxyServiceInvocable_RS_SansImplementation,
    u"Le service %s n'a pas d'implémentation ici : la requête ne peut être exécutée.");
VX_RESOURCESTRING(ProxyServiceInvocable_RS_SansInvocateur,
                  u"Le service %s n'a pas d'invocateur : l'appel ne peut être envoyé.");

// What sends a proxy's calls to the peer that serves them.
class IInvocateurService : public IInterface {
public:
    static constexpr TGUID IID = Guid("{E192DC2B-F7D3-492A-B14C-162F5BF81CD4}");
    virtual std::int32_t GetFonctions() = 0;
    // 0 for a service invoker, 1 for callback and notification invokers.
    virtual std::int32_t EstSansReponse() = 0;
    // The peer's serialisation context.
    virtual RefPtr<IInterface> GetContexteSerialisation() = 0;
    // Sends one call; AResultat: the response bytes (empty for an
    // asynchronous call); an exception the response carries is raised.
    virtual void Invoquer(Octets& AResultat, const TGUID& AGuidService, std::int32_t AIndiceMethode,
                          Octets& AParametres, std::int32_t AAutorisations, bool AAsynchrone) = 0;
};

class IProxyServiceInvocable : public IInterface {
public:
    static constexpr TGUID IID = Guid("{B670E164-117C-42AD-A167-7BED7ED77EDA}");
    virtual TGUID GetGuidService() = 0;
    // The implementation; nil on the using side.
    virtual RefPtr<IInterface> GetService() = 0;
    virtual void SetService(const RefPtr<IInterface>& AService) = 0;
    // Bit mask of the kinds of client the proxy is offered to.
    virtual std::int32_t GetTypesClient() = 0;
    // Calls are sent without waiting for an answer.
    virtual bool GetAsynchronePossible() = 0;
    virtual RefPtr<IInvocateurService> GetInvocateur() = 0;
    virtual void SetInvocateur(const RefPtr<IInvocateurService>& AInvocateur) = 0;
    // The response bytes of one incoming request.
    virtual Octets Invoquer(std::int32_t AIndiceMethode, const RefPtr<IInterface>& AContexte,
                            const Octets& AParametres, std::int32_t AAutorisations,
                            IJournalInvocationsServices* AJournal) = 0;
};

class TProxyServiceInvocable
    : public Implements<TObjetSerialisable, IProxyServiceInvocable, IFSPourTrace> {
    VX_CLASSE(TProxyServiceInvocable, TObjetSerialisable)

public:
    // The virtual constructor: every kind of client.
    explicit TProxyServiceInvocable(bool ALibererSurDernierRelease = true);
    TProxyServiceInvocable(const TGUID& AGuidService, std::int32_t ATypesClient,
                           bool AAsynchronePossible);

    TGUID GetGuidService() override { return FGuidService; }
    RefPtr<IInterface> GetService() override { return FService; }
    void SetService(const RefPtr<IInterface>& AService) override { FService = AService; }
    std::int32_t GetTypesClient() override { return FTypesClient; }
    bool GetAsynchronePossible() override { return FAsynchronePossible; }
    RefPtr<IInvocateurService> GetInvocateur() override { return FInvocateur; }
    void SetInvocateur(const RefPtr<IInvocateurService>& AInvocateur) override {
        FInvocateur = AInvocateur;
    }
    Octets Invoquer(std::int32_t AIndiceMethode, const RefPtr<IInterface>& AContexte,
                    const Octets& AParametres, std::int32_t AAutorisations,
                    IJournalInvocationsServices* AJournal) override;

    // True when no method of the service has an output (a proxy that only
    // sends); the generic proxy knows.
    virtual bool ToutesMethodesSansSortie();

    void Serialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override;
    void Deserialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override;
    // "Classe", "Service" and "AsynchronePossible".
    void SerialiserPourTrace(IFormatter* AFormateur,
                             TypeClasseFormatSerialisation AFormat) override;

protected:
    // Sends one call through the invoker: its response bytes (empty for an
    // asynchronous call); AParametres is emptied.
    Octets InvoquerParInvocateur(std::int32_t AIndiceMethode, Octets& AParametres,
                                 std::int32_t AAutorisations);

    TGUID FGuidService;
    RefPtr<IInterface> FService;
    std::int32_t FTypesClient = -1;
    bool FAsynchronePossible = false;
    RefPtr<IInvocateurService> FInvocateur;
};

}  // namespace vx
