#pragma once
// An exchange watched by a guard: what is needed to interrupt its wait.

#include "foundation/objects/ObjetInterfacable.h"
#include "invocation/attente/IGestionAttenteMaxInterlocuteur.h"
#include "invocation/routage/IInterlocuteur.h"

namespace vx {

class TInfoEchangeInterlocuteur : public Implements<TObjetInterfacable, IInfoEchangeInterlocuteur> {
public:
    TInfoEchangeInterlocuteur(IInterlocuteur* APeer, const TGUID& AIdSource,
                              const TGUID& AIdDestination, std::uint32_t ANumero,
                              std::int32_t AAutorisations)
        : FInterlocuteur(APeer),
          FIdSource(AIdSource),
          FIdDestination(AIdDestination),
          FNumero(ANumero),
          FAutorisations(AAutorisations) {}

    RefPtr<IInterlocuteur> GetInterlocuteur() override { return FInterlocuteur; }
    std::uint32_t GetNumero() override { return FNumero; }
    void Interrompre(const String& AMessage) override {
        FInterlocuteur->InterrompreAttente(FIdSource, FIdDestination, FNumero, FAutorisations,
                                           AMessage);
    }

private:
    RefPtr<IInterlocuteur> FInterlocuteur;
    TGUID FIdSource;
    TGUID FIdDestination;
    std::uint32_t FNumero;
    std::int32_t FAutorisations;
};

}  // namespace vx
