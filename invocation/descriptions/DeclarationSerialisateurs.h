#pragma once
// Start-up declaration of the serialiser classes, so that a description
// read from a peer can name any of them. Idempotent. Declared here, where
// descriptions are read; defined with the callbacks' serialisers
// (invocation/callbacks/DeclarationSerialisateurs.cpp), the highest of the
// folders whose classes it declares.

namespace vx {

struct TClasse;

void DeclarerSerialisateursParametres();

// The class every parameter serialiser derives from: the only class a
// description reads where its serialiser stands. Declared here too, for
// the same reason; defined with that class
// (invocation/serialiseurs/SerialisateurParametre.cpp).
const TClasse& ClasseSerialisateursParametres();

}  // namespace vx
