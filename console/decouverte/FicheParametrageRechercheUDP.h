#pragma once
// The small dialog "Paramétrage avancé recherche UDP": the UDP port and the
// multicast group of the search, with a button back to the defaults.

#include "application/recherche/ParametresRechercheUDP.h"

namespace vx {

class TFicheParametrageRechercheUDP {
public:
    // True and the new values in AParametres when the user chose "&Valider".
    static bool Saisir(TypeParametresRechercheUDP& AParametres,
                       const TypeParametresRechercheUDP& ADefauts);
};

}  // namespace vx
