#pragma once
// The command line replaced for one test and given back after it.

#include <utility>
#include <vector>

#include "foundation/lignecommande/LigneDeCommande.h"

namespace vx::tests {

// The setter to give TestReglagesRestaures::ReglerVers (or
// ReglageTemporaireVers) for the command line, with the empty list to put
// back: a process always has its path first, so the empty list stands for
// the process's own parameters, which RetablirParametres gives back.
inline void DefinirParametresEssai(std::vector<String> AParametres) {
    if (AParametres.empty())
        TLigneDeCommande::RetablirParametres();
    else
        TLigneDeCommande::DefinirParametres(std::move(AParametres));
}

}  // namespace vx::tests
