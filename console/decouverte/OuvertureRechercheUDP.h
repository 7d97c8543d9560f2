#pragma once
// How the connection frame and the manual connection dialog open the UDP
// search of servers: through one process-wide function, the search window
// (TFicheRechercheServeurParUDP::Rechercher) unless another was given.
// Tests give one that answers at once (a chosen row, or no choice) so that
// what the frame and the dialog do with the answer is checked without a
// network or a modal window:
//
//   const TypeFonctionRechercheUDP avant = DefinirFonctionRechercheUDP(
//       [](TypeParametresRechercheUDP&, const TypeParametresRechercheUDP&,
//          IInformationApplication*, bool, int, std::uint32_t, std::uint32_t, StringView,
//          TypeAffichageServeurUDP& AServeur, StringView, StringView) {
//           AServeur.Hote = u"10.1.2.3";
//           return true;
//       });
//   ...
//   DefinirFonctionRechercheUDP(avant);
//
// UI thread only, as the windows that call it.

#include <cstdint>
#include <functional>

#include "application/recherche/ParametresRechercheUDP.h"
#include "console/decouverte/AffichageServeurUDP.h"
#include "foundation/core/ChaineRessource.h"
#include "foundation/core/Types.h"

namespace vx {

class IInformationApplication;

// The caption of the search window's confirm button, for both openers.
VX_RESOURCESTRING(OuvertureRechercheUDP_RS_Selectionner, u"Sélectionner");

// The arguments and answer of TFicheRechercheServeurParUDP::Rechercher.
using TypeFonctionRechercheUDP = std::function<bool(
    TypeParametresRechercheUDP& AParametres, const TypeParametresRechercheUDP& ADefauts,
    IInformationApplication* AInformationApplication, bool AAvecNomBase, int ANombreNumerosVersion,
    std::uint32_t AProduits, std::uint32_t AGenres, StringView ALibelleValider,
    TypeAffichageServeurUDP& AServeur, StringView ATitre, StringView AConsigne)>;

// Gives the function the openers call from now on (an empty one: the
// search window again) and returns the one it replaces.
TypeFonctionRechercheUDP DefinirFonctionRechercheUDP(TypeFonctionRechercheUDP AFonction);

// Calls the function in force.
bool OuvrirRechercheUDP(TypeParametresRechercheUDP& AParametres,
                        const TypeParametresRechercheUDP& ADefauts,
                        IInformationApplication* AInformationApplication, bool AAvecNomBase,
                        int ANombreNumerosVersion, std::uint32_t AProduits, std::uint32_t AGenres,
                        TypeAffichageServeurUDP& AServeur, StringView ATitre, StringView AConsigne);

// Where a chosen server is, as its row in the search shows it: the host
// name its record gives, or the text of the address it answered from when
// the record gives none (empty when neither is known).
String HoteServeurTrouve(const TypeAffichageServeurUDP& AServeur);

}  // namespace vx
