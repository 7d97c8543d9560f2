#pragma once
// Socket addresses and their texts, in place of the platform's conversions
// between address texts and socket-address structures.
//
// A socket address is the system's own 128-byte storage, so that it goes to
// the socket calls as it is; the IPv4 and IPv6 structures (sockaddr_in,
// sockaddr_in6) come with this header. Families are the system's values (AF_INET,
// AF_INET6); a family number written to a file must be translated by the
// code that stores it.
//
// Texts (what the conversions accept and write):
//   IPv4  "a.b.c.d" with ":port" when the port is not 0; on reading, the
//         address may also be given in 1 to 3 parts ("a.b.c", "a.b", "a",
//         the last part filling the remaining bytes), and each part in
//         decimal, octal after "0" or hexadecimal after "0x".
//   IPv6  the compressed form ("fe80::1"), "%" and the numeric scope when
//         the scope is not 0, the whole in brackets followed by ":port" when
//         the port is not 0; on reading, a scope may be an interface name.

#include <netinet/in.h>
#include <sys/socket.h>

#include <cstddef>
#include <string>
#include <string_view>

#include "platform/erreurs/CodesErreur.h"

namespace vx::plateforme {

using AdresseSocket = sockaddr_storage;
static_assert(sizeof(AdresseSocket) == 128, "socket addresses are 128-byte storages");

inline constexpr int kLongueurAdresseSocket = static_cast<int>(sizeof(AdresseSocket));

// The length of the structure that a family's address fills (16 for
// AF_INET, 28 for AF_INET6), 0 for another family.
int LongueurAdresseFamille(int AFamille);

// Reads an address text of the family into a zeroed storage; ALongueur gets
// the length of the filled structure. False, with the last error set to
// WSAEINVAL, when the text is not an address of that family (or the family
// is neither AF_INET nor AF_INET6, or the text holds a NUL).
bool TexteEnAdresseSocket(int AFamille, std::string_view ATexte, AdresseSocket& AAdresse,
                          int& ALongueur);

// The text of an address of ALongueur bytes. False, with the last error set,
// when the length is too small for the family's structure (WSAEFAULT) or the
// family is neither AF_INET nor AF_INET6 (WSAEINVAL).
bool AdresseSocketEnTexte(const AdresseSocket& AAdresse, int ALongueur, std::string& ATexte);

}  // namespace vx::plateforme
