#pragma once
// The system's own arithmetic on IPv4 and IPv6 addresses: text forms both
// ways, order, inclusive ranges kept as sorted merged lists, prefix blocks
// ("address/prefix length") and the decomposition of ranges into the fewest
// blocks. No name resolution, no system call.
//
// Addresses are bytes in network order and compare as unsigned big-endian
// numbers. Where an IPv4 address travels as a 32-bit integer, its lowest
// byte is the first octet (the 4 bytes read as a little-endian integer):
// 192.168.1.10 is 0x0A01A8C0.
//
// Range lists built here are sorted by Debut, with no two ranges
// overlapping or touching (x..y and y+1..z are one range).

#include <cstdint>
#include <vector>

#include "foundation/core/ChaineRessource.h"
#include "foundation/core/Exception.h"
#include "foundation/core/Types.h"
#include "transport/reseau/TypesAdresseIp.vxd.h"

namespace vx {

VX_RESOURCESTRING(AdresseIp_RS_PlageVide, u"Plage d'adresses IP vide.");
VX_RESOURCESTRING(
    AdresseIp_RS_NombreBitsInvalide_DD,
    u"Le suffixe /%0.d est hors bornes, sa valeur doit être comprise entre 0 et %1:d.");

// An empty range given to a decomposition, a prefix length out of bounds.
class EAdresseIp : public Exception {
public:
    using Exception::Exception;
};

bool operator==(const TypePlageIpv4& A, const TypePlageIpv4& B);
bool operator==(const TypePlageIpv6& A, const TypePlageIpv6& B);
bool operator==(const TypeBlocIpv4& A, const TypeBlocIpv4& B);
bool operator==(const TypeBlocIpv6& A, const TypeBlocIpv6& B);

namespace AdresseIp {

// The forms of an IPv6 text: eight groups of four digits; groups without
// their leading zeros; the same with the longest run of zero groups as "::".
enum class TypeFormeIpv6 : std::uint8_t { fiComplete = 0, fiSansZeros = 1, fiCompressee = 2 };

// --- The 32-bit form of IPv4 addresses

TypeIpv4 Ipv4DeEntier(std::uint32_t AAdresse);
std::uint32_t EntierDeIpv4(const TypeIpv4& AAdresse);

// --- Order

// -1, 0 or 1: the bytes as big-endian numbers of ALongueur bytes.
int ComparerOctets(const Octet* A, const Octet* B, int ALongueur);
int ComparerIpv4(const TypeIpv4& A, const TypeIpv4& B);
int ComparerIpv6(const TypeIpv6& A, const TypeIpv6& B);

// --- Byte arithmetic (big-endian over ALongueur bytes)

// The address + 1; False when it wrapped past the highest address.
bool Incrementer(Octet* AAdresse, int ALongueur);
// The address - 1; False when it wrapped below zero.
bool Decrementer(Octet* AAdresse, int ALongueur);
// True when B is at most A + 1.
bool EstContigu(const Octet* A, const Octet* B, int ALongueur);

// --- Text forms

String Ipv4EnChaine(std::uint32_t AAdresse);
String Ipv4EnChaine(const TypeIpv4& AAdresse);
// An integer of the run time's syntax (leading blanks, a sign, decimal or
// "$"/"0x" hexadecimal) from 0 to 255.
bool ChaineEnOctet(StringView ATexte, Octet& AOctet);
// Exactly four parts separated by "." (ChaineEnOctet each). Never raises.
bool ChaineEnIpv4(StringView ATexte, TypeIpv4& AAdresse);

String Ipv6EnChaine(const TypeIpv6& AAdresse, TypeFormeIpv6 AForme);
// The groups of a text split at ":"; an empty text gives no group, an empty
// part between two ":" gives an empty group.
std::vector<String> DecouperGroupes(StringView ATexte);
// The group padded on the left with zeros to 4 characters.
String CompleterGroupe(StringView AGroupe);
// Eight groups of 1 to 4 hexadecimal digits, or fewer around one "::"
// standing for at least two zero groups. Refused: a zone suffix, an IPv4
// tail, a second "::", a "::" for a single group. Never raises.
bool ChaineEnIpv6(StringView ATexte, TypeIpv6& AAdresse);

String BlocIpv4EnChaine(const TypeBlocIpv4& ABloc);
String BlocIpv6EnChaine(const TypeBlocIpv6& ABloc, TypeFormeIpv6 AForme);

Octets OctetsDe(const Octet* AAdresse, int ALongueur);
Octets Ipv4EnOctets(std::uint32_t AAdresse);

// --- Tests

// Negative below ADebut, 0 inside (bounds included), positive above AFin.
int PositionDansPlage(const Octet* AAdresse, const Octet* ADebut, const Octet* AFin, int ALongueur);
int PositionIpv4DansPlage(std::uint32_t AAdresse, const TypePlageIpv4& APlage);
// APlages sorted by Debut: True at the first range holding the address; the
// walk stops at the first range that starts above it.
bool Ipv4DansPlages(const std::vector<TypePlageIpv4>& APlages, std::uint32_t AAdresse);
// 10/8, 172.16/12, 192.168/16.
bool EstIpv4Privee(std::uint32_t AAdresse);
// 127/8.
bool EstIpv4Locale(std::uint32_t AAdresse);

// --- Blocks

// The first and last address of the block of prefix length APrefixe that
// holds the address. Raises EAdresseIp (AdresseIp_RS_NombreBitsInvalide_DD)
// when APrefixe is outside 0..8 x ALongueur.
void CalculerBloc(const Octet* AAdresse, int ALongueur, int APrefixe, Octet* ADebut, Octet* AFin);
TypeBlocIpv4 BlocIpv4(std::uint32_t AAdresse, int APrefixe);
TypeBlocIpv6 BlocIpv6(const TypeIpv6& AAdresse, int APrefixe);
// The 1-based position of the last bit set, from the most significant; 0
// for the zero address. Of a mask: its prefix length.
int NombreBitsSignificatifs(const Octet* AAdresse, int ALongueur);
int NombreBitsIpv4(std::uint32_t AAdresse);
int NombreBitsIpv6(const TypeIpv6& AAdresse);

// --- Range lists

// A with A.Debut <= B.Debut absorbs B when they overlap or touch (A's end
// grows to B's when needed); False when they stay apart.
bool FusionnerPlages(TypePlageIpv4& A, const TypePlageIpv4& B);
bool FusionnerPlages(TypePlageIpv6& A, const TypePlageIpv6& B);

// Adds the range's addresses to a sorted merged list, which stays so. An
// empty range (Fin below Debut) holds no address and changes nothing.
void AjouterPlageIpv4(std::vector<TypePlageIpv4>& APlages, const TypePlageIpv4& APlage);
void AjouterPlageIpv6(std::vector<TypePlageIpv6>& APlages, const TypePlageIpv6& APlage);
// Removes the range's addresses from a sorted merged list (ranges deleted,
// shortened or split). An empty range changes nothing.
void RetirerPlageIpv4(std::vector<TypePlageIpv4>& APlages, const TypePlageIpv4& APlage);
void RetirerPlageIpv6(std::vector<TypePlageIpv6>& APlages, const TypePlageIpv6& APlage);

// The first block of [ADebut, AFin] (ALongueur bytes each): the largest
// block that starts at ADebut and does not pass AFin. True when it ends at
// AFin (the range is done); otherwise ADebut moves past the block. Raises
// EAdresseIp (AdresseIp_RS_PlageVide) when AFin is below ADebut.
bool ExtrairePremierBloc(Octet* ADebut, const Octet* AFin, int ALongueur, Octet* ABlocDebut,
                         Octet* ABlocFin, int& APrefixe);

// The fewest prefix blocks whose union is the range, in ascending order.
std::vector<TypeBlocIpv4> PlageIpv4EnBlocs(const TypePlageIpv4& APlage);
std::vector<TypeBlocIpv6> PlageIpv6EnBlocs(const TypePlageIpv6& APlage);
// The blocks of each range in turn (blocks of different ranges not merged).
std::vector<TypeBlocIpv4> PlagesIpv4EnBlocs(const std::vector<TypePlageIpv4>& APlages);
std::vector<TypeBlocIpv6> PlagesIpv6EnBlocs(const std::vector<TypePlageIpv6>& APlages);
TypeBlocsIp PlagesIpEnBlocs(const TypePlagesIp& APlages);
// The sorted merged list of the blocks' ranges.
std::vector<TypePlageIpv4> BlocsIpv4EnPlages(const std::vector<TypeBlocIpv4>& ABlocs);
std::vector<TypePlageIpv6> BlocsIpv6EnPlages(const std::vector<TypeBlocIpv6>& ABlocs);

}  // namespace AdresseIp
}  // namespace vx
