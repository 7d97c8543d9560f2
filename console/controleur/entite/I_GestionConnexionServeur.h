#pragma once
// What the connection-settings tabs see of one connection: its state, its
// address and port, the defaults and the connect toggle; and, for the
// controller entity, the choice between the controller and a data server
// reached directly. In IGestionConnexionPlanningControleurOuServeur the
// plain address and port are those of the data server.

#include <cstdint>

#include "foundation/core/Interface.h"
#include "foundation/core/Types.h"

namespace vx {

// What GetEtatConnexion answers.
inline constexpr std::uint8_t kEtatConnexionInactive = 0;
inline constexpr std::uint8_t kEtatConnexionEnCours = 1;  // searching or connecting
inline constexpr std::uint8_t kEtatConnexionEtablie = 2;

class IGestionConnexionServeur : public IInterface {
public:
    static constexpr TGUID IID = Guid("{6B927A2F-FD1C-46A9-906A-621795739739}");
    virtual std::uint8_t GetEtatConnexion() = 0;
    virtual std::uint16_t GetPortTCP() = 0;
    virtual void SetPortTCP(std::uint16_t AValeur) = 0;
    virtual String GetAdresseIP() = 0;
    virtual void SetAdresseIP(const String& AValeur) = 0;
    // The defaults back, saved and applied.
    virtual void InitialiserParametres() = 0;
    // Connects when idle, else stops the connection or the attempt.
    virtual void BasculerConnexion() = 0;

protected:
    ~IGestionConnexionServeur() = default;
};

class IGestionConnexionPlanningControleurOuServeur : public IGestionConnexionServeur {
public:
    static constexpr TGUID IID = Guid("{7AEF03C2-72FF-4B46-92BB-26573BE7E1B9}");
    using Ancetre = IGestionConnexionServeur;
    virtual String GetAdresseIPControleur() = 0;
    virtual void SetAdresseIPControleur(const String& AValeur) = 0;
    virtual std::uint16_t GetPortTCPControleur() = 0;
    virtual void SetPortTCPControleur(std::uint16_t AValeur) = 0;
    virtual bool GetConnexionDirecteAuServeur() = 0;
    virtual void SetConnexionDirecteAuServeur(bool AValeur) = 0;

protected:
    ~IGestionConnexionPlanningControleurOuServeur() = default;
};

}  // namespace vx
