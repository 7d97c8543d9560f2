#pragma once
// The flags word (Autorisations) of every message between peers: the kind
// of message and its options. Bits not named here are carried unchanged:
// they come from the attributes of the service and of the method, which
// the serving proxy compares with the request's (docs/formats/echanges.md).

#include <cstdint>

namespace vx {

// Routing information: peers connected; peers gone.
inline constexpr std::int32_t AUT_DECLARATION_CONNECTES = 0x00000001;
inline constexpr std::int32_t AUT_RETRAIT_CONNECTES = 0x00000002;
inline constexpr std::int32_t AUT_REQUETE = 0x00000004;
inline constexpr std::int32_t AUT_REPONSE = 0x00000008;
// Executed through the client/server multicast manager, answered only on error.
inline constexpr std::int32_t AUT_NOTIFICATION_CS = 0x00000010;
// A response the far end sends back to its source (ends a wait).
inline constexpr std::int32_t AUT_RENVOI = 0x00000040;
// Service attribute: allowed while the server is in exclusive use.
inline constexpr std::int32_t AUT_MODE_EXCLUSIF_PERMIS = 0x00000080;
// Set on every message of the routing protocol.
inline constexpr std::int32_t AUT_ROUTAGE = 0x00000100;
// Service attribute, on requests (which are no routing messages): no
// exclusive-use or consultation check.
inline constexpr std::int32_t AUT_SANS_CONTROLE_ACCES = 0x00000100;
// Service attribute: allowed while a client holds exclusive use.
inline constexpr std::int32_t AUT_CLIENT_EXCLUSIF_PERMIS = 0x00000200;
// The request came from an intermediary (or from a callback or
// notification invoker): its routing failures are silent.
inline constexpr std::int32_t AUT_RECU = 0x00001000;
// Notification restricted to the peer's notification target.
inline constexpr std::int32_t AUT_NOTIFICATION_CIBLEE = 0x00002000;
// Probe of a route.
inline constexpr std::int32_t AUT_VERIFICATION_ROUTE = 0x00004000;
// No annex data are read for the request (no backend transaction).
inline constexpr std::int32_t AUT_SANS_DONNEES_ANNEXES = 0x00008000;
// Notification sent only to the image identifiers among the command targets.
inline constexpr std::int32_t AUT_CIBLES_COMMANDES = 0x00040000;
// Service attribute: no consultation check.
inline constexpr std::int32_t AUT_SANS_CONTROLE_CONSULTATION = 0x00010000;
// No response, even with a number.
inline constexpr std::int32_t AUT_SANS_REPONSE = 0x00080000;
// Callback: delivered to the subscription waiting under the same number.
inline constexpr std::int32_t AUT_RAPPEL = 0x00100000;
// Bytes addressed to a channel end; a signal addressed to a channel end.
inline constexpr std::int32_t AUT_DONNEES_CANAL = 0x00200000;
inline constexpr std::int32_t AUT_SIGNAL_CANAL = 0x00400000;
// Channel data of the second kind channel ends carry (treated as channel
// data where ciphers are concerned).
inline constexpr std::int32_t AUT_DONNEES_CANAL_SECONDAIRES = 0x00800000;
// The caller's wait cannot be interrupted by the user.
inline constexpr std::int32_t AUT_NON_INTERRUPTIBLE = 0x40000000;

// The service attributes the annex-data managers take their checks from.
// The executing side takes them from its own description of the method,
// never from the request (0x80 lies outside the security comparison, and
// the others are compared only once the method runs).
inline constexpr std::int32_t kAttributsControlesAnnexes =
    AUT_MODE_EXCLUSIF_PERMIS | AUT_SANS_CONTROLE_ACCES | AUT_CLIENT_EXCLUSIF_PERMIS |
    AUT_SANS_CONTROLE_CONSULTATION;

// A request of this number and flags is answered: it has a number and
// does not refuse a response.
inline constexpr bool ReponseAttendue(std::uint32_t ANumero, std::int32_t AAutorisations) {
    return ANumero != 0 && (AAutorisations & AUT_SANS_REPONSE) == 0;
}

// The bits the executing side compares with the declared attributes: all
// but those transport layers may add or remove.
inline constexpr std::uint32_t kMasqueSecuriteCommunication = ~static_cast<std::uint32_t>(
    AUT_NOTIFICATION_CS | AUT_MODE_EXCLUSIF_PERMIS | AUT_RECU | AUT_SANS_REPONSE | AUT_RAPPEL);
static_assert(kMasqueSecuriteCommunication == 0xFFE7EF6Fu);

}  // namespace vx
