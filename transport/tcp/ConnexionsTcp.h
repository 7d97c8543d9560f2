#pragma once
// What the TCP order layer's server says of its connections, and the
// exception of a server that cannot listen.

#include <cstdint>
#include <vector>

#include "foundation/core/Exception.h"
#include "foundation/core/Types.h"
#include "platform/reseau/AdressesSocket.h"

namespace vx {

VX_RESOURCESTRING(Type_CommIp_RS_ErreurActivationIpStandard,
                  u"Impossible d'activer l'application sur le port %s %d. Vérifiez qu'il n'est pas "
                  u"déjà utilisé par une autre application.");

// One connection of a channel.
struct TypeInfosConnexionTcp {
    String FNomCanal;
    sockaddr_in FAdresseIP{};
    std::int32_t FTailleBufferReception = 0;
    std::int32_t FTailleBufferEmission = 0;

    static TypeInfosConnexionTcp Create(String ANomCanal, const sockaddr_in& AAdresseIP,
                                        std::int32_t ATailleBufferReception,
                                        std::int32_t ATailleBufferEmission) {
        return {std::move(ANomCanal), AAdresseIP, ATailleBufferReception, ATailleBufferEmission};
    }
    static TypeInfosConnexionTcp CreateReflet(String ANomCanal, const sockaddr_in& AAdresseIP) {
        return {std::move(ANomCanal), AAdresseIP, 0, 0};
    }
};
using TypeTableauInfosConnexionsTcp = std::vector<TypeInfosConnexionTcp>;

enum TypeGenreChangementTableCommunication : std::uint8_t {
    GCTC_Initialisation,
    GCTC_Finalisation,
    GCTC_Creation,
    GCTC_Suppression,
};

// The base of the network exceptions.
class EExceptionReseau : public Exception {
public:
    using Exception::Exception;
};

// The application cannot listen on a TCP port.
class EActivationImpossible : public EExceptionReseau {
public:
    explicit EActivationImpossible(std::int32_t APortNum)
        : EExceptionReseau(Type_CommIp_RS_ErreurActivationIpStandard, {u"TCP", APortNum}),
          FPortNum(APortNum) {}
    std::int32_t PortNum() const { return FPortNum; }

private:
    std::int32_t FPortNum;
};

}  // namespace vx
