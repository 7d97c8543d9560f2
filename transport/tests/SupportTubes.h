#pragma once
// The named-pipe end points the tests use: the console's signalling-server
// settings, and the client of the same pipe, in a folder of the test's own.

#include <string>

#include "transport/canaux/tubes/PointDAttacheTubesNommes.h"

namespace vx::tests {

inline constexpr char16_t kNomTube[] = u"\\\\.\\pipe\\Velmont\\Essai\\v1.0";

inline RefPtr<TPointDAttacheServeurTubesNommes> Serveur(const std::string& ADossier,
                                                        const String& ANom = kNomTube) {
    return Creer<TPointDAttacheServeurTubesNommes>(ANom, 0x40080003u, 0u, 255u, 65536u, 65536u, 50u,
                                                   u"D:(D;;GA;;;NU)(A;;GA;;;WD)", ADossier);
}

inline RefPtr<TPointDAttacheClientTubeNomme> Client(const std::string& ADossier,
                                                    const String& ANom = kNomTube) {
    return Creer<TPointDAttacheClientTubeNomme>(ANom, GENERIC_READ_WRITE, 0u, ADossier);
}

}  // namespace vx::tests
