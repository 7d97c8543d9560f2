#pragma once
// The one routine that overwrites memory which held a secret, with zeros, in
// a way the compiler may not drop as a dead store (OpenSSL's cleanse).
//
// OctetsSecrets and TexteSecret call it; code holding clear keys, passwords
// or plain texts keeps them in those types rather than calling it by hand.
//
// Tests may watch every wipe: the observer runs on the calling thread right
// after the bytes are zeroed, while the storage is still allocated, so it may
// read them. Setting the observer is not synchronised with wipes on other
// threads: set it only while no other thread wipes.

#include <cstddef>

namespace vx::plateforme {

void EffacerMemoire(void* AAdresse, std::size_t ATaille) noexcept;

using ObservateurEffacement = void (*)(const void* AAdresse, std::size_t ATaille);
// Installs the observer (nullptr for none); answers the one it replaces.
ObservateurEffacement DefinirObservateurEffacement(ObservateurEffacement AObservateur) noexcept;

}  // namespace vx::plateforme
