#pragma once
// Whether the self-drawn controls may draw with the anti-aliased family.
// The flag starts as the process-wide restrictions record has it (False
// here: the window layer always draws anti-aliased); start-up code and
// tests may set it, and the plain-canvas path it selects stays supported.
// Main (user-interface) thread only.

namespace vx {

bool SansGDIPlus();
void DefinirSansGDIPlus(bool ASans);

}  // namespace vx
