#pragma once
// The console's copy of an administered server's network security: its
// settings (security level, filtering of applications, the blacklisting
// ranges) and its live state (connected stations, dates of saturation).
// A refresh reads them from the server's security service; nothing here
// writes to the server.
//
// The entity owns the cache (it does not free itself on its last release)
// and puts it in the full-pass list of its refresh service. UI thread
// only.

#include <cstdint>
#include <vector>

#include "application/actualisation/ServiceVelmontActualisation.h"
#include "invocation/recherche/FournisseurInterlocuteur.h"
#include "invocation/routage/IInterlocuteur.h"
#include "transport/chiffrement/ServiceApp_SecuriteServeurTCP.vxd.h"

namespace vx {

class TGestionCacheParametresSecurite : public Implements<TObjetInterfacable, IActualisable> {
    VX_CLASSE(TGestionCacheParametresSecurite, TObjetInterfacable)

public:
    TGestionCacheParametresSecurite() : Implements(false) {}

    // Without the service (no peer, or a peer without it) the cache keeps
    // its content and nothing is called. Otherwise the parameters, the
    // stations and the dates are read in that order, each replacing its
    // part whole; a failing call leaves what the earlier ones replaced.
    void Actualiser() override;
    // The server's security service, when there is one.
    bool GetServiceSecurite(RefPtr<IServiceSecuriteServeurTCP>& AService);

    std::int32_t NiveauSecurite() const { return FNiveauSecurite; }
    bool FiltrageDesApplications() const { return FFiltrageDesApplications; }
    bool GererParInterdiction() const { return FGererParInterdiction; }
    const TypeParametreInterdictionApplication& InterdictionApplication() const {
        return FInterdictionApplication;
    }
    const TypePlagesIpBlacklistage& PlagesIpBlacklistage() const { return FPlagesIpBlacklistage; }
    const std::vector<TypeIPPosteConnecte>& PostesConnectes() const { return FPostesConnectes; }
    const std::vector<TDateTime>& DatesSaturation() const { return FDatesSaturation; }

protected:
    // The server's peer; False when it is not connected.
    virtual bool GetInterlocuteur(RefPtr<IInterlocuteur>& AInterlocuteur) = 0;

private:
    std::int32_t FNiveauSecurite = 0;
    bool FFiltrageDesApplications = false;
    bool FGererParInterdiction = false;
    TypeParametreInterdictionApplication FInterdictionApplication{};
    TypePlagesIpBlacklistage FPlagesIpBlacklistage{};
    std::vector<TypeIPPosteConnecte> FPostesConnectes;
    std::vector<TDateTime> FDatesSaturation;
};

// The capability the console asks of its entity for this cache.
inline constexpr std::int32_t kCapaciteInterlocuteurSecurite = 256;

// The console's cache: the peer is the one offering the capability among
// the entity's peers, found without raising. An entity registers it as its
// extension of this class.
class TGestionASCacheParametresSecurite : public TGestionCacheParametresSecurite {
    VX_CLASSE(TGestionASCacheParametresSecurite, TGestionCacheParametresSecurite)

public:
    TGestionASCacheParametresSecurite(RefPtr<IFournisseurInterlocuteur> AEntite,
                                      std::int32_t ACapacite = kCapaciteInterlocuteurSecurite)
        : FEntite(std::move(AEntite)), FCapacite(ACapacite) {}

protected:
    bool GetInterlocuteur(RefPtr<IInterlocuteur>& AInterlocuteur) override;

private:
    RefPtr<IFournisseurInterlocuteur> FEntite;
    std::int32_t FCapacite;
};

}  // namespace vx
