#pragma once
// The version of a program file.
//
// Linux executables carry no version resource. The program's own file
// answers the version fixed at build time (VersionProduit.h); any other
// file has no readable version and raises the reading error, the system's
// text saying why (ERROR_FILE_NOT_FOUND for a missing file, otherwise
// ERROR_NOT_SUPPORTED). Callers never get a partial version.

#include <cstdint>

#include "foundation/core/ChaineRessource.h"
#include "foundation/core/Exception.h"
#include "serialisation/versions/Version.h"

namespace vx {

VX_RESOURCESTRING(Version_RS_ErreurLectureVersion_SDS,
                  u"Impossible de lire les informations de version du fichier %s\r\n%s (%d)");

// The fixed version information of a file: file and product versions, each
// as its most and least significant 32 bits.
struct InfosVersionFixes {
    std::uint32_t VersionFichierMS = 0;
    std::uint32_t VersionFichierLS = 0;
    std::uint32_t VersionProduitMS = 0;
    std::uint32_t VersionProduitLS = 0;
};

namespace Version {

// True with AInfos filled; raises Exception(Version_RS_ErreurLectureVersion_SDS)
// when the file has no readable version.
bool LireInfosVersionFichier(const String& AFichier, InfosVersionFixes& AInfos);
// Major, minor, release and build from the file version.
TypeVersion VersionFichier(const String& AFichier);
// VersionFichier of the module's file (a path: Linux has no module handles).
TypeVersion VersionModule(const String& AModule);

}  // namespace Version

}  // namespace vx
