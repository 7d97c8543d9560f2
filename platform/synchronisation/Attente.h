#pragma once
// Waiting on kernel objects: events, folder-change notifications and the end
// of a thread. Each object is a descriptor that becomes readable when the
// object is signalled, so that one wait can watch several of them (poll).
//
// An object that resets itself when a wait ends on it (an auto-reset
// event) takes its signal in Prendre; when two threads wait on it, the one
// that loses the race goes back to waiting.

#include <cstdint>
#include <span>

#include "platform/handles/Handle.h"

namespace vx::plateforme {

class ObjetAttendable {
public:
    virtual THandle Descripteur() const = 0;
    // Called once the descriptor is readable (writable for EnEcriture): True when the wait may end
    // on this object (an auto-reset event takes its signal then).
    virtual bool Prendre() = 0;
    // True for an object signalled when its descriptor can be written to
    // (a socket with room to send, or whose connection ended) rather than
    // read.
    virtual bool EnEcriture() const { return false; }

protected:
    ~ObjetAttendable() = default;
};

// A negative delay waits without limit.
inline constexpr std::int64_t kDelaiInfini = -1;
inline constexpr int kAttenteDelaiEcoule = -1;
inline constexpr int kAttenteEchec = -2;

// Waits until one of the objects is signalled or ADelaiMs have passed (0:
// only looks). Returns the index of the signalled object (the lowest when
// several are), kAttenteDelaiEcoule, or kAttenteEchec with the last error
// set (ERROR_INVALID_PARAMETER for an empty list, ERROR_INVALID_HANDLE for
// an object that is not open).
int AttendreObjets(std::span<ObjetAttendable* const> AObjets, std::int64_t ADelaiMs);
int AttendreObjet(ObjetAttendable& AObjet, std::int64_t ADelaiMs);

}  // namespace vx::plateforme
