#pragma once
// The calling thread's last platform error and the system's text for a code.

#include <string>

#include "platform/erreurs/CodesErreur.h"

namespace vx::plateforme {

// The calling thread's last error, as set by the platform layers.
CodeErreur DerniereErreur();
void DefinirDerniereErreur(CodeErreur ACode);

// The code for an errno value of a file or process call.
CodeErreur CodeDepuisErrno(int AErrno);
// The code for an errno value of a socket call.
CodeErreur CodeSocketDepuisErrno(int AErrno);
// DefinirDerniereErreur(CodeDepuisErrno(errno)); returns the code.
CodeErreur NoterErrno(int AErrno);

// The system's text for a code (French, ending with a full stop, as the
// system writes it); empty when the system has no text for it.
std::u16string TexteErreur(CodeErreur ACode);

}  // namespace vx::plateforme
