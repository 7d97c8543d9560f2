#pragma once
// The test server's IServiceASAdministrationDistance: whether it accepts
// consoles from afar, where and on which TCP port, the address ranges
// allowed, and why the last activation was refused. One object for the
// process, served on each of its end points. The settings live in the
// server's settings file (the section TStockageInfosAdministrationADistance
// writes), read back at start and written at each change; without a file
// they live in memory only.
//
// The server does not listen on that port itself. Settings are refused
// for a port that is not 1 to 65535, a listening address that is neither
// empty (all addresses) nor IPv4, or, when activating, a port another
// listener holds (the server tries to bind it). A refusal raises with its reason,
// keeps the settings as they were, and the reason becomes the activation
// error until settings are accepted.

#include <functional>
#include <memory>

#include "application/administration/ServiceASAdministrationDistance.vxd.h"
#include "foundation/core/ChaineRessource.h"
#include "foundation/objects/ObjetInterfacable.h"
#include "invocation/proxies/ListeProxiesServicesInvocables.h"
#include "testing/serveur_essai/serveur/FichierParametresServeurEssai.h"

namespace vx::essai {

VX_RESOURCESTRING(AdministrationDistanceEssai_RS_PortInvalide_D,
                  u"Le port TCP %d n'est pas valide : il doit être compris entre 1 et 65535.");
VX_RESOURCESTRING(AdministrationDistanceEssai_RS_PortOccupe_D,
                  u"Le port TCP %d est déjà utilisé par un autre programme.");
VX_RESOURCESTRING(AdministrationDistanceEssai_RS_AdresseInvalide_S,
                  u"L'adresse d'écoute \"%s\" n'est pas une adresse IPv4.");

// The defaults InitialiserParametres puts back: off, this port, no range.
inline constexpr std::uint16_t kPortAdministrationDistanceDefaut = 8292;

class TAdministrationDistanceEssai
    : public Implements<TObjetInterfacable, IServiceASAdministrationDistance> {
public:
    // The server's labels, written with the section.
    using TLibelles = std::function<void(String& ANom, String& ADescription)>;

    // AFichier: the server's settings file, or nil for none.
    TAdministrationDistanceEssai(std::shared_ptr<TFichierParametresServeurEssai> AFichier,
                                 TLibelles ALibelles);

    void InitialiserParametres() override;
    void GetParametresAdministration(TypeParametresAdministrationDistance& AAdministrationDistance,
                                     TypePlagesIp& APlagesIpAutorisees, String& AMessage) override;
    void SetParametresAdministration(bool AActiver, const String& AAdresseEcoute,
                                     std::uint16_t APortTCP) override;
    void AffecterPlagesIpAutorisees(const TypePlagesIp& APlagesIpAutorisees) override;

    void Servir(TListeProxiesServicesInvocables& AProxies);

private:
    // The reason the port cannot be had, empty when it can.
    static String RaisonRefus(bool AActiver, const String& AAdresseEcoute, std::uint16_t APort);
    void Enregistrer();

    std::shared_ptr<TFichierParametresServeurEssai> FFichier;
    TLibelles FLibelles;
    TypeParametresAdministrationDistance FParametres;
    TypePlagesIp FPlages;
    String FErreurActivation;
};

}  // namespace vx::essai
