#pragma once
// The views of a connection that the connection-settings tabs work on:
// one connection to a server (its address, its port, its state, the
// connect toggle), the controller entity's choice between a direct
// connection to the data server and one through the controller, and the
// reading of a web server's publication state. UI thread only.

#include <cstdint>

#include "foundation/core/Guid.h"
#include "foundation/objects/ObjetInterfacable.h"

namespace vx {

// What GetEtatConnexion answers.
inline constexpr std::uint8_t kEtatConnexionInactive = 0;
inline constexpr std::uint8_t kEtatConnexionEnCours = 1;  // searching or connecting
inline constexpr std::uint8_t kEtatConnexionConnectee = 2;

class IGestionConnexionServeur : public IInterface {
public:
    static constexpr TGUID IID = Guid("{6B927A2F-FD1C-46A9-906A-621795739739}");

    virtual std::uint8_t GetEtatConnexion() = 0;
    virtual std::uint16_t GetPortTCP() = 0;
    virtual void SetPortTCP(std::uint16_t APort) = 0;
    virtual String GetAdresseIP() = 0;
    virtual void SetAdresseIP(const String& AAdresse) = 0;
    virtual void InitialiserParametres() = 0;
    // Connects when inactive, disconnects otherwise.
    virtual void BasculerConnexion() = 0;

protected:
    ~IGestionConnexionServeur() = default;
};

// The address and port of IGestionConnexionServeur are the data server's of
// a direct connection; the controller's have their own.
class IGestionConnexionPlanningControleurOuServeur : public IGestionConnexionServeur {
public:
    using Ancetre = IGestionConnexionServeur;
    static constexpr TGUID IID = Guid("{7AEF03C2-72FF-4B46-92BB-26573BE7E1B9}");

    virtual String GetAdresseIPControleur() = 0;
    virtual void SetAdresseIPControleur(const String& AAdresse) = 0;
    virtual std::uint16_t GetPortTCPControleur() = 0;
    virtual void SetPortTCPControleur(std::uint16_t APort) = 0;
    virtual bool GetConnexionDirecteAuServeur() = 0;
    virtual void SetConnexionDirecteAuServeur(bool ADirecte) = 0;

protected:
    ~IGestionConnexionPlanningControleurOuServeur() = default;
};

// Whether a web server currently publishes.
class IConsultationEtatPublicationClient : public IInterface {
public:
    static constexpr TGUID IID = Guid("{621F447A-0A02-4DB9-A607-B6ADE146E195}");

    virtual bool EstPublie() = 0;

protected:
    ~IConsultationEtatPublicationClient() = default;
};

}  // namespace vx
