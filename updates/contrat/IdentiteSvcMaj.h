#pragma once
// How a client names itself to the update service, the constants of the
// service's pipe, and the versions' forms on it.

#include <chrono>
#include <cstdint>
#include <vector>

#include "foundation/core/Types.h"
#include "serialisation/versions/InfosVersionExecutable.h"
#include "serialisation/versions/Version.h"
#include "updates/contrat/IntfSvcMaj.vxd.h"

namespace vx {

// The service's pipe and the frames and cipher it speaks.
inline constexpr const char16_t* kTubeServiceMaj = u"\\\\.\\pipe\\Velmont\\ServiceMiseAJour\\v1.0";
inline constexpr std::uint32_t kAccesTubeServiceMaj = 0xC0000000;  // read and write
inline constexpr std::uint32_t kModeTubeServiceMaj = 2;            // message read mode
inline constexpr std::int32_t kVersionTramesServiceMaj = 3;
inline constexpr std::int32_t kValeurConnecteurServiceMaj = 3;
inline constexpr std::int32_t kMasqueAttributsInvocateursServiceMaj = 32;
// What the client's two published services give each of their methods,
// and the flags of their generic proxies.
inline constexpr std::int32_t kAttributMethodesClientSvcMaj = 256;
inline constexpr std::int32_t kFlagsProxiesClientSvcMaj = 64;

inline constexpr std::chrono::milliseconds kDelaiConnexionServiceMaj{3000};
inline constexpr std::chrono::milliseconds kIntervalleReconnexionServiceMaj{30000};

// The platform's suffix of a product identifier: none for 32-bit Windows.
StringView SuffixePlateformeSvcMaj(TypePlateforme APlateforme);
// The product's code followed by the platform's suffix.
String IdentifiantProduitSvcMaj(TypeProduitVelmont AProduit, TypePlateforme APlateforme);
// The product's code with every platform's suffix, the order the service
// expects: "", "_win64", "_osx64", "_linux64".
std::vector<String> IdentifiantsProduitSvcMaj(TypeProduitVelmont AProduit);
// The component word of an application's kind; empty for GAI_Indefini
// and for a value outside the enumeration.
StringView ComposantSvcMaj(TypeGenreApplicationVelmont AGenre);

// Versions as the pipe carries them.
TypeVersionV1 VersionV1(const TypeVersion& AVersion);
TypeVersion VersionDepuisV1(const TypeVersionV1& AOctets);
TypeNumerosVersionSvcMaj NumerosVersionSvcMaj(const TypeVersion& AVersion);
TypeVersion VersionDepuisNumeros(const TypeNumerosVersionSvcMaj& ANumeros);

}  // namespace vx
