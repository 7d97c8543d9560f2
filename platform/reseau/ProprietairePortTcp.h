#pragma once
// Which program holds a local TCP port, for the message of a server that
// cannot listen. Read from the kernel's socket tables (IPv4, then IPv6,
// whose sockets may hold the IPv4 port too): the first socket bound to the
// port, in the order of local address and port, then the process that has
// it open. Only processes whose descriptors we may read are found (our
// own user's, or all of them for root).

#include <cstdint>
#include <string>

namespace vx::plateforme {

// The process's command name (UTF-8, as the kernel keeps it: at most 15
// bytes); empty when no socket is bound to the port, when that socket has
// no owner left (a closing connection), or when its owner cannot be read.
// Never raises.
std::string NomProgrammeSurPortTcp(std::uint16_t APort);

}  // namespace vx::plateforme
