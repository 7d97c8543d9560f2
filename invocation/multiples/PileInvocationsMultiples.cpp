#include "invocation/multiples/PileInvocationsMultiples.h"

#include <memory>

#include "foundation/core/Exception.h"
#include "serialisation/tableaux/CustomArray.h"

namespace vx {

void TInvocationMultiple::Traiter() {
    if (FPtrException && *FPtrException) return;
    try {
        Appeler();
    } catch (const Exception&) {
        if (FPtrException) *FPtrException = std::current_exception();
    } catch (...) {
        // Only the system's exceptions may reach the broadcaster.
        if (FPtrException)
            *FPtrException =
                std::make_exception_ptr(EInvalidCast(CustomArray_RS_TranstypageIncorrect));
    }
}

TPileInvocationsMultiples::~TPileInvocationsMultiples() {
    Traiter();
}

void TPileInvocationsMultiples::Traiter() {
    TObjetEmpilable* objet = nullptr;
    while (TryDepiler(objet)) {
        std::unique_ptr<TInvocationMultiple> livraison(static_cast<TInvocationMultiple*>(objet));
        livraison->Traiter();
    }
}

TDiffusionMultiple::TDiffusionMultiple(TypeGestionExceptionInvocationMultiple AGestionException,
                                       TPileInvocationsMultiples* APile)
    : FGestionException(AGestionException),
      FPilePossedee(APile ? nullptr : std::make_unique<TPileInvocationsMultiples>()),
      FPile(APile ? APile : FPilePossedee.get()) {}

TDiffusionMultiple::TDiffusionMultiple(TypeGestionExceptionInvocationMultiple AGestionException,
                                       std::unique_ptr<TPileInvocationsMultiples> APile)
    : FGestionException(AGestionException),
      FPilePossedee(APile ? std::move(APile) : std::make_unique<TPileInvocationsMultiples>()),
      FPile(FPilePossedee.get()) {}

TDiffusionMultiple::~TDiffusionMultiple() = default;

}  // namespace vx
