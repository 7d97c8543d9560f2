#pragma once
// The one proxy class of the system: it serves any invocable interface
// from the interface's description, on both sides of a call.
//
// Using side: the hub's generated interface (QueryInterface with the
// service GUID) lays each call in a frame; the proxy copies the inputs into
// containers, writes them (declaration order), sends them through its
// invoker, reads the outputs back from the response (last first, a
// function's result last) and copies them to the caller's variables.
// Implementing side: Invoquer checks the request's security attributes,
// reads the inputs, calls the implementation through a frame and writes
// the outputs as the response.

#include <cstdint>
#include <vector>

#include "foundation/core/ChaineRessource.h"
#include "foundation/objects/Possede.h"
#include "invocation/concentrateur/ConcentrateurDInterface.h"
#include "invocation/proxies/ProxyServiceInvocable.h"

namespace vx {

VX_RESOURCESTRING(ProxyGeneriqueServiceInvocable_RS_AccesRefuse,
                  u"Accès refusé, les options de sécurité de communication n'ont pas les valeurs "
                  u"attendues.");

class TProxyGeneriqueServiceInvocable;

// The hub of a generic proxy: the calls of its generated interface go to
// the proxy, its references to the proxy's count.
class TConcentrateurServiceInvocable : public TConcentrateurDInterface {
    VX_CLASSE(TConcentrateurServiceInvocable, TConcentrateurDInterface)

public:
    explicit TConcentrateurServiceInvocable(TProxyGeneriqueServiceInvocable* AProxy);
    std::int32_t DistribuerAppel(std::int32_t AIndice, std::uint8_t* ATrame) override;

private:
    TProxyGeneriqueServiceInvocable* FProxy;  // owner, not counted
};

class TProxyGeneriqueServiceInvocable
    : public Implements<TProxyServiceInvocable, IAvecInfoServiceInvocable> {
    VX_CLASSE(TProxyGeneriqueServiceInvocable, TProxyServiceInvocable)

public:
    // The virtual constructor (a proxy read from a stream).
    explicit TProxyGeneriqueServiceInvocable(bool ALibererSurDernierRelease = true);
    // AFormat: how parameters are written and read; TFSTout when nil.
    TProxyGeneriqueServiceInvocable(const RefPtr<IInfoServiceInvocable>& ADescription,
                                    std::int32_t ATypesClient, bool AAsynchronePossible,
                                    TypeClasseFormatSerialisation AFormat = nullptr);

    RefPtr<IInfoServiceInvocable> GetInfoService() override { return FInfoService; }
    // Stores the description; the hub makes the generated interface.
    void SetInfoService(const RefPtr<IInfoServiceInvocable>& ADescription);
    TypeClasseFormatSerialisation GetFormat() const { return FFormat; }

    bool ToutesMethodesSansSortie() override;
    Octets Invoquer(std::int32_t AIndiceMethode, const RefPtr<IInterface>& AContexte,
                    const Octets& AParametres, std::int32_t AAutorisations,
                    IJournalInvocationsServices* AJournal) override;
    // Using side: sends the call of method AIndice laid out in ATrame and
    // puts the outputs back in it.
    void AppelerMethodeDistante(std::int32_t AIndice, std::uint8_t* ATrame);

    // The proxy's part, then the description in AFormat; reading makes
    // AFormat the proxy's format.
    void Serialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override;
    void Deserialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override;
    void SerialiserPourTrace(IFormatter* AFormateur,
                             TypeClasseFormatSerialisation AFormat) override;

protected:
    ~TProxyGeneriqueServiceInvocable() override;
    bool ObtenirInterface(const TGUID& AIid, void*& AObjet) override;

private:
    void CreerConcentrateur();
    // The parameter descriptions that carry the values of method AIndice,
    // in parameter order (see ParametreTransport).
    const std::vector<TInfoParametreServiceInvocable*>& ParametresTransport(
        std::int32_t AIndice) const {
        return FParametresTransport.at(static_cast<std::size_t>(AIndice));
    }
    // Per parameter of method AIndice: an input that serialising only reads
    // and whose copy would be a deep one (a typed array), serialised from
    // the caller's variable.
    const std::vector<bool>& EntreesLuesEnPlace(std::int32_t AIndice) const {
        return FEntreesLuesEnPlace.at(static_cast<std::size_t>(AIndice));
    }

    RefPtr<IInfoServiceInvocable> FInfoService;
    // Per method, made with the stubs: choosing a parameter's carrier asks
    // its serialiser's class, too dear to ask on every call.
    std::vector<std::vector<TInfoParametreServiceInvocable*>> FParametresTransport;
    std::vector<std::vector<bool>> FEntreesLuesEnPlace;
    Possede<TConcentrateurServiceInvocable> FConcentrateur;
    TypeClasseFormatSerialisation FFormat = nullptr;
};

// Declares the generic proxy's class to the meta-information registry
// (idempotent); the serialisers' declaration names it first.
void DeclarerProxyGenerique();

}  // namespace vx
