#pragma once
// AbandonnerErreur: the one way to drop a failure on purpose, leaving a
// trace line.
//
//   try {
//       abonne->Notifier(AParametre);
//   } catch (...) {
//       // A change stands whatever its subscribers do.
//       AbandonnerErreur(u"TPublisherBaseXi.Notifier");
//   }
//
// Called inside a catch handler: writes "Erreur abandonnée (where) :
// message" (the message of the failure under way, "exception inconnue"
// for a failure that carries none) at level 1 of the named trace
// kTraceErreursAbandonnees (TTraceSimple, foundation/traces/), which writes
// nothing until a program creates and activates it. Never raises. A drop
// made while a drop line is being written (that trace's own file failing)
// leaves no second line, so the trace cannot feed itself.
//
// Defined in foundation/traces/ErreurAbandonnee.cpp, beside the traces it
// writes to; declared here, below them, so that every folder of the
// foundation may drop a failure.

#include "foundation/core/Types.h"

namespace vx {

inline constexpr Char kTraceErreursAbandonnees[] = u"ErreursAbandonnees";

void AbandonnerErreur(StringView AOu) noexcept;

}  // namespace vx
