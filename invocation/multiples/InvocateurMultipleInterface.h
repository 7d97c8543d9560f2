#pragma once
// The multicast invoker of a subscriber interface: GetDiffuseur gives an
// object implementing the interface (the generated interface of a hub);
// each call of one of its methods is delivered, with the same call frame,
// to every subscriber in list order, through the delivery queue.
//
// Subscribers are kept by the interface the invoker's description names
// (queried when they subscribe), so that the same object given through any
// of its interfaces is one subscriber. Subscribers added or removed during
// a broadcast do not change the deliveries already queued.

#include <memory>
#include <vector>

#include "foundation/objects/Possede.h"
#include "invocation/concentrateur/ConcentrateurDInterface.h"
#include "invocation/multiples/PileInvocationsMultiples.h"

namespace vx {

VX_RESOURCESTRING(InvocateurMultipleInterface_RS_AbonneIncompatible,
                  u"L'abonné n'implémente pas l'interface %s.");

class IInvocateurMultiple : public IInterface {
public:
    // This project's own GUID: none is given to the interface.
    static constexpr TGUID IID = Guid("{5C1E7A0B-2F4D-4B8E-9A61-3D7C0E5B8F21}");
    // The object to call to reach every subscriber (counted on the invoker).
    virtual RefPtr<IInterface> GetDiffuseur() = 0;
    virtual std::int32_t NombreAbonnes() = 0;
    // False when already subscribed (its place is kept); else inserts it
    // first (AEnTete) or last. Raises when AAbonne lacks the interface.
    virtual bool Abonner(IInterface* AAbonne, bool AEnTete) = 0;
    // True when it was subscribed and has been removed.
    virtual bool Desabonner(IInterface* AAbonne) = 0;
    virtual void Vider() = 0;
    // Between Suspendre and the matching Reprendre, broadcasts are dropped.
    virtual void Suspendre() = 0;
    virtual void Reprendre() = 0;
};

class TObjInvocateurMultipleInterface;

// The hub behind GetDiffuseur: a call of method N > 2 is a broadcast.
class TConcentrateurInvocateurMultiple : public TConcentrateurDInterface {
    VX_CLASSE(TConcentrateurInvocateurMultiple, TConcentrateurDInterface)

public:
    explicit TConcentrateurInvocateurMultiple(TObjInvocateurMultipleInterface* AInvocateur);
    std::int32_t DistribuerAppel(std::int32_t AIndice, std::uint8_t* ATrame) override;

private:
    TObjInvocateurMultipleInterface* FInvocateur;  // not owned: it owns the hub
};

class TObjInvocateurMultipleInterface
    : public Implements<TObjetInterfacable, IInvocateurMultiple, IAvecInfoServiceInvocable> {
    VX_CLASSE(TObjInvocateurMultipleInterface, TObjetInterfacable)

public:
    // APile is borrowed; without it the invoker makes and owns its queue.
    TObjInvocateurMultipleInterface(const RefPtr<IInfoServiceInvocable>& AInfoService,
                                    TypeGestionExceptionInvocationMultiple AGestionException,
                                    TPileInvocationsMultiples* APile = nullptr);
    // The queue handed over: the invoker frees it.
    TObjInvocateurMultipleInterface(const RefPtr<IInfoServiceInvocable>& AInfoService,
                                    TypeGestionExceptionInvocationMultiple AGestionException,
                                    std::unique_ptr<TPileInvocationsMultiples> APile);

    RefPtr<IInterface> GetDiffuseur() override;
    std::int32_t NombreAbonnes() override { return static_cast<std::int32_t>(FAbonnes.size()); }
    bool Abonner(IInterface* AAbonne, bool AEnTete) override;
    bool Desabonner(IInterface* AAbonne) override;
    void Vider() override { FAbonnes.clear(); }
    void Suspendre() override { FDiffusion.Suspendre(); }
    void Reprendre() override { FDiffusion.Reprendre(); }
    RefPtr<IInfoServiceInvocable> GetInfoService() override { return FInfoService; }

    // Delivers method AIndice with ATrame to every subscriber.
    void Diffuser(std::int32_t AIndice, std::uint8_t* ATrame);

protected:
    ~TObjInvocateurMultipleInterface() override;

private:
    // The hub aggregated and its stubs generated (constructors' last step).
    void Attacher();
    // The subscriber as the description's interface, with a reference.
    RefPtr<IInterface> InterfaceAbonne(IInterface* AAbonne) const;

    RefPtr<IInfoServiceInvocable> FInfoService;
    TDiffusionMultiple FDiffusion;
    std::vector<RefPtr<IInterface>> FAbonnes;  // in delivery order
    // Aggregated: its references count on the invoker.
    Possede<TConcentrateurInvocateurMultiple> FConcentrateur;
};

// The invoker for a subscriber-interface type; nullptr for any other kind
// of type. Callables have their own typed invoker (InvocateurMultipleMethode.h).
// APile is borrowed (nullptr: the invoker makes its own).
RefPtr<IInvocateurMultiple> CreerInvocateurMultiple(
    PTypeInfo AType, TypeGestionExceptionInvocationMultiple AGestionException,
    TPileInvocationsMultiples* APile = nullptr);
// The queue handed over: the invoker frees it.
RefPtr<IInvocateurMultiple> CreerInvocateurMultiple(
    PTypeInfo AType, TypeGestionExceptionInvocationMultiple AGestionException,
    std::unique_ptr<TPileInvocationsMultiples> APile);

// A typed view of an interface invoker.
template <Interface T>
class TInvocateurMultiple {
public:
    TInvocateurMultiple() = default;
    explicit TInvocateurMultiple(RefPtr<IInvocateurMultiple> AInvocateur)
        : FInvocateur(std::move(AInvocateur)) {}

    RefPtr<T> GetDiffuseur() const { return Supports<T>(FInvocateur->GetDiffuseur()); }
    bool Abonner(T* AAbonne, bool AEnTete = false) const {
        return FInvocateur->Abonner(AAbonne, AEnTete);
    }
    bool Desabonner(T* AAbonne) const { return FInvocateur->Desabonner(AAbonne); }
    IInvocateurMultiple* operator->() const { return FInvocateur.get(); }
    explicit operator bool() const { return static_cast<bool>(FInvocateur); }
    const RefPtr<IInvocateurMultiple>& Invocateur() const { return FInvocateur; }

private:
    RefPtr<IInvocateurMultiple> FInvocateur;
};

}  // namespace vx
