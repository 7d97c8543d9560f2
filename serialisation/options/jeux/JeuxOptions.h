#pragma once
// The product's option sets at start-up.
//
// DeclarerJeuxOptions gives every live record its defaults, in the order
// the sets depend on each other (the debug set looks at the libraries'
// debug option), declares the live registries in that order, once, and
// gives the foundation's image-name collector the libraries' structure-spy
// option as its switch.
// ChargerOptionsDemarrage then lets the options files override the live
// values: the application runs it once, on the main thread, before its
// first window is built.

namespace vx {

void DeclarerJeuxOptions();
void ChargerOptionsDemarrage();

}  // namespace vx
