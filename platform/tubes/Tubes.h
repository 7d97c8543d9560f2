#pragma once
// Named pipes as Unix-domain stream sockets.
//
// A pipe name ("\\.\pipe\Velmont\ServiceMiseAJour\v1.0") names one socket
// file in the pipes folder: the part after "\\.\pipe\" with ASCII letters in
// lower case (pipe names ignore case), every byte other than a-z, 0-9, ".",
// "_" and "-" written "%XX". A name whose socket path would not fit the
// system's limit becomes "#" and 32 hexadecimal digits of its SHA-256.
//
// A message pipe is a SOCK_SEQPACKET socket (AMessages below), a byte pipe a
// SOCK_STREAM one; an end of the other kind cannot connect.
//
// Access: the pipes folder is private to the user (mode 0700), sockets are
// made with mode 0600, and each end checks the other's user as the kernel
// tells it (SO_PEERCRED): the same user, or root. A listening socket is made
// only where no live one is: a name already served by another process is
// refused, never shared.

#include <cstdint>
#include <string>

#include "platform/erreurs/CodesErreur.h"
#include "platform/handles/Handle.h"

namespace vx::plateforme {

// The socket file's name for a pipe name (UTF-8), without the folder.
std::string NomFichierTube(const std::string& ANomTube, std::size_t ATailleDossier);

// The user's pipes folder: "tubes" in the runtime folder, made private.
// False (last error set) when it cannot be had safely.
bool DossierTubesUtilisateur(std::string& ADossier);

// The machine-wide pipes folder, where the product's services (running
// under their own account) serve their pipes: $VELMONT_TUBES_MACHINE when
// it is an absolute path, else /run/velmont/pipes. Made by the services,
// never by a client: nothing is created here.
std::string DossierTubesMachine();

// The socket path of a pipe in a folder.
std::string CheminTube(const std::string& ADossier, const std::string& ANomTube);

// The lock file that EcouterTube holds from its check of the socket file
// to its listen, so that two processes never both take the same name.
std::string CheminVerrouTube(const std::string& ACheminTube);

// Whether a peer running as AUidPair may use a pipe of a process running as
// AUidAttendu: the same user, or root.
bool PairAutorise(std::uint32_t AUidPair, std::uint32_t AUidAttendu);

// The user and process of the peer of a connected socket; False (last error
// set) when the kernel does not tell.
bool IdentitePair(THandle ASocket, std::uint32_t& AUid, std::int32_t& APid);

// Listens at AChemin (backlog as large as the system allows): 0 with the
// listening socket in ASocket, ERROR_ACCESS_DENIED when a live socket (or
// anything that is not a socket) is already there, or the system's code. A
// socket left behind by an ended process is replaced. The check, the
// replacement and the listen are made under an exclusive lock on
// CheminVerrouTube(AChemin), which stays in the folder.
CodeErreur EcouterTube(const std::string& AChemin, THandle& ASocket, bool AMessages = false);

// Connects to the pipe at AChemin without waiting: 0 with the connected
// socket in ASocket; ERROR_FILE_NOT_FOUND when no server listens there,
// ERROR_PIPE_BUSY when its queue is full, or the system's code (ASocket is
// then INVALID_HANDLE_VALUE).
CodeErreur ConnecterTube(const std::string& AChemin, THandle& ASocket, bool AMessages = false);

// Sets the send buffer of a connected byte-stream pipe to
// kTamponEmissionTube (the system may grant less). A message of several
// megabytes then crosses in a few pieces instead of one per default buffer
// (about 200 KiB), each of which woke both ends. Nothing sent changes; a
// refusal leaves the system's default.
inline constexpr int kTamponEmissionTube = 4 * 1024 * 1024;
void AgrandirTamponEmissionTube(THandle ASocket);

// A descriptor that stands for a pipe instance until a client connects (the
// connection then takes its number, see PortTerminaison::Accepter).
CodeErreur CreerPlaceInstance(THandle& ADescripteur, bool AMessages = false);

// Closes an end of a pipe that no port watches: 0 or the system's code.
[[nodiscard]] CodeErreur FermerTube(THandle ASocket);

// Disconnects both directions of an end: 0 (also when no client ever
// connected to it) or the system's code.
[[nodiscard]] CodeErreur DeconnecterTube(THandle ASocket);

// The inode of the socket file at AChemin (the link itself, never followed):
// 0 with AInode set, or the system's code.
[[nodiscard]] CodeErreur InodeFichierTube(const std::string& AChemin, std::uint64_t& AInode);

// Removes the socket file at AChemin only while it is still the one of inode
// AInode, so that a file another server put there meanwhile stays: 0 when
// removed, ERROR_FILE_NOT_FOUND when another (or none) is there, or the
// system's code.
[[nodiscard]] CodeErreur SupprimerFichierTube(const std::string& AChemin, std::uint64_t AInode);

}  // namespace vx::plateforme
