#pragma once
// Registers every class of the delegation model that travels by name (the
// records a server sends, in every protocol's form), so that a program
// reads them whichever of their units it links. Called at start-up by the
// programs that read or answer them; may be called again.

namespace vx {

void DeclarerClassesDelegation();

}  // namespace vx
