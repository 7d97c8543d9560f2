#pragma once
// The bytes of the TCP order layer: the packet that carries one numbered
// order, the order inside it and the payloads of the orders the layer
// itself understands. Integers are little-endian.
//
// Packet:  0  8  header word: the version (5) in the low byte, then "Zephcom"
//          8  1  body form: 1 = the body is the zlib stream of the order
//                (the writer puts the order's kind here: ordinary orders are
//                compressed, network orders never)
//          9  4  signed body length L, 0 <= L <= 0x1F400000
//         13  L  body
// Order:   0  8  header word
//          8  1  kind: 3 for the network order 0x70003, 1 for the others
//          9  4  order identifier
//         13  4  connection identifier (signed) the order concerns
//         17  4  payload length P
//         21  P  payload
// Network order payload: 5, 0, the sender's connection identifier, the
// authorisations and the data length D (signed 32-bit each), then D bytes.
//
// A reader never trusts a length before the bytes are there: a packet is
// copied once it is whole, its body is inflated with a cap, and every
// length inside the order is checked against the bytes that follow it.

#include <cstdint>
#include <span>
#include <vector>

#include "foundation/core/Exception.h"
#include "foundation/core/Types.h"

namespace vx {

class TBufferDynamique;
class TTraceSimple;

using TypeIdentConnexion = std::int32_t;

VX_RESOURCESTRING(OrdresTcp_RS_VersionNonSupportee_D, u"Version %d non supportée");
VX_RESOURCESTRING(OrdresTcp_RS_SignatureInconnue_X, u"Signature inconnue \"%x\"");
VX_RESOURCESTRING(OrdresTcp_RS_TailleErronee, u"Taille erronée !");
VX_RESOURCESTRING(OrdresTcp_RS_ExceptionDecodage_S,
                  u"Exception (%s) pendant le décodage de l'ordre");
// The trace keeps the wording the exchange traces have always had.
VX_RESOURCESTRING(OrdresTcp_RS_TraceExceptionDecodage_S,
                  u"Exception (%s) pendant le décodége de l'ordre");
VX_RESOURCESTRING(OrdresTcp_RS_MauvaisFormatPaquet, u"Mauvais format de paquet");
VX_RESOURCESTRING(OrdresTcp_RS_TailleOrdreTropGrande,
                  u"Ordre trop volumineux une fois décompressé");
VX_RESOURCESTRING(OrdresTcp_RS_CorpsCompresseInvalide, u"Données compressées invalides");

inline constexpr std::uint8_t kVersionPaquetTcp = 5;
// "Zephcom" above the version byte.
inline constexpr std::uint64_t kSignaturePaquetTcp = 0x6D6F636870655A00ull;
inline constexpr std::uint64_t kMasqueSignaturePaquetTcp = 0xFFFFFFFFFFFFFF00ull;
inline constexpr std::size_t kTailleEnTetePaquetTcp = 13;
inline constexpr std::size_t kTailleEnTeteOrdreTcp = 21;
inline constexpr std::size_t kTailleSousEnTeteOrdreReseau = 14;
inline constexpr std::int32_t kTailleCorpsPaquetTcpMax = 0x1F400000;
// The largest order accepted once inflated, by default.
inline constexpr std::uint32_t kTailleOrdreTcpMaxParDefaut = 256u << 20;

inline constexpr std::uint8_t kFormeCorpsZlib = 1;
inline constexpr std::uint8_t kGenreOrdreOrdinaire = 1;
inline constexpr std::uint8_t kGenreOrdreReseau = 3;

// The orders the layer knows.
inline constexpr std::uint32_t ORDRE_HEARTBEAT = 0;
inline constexpr std::uint32_t CM_ENVOYER_HOST = 6;
inline constexpr std::uint32_t CM_DEMANDER_IDENT_CONNEXION = 0x110001;
inline constexpr std::uint32_t CM_ENVOYER_IDENT_CONNEXION = 0x110002;
inline constexpr std::uint32_t CM_NOTIFDECONNEXIONCLIENTPASSERELLE = 0x110004;
inline constexpr std::uint32_t CM_ENVOYER_OrdreReseau = 0x70003;

// Incoming bytes that do not follow the format; the connection they came on
// cannot be read any further.
class EMauvaisFormatEchangeDonneesException : public Exception {
public:
    EMauvaisFormatEchangeDonneesException(String ANomCanal, String ARaison);
    const String& NomCanal() const { return FNomCanal; }

private:
    String FNomCanal;
};

// An order whose inner header does not match its packet.
class EMauvaiseVersionPaquet : public Exception {
public:
    EMauvaiseVersionPaquet();
};

// The largest inflated order a reader accepts; at least the largest order
// the layer itself sends with its own payloads.
std::uint32_t TailleOrdreTcpMax();
void DefinirTailleOrdreTcpMax(std::uint32_t ATaille);

// One order taken from a connection.
struct TypeOrdreTcp {
    std::uint32_t OrdreId = 0;
    TypeIdentConnexion IdentConnexion = 0;
    Octets Parametres;
};

namespace OrdresTcp {

// The order's bytes: its header followed by the payload pieces, which the
// caller gives LAST PIECE FIRST (APieces is emptied).
Octets ConstruireOrdre(TypeIdentConnexion AIdentConnexion, std::uint32_t AOrdreId,
                       std::vector<Octets>& APieces);
// The packet around an order; with the body form 1 the order is compressed.
Octets ConstruirePaquet(std::span<const Octet> AOrdre, std::uint8_t AVersion,
                        std::uint8_t AFormeCorps);
// Both, with the kind (and so the body form) of the order identifier.
Octets PaquetOrdre(TypeIdentConnexion AIdentConnexion, std::uint32_t AOrdreId,
                   std::vector<Octets>& APieces);
// The payload of a network order: the sub-header, then the data.
Octets SousEnTeteOrdreReseau(TypeIdentConnexion AIdentConnexion, std::int32_t AAutorisations,
                             std::size_t ATailleDonnees);

// Takes the next whole packet of the buffer and decodes its order: False
// when no whole packet is there yet (the bytes stay) or when the order is
// of a kind the layer ignores. Raises EMauvaisFormatEchangeDonneesException
// (with ANomCanal) after emptying the buffer when the bytes break the
// format; an out-of-memory error goes out as it is.
bool LirePaquet(TBufferDynamique& ABuffer, const String& ANomCanal, TypeOrdreTcp& AOrdre,
                TTraceSimple* ATrace = nullptr);

// Decodes one packet body (the order, compressed with the body form 1).
// Raises EMauvaiseVersionPaquet or Exception for a body that breaks the
// format; False for an order of a kind the layer ignores.
bool DecoderOrdre(std::span<const Octet> ACorps, std::uint8_t AFormeCorps, TypeOrdreTcp& AOrdre);

// Splits a network-order payload: False when it is shorter than its
// sub-header or when the data length announced is negative or runs past
// the bytes that follow.
bool LireOrdreReseau(std::span<const Octet> AParametres, TypeIdentConnexion& AIdentConnexion,
                     std::int32_t& AAutorisations, std::span<const Octet>& ADonnees);

}  // namespace OrdresTcp

}  // namespace vx
