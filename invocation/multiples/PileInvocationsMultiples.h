#pragma once
// The delivery queue of multicast invokers and the delivery it holds.
//
// A broadcast appends one delivery per subscriber, then drains the whole
// queue. A queue may be shared by several invokers (a communication
// service gives one to all of its own): a broadcast started from inside a
// delivery appends after what is still pending and drains it all before it
// returns, so deliveries are made first come, first served across nested
// broadcasts. One thread at a time; no lock.

#include <exception>
#include <memory>

#include "foundation/containers/PileObjetsEmpilables.h"

namespace vx {

// What a broadcast does with a subscriber's exception.
enum TypeGestionExceptionInvocationMultiple {
    geiAbandonner = 0,  // the first one skips the remaining deliveries and reaches the caller
    geiPoursuivre = 1,  // every subscriber is called, exceptions are lost
};

// One pending delivery to one subscriber.
class TInvocationMultiple : public TObjetEmpilable {
public:
    // APtrException: the exception slot of the broadcast (abandon on the
    // first exception), or nullptr (exceptions are discarded).
    explicit TInvocationMultiple(std::exception_ptr* APtrException)
        : FPtrException(APtrException) {}

    // Calls the subscriber unless the broadcast already holds an exception;
    // never raises: the subscriber's exception goes to the slot, or is lost.
    virtual void Traiter();

protected:
    virtual void Appeler() = 0;

private:
    std::exception_ptr* FPtrException;
};

class TPileInvocationsMultiples : public TPileObjetsEmpilables {
public:
    // Processes what is left before the deliveries are freed.
    ~TPileInvocationsMultiples() override;

    // Runs and frees deliveries from the front until the queue is empty.
    void Traiter();
};

// Steps shared by every multicast invoker: the policy, the queue (owned or
// shared) and the suspension counter.
class TDiffusionMultiple {
public:
    // APile is borrowed; without it a queue is made and owned.
    TDiffusionMultiple(TypeGestionExceptionInvocationMultiple AGestionException,
                       TPileInvocationsMultiples* APile);
    // The queue handed over is owned (nullptr: one is made).
    TDiffusionMultiple(TypeGestionExceptionInvocationMultiple AGestionException,
                       std::unique_ptr<TPileInvocationsMultiples> APile);
    ~TDiffusionMultiple();
    TDiffusionMultiple(const TDiffusionMultiple&) = delete;
    TDiffusionMultiple& operator=(const TDiffusionMultiple&) = delete;

    void Suspendre() { ++FSuspension; }
    void Reprendre() { --FSuspension; }
    bool EstSuspendue() const { return FSuspension != 0; }
    TypeGestionExceptionInvocationMultiple GetGestionException() const { return FGestionException; }

    // One broadcast: nothing while suspended; else AEmpiler appends the
    // deliveries (given the broadcast's exception slot or nullptr), the
    // queue is drained and the slot's exception, if any, is raised.
    template <class F>
    void Diffuser(F&& AEmpiler) {
        if (EstSuspendue()) return;
        std::exception_ptr exception;
        std::exception_ptr* slot = FGestionException == geiAbandonner ? &exception : nullptr;
        AEmpiler(*FPile, slot);
        FPile->Traiter();
        if (exception) std::rethrow_exception(exception);
    }

private:
    TypeGestionExceptionInvocationMultiple FGestionException;
    // The queue made or handed over to be owned; FPile, the one in use.
    std::unique_ptr<TPileInvocationsMultiples> FPilePossedee;
    TPileInvocationsMultiples* FPile;
    int FSuspension = 0;
};

}  // namespace vx
