#pragma once
// The publication state of a web server, from what its two extensions
// last read: whether it publishes and has its database loaded (its own
// publication service) and whether it is connected to the controller,
// searching for it, or unknown to it (its connection service).
//
//   0 unavailable: no peer, or an extension missing
//   1 unknown to the controller      2 not connected to the controller
//   3 searching for the controller   4 connected, database not loaded
//   5 connected, ready to publish    6 publishing
//
// A running publication wins over every connection flag, a connection over
// a search, a search over the unknown GUID.

#include <cstdint>

namespace vx {

inline constexpr std::uint8_t kEtatPublicationIndisponible = 0;
inline constexpr std::uint8_t kEtatPublicationInconnue = 1;
inline constexpr std::uint8_t kEtatPublicationNonConnecte = 2;
inline constexpr std::uint8_t kEtatPublicationEnRecherche = 3;
inline constexpr std::uint8_t kEtatPublicationBaseNonChargee = 4;
inline constexpr std::uint8_t kEtatPublicationPrete = 5;
inline constexpr std::uint8_t kEtatPublicationEnCours = 6;

// The flags the state is computed from.
struct TypeDrapeauxEtatPublication {
    bool Publie = false;
    bool BaseChargee = false;
    bool Connecte = false;
    bool EnRecherche = false;
    bool GUIDNonValide = false;
};

// The state of a server with a peer and both extensions.
constexpr std::uint8_t CalculerEtatPublication(const TypeDrapeauxEtatPublication& A) {
    if (A.Publie) return kEtatPublicationEnCours;
    if (A.Connecte) return A.BaseChargee ? kEtatPublicationPrete : kEtatPublicationBaseNonChargee;
    if (A.EnRecherche) return kEtatPublicationEnRecherche;
    return A.GUIDNonValide ? kEtatPublicationInconnue : kEtatPublicationNonConnecte;
}

// The states in which the publication's tab and refresh are active (5, 6)
// and those of the security tab and of the publication's refresh (4 to 6),
// as masks over the state; a state beyond the mask's byte is outside.
inline constexpr std::uint32_t kMasqueEtatsPublication = 0x60;
inline constexpr std::uint32_t kMasqueEtatsConnecte = 0x70;

constexpr bool EtatDansMasque(std::uint8_t AEtat, std::uint32_t AMasque) {
    return AEtat < 8 && ((1u << AEtat) & AMasque) != 0;
}

}  // namespace vx
