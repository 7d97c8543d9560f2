#pragma once
// The developer's debugger: whether one is attached to the process, a
// breakpoint that stops in it, and its output window.

#include <string_view>

namespace vx::plateforme {

// True when a tracer (a debugger) is attached to the process.
bool DebogueurPresent();

// Stops the process in the attached debugger (SIGTRAP); the debugger may
// then let it go on. Without a debugger the signal's default action would
// end the process: call it only when DebogueurPresent.
void PointArret();

// Writes a line for the debugger to show (on the standard error, which a
// debugger session displays); UTF-8.
void EcrireSortieDebogueur(std::string_view ATexte);

}  // namespace vx::plateforme
