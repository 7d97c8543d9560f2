#pragma once
// The search window that finds the product's servers on the local network:
// a presence query by UDP every 5 seconds, to the multicast group and to the
// broadcast address, and the list of the servers that answer, graded
// against the console.

#include <cstdint>

#include "application/recherche/ParametresRechercheUDP.h"
#include "console/decouverte/AffichageServeurUDP.h"
#include "foundation/core/Types.h"

namespace vx {

class IInformationApplication;

class TFicheRechercheServeurParUDP {
public:
    // Opens the window modally on AParametres (the current settings, given
    // back as last used in the window whatever the outcome) and ADefauts.
    // True when the user confirmed one row, given in AServeur. An empty
    // caption keeps the window's own.
    static bool Rechercher(TypeParametresRechercheUDP& AParametres,
                           const TypeParametresRechercheUDP& ADefauts,
                           IInformationApplication* AInformationApplication, bool AAvecNomBase,
                           int ANombreNumerosVersion, std::uint32_t AProduits,
                           std::uint32_t AGenres, StringView ALibelleValider,
                           TypeAffichageServeurUDP& AServeur, StringView ATitre,
                           StringView AConsigne);
};

}  // namespace vx
