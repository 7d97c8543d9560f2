#pragma once
// A guard of synchronous calls: the service invoker tells it when an
// exchange starts waiting and when it ends; while exchanges wait, the guard
// decides (from an idle service of the main loop) whether waiting must stop,
// and interrupts them all: each caller then ends with
// EInterruptionAttenteReponse and the guard's message.

#include <cstdint>

#include "foundation/core/Guid.h"
#include "foundation/core/Interface.h"
#include "foundation/core/Types.h"

namespace vx {

class IInterlocuteur;

// One exchange a guard watches.
class IInfoEchangeInterlocuteur : public IInterface {
public:
    static constexpr TGUID IID = Guid("{B587C50D-9D46-4CF5-85AA-19390BD7B5AA}");
    virtual RefPtr<IInterlocuteur> GetInterlocuteur() = 0;
    virtual std::uint32_t GetNumero() = 0;
    // Ends the caller's wait with AMessage (the interruption goes along the
    // call's route and comes back as the call's exception response).
    virtual void Interrompre(const String& AMessage) = 0;

protected:
    ~IInfoEchangeInterlocuteur() = default;
};

class IGestionAttenteMaxInterlocuteur : public IInterface {
public:
    // This project's own GUID: none is given to the interface.
    static constexpr TGUID IID = Guid("{8E4D2B17-5C39-4A06-9F7B-1D2E3C4B5A69}");
    // Raises "Interruption en cours." while the guard is interrupting.
    virtual void DebutEchange(IInterlocuteur* APeer, const TGUID& AIdSource,
                              const TGUID& AIdDestination, std::uint32_t ANumero,
                              std::int32_t AAutorisations) = 0;
    // The first watched exchange of that peer and number is over; nothing
    // when none is watched.
    virtual void FinEchange(IInterlocuteur* APeer, std::uint32_t ANumero) = 0;

protected:
    ~IGestionAttenteMaxInterlocuteur() = default;
};

}  // namespace vx
