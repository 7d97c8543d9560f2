#pragma once
// The columns of the list of servers found by the UDP search: "NomPoste"
// (host and TCP port), "NomBase" (shown when the caller asks) and
// "Version", over the rows of a TXiServeurSignaleUDP.
//
// A server of a known product shows "host : port" (the address's text when
// it gave no host name), its base and its version text, the version in
// orange when an update is due and in red when it cannot be used. A server
// whose product is unassigned is in italics: its address, then one area
// over the base and the version saying it is not known.

#include <cstdint>
#include <memory>

#include "console/decouverte/XiServeurSignaleUDP.h"
#include "foundation/core/ChaineRessource.h"
#include "ui/grid/colonnes/InfoColonne.h"
#include "ui/lists/InfosCell.h"

namespace vx {

VX_RESOURCESTRING(RechercheServeurParUDP_RS_TitrePoste, u"Poste");
VX_RESOURCESTRING(RechercheServeurParUDP_RS_TitreNomBase, u"Nom de la base");
VX_RESOURCESTRING(RechercheServeurParUDP_RS_TitreVersion, u"Version");
VX_RESOURCESTRING(RechercheServeurParUDP_RS_PostePort_SD, u"%s : %d");
VX_RESOURCESTRING(RechercheServeurParUDP_RS_ServeurIndetermine, u"Serveur indéterminé ...");

inline constexpr const char16_t* kColonneNomPoste = u"NomPoste";
inline constexpr const char16_t* kColonneNomBase = u"NomBase";
inline constexpr const char16_t* kColonneVersion = u"Version";

// The version's colour for an update that must be made (orange).
inline constexpr TColor kCouleurMiseAJourObligatoire{33023};

enum class TypeColonneServeurUDP { NomPoste, NomBase, Version };

// The description of a row's cell in a column; AAvecNomBase tells whether
// the list has the base column (the unknown-product area then spans it and
// the version).
TypeInfosCell InfosCelluleServeurUDP(const TypeAffichageServeurUDP& AServeur,
                                     TypeColonneServeurUDP AColonne, bool AAvecNomBase);

// The descriptor of a column, reading the rows of ATable by number.
std::unique_ptr<TInfoColonne> CreerColonneServeurUDP(TXiServeurSignaleUDP& ATable,
                                                     TypeColonneServeurUDP AColonne,
                                                     bool AAvecNomBase);

}  // namespace vx
