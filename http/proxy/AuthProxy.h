#pragma once
// A proxy's request for credentials during a test, and the credentials
// kept for one proxy (enciphered: the clear texts exist only while they
// are handed to the HTTP layer or read from the user).

#include <cstdint>
#include <vector>

#include "foundation/core/Types.h"
#include "transport/chiffrement/Type_LoginChiffre.h"
#include "transport/chiffrement/Type_MotDePasseChiffre.h"

namespace vx {

inline constexpr std::uint32_t WINHTTP_AUTH_SCHEME_BASIC = 1;
inline constexpr std::uint32_t WINHTTP_AUTH_SCHEME_NTLM = 2;
inline constexpr std::uint32_t WINHTTP_AUTH_SCHEME_PASSPORT = 4;
inline constexpr std::uint32_t WINHTTP_AUTH_SCHEME_DIGEST = 8;
inline constexpr std::uint32_t WINHTTP_AUTH_SCHEME_NEGOTIATE = 16;

struct TypeDemandeAuthProxy {
    String Proxy;                    // as it was named
    std::uint32_t SchemaRetenu = 0;  // the scheme that would be used with it

    static TypeDemandeAuthProxy Create(String AProxy, std::uint32_t ASchemaRetenu) {
        return {std::move(AProxy), ASchemaRetenu};
    }
    TypeDemandeAuthProxy Dupliquer() const { return *this; }
};
using TypeTabDemandesAuthProxy = std::vector<TypeDemandeAuthProxy>;

TypeTabDemandesAuthProxy DupliquerTabDemandesAuthProxy(const TypeTabDemandesAuthProxy& ATab);
// Appends to ADest each request of ASource whose proxy ADest did not hold
// before the call (ignoring case); an empty ADest takes ASource whole.
// Requests of ASource are not compared with each other.
void FusionnerTabDemandesAuthProxy(TypeTabDemandesAuthProxy& ADest,
                                   const TypeTabDemandesAuthProxy& ASource);

struct TypeInfoAuthHttp {
    std::uint32_t Schema = 0;
    TypeLoginChiffre Identifiant;
    TypeMotDePasseChiffre MotDePasse;

    TypeInfoAuthHttp Dupliquer() const {
        return {Schema, Identifiant.Dupliquer(), MotDePasse.Dupliquer()};
    }
};
using TypeTabInfoAuthHttp = std::vector<TypeInfoAuthHttp>;

}  // namespace vx
