#pragma once
// The two settings of the query by which the console finds the product's
// servers on the local network: the servers' UDP port and the IPv4
// multicast group, with their defaults, kept in the section
// "PARAMETRESCONNEXIONSCLIENT" of a settings file.

#include <cstdint>

#include "application/parametres/I_PersistanceParametresApplicatif.h"
#include "foundation/objects/ObjetInterfacable.h"
#include "transport/reseau/TypesAdresseIp.vxd.h"

namespace vx {

inline constexpr const char16_t* kSectionParametresConnexionsClient = u"PARAMETRESCONNEXIONSCLIENT";
inline constexpr std::uint16_t kPortUdpServeurParDefaut = 21200;
inline constexpr const char16_t* kGroupeMulticastParDefaut = u"239.192.0.48";

// A socket address as this use needs it: the family (0: not set, 2: IPv4)
// and the IPv4 address.
struct TypeAdresseSocket {
    static constexpr std::uint16_t kFamilleIpv4 = 2;
    std::uint16_t Famille = 0;
    TypeIpv4 Adresse{};
    friend bool operator==(const TypeAdresseSocket&, const TypeAdresseSocket&) = default;
};

struct TypeParametresRechercheUDP {
    std::uint16_t PortUdpServeur = 0;  // 0: not set
    TypeAdresseSocket AdresseGroupeMulticast;
    friend bool operator==(const TypeParametresRechercheUDP&,
                           const TypeParametresRechercheUDP&) = default;
};

// The console's defaults: 21200 and 239.192.0.48.
TypeParametresRechercheUDP ParametresRechercheUDPParDefaut();

class IParametresRechercheUDP : public IInterface {
public:
    static constexpr TGUID IID = Guid("{51342C3F-467A-4CB2-8A75-69018AF6CE6D}");
    // Each saves the section when the value changes.
    virtual void SetPortUdpServeur(std::uint16_t APort) = 0;
    virtual void SetAdresseGroupeMulticast(const TypeAdresseSocket& AAdresse) = 0;
    virtual TypeParametresRechercheUDP GetParametres() = 0;
    virtual TypeParametresRechercheUDP GetParametresParDefaut() = 0;

protected:
    ~IParametresRechercheUDP() = default;
};

class TParametresRechercheUDP : public Implements<TObjetInterfacable, IParametresRechercheUDP> {
public:
    TParametresRechercheUDP(IPersistanceParametresApplicatif* APersistance,
                            const TypeParametresRechercheUDP& ADefauts);

    void SetPortUdpServeur(std::uint16_t APort) override;
    void SetAdresseGroupeMulticast(const TypeAdresseSocket& AAdresse) override;
    TypeParametresRechercheUDP GetParametres() override { return FParametres; }
    TypeParametresRechercheUDP GetParametresParDefaut() override { return FDefauts; }

protected:
    // Loads the section once construction is complete.
    void AfterConstruction() override;
    virtual bool MigrationNecessaire() { return false; }
    // A value that cannot be read gives the defaults, rewritten at once.
    virtual void LireSection(IDOMNode* ASection, bool ADuModele, std::int32_t AVersion,
                             bool& AReecrire);
    virtual void EcrireSection(IDOMDocument* ADocument, IDOMNode* ASection);

private:
    void Charger();
    void Sauver();

    RefPtr<IPersistanceParametresApplicatif> FPersistance;
    TypeParametresRechercheUDP FParametres;
    TypeParametresRechercheUDP FDefauts;
};

}  // namespace vx
