#pragma once
// Start-up declaration of the serialiser classes, so that a description
// read from a peer can name any of them. Idempotent.

namespace vx {

void DeclarerSerialisateursParametres();

}  // namespace vx
