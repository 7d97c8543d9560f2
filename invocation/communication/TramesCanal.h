#pragma once
// The frames a channel end writes on its channel (grammar:
// docs/formats/trames-canal.md). All integers 32-bit little-endian.
//
//   version 14: 14, flags, number, N, N ciphered bytes; deciphered, the
//               block is payload ‖ source GUID ‖ destination GUID.
//   version 3:  3, flags, number, N, kind (0 request, other response), 3
//               ignored bytes, the message tag, N ciphered bytes; no GUIDs.
//               A request block is the request tag then the payload; a
//               response block is [L][status][3 bytes][L bytes].
//
// Every test that fails raises "Les données reçues ont un format
// incorrect": the channel is then closed with that reason.

#include <cstdint>
#include <span>

#include "foundation/core/ChaineRessource.h"
#include "foundation/core/Guid.h"
#include "foundation/core/Types.h"

namespace vx {

VX_RESOURCESTRING(InterlocuteurServiceCommunication_RS_FormatIncorrect,
                  u"Les données reçues ont un format incorrect");

inline constexpr std::int32_t kVersionTrameCanal = 14;
// The legacy frames of the update service's channel.
inline constexpr std::int32_t kVersionTrameCanalAncienne = 3;
inline constexpr TGUID GUID_MESSAGE_TRAME_ANCIENNE = Guid("{7ADC2E09-730C-4963-8A5E-92A1C1D75FB8}");
inline constexpr TGUID GUID_REQUETE_TRAME_ANCIENNE = Guid("{1776CAEA-EAFE-41E1-B08C-067413C03608}");

struct TypeTrameCanal {
    std::int32_t Version = kVersionTrameCanal;
    std::int32_t Autorisations = 0;
    std::uint32_t Numero = 0;
    std::uint8_t Genre = 0;  // version 3: 0 request, other response
    Octets Bloc;             // ciphered
};

Octets EcrireTrameCanal(const TypeTrameCanal& ATrame);
// AVersion: the only version the channel carries.
TypeTrameCanal LireTrameCanal(std::span<const std::uint8_t> ATrame, std::int32_t AVersion);
// The same checks, the block left where it lies (Bloc stays empty): it
// starts at TailleEnTeteTrameCanal(AVersion).
TypeTrameCanal LireEnTeteTrameCanal(std::span<const std::uint8_t> ATrame, std::int32_t AVersion);
std::size_t TailleEnTeteTrameCanal(std::int32_t AVersion);

// Version 14 frames made and read in one array, the block enciphered and
// deciphered where it lies. PreparerTrameCanal: the header, then the clear
// block (room kept for the cipher's padding); once the block is enciphered
// in place, FinirTrameCanal writes its length N. ExtrairePayloadCanal: the
// ATailleClaire clear bytes of the block from ADebut hold the payload and
// the two GUIDs (raises otherwise); the array becomes the payload.
Octets PreparerTrameCanal(std::int32_t AAutorisations, std::uint32_t ANumero,
                          std::span<const std::uint8_t> APayload, const TGUID& AIdSource,
                          const TGUID& AIdDestination);
void FinirTrameCanal(Octets& ATrame);
void ExtrairePayloadCanal(Octets& ATrame, std::size_t ADebut, std::size_t ATailleClaire,
                          TGUID& AIdSource, TGUID& AIdDestination);

// Version 14 blocks, deciphered.
Octets EcrireBlocCanal(const Octets& APayload, const TGUID& AIdSource, const TGUID& AIdDestination);
// Raises unless the block holds at least the two GUIDs.
void LireBlocCanal(const Octets& ABloc, Octets& APayload, TGUID& AIdSource, TGUID& AIdDestination);

// Version 3 blocks, deciphered. A response payload is [status][L][data]
// (at least 5 bytes, else "Erreur interne").
Octets EcrireBlocRequeteAncien(const Octets& APayload);
Octets EcrireBlocReponseAncien(const Octets& APayload);
Octets LireBlocRequeteAncien(const Octets& ABloc);
Octets LireBlocReponseAncien(const Octets& ABloc);

}  // namespace vx
