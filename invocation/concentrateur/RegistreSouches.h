#pragma once
// The call stubs generated for each declared interface, registered by GUID
// when the program starts (each X.vxd.souches.cpp registers its own).

#include <cstdint>
#include <memory>

#include "foundation/types/TypeInfo.h"
#include "invocation/descriptions/InfoServiceInvocable.h"

namespace vx {

class TConcentrateurDInterface;
class TSoucheInterface;
class TTrameRecue;

struct TSouchesInterface {
    // The interface's type description: the layout the stubs expect.
    PTypeInfo TypeInterface = nullptr;
    // The object implementing the interface for a hub.
    std::unique_ptr<TSoucheInterface> (*Creer)(TConcentrateurDInterface* AConcentrateur) = nullptr;
    // Calls method AIndice of ACible (the interface itself) from a frame.
    void (*Appeler)(void* ACible, std::int32_t AIndice, TTrameRecue& ATrame) = nullptr;
};

// Registers the stubs of one interface (its GUID taken from TypeInterface);
// answers True so that a generated file can register at start-up.
bool EnregistrerSouches(const TSouchesInterface& ASouches);
// The stubs of an interface; nullptr when none were registered.
const TSouchesInterface* TrouverSouches(const TGUID& AGuid);

// The description the compiled interface gives (its values as C++ holds
// them: a peer's description of the same methods holds dynamic arrays and
// records in forms of its own).
RefPtr<IInfoServiceInvocable> DescriptionCompilee(const TSouchesInterface& ASouches);

// True when ADescription's methods lay out their parameters exactly as the
// compiled interface of ASouches does (same methods up to the compiled
// ones, same parameters, modes, places and serialisers).
bool DescriptionConforme(const TSouchesInterface& ASouches, IInfoServiceInvocable* ADescription);

}  // namespace vx
