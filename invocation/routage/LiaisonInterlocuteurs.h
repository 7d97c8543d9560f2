#pragma once
// Linking two peers of one process: each learns what the other reaches,
// the other being the intermediary.

#include "invocation/routage/IInterlocuteur.h"

namespace vx {

// Only when both are connected. When B cannot take A's peers, A forgets
// B's again and the error is raised.
void ConnecterInterlocuteurs(IInterlocuteur* A, IInterlocuteur* B);
void DeconnecterInterlocuteurs(IInterlocuteur* A, IInterlocuteur* B);

}  // namespace vx
