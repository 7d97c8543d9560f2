#pragma once
// The payloads of the messages peers hand to intermediaries, by kind (the
// flags word, Autorisations.h). Integers are little-endian; a GUID is its
// in-memory layout (D1 as 4 bytes, D2 and D3 as 2, then D4's 8 bytes).
//
//   request        guid service[16] method:i32 P:i32 A:i32 params[P] annex[A]
//                  (exactly 28 + P + A bytes; P, A >= 0)
//   response       status:u8 L:i32 bytes[L]   (exactly 5 + L; status 0 =
//                  result, anything else = a serialised exception)
//   channel data   guid channel[16] L:i32 bytes[L]   (exactly 20 + L)
//   channel signal guid channel[16]   (exactly 16)
//
// Readers check every length against the payload before copying anything,
// in 64 bits, and refuse negative lengths. Grammar and examples:
// docs/formats/echanges.md.

#include <cstdint>
#include <span>

#include "foundation/core/Guid.h"
#include "foundation/core/Types.h"
#include "invocation/erreurs/ExceptionSerialisable.h"
#include "platform/octets/LecteurOctets.h"

namespace vx {

VX_RESOURCESTRING(Interlocuteur_RS_FormatRequeteIncorrecte, u"La requête a un format incorrect.");
VX_RESOURCESTRING(Interlocuteur_RS_FormatReponseIncorrecte, u"La réponse a un format incorrect.");

struct TypeTrameRequete {
    TGUID GuidService;
    std::int32_t IndiceMethode = 0;
    Octets Parametres;
    Octets DonneesAnnexes;
};

struct TypeTrameReponse {
    std::uint8_t Statut = 0;  // 0: result; else an exception
    Octets Donnees;
    bool EstException() const { return Statut != 0; }
};

struct TypeTrameDonneesCanal {
    TGUID GuidCanal;
    Octets Donnees;
};

// A GUID as its 16 bytes in memory layout (little-endian parts).
void AjouterGuid(Octets& AOctets, const TGUID& AGuid);
bool LireGuid(LecteurOctets& ALecteur, TGUID& AGuid);

Octets EcrireTrameRequete(const TypeTrameRequete& ATrame);
Octets EcrireTrameReponse(const TypeTrameReponse& ATrame);
// The same frame written straight from an answer's bytes, with no record
// holding a copy of them first.
Octets EcrireTrameReponse(std::uint8_t AStatut, std::span<const std::uint8_t> ADonnees);
Octets EcrireTrameDonneesCanal(const TypeTrameDonneesCanal& ATrame);
Octets EcrireTrameSignalCanal(const TGUID& AGuidCanal);

// Each raises EExceptionSerialisable "La requête a un format incorrect."
// (requests) or "La réponse a un format incorrect." (the others) when the
// payload does not have the exact length its header gives.
TypeTrameRequete LireTrameRequete(std::span<const std::uint8_t> APayload);
TypeTrameReponse LireTrameReponse(std::span<const std::uint8_t> APayload);
TypeTrameDonneesCanal LireTrameDonneesCanal(std::span<const std::uint8_t> APayload);
TGUID LireTrameSignalCanal(std::span<const std::uint8_t> APayload);

}  // namespace vx
