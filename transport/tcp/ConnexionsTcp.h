#pragma once
// What the TCP channels say of their connections, the texts with which
// they report socket errors, and the exceptions of the network layer.

#include <cstdint>
#include <vector>

#include "foundation/core/Exception.h"
#include "foundation/core/Types.h"
#include "platform/reseau/AdressesSocket.h"

namespace vx {

VX_RESOURCESTRING(Type_CommIp_RS_ErreurGenerale, u"Erreur générale");
VX_RESOURCESTRING(Type_CommIp_RS_ErreurEnvoi, u"Erreur d'envoi");
VX_RESOURCESTRING(Type_CommIp_RS_ErreurLecture, u"Erreur de lecture");
VX_RESOURCESTRING(Type_CommIp_RS_ErreurConnexion, u"Connexion impossible");
VX_RESOURCESTRING(Type_CommIp_RS_ErreurFermetureConnexion, u"Erreur fermeture de connexion");
VX_RESOURCESTRING(Type_CommIp_RS_ErreurAcceptationConnexion,
                  u"Problème acceptation connexion cliente");
VX_RESOURCESTRING(Type_CommIp_RS_ErreurInconnue, u"Erreur inconnue");
VX_RESOURCESTRING(Type_CommIp_RS_ErreurReseauFormat_S, u"Une erreur réseau est survenue (\"%s\").");
VX_RESOURCESTRING(Type_CommIp_RS_VerifierParametresCommunication,
                  u"Vérifiez les paramètres de communication et l'état des applications.");
VX_RESOURCESTRING(Type_CommIp_RS_ErreurActivationIpPrecis,
                  u"Impossible d'activer l'application sur le port %s %d car l'application %s "
                  u"utilise ce port.");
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

// The base of the network exceptions: each kind says its own text.
class EExceptionReseau : public Exception {
public:
    using Exception::Exception;
    virtual String GetTexteErreur() const = 0;
};

// The application cannot listen on a TCP port. The message names the
// program that holds the port when it can be found.
class EActivationImpossible : public EExceptionReseau {
public:
    explicit EActivationImpossible(std::int32_t APortNum);
    std::int32_t PortNum() const { return FPortNum; }
    String GetTexteErreur() const override;

private:
    std::int32_t FPortNum;
};

}  // namespace vx
