#pragma once
// Volumes: the mount point that holds a path, whether a volume is reached
// over the network, its serial number, and whether its root holds anything.

#include <cstdint>
#include <string>

#include "platform/erreurs/CodesErreur.h"

namespace vx::plateforme {

inline constexpr CodeErreur ERROR_NO_MORE_FILES = 18;
inline constexpr CodeErreur ERROR_NOT_READY = 21;
inline constexpr CodeErreur ERROR_NOT_DOS_DISK = 26;
inline constexpr CodeErreur ERROR_HANDLE_DISK_FULL = 39;
inline constexpr CodeErreur ERROR_NETWORK_UNREACHABLE = 1231;
inline constexpr CodeErreur ERROR_DISK_CORRUPT = 1393;
inline constexpr CodeErreur ERROR_UNRECOGNIZED_MEDIA = 1785;

// The system's text for the codes above (the general table has none for
// them); empty for any other code.
std::u16string TexteErreurVolume(CodeErreur ACode);

// The mount point of the volume that holds AChemin (an absolute path); for
// a path that does not exist, of its nearest existing folder. False (and
// the last error) for a relative path or when nothing can be read.
bool PointDeMontage(const std::string& AChemin, std::string& APoint);

// ERROR_SUCCESS when the folder holds at least one entry, ERROR_NO_MORE_FILES
// when it is empty, else what stopped the listing (medium missing, network
// unreachable, file system damaged...).
CodeErreur PremiereEntreeDossier(const std::string& ADossier);

enum class GenreVolume : std::uint8_t { Absent, Local, Distant };

// Distant: a network file system (NFS, SMB, AFS, Ceph, 9P...).
GenreVolume GenreVolumeDe(const std::string& AChemin);

// The volume's 32-bit serial number (its file-system identifier folded);
// false when the path cannot be read.
bool NumeroSerieVolume(const std::string& AChemin, std::uint32_t& ANumero);

}  // namespace vx::plateforme
