#pragma once
// Start-up declaration of the serialiser classes, so that a description
// read from a peer can name any of them. Idempotent. Declared here, where
// descriptions are read; defined with the callbacks' serialisers
// (invocation/callbacks/DeclarationSerialisateurs.cpp), the highest of the
// folders whose classes it declares.

namespace vx {

void DeclarerSerialisateursParametres();

}  // namespace vx
