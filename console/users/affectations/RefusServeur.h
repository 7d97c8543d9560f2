#pragma once
// Telling the server's refusal of a change from any other failure of the
// call: a screen keeps its fixed text ("Un modèle de ce nom existe déjà",
// "Vos droits sont insuffisants.") for the refusal it stands for and shows
// any other failure with its own message. A refusal raised on the server
// comes back either as its own class or, when that class does not travel,
// rendered with the name of its class of origin.

#include <exception>

#include "foundation/core/Types.h"

namespace vx {

// EOperationImpossibleCS, EErreurModificationImpossible or a cancelled
// result, here or as the server raised it.
bool EstRefusServeur(const std::exception& AErreur);

// The failure's message as the user reads it.
String MessageErreur(const std::exception& AErreur);

}  // namespace vx
