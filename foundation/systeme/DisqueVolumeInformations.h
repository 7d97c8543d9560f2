#pragma once
// Whether a disk can be used, and what a volume is.
//
// A "drive" is the mount point of a volume: the status of a path is the
// status of the volume that holds it (of its nearest existing folder when
// the path does not exist), read by listing the volume's root.

#include <cstdint>

#include "foundation/core/ChaineRessource.h"
#include "foundation/core/Types.h"

namespace vx {

enum EDiskStatus : std::uint8_t {
    DS_UnKnown = 0,
    DS_Success = 1,
    DS_FileNotFound = 2,
    DS_PathNotFound = 3,
    DS_DriveIsInvalid = 4,
    DS_DiskHasFiles = 5,
    DS_DiskIsEmpty = 6,
    DS_NoDiskInDrive = 7,
    DS_DiskIsUnAccessible = 8,
    DS_DiskIsFull = 9,
    DS_DiskIsCorrupted = 10,
    DS_DiskIsUnFormatted = 11,
    DS_DiskIsWriteProtected = 12,
    DS_NetworkUnReachable = 13,
};

VX_RESOURCESTRING(DisqueVolumeInformations_RS_Inconnu, u"Le disque est inaccessible.");

inline constexpr HRESULT STG_E_DISKISWRITEPROTECTED = static_cast<HRESULT>(0x80030013u);

class TDisqueInfos {
public:
    // The status of the drive of AStrLecteur (AStrLecteur itself when
    // AEstUnLecteur). When APtrMessage is given and the listing failed, it
    // receives the status's text (or the system's text for the error)
    // followed by " (<drive>/)".
    static EDiskStatus GetStatutDisque(StringView AStrLecteur, String* APtrMessage,
                                       bool AEstUnLecteur);
    // True for DS_Success, DS_FileNotFound, DS_DiskHasFiles, DS_DiskIsEmpty
    // and DS_DiskIsFull.
    static bool LeDisqueEstPret(StringView AStrLecteur, String* APtrMessage, bool AEstUnLecteur);
    // The status an error code of a listing stands for.
    static EDiskStatus StatutDeCode(std::uint32_t ACode);
    // The status's own text; empty for all but DS_UnKnown.
    static String TexteStatut(EDiskStatus AStatut);
};

class TVXPartition {
public:
    // The serial number of the volume holding the path when it is a local
    // volume, else 0 (a network volume, or a path that cannot be read).
    static std::uint32_t GetVolumeInformation(StringView APartionName);
    // False for an empty path; else True unless the path lies on a local
    // volume (a network volume, or a path that does not exist).
    static bool EstDisqueDistant(StringView AChemin);
};

}  // namespace vx
